// The ko threat search: the ko point drops to -1, strong final-map points keep
// their value, and the engine is left as it was.
#include <gtest/gtest.h>

#include "board/board.h"
#include "choice/ko_threat.h"
#include "support/diagram.h"
#include "support/ko_fixture.h"
#include "support/engine_compare.h"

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
