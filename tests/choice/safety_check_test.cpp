// The blunder check of a candidate: illegal points, ko retakes, marked points
// and the tables by which a weak new chain lowers the value.
#include <gtest/gtest.h>

#include "board/board.h"
#include "choice/safety_check.h"
#include "support/diagram.h"
#include "support/ko_fixture.h"
#include "support/engine_compare.h"

namespace tavik::test {
namespace {

TEST(MoveSafetyCheck, IllegalKoAndMarkedPoints) {
  auto e = fresh_ko();
  EXPECT_EQ(check_move_safety(*e, 2, 1, 900), 0);   // occupied
  EXPECT_EQ(check_move_safety(*e, 3, 2, 900), -1);  // the ko retake
  e->point_mark[10][10] = 6;
  EXPECT_EQ(check_move_safety(*e, 10, 10, 777), 777);
}

TEST(MoveSafetyCheck, ValueSharesByStonesAndStatus) {
  // Marked 1: a single stone of 4 liberties keeps all with status 4, 0.95 with status 2.
  EXPECT_DOUBLE_EQ(marked_point_factor(1, 4, 4, 4), 1.0);
  EXPECT_DOUBLE_EQ(marked_point_factor(1, 4, 2, 4), 0.1 * 0.5 + 0.9);
  // Produced by the cut-shape pass: one stone keeps its value, five stones of status 1 lose it.
  EXPECT_DOUBLE_EQ(cut_shape_point_factor(1, 1), 1.0);
  EXPECT_DOUBLE_EQ(cut_shape_point_factor(5, 1), 0.0);
  EXPECT_DOUBLE_EQ(cut_shape_point_factor(3, 3), 0.85);
  // Without mark 3, a one-stone chain of status 0 and one liberty keeps 0.25.
  int minus = 0;
  EXPECT_DOUBLE_EQ(status_share(false, 1, 0, 1, &minus), 0.25);
  EXPECT_EQ(minus, 0);
  EXPECT_DOUBLE_EQ(status_share(false, 4, 3, 3, &minus), 0.4);
  EXPECT_EQ(minus, 200);
  EXPECT_DOUBLE_EQ(status_share(true, 2, 2, 3, &minus), 0.6);
}

TEST(MoveSafetyCheck, AtariEscapeFall) {
  struct Case {
    double v;
    int fall;
    double expected;
  };
  const Case cases[] = {{2000, 2, 1400}, {1000, 2, 600}, {2000, 3, 1000}, {2000, 1, 1700},
                        {1000, 3, 350}, {1000, 1, 800}, {1000, 0, 1000}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(atari_escape_value(c.v, c.fall), c.expected) << c.v << " " << c.fall;
}

TEST(MoveSafetyCheck, SharesReachedOnTheBoard) {
  // Black's candidate (10,10); every chain of the diagram counts as settled.
  struct Case {
    const char* what;
    const char* diagram;
    int mark, value, expected;
  };
  const char* net = R"(
      . . . O . .
      . O . . O .
      . . . . . .
      . O . . O .
      . . O . . .
  )";
  // (10,10) puts white's (11,10) in atari; white runs out at (12,10) to (13,10), and the
  // black stone, now short of room among the white stones, falls two grades.
  const char* escape = R"(
      . . O . . .
      . O . X . .
      O . . O . O
      . O . X . .
      . . O . . .
  )";
  const Case cases[] = {
      {"marked 1, the stone of 4 liberties unsettled in a loose net", net, 1, 1000, 950},
      {"atari escape, large value", escape, 0, 2000, 1400},
      {"atari escape, smaller value", escape, 0, 1000, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto e = new_position(c.diagram, at(8, 8));
    e->cur_side = 1;
    e->level = 3;
    e->move_number = 30;
    for (int d = 1; d <= e->dolnumber; ++d) e->dol_status[d] = 4;
    e->point_mark[10][10] = c.mark;
    EXPECT_EQ(check_move_safety(*e, 10, 10, c.value), c.expected);
    EXPECT_EQ(e->trial_stone_status, c.mark == 1 ? 2 : 4);
  }
}

TEST(MoveSafetyCheck, LeavesTheEngineAsItWas) {
  auto e = new_position(R"(
      . X O . .
      X O . O .
      . X O . .
      . . X . .
  )", at(3, 3));
  e->cur_side = 1;
  e->level = 3;
  const auto before = copy_engine(*e);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) (void)check_move_safety(*e, x, y, 1000);
  e->trial_stone_status = before->trial_stone_status;
  e->cut_ko_flag = before->cut_ko_flag;
  e->search_result = before->search_result;
  e->search_node_count = before->search_node_count;
  e->search_mode = before->search_mode;  // the mode of the last capture search
  EXPECT_EQ(engine_diff(*before, *e), "");
}

}  // namespace
}  // namespace tavik::test
