// Territory-boundary moves: the territory classes and marks, the strength
// maps with their first-line correction, and the boundary windows.
#include "endgame/border_moves.h"

#include <gtest/gtest.h>

#include <cstring>

#include "side_fixture.h"
#include "support/diagram.h"
#include "support/engine_compare.h"

namespace tavik::test {
namespace {

TEST(BorderMoves, ClassesAndMarksAtTheirThresholds) {
  struct {
    float d;
    int klass;
  } classes[] = {{1.56f, 2}, {1.55f, 1}, {0.8f, 1}, {0.79f, 0}, {0.0f, 0}, {-0.79f, 0}, {-0.8f, -1}, {-1.55f, -1}, {-1.56f, -2}};
  for (const auto& c : classes) EXPECT_EQ(border_class_of(c.d), c.klass) << c.d;
  struct {
    float saf;
    int mark;
  } marks[] = {{0.09f, -1}, {0.1f, 1}, {0.39f, 1}, {0.4f, 3}, {0.9f, 3}};
  for (const auto& m : marks) EXPECT_EQ(border_stone_mark(m.saf), m.mark) << m.saf;
}

TEST(BorderMoves, StrengthFromClassesAndTheFirstLineCorrection) {
  GoEngine& e = side_position(R"(
    . . . . . . . . .
    . . . . . . . . .
  )");
  MoveMap classes = {}, black, white;
  // (5,1) black's class 1 alone: 100, which the first line clears with few strong stones about.
  classes[5][1] = 1;
  border_strengths(e, classes, black, white);
  EXPECT_EQ(black[5][1], 0);
  EXPECT_EQ(black[5][2], 100);  // not on the first line: kept
  // Class 2 gives 200, which the correction leaves alone.
  classes[5][1] = 2;
  border_strengths(e, classes, black, white);
  EXPECT_EQ(black[5][1], 200);
  // Exactly 100 with four strong stones about: kept, or halved with a firm white stone on a diagonal.
  classes[5][1] = 1;
  e.strong8_both[5][1] = 4;
  border_strengths(e, classes, black, white);
  EXPECT_EQ(black[5][1], 100);
  play_stone(e, -1, 6, 2);
  e.dol_status[e.dol_pan[6][2]] = 3;
  border_strengths(e, classes, black, white);
  EXPECT_EQ(black[5][1], 50);
  // With three strong stones the firm diagonal clears it; with two it is cleared anyway.
  e.strong8_both[5][1] = 3;
  border_strengths(e, classes, black, white);
  EXPECT_EQ(black[5][1], 0);
  // A white stone next to the point adds to black by its status: 2 when dead, 1 when weak, 0 when safe.
  e.dol_status[e.dol_pan[6][2]] = 0;
  classes[5][1] = 0;
  border_strengths(e, classes, black, white);
  EXPECT_EQ(black[6][1], 200);
  EXPECT_EQ(black[5][2], 200);
}

int windows = 0;
bool marks_ok = true;
void count_window(GoEngine&, BorderWindow& b, float) {
  ++windows;
  for (int c = 0; c < kSideCells; ++c)
    if (b.w.board[c] == -100 && (b.own_mark[c] != 0 || b.enemy_mark[c] != 0)) marks_ok = false;
  for (int r = 1; r <= 9; ++r)
    for (int l = 1; l <= 7; ++l) {
      const int c = side_cell(r, l);
      if (b.w.x[c] == 3 && b.w.y[c] == 1 && (b.own_mark[c] != 7 || b.enemy_mark[c] != 9)) marks_ok = false;
    }
}

TEST(BorderMoves, WindowsReadTheMarksOfTheSideToMove) {
  GoEngine& e = side_position(". . .");
  MoveMap map = {}, black = {}, white = {};
  black[3][1] = 7;
  white[3][1] = 9;
  windows = 0;
  marks_ok = true;
  eval_border_windows_with(e, map, black, white, 1.0f, count_window);
  EXPECT_EQ(windows, 152);
  EXPECT_TRUE(marks_ok);
}

TEST(BorderMoves, WeightChangesNoValue) {
  const char* diagram = R"(
    . . . . . . . . . .
    . . X O . . . . . .
    . . X O . . . . . .
    . . X O . . . . . .
  )";
  MoveMap a = {}, b = {};
  GoEngine& e1 = side_position(diagram);
  jip_border_moves(e1, a, 1.0f);
  GoEngine& e2 = side_position(diagram);
  jip_border_moves(e2, b, 0.3f);
  EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

TEST(BorderRules, ValuesOfTheHaneTheBlockAndTheCap) {
  struct {
    int base, m;
    bool f;
    int move;
    float eye_space;
    int value;
  } hanes[] = {
      {100, 500, true, 50, 40.0f, 400},   // min(600, 600), then scaled by the move number
      {100, 500, true, 101, 40.0f, 600},  // late in the game: unscaled
      {100, 80, false, 50, 40.0f, 180},
      {100, 80, false, 50, 20.0f, 280},   // a small own group: 100 more
      {100, 150, false, 50, 40.0f, 200},  // capped at base + 100, then compressed: 200
      {100, 150, false, 50, 20.0f, 300},
  };
  for (const auto& h : hanes)
    EXPECT_EQ(border_hane_value(h.base, h.m, h.f, h.move, h.eye_space), h.value) << h.m << " " << h.f << " " << h.move;
  EXPECT_EQ(border_block_value(900, 300, false, true, false), 800);
  EXPECT_EQ(border_block_value(900, 300, false, false, false), 200);
  EXPECT_EQ(border_block_value(900, 300, false, true, true), 1600);
  EXPECT_EQ(border_block_value(900, 300, false, false, true), 400);
  EXPECT_EQ(border_block_value(900, 300, true, true, false), 300);  // (3,1) occupied: the mark of (4,1)
  EXPECT_EQ(border_capped_mark(350, 3), 100);
  EXPECT_EQ(border_capped_mark(350, 2), 200);
  EXPECT_EQ(border_capped_mark(350, 1), 350);
  EXPECT_EQ(border_capped_mark(350, 0), 350);
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

TEST(BorderRules, ReadingLeavesTheEngineAsItWas) {
  GoEngine& e = side_position(R"(
    . . . . O X . . . . X O . .
    . . . X X O . . . O X O . .
    . . . X O . O . . . O X . .
    . . . . . . . . . . . . . .
  )");
  e.level = 5;
  // The territory estimate behind the classes keeps its eye marks; the rules' reading keeps nothing.
  MoveMap black = {}, white = {}, classes = {}, map = {};
  border_classes(e, black, white, classes);
  border_strengths(e, classes, black, white);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) black[x][y] += 300, white[x][y] += 300;  // every shape's mark tests pass
  auto before = copy_engine(e);
  eval_border_windows(e, map, black, white, 1.0f);
  EXPECT_EQ(engine_diff(*before, e), "");
}

}  // namespace
}  // namespace tavik::test
