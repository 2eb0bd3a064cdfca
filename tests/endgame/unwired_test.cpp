// The older evaluators of the endgame module that no producer runs: side and
// centre values, runs, jumps and walls, cut and contact values and the older
// edge generators, on small positions.
#include "endgame/unwired.h"

#include <gtest/gtest.h>

#include "board/slots.h"
#include "board/trial.h"
#include "endgame/side_values.h"
#include "groups/weight_curves.h"
#include "links/link_matrix.h"
#include "links/pair_links.h"
#include "legacy/old_engine.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik::test {
namespace {

// Black to move: black's stone (10, 11) beside the empty point (11, 11), white's
// (10, 10) diagonally beside it, and white's (11, 9) over the point Q = (11, 10).
GoEngine& contact_position() {
  GoEngine& e = position(R"(
    . . O . .
    . O . . .
    . X . . .
    . . . . .
  )", at(9, 9));
  e.cur_side = 1;
  make_strength_maps(e);
  const int own = e.dol_pan[10][11], enemy = e.dol_pan[10][10];
  set_group(e, 1, {own}, 0.5f);
  set_group(e, 2, {enemy}, 0.3f);
  set_group(e, 3, {e.dol_pan[11][9]}, 0.5f);
  e.dol_status[enemy] = 4;
  return e;
}

// The contact beside an own stone: the stake v of the groups against the territory t there.
TEST(UnwiredCentre, ContactPointValueWeighsStakeAgainstTerritory) {
  GoEngine& e = contact_position();
  ASSERT_EQ(weight_curve_21(e, 0.3f), 1.0);
  struct Case {
    float jip, enemy_size;
    int r;
  };
  // t = 40 jip, v = 50 (size - 10): t 250 / v 300, t 150 / v 300, t 150 / v 180, t 400 / v 300.
  for (const Case& c : {Case{6.25f, 16.0f, 600}, Case{3.75f, 16.0f, 350}, Case{3.75f, 13.6f, 330}, Case{10.0f, 16.0f, 700}}) {
    e.jip_sum[11][11] = c.jip;
    e.mal_ptr(2)->size = c.enemy_size;
    MoveMap map = {};
    contact_point_value(e, 11, 11, 1, map, 1.0f);
    EXPECT_EQ(map[11][11], c.r) << c.jip << " " << c.enemy_size;
  }
  // An enemy chain that is not safe gives nothing, and the map is added to.
  MoveMap map = {};
  map[11][11] = 5;
  contact_point_value(e, 11, 11, 1, map, 1.0f);
  EXPECT_EQ(map[11][11], 705);
  e.dol_status[e.dol_pan[10][10]] = 3;
  contact_point_value(e, 11, 11, 1, map, 1.0f);
  EXPECT_EQ(map[11][11], 705);
}

// Black to move at (10, 10): its stone (10, 11) below, white's jump (11, 9) / (11, 11) and
// black's stone (12, 10) beyond the gap.
TEST(UnwiredCentre, JumpGapWithAnOwnStoneBeyondTheGap) {
  GoEngine& e = position(R"(
    . . O .
    . . . X
    . X O .
  )", at(9, 9));
  e.cur_side = 1;
  make_strength_maps(e);
  const int beyond = chain_at(e, 12, 10);
  set_group(e, 1, {beyond}, 0.5f);
  e.hogu_face[chain_at(e, 11, 9)] = e.hogu_face[chain_at(e, 11, 11)] = 3;
  struct Case {
    int status;
    float saf;
    int value;
  };
  // A dead stone beyond the gap: w' x 1000 with w' = 1.5 w; a group of safety 0.04 or more: nothing.
  for (const Case& c : {Case{0, 0.5f, 1500}, Case{4, 0.04f, 0}, Case{4, 0.5f, 0}}) {
    e.dol_status[beyond] = c.status;
    e.mal_ptr(1)->saf = c.saf;
    MoveMap map = {};
    jump_gap_point_value(e, 10, 10, 1, map, 1.0f);
    EXPECT_EQ(map[10][10], c.value) << c.status << " " << c.saf;
  }
}

// The older point-rule map reaches the contact rule.
TEST(UnwiredCentre, OlderRuleMapRunsThePointRules) {
  GoEngine& e = contact_position();
  e.jip_sum[11][11] = 10.0f;
  e.mal_ptr(2)->size = 16.0f;
  MoveMap map = {};
  make_old_rule_map(e, map);
  EXPECT_GT(map[11][11], 0) << map_text(map);
}

// White's group (10, 14) three points below the point (10, 11); black's blocker on (10, 12).
TEST(UnwiredCentre, SpreadWindowCollectsByDepthAndShading) {
  GoEngine& e = position(R"(
    .
    X
    .
    O
  )", at(10, 11));
  set_group(e, 1, {chain_at(e, 10, 12)}, 0.5f);
  set_group(e, 2, {chain_at(e, 10, 14)}, 0.5f);
  struct Case {
    const char* name;
    int depth;
    bool blocker;
    std::vector<int> groups;
  };
  for (const Case& c : {Case{"outside call", 0, false, {2}}, Case{"depth 1", 1, false, {2}},
                        Case{"depth 2", 2, false, {}}, Case{"shaded", 1, true, {1}}}) {
    // Without the blocker the black stone is lifted off the board for the call.
    e.pan[10][12] = c.blocker ? 1 : 0;
    e.mal_pan[10][12] = c.blocker ? 1 : 0;
    e.found_count = 0;
    spread_influence_window(e, 10, 11, c.depth, 1.0f);
    EXPECT_EQ(found_ids(e), c.groups) << c.name;
  }
}

// Black to move; white's group of two stones far away holds every point in its area.
TEST(UnwiredCentre, ThirdLineZonesValueOnlyTheThirdLine) {
  GoEngine& e = position("O O", at(10, 17));
  e.cur_side = 1;
  set_group(e, 1, {chain_at(e, 10, 17)}, 0.5f);
  e.mal_ptr(1)->size = 12.0f;
  for (auto& col : e.mal_ptr(1)->zone)
    for (int& z : col) z = 2;
  MoveMap map = {};
  eval_third_line_zones(e, map, 1.0f);
  EXPECT_GT(map[3][10], 0);
  EXPECT_EQ(map[3][10], map[10][3]);
  EXPECT_EQ(map[10][10], 0);
  EXPECT_EQ(map[4][10], 0);
  EXPECT_EQ(map[2][10], 0);
}

// ---- runs, jumps and walls ----

// An open run of third-line points from first to last on one side, closed by strong stones just
// outside it, given in the frame (p, line) -> board point.
template <class Map>
void open_run(GoEngine& e, int first, int last, Map pt) {
  auto [xs, ys] = pt(first - 1, 3);
  e.strong8_both[xs][ys] = 1;
  auto [xe, ye] = pt(last + 1, 3);
  e.strong8_both[xe][ye] = 1;
  for (int p = first; p <= last; ++p) {
    auto [x, y] = pt(p, 3);
    e.black_force_sum[x][y] = 0.5f;
  }
  auto [ax, ay] = pt(first, 3);
  auto [bx, by] = pt(last, 3);
  e.trial_count_black[ax][ay] = 10.0f;
  e.trial_count_black[bx][by] = 10.0f;
}

// Clears the planes the run tests set.
void clear_planes(GoEngine& e) {
  for (auto* plane : {&e.black_force_sum, &e.trial_count_black})
    for (auto& col : *plane)
      for (float& v : col) v = 0.0f;
  for (auto& col : e.strong8_both)
    for (int& v : col) v = 0;
}

using Frame = std::pair<int, int> (*)(int, int);
const Frame kSides[4] = {
    [](int p, int l) { return std::pair{l, p}; },
    [](int p, int l) { return std::pair{20 - l, p}; },
    [](int p, int l) { return std::pair{p, l}; },
    [](int p, int l) { return std::pair{p, 20 - l}; },
};

// The run 6..10 (len counts 6) is worth min(len, 6) x tc x len x W x minF, times the point factor
// 44 x 1.15 x 1.15 at its middle point 8, on line 4 while white has no force there (S = 0 adds v unchanged).
TEST(UnwiredRuns, EveryVariantValuesTheMiddleOfItsRun) {
  const double A = 6 * 20 * 6 * 0.01 * 0.5;
  const double r = 44 * 1.15 * 1.15;
  auto e = new_engine();
  e->cur_side = 1;
  for (int side = 0; side < 4; ++side) {
    clear_planes(*e);
    open_run(*e, 6, 10, kSides[side]);
    MoveMap map = {};
    eval_side_runs(*e, map, 1.0f);
    auto [x, y] = kSides[side](8, 4);
    EXPECT_EQ(map[x][y], static_cast<int>(static_cast<float>(r * A))) << side << "\n" << map_text(map);
    int cells = 0;
    for (auto& col : map)
      for (int v : col) cells += v != 0;
    EXPECT_EQ(cells, 1) << side << "\n" << map_text(map);
  }
}

TEST(UnwiredRuns, EvenRunsValueTwoPointsAndOpenEndsNothing) {
  auto e = new_engine();
  e->cur_side = 1;
  open_run(*e, 6, 11, kSides[2]);
  MoveMap map = {};
  eval_side_runs(*e, map, 1.0f);
  EXPECT_GT(map[8][4], 0);
  EXPECT_EQ(map[9][4], map[8][4]);
  EXPECT_EQ(map[7][4] + map[10][4] + map[8][3] + map[9][3], 0) << map_text(map);
  // An open point at 5 always starts a run: beside the run 4..8 a second run 5..8 adds
  // 44 x 1.15 x 1.25 = 63 at its middle points 6 and 7 (the first run's 182 at 6 included).
  clear_planes(*e);
  open_run(*e, 4, 8, kSides[2]);
  MoveMap both = {};
  eval_side_runs(*e, both, 1.0f);
  EXPECT_EQ(both[6][4], 182 + 63) << map_text(both);
  EXPECT_EQ(both[7][4], 63);
  // A run that reaches 16 with an open point beyond keeps no trial count and adds nothing.
  clear_planes(*e);
  open_run(*e, 12, 16, kSides[2]);
  e->strong8_both[17][3] = 0;
  MoveMap none = {};
  eval_side_runs(*e, none, 1.0f);
  for (auto& col : none)
    for (int v : col) EXPECT_EQ(v, 0);
}

// A run of one point at 16: the y = 1 side starts runs up to 16, the x = 1 side only up to 15.
TEST(UnwiredRuns, SideOneStartsItsRunsUpTo15) {
  auto e = new_engine();
  e->cur_side = 1;
  for (int side : {0, 2}) {
    clear_planes(*e);
    auto pt = kSides[side];
    auto [x15, y15] = pt(15, 3);
    auto [x17, y17] = pt(17, 3);
    auto [x16, y16] = pt(16, 3);
    e->strong8_both[x15][y15] = 1;
    e->strong8_both[x17][y17] = 1;
    e->black_force_sum[x16][y16] = 0.5f;
    e->trial_count_black[x16][y16] = 10.0f;
    MoveMap L = {};
    (side == 0 ? side_run_values_x1 : side_run_values_y1)(*e, L, 0.01f);
    auto [x, y] = pt(16, 4);
    if (side == 0) EXPECT_EQ(L[x][y], 0);
    else EXPECT_GT(L[x][y], 0);
  }
}

// Black's lone stone (3, 10) on the third line jumps to (3, 12): along the edge the open points
// count 0 for the side to move (half, then x 0.8); for the opponent all four are open (x 1).
TEST(UnwiredJumps, ThirdLineJumpOfTheSideToMoveIsDamped) {
  GoEngine& e = position("X", at(3, 10));
  make_strength_maps(e);
  set_group(e, 1, {chain_at(e, 3, 10)}, 0.5f);
  e.jip_sum[3][12] = 1.0f;
  for (int side : {1, -1}) {
    e.cur_side = side;
    MoveMap map = {};
    jump_point_value(e, 1, 3, 12, 3, 11, map, 10.0f);
    EXPECT_EQ(map[3][12], side == 1 ? 120 : 300) << side;
  }
}

// Black's wall (6, 9..10): the two-space extensions land three points away on both sides.
TEST(UnwiredJumps, WallExtensionsThreePointsFromTheWall) {
  GoEngine& e = position(R"(
    X
    X
  )", at(6, 9));
  e.cur_side = 1;
  make_strength_maps(e);
  set_group(e, 1, {chain_at(e, 6, 9)}, 0.5f);
  e.mal_ptr(1)->size = 12.0f;
  MoveMap map = {};
  eval_wall_extensions(e, map, 1.0f);
  ASSERT_GT(map[9][10], 0) << map_text(map);
  for (auto [x, y] : {std::pair{9, 9}, std::pair{3, 9}, std::pair{3, 10}}) EXPECT_EQ(map[x][y], map[9][10]);
  int cells = 0;
  for (auto& col : map)
    for (int v : col) cells += v != 0;
  EXPECT_EQ(cells, 4) << map_text(map);
}

// ---- cut and contact values ----

TEST(UnwiredCuts, ContactStoneValueBySafetyOfTheStonesGroup) {
  GoEngine& e = position("O", at(10, 3));
  const int d = chain_at(e, 10, 3);
  set_group(e, 1, {d}, 0.4f);
  e.mal_ptr(1)->size = 25.0f;
  e.dol_value2[d] = 5.0f;
  // f = (0.9 - 0.4) x 2 = 1.0 in single precision is a hair below 1: n = 20 gives 999.
  EXPECT_NEAR(contact_stone_value(e, d, 1.0f), 1000, 1);
  for (float s : {0.9f, 0.05f}) {
    e.mal_ptr(1)->saf = s;
    EXPECT_EQ(contact_stone_value(e, d, 1.0f), 0) << s;
  }
}

// Black to move; white's lone third-line stone (3, 10) two points from black's (3, 8):
// the attachment under it at (2, 10), also from the older rule map.
TEST(UnwiredCuts, ThirdLineContactUnderTheLoneStone) {
  GoEngine& e = position(R"(
    X
    .
    O
  )", at(3, 8));
  e.cur_side = 1;
  make_strength_maps(e);
  const int d = chain_at(e, 3, 10), own = chain_at(e, 3, 8);
  set_group(e, 1, {d}, 0.4f);
  set_group(e, 2, {own}, 0.9f);
  e.mal_ptr(1)->size = 25.0f;
  e.dol_value2[d] = 5.0f;
  e.dol_status[own] = 4;
  MoveMap map = {};
  third_line_contact_values(e, map, 1.0f);
  EXPECT_EQ(map[2][10], contact_stone_value(e, d, 1.0f));
  EXPECT_GT(map[2][10], 0);
  int cells = 0;
  for (auto& col : map)
    for (int v : col) cells += v != 0;
  EXPECT_EQ(cells, 1) << map_text(map);
  MoveMap old = {};
  make_old_rule_map(e, old);
  EXPECT_GE(old[2][10], map[2][10]);
}

TEST(UnwiredCuts, CutSideValueOfAWeakLoneStone) {
  GoEngine& e = position("X O", at(10, 3));
  set_group(e, 1, {chain_at(e, 10, 3)}, 0.5f);
  set_group(e, 2, {chain_at(e, 12, 3)}, 0.2f);
  e.mal_ptr(1)->size = 14.0f;
  e.mal_ptr(2)->size = 12.0f;
  auto t = [&](float sb) {
    return (weight_curve_04(e, 0.5f) * 12.0 + weight_curve_04(e, sb) * 11.0) * 12 + 100.0;
  };
  EXPECT_NEAR(cut_side_value(e, 1, 2, 0, 100.0f), t(0.2f), 1e-3);
  e.mal_ptr(2)->saf = 0.1f;
  EXPECT_NEAR(cut_side_value(e, 1, 2, 0, 100.0f), 0.5 * t(0.1f), 1e-3);
}

// Black's third-line stone S = (8, 3) with white's lone E = (9, 3) beside it and black's
// D = (11, 3) beyond the empty (10, 3): the cut under E at (9, 2) is worth the stake of the cut
// over 60 times the territory there. For the side to move it counts in full; as the enemy's
// cut it counts 0.7, and half of that again with two strong black stones beside (8, 1).
TEST(UnwiredCuts, SideCutUnderTheThirdLineStone) {
  struct Case {
    const char* name;
    int to_move;
    const char* diagram;  // from (7, 1)
    double share;
  };
  const char* plain = R"(
    . . . . . .
    . . . . . .
    . X O . X .
  )";
  const char* beside = R"(
    X . . . . .
    X . . . . .
    . X O . X .
  )";
  for (const Case& c : {Case{"own cut", 1, plain, 1.0}, Case{"enemy cut", -1, plain, 0.7},
                        Case{"enemy cut beside two strong stones", -1, beside, 0.35}}) {
    GoEngine& e = position(c.diagram, at(7, 1));
    e.cur_side = c.to_move;
    const int S = chain_at(e, 8, 3), E = chain_at(e, 9, 3), D = chain_at(e, 11, 3);
    set_group(e, 1, {S}, 0.9f);
    set_group(e, 2, {E}, 0.4f);
    set_group(e, 3, {D}, 0.9f);
    if (e.pan[7][1] != 0) set_group(e, 4, {chain_at(e, 7, 1)}, 0.9f);
    for (int m = 1; m <= 4; ++m) e.mal_ptr(m)->size = 12.0f;
    make_strength_maps(e);
    e.jip_sum[9][2] = 1.0f;
    MoveMap map = {};
    side_cut_values_old(e, map, 1.0f);
    const double stake = cut_side_value(e, 1, 2, D, 60.0f);
    ASSERT_GT(stake, 60.0) << c.name;
    EXPECT_NEAR(map[9][2], stake * c.share, 1.0) << c.name << "\n" << map_text(map);
  }
}

// Black to move at P = (10, 10) between black's (9, 9) and (9, 11) and in the diagonal of
// white's (10, 9) and (11, 10). P links to black's stones and cuts white's diagonal, which
// counts only while white's stones are worth 7 or more.
TEST(UnwiredCuts, ConnectionTrialValuesNeedAValuableEnemyLoss) {
  for (const float white_worth : {10.0f, 6.5f}) {
    GoEngine& e = position(R"(
      . . . . . . .
      . X O . . . .
      . . . O . . .
      . X . . . . .
      . . . . . . .
    )", at(8, 8));
    e.cur_side = 1;
    int m = 0;
    for (int d = 1; d <= e.dolnumber; ++d) {
      if (e.dol_stones[d] < 1) continue;
      set_group(e, ++m, {d}, 0.9f);
      e.dol_value[d] = e.color_of_dol[d] == 1 ? 10.0f : white_worth;
    }
    make_strength_maps(e);
    build_dol_links(e);
    ASSERT_GT(dol_pair_link(e, chain_at(e, 10, 9), chain_at(e, 11, 10)), 0.95f);
    MoveMap map = {};
    connection_trial_values(e, map, 0.5f);
    EXPECT_EQ(map[10][10], white_worth >= 7 ? 350 : 0) << white_worth << "\n" << map_text(map);
  }
}

// Black to move at (10, 10), white's lone stone diagonally at (11, 11).
TEST(UnwiredCuts, QuietPointTrialCountBentAbove30) {
  GoEngine& e = position(R"(
    . .
    . O
  )", at(10, 10));
  e.cur_side = 1;
  make_strength_maps(e);
  set_group(e, 1, {chain_at(e, 11, 11)}, 0.5f);
  e.mal_ptr(1)->size = 10.0f;
  e.mal_ptr(1)->gung = 11.0f;
  auto value = [&](float a, float b, float c) {
    e.trial_count_black[9][9] = a;
    e.trial_count_black[8][10] = b;
    e.trial_count_black[10][8] = c;
    MoveMap map = {};
    quiet_point_value(e, map, 10, 10, 1.0f);
    return map[10][10];
  };
  const int thirty = value(10, 10, 10);
  ASSERT_GT(thirty, 0);
  EXPECT_NEAR(value(30, 10, 10), thirty * 40.0 / 30, 1) << "50 counts as 40";
  EXPECT_NEAR(value(20, 10, 10), thirty * 35.0 / 30, 1) << "40 counts as 35";
}

// White's stone (10, 10) in atari: its worth must be above 25.
TEST(UnwiredCuts, AtariRescueNeedsWorthAbove25) {
  GoEngine& e = position(R"(
    . X .
    X O X
    . . .
  )", at(9, 9));
  e.cur_side = -1;
  const int d = chain_at(e, 10, 10);
  e.dol_status[d] = 2;
  e.dol_value2[d] = 25.0f;
  EXPECT_EQ(atari_rescue_move(e), 0);
  e.dol_value2[d] = 25.5f;
  EXPECT_EQ(atari_rescue_move(e), 1);
  EXPECT_EQ(std::pair(e.chosen_x, e.chosen_y), std::pair(10, 11));
}

// ---- edge generators ----

// Black's wall (9, 2..5) beside white's (10, 2..5) on the edge y = 1, black to move.
GoEngine& wall_pair(const char* extra) {
  GoEngine& e = position(extra, at(6, 1));
  e.cur_side = 1;
  const int A = chain_at(e, 9, 2), B = chain_at(e, 10, 2);
  set_group(e, 1, {A}, 0.9f);
  set_group(e, 2, {B}, 0.9f);
  for (int m : {1, 2}) e.mal_ptr(m)->gung = 12.0f;
  e.dol_status[A] = e.dol_status[B] = 4;
  return e;
}

TEST(UnwiredEdge, LineTwoPairSideFigures) {
  EXPECT_EQ(gen16_side_figure(6.0), 3.0);
  EXPECT_EQ(gen16_side_figure(8.0), 5.0);
  EXPECT_EQ(gen16_side_figure(2.5), 1.25);
  EXPECT_EQ(gen16_side_figure(6.5), 3.5);
}

TEST(UnwiredEdge, LineTwoPairValuesTheFirstLineUnderTheEnemy) {
  GoEngine& e = wall_pair(R"(
    . . . . . . . . .
    . . . X O . . . .
    . . . X O . . . .
    . . . X O . . . .
    . . . X O . . . .
  )");
  ASSERT_TRUE(end_edge_gate_16(e, chain_at(e, 9, 2), chain_at(e, 10, 2)));
  struct Case {
    const char* name;
    int colour, x, b1;  // a closing stone (played as a trial stone) on (x, 1), or none
  };
  for (const Case& c : {Case{"both sides open", 0, 0, 650}, Case{"own side closed", 1, 8, 250},
                        Case{"enemy side closed", -1, 11, 0}}) {
    if (c.colour != 0) ASSERT_TRUE(fmake_do(e, c.x, 1, 1, c.colour, kSlotTrialSeqLast));
    MoveMap map = {};
    end_edge_gen_16(e, map, 0.001f);
    EXPECT_EQ(map[10][1], c.b1) << c.name << "\n" << map_text(map);
    EXPECT_EQ(map[9][1], 0) << c.name;
    if (c.colour != 0) recover(e, c.x, 1, kSlotTrialSeqLast);
  }
}

// White's first-line chain (6..9, 1) under black's (9..10, 2..3); P1 = (10, 1), P2 = (10, 2) black,
// P3 = (11, 2). With black already on P2 the first branch values P1 by the side value, or by 8.0
// when P3 is occupied (here by a white stone played as a trial stone); the reading leaves the
// engine as it was.
TEST(UnwiredEdge, ReadFirstLinePointWithOwnStoneAbove) {
  GoEngine& e = position(R"(
    . O O O O . .
    . . . . X X .
    . . . . X X .
    . . . . . . .
  )", at(5, 1));
  e.cur_side = 1;
  const int E = chain_at(e, 6, 1), O = chain_at(e, 9, 2);
  set_group(e, 1, {E}, 0.5f);
  set_group(e, 2, {O}, 0.5f);
  for (int m : {1, 2}) e.mal_ptr(m)->gung = 10.0f;
  e.dol_status[E] = e.dol_status[O] = 4;
  const auto before = copy_engine(e);
  for (bool p3 : {false, true}) {
    if (p3) ASSERT_TRUE(fmake_do(e, 11, 2, 1, -1, kSlotTrialSeqLast));
    MoveMap map = {};
    end_jjj(e, 10, 1, 10, 2, 11, 2, E, O, map, 2.5f, 100.0f);
    EXPECT_EQ(map[10][1], p3 ? 800 : 250) << p3;
  }
  recover(e, 11, 2, kSlotTrialSeqLast);
  EXPECT_EQ(engine_diff(*before, e), "");
}

// ---- first-line points against second-line stones ----

// Black to move blocks at P = (10, 1) under its stone (10, 2) against white's first-line chain
// (11..13, 1); black's (8, 1) stands beside: the block is worth boost(the own limit at (9, 2), at most 300).
TEST(UnwiredLineTwo, BlockBoostsTheOwnLimitAndWritesByMaximum) {
  GoEngine& e = position(R"(
    . X . . O O O .
    . . . X . . O .
    . . . . . . O .
    . . . . . . . .
  )", at(7, 1));
  e.cur_side = 1;
  const int own = chain_at(e, 10, 2), enemy = chain_at(e, 11, 1);
  set_group(e, 1, {own}, 0.5f);
  set_group(e, 2, {enemy}, 0.5f);
  set_group(e, 3, {chain_at(e, 8, 1)}, 0.5f);
  e.dol_status[own] = e.dol_status[enemy] = 4;
  MoveMap black = {}, white = {};
  struct Case {
    int limit, stored, written;
  };
  // With no capture (T = 0) boost keeps a value of 0 or more and doubles a negative one;
  // a stored value equal to the product is replaced by it, a larger one stays.
  for (const Case& c : {Case{120, 0, 120}, Case{500, 0, 300}, Case{-50, 0, 0}, Case{-50, -200, -100},
                        Case{120, 120, 120}, Case{120, 121, 121}}) {
    black[9][2] = c.limit;
    MoveMap out = {};
    out[10][1] = c.stored;
    EXPECT_TRUE(edge_line2_eval_y1(e, 10, 1, out, black, white, 1.0f));
    EXPECT_EQ(out[10][1], c.written) << c.limit << " " << c.stored;
  }
  // Another edge's member, or a white chain that is not safe: nothing applies.
  MoveMap out = {};
  out[10][1] = -7;
  EXPECT_FALSE(edge_line2_eval_y19(e, 10, 1, out, black, white, 1.0f));
  EXPECT_FALSE(edge_line2_eval_x1(e, 10, 1, out, black, white, 1.0f));
  e.dol_status[enemy] = 2;
  EXPECT_FALSE(edge_line2_eval_y1(e, 10, 1, out, black, white, 1.0f));
  EXPECT_EQ(out[10][1], -7);
}

// The descent at the corner point (1, 1) under black's (1, 2) beside white's (2, 2) is worth 0.
TEST(UnwiredLineTwo, DescentOnTheCornerPointWritesZero) {
  GoEngine& e = position(R"(
    . . .
    X O .
  )", at(1, 1));
  e.cur_side = 1;
  set_group(e, 1, {chain_at(e, 1, 2)}, 0.5f);
  set_group(e, 2, {chain_at(e, 2, 2)}, 0.5f);
  e.dol_status[chain_at(e, 1, 2)] = e.dol_status[chain_at(e, 2, 2)] = 4;
  MoveMap none = {};
  for (int stored : {-30, 40}) {
    MoveMap out = {};
    out[1][1] = stored;
    EXPECT_TRUE(edge_line2_eval_y1(e, 1, 1, out, none, none, 1.0f));
    EXPECT_EQ(out[1][1], std::max(stored, 0));
  }
}

}  // namespace
}  // namespace tavik::test
