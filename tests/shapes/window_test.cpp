// The shape window: orientations, off-board cells, the strength classes and
// the strong-stone counts that the windows show.
#include "shapes/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "shape_boards.h"
#include "shapes/move_comments.h"
#include "support/diagram.h"
#include "territory/force.h"

namespace tavik {
namespace {

using test::at;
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
    test::kCutFightRows[0],
    test::kCutFightRows[1],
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

// The window of (x0,y0) under orientation k cell by cell, as the definition
// reads: the point of each cell from orientation_offset, the off-board values
// for cells outside rows and columns 1..9 and for points off the board.
ShapeWindow plain_window(const GoEngine& e, const StrengthPlanes& sp, int x0, int y0, int k,
                         const WindowInit& init) {
  ShapeWindow w;
  for (int cell = 0; cell < kWindowCells; ++cell) {
    int dx = 0, dy = 0;
    orientation_offset(k, cell / 10, cell % 10, dx, dy);
    const int x = x0 + dx, y = y0 + dy;
    if (cell / 10 == 0 || cell % 10 == 0 || x < 1 || x > 19 || y < 1 || y > 19) {
      w.pan[cell] = kOffBoard;
      w.dol[cell] = init.dol;
      w.x[cell] = w.y[cell] = init.xy;
      w.own8[cell] = w.own4[cell] = w.enemy8[cell] = w.enemy4[cell] = 0;
      w.own_class[cell] = w.enemy_class[cell] = 0;
      w.force[cell] = 0.0f;
      continue;
    }
    w.pan[cell] = e.pan[x][y];
    w.dol[cell] = e.dol_pan[x][y];
    w.x[cell] = x;
    w.y[cell] = y;
    w.own8[cell] = sp.own8[x][y];
    w.own4[cell] = sp.own4[x][y];
    w.enemy8[cell] = sp.enemy8[x][y];
    w.enemy4[cell] = sp.enemy4[x][y];
    w.own_class[cell] = sp.own_class[x][y];
    w.enemy_class[cell] = sp.enemy_class[x][y];
    w.force[cell] = sp.force[x][y];
  }
  return w;
}

// The row-wise fill, which clips the rows of a window by the edge, against
// the plain cell-by-cell window at every point and orientation, filled in
// turn into one window as the builders fill it, so that a cell an earlier
// orientation showed on the board must be overwritten.
TEST(ShapeWindow, RowWiseFillIsTheCellByCellWindowAtEveryPoint) {
  const WindowInit inits[] = {kInitW1, kInitW2, kInitW3};
  for (const char* rows : kFightRows)
    for (const test::At origin : kFightOrigins) {
      GoEngine& e = test::shape_board(rows, origin, 0.4f);
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) e.force_map[x][y] = 0.01f * static_cast<float>(x * 19 + y) - 1.5f;
      for (const int colour : {1, -1}) {
        // The planes are built over bytes that are not zeros, so an off-board
        // cell shows 0 only where the build writes it.
        StrengthPlanes sp;
        std::memset(&sp, 0x5a, sizeof sp);
        build_strength_planes(e, colour, kStrengthW2, sp);
        // Centres one line off the board as well, whose windows reach past the planes.
        for (const WindowInit& init : inits)
          for (int x0 = 0; x0 <= 20; ++x0)
            for (int y0 = 0; y0 <= 20; ++y0) {
              ShapeWindow w;
              std::memset(&w, 0x5a, sizeof w);
              mark_unread_cells(w, init);
              for (int k = 1; k <= 8; ++k) {
                fill_window_points(e, sp, x0, y0, k, init, w);
                const ShapeWindow want = plain_window(e, sp, x0, y0, k, init);
                ASSERT_EQ(std::memcmp(&w, &want, sizeof w), 0)
                    << "window of " << x0 << "," << y0 << " orientation " << k << " colour " << colour << rows;
              }
            }
      }
    }
}

// What a window's rules leave besides their maps: the face list, the found
// set, the chains of the trial slots, the chains' second values, the
// comment, the urgent move and the relink request.
struct Traces {
  int faces, face_x[kPointListCap], face_y[kPointListCap];
  int found, found_list[kFoundCap];
  int slot_ids[kSlotCount][4];
  float value2[kDolCap];
  int comment, urgent, chosen_x, chosen_y, relink;
};

Traces traces_of(const GoEngine& e) {
  Traces t{};
  t.faces = e.point_list.count;
  for (int i = 1; i <= t.faces && i < kPointListCap; ++i) {
    t.face_x[i] = e.point_list.x[i];
    t.face_y[i] = e.point_list.y[i];
  }
  t.found = e.found_count;
  for (int i = 1; i <= t.found && i < kFoundCap; ++i) t.found_list[i] = e.found_list[i];
  for (int k = 0; k < kSlotCount; ++k) std::memcpy(t.slot_ids[k], e.slot_save[k].ids, sizeof t.slot_ids[k]);
  std::memcpy(t.value2, e.dol_value2, sizeof t.value2);
  t.comment = e.move_comment, t.urgent = e.urgent_move_flag, t.chosen_x = e.chosen_x, t.chosen_y = e.chosen_y;
  t.relink = e.split_relink_flag;
  return t;
}

bool same(const Traces& a, const Traces& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool blank(const MoveMap m) {
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y)
      if (m[x][y] != 0) return false;
  return true;
}

// The windows and orientations that the builders leave unfilled, run in
// full: their rules must leave the maps and the traces as they were, apart
// from what the closed W1 and W2 windows repeat, the tiger's-mouth listing
// of the crosscuts, which the repeat must leave just as the rules do.
TEST(ShapeWindow, UnfilledWindowsWouldLeaveNothingBehind) {
  for (const char* rows : kFightRows)
    for (const test::At origin : kFightOrigins)
      for (const int colour : {1, -1})
        for (const int trial : {0, 1}) {
          GoEngine& e = test::shape_board(rows, origin, 0.4f);
          e.level = 2;
          e.point_word2 = trial;  // 1 leaves the W1 defences out
          // The last move and the one before lie in the fight.
          e.move_number = 4;
          e.move_x[4] = origin.x + 3, e.move_y[4] = origin.y + 3;
          e.move_x[3] = origin.x + 2, e.move_y[3] = origin.y + 1;
          e.chosen_x = origin.x + 3, e.chosen_y = origin.y + 1;
          StrengthPlanes sp;
          build_strength_planes(e, colour, kStrengthW1, sp);
          int closed = 0, left_unfilled = 0;
          for (int x = 1; x <= 19; ++x)
            for (int y = 1; y <= 19; ++y) {
              const std::string at_point = std::string(" at ") + std::to_string(x) + "," + std::to_string(y) +
                                           " colour " + std::to_string(colour) + rows;
              // One orientation of a W1 or W2 window that its pretest closes.
              const auto closed_orientation = [&](int k, const WindowInit& init, auto rules, auto repeat) {
                const Traces before = traces_of(e);
                MoveMap m1 = {}, m2 = {};
                ShapeWindow w;
                fill_shape_window(e, sp, x, y, k, init, w);
                rules(w, m1, m2);
                EXPECT_TRUE(blank(m1) && blank(m2)) << "orientation " << k << at_point;
                const Traces after = traces_of(e);
                e.point_list.count = before.faces;
                for (int i = 1; i <= before.faces && i < kPointListCap; ++i)
                  e.point_list.x[i] = before.face_x[i], e.point_list.y[i] = before.face_y[i];
                repeat();
                EXPECT_TRUE(same(traces_of(e), after)) << "orientation " << k << at_point;
                ++closed;
              };
              for (int k = 1; k <= 8; ++k) {
                if (!shape_rules2_open(e, colour, x, y, k))
                  closed_orientation(
                      k, kInitW2,
                      [&](const ShapeWindow& w, MoveMap m1, MoveMap) { run_shape_rules2(e, colour, w, m1); },
                      [&] { shape_rules2_closed(e, colour, x, y); });
                if (!shape_rules_open(e, colour, x, y, k))
                  closed_orientation(
                      k, kInitW1,
                      [&](const ShapeWindow& w, MoveMap m1, MoveMap m2) { run_shape_rules(e, colour, w, m1, m2); },
                      [&] { shape_rules_closed(e, colour, x, y); });
              }
              // Whole windows that the builders leave unfilled.
              const int p = e.pan[x][y];
              bool own_near = false;
              for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) own_near = own_near || e.pan[x + dx][y + dy] == colour;
              const bool last_diagonal = std::abs(e.move_x[4] - x) == 1 && std::abs(e.move_y[4] - y) == 1;
              const bool edge = x < 2 || x > 18 || y < 2 || y > 18;
              bool stone_near = false;
              for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                  stone_near = stone_near || ((dx | dy) != 0 && e.pan[x + dx][y + dy] != 0);
              const auto unfilled = [&](bool skipped, const WindowInit& init, auto rules) {
                if (!skipped) return;
                const Traces before = traces_of(e);
                MoveMap m1 = {}, m2 = {};
                for_each_orientation(e, sp, x, y, init, [&](const ShapeWindow& w) { rules(w, m1, m2); });
                EXPECT_TRUE(blank(m1) && blank(m2)) << at_point;
                EXPECT_TRUE(same(traces_of(e), before)) << at_point;
                ++left_unfilled;
              };
              unfilled(p != 0 || !own_near, kInitW2,
                       [&](const ShapeWindow& w, MoveMap m1, MoveMap) { run_shape_rules2(e, colour, w, m1); });
              unfilled(p != 0, kInitW1,
                       [&](const ShapeWindow& w, MoveMap m1, MoveMap m2) { run_shape_rules(e, colour, w, m1, m2); });
              unfilled(p != -colour || !last_diagonal, kInitLocal,
                       [&](const ShapeWindow& w, MoveMap m1, MoveMap) { local_shape_hooks(e, colour, w, m1); });
              unfilled(edge || (p != 0 && p != -colour) || (p == 0 && !stone_near), kInitType, [&](const ShapeWindow& w, MoveMap m1, MoveMap m2) {
                type_rules_dispatch(e, p == 0 ? 0 : 1, colour, w, m1, m2);
              });
              for (const int mode : {0, 1})
                unfilled(!edge && !comment_reference_point(e, mode, x, y), kInitComment,
                         [&](const ShapeWindow& w, MoveMap m1, MoveMap) { comment_rules_dispatch(e, mode, w, m1); });
            }
          EXPECT_GT(closed, 0);
          EXPECT_GT(left_unfilled, 0);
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
