// The safety-change values of a trial stone and the scale of a value next to
// nearly dead groups.
#include <gtest/gtest.h>

#include "board/core.h"
#include "support/diagram.h"
#include "territory/move_maps_fixture.h"
#include "territory/territory_maps.h"

namespace tavik {
namespace {

using test::at;
using test::position;

TEST(ChainSafetyChangeValue, BandedChangesTimesWorth) {
  // Chain 1 is black (the side to move), chain 2 white.
  GoEngine& e = position("X . O", at(9, 10));
  e.cur_side = 1;
  e.dol_value[1] = 2.0f;
  e.dol_value[2] = 3.0f;
  const int no_merge[1] = {0};
  const struct {
    float own_before, own_after, enemy_before, enemy_after;
    float want_loss, want_gain;
  } cases[] = {
      // 0.9 -> 0.5: 0.48 - 0.15 = 0.33, banded to 0.195.
      {0.9f, 0.5f, 0.5f, 0.5f, 0.195f * 2 * 500, 0.0f},
      // Above 0.965 nothing changes; a rise is a negative loss in full.
      {0.97f, 0.99f, 0.5f, 0.6f, 0.0f, (0.18f - 0.15f) * 3 * 500},
      {0.3f, 0.5f, 0.5f, 0.3f, (0.09f - 0.15f) * 2 * 500, (0.09f - 0.15f) * 3 * 500},
      // The middle bands: 0.75 -> 0.4 changes 0.21, banded to 0.183; 0.7 -> 0.4 changes 0.16, to 0.156.
      {0.75f, 0.4f, 0.7f, 0.4f, 0.183f * 2 * 500, -0.16f * 3 * 500},
      {0.7f, 0.4f, 0.4f, 0.7f, 0.156f * 2 * 500, 0.156f * 3 * 500},
  };
  for (const auto& c : cases) {
    float before[kDolCap] = {};
    before[1] = c.own_before;
    before[2] = c.enemy_before;
    e.dol_ptr(1)->safety = c.own_after;
    e.dol_ptr(2)->safety = c.enemy_after;
    float loss = 0, gain = 0;
    chain_safety_change_value(e, 0, 0, 0, no_merge, before, &loss, &gain);
    EXPECT_NEAR(loss, c.want_loss, 1e-3) << c.own_before << " -> " << c.own_after;
    EXPECT_NEAR(gain, c.want_gain, 1e-3) << c.enemy_before << " -> " << c.enemy_after;
  }
  // A merged chain takes its before value from the index the caller names.
  float before[kDolCap] = {};
  before[1] = 0.0f;
  before[7] = 0.9f;
  before[2] = 0.5f;
  e.dol_ptr(1)->safety = 0.5f;
  e.dol_ptr(2)->safety = 0.5f;
  const int merged[2] = {1, 1};
  float loss = 0, gain = 0;
  chain_safety_change_value(e, 0, 0, 7, merged, before, &loss, &gain);
  EXPECT_NEAR(loss, 0.195f * 2 * 500, 1e-3);
}

TEST(NearMalSafetyScale, NearlyDeadGroupsAroundThePoint) {
  // A white stone two points from (10,10), found only by the jump query.
  GoEngine& e = position(R"(
      . . . . .
      . . . . X
      . . . . O
  )", at(8, 8));
  e.cur_side = 1;
  test::set_group(e, 1, {e.dol_pan[12][9]}, 0.5f);
  test::set_group(e, 2, {e.dol_pan[12][10]}, 0.13f);
  EXPECT_NEAR(near_mal_safety_scale(e, 10, 10, 100.0f), (0.205 - 0.03) * 5 * 100, 1e-3);
  test::group_at(e, 12, 10).saf = 0.2f;
  EXPECT_NEAR(near_mal_safety_scale(e, 10, 10, 100.0f), 100.0, 1e-3);  // 0.275 is at least 0.23
  EXPECT_NEAR(near_mal_safety_scale(e, 11, 10, 100.0f), 85.0, 1e-3);  // touching: 0.2 + 0
  test::group_at(e, 12, 10).saf = 0.02f;
  EXPECT_NEAR(near_mal_safety_scale(e, 11, 10, 100.0f), 0.0, 1e-3);
  // With no enemy group around only the own group counts: a nearly dead one scales by ten times its safety.
  test::group_at(e, 12, 9).saf = 0.05f;
  EXPECT_NEAR(near_mal_safety_scale(e, 12, 7, 100.0f), 50.0, 1e-3);
}

}  // namespace
}  // namespace tavik
