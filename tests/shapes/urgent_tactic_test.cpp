// The urgent local tactic: the enemy's push between two own chains on the
// third line, answered by the connection (64) or the block (34) as reading allows.
#include "shapes/urgent_tactic.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "support/diagram.h"
#include "support/engine_compare.h"
#include "territory/force.h"

namespace tavik {
namespace {

using test::at;
using test::board_text;
using test::position;

// Black to play. White's last move (9,2) pushed between black (8,3)-(9,3)
// and black (10,2), beside white (10,3); the connection is (11,2), the block (8,2).
//   x:  7 8 9 10 11 12
//   y=1 . . .  .  .  .
//   y=2 . . O  X  .  .
//   y=3 . X X  O  X  .
//   y=4 . . .  O  .  .
//   y=5 . . O  O  O  .
GoEngine& push_position(std::string_view rows, int move_x = 9, int move_y = 2) {
  GoEngine& e = position(rows, at(7, 1));
  e.cur_side = 1;
  e.move_number += 1;
  e.move_x[e.move_number] = move_x;
  e.move_y[e.move_number] = move_y;
  for (int d = 1; d <= e.dolnumber; ++d) e.dol_status[d] = 4;
  make_strength_maps(e);
  return e;
}

constexpr const char* kOpen = R"(
    . . . . . .
    . . O X . .
    . X X O X .
    . . . O . .
    . . O O O .
)";

// The board point (x,y) under symmetry k = 0..7 of the board.
std::pair<int, int> moved(int k, int x, int y) {
  const int a = k & 1 ? 20 - x : x;
  const int b = k & 2 ? 20 - y : y;
  return k & 4 ? std::pair{b, a} : std::pair{a, b};
}

// The position of e under symmetry k, black to play after white's move at (mx,my).
std::unique_ptr<GoEngine> moved_position(const GoEngine& e, int k, int mx, int my) {
  auto f = test::new_engine();
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] != 0) {
        const auto [a, b] = moved(k, x, y);
        test::play_stone(*f, e.pan[x][y], a, b);
      }
  f->cur_side = 1;
  f->move_number += 1;
  const auto [a, b] = moved(k, mx, my);
  f->move_x[f->move_number] = a;
  f->move_y[f->move_number] = b;
  for (int d = 1; d <= f->dolnumber; ++d) f->dol_status[d] = 4;
  make_strength_maps(*f);
  return f;
}

// The urgent move found for black, or (0,0).
std::pair<int, int> urgent_move(GoEngine& e) {
  e.urgent_move_flag = 0;
  e.chosen_x = e.chosen_y = 0;
  MoveMap scratch = {};
  find_urgent_local_move(e, 1, scratch);
  return e.urgent_move_flag == 1 ? std::pair{e.chosen_x, e.chosen_y} : std::pair{0, 0};
}

TEST(UrgentTactic, TheConnectionThatSavesBothChainsIsPlayedAtOnce) {
  GoEngine& e = push_position(kOpen);
  const auto before = test::copy_engine(e);
  EXPECT_EQ(urgent_move(e), std::pair(11, 2)) << board_text(e);
  EXPECT_EQ(test::engine_diff(*before, e, test::DiffOptions{false, {"urgent_move_flag", "chosen_x", "chosen_y"}}), "")
      << "the readings take back every trial stone";
}

TEST(UrgentTactic, TheShapeCountsOnlyAsAnAnswerToTheLastMove) {
  GoEngine& elsewhere = push_position(kOpen, 12, 5);
  EXPECT_EQ(urgent_move(elsewhere), std::pair(0, 0)) << "the push was not the last move";
  GoEngine& unsafe = push_position(kOpen);
  unsafe.dol_status[unsafe.dol_pan[10][3]] = 3;
  EXPECT_EQ(urgent_move(unsafe), std::pair(0, 0)) << "the enemy stone in the middle can be captured";
  GoEngine& weak = push_position(kOpen);
  weak.dol_status[weak.dol_pan[11][3]] = 1;
  EXPECT_EQ(urgent_move(weak), std::pair(0, 0));
}

TEST(UrgentTactic, TheBlockWhenTheLeftChainIsShortOfLiberties) {
  GoEngine& e = push_position(R"(
    . . . . . .
    . . O X . .
    O X X O X X
    . O . O . .
    . . O O O .
  )");
  ASSERT_LT(e.dol_face[e.dol_pan[9][3]], e.dol_face[e.dol_pan[11][3]]);
  EXPECT_EQ(urgent_move(e), std::pair(8, 2)) << board_text(e);
}

TEST(UrgentTactic, NothingWhenBothAnswersLoseAChain) {
  GoEngine& e = push_position(R"(
    . . . . . .
    . . O X . .
    O X X O X .
    . O . O . .
    . . O O O .
  )");
  EXPECT_EQ(urgent_move(e), std::pair(0, 0));
  EXPECT_EQ(e.urgent_move_flag, 0);
}

// Both readings open (level 1): the connection only when the right chain is
// worth more than 7 above the left one, else the block.
TEST(UrgentTactic, OpenReadingsChooseByTheChainValues) {
  const char* rows = R"(
    O . O . . . . . X X
    X . O . O X . . . X
    . . . X X O X . . .
    . O . . . O . . . .
    . X . . O . X . . X
    X . . O O . . X O .
    . . . O . . O . . .
  )";
  struct Case {
    float over;
    std::pair<int, int> want;
  } cases[] = {{7.5f, {11, 2}}, {7.0f, {8, 2}}, {-3.0f, {8, 2}}};
  for (const Case& c : cases) {
    auto ep = test::new_position(rows, at(5, 1));
    GoEngine& e = *ep;
    e.cur_side = 1;
    e.move_number += 1;
    e.move_x[e.move_number] = 9;
    e.move_y[e.move_number] = 2;
    for (int d = 1; d <= e.dolnumber; ++d) e.dol_status[d] = 4;
    make_strength_maps(e);
    e.level = 1;
    e.dol_value2[e.dol_pan[9][3]] = 10.0f;
    e.dol_value2[e.dol_pan[11][3]] = 10.0f + c.over;
    EXPECT_EQ(urgent_move(e), c.want) << "D65 over D45 by " << c.over;
  }
}

TEST(UrgentTactic, EveryRotationAndReflectionMovesTheAnswer) {
  GoEngine& e = push_position(kOpen);
  for (int k = 0; k < 8; ++k) {
    auto f = moved_position(e, k, 9, 2);
    EXPECT_EQ(urgent_move(*f), moved(k, 11, 2)) << "symmetry " << k << "\n" << board_text(*f);
  }
}

}  // namespace
}  // namespace tavik
