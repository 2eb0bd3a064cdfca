// The ko threat search: the ko point drops to -1, strong final-map points keep
// their value, and the engine is left as it was.
#include <gtest/gtest.h>

#include "board/board.h"
#include "choice/ko_threat.h"
#include "support/diagram.h"
#include "support/ko_fixture.h"
#include "support/engine_compare.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

TEST(KoThreat, KoPointDropsToTheBottomAndStrongPointsKeepTheirValue) {
  auto e = fresh_ko();
  ASSERT_TRUE(is_pe_forbidden(*e, 3, 2));
  e->candidate_count = 18;
  int vals[20] = {100000, 3000, 500};
  int xs[20] = {0, 3, 15};
  int ys[20] = {0, 2, 15};
  for (int i = 3; i < 20; ++i) vals[i] = -10000;
  e->final_map1[10][10] = 450;
  MoveMap visited = {};
  const auto before = copy_engine(*e);
  recheck_candidate(*e, 1, xs, ys, vals, visited);
  EXPECT_EQ(xs[1], 15);
  EXPECT_EQ(ys[1], 15);
  EXPECT_EQ(vals[1], 500);
  EXPECT_EQ(xs[2], 10);
  EXPECT_EQ(ys[2], 10);
  EXPECT_EQ(vals[2], 450);
  // Hundreds of points hold 0, so the ko point at -1 stays out of the 18 slots.
  for (int i = 1; i <= 18; ++i) EXPECT_FALSE(xs[i] == 3 && ys[i] == 2) << i;
  e->search_result = before->search_result;
  e->search_node_count = before->search_node_count;
  EXPECT_EQ(engine_diff(*before, *e, DiffOptions{false, {"dol_ptr", "kill_count", "save_count"}}), "");
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

// Far from the ko, white's four stones (14,15)-(17,15) have two liberties; a
// black stone on (18,15) or (17,16) leaves them one and the escape fails, and
// with (18,14) black captures them first: three ko threats head the list.
TEST(KoThreat, AStoneThatMakesAChainCapturableIsAThreat) {
  auto e = new_position(R"(
      . X O .
      X . X O
      . X O .
  )", at(1, 1));
  place(*e, R"(
      . X X X X .
      X O O O O .
      . X X X . X
  )", at(13, 14));
  e->cur_side = 1;
  ASSERT_TRUE(play_move(*e, 2, 2));  // white takes the ko
  e->cur_side = 1;
  e->real_dolnumber = e->dolnumber;
  int m = 0;
  for (int d = 1; d <= e->dolnumber; ++d) {
    if (e->dol_stones[d] <= 0) continue;
    e->dol_status[d] = 4;
    set_group(*e, ++m, {d}, e->color_of_dol[d] == 1 ? 0.9f : 0.5f);
  }
  const int white = chain_at(*e, 14, 15);
  e->dol_value[white] = e->dol_value2[white] = 8.0f;  // four stones' worth
  ASSERT_TRUE(is_pe_forbidden(*e, 3, 2));
  e->candidate_count = 18;
  int vals[20] = {100000, 3000, 50};
  int xs[20] = {0, 3, 10};
  int ys[20] = {0, 2, 10};
  for (int i = 3; i < 20; ++i) vals[i] = -10000;
  MoveMap visited = {};
  recheck_candidate(*e, 1, xs, ys, vals, visited);
  // Each is worth (8 - 2) x 100: the stones less twice their liberty's plain
  // value; the safe black groups around them change nothing. Scan order ranks them.
  const int want[][2] = {{17, 16}, {18, 14}, {18, 15}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(xs[i + 1], want[i][0]) << i;
    EXPECT_EQ(ys[i + 1], want[i][1]) << i;
    EXPECT_EQ(vals[i + 1], 600) << i;
  }
  EXPECT_EQ(e->dol_value2[white], 8.0f);  // the worth is put back
  for (int i = 1; i <= 18; ++i) EXPECT_FALSE(xs[i] == 3 && ys[i] == 2) << i;
}

}  // namespace
}  // namespace tavik::test
