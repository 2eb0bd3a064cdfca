#include "groups/attack_values.h"

#include <gtest/gtest.h>

#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

// A black stone with three white single stones around it: each white group
// is one chain of status 3, whose threat is 0.05 x its chain value.
std::unique_ptr<GoEngine> three_neighbours(float v1, float v2, float v3) {
  auto e = new_position(R"(
      . O .
      O X O
      . . .
  )", at(9, 9));
  set_group(*e, 1, {chain_at(*e, 10, 10)}, 0.3f);
  const float values[3] = {v1, v2, v3};
  const At whites[3] = {at(10, 9), at(9, 10), at(11, 10)};
  for (int i = 0; i < 3; ++i) {
    const int d = chain_at(*e, whites[i].x, whites[i].y);
    set_group(*e, 2 + i, {d}, 0.5f);
    e->dol_status[d] = 3;
    e->dol_value[d] = values[i];
  }
  return e;
}

// The largest threat weighs 0.5, the second 1.5, the third 3; no neighbour leaves the full 1.0.
TEST(AttackValues, ThreeLargestThreatsWeighUpward) {
  struct Case {
    float v1, v2, v3, want;
  } cases[] = {
      {4, 4, 4, 0.0f},     // 0.2 each: 1 - (0.1 + 0.3 + 0.6)
      {12, 0, 0, 0.7f},    // 0.6 alone
      {0, 0, 12, 0.7f},    // order does not matter
      {2, 12, 4, 0.1f},    // 0.6, 0.2, 0.1: 1 - (0.3 + 0.3 + 0.3)
  };
  for (const Case& c : cases) {
    auto e = three_neighbours(c.v1, c.v2, c.v3);
    EXPECT_NEAR(mal_attack_value(*e, 1), c.want, 1e-5) << c.v1 << " " << c.v2 << " " << c.v3;
  }
  auto lone = new_position(". X .", at(9, 9));
  set_group(*lone, 1, {chain_at(*lone, 10, 9)}, 0.3f);
  EXPECT_FLOAT_EQ(mal_attack_value(*lone, 1), 1.0f);
}

// One-chain neighbours are judged by their chain: status and chain value.
TEST(AttackValues, OneChainNeighbourPairValue) {
  auto e = three_neighbours(8, 30, 8);
  const int a = 2, b = 3;
  e->mal_ptr(a)->saf = 0.1f;  // 8 x 0.1 x 7 = 5.6
  int faces[kMalCap] = {};
  EXPECT_NEAR(mal_pair_value(*e, 1, a, faces), 0.28f, 1e-5);
  EXPECT_FLOAT_EQ(mal_pair_value(*e, 1, b, faces), 1.0f);
  e->dol_status[chain_at(*e, 10, 9)] = 1;
  EXPECT_FLOAT_EQ(mal_pair_value(*e, 1, a, faces), 0.0f);
}

// A stone tried inside a neighbour's zone takes that neighbour's threat away.
TEST(AttackValues, TrialPointInNeighbourZoneRemovesItsThreat) {
  auto e = three_neighbours(12, 0, 0);
  EXPECT_NEAR(mal_attack_value2(*e, 1, 10, 11), 0.7f, 1e-5);
  e->mal_ptr(2)->zone[10][11] = 2;
  EXPECT_FLOAT_EQ(mal_attack_value2(*e, 1, 10, 11), 1.0f);
}

// The safety mix compresses both safeties before taking the gain.
TEST(AttackValues, SafetyMix) {
  auto e = new_engine();
  struct Case {
    float saf, p_saf, want;
  } cases[] = {{0.9f, 0.5f, 0.025f}, {0.35f, 0.2f, 0.125f}, {1.5f, -0.2f, 0.4f}};
  for (const Case& c : cases) {
    e->mal_ptr(3)->saf = c.saf;
    e->mal_ptr(3)->p_saf = c.p_saf;
    EXPECT_NEAR(mal_safety_mix(*e, 3), c.want, 1e-6) << c.saf;
  }
  EXPECT_EQ(mal_safety_mix(*e, 0), 0.0f);
  EXPECT_EQ(mal_safety_mix(*e, kMalScratchPair), 0.0f);
}

// The first extension point has the full share; a small point keeps at least half.
TEST(AttackValues, ExtensionPointShare) {
  auto e = new_engine();
  MalRecord* r = e->mal_ptr(1);
  r->ext_value = 0.2f;
  r->ext_point_x[0] = 3;
  const float values[4] = {0, 0.12f, 0.03f, 0.05f};
  for (int k = 1; k <= 3; ++k) {
    r->ext_point_x[k] = k;
    r->ext_point_y[k] = 5;
    r->ext_point_value[k] = values[k];
  }
  EXPECT_FLOAT_EQ(ext_point_share(*e, 1, 1, 5), 1.0f);
  EXPECT_FLOAT_EQ(ext_point_share(*e, 1, 2, 5), 0.5f);   // a quarter of the first: max(0.5, 0.3)
  EXPECT_NEAR(ext_point_share(*e, 1, 3, 5), 0.1f / 0.12f, 1e-5);  // twice its ratio to the first
  EXPECT_FLOAT_EQ(ext_point_share(*e, 1, 9, 9), 0.5f);   // not an extension point
  r->ext_value = 0.005f;
  EXPECT_FLOAT_EQ(ext_point_share(*e, 1, 9, 9), 1.0f);
  r->ext_value = 0.2f;
  r->ext_point_value[1] = 0.0f;  // a first point of no value divides nothing
  EXPECT_FLOAT_EQ(ext_point_share(*e, 1, 2, 5), 1.0f);
}

// The map pass keeps the best zone value, scaled by the stones at stake; a lone stone keeps nothing.
TEST(AttackValues, MapPassKeepsBestZoneValue) {
  auto e = new_position(R"(
      . . . .
      . X X .
      . . . .
  )", at(9, 9));
  set_group(*e, 1, {chain_at(*e, 10, 10)}, 0.1f);
  MalRecord* r = e->mal_ptr(1);
  r->zone[9][10] = 2;
  r->zone[12][10] = 2;
  r->map_pass_value = 300.0f;
  MoveMap rec = {}, pierce = {}, kill = {}, conn = {}, type = {};
  float connf[20][20] = {};
  pierce[9][10] = 1000;  // x 0.8 for a group without cut risk
  kill[12][10] = 700;
  conn[12][10] = 900;
  connf[12][10] = 1.0f;
  mal_point_map_pass(*e, rec, pierce, kill, conn, type, connf);
  // Two stones in one chain: N = 2 halves the best value.
  EXPECT_FLOAT_EQ(r->map_pass_prev, 900.0f * 0.5f);

  auto lone = new_position(". X .", at(9, 9));
  set_group(*lone, 1, {chain_at(*lone, 10, 9)}, 0.1f);
  lone->mal_ptr(1)->map_pass_value = 500.0f;
  lone->mal_ptr(1)->zone[9][9] = 2;
  MoveMap big = {};
  big[9][9] = 4000;
  mal_point_map_pass(*lone, rec, big, big, conn, type, connf);
  EXPECT_EQ(lone->mal_ptr(1)->map_pass_prev, 0.0f);
}

}  // namespace
}  // namespace tavik::test
