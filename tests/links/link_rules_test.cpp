#include "links/link_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "board/points.h"
#include "links/link_fixture.h"
#include "support/engine_compare.h"

namespace tavik::test {
namespace {

// ---- the window ----

TEST(LinkWindow, EachOrientationShowsTheBoardPointOfItsTable) {
  // A white marker two rows below and one column right of the centre stone.
  auto e = link_position(R"(
      X . .
      . . .
      . O .
  )", at(9, 9));
  const int d = chain_at(*e, 9, 9);
  auto planes = std::make_unique<LinkPlanes>();
  build_link_planes(*e, d, *planes);
  // (dx, dy) = (1, 2) is read at the offset (a, b) of each orientation.
  const int want[8][2] = {{1, 2}, {2, 1}, {1, -2}, {-2, 1}, {-1, 2}, {2, -1}, {-1, -2}, {-2, -1}};
  LinkWindow w;
  for (int k = 1; k <= 8; ++k) {
    fill_link_window(*e, 9, 9, k, *planes, w);
    const int cell = link_cell(want[k - 1][0], want[k - 1][1]);
    EXPECT_EQ(w.colour[cell], -1) << "orientation " << k;
    EXPECT_EQ(w.x[cell], 10);
    EXPECT_EQ(w.y[cell], 11);
    int whites = 0;
    for (int a = -4; a <= 4; ++a)
      for (int b = -4; b <= 4; ++b) whites += w.colour[link_cell(a, b)] == -1;
    EXPECT_EQ(whites, 1) << "orientation " << k;
  }
}

TEST(LinkWindow, TheShapeRowIsTheRulesRunOnEveryOrientedWindow) {
  // Links of every kind near an edge, so that windows reach off the board:
  // past the first line across, and past the last line along the rows.
  for (const At origin : {at(1, 5), at(11, 15)}) {
    auto e = link_position(R"(
        . X . . O . X . .
        . . O X . . . O .
        X . . . X O . . X
        . O X . . X . O .
        . . . O . . X . .
    )", origin);
    set_force(*e, 0.3f);
    auto planes = std::make_unique<LinkPlanes>();
    LinkWindow w;
    int links = 0;
    for (int d = 1; d <= e->dolnumber; ++d) {
      if (e->dol_stones[d] <= 0) continue;
      std::vector<float> shape(kDolCap, 0.0f), oriented(kDolCap, 0.0f);
      eval_dol_links_by_shape(*e, d, shape.data());
      build_link_planes(*e, d, *planes);
      const DolRecord* r = e->dol_ptr(d);
      for (int s = 1; s <= e->dol_stones[d]; ++s)
        for (int k = 1; k <= 8; ++k) {
          fill_link_window(*e, r->stone_x[s], r->stone_y[s], k, *planes, w);
          run_link_rules(*e, d, w, oriented.data());
        }
      EXPECT_EQ(shape, oriented) << "chain " << d << board_text(*e);
      for (int j = 1; j < kDolCap; ++j) links += j != d && shape[j] > 0.0f;
    }
    EXPECT_GT(links, 5);
  }
}

// The shape row with every rule set run on every oriented window of every
// stone, the window filled and read as the shape row fills and reads it; the
// orientations in the shape row's order.
void every_rule_shape_row(GoEngine& e, int d, float row[]) {
  constexpr int kOrient[8][4] = {{1, 0, 0, 1},  {0, 1, 1, 0},  {1, 0, 0, -1},  {0, 1, -1, 0},
                                 {-1, 0, 0, 1}, {0, -1, 1, 0}, {-1, 0, 0, -1}, {0, -1, -1, 0}};
  std::fill(row + 1, row + kDolCap, 0.0f);
  auto classes = std::make_unique<LinkClasses>();
  auto w = std::make_unique<LinkWindow>();
  w->lazy_classes = classes.get();
  w->lazy_counts = true;
  const bool black = e.color_of_dol[d] == 1;
  w->count_maps[0] = black ? &e.strong4_black : &e.strong4_white;
  w->count_maps[1] = black ? &e.strong8_black : &e.strong8_white;
  w->count_maps[2] = black ? &e.strong4_white : &e.strong4_black;
  w->count_maps[3] = black ? &e.strong8_white : &e.strong8_black;
  blank_window_ring(*w);
  const DolRecord* r = e.dol_ptr(d);
  for (int s = 1; s <= e.dol_stones[d]; ++s) {
    fill_shape_window(e, r->stone_x[s], r->stone_y[s], *w);
    for (const auto& m : kOrient) {
      w->view[0] = kLinkStride * m[0] + m[2];
      w->view[1] = kLinkStride * m[1] + m[3];
      run_link_rules(e, d, *w, row);
    }
  }
}

TEST(LinkWindow, TheShapeRowLeavesTheEngineAsEveryRuleSetRunEverywhere) {
  // Cuts, peeps and jumps of both colours near an edge and in the open.
  for (const At origin : {at(1, 3), at(8, 8), at(11, 14)}) {
    auto e = link_position(R"(
        . X . . O . X . .
        . . O X . . . O .
        X O . . X O . . X
        . X X O . X . O .
        . O . X O . X . .
        . . X . . O . X .
    )", origin);
    set_force(*e, 0.3f);
    for (int d = 1; d <= e->dolnumber; ++d) {
      if (e->dol_stones[d] <= 0) continue;
      auto plain = copy_engine(*e);
      std::vector<float> shape(kDolCap, 0.0f), every(kDolCap, 0.0f);
      eval_dol_links_by_shape(*e, d, shape.data());
      every_rule_shape_row(*plain, d, every.data());
      EXPECT_EQ(shape, every) << "chain " << d << board_text(*e);
      ASSERT_EQ(engine_diff(*plain, *e, every_byte()), "") << "chain " << d << board_text(*e);
    }
  }
}

TEST(LinkWindow, CellsOffTheBoardAndEmptyCellsReadTheirNeutralValues) {
  auto e = link_position(R"(
      X O
      . .
  )", at(1, 1));
  set_force(*e, 0.7f);
  const int d = chain_at(*e, 1, 1);
  auto planes = std::make_unique<LinkPlanes>();
  build_link_planes(*e, d, *planes);
  LinkWindow w;
  std::vector<float> row(kDolCap, 0.0f);
  for (int k = 1; k <= 8; ++k) {
    fill_link_window(*e, 1, 1, k, *planes, w);
    const LinkCells c(*e, d, w, row.data());
    for (int a = -4; a <= 4; ++a)
      for (int b = -4; b <= 4; ++b) {
        const int i = link_cell(a, b);
        const bool on = on_board(w.x[i], w.y[i]);
        EXPECT_EQ(c.off(a, b), !on);
        EXPECT_EQ(c.on(a, b), on);
        if (on) {
          EXPECT_EQ(c.f(a, b), 0.7f);
          continue;
        }
        EXPECT_EQ(c.colour(a, b), kOffBoardColour);
        EXPECT_EQ(c.dol(a, b), 0);
        EXPECT_EQ(c.o4(a, b) + c.o8(a, b) + c.e4(a, b) + c.e8(a, b) + c.oc(a, b) + c.ec(a, b), 0);
        EXPECT_EQ(c.f(a, b), 0.0f);
        EXPECT_EQ(c.lib(a, b) + c.hlib(a, b) + c.st(a, b) + c.at(a, b), 0);
      }
    // Beyond the window (a view read through a symmetry can reach there) a cell is off the board.
    EXPECT_TRUE(c.through(1, 0, 5, 0, 1, 0).off(0, 0));
  }
  // An empty cell reads chain 0 and, through it, nothing.
  fill_link_window(*e, 1, 1, 1, *planes, w);
  const LinkCells c(*e, d, w, row.data());
  EXPECT_TRUE(c.empty(1, 1));
  EXPECT_EQ(c.lib(1, 1) + c.hlib(1, 1) + c.st(1, 1) + c.at(1, 1) + c.status(1, 1), 0);
  EXPECT_FALSE(c.ko(1, 1));
}

TEST(LinkWindow, TheRingAroundTheShownCellsReadsOffTheBoardInEveryRead) {
  // A window of stray values, as the shape row's window holds before its
  // first fill, read the way the shape row reads it: counts and classes from the board.
  auto e = link_position("X", at(10, 10));
  const int d = chain_at(*e, 10, 10);
  auto classes = std::make_unique<LinkClasses>();
  LinkWindow w;
  for (int i = 0; i < kLinkWindowCells; ++i) w.dol[i] = d, w.x[i] = w.y[i] = 10, w.colour[i] = 1;
  w.view[0] = kLinkStride, w.view[1] = 1;
  w.lazy_classes = classes.get();
  w.lazy_counts = true;
  for (int k = 0; k < 4; ++k) w.count_maps[k] = &e->strong8_black;
  blank_window_ring(w);
  std::vector<float> row(kDolCap, 0.0f);
  const LinkCells c(*e, d, w, row.data());
  for (int a = -kLinkReach; a <= kLinkReach; ++a)
    for (int b = -kLinkReach; b <= kLinkReach; ++b) {
      if (std::abs(a) <= 4 && std::abs(b) <= 4) {
        EXPECT_EQ(c.dol(a, b), d) << "a shown cell is left to the fill";
        continue;
      }
      EXPECT_TRUE(c.off(a, b)) << a << "," << b;
      EXPECT_EQ(c.dol(a, b) + c.bx(a, b) + c.by(a, b), 0);
      EXPECT_EQ(c.o4(a, b) + c.o8(a, b) + c.e4(a, b) + c.e8(a, b) + c.oc(a, b) + c.ec(a, b), 0);
      EXPECT_EQ(c.f(a, b), 0.0f);
    }
  // The farthest symmetry of the rules, (a, b) -> (3 - a, b), takes (-4, 4) to the ring's corner.
  EXPECT_TRUE(c.through(-1, 0, 3, 0, 1, 0).off(-4, 4));
  EXPECT_EQ(c.through(-1, 0, 3, 0, 1, 0).dol(-1, 4), d);
}

TEST(LinkWindow, TheShapeFillShowsTheBoardAsTheUprightWindowDoesAtEveryPoint) {
  // Stones on and near every edge and corner, so that rows of the window
  // reach past the first and the last line both ways.
  auto e = link_position(R"(
      X O . . . . . . . . . . . . . . . O X
      X . . . . X . . . . . . . O . . . . .
      . . X . . . . . . . . . . . . . X . .
      . . . . . . . . . . . . . . . . . . .
      . X . . . . . . . . . . . . . . . O .
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . X O . . . . . . . .
      . . . . . . . . . O X . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
      X . . . . . . . . . . . . . . . . . O
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . . X . . . . . . .
      . . . . . . . . . . . . . . . . . . .
      . O . . . . . . . . . . . . . . . X .
      . . . . . . . . . . . . . . . . . . .
      . . O . . . . . . . . . . . . . X . .
      . . . . . O . . . . . . . X . . . . O
      O X . . . . . . . . . . . . . . . . X
  )", at(1, 1));
  const int d = chain_at(*e, 1, 1);
  auto planes = std::make_unique<LinkPlanes>();
  build_link_planes(*e, d, *planes);
  LinkWindow upright, shape;
  int off = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      fill_link_window(*e, x, y, 1, *planes, upright);
      fill_shape_window(*e, x, y, shape);
      for (int a = -4; a <= 4; ++a)
        for (int b = -4; b <= 4; ++b) {
          const int i = link_cell(a, b);
          ASSERT_EQ(shape.colour[i], upright.colour[i]) << x << "," << y << " cell " << a << "," << b;
          ASSERT_EQ(shape.dol[i], upright.dol[i]) << x << "," << y << " cell " << a << "," << b;
          ASSERT_EQ(shape.x[i], upright.x[i]);
          ASSERT_EQ(shape.y[i], upright.y[i]);
          off += upright.colour[i] == kOffBoardColour;
        }
    }
  EXPECT_GT(off, 0);
}

TEST(LinkWindow, PlanesCountStrongStonesForTheChainsColour) {
  // White (6,5) has 3 liberties and counts as strong; white (8,5) is in atari.
  auto e = link_position(R"(
      . . . X .
      X O . O X
      . . X X .
  )", at(5, 4));
  set_force(*e, 0.25f);
  auto black = std::make_unique<LinkPlanes>(), white = std::make_unique<LinkPlanes>();
  build_link_planes(*e, chain_at(*e, 5, 5), *black);
  build_link_planes(*e, chain_at(*e, 6, 5), *white);
  // On the strong black stone (5,5): itself, and the strong white stone beside it.
  EXPECT_EQ(black->own4[5][5], 1);
  EXPECT_EQ(black->enemy4[5][5], 1);
  EXPECT_EQ(white->own4[5][5], 1);  // the planes swap with the colour
  EXPECT_EQ(white->enemy4[5][5], 1);
  // On the empty point (7,5): the white stone in atari is not counted.
  EXPECT_EQ(black->own4[7][5], 1);
  EXPECT_EQ(black->enemy4[7][5], 1);
  EXPECT_EQ(black->own8[7][5], 3);
  EXPECT_EQ(white->own8[7][5], 1);
  EXPECT_EQ(black->force[7][5], 0.25f);
  EXPECT_EQ(white->force[7][5], -0.25f);
  // The white stone in atari is no strong stone of its own point.
  EXPECT_EQ(white->own4[8][5], 0);
  EXPECT_EQ(black->enemy4[8][5], 0);
}

TEST(LinkWindow, StrengthClassesByLibertiesSafetyAndTigersMouths) {
  // Black (5,5)-(6,5) has 6 liberties (class 2); black (12,5) has 3 (class 1,
  // 2 once safer than 0.86); the empty (9,6) is a tiger's mouth of black.
  auto e = link_position(R"(
      . . . . . . . O
      X X . . . . . X
      . . . X . X . .
      . . . . X . . .
  )", at(5, 4));
  const int d = chain_at(*e, 5, 5);
  ASSERT_EQ(e->dol_face[chain_at(*e, 12, 5)], 3);
  auto p = std::make_unique<LinkPlanes>();
  build_link_planes(*e, d, *p);
  EXPECT_EQ(p->own_class[5][5], 2);
  EXPECT_EQ(p->enemy_class[5][5], 0);
  EXPECT_EQ(p->own_class[12][5], 1);
  EXPECT_EQ(p->own_class[9][6], 2) << "tiger's mouth";
  EXPECT_EQ(p->enemy_class[9][6], 0);
  e->dol_ptr(chain_at(*e, 12, 5))->safety = 0.9f;
  build_link_planes(*e, d, *p);
  EXPECT_EQ(p->own_class[12][5], 2);
}

// ---- the rule sets: one table per rule set, the value its tree gives ----

struct RuleCase {
  const char* name;
  RuleSet rule;
  const char* diagram;
  At origin;
  At a, b;      // the chain whose row is built, the partner read
  float want;
  float force = 0.0f;
  int move_number = 0;  // 0: the diagram's own count
};

class LinkRuleCases : public ::testing::TestWithParam<RuleCase> {};

TEST_P(LinkRuleCases, GiveTheValueOfTheirLeaf) {
  const RuleCase& t = GetParam();
  auto e = link_position(t.diagram, t.origin);
  set_force(*e, t.force);
  if (t.move_number > 0) e->move_number = t.move_number;
  EXPECT_NEAR(rule_link(*e, t.rule, t.a, t.b), t.want, 1e-6) << board_text(*e);
}

// The same shape turned and mirrored on the board gives the same link.
TEST_P(LinkRuleCases, HoldInAllEightBoardSymmetries) {
  const RuleCase& t = GetParam();
  auto flat = new_position(t.diagram, t.origin);
  auto e = new_engine();
  for (int k = 1; k <= 8; ++k) {
    turn_into(*e, *flat, k);
    set_force(*e, t.force);
    if (t.move_number > 0) e->move_number = t.move_number;
    EXPECT_NEAR(rule_link(*e, t.rule, turned(t.a, k), turned(t.b, k)), t.want, 1e-6)
        << "symmetry " << k << board_text(*e);
  }
}

// The shape row, which runs a rule set only where its first cells can hold,
// gives every chain what all nine rule sets give it over the eight filled
// windows of every stone, in each board symmetry of the shape.
TEST_P(LinkRuleCases, TheShapeRowIsThePlainRulesInAllEightBoardSymmetries) {
  const RuleCase& t = GetParam();
  auto flat = new_position(t.diagram, t.origin);
  auto e = new_engine();
  auto planes = std::make_unique<LinkPlanes>();
  LinkWindow w;
  for (int k = 1; k <= 8; ++k) {
    turn_into(*e, *flat, k);
    set_force(*e, t.force);
    if (t.move_number > 0) e->move_number = t.move_number;
    const At a = turned(t.a, k);
    const int d = chain_at(*e, a.x, a.y);
    std::vector<float> shape(kDolCap, 0.0f), plain(kDolCap, 0.0f);
    eval_dol_links_by_shape(*e, d, shape.data());
    build_link_planes(*e, d, *planes);
    const DolRecord* r = e->dol_ptr(d);
    for (int s = 1; s <= e->dol_stones[d]; ++s)
      for (int m = 1; m <= 8; ++m) {
        fill_link_window(*e, r->stone_x[s], r->stone_y[s], m, *planes, w);
        run_link_rules(*e, d, w, plain.data());
      }
    EXPECT_EQ(shape, plain) << "symmetry " << k << board_text(*e);
  }
}

// The diagonal contact of (5,5) and (6,6), the white cutting stone on (6,5).
const RuleCase kDiagonalCases[] = {
    {"CutterInAtari", diagonal_cut_link_rules, R"(
        . . . .
        . X O X
        . . X .
    )", at(4, 4), at(5, 5), at(6, 6), 0.97f},
    {"InAtariItselfGivesNothing", diagonal_cut_link_rules, R"(
        . O . . .
        O X O . .
        . . X . .
    )", at(4, 4), at(5, 5), at(6, 6), 0.0f},
    {"InAtariAgainstAKoCutter", diagonal_cut_link_rules, R"(
        . . O .
        . O . O
        O X O X
        . . X .
    )", at(4, 3), at(5, 5), at(6, 6), 0.75f},
    {"CuttingPointWalledByThreeStrongStones", diagonal_cut_link_rules, R"(
        . . . .
        . X O .
        X . X .
    )", at(4, 4), at(5, 5), at(6, 6), 0.97f},
    {"GuardOfTwoLibertiesWithoutAtariList", diagonal_cut_link_rules, R"(
        . X O .
        . . X .
        X O . .
        . X . .
    )", at(4, 5), at(5, 5), at(6, 6), 0.68f},
    {"BothGuardsStrong", diagonal_cut_link_rules, R"(
        . X O .
        O . X .
        . O . .
    )", at(4, 5), at(5, 5), at(6, 6), 0.5f},
    // Open: (F(-1,2) + 1)^2 x 0.075 + 0.5, three liberties on both sides leave it.
    {"OpenCutGraded", diagonal_cut_link_rules, R"(
        . X O .
        . . X .
    )", at(8, 9), at(9, 9), at(10, 10), 0.575f},
    // In the corner both first lines pull it: 0.575 - 0.3 x 0.075, then - 0.3 x 0.0525.
    {"OpenCutInTheCornerPulledByBothFirstLines", diagonal_cut_link_rules, R"(
        . . . . .
        . . X O .
        . . . X .
        . . . . .
        . . . . .
    )", at(1, 15), at(3, 16), at(4, 17), 0.53675f},
};
INSTANTIATE_TEST_SUITE_P(Diagonal, LinkRuleCases, ::testing::ValuesIn(kDiagonalCases), case_name);

// The knight's move from (9,9) to (11,10).
const RuleCase kKnightCases[] = {
    {"SidePointEnemyInAtariClamped", knight_link_rules, R"(
        . X . . .
        X O . X .
        . X . . .
    )", at(8, 9), at(9, 9), at(11, 10), 0.9f},
    {"CutAtK1ByAStoneInAtari", knight_link_rules, R"(
        . . X .
        . X O X
        . . . X
    )", at(8, 8), at(9, 9), at(11, 10), 0.7f},
    // 0.45 + 0.55 x (0.25 + 0.75 x 0.125) with zero force and four liberties each.
    {"OpenKnight", knight_link_rules, R"(
        X . .
        . . X
    )", at(9, 9), at(9, 9), at(11, 10), 0.6390625f},
    {"ClosedBeyondK2UpgradedAndClamped", knight_link_rules, R"(
        X . .
        . . X
        X . .
    )", at(9, 9), at(9, 9), at(11, 10), 0.9f},
    // A flank enemy beside B: (0 + 1)^2 x 0.125 + 0.5, stretched by 0.3 for eight hogu faces.
    {"FlankEnemyBesideB", knight_link_rules, R"(
        X . .
        . . X
        . O .
    )", at(9, 9), at(9, 9), at(11, 10), 0.6625f},
    {"CutAtK1ByATwoLibertyStone", knight_link_rules, R"(
        . X .
        X O .
        . . X
    )", at(9, 8), at(9, 9), at(11, 10), 0.5f},
};
INSTANTIATE_TEST_SUITE_P(Knight, LinkRuleCases, ::testing::ValuesIn(kKnightCases), case_name);

// The one-space jump from (9,9) to (11,9).
const RuleCase kJumpCases[] = {
    {"OpenJumpOfTwoLibertyChains", one_jump_link_rules, R"(
        . O . O .
        O X . X O
    )", at(8, 8), at(9, 9), at(11, 9), 0.5f},
    {"OpenJumpWithOwnStonesBesideBothEnds", one_jump_link_rules, R"(
        X . X
        X . X
    )", at(9, 9), at(9, 9), at(11, 9), 0.95f},
    {"JumpOnTheFirstLine", one_jump_link_rules, "X . X", at(9, 19), at(9, 19), at(11, 19), 0.95f},
    {"StoneInAtariOnTheMiddlePoint", one_jump_link_rules, R"(
        X O X
        . X X
    )", at(9, 9), at(9, 9), at(11, 9), 0.95f},
    {"KoStoneOnTheMiddlePoint", one_jump_link_rules, R"(
        . . O . .
        . O . O .
        . X O X .
        . . X X .
    )", at(8, 7), at(9, 9), at(11, 9), 0.75f},
    {"ThreeStrongStonesAroundTheMiddlePoint", one_jump_link_rules, R"(
        X . X
        . X .
    )", at(9, 9), at(9, 9), at(11, 9), 0.95f},
    {"LoneStoneStretched", one_jump_link_rules, R"(
        . O . . .
        O X . X .
    )", at(8, 8), at(9, 9), at(11, 9), 0.7f},
    {"ThirdLineWithTwoSecondLineEnemies", one_jump_link_rules, R"(
        O . O
        X . X
    )", at(9, 2), at(9, 3), at(11, 3), 0.55f},
    {"TwoStrongEnemiesAtAnEmptyMiddlePoint", one_jump_link_rules, R"(
        . O .
        X . X
        . O .
    )", at(9, 8), at(9, 9), at(11, 9), 0.5f},
    // The strong cutting stone in the open, nothing else around: the rows end
    // in 0.25 (neither (0,-1) nor (2,-1) held, no class, no wall behind).
    {"StrongCuttingStoneInTheOpen", one_jump_link_rules, "X O X", at(9, 9), at(9, 9), at(11, 9), 0.25f},
    {"PeepAgainstAWalledJump", one_jump_link_rules, R"(
        . O .
        X . X
        X X .
    )", at(9, 8), at(9, 9), at(11, 9), 0.95f},
};
INSTANTIATE_TEST_SUITE_P(Jump, LinkRuleCases, ::testing::ValuesIn(kJumpCases), case_name);

const RuleCase kDistantCases[] = {
    // 0.5 x 0.3 x 0.3 = 0.045, raised to the floor 0.4.
    {"ThreeSpaceJumpOfTwoLibertyChains", three_jump_link_rules, R"(
        . O . . . . .
        O X . . . X O
        . . . . . O .
    )", at(8, 8), at(9, 9), at(13, 9), 0.4f, 0.5f},
    {"ThreeSpaceJumpFromAWall", three_jump_link_rules, R"(
        X . . . .
        X . . . X
        X . . . .
    )", at(9, 8), at(9, 9), at(13, 9), 0.86f},
    {"ThreeSpaceJumpFromAWallAtMove150", three_jump_link_rules, R"(
        X . . . .
        X . . . X
        X . . . .
    )", at(9, 8), at(9, 9), at(13, 9), 0.832f, 0.0f, 150},
    {"ThreeSpaceJumpFromAWallAtMove180", three_jump_link_rules, R"(
        X . . . .
        X . . . X
        X . . . .
    )", at(9, 8), at(9, 9), at(13, 9), 0.79f, 0.0f, 180},
    {"ThreeSpaceJumpFromAWallAtMove220", three_jump_link_rules, R"(
        X . . . .
        X . . . X
        X . . . .
    )", at(9, 8), at(9, 9), at(13, 9), 0.72f, 0.0f, 220},
    {"LargeKnightToTheSecondLine", large_knight_link_rules, R"(
        X . . .
        . . . X
    )", at(9, 17), at(9, 17), at(12, 18), 0.95f},
    {"LargeKnightToTheSecondLineLate", large_knight_link_rules, R"(
        X . . .
        . . . X
    )", at(9, 17), at(9, 17), at(12, 18), 0.95f, 0.0f, 250},
    // From the first line the move is valued even with an enemy stone inside it.
    {"LargeKnightFromTheFirstLinePastAnEnemyStone", large_knight_link_rules, R"(
        . O . X
        X . . .
    )", at(9, 18), at(9, 19), at(12, 18), 0.3f},
    // The first-line jump is valued in the window whose (1,1) side is off the board.
    {"TwoSpaceJumpOnTheFirstLine", two_jump_link_rules, "X . . X", at(9, 19), at(9, 19), at(12, 19), 0.95f},
    // (0 + 1) x (0 + 1) x 0.125 + 0.5 in the open.
    {"TwoSpaceJumpInTheOpen", two_jump_link_rules, "X . . X", at(9, 9), at(9, 9), at(12, 9), 0.625f},
    // f = 0.5 x 0.7 in the middle of the board: 0.4 + 0.7 x 0.15.
    {"WideKnightInTheOpen", far_knight_link_rules, R"(
        X . . . .
        . . . . X
    )", at(9, 9), at(9, 9), at(13, 10), 0.505f, 0.5f},
};
INSTANTIATE_TEST_SUITE_P(Distant, LinkRuleCases, ::testing::ValuesIn(kDistantCases), case_name);

const RuleCase kSmallCases[] = {
    {"TwoDiagonalSteps", two_diagonal_link_rule, R"(
        X . .
        . . .
        . . X
    )", at(9, 9), at(9, 9), at(11, 11), 0.5f},
    {"TwoDiagonalStepsBesideAStrongStone", two_diagonal_link_rule, R"(
        X . .
        . . .
        . O X
    )", at(9, 9), at(9, 9), at(11, 11), 0.0f},
    {"ThirdLineJumpUnderAStone", third_line_link_rules, "X O . X", at(9, 3), at(9, 3), at(12, 3), 0.5f},
    {"ThirdLineJumpToAPartnerOfTwoLiberties", third_line_link_rules, R"(
        X O . X O
        . . . O .
    )", at(9, 3), at(9, 3), at(12, 3), 0.0f},
    {"ThirdLineJumpBlockedAtThreeMinusOne", third_line_link_rules, R"(
        . . . O
        X O . X
    )", at(9, 2), at(9, 3), at(12, 3), 0.0f},
    {"CornerLinkPastAnEnemyStone", third_line_link_rules, R"(
        X . .
        O . .
        . . X
    )", at(7, 2), at(9, 4), at(7, 2), 0.5f},
};
INSTANTIATE_TEST_SUITE_P(Small, LinkRuleCases, ::testing::ValuesIn(kSmallCases), case_name);

}  // namespace
}  // namespace tavik::test
