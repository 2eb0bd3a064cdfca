// The side-window evaluator: the window passes, the planes of a window, the
// strength classes and the merge of a window's proposals into the map.
#include "endgame/side_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "endgame/end_map.h"
#include "side_fixture.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "territory/force.h"

namespace tavik::test {
namespace {

// What the recording window run saw.
struct Seen {
  int windows = 0;
  std::set<char> corner_passes;
  int stray_cells = 0;       // filled cells outside the window points
  int off_board_rows = 0;    // windows with a row off the board
  bool bad_off_board = false;
  float infl_at_3_2 = 0;
  int own4_at_3_2 = 0;
};
Seen seen;

void record(GoEngine&, MoveMap, SideWindow& w, float) {
  const char pass = static_cast<char>('A' + 2 * (seen.windows / 26) + seen.windows % 2);
  ++seen.windows;
  for (int c = 0; c < kSideCells; ++c) {
    if (c > 8 && c % 8 != 0) continue;
    if (w.board[c] || w.x[c] || w.y[c] || w.infl[c] != 0.0f || w.own8[c] || w.mal_id[c]) ++seen.stray_cells;
  }
  bool off = false;
  for (int r = 1; r <= 9; ++r)
    for (int l = 1; l <= 7; ++l) {
      const int c = side_cell(r, l);
      if (w.board[c] == -100) {
        off = true;
        if (w.x[c] || w.y[c] || w.infl[c] != 0.0f || w.own4[c] || w.enemy8[c] || w.both8[c]) seen.bad_off_board = true;
      }
      if (w.x[c] == 1 && w.y[c] == 1) seen.corner_passes.insert(pass);
      if (w.x[c] == 3 && w.y[c] == 2) seen.infl_at_3_2 = w.infl[c], seen.own4_at_3_2 = w.own4[c];
    }
  if (off) ++seen.off_board_rows;
}

TEST(SideWindow, PassesCoverEverySideInBothDirections) {
  GoEngine& e = side_position(R"(
    . . . . .
    . . O . .
  )");
  e.force_map[3][2] = 0.4f;
  MoveMap map = {};
  seen = {};
  e.cur_side = -1;  // white to move: the white maps, the negated influence
  make_strength_maps(e);
  eval_side_shapes_with(e, map, 1.0f, record);
  EXPECT_EQ(seen.windows, 104);
  EXPECT_EQ(seen.corner_passes, (std::set<char>{'A', 'C', 'E', 'G'}));
  EXPECT_EQ(seen.stray_cells, 0);
  EXPECT_EQ(seen.off_board_rows, 16);  // the first and last position of each pass
  EXPECT_FALSE(seen.bad_off_board);
  EXPECT_FLOAT_EQ(seen.infl_at_3_2, -0.4f);
  EXPECT_EQ(seen.own4_at_3_2, 1);  // white's own strong stone on the point
  seen = {};
  e.cur_side = 1;
  eval_side_shapes_with(e, map, 1.0f, record);
  EXPECT_FLOAT_EQ(seen.infl_at_3_2, 0.4f);
  EXPECT_EQ(seen.own4_at_3_2, 0);
}

// Proposes 500 at window point (5,3) of every window.
void propose_500(GoEngine&, MoveMap, SideWindow& w, float) { w.result[side_cell(5, 3)] = 500; }

TEST(SideWindow, MergeKeepsTheLargerValue) {
  GoEngine& e = side_position(". . .");
  MoveMap map = {};
  map[5][3] = 500;  // equal: unchanged
  map[6][3] = 900;  // higher: kept
  map[7][3] = 400;  // lower: raised
  eval_side_shapes_with(e, map, 1.0f, propose_500);
  EXPECT_EQ(map[5][3], 500);
  EXPECT_EQ(map[6][3], 900);
  EXPECT_EQ(map[7][3], 500);
  EXPECT_EQ(map[5][5], 0);  // never the (5,3) of any window
}

TEST(SideWindow, EmptyBoardLeavesTheMapAsItWas) {
  GoEngine& e = side_position("");
  e.level = 5;
  MoveMap map, before;
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) map[x][y] = (x * 7 + y * 3) % 11;
  std::memcpy(before, map, sizeof map);
  eval_side_shapes(e, map, 1.0f);
  EXPECT_EQ(std::memcmp(before, map, sizeof map), 0) << map_text(map);
}

TEST(SideWindow, StrengthClasses) {
  // X on (2,2) has three liberties, X in the corner (19,1) two, X on (10,1) one.
  GoEngine& e = side_position(R"(
    . . . . . . . . O X O . . . . . . . X
    . X . . . . . . . . . . . . . . . . .
    . O . . . . . . . . . . . . . . . . .
  )");
  const int d = e.dol_pan[2][2];
  ASSERT_EQ(e.dol_face[d], 3);
  struct Case {
    float safety;
    int klass;
  } cases[] = {{0.87f, 2}, {0.86f, 1}, {0.5f, 1}};
  for (const Case& c : cases) {
    e.dol_ptr(d)->safety = c.safety;
    EXPECT_EQ(side_strength_class(e, 1, 2, 2), c.klass) << c.safety;
  }
  EXPECT_EQ(side_strength_class(e, -1, 2, 2), 0);   // the other colour's stone
  EXPECT_EQ(side_strength_class(e, 1, 19, 1), 0);   // a two-liberty chain
  EXPECT_EQ(side_strength_class(e, 1, 10, 1), 0);   // an own stone in atari
  EXPECT_EQ(side_strength_class(e, -1, 10, 1), 1);  // an enemy stone in atari
  EXPECT_EQ(side_strength_class(e, 1, 12, 5), 0);   // open ground
}

TEST(SideWindow, ReadingLeavesTheEngineAsItWas) {
  GoEngine& e = side_position(R"(
    . . . X . O . . . . X O . .
    . . X . X O X . . O X O . .
    . . . X O . O . . . O X . .
    . . . . . . . . . . . . . .
  )");
  e.level = 5;
  auto before = copy_engine(e);
  MoveMap map = {};
  eval_side_shapes(e, map, 1.0f);
  EXPECT_EQ(engine_diff(*before, e), "");
}

TEST(SideWindow, TheEndMapRunsTheSideShapes) {
  EXPECT_EQ(kEndProducers.third[0], &eval_side_shapes);
}

}  // namespace
}  // namespace tavik::test
