// The chain attack and defence map: saving and killing values, and the worth
// raise that only steers the call.
#include <gtest/gtest.h>

#include "choice/chain_maps.h"
#include "support/diagram.h"
#include "support/groups.h"
#include "tactics/reading.h"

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
  // The killing move of white's two-liberty chain: 100 x 8 x 1.1, its one
  // killing move the best stone of its list; the chase values only add to it.
  EXPECT_EQ(e->blend_weight_map[12][10], 880);
  EXPECT_GE(k[12][10], 880);
  EXPECT_EQ(e->blend_weight_map[10][11], 0);  // the saving part is not the killing part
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

namespace tavik::test {
namespace {

// A weak black stone on (10,10) whose saving move (12,10) makes a new stone
// diagonal to black's safe chain (13,11)-(15,11): the new stone joins the safe
// group for the trial, so the saving move keeps its whole value.
TEST(ChainMaps, ASavingStoneThatJoinsASafeGroupKeepsItsValue) {
  auto e = strong_position(R"(
      X . . . . .
      . . . X X X
  )", at(10, 10));
  for (int d = 1; d <= e->dolnumber; ++d) e->dol_status[d] = 4;
  const int d = chain_at(*e, 10, 10), safe = chain_at(*e, 13, 11);
  e->dol_status[d] = 2;
  set_group(*e, 1, {d}, 0.01f);
  set_group(*e, 2, {safe}, 0.6f);
  e->mal_ptr(1)->p_saf = 0.01f;
  e->mal_ptr(1)->trial_delta = 0.8f;  // the penalty: (0.05 - 0.01) x 20 = 0.8
  e->mal_ptr(2)->p_saf = 0.6f;
  EXPECT_FLOAT_EQ(saving_move_factor(*e, d, 12, 10), 1.0f);
  // Without the safe chain beside it the stone joins nothing: the penalty stands.
  auto f = strong_position("X", at(10, 10));
  f->dol_status[1] = 2;
  set_group(*f, 1, {1}, 0.01f);
  f->mal_ptr(1)->p_saf = 0.01f;
  f->mal_ptr(1)->trial_delta = 0.8f;
  EXPECT_NEAR(saving_move_factor(*f, 1, 12, 10), 0.2f, 1e-6);
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

// A black stone in danger with saving moves (10,11) and (11,10).
std::unique_ptr<GoEngine> stone_in_danger(float group_saf) {
  auto e = new_position(". O\nX .", at(10, 9));
  e->cur_side = 1;
  e->level = 3;
  const int b = chain_at(*e, 10, 10);
  for (int d = 1; d <= e->dolnumber; ++d) set_group(*e, d, {d}, 0.5f);
  e->mal_ptr(e->mal_dol[b])->saf = group_saf;
  e->dol_status[b] = 2;
  e->dol_value2[b] = 10.0f;
  DolRecord* r = e->dol_ptr(b);
  r->save_count = 2;
  r->save_x[1] = 10, r->save_y[1] = 11;
  r->save_x[2] = 11, r->save_y[2] = 10;
  return e;
}

// A group below 0.05 lives on the rec map alone: nothing up to 250 there,
// 2.5 per point above it (so 330 is worth twice 290).
TEST(ChainMaps, AWeakGroupsSavingMoveNeedsTheRecMap) {
  int got[4] = {};
  const int recs[4] = {249, 250, 290, 330};
  for (int i = 0; i < 4; ++i) {
    auto e = stone_in_danger(0.04f);
    MoveMap k = {}, r = {};
    r[10][11] = recs[i];
    save_chain_values(*e, chain_at(*e, 10, 10), k, r, 1.1f);
    got[i] = k[10][11];
    EXPECT_EQ(k[11][10], 0) << "no rec value at the other saving move";
  }
  EXPECT_EQ(got[0], 0);
  EXPECT_EQ(got[1], 0);
  EXPECT_GT(got[2], 0);
  EXPECT_NEAR(got[3], 2 * got[2], 1);
}

// A saving move the chase values left alone is damped x0.7 and marked 12
// when another saving move of its one chain was raised by them.
TEST(ChainMaps, AnUnraisedSingleSavingMoveIsDamped) {
  for (bool other_raised : {true, false}) {
    auto e = stone_in_danger(0.5f);
    MoveMap k = {};
    k[10][11] = 1000;
    e->reason_map1[10][11] = e->reason_map2[10][11] = 1000;
    e->reason_map1[11][10] = 500;
    e->reason_map2[11][10] = other_raised ? 700 : 500;
    damp_single_save_points(*e, k);
    EXPECT_EQ(k[10][11], other_raised ? 700 : 1000);
    EXPECT_EQ(e->point_mark[10][11], other_raised ? 12 : 0);
  }
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

// A point that saves black's two-liberty chain (worth 10) and kills white's
// (worth 8): its killing part is scaled by the best share over the total,
// (10 + 8 x 0.8) / 18, each chain's group being of one chain and size 4.
TEST(ChainMaps, ASharedPointIsScaledByTheBestShare) {
  auto fixture = [] {
    auto e = new_position(R"(
        . . . . .
        O X O X .
        O X O X .
        . . . . .
    )", at(9, 9));
    e->cur_side = 1;
    e->level = 3;
    int m = 0;
    for (int d = 1; d <= e->dolnumber; ++d) {
      if (e->dol_stones[d] <= 0) continue;
      e->dol_status[d] = 4;
      set_group(*e, ++m, {d}, 0.5f);
      e->mal_ptr(m)->size = e->mal_ptr(m)->p_size = 4.0f;
    }
    const int b = chain_at(*e, 10, 10), w = chain_at(*e, 11, 10);
    e->dol_status[b] = e->dol_status[w] = 2;
    e->dol_value2[b] = 10.0f;
    e->dol_value2[w] = 8.0f;
    DolRecord* rb = e->dol_ptr(b);
    rb->save_count = 1, rb->save_x[1] = 11, rb->save_y[1] = 12;
    DolRecord* rw = e->dol_ptr(w);
    rw->kill_count = 1, rw->kill_x[1] = 11, rw->kill_y[1] = 12;
    return e;
  };
  auto alone = fixture();
  MoveMap k1 = {}, r1 = {};
  kill_chain_values(*alone, chain_at(*alone, 11, 10), k1, r1, 1.1f);
  const int kill_part = alone->blend_weight_map[11][12];
  ASSERT_GT(kill_part, 0);
  auto e = fixture();
  MoveMap k = {}, r = {};
  chain_attack_defence_maps(*e, k, r);
  EXPECT_EQ(e->blend_weight_map[11][12], static_cast<int>(kill_part * (16.4 / 18.0)));
}

}  // namespace
}  // namespace tavik::test
