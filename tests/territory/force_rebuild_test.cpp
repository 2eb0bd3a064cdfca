// The rebuilds of the force sums, the per-move spread records and the force map.
#include <gtest/gtest.h>

#include "board/core.h"
#include "links/liberty_safety.h"
#include "support/diagram.h"
#include "territory/force.h"

namespace tavik {
namespace {

using test::at;
using test::position;

// Gives every chain on the board a recorded safety.
void set_safeties(GoEngine& e, float s) {
  for (int d = 1; d <= e.dolnumber; ++d) e.dol_ptr(d)->safety = s;
}

TEST(ForceRebuild, EmptyBoardHasNoForce) {
  auto e = test::new_engine();
  e->move_number = 0;
  e->opening_bias = 0.025f;
  full_re_force(*e);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      ASSERT_EQ(e->black_force_sum[x][y], 0.0f);
      ASSERT_EQ(e->white_force_sum[x][y], 0.0f);
      ASSERT_EQ(e->force_map[x][y], 0.0f);
    }
}

TEST(ForceRebuild, LoneStoneSpreadsIntoItsRecordAndSum) {
  GoEngine& e = position("O", at(4, 4));
  set_safeties(e, 1.0f);  // chain factor 1.4
  e.cur_side = 1;
  full_re_force(e);
  const MoveForceRecord* rec = e.move_rec_ptr(1);
  EXPECT_FLOAT_EQ(rec->spread[3][4], -1.1 * 0.16);
  EXPECT_FLOAT_EQ(rec->applied[3][4], -1.1 * 0.16 * 1.4);
  EXPECT_FLOAT_EQ(e.white_force_sum[3][4], -1.1 * 0.16 * 1.4);
  EXPECT_EQ(rec->spread[4][4], 0.0f);  // occupied: nothing recorded
  EXPECT_EQ(e.white_force_sum[4][4], 0.0f);
  EXPECT_EQ(e.black_force_sum[3][4], 0.0f);
  EXPECT_FLOAT_EQ(e.force_map[4][4], -0.92f);  // the stone force of four liberties
  EXPECT_FLOAT_EQ(e.force_map[10][10], force_at(e, 10, 10));
  EXPECT_EQ(e.cur_side, 1);  // put back
}

TEST(ForceRebuild, AStoneShadowsTheOtherOnlyFromItsOwnSide) {
  // The two rebuilds see each stone's shadows from its own point of view.
  GoEngine& e = position(R"(
      X . O
  )", at(9, 10));
  set_safeties(e, 0.5f);
  full_re_force(e);
  // Straight behind the other stone each spread is 0.
  EXPECT_EQ(e.move_rec_ptr(1)->spread[15][10], 0.0f);
  EXPECT_EQ(e.move_rec_ptr(2)->spread[5][10], 0.0f);
  EXPECT_GT(e.move_rec_ptr(1)->spread[5][10], 0.0f);
  EXPECT_LT(e.move_rec_ptr(2)->spread[15][10], 0.0f);
}

TEST(ForceRebuild, GroupFactorsReweightTheStoredSpreads) {
  GoEngine& e = position(R"(
      . X X . .
      . O . X .
      . O O X .
      . . . . .
  )", at(8, 8));
  set_safeties(e, 0.9f);
  full_re_force(e);
  // Every stone in a trusted group of safety 0.5.
  e.malnumber = e.real_malnumber = 1;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] != 0) e.mal_pan[x][y] = 1;
  e.mal_stones[1] = 7;
  e.mal_ptr(1)->saf = 0.5f;
  rebuild_force_sums(e);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] == 0) continue;
      EXPECT_EQ(e.black_force_sum[x][y], 0.0f) << x << "," << y;
      EXPECT_EQ(e.white_force_sum[x][y], 0.0f) << x << "," << y;
      const float g = group_strength_factor(e, x, y);
      const MoveForceRecord* rec = stone_force_record(e, x, y);
      EXPECT_FLOAT_EQ(rec->applied[12][12], rec->spread[12][12] * g);
    }
  float black = 0.0f;
  for (int n = 1; n <= e.move_number; ++n)
    if (e.pan[e.move_x[n]][e.move_y[n]] > 0) black += e.move_rec_ptr(n)->applied[12][12];
  EXPECT_FLOAT_EQ(e.black_force_sum[12][12], black);
  EXPECT_FLOAT_EQ(e.force_map[12][12], force_at(e, 12, 12));
}

TEST(ForceRebuild, EveryStoneOfALongGameHasItsRecord) {
  // Stones played at moves 499, 500, 600 and at the last move of the history.
  auto e = test::new_engine();
  const struct {
    int move, x, y;
  } stones[] = {{499, 3, 3}, {500, 17, 3}, {600, 3, 17}, {kMoveCap - 1, 17, 17}};
  for (const auto& s : stones) {
    e->move_number = s.move - 1;
    ASSERT_TRUE(play_move(*e, s.x, s.y));
    ASSERT_EQ(e->move_pan[s.x][s.y], s.move);
  }
  set_safeties(*e, 1.0f);
  full_re_force(*e);
  for (const auto& s : stones) {
    const MoveForceRecord* rec = stone_force_record(*e, s.x, s.y);
    ASSERT_NE(rec, nullptr) << "move " << s.move;
    EXPECT_EQ(rec, e->move_rec_ptr(s.move));
    EXPECT_NE(rec->spread[s.x][s.y + (s.y < 10 ? 1 : -1)], 0.0f) << "move " << s.move;
  }
}

}  // namespace
}  // namespace tavik
