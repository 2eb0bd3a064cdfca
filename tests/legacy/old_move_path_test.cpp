#include <gtest/gtest.h>

#include "api/game_view.h"
#include "board/board.h"
#include "legacy/old_engine.h"
#include "support/diagram.h"

namespace tavik::test {
namespace {

// Starts the corner sequence key so that the board is at the given step.
void in_sequence(GoEngine& e, int key, int step) {
  e.sequence_id = key;
  e.sequence_start_move = e.move_number - step;
}

// The view of one engine for the driver, made the library's current view while it lives.
struct View {
  GoGameView v{};
  explicit View(GoEngine& e) {
    v.view_engine = &e;
    set_current_view(&v);
  }
  ~View() { set_current_view(nullptr); }
};

TEST(ThinkOld, BookAnswersDecideInScanOrder) {
  struct Case {
    const char* name;
    const char* diagram;  // top-left cell (1,15)
    int key, step;
    int code, pass_flag;
    At move;
  };
  const Case cases[] = {
      {"100 plays and goes on", R"(
          . . . . . . . .
          . X . . . . . .
          . . . . . . . .
          . . . . . . . .
          . . . . . . . .
       )", 1005, 1, 0, 0, at(2, 17)},
      {"10000 plays and settles", R"(
          . . . . . . . .
          . . . . . . . .
          . . . . . . . .
          . . . . . . . .
          . . . . . . . X
       )", 1003, 1, 1, 0, at(3, 19)},
      {"10003 turns on a ko", R"(
          . X . . . . . .
          X . . . . . . .
          O . . . . . . .
          . . . . . . . .
          . . . . . . . .
       )", 702, 3, 2, 0, at(1, 15)},
      {"10001 at (1,1) passes against the mover", R"(
          . . . . . . . .
          . . . . . . . .
          . . . . . . . .
          . O . . . . . .
          X X X . O . . .
       )", 801, 5, -1, 1, at(0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GoEngine& e = position(c.diagram, at(1, 15));
    e.cur_side = -1;  // the engine is White in the book's corner
    in_sequence(e, c.key, c.step);
    e.chosen_x = e.chosen_y = 0;
    EXPECT_EQ(think_old(e), c.code);
    EXPECT_EQ(e.pass_flag, c.pass_flag);
    if (c.pass_flag == 0) {
      EXPECT_EQ(e.chosen_x, c.move.x);
      EXPECT_EQ(e.chosen_y, c.move.y);
    }
  }
}

TEST(ThinkOld, BookAnswersOnOccupiedPointsArePassedOver) {
  // Both entries of key 1005 at step 1 match and both name an occupied point.
  GoEngine& e = position(R"(
      . X
      . X
  )", at(1, 16));
  e.cur_side = -1;
  in_sequence(e, 1005, 1);
  EXPECT_EQ(think_old(e), 0);
  EXPECT_EQ(e.pass_flag, 0);
  EXPECT_FALSE(e.chosen_x == 2 && (e.chosen_y == 16 || e.chosen_y == 17));
}

TEST(ThinkOld, KeyChainShortCuts) {
  {
    // A white stone in atari that Black can take: the killing move, code 1.
    GoEngine& e = position(R"(
        . X .
        X O X
        . . .
    )", at(9, 9));
    e.cur_side = 1;
    e.key_point_x = 10;
    e.key_point_y = 10;
    EXPECT_EQ(think_old(e), 1);
    EXPECT_EQ(e.pass_flag, 0);
    EXPECT_EQ(e.chosen_x, 10);
    EXPECT_EQ(e.chosen_y, 11);
  }
  {
    // The mover's own stone is lost even moving first: pass, code -1.
    GoEngine& e = position(R"(
        X O .
        . O .
        O . .
    )", at(1, 1));
    e.cur_side = 1;
    e.key_point_x = 1;
    e.key_point_y = 1;
    EXPECT_EQ(think_old(e), -1);
    EXPECT_EQ(e.pass_flag, 1);
  }
}

TEST(ThinkOld, ASettledKeyGroupEndsTheThink) {
  // A white group with two eyes grades 8 or more: settled for White, against Black.
  for (const int mover : {1, -1}) {
    SCOPED_TRACE(mover);
    GoEngine& e = position(R"(
        . O . O X .
        O O O O X .
        X X X X X .
    )", at(1, 1));
    e.cur_side = mover;
    e.key_point_x = 2;
    e.key_point_y = 2;
    EXPECT_EQ(think_old(e), mover == -1 ? 1 : -1);
    EXPECT_EQ(e.pass_flag, 1);
    EXPECT_GE(e.mal_ptr(e.mal_pan[2][2])->life_grade, 8);
  }
}

// A white straight three in the corner, its vital point (2,1).
constexpr const char* kStraightThree = R"(
    . . . O X . .
    O O O O X . .
    X X X X X . .
)";

TEST(ThinkOld, TheKeyGroupIsSavedOrKilledOrGivenUp) {
  struct Case {
    const char* name;
    const char* diagram;
    int mover, code, pass_flag;
    At move;
  };
  const Case cases[] = {
      // Black takes the white key chain at the vital point.
      {"the opponent's key chain can be taken", kStraightThree, 1, 1, 0, at(2, 1)},
      // White's own group grades 6: the move that saves it.
      {"the mover saves its group", kStraightThree, -1, 0, 0, at(2, 1)},
      // One eye only: the group grades 4 or less.
      {"a lost group of the opponent", R"(
          . . . . . .
          . O O X . .
          . O . X . .
          . O O X . .
          X X X . . .
      )", 1, 1, 1, at(0, 0)},
      {"a lost group of the mover", R"(
          . . . . . .
          . O O X . .
          . O . X . .
          . O O X . .
          X X X . . .
      )", -1, -1, 1, at(0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GoEngine& e = position(c.diagram, at(1, 1));
    e.cur_side = c.mover;
    // The key point is the first white stone in scan order.
    for (int x = 6; x >= 1; --x)
      for (int y = 6; y >= 1; --y)
        if (e.pan[x][y] == -1) {
          e.key_point_x = x;
          e.key_point_y = y;
        }
    e.chosen_x = e.chosen_y = 0;
    EXPECT_EQ(think_old(e), c.code);
    EXPECT_EQ(e.pass_flag, c.pass_flag);
    EXPECT_EQ(e.chosen_x, c.move.x);
    EXPECT_EQ(e.chosen_y, c.move.y);
  }
}

TEST(ThinkOld, NoKeyGroupAfterAReset) {
  GoEngine& e = position(R"(
      . X .
      . . O
  )", at(4, 4));
  e.cur_side = 1;
  e.chosen_x = 7;
  EXPECT_EQ(think_old(e), 0);
  EXPECT_EQ(e.pass_flag, 0);
  EXPECT_EQ(e.chosen_x, 0);
  EXPECT_EQ(e.chosen_y, 0);
  EXPECT_EQ(e.real_malnumber, 2) << "the shortened analysis built the groups";
  EXPECT_EQ(e.candidate_count, 18);
}

TEST(PlayComputerMoveOld, PlaysTheThinksMove) {
  GoEngine& e = position(R"(
      . . . . . . . X
  )", at(1, 19));
  e.cur_side = 1;  // Black moved last; the engine plays White
  in_sequence(e, 1003, 1);
  e.pass_flag = 1;  // left over from an earlier settled sequence
  View view(e);
  const int before = e.move_number;
  EXPECT_EQ(play_computer_move_old(&view.v), 1);
  EXPECT_EQ(e.cur_side, -1);
  EXPECT_EQ(e.pan[3][19], -1);
  EXPECT_EQ(e.move_number, before + 1);
  EXPECT_EQ(e.move_x[e.move_number], 3);
  EXPECT_EQ(e.move_pan[3][19], e.move_number);
  EXPECT_EQ(view.v.board_mirror[3][19], -1);
}

TEST(PlayComputerMoveOld, PlaysNoStoneWithoutAMoveOrOnAKoRetake) {
  {
    GoEngine& e = position(". X", at(10, 10));
    e.cur_side = 1;
    View view(e);
    const auto board_before = board_text(e);
    EXPECT_EQ(play_computer_move_old(&view.v), 0);
    EXPECT_EQ(board_text(e), board_before) << "the move (0,0) is not played";
    EXPECT_EQ(e.pan[0][0], 0);
  }
  {
    // Black has just taken the white stone on (2,17) with (2,18): the book's
    // answer (2,17) retakes the ko at once.
    GoEngine& e = position(R"(
        . X .
        X O X
        O . O
        . O .
    )", at(1, 16));
    play_stone(e, 1, 2, 18);
    ASSERT_EQ(e.pan[2][17], 0);
    in_sequence(e, 1005, 1);
    View view(e);
    const int before = e.move_number;
    EXPECT_EQ(play_computer_move_old(&view.v), 2);
    EXPECT_EQ(e.pan[2][17], 0) << "the ko retake is not played";
    EXPECT_EQ(e.move_number, before);
  }
}

}  // namespace
}  // namespace tavik::test
