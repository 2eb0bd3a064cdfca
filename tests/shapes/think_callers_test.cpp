// The think reaches the shape rules: the analysis plays the urgent push
// answer, starts every think without a pending follow-up or relink request,
// and the comment scans run around it.
#include <gtest/gtest.h>

#include "choice/analysis.h"
#include "choice/think.h"
#include "support/diagram.h"

namespace tavik {
namespace {

using test::at;
using test::board_text;

// White's push (9,2) between black's chains beside white (10,3), black to play.
std::unique_ptr<GoEngine> push_game(int level) {
  auto e = test::new_position(R"(
    . . . . . .
    . . O X . .
    . X X O X .
    . . . O . .
    . . O O O .
    . . . . . .
  )", at(7, 1));
  e->cur_side = 1;
  e->level = level;
  e->move_number += 1;
  e->move_x[e->move_number] = 9;
  e->move_y[e->move_number] = 2;
  // The status pass of the move driver reads every chain as safe.
  for (int d = 1; d <= e->dolnumber; ++d) e->dol_status[d] = 4;
  return e;
}

TEST(ThinkShapes, TheAnalysisPlaysTheAnswerToTheUrgentPush) {
  auto e = push_game(1);
  e->cut_followup_flag = 1;
  e->split_relink_flag = 1;
  MoveMap jung = {};
  analyse_position(*e, jung);
  EXPECT_EQ(e->urgent_move_flag, 1) << board_text(*e);
  EXPECT_EQ(e->chosen_x, 11);
  EXPECT_EQ(e->chosen_y, 2);
  EXPECT_EQ(e->cut_followup_flag, 0) << "no recording of this think inherits a follow-up";
  EXPECT_EQ(e->split_relink_flag, 0);
}

TEST(ThinkShapes, TheThinkCommentsTheLastMove) {
  auto e = test::new_position(R"(
      . . O
      . O X
      O X X
  )", at(8, 10));
  e->cur_side = 1;
  e->level = 1;
  e->move_number = 16;  // past the opening book, which would decide the move before any comment
  e->move_x[16] = 10;
  e->move_y[16] = 10;
  e->move_x[15] = 16;
  e->move_y[15] = 16;
  e->move_comment = 5;
  think(*e);
  EXPECT_EQ(e->move_comment, 39) << "the push against the bend, found by the mode-0 scan";
}

}  // namespace
}  // namespace tavik
