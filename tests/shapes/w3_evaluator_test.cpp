// The W3 rules on small boards: the open point's compressions, one board per
// blocking shape in the order the shapes are tried, the cutting points, the
// captures, the wedge and the press; the evaluator leaves the engine as it
// found it, and the end map and the urgent rules reach it.
#include "shapes/w3_evaluator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "board/board.h"
#include "choice/urgent_rules.h"
#include "endgame/end_map.h"
#include "groups/weight_curves.h"
#include "shape_boards.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"

namespace tavik {
namespace {

using test::at;
using test::map_text;

GoEngine& w3_board_of(std::string_view rows, test::At origin, float saf = 0.5f) {
  return test::shape_board(rows, origin, saf);
}

ShapeWindow w3_window_at(GoEngine& e, test::At c) { return test::shape_window(e, c, kStrengthEdge, kInitW3); }

int cell(int a, int b) { return 10 * (5 + a) + 5 + b; }

// ---- the open point ----

// Black's lone stone two points below the centre (10,10) (or (10,2) on the
// second line), in a group of safety 0.25 whose p_size and the territory
// figure at the centre give the raw value.
int open_point_value(test::At c, float p_size, float jip) {
  GoEngine& e = w3_board_of("X", at(c.x, c.y + 2), 0.25f);
  e.mal_ptr(1)->p_size = p_size;
  e.jip_sum[c.x][c.y] = jip;
  MoveMap map = {};
  shape3_rule_1(e, 1, w3_window_at(e, c), map);
  return map[c.x][c.y];
}

TEST(ShapeRules3, TheOpenPointIsCompressedAsWritten) {
  // j x sum x 10 = 5 x 100 x 10 = 5000.
  EXPECT_EQ(open_point_value(at(10, 10), 100.0f, 5.0f), 3700);  // (5000 - 4000) x 0.3 + 3400
  EXPECT_EQ(open_point_value(at(10, 2), 100.0f, 5.0f), 3100);   // 3500 on the second line, then compressed
  // A territory figure of 25 counts as 11: 11 x 10 x 10 = 1100, below every compression.
  EXPECT_EQ(open_point_value(at(10, 10), 10.0f, 25.0f), 1100);
  EXPECT_EQ(open_point_value(at(10, 10), 10.0f, 7.0f), 620);  // (7 - 5) x 0.6 + 5 = 6.2
}

// ---- the blocking shapes ----

// One blocking shape: the centre (10,10) in the third row of the diagram
// (rows b = -2..1, columns a = -3..3 from origin (7,8)); black's helper stone on (0, 1) is the
// own group near (0, -1). Where the board cannot show a count the shape
// needs, the case sets it in the window.
struct Block {
  const char* row;
  const char* rows;
  int value;
  int enemy8_left = -1;  // enemy8 at (-1, -1), when set
};

const Block kBlocks[] = {
    {"A1", R"(
      . . O . . X .
      . . . . O . .
      . . . . . . .
      . . . X . . .)", 700},
    {"A2", R"(
      . . . . X . .
      . . O . O . .
      . . . . . . .
      . . . X . . .)", 1200},
    {"A3", R"(
      . . . . . . .
      . . . . O . .
      . . O . . . .
      . . . X . . .)", 1200},
    {"A4", R"(
      . . . . . . .
      . O . . O . .
      . . . . . . .
      . . . X . . .)", 600},
    {"A5", R"(
      . . . . . . .
      . . . . O . .
      . O . . . . .
      . . . X . . .)", 1200},
    {"A6", R"(
      . . . . . . .
      O . . . O . .
      . . . . . . .
      . . . X . . .)", 750},
    {"A7", R"(
      . . . . . . .
      . . . . O . .
      O . . . . . .
      . . . X . . .)", 800},
    {"B1", R"(
      . . . . . . .
      . . . . . . .
      . . O . O . .
      . . . X . . .)", 1200},
    {"B2", R"(
      . . O . . . .
      . . . . . . .
      . . . . O . .
      . . . X . . .)", 1000},
    {"B3", R"(
      . O . . . . .
      . . . . . . .
      . . . . O . .
      . . . X . . .)", 1000},
    {"B4", R"(
      . . . . . . .
      . O . . . . .
      . . . . O . .
      . . . X . . .)", 1200},
    {"B5", R"(
      . . . . . . .
      . . . . . . .
      . O . . O . .
      . . . X . . .)", 850},
    {"B6", R"(
      O . . . . . .
      . . . . . . .
      . . . . O . .
      . . . X . . .)", 700},
    {"B7", R"(
      . . . . . . .
      O . . . . . .
      . . . . O . .
      . . . X . . .)", 900},
    {"B8", R"(
      . . . . . . .
      . . . . . . .
      O . . . O . .
      . . . X . . .)", 1000},
    // The white stone on (-2, -1) in atari counts as no strong stone beside (-1, -1).
    {"C1", R"(
      . X . . . . .
      X O . . . O .
      . X . . . . .
      . . . X . . .)", 700},
    {"C2", R"(
      . . . . . . .
      . . . . . O .
      . O . . . . .
      . . . X . . .)", 500, 0},
    {"C3", R"(
      . . . . . . .
      O . . . . O .
      . . . . . . .
      . . . X . . .)", 400},
    {"C4", R"(
      . . . . . . .
      . . . . . . .
      . O . . . O .
      . . . X . . .)", 300, 0},
};

TEST(ShapeRules3, EachBlockingShapeGivesItsValue) {
  for (const Block& b : kBlocks) {
    SCOPED_TRACE(b.row);
    GoEngine& e = w3_board_of(b.rows, at(7, 8));
    ShapeWindow w = w3_window_at(e, at(10, 10));
    if (b.enemy8_left >= 0) w.enemy8[cell(-1, -1)] = b.enemy8_left;
    MoveMap map = {};
    shape3_rule_2(e, 1, w, map);
    EXPECT_EQ(e.final_map3[10][10], b.value) << test::board_text(e);
    EXPECT_EQ(map[10][10], 0) << "the block writes final_map3 only";
  }
}

// The W3 evaluator with every window filled in every orientation.
void plain_shape_moves3(GoEngine& e, int colour, MoveMap map) {
  StrengthPlanes sp;
  build_strength_planes(e, colour, kStrengthEdge, sp);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (!is_illegal_point(e, x, y, colour))
        for_each_orientation(e, sp, x, y, kInitW3, [&](const ShapeWindow& w) { run_shape_rules3(e, colour, w, map); });
}

// The evaluator, which leaves the windows without a stone near the centre
// unfilled, against the plain one on the blocking boards by the edge and in
// the centre, with final_map3 below 0 at some points far from any stone:
// the map and every byte of the engine agree, for both colours.
TEST(ShapeRules3, TheEvaluatorIsThePlainOneOfEveryWindow) {
  int written = 0;
  for (const Block& b : kBlocks)
    for (const test::At origin : {at(7, 8), at(1, 1), at(13, 14)})
      for (const int colour : {1, -1}) {
        GoEngine& e = w3_board_of(b.rows, origin);
        for (int x = 1; x <= 19; ++x)
          for (int y = 1; y <= 19; ++y) e.final_map3[x][y] = (x * 7 + y) % 5 == 0 ? -3 : 0;
        auto fast = test::copy_engine(e);
        auto plain = test::copy_engine(e);
        MoveMap m1 = {}, m2 = {};
        eval_shape_moves3(*fast, colour, m1);
        plain_shape_moves3(*plain, colour, m2);
        for (int x = 0; x < 20; ++x)
          for (int y = 0; y < 20; ++y) {
            ASSERT_EQ(m1[x][y], m2[x][y]) << x << "," << y << " colour " << colour << b.rows;
            written += m1[x][y] != 0;
          }
        for (int x = 0; x < 21; ++x)
          for (int y = 0; y < 21; ++y) written += fast->final_map3[x][y] > 0;
        EXPECT_EQ(test::engine_diff(*plain, *fast, test::every_byte()), "") << "colour " << colour << b.rows;
      }
  EXPECT_GT(written, 0);
}

TEST(ShapeRules3, TheBlockNeedsAnOwnGroupAndKeepsALargerValue) {
  // B1 without black's stone below the centre: no own group near (0, -1).
  GoEngine& e = w3_board_of(R"(
      . . O . O . .)", at(7, 10));
  MoveMap map = {};
  shape3_rule_2(e, 1, w3_window_at(e, at(10, 10)), map);
  EXPECT_EQ(e.final_map3[10][10], 0);
  // With it, a cell already above the block's value stays.
  GoEngine& f = w3_board_of(kBlocks[7].rows, at(7, 8));
  f.final_map3[10][10] = 1500;
  shape3_rule_2(f, 1, w3_window_at(f, at(10, 10)), map);
  EXPECT_EQ(f.final_map3[10][10], 1500);
  // A weak own group scales the value: smax 0.2 gives 1200 x 0.2 x 4.
  GoEngine& g = w3_board_of(kBlocks[7].rows, at(7, 8), 0.2f);
  shape3_rule_2(g, 1, w3_window_at(g, at(10, 10)), map);
  EXPECT_EQ(g.final_map3[10][10], 960);
}

// ---- the other rules: one board each ----

// The wedge: white's stone (11,9) between black's strong chains on (12,10)
// and (10,8), each of six liberties.
TEST(ShapeRules3, TheWedgeBetweenStrongChains) {
  GoEngine& e = w3_board_of(R"(
      . . . . . .
      . . X X . .
      . . . . O .
      . . . . . X
      . . . . . X)", at(7, 7));
  e.trial_move_value[10][10] = 4.0f;
  MoveMap map = {};
  shape3_rule_5(e, 1, w3_window_at(e, at(10, 10)), map);
  EXPECT_GT(map[10][10], static_cast<int>(1.35f * 4.0f * 100.0f)) << map_text(map);
  // Without the trial value and the groups' weights nothing is left to keep.
  MoveMap none = {};
  GoEngine& f = w3_board_of(R"(
      . . X X . .
      . . . . O .
      . . . . . X
      . . . . . X)", at(7, 8));
  f.mal_ptr(1)->size_weight = f.mal_ptr(2)->size_weight = f.mal_ptr(3)->size_weight = 0.0f;
  shape3_rule_5(f, 1, w3_window_at(f, at(10, 10)), none);
  EXPECT_EQ(none[10][10], 0);
}

// The first-line capture at (10,1): white's two-liberty stone (11,1) beside
// black's stone (11,2) of three liberties, which counts 0.85 of its value.
TEST(ShapeRules3, TheFirstLineCaptureBesideAnOwnChain) {
  GoEngine& e = w3_board_of(R"(
      . . O .
      . . X .)", at(9, 1));
  MoveMap map = {};
  shape3_rule_4(e, 1, w3_window_at(e, at(10, 1)), map);
  const float v = (static_cast<float>(weight_curve_22(e, 0.5f)) * 10.0f + 5.0f) * 0.85f;
  EXPECT_EQ(map[10][1], static_cast<int>(v * 100.0f)) << map_text(map);
}

// The stone that leaves cutting points: black's stone at (10,10) above
// black's (10,11) between white's stones (9,11) and (11,11), with black
// stones two points out on both sides (and the same with the colours
// exchanged for white's stone at the centre).
struct CutPointCase {
  const char* what;
  const char* rows;
  int value;
  int mark;
};

TEST(ShapeRules3, TheStoneThatLeavesCuttingPoints) {
  const CutPointCase cases[] = {
      {"own stone, both sides held", R"(
          . X . . . X
          . . O X O .)", 1800, 10},
      {"enemy stone, both sides held", R"(
          . O . . . O
          . . X O X .)", 1500, 10},
      {"enemy stone, one side held, the other half open", R"(
          O . . . . O
          . . X O X .)", 1100, 0},
  };
  for (const CutPointCase& k : cases) {
    SCOPED_TRACE(k.what);
    GoEngine& e = w3_board_of(k.rows, at(7, 10));
    MoveMap map = {};
    shape3_rule_3(e, 1, w3_window_at(e, at(10, 10)), map);
    EXPECT_EQ(map[10][10], k.value) << map_text(map);
    EXPECT_EQ(e.point_mark[10][10], k.mark);
  }
  // On the first line the rule stays out.
  GoEngine& e = w3_board_of(R"(
      X . . . X
      . O X O .)", at(8, 1));
  MoveMap map = {};
  shape3_rule_3(e, 1, w3_window_at(e, at(10, 1)), map);
  EXPECT_EQ(map[10][1], 0);
}

// The capture at (10,10) of white's two-liberty chain (9,9)-(10,9), whose
// only atari victim is black's dead stone (11,9).
TEST(ShapeRules3, TheCaptureOfTheChainThatHoldsAnOwnChainInAtari) {
  GoEngine& e = w3_board_of(R"(
      . X X O .
      X O O X O
      X . . . .)", at(8, 8));
  e.dol_status[test::chain_at(e, 11, 9)] = 0;
  MoveMap map = {};
  shape3_rule_4(e, 1, w3_window_at(e, at(10, 10)), map);
  const float own = static_cast<float>(weight_curve_12(e, 0.5f)) * 10.0f + 2.0f * 2.0f;
  EXPECT_GE(map[10][10], static_cast<int>(own * 100.0f)) << map_text(map);
  // A living victim is no reason to capture.
  e.dol_status[test::chain_at(e, 11, 9)] = 2;
  MoveMap none = {};
  shape3_rule_4(e, 1, w3_window_at(e, at(10, 10)), none);
  EXPECT_EQ(none[10][10], 0);
}

// The press at (10,10) against white's (9,10) beside black's (9,8)-(9,9),
// with white's (11,9) on the other side.
TEST(ShapeRules3, ThePressAgainstTheEnemyStone) {
  const char* rows = R"(
      . X . .
      . X . O
      . O . .)";
  GoEngine& e = w3_board_of(rows, at(8, 8));
  e.mal_ptr(e.mal_dol[test::chain_at(e, 9, 9)])->saf = 0.8f;
  e.mal_ptr(e.mal_dol[test::chain_at(e, 11, 9)])->saf = 0.4f;
  auto before = test::copy_engine(e);
  MoveMap map = {};
  shape3_rule_6(e, 1, w3_window_at(e, at(10, 10)), map);
  EXPECT_GT(map[10][10], 0) << map_text(map);
  EXPECT_EQ(test::engine_diff(*before, e), "");
  // Black's chain no safer than white's stone: no press.
  GoEngine& f = w3_board_of(rows, at(8, 8));
  MoveMap none = {};
  shape3_rule_6(f, 1, w3_window_at(f, at(10, 10)), none);
  EXPECT_EQ(none[10][10], 0);
}

// The line codes on the third line (10,17) and the second line (10,18).
TEST(ShapeRules3, TheLineCodes) {
  struct Case {
    const char* what;
    const char* rows;
    test::At origin, c;
    int code;
  };
  const Case cases[] = {
      {"third line, open", ".", at(10, 17), at(10, 17), 4},
      {"third line, block of the slide", R"(
          X . .
          . . .
          . . O)", at(9, 16), at(10, 17), 3},
      {"third line, contact", R"(
          X . .
          . . O)", at(9, 16), at(10, 17), 2},
      {"second line, block beside an own stone above", R"(
          . X .
          . . O)", at(9, 17), at(10, 18), 3},
      {"second line, open", ".", at(10, 18), at(10, 18), 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    GoEngine& e = w3_board_of(k.rows, k.origin);
    MoveMap map = {};
    shape3_line_codes(e, 1, w3_window_at(e, k.c), map);
    EXPECT_EQ(map[k.c.x][k.c.y], k.code) << map_text(map);
  }
}

// The urgent defence of a group reaches the W3 rules: black's chains
// (9,8)-(10,8) and (12,10)-(12,11), one group, against white's weak stone
// (11,9); the wedge at (10,10) with a large trial value decides the defence.
TEST(ShapeRules3, TheUrgentDefenceReachesTheWedge) {
  GoEngine& e = w3_board_of(R"(
      . . X X . .
      . . . . O .
      . . . . . X
      . . . . . X)", at(7, 8));
  const int a = test::chain_at(e, 10, 8), b = test::chain_at(e, 12, 10), w = test::chain_at(e, 11, 9);
  test::set_group(e, 1, {a, b}, 0.35f);
  test::set_group(e, 2, {w}, 0.05f);
  e.malnumber = e.real_malnumber = 2;
  MalRecord* black = e.mal_ptr(1);
  MalRecord* white = e.mal_ptr(2);
  black->face_sum = 18;
  black->size = 10.0f;
  white->face_sum = 3;
  white->size_weight = 20.0f;
  white->zone[10][10] = 2;
  e.trial_move_value[10][10] = 20.0f;
  MoveMap shapes = {};
  eval_shape_moves3(e, 1, shapes);
  ASSERT_GE(shapes[10][10], 2700) << map_text(shapes);
  MoveMap choice = {};
  EXPECT_TRUE(defence6(e, 1, choice)) << map_text(choice);
  EXPECT_GE(choice[10][10], shapes[10][10]);
}

// The evaluator over a middle game leaves the engine as it found it, and the
// end map's shape producer is the evaluator itself.
TEST(ShapeRules3, TheEvaluatorLeavesTheEngineAndTheEndMapReachesIt) {
  GoEngine& e = w3_board_of(R"(
      . . . . . . .
      . . O . O . .
      . . . . . . .
      . . . X . . .
      . . . . X . .)", at(7, 7));
  auto before = test::copy_engine(e);
  MoveMap map = {};
  eval_shape_moves3(e, 1, map);
  EXPECT_EQ(test::engine_diff(*before, e, {false, {"final_map3", "point_mark"}}), "");
  EXPECT_EQ(e.final_map3[10][8], 1200) << map_text(e.final_map3);  // the block between white's stones
  EXPECT_EQ(kEndProducers.shapes, &eval_shape_moves3);
}

}  // namespace
}  // namespace tavik
