// The chain attack and defence map: saving and killing values, and the worth
// raise that only steers the call.
#include <gtest/gtest.h>

#include "choice/chain_maps.h"
#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

// Black (10,10) in atari beside white (11,11) in atari; black to play.
std::unique_ptr<GoEngine> two_ataris() {
  auto e = new_position(R"(
      . O . .
      O X O .
      . . X O
      . . O .
  )", at(9, 9));
  e->cur_side = 1;
  e->level = 3;
  for (int d = 1; d <= e->dolnumber; ++d) set_group(*e, d, {d}, 0.5f);
  return e;
}

TEST(ChainMaps, SavingAndKillingMovesGetValuesAndWorthIsRestored) {
  auto e = two_ataris();
  const int b = chain_at(*e, 10, 10);
  const int w = chain_at(*e, 11, 10);
  e->dol_status[b] = 2;
  e->dol_value2[b] = 10.0f;
  DolRecord* rb = e->dol_ptr(b);
  rb->save_count = 1;
  rb->save_x[1] = 10, rb->save_y[1] = 11;
  e->dol_status[w] = 2;
  e->dol_value2[w] = 8.0f;
  DolRecord* rw = e->dol_ptr(w);
  rw->kill_count = 1;
  rw->kill_x[1] = 12, rw->kill_y[1] = 10;
  float worth[kDolCap];
  for (int d = 0; d < kDolCap; ++d) worth[d] = e->dol_value2[d];
  MoveMap k = {}, r = {};
  chain_attack_defence_maps(*e, k, r);
  EXPECT_GT(k[10][11], 0);
  EXPECT_GT(k[12][10], 0);
  EXPECT_EQ(e->blend_weight_map[10][11], 0);  // the saving part is not the killing part
  EXPECT_GT(e->blend_weight_map[12][10], 0);
  EXPECT_EQ(e->point_mark[12][10], 3);        // a killing move of a chain worth 6 or more
  EXPECT_EQ(e->reason_map1[10][11], k[10][11]);
  for (int d = 0; d < kDolCap; ++d) EXPECT_EQ(e->dol_value2[d], worth[d]) << d;
}

TEST(ChainMaps, MergeMaxKeepsTheLarger) {
  auto e = new_engine();
  MoveMap a = {}, b = {};
  a[3][3] = 5, b[3][3] = 7, a[4][4] = 9, b[4][4] = 2;
  merge_max(*e, a, b);
  EXPECT_EQ(a[3][3], 7);
  EXPECT_EQ(a[4][4], 9);
}

}  // namespace
}  // namespace tavik::test
