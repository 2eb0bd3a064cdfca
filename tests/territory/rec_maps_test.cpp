// The rec maps: the strengthening and weakening values of a trial stone from
// the chains around it, their weighting by the groups near the point, the
// certainty damping and the weakening part kept in rec_plane.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "board/core.h"
#include "support/diagram.h"
#include "territory/move_maps_fixture.h"
#include "links/liberty_safety.h"
#include "territory/territory_maps.h"

namespace tavik {
namespace {

using test::at;
using test::position;

TEST(RecMaps, CertaintyDampsOnlyValuesUpToTheLimit) {
  auto owner = test::new_engine();
  GoEngine& e = *owner;
  e.result_certainty = 0.75f;
  const struct {
    float t, limit, want;
  } cases[] = {{100, 100, 25}, {101, 100, 101}, {150, 150, 37.5f}, {151, 150, 151}, {-40, 100, -10}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(certainty_damped(e, c.t, c.limit), c.want) << c.t;
}

TEST(RecPointEval, NearlyDeadEnemyWithoutOwnGroupIsWorthNothing) {
  GoEngine& e = position(R"(
      . . .
      . O .
      . . .
  )", at(9, 9));
  e.cur_side = 1;
  test::set_group(e, 1, {e.dol_pan[10][10]}, 0.02f);
  e.dol_value[e.dol_pan[10][10]] = 10;
  e.trial_strength[10][11] = 0.9f;
  float chain_safety[kDolCap] = {};
  chain_safety[e.dol_pan[10][10]] = dol_face_safety(e, e.dol_pan[10][10]);
  float weaken = -1, strengthen = -1;
  rec_point_eval(e, 10, 11, 0, chain_safety, &weaken, &strengthen);
  EXPECT_EQ(weaken, 0.0f);
  EXPECT_EQ(strengthen, 0.0f);
  // A living enemy group is there to weaken.
  test::group_at(e, 10, 10).saf = 0.5f;
  rec_point_eval(e, 10, 11, 0, chain_safety, &weaken, &strengthen);
  EXPECT_GT(weaken, 0.0f);
}

TEST(FillRecMap, WeakOwnGroupHalvesThePointAndRecPlaneKeepsTheUndampedWeakening) {
  GoEngine& e = test::middle_game(1);
  MoveMap full = {};
  fill_rec_map(e, full, 1.0f);
  // The black stone on (10,11) alone: its own safety decides the factor.
  MalRecord& g = test::group_at(e, 10, 11);
  g.saf = 0.05f;
  g.p_saf = 0.05f;
  MoveMap weak = {};
  fill_rec_map(e, weak, 1.0f);
  g.p_saf = 0.5f;
  MoveMap strong = {};
  auto before = test::copy_engine(e);
  fill_rec_map(e, strong, 1.0f);
  EXPECT_EQ(test::diff_beside_force_scratch(*before, e, {"rec_plane"}), "");
  int halved = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      EXPECT_LE(weak[x][y], strong[x][y] + 1) << x << "," << y;
      if (strong[x][y] >= 20 && std::abs(weak[x][y] - strong[x][y] * 0.5) <= 1.0) ++halved;
    }
  EXPECT_GT(halved, 0) << test::map_text(strong) << test::map_text(weak);

  e.result_certainty = 1.0f;
  MoveMap damped = {};
  fill_rec_map(e, damped, 1.0f);
  int kept = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      EXPECT_TRUE(damped[x][y] == 0 || damped[x][y] > 100) << x << "," << y;
      if (damped[x][y] == 0 && e.rec_plane[x][y] > 0) ++kept;
    }
  EXPECT_GT(kept, 0);
}

// A black comb above and below (10,10), every tooth gap holding a white
// stone: far more than 49 chains touch the two combs next to the point.
std::string crowded_board() {
  std::string d;
  for (int y = 1; y <= 19; ++y) {
    for (int x = 1; x <= 19; ++x) {
      char c = '.';
      if (y % 2 == 1 && y != 10) c = x <= 18 ? 'X' : '.';
      if (x == 19 && y != 10) c = 'X';
      if (y % 2 == 0 && x % 2 == 1 && x <= 17) c = 'O';
      d += c;
      d += ' ';
    }
    d += '\n';
  }
  return d;
}

TEST(RecPointEval, ChainSetTakesAtMost49Chains) {
  GoEngine& e = test::board(crowded_board());
  test::analyse_maps(e, 1);
  ASSERT_EQ(e.pan[10][10], 0);
  e.found_count = 0;
  dol_side_enemy_cross(e, e.dol_pan[10][9]);
  dol_side_enemy_cross(e, e.dol_pan[10][11]);
  ASSERT_GT(e.found_count, 49);
  float chain_safety[kDolCap] = {};
  for (int d = 1; d <= e.dolnumber; ++d) chain_safety[d] = e.dol_ptr(d)->safety;
  auto before = test::copy_engine(e);
  float weaken = 0, strengthen = 0;
  rec_point_eval(e, 10, 10, 0, chain_safety, &weaken, &strengthen);
  rec_point_eval(e, 10, 10, 1, chain_safety, &weaken, &strengthen);
  EXPECT_EQ(test::diff_beside_force_scratch(*before, e), "");
}

}  // namespace
}  // namespace tavik
