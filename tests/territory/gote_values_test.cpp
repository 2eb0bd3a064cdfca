// The gote values: which points are worth a count with a trial stone, the
// value of the count change with its bonuses and the enemy reply, the
// compression of large values and the marks of contested points.
#include <gtest/gtest.h>

#include "board/core.h"
#include "support/diagram.h"
#include "territory/move_maps_fixture.h"
#include "territory/territory_maps.h"

namespace tavik {
namespace {

using test::at;
using test::position;

// A black corner with an eye on (1,1) and a filled point on (2,2) that both
// colours' living stones touch: a black stone there joins the two black
// chains and changes no count, and no empty point is next to it.
GoEngine& corner() {
  GoEngine& e = position(R"(
      . X O .
      X . O .
      X X O .
      O O O .
  )", at(1, 1));
  e.cur_side = 1;
  test::set_group(e, 1, {e.dol_pan[2][1], e.dol_pan[1][2]}, 0.9f);
  test::set_group(e, 2, {e.dol_pan[3][1]}, 0.9f);
  return e;
}

TEST(HusuEnd, LargeValuesAreCompressedAndContestedPointsMarked) {
  // The contested point gains nothing and is valued at 0.2.
  GoEngine& e = corner();
  MoveMap map = {};
  map[10][10] = 7;
  auto before = test::copy_engine(e);
  husu_end(e, map, 75.0f);
  EXPECT_EQ(map[2][2], 1380) << test::map_text(map);  // 1500 compressed above 1200
  EXPECT_EQ(e.exempt_map[0][0], 1500);
  EXPECT_EQ(e.exempt_map[2][2], 1);
  EXPECT_LT(map[1][1], 0) << "filling the own eye loses its point";
  EXPECT_EQ(e.exempt_map[1][1], 0);
  EXPECT_EQ(map[10][10], 7);  // no group, no strength, no atari: not evaluated
  EXPECT_EQ(e.exempt_map[10][10], 0);
  EXPECT_EQ(test::diff_beside_force_scratch(*before, e, {"exempt_map", "eye_points1"}), "");

  // With the callers' weight the contested point is worth at least 40.
  GoEngine& f = corner();
  MoveMap map2 = {};
  husu_end(f, map2, 2.0f);
  EXPECT_EQ(map2[2][2], 40);
  EXPECT_EQ(f.exempt_map[0][0], 40);
}

TEST(HusuEnd, MiddleGameLeavesTheEngineAsFound) {
  for (int side : {1, -1}) {
    GoEngine& e = test::middle_game(side);
    MoveMap values = {}, flags = {};
    float b = 0, w = 0;
    count_jip(e, side, values, flags, &b, &w);  // the eye codes of the position itself
    auto before = test::copy_engine(e);
    MoveMap map = {};
    husu_end(e, map, 2.0f);
    EXPECT_EQ(test::diff_beside_force_scratch(*before, e, {"exempt_map", "eye_points1"}), "") << side;
    int valued = 0;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) valued += map[x][y] != 0;
    EXPECT_GT(valued, 10) << side;
  }
}

TEST(TouchesSafeMal, NeighbourStoneOfASafeGroup) {
  GoEngine& e = position(R"(
      . X .
      O . .
  )", at(9, 9));
  test::set_group(e, 1, {e.dol_pan[10][9]}, 0.41f);
  test::set_group(e, 2, {e.dol_pan[9][10]}, 0.4f);
  EXPECT_TRUE(touches_safe_mal(e, 10, 10, 1));
  EXPECT_FALSE(touches_safe_mal(e, 10, 10, -1));  // 0.4 is not above 0.4
  EXPECT_FALSE(touches_safe_mal(e, 10, 9, 1));    // the stone itself does not count
}

TEST(HusuNeighbourGain, SumsTheColoursValuesAtEmptyNeighbours) {
  GoEngine& e = position("X . .", at(9, 10));
  MoveMap m = {};
  m[10][11] = 30;
  m[10][9] = -20;
  m[9][10] = 50;  // a stone: left out
  m[11][10] = 40;
  EXPECT_DOUBLE_EQ(husu_neighbour_gain(e, 10, 10, 1, m), 70);
  EXPECT_DOUBLE_EQ(husu_neighbour_gain(e, 10, 10, -1, m), 20);
}

// Two black stones each left with one liberty by a white stone on (10,10),
// next to a strong white wall.
GoEngine& threat_fight() {
  GoEngine& e = position(R"(
      . . . . .
      . O X O .
      . X . O .
      . O O O .
      . . . . .
  )", at(8, 8));
  make_strength_maps(e);
  for (int d = 1; d <= e.dolnumber; ++d) {
    if (e.dol_stones[d] == 0) continue;
    e.dol_status[d] = 4;
    e.dol_ptr(d)->safety = 0.9f;
  }
  int m = 0;
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] > 0) test::set_group(e, ++m, {d}, 0.9f);
  e.dol_status[e.dol_pan[9][9]] = 2;  // the white stone between the black ones is short of liberties
  return e;
}

TEST(HusuThreatValue, TheLastChainLookedAtDecides) {
  GoEngine& e = threat_fight();
  MoveMap values = {};
  values[10][8] = 100;  // the last liberty of (10,9): a doubtful eye worth a point
  values[8][10] = 50;   // the last liberty of (9,10): worth half a point
  e.eye_read_mode = 2;
  auto before = test::copy_engine(e);
  // The second chain's threat, half of level 1, is truncated to nothing and decides.
  EXPECT_FLOAT_EQ(husu_threat_value(e, 10, 10, 1, values), 0.0f);
  EXPECT_EQ(e.eye_read_mode, 0);  // the eye code starts afresh
  EXPECT_EQ(test::engine_diff(*before, e, {false, {"eye_pan", "eye_points1", "eye_read_mode"}}), "");
  values[10][8] = 50;   // the other way round: the full point is looked at last
  values[8][10] = 100;
  EXPECT_FLOAT_EQ(husu_threat_value(e, 10, 10, 1, values), 0.5f);
  values[8][10] = 40;  // too little to count: the first chain's truncated level stands
  EXPECT_FLOAT_EQ(husu_threat_value(e, 10, 10, 1, values), 0.0f);
}

TEST(HusuThreatValue, NeedsTwoOwnChainsAndAStrongEnemy) {
  GoEngine& e = threat_fight();
  MoveMap values = {};
  values[10][8] = 100;
  e.dol_ptr(e.dol_pan[11][10])->safety = 0.8f;  // the wall is no longer strong
  EXPECT_FLOAT_EQ(husu_threat_value(e, 10, 10, 1, values), 0.0f);
  GoEngine& f = position(". X .\n. . O", at(9, 9));
  EXPECT_FLOAT_EQ(husu_threat_value(f, 10, 10, 1, values), 0.0f);
}

}  // namespace
}  // namespace tavik
