#include "links/region_safety.h"

#include <gtest/gtest.h>

#include "link_fixture.h"

namespace tavik::test {
namespace {

// A lone stone of status 0 in the corner, its region two points: the status
// clears its value and the small region gives back (k x 0.01) x (k + 2) x 0.125.
TEST(RegionSafety, DeadStoneInASmallRegion) {
  auto e = link_position(R"(
      X . O
      . O .
      O . .
  )", at(1, 1));
  const int d = chain_at(*e, 1, 1);
  e->dol_status[d] = 0;
  e->hogu_face[d] = 0;
  const float k = 2.0f;
  EXPECT_FLOAT_EQ(dol_region_safety(*e, d), (k * 0.01f) * (k + 2.0f) * 0.125f);
  // Status 1 only halves the region figure; a safe chain is raised instead.
  e->dol_status[d] = 4;
  const float safe = dol_region_safety(*e, d);
  e->dol_status[d] = 1;
  EXPECT_LT(dol_region_safety(*e, d), safe);
}

// The balance of a point beside an own chain of four liberties and no enemy:
// (1.5 + 0.5) / (1.5 + 4) raised by half for no strong enemy stone around;
// beside an enemy chain of four liberties it counts against the chain.
TEST(RegionSafety, PointBalanceForAndAgainst) {
  auto e = link_position(R"(
      . . . . . . .
      . X . . . O .
      . . . . . . .
      . . . . . O .
  )", at(8, 8));
  const int x = chain_at(*e, 9, 9);
  const int o = chain_at(*e, 13, 9);
  const int o2 = chain_at(*e, 13, 11);
  EXPECT_FLOAT_EQ(region_point_balance(*e, 13, 10, o2), 2.0f / 5.5f * 1.5f);
  EXPECT_FLOAT_EQ(region_point_balance(*e, 10, 9, x), 0.5f / 4.0f * 1.5f) << "the chain itself is not counted";
  EXPECT_FLOAT_EQ(region_point_balance(*e, 10, 9, o), -1.5f / 5.5f);
}

// Links above 0.2 lift a chain by the region value of its partner: a link of
// 1.0 by 0.9 x (1 - s) x the partner's value; one of 0.2 adds nothing.
TEST(RegionSafety, LinkedChainsLiftEachOther) {
  auto e = link_position(R"(
      . . . . . . .
      . X . . . X .
      . . . . . . .
  )", at(8, 8));
  const int a = chain_at(*e, 9, 9);
  const int b = chain_at(*e, 13, 9);
  const float pa = dol_region_safety(*e, a);
  const float pb = dol_region_safety(*e, b);
  set_dol_link_at(*e, a, b, 1.0f);
  set_dol_link_at(*e, b, a, 0.2f);
  dol_safety_value(*e);
  EXPECT_FLOAT_EQ(e->dol_ptr(a)->safety, pa + pb * (1.0f - pa) * 0.9f);
  EXPECT_FLOAT_EQ(e->dol_ptr(b)->safety, pb);
}

}  // namespace
}  // namespace tavik::test
