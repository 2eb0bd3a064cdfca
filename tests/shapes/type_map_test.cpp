// The type map: the driver, its write convention and merge, and the fixed
// shape rules read on small boards and on hand-set windows.
#include "shapes/type_map.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/diagram.h"
#include "support/engine_compare.h"
#include "shape_boards.h"
#include "support/groups.h"
#include "board/board.h"
#include "groups/weight_curves.h"
#include "territory/force.h"

namespace tavik {
namespace {

using test::at;
using test::map_text;
using test::position;

// A window whose cells all show empty points of the board around (10,10)
// under the first orientation, with no strong stones and no influence.
ShapeWindow open_window() {
  ShapeWindow w = {};
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) {
      w.x[10 * r + c] = 10 + r - 5;
      w.y[10 * r + c] = 10 + c - 5;
    }
  return w;
}

// Puts column c of the window off the board.
void column_off(ShapeWindow& w, int c) {
  for (int r = 1; r <= 9; ++r) w.pan[10 * r + c] = kOffBoard;
}

TEST(TypeMap, AnEmptyBoardGetsNothingAndNegativeCellsAreLifted) {
  GoEngine& e = position(".", at(1, 1));
  e.cur_side = 1;
  make_strength_maps(e);
  MoveMap map = {};
  map[4][4] = -50;
  map[10][10] = 7;
  make_type_map(e, 1, map);
  MoveMap expected = {};
  expected[10][10] = 7;
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) ASSERT_EQ(map[x][y], expected[x][y]) << map_text(map);
}

TEST(TypeMap, AValueRaisesACellTruncatedOnlyWhenStrictlyLarger) {
  struct Case {
    int cell;
    float v;
    int after;
  };
  const Case cases[] = {{300, 300.9f, 300}, {300, 300.0f, 300}, {300, 301.7f, 301},
                        {0, -5.0f, 0},      {-10, -4.5f, -4},   {12, 3.0f, 12}};
  for (const Case& c : cases) {
    MoveMap map = {};
    map[5][6] = c.cell;
    raise_type_cell(map, 5, 6, c.v);
    EXPECT_EQ(map[5][6], c.after) << c.v << " over " << c.cell;
  }
}

// Black's chain on (10,11) with three liberties, the crosscut stones (11,11)
// and (11,12) beside it: the push at (10,10) gets the fixed value through
// the whole driver, as the think's component pass asks for it.
TEST(TypeMap, TheDriverValuesThePushBesideACrosscut) {
  GoEngine& e = position(R"(
    . . .
    X O .
    . X .
  )", at(10, 10));
  e.cur_side = 1;
  make_strength_maps(e);
  MoveMap map = {};
  make_type_map(e, 1, map);
  EXPECT_EQ(map[10][10], 1400) << map_text(map);
  EXPECT_EQ(map[12][12], 1400) << "the mirrored push along the other chain";
  // White to move, the same point stops black's push.
  e.cur_side = -1;
  MoveMap theirs = {};
  make_type_map(e, -1, theirs);
  EXPECT_EQ(theirs[10][10], 1700) << "white blocks black's push\n" << map_text(theirs);
}

// make_type_map with every window filled in every orientation, as the type
// rules define it: the driver that leaves windows unfilled must agree.
void plain_type_map(GoEngine& e, int colour, MoveMap map) {
  MoveMap scratch = {};
  StrengthPlanes sp;
  build_strength_planes(e, colour, kStrengthW1, sp);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] == 0 && is_illegal_point(e, x, y, e.cur_side)) continue;
      const int mode = e.pan[x][y] == 0 ? 0 : 1;
      for_each_orientation(e, sp, x, y, kInitType, [&](const ShapeWindow& w) {
        type_rules_dispatch(e, mode, colour, w, map, scratch);
      });
    }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (scratch[x][y] > map[x][y]) map[x][y] = scratch[x][y];
}

// Fights, pushes, a crosscut and lone stones by the edge and in the centre,
// with ground to gain everywhere: the map and every byte of the engine
// after the driver are those of the plain map, for both colours.
TEST(TypeMap, TheDriverIsThePlainMapOfEveryWindow) {
  const char* const boards[] = {
      R"(
    . . . . . . . . .
    . . . X O . . . .
    . . . O X . . . .
    . . . . . . O . .
    . X . . . X . . .
    . . . . . . . . .
    . . O X . . . X .)",
      R"(
    . . .
    X O .
    . X .)",
      R"(
    . . . . .
    . . X . .
    . O X O .
    . . O . .)",
      "O",
      test::kCutFightRows[0],
      test::kCutFightRows[1],
  };
  const test::At origins[] = {at(1, 1), at(8, 9), at(11, 12), at(10, 3)};
  int written = 0;
  for (const char* rows : boards)
    for (const test::At origin : origins)
      for (const int colour : {1, -1})
        for (const bool settled : {false, true}) {
        // Plain stones, or every chain settled in a group of its own with
        // strong cutting stones, so that the cut and split rules read on.
        GoEngine& e = settled ? test::shape_board(rows, origin, 0.5f) : position(rows, origin);
        e.cur_side = colour;
        e.level = 2;
        make_strength_maps(e);
        for (int x = 1; x <= 19; ++x)
          for (int y = 1; y <= 19; ++y) {
            e.jip_sum[x][y] = 0.25f * static_cast<float>((x + 2 * y) % 7);
            e.trial_strength[x][y] = e.trial_strength_opp[x][y] = settled ? 0.95f : 0.5f;
          }
        auto fast = test::copy_engine(e);
        auto plain = test::copy_engine(e);
        MoveMap a = {}, b = {};
        make_type_map(*fast, colour, a);
        plain_type_map(*plain, colour, b);
        for (int x = 0; x < 20; ++x)
          for (int y = 0; y < 20; ++y) {
            ASSERT_EQ(a[x][y], b[x][y]) << x << "," << y << " colour " << colour << rows << "\n" << map_text(b);
            written += a[x][y] != 0;
          }
        // The escape memo keeps answers under stamps of its own, which two
        // copies that read the same escapes need not give alike.
        EXPECT_EQ(test::engine_diff(*plain, *fast, test::DiffOptions{true, {"escape_memo"}}), "")
            << "colour " << colour << rows;
        }
  EXPECT_GT(written, 0);
}

// The fourth-line shape below a lone enemy stone on 44 values the centre with
// nothing on its four neighbours: the type driver must not pass over an
// empty point whose only stone beside it stands diagonally.
TEST(TypeMap, TheFourthLineShapeBelowNeedsOnlyTheDiagonalStone) {
  GoEngine& e = position(".", at(1, 1));
  ShapeWindow w = open_window();
  column_off(w, 1);
  w.pan[44] = -1;
  for (int k : {55, 34, 64}) w.enemy8[k] = 1;
  e.jip_sum[w.x[55]][w.y[55]] = 5;
  MoveMap map = {}, scratch = {};
  type_rule_shape_values(e, 1, w, map, scratch);
  for (int k : {45, 54, 56, 65}) ASSERT_EQ(w.pan[k], 0);
  EXPECT_EQ(map[w.x[55]][w.y[55]], 600);
}

// The fourth-line shape beside a lone enemy stone: the influence at 59 picks
// the target, 56 above -0.3, 57 from -0.3 down to just above -0.4.
TEST(TypeMap, TheFourthLineShapePicksItsTargetByTheInfluenceFurtherOut) {
  struct Case {
    float force59;
    int own58;
    int target;  // window cell written, 0 for none
  };
  const Case cases[] = {{-0.29f, 0, 56}, {-0.3f, 0, 57}, {-0.39f, 0, 57}, {-0.35f, 1, 0}, {-0.4f, 0, 0}};
  GoEngine& e = position(".", at(1, 1));
  for (const Case& c : cases) {
    ShapeWindow w = open_window();
    column_off(w, 1);
    w.pan[54] = -1;
    for (int k : {54, 44, 34, 64, 74}) w.enemy8[k] = 1;
    w.force[59] = c.force59;
    w.own8[58] = c.own58;
    e.jip_sum[w.x[56]][w.y[56]] = 5;
    e.jip_sum[w.x[57]][w.y[57]] = 4;
    MoveMap map = {}, scratch = {};
    type_rule_shape_values(e, 1, w, map, scratch);
    const int v56 = map[w.x[56]][w.y[56]], v57 = map[w.x[57]][w.y[57]];
    EXPECT_EQ(v56, c.target == 56 ? 500 : 0) << c.force59;
    EXPECT_EQ(v57, c.target == 57 ? 400 : 0) << c.force59;
  }
}

TEST(TypeMap, TheEdgeRescueValueHelpsOnlyANearlyDeadGroup) {
  struct Case {
    float saf;
    float jip;
    int value;
  };
  // 50 x size 4 x f 1.0 x (1 + jip gain), scaled by the group's weakness.
  // At 0.08 the weakness 10 x (0.13 - 0.08) is 0.4999 in floats, so 149.99 is stored as 149.
  const Case cases[] = {{0.14f, 5, 0}, {0.13f, 5, 0}, {0.08f, 5, 149}, {0.03f, 5, 300}, {0.0f, 20, 400}};
  GoEngine& e = position("X", at(10, 10));
  for (const Case& c : cases) {
    test::set_group(e, 1, {1}, c.saf);
    e.mal_ptr(1)->size = 4;
    e.jip_sum[10][12] = c.jip;
    MoveMap map = {};
    edge_rescue_value(e, 1, 10, 12, 1.0f, map);
    EXPECT_EQ(map[10][12], c.value) << "saf " << c.saf;
  }
}

// An enemy stone on line 2 and our weak stone two rows further on: the first
// table row that holds picks the move that lives along the edge.
TEST(TypeMap, TheEdgeStoneTablesPickTheirTarget) {
  struct Case {
    int offboard_columns;  // 3: centre on line 2; 2: line 3
    int own_cell;
    int own8_85;
    int target;
    int value;
  };
  const Case cases[] = {{3, 75, 0, 56, 200}, {3, 76, 0, 56, 200}, {3, 76, 2, 65, 200},
                        {2, 74, 0, 54, 240}, {2, 96, 0, 65, 220}};
  GoEngine& e = position("X", at(1, 1));
  test::set_group(e, 1, {1}, 0.0f);
  for (const Case& c : cases) {
    e.mal_ptr(1)->size = 4;
    ShapeWindow w = open_window();
    for (int col = 1; col <= c.offboard_columns; ++col) column_off(w, col);
    w.pan[55] = -1;
    w.enemy8[55] = 1;
    w.pan[c.own_cell] = 1;
    w.dol[c.own_cell] = 1;
    w.own8[85] = c.own8_85;
    MoveMap map = {}, scratch = {};
    type_rule_edge_stone(e, 1, w, map, scratch);
    EXPECT_EQ(map[w.x[c.target]][w.y[c.target]], c.value) << "own stone on " << c.own_cell;
  }
}

// Black stones on both sides of white's lone stone (10,10): the diagonal
// point (11,11) behind it reaches through, valued by the groups around it
// and by the trial value there.
TEST(TypeMap, TheDiagonalReachValuesThePointBehindALoneStone) {
  GoEngine& e = position(R"(
    . . . X
    . O . .
    . . . .
    X . . .
  )", at(9, 9));
  e.cur_side = 1;
  make_strength_maps(e);
  const int white = test::chain_at(e, 10, 10), above = test::chain_at(e, 12, 9), left = test::chain_at(e, 9, 12);
  test::set_group(e, 1, {white}, 0.3f);
  test::set_group(e, 2, {above}, 0.6f);
  test::set_group(e, 3, {left}, 0.7f);
  e.mal_ptr(1)->stake_size = 8;
  e.mal_ptr(2)->size_weight = 5;
  e.mal_ptr(3)->size_weight = 6;
  e.trial_move_value[11][11] = 30;
  MoveMap map = {};
  make_type_map(e, 1, map);
  const float a = static_cast<float>(weight_curve_22(e, 0.3f)) * 8;
  const float b = static_cast<float>(weight_curve_22(e, 0.6f)) * 5 + static_cast<float>(weight_curve_22(e, 0.7f)) * 6;
  const float s = std::max(a, b) + 0.5f * std::min(a, b);
  EXPECT_EQ(map[11][11], static_cast<int>(100 * (s + 1.3f * 30))) << map_text(map);
  // Without our stone on the far side nothing reaches through.
  MoveMap lone = {};
  GoEngine& f = position(R"(
    . . . X
    . O . .
  )", at(9, 9));
  f.cur_side = 1;
  make_strength_maps(f);
  make_type_map(f, 1, lone);
  EXPECT_EQ(lone[11][11], 0) << map_text(lone);
}

}  // namespace
}  // namespace tavik
