// The jip map: the game factor of the gote values, the filling-move
// adjustment, the tiger's-mouth bonus, the compressed rec values, the mix by
// trial strength, and the whole map at low and high levels.
#include <gtest/gtest.h>

#include <cstring>

#include "board/core.h"
#include "support/diagram.h"
#include "territory/move_maps_fixture.h"
#include "territory/territory_maps.h"

namespace tavik {
namespace {

using test::at;
using test::position;

TEST(JipMap, GameFactorGrowsToFullAtMove200) {
  auto owner = test::new_engine();
  GoEngine& e = *owner;
  const struct {
    int move;
    float want;
  } cases[] = {{0, 0.0f}, {100, 0.5f}, {199, 0.995f}, {200, 1.0f}, {300, 1.0f}};
  for (const auto& c : cases) {
    e.move_number = c.move;
    EXPECT_FLOAT_EQ(jip_game_factor(e), c.want) << c.move;
  }
}

TEST(JipShapeAdjust, FillingMoveNextToAChainOfThreeLiberties) {
  // Black on (10,10) joins (10,9) and keeps its three liberties, between strong white chains.
  GoEngine& e = position(R"(
      . . O . .
      . . X . .
      O O . O O
      . . . . .
      . . O . .
  )", at(8, 8));
  e.cur_side = 1;
  const struct {
    int value, want;
  } cases[] = {{350, 105}, {450, 170}, {-100, -30}};
  for (const auto& c : cases) {
    MoveMap map = {};
    map[10][10] = c.value;
    jip_shape_adjust(e, map);
    EXPECT_EQ(map[10][10], c.want) << c.value;
  }
  // A strong trial stone is no filling move.
  e.trial_strength[10][10] = 0.98f;
  MoveMap map = {};
  map[10][10] = 350;
  jip_shape_adjust(e, map);
  EXPECT_EQ(map[10][10], 350);
}

TEST(JipMap, TigersMouthBonusNextToAnUnsettledGroup) {
  // Black on (10,10) makes a tiger's mouth at (10,11) with no white stone near.
  GoEngine& e = position(R"(
      . . .
      . . .
      X . X
  )", at(9, 9));
  e.cur_side = 1;
  test::set_group(e, 1, {e.dol_pan[9][11]}, 0.5f);
  test::set_group(e, 2, {e.dol_pan[11][11]}, 0.5f);
  const struct {
    int value, want;
  } cases[] = {{80, 160}, {130, 230}, {45, 45}};
  for (const auto& c : cases) {
    MoveMap w = {};
    w[10][10] = c.value;
    add_hogu_bonus(e, w);
    EXPECT_EQ(w[10][10], c.want) << c.value;
  }
  // Settled groups get no bonus.
  test::group_at(e, 9, 11).saf = 0.95f;
  test::group_at(e, 11, 11).saf = 0.95f;
  MoveMap w = {};
  w[10][10] = 80;
  add_hogu_bonus(e, w);
  EXPECT_EQ(w[10][10], 80);
}

TEST(JipMap, RecValuesCompressAndMixByTrialStrength) {
  GoEngine& e = position(". . .", at(9, 10));
  e.cur_side = 1;
  EXPECT_EQ(compressed_rec_value(e, 10, 3, 4000), 2450);
  EXPECT_EQ(compressed_rec_value(e, 10, 3, 2000), 1750);
  EXPECT_EQ(compressed_rec_value(e, 10, 3, 1500), 1500);
  const struct {
    int x, y;
    float strength;
    int w, j, m, want;
  } cases[] = {
      {10, 10, 0.9f, 100, 0, 0, 87},      // a = 0.875
      {10, 10, 0.9f, 0, 100, 300, 250},   // b = 0.6667: q = 200, larger than j, plus half of j
      {10, 10, 0.9f, 0, 300, 300, 400},   // j larger: j + half of q
      {10, 10, 0.5f, 500, 100, 300, 100},  // weak: no gote value, no zone value
      {10, 10, 1.0f, 100, 0, 0, 100},
      {10, 1, 1.0f, 100, 0, 0, 70},       // first line: 70 percent
  };
  for (const auto& c : cases) {
    e.trial_strength[c.x][c.y] = c.strength;
    EXPECT_EQ(jip_point_mix(e, c.x, c.y, c.w, c.j, c.m), c.want) << c.strength << " " << c.w << " " << c.j;
  }
}

TEST(JipMap, BelowLevelTwoTheRecMapIsNeitherReadNorTouched) {
  MoveMap jip_clear = {}, jip_stale = {}, rec_clear = {}, rec_stale = {};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) rec_stale[x][y] = 5000;
  GoEngine& a = test::middle_game(1, 1);
  make_jip_map(a, jip_clear, rec_clear);
  GoEngine& b = test::middle_game(1, 1);
  make_jip_map(b, jip_stale, rec_stale);
  EXPECT_EQ(std::memcmp(jip_clear, jip_stale, sizeof(MoveMap)), 0) << test::map_text(jip_stale);
  EXPECT_EQ(rec_stale[10][10], 5000);
}

TEST(JipMap, LevelFiveLeavesTheEngineAsFound) {
  GoEngine& e = test::middle_game(-1);
  MoveMap values = {}, flags = {};
  float bt = 0, wt = 0;
  count_jip(e, -1, values, flags, &bt, &wt);
  auto before = test::copy_engine(e);
  MoveMap jip = {}, rec = {};
  make_jip_map(e, jip, rec);
  EXPECT_EQ(test::diff_beside_force_scratch(*before, e, {"exempt_map", "eye_points1", "rec_plane"}), "");
  int filled = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) {
        EXPECT_EQ(jip[x][y], 0);
      }
      filled += rec[x][y] != 0;
    }
  EXPECT_GT(filled, 0) << test::map_text(rec);
}

}  // namespace
}  // namespace tavik
