#include "groups/mal_size.h"

#include <gtest/gtest.h>

#include "board/board.h"
#include "groups/mal_build.h"
#include "support/diagram.h"

namespace tavik::test {
namespace {

struct AreaCase {
  const char* name;
  int cx, cy;  // the zone cell given the influence
  float force;
  float delta;  // change of the area value against no influence
};

class AreaTest : public ::testing::TestWithParam<AreaCase> {};

// A zone cell counts 1.5 above an influence of 0.8, 1.0 above 0.6, else 0.8
// on its own, 0.45 two steps from another friendly group and 0.3 beside one.
TEST_P(AreaTest, ZoneCellsByInfluenceAndFriends) {
  const AreaCase& c = GetParam();
  auto e = new_engine();
  place(*e, "X", at(10, 10));
  place(*e, "X", at(13, 10));  // another group: no link
  rebuild_mals(*e);
  const int m = e->mal_pan[10][10];
  ASSERT_EQ(e->mal_ptr(m)->zone[c.cx][c.cy], 2) << map_text(e->mal_ptr(m)->zone);
  const float base = mal_area_value(*e, m);
  e->force_map[c.cx][c.cy] = c.force;
  EXPECT_NEAR(mal_area_value(*e, m) - base, c.delta, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Groups, AreaTest,
                         ::testing::Values(AreaCase{"AtPointEight", 11, 11, 0.8f, 0.2f},
                                           AreaCase{"AbovePointEight", 11, 11, 0.81f, 0.7f},
                                           AreaCase{"AtPointSix", 11, 11, 0.6f, 0.0f},
                                           AreaCase{"BesideAFriend", 12, 11, 0.9f, 1.2f},
                                           AreaCase{"TwoStepsFromAFriend", 11, 10, 0.9f, 1.05f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A lone stone without influence: 2 for the stone and nothing for its cells;
// influence above 0.3 on a cell adds half again its excess.
TEST(MalSize, FullAreaOfALoneStone) {
  auto e = new_engine();
  place(*e, "X", at(10, 10));
  rebuild_mals(*e);
  EXPECT_FLOAT_EQ(mal_area_value_full(*e, 1), 2.0f);
  e->force_map[11][11] = 0.5f;
  EXPECT_NEAR(mal_area_value_full(*e, 1), 2.3f, 1e-5);
}

// A friend 0.3 safer than the group adds nothing; a friend above 0.9 that the
// group is even safer than takes something off.
TEST(MalSize, FirstSizeCountsNearbyFriendsBySafety) {
  auto e = new_engine();
  place(*e, "X", at(10, 10));
  place(*e, "X", at(12, 10));
  e->cur_side = 1;
  rebuild_mals(*e);
  const int m = e->mal_pan[10][10], n = e->mal_pan[12][10];
  ASSERT_EQ(e->mal_ptr(m)->zone[12][10], 3);
  e->mal_ptr(m)->mal_link[n] = 0.5f;
  const float own_m = mal_area_value(*e, m), own_n = mal_area_value(*e, n);
  e->mal_ptr(m)->saf = 0.2f;
  e->mal_ptr(n)->saf = 0.6f;
  make_mal_size(*e);
  EXPECT_FLOAT_EQ(e->mal_ptr(m)->size, 1.15f * own_m);
  e->mal_ptr(m)->saf = 1.0f;
  e->mal_ptr(n)->saf = 0.95f;
  make_mal_size(*e);
  const float want = 1.15f * (own_m + std::min(own_n, 10.0f) * (0.9f - 0.95f) * 0.5f);
  EXPECT_NEAR(e->mal_ptr(m)->size, want, 1e-4);
  EXPECT_LT(e->mal_ptr(m)->size, 1.15f * own_m);
}

TEST(MalSize, KoStoneIsWorthTwoInBothPasses) {
  auto e = new_position(R"(
      . X O .
      X O . O
      . X O .
  )", at(1, 1));
  const int ko = chain_at(*e, 2, 2);
  ASSERT_TRUE(is_pe_stone(*e, ko));
  rebuild_mals(*e);
  for (int mode : {0, 1}) {
    mal_value_pass(*e, mode);
    EXPECT_FLOAT_EQ(e->mal_ptr(e->mal_dol[ko])->p_size, 2.0f) << mode;
  }
  EXPECT_EQ(e->mal_ptr(e->mal_dol[ko])->attack_size, e->mal_ptr(e->mal_dol[ko])->size);
}

// A weak lone stone beside strong enemy stones: its sizes above three points
// per stone shrink by the weakness factor, the rest stays.
TEST(MalSize, RefreshPullsWeakGroupsTowardTheirStones) {
  auto e = new_position(". X O O", at(9, 10));
  const int b = chain_at(*e, 10, 10), w = chain_at(*e, 11, 10);
  rebuild_mals(*e);
  const int m = e->mal_dol[b], n = e->mal_dol[w];
  MalRecord* r = e->mal_ptr(m);
  r->saf = 0.3f;
  e->dol_ptr(b)->safety = 0.5f;
  e->dol_value[b] = 1.0f;
  e->dol_ptr(w)->safety = 0.99f;
  e->mal_ptr(n)->p_saf = 0.9f;
  // b = (0.5 - 0.3) x 2, a = 0, z = 0, one stone: f = 0.4 x 1.2 x 1.6; k = 1.
  EXPECT_NEAR(mal_weakness_factor(*e, m), 1 - 0.4f * 1.2f * 1.6f, 1e-5);
  r->p_size = 2.0f;
  r->size = 10.0f;
  r->stake_size = 3.0f;
  r->size_weight = 5.0f;
  refresh_mal_sizes(*e);
  const float f = 1 - 0.4f * 1.2f * 1.6f;
  EXPECT_FLOAT_EQ(r->p_size, 2.0f);
  EXPECT_NEAR(r->size, 7 * f + 3, 1e-5);
  EXPECT_FLOAT_EQ(r->stake_size, 3.0f);
  EXPECT_NEAR(r->size_weight, 2 * f + 3, 1e-5);
  e->mal_ptr(n)->p_saf = 0.0f;  // a weak enemy: g2 = -3.25, the factor is 1
  EXPECT_FLOAT_EQ(mal_weakness_factor(*e, m), 1.0f);
}

TEST(MalSize, PairShares) {
  auto e = new_position("X . . X", at(9, 10));
  rebuild_mals(*e);
  MalRecord* a = e->mal_ptr(1);
  MalRecord* b = e->mal_ptr(2);
  a->mal_link[2] = 0.5f;
  a->saf = 0.5f;
  a->p_saf = 0.3f;
  b->saf = 0.6f;
  b->p_saf = 0.2f;
  EXPECT_FLOAT_EQ(mal_pair_share(*e, 1, 2), 1.0f);
  a->saf = 0.1f;
  a->p_saf = 0.05f;
  // u = 0.05, r = 0.4; Q - P - 0.1 = 0.05: (0.3 - 0.05) x 0.4 x 3.333.
  EXPECT_NEAR(mal_pair_share(*e, 1, 2), 0.25f * 0.4f * 3.333f, 1e-5);
  EXPECT_NEAR(mal_pair_share_far(*e, 1, 2), 0.05 * 5.33 + 0.2, 1e-5);
  b->p_saf = 0.5f;
  EXPECT_FLOAT_EQ(mal_pair_share(*e, 1, 2), 0.0f);
}

TEST(MalSize, NeighbourStakeLeavesOutLostEnemies) {
  auto e = new_position("X O", at(10, 10));
  e->cur_side = 1;
  const int b = chain_at(*e, 10, 10), w = chain_at(*e, 11, 10);
  rebuild_mals(*e);
  e->dol_status[w] = 2;
  DolRecord* wr = e->dol_ptr(w);
  wr->kill_count = 1;
  wr->kill_x[1] = 12;
  wr->kill_y[1] = 10;
  for (int d : {b, w}) {
    e->mal_ptr(e->mal_dol[d])->saf = 0.2f;  // curve weight 1
    e->mal_ptr(e->mal_dol[d])->p_size = 5.0f;
  }
  EXPECT_FLOAT_EQ(neighbour_mal_stake(*e, b, 1, 1), 0.5f);
  EXPECT_FLOAT_EQ(neighbour_mal_stake(*e, b, 12, 10), 1.0f);
  for (int d : {b, w}) e->mal_ptr(e->mal_dol[d])->p_size = 0.5f;
  EXPECT_FLOAT_EQ(neighbour_mal_stake(*e, b, 1, 1), 1.0f);
}

}  // namespace
}  // namespace tavik::test
