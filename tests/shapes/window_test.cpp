// The shape window: orientations, off-board cells, the strength classes and
// the strong-stone counts that the windows show.
#include "shapes/window.h"

#include <gtest/gtest.h>

#include <string>

#include "shape_boards.h"
#include "shapes/move_comments.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "territory/force.h"

namespace tavik {
namespace {

using test::at;
using test::copy_engine;
using test::engine_diff;
using test::position;

// The planes of colour with the W3 tests, after the strong-stone planes.
StrengthPlanes planes(GoEngine& e, int colour, const StrengthTests& t = kStrengthEdge) {
  make_strength_maps(e);
  StrengthPlanes sp;
  build_strength_planes(e, colour, t, sp);
  return sp;
}

TEST(ShapeWindow, EachOrientationShowsItsCornersOfTheSquare) {
  GoEngine& e = position(".", at(10, 10));
  const StrengthPlanes sp = planes(e, 1);
  struct Case {
    int k;
    int x11, y11;  // point of cell 11
    int x19, y19;  // point of cell 19
  };
  const Case cases[] = {
      {1, 6, 6, 6, 14},   {2, 6, 6, 14, 6},  {3, 6, 14, 6, 6},  {4, 6, 14, 14, 14},
      {5, 14, 6, 14, 14}, {6, 14, 6, 6, 6},  {7, 14, 14, 14, 6}, {8, 14, 14, 6, 14},
  };
  for (const Case& c : cases) {
    ShapeWindow w;
    fill_shape_window(e, sp, 10, 10, c.k, kInitW1, w);
    EXPECT_EQ(w.x[11], c.x11) << "orientation " << c.k;
    EXPECT_EQ(w.y[11], c.y11) << "orientation " << c.k;
    EXPECT_EQ(w.x[19], c.x19) << "orientation " << c.k;
    EXPECT_EQ(w.y[19], c.y19) << "orientation " << c.k;
    EXPECT_EQ(w.x[55], 10);
    EXPECT_EQ(w.y[55], 10);
    int off = 0;
    for (int r = 1; r <= 9; ++r)
      for (int col = 1; col <= 9; ++col) off += w.pan[10 * r + col] == kOffBoard;
    EXPECT_EQ(off, 0) << "the centre window lies on the board";
  }
}

// Every builder's values at the off-board cells of a corner window, in every
// orientation, even where an earlier orientation showed a point there.
TEST(ShapeWindow, OffBoardCellsHoldTheBuildersValuesInEveryOrientation) {
  GoEngine& e = position(R"(
      X O .
      . X .
      . . X
  )", at(1, 1));
  e.force_map[1][2] = 0.75f;
  const StrengthPlanes sp = planes(e, 1);
  const struct {
    const char* builder;
    WindowInit init;
    int dol, xy;
  } cases[] = {
      {"W1", kInitW1, 10000, -1000000},  {"W2", kInitW2, 1000000, -1000000}, {"W3", kInitW3, 10000, 0},
      {"local", kInitLocal, 10000, 0},   {"comment", kInitComment, 10000, 0}, {"type", kInitType, 10000, 0},
      {"final", kInitFinal, 10000, 0},
  };
  for (const auto& c : cases)
    for (int centre_x : {1, 3}) {
      int cells_seen = 0;
      for_each_orientation(e, sp, centre_x, 1, c.init, [&](const ShapeWindow& w) {
        int off = 0;
        for (int r = 1; r <= 9; ++r)
          for (int col = 1; col <= 9; ++col) {
            const int k = 10 * r + col;
            if (w.pan[k] != kOffBoard) continue;
            ++off;
            EXPECT_EQ(w.dol[k], c.dol) << c.builder << " cell " << k;
            EXPECT_EQ(w.x[k], c.xy) << c.builder << " cell " << k;
            EXPECT_EQ(w.y[k], c.xy) << c.builder << " cell " << k;
            EXPECT_EQ(w.own8[k] | w.own4[k] | w.enemy8[k] | w.enemy4[k], 0) << c.builder << " cell " << k;
            EXPECT_EQ(w.own_class[k] | w.enemy_class[k], 0) << c.builder << " cell " << k;
            EXPECT_EQ(w.force[k], 0.0f) << c.builder << " cell " << k;
          }
        if (centre_x == 1) EXPECT_EQ(off, 56) << "a window centred on (1, 1)";
        cells_seen += off;
      });
      EXPECT_GT(cells_seen, 0);
    }
}

TEST(ShapeWindow, OnBoardCellsShowTheBoardAndTheOwnInfluence) {
  GoEngine& e = position(R"(
      X O
      . X
  )", at(10, 10));
  e.force_map[11][10] = 0.5f;
  for (const int colour : {1, -1}) {
    const StrengthPlanes sp = planes(e, colour);
    ShapeWindow w;
    fill_shape_window(e, sp, 10, 10, 1, kInitW1, w);
    EXPECT_EQ(w.pan[55], 1);
    EXPECT_EQ(w.pan[65], -1) << "cell 65 is (x0 + 1, y0)";
    EXPECT_EQ(w.dol[65], e.dol_pan[11][10]);
    EXPECT_EQ(w.pan[56], 0) << "cell 56 is (x0, y0 + 1)";
    EXPECT_FLOAT_EQ(w.force[65], colour * 0.5f);
  }
}

TEST(StrengthClass, StoneStrengthByLibertiesAndSafety) {
  GoEngine& e = position(R"(
      . . . . . . .
      . X . . O X .
      . . . . . . .
  )", at(5, 5));
  // (6,6): 4 liberties; (10,6) black with 3 liberties; (9,6) white with 3.
  const int d3 = e.dol_pan[10][6];
  ASSERT_EQ(e.dol_face[d3], 3);
  struct Case {
    float safety, threshold;
    int want;
  } cases[] = {{0.9f, 0.9f, 1}, {0.91f, 0.9f, 2}, {0.86f, 0.86f, 1}, {0.8601f, 0.86f, 2}};
  for (const Case& c : cases) {
    e.dol_ptr(d3)->safety = c.safety;
    EXPECT_EQ(stone_strength(e, 10, 6, c.threshold), c.want) << "safety " << c.safety;
  }
  EXPECT_EQ(stone_strength(e, 6, 6, 0.9f), 2);
  EXPECT_EQ(stone_strength(e, 7, 6, 0.9f), 0) << "an empty point";
  GoEngine& f = position("X O .", at(1, 1));
  EXPECT_EQ(stone_strength(f, 1, 1, 0.9f), 0) << "a stone in atari";
  EXPECT_EQ(stone_strength(f, 2, 1, 0.9f), 0) << "a stone of two liberties";
}

// Tiger's-mouth tests that count their calls and answer as told.
int hogu_calls = 0;
bool hogu_answer = false;
bool point_answer = false;
bool counting_hogu(GoEngine&, int, int, int) {
  ++hogu_calls;
  return hogu_answer;
}
bool fixed_point(GoEngine&, int, int, int) { return point_answer; }

TEST(StrengthClass, StepsRunInOrderAndAStrongStoneAsksNoTest) {
  GoEngine& e = position(R"(
      . . . . .
      . X . O .
      . . . . .
  )", at(5, 5));
  const StrengthTests t{0.9f, counting_hogu, fixed_point};
  struct Case {
    int x, y, k;
    bool hogu, point;
    int want, calls;
  } cases[] = {
      {6, 6, 1, true, true, 2, 0},     // own strong stone: no test asked
      {6, 6, -1, false, true, 1, 1},   // enemy stone: the point test decides
      {6, 6, -1, false, false, 0, 1},  //
      {7, 6, 1, true, false, 2, 1},    // open point, tiger's mouth
      {7, 6, 1, false, true, 1, 1},    // open point, tiger's-mouth point
      {7, 6, 1, false, false, 0, 1},
  };
  for (const Case& c : cases) {
    hogu_calls = 0;
    hogu_answer = c.hogu;
    point_answer = c.point;
    EXPECT_EQ(strength_class(e, c.x, c.y, c.k, t), c.want) << c.x << "," << c.y << " colour " << c.k;
    EXPECT_EQ(hogu_calls, c.calls);
  }
  // A middling own stone (3 liberties, safety at the threshold) is class 1
  // unless the tiger's-mouth test says 2.
  GoEngine& f = position(". X O .", at(5, 5));
  f.dol_ptr(f.dol_pan[6][5])->safety = 0.9f;
  hogu_answer = false;
  point_answer = false;
  EXPECT_EQ(strength_class(f, 6, 5, 1, t), 1);
  hogu_answer = true;
  EXPECT_EQ(strength_class(f, 6, 5, 1, t), 2);
}

TEST(StrengthPlanes, AStoneOfTwoLibertiesCountsItselfOneInAtariDoesNot) {
  GoEngine& e = position(R"(
      X O .
      . . .
  )", at(1, 1));
  // Black (1,1) is in atari; white (2,1) has 2 liberties.
  const StrengthPlanes black = planes(e, 1);
  const StrengthPlanes white = planes(e, -1);
  EXPECT_EQ(black.own8[1][1], e.strong8_black[1][1]);
  EXPECT_EQ(black.own4[1][1], e.strong4_black[1][1]);
  EXPECT_EQ(white.own8[2][1], e.strong8_white[2][1] + 1);
  EXPECT_EQ(white.own4[2][1], e.strong4_white[2][1] + 1);
  EXPECT_EQ(black.enemy8[2][1], e.strong8_white[2][1] + 1);
  EXPECT_EQ(white.enemy8[1][1], e.strong8_black[1][1]);
  EXPECT_EQ(black.own8[3][2], e.strong8_black[3][2]) << "an empty point counts only its neighbours";
}

// Boards with cuts, crosscuts, chains of two liberties and stones in atari
// by the edge, in a corner and in the centre, and a cut of two enemy stones
// two lines apart.
const char* const kFightRows[] = {
    R"(
      . X O . . . . .
      X O . O . X . .
      . X O X . O . .
      . . X . O . . .
      . O . X . X O .
      . . . . O . . .
      . . . . . . . .)",
    R"(
      . . . . . . . .
      . X O . O . . .
      . O X . X O . .
      . . . X O . . .
      . X O O X . X .
      . . X . . O . .
      . . . . . . . .)",
    R"(
      . . . . . . .
      . . . . . . .
      . O . X . O .
      . . . . . . .
      . . X . O . .)",
};
const test::At kFightOrigins[] = {at(1, 1), at(7, 7), at(12, 13)};

TEST(StrengthPlanes, ClassesAreTheFullTestsAtEveryPoint) {
  const StrengthTests* tests[] = {&kStrengthW1, &kStrengthW2, &kStrengthEdge, &kStrengthFinal};
  for (const char* rows : kFightRows)
    for (const test::At origin : kFightOrigins) {
      GoEngine& e = test::shape_board(rows, origin, 0.4f);
      for (const StrengthTests* t : tests)
        for (const int colour : {1, -1}) {
          StrengthPlanes sp;
          build_strength_planes(e, colour, *t, sp);
          for (int x = 1; x <= 19; ++x)
            for (int y = 1; y <= 19; ++y) {
              EXPECT_EQ(sp.own_class[x][y], strength_class(e, x, y, colour, *t)) << x << "," << y;
              EXPECT_EQ(sp.enemy_class[x][y], strength_class(e, x, y, -colour, *t)) << x << "," << y;
            }
        }
    }
}

// What one window run leaves that a later query may read: the face list and the found set.
std::string scratch_diff(const GoEngine& a, const GoEngine& b) {
  if (a.point_list.count != b.point_list.count) return "face list count";
  for (int i = 1; i <= a.point_list.count && i < kPointListCap; ++i)
    if (a.point_list.x[i] != b.point_list.x[i] || a.point_list.y[i] != b.point_list.y[i]) return "face list entry";
  if (a.found_count != b.found_count) return "found count";
  for (int i = 1; i <= a.found_count && i < kFoundCap; ++i)
    if (a.found_list[i] != b.found_list[i]) return "found entry";
  return "";
}

// Each builder against its dispatcher run in all eight orientations, point by
// point on two copies of the board: the builders fill only the windows where
// a rule can get past its board tests, and must leave the maps, the scratch
// lists after every window and in the end the position state as the full
// runs do. (Save-slot leftovers are not compared: the reading's move table
// reads a flag cell of its visited map that it never sets, so they follow
// whatever the stack held.)
TEST(ShapeWindow, BuildersSkipOnlyWindowsWhereNoRuleCanMatch) {
  for (const char* rows : kFightRows)
    for (const test::At origin : kFightOrigins)
      for (const int colour : {1, -1})
        for (const int trial : {0, 1}) {
          GoEngine& base = test::shape_board(rows, origin, 0.4f);
          base.level = 2;
          base.point_word2 = trial;  // 1 leaves the W1 defences out
          // The last move and the one before lie in the fight.
          base.move_number = 4;
          base.move_x[4] = origin.x + 3, base.move_y[4] = origin.y + 3;
          base.move_x[3] = origin.x + 2, base.move_y[3] = origin.y + 1;
          base.chosen_x = origin.x + 3, base.chosen_y = origin.y + 1;
          auto skipped = copy_engine(base);
          auto full = copy_engine(base);
          GoEngine& a = *skipped;
          GoEngine& b = *full;
          MoveMap a1 = {}, a2 = {}, a3 = {}, b1 = {}, b2 = {}, b3 = {};
          StrengthPlanes sa, sb;
          build_strength_planes(a, colour, kStrengthW1, sa);
          build_strength_planes(b, colour, kStrengthW1, sb);
          const std::string where = std::string(rows) + " colour " + std::to_string(colour);
          for (int x = 1; x <= 19; ++x)
            for (int y = 1; y <= 19; ++y) {
              const int mode = a.pan[x][y] == 0 ? 0 : 1;
              build_shape_window2(a, colour, x, y, sa, a1);
              for_each_orientation(b, sb, x, y, kInitW2,
                                   [&](const ShapeWindow& w) { run_shape_rules2(b, colour, w, b1); });
              ASSERT_EQ(scratch_diff(a, b), "") << "W2 at " << x << "," << y << where;
              build_shape_window(a, colour, x, y, sa, a2, a3);
              for_each_orientation(b, sb, x, y, kInitW1,
                                   [&](const ShapeWindow& w) { run_shape_rules(b, colour, w, b2, b3); });
              ASSERT_EQ(scratch_diff(a, b), "") << "W1 at " << x << "," << y << where;
              scan_local_window(a, colour, x, y, sa, a3);
              for_each_orientation(b, sb, x, y, kInitLocal,
                                   [&](const ShapeWindow& w) { local_shape_hooks(b, colour, w, b3); });
              type_window_symmetries(a, mode, colour, x, y, sa, a1, a3);
              for_each_orientation(b, sb, x, y, kInitType,
                                   [&](const ShapeWindow& w) { type_rules_dispatch(b, mode, colour, w, b1, b3); });
              ASSERT_EQ(scratch_diff(a, b), "") << "type at " << x << "," << y << where;
            }
          for (const int mode : {0, 1}) {
            move_comment_scan(a, mode, a1);
            StrengthPlanes edge;
            build_strength_planes(b, b.cur_side, kStrengthEdge, edge);
            for (int x = 2; x <= 18; ++x)
              for (int y = 2; y <= 18; ++y) comment_window_symmetries(b, mode, x, y, edge, b1);
          }
          EXPECT_EQ(engine_diff(b, a), "") << where;
          for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y) {
              EXPECT_EQ(a1[x][y], b1[x][y]) << x << "," << y << where;
              EXPECT_EQ(a2[x][y], b2[x][y]) << x << "," << y << where;
              EXPECT_EQ(a3[x][y], b3[x][y]) << x << "," << y << where;
            }
        }
}

// A window that no rule opens still runs the crosscuts' tiger's-mouth test of
// the centre, which lists the two liberties of the black stone beside it.
TEST(ShapeWindow, ClosedWindowsListWhatTheCrosscutTestsList) {
  GoEngine& e = test::shape_board(R"(
      . O O .
      . . X O
      . O . .)", at(9, 9), 0.4f);
  ASSERT_EQ(e.dol_face[e.dol_pan[11][10]], 2);
  for (const auto closed : {shape_rules2_closed, shape_rules_closed}) {
    e.point_list.count = 0;
    closed(e, 1, 10, 10);
    EXPECT_EQ(e.point_list.count, 2) << "beside the two-liberty stone";
    e.point_list.count = 0;
    closed(e, 1, 9, 11);
    EXPECT_EQ(e.point_list.count, 0) << "no two-liberty chain beside (9,11)";
  }
}

}  // namespace
}  // namespace tavik
