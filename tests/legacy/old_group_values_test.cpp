/*
 * Checks the older point, chain, group and map evaluators against numbers worked out by hand. The
 * tests build a position from a diagram, from fight() or from an empty engine, then overwrite the
 * fields an evaluator reads, such as safety, size, links, liberties and eye space. Because those
 * inputs are set directly, many cases sit exactly on a threshold and just past it. Results come
 * back as a scalar or in a MoveMap that starts at zero, so a changed point shows what the pass
 * added.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "legacy/old_engine.h"
#include "legacy/old_fixture.h"
#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

// Compares the playing points 1 to 19 only; row and column 0 of a MoveMap are ignored.
bool maps_equal(const MoveMap a, const MoveMap b) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (a[x][y] != b[x][y]) return false;
  return true;
}

TEST(OldTrialPointValue, NothingOnOccupiedPointsOrBesideSettledGroups) {
  GoEngine& e = fight();
  float fv[kDolCap] = {};
  // Starting from -1 means that a 0 read afterwards was written by the call, not left over.
  float out = -1;
  trial_point_value_old(e, 8, 7, 0, fv, &out);
  EXPECT_EQ(out, 0.0f) << "occupied";
  // An empty point beside only a nearly dead white group.
  GoEngine& f = position(". O .", at(3, 3));
  f.cur_side = 1;
  set_group(f, 1, {f.dol_pan[4][3]}, 0.02f);
  out = -1;
  trial_point_value_old(f, 3, 3, 0, fv, &out);
  EXPECT_EQ(out, 0.0f);
  // Values are never negative.
  for (int x = 6; x <= 14; ++x)
    for (int y = 6; y <= 12; ++y) {
      trial_point_value_old(e, x, y, 0, fv, &out);
      EXPECT_GE(out, 0.0f) << x << "," << y;
    }
}

TEST(OldCrossCutFactor, OnlyTwoDifferentEnemyChainsAcrossAnOwnDiagonal) {
  // Black on (4,4); white chains on (5,4) and (4,5) cut across the point (5,5).
  GoEngine& e = position(R"(
      X O
      O .
  )", at(4, 4));
  float fv[kDolCap] = {};
  const int a = e.dol_pan[5][4], b = e.dol_pan[4][5], o = e.dol_pan[4][4];
  fv[a] = 0.8f;
  fv[b] = 0.5f;
  fv[o] = 0.7f;
  float out = 0;
  cross_cut_point_factor(e, 5, 5, 0, 1, fv, &out);
  // P = 0.2, Q = 0.9, R = 0.3, x 10 (no own stone beside the point).
  const float p = static_cast<float>(0.8f - 0.6);
  // With the numbers above, 0.3 x 0.9 x 0.2 x 10 adds 0.54 to the neutral factor 1.0, giving 1.54.
  EXPECT_NEAR(out, 0.3 * (1.4 - 0.5f) * p * 10 + 1.0, 1e-5);
  fv[a] = fv[b] = 0.59f;
  cross_cut_point_factor(e, 5, 5, 0, 1, fv, &out);
  EXPECT_EQ(out, 1.0f) << "both enemy chains below 0.6";
  GoEngine& f = position(R"(
      X O
      O O
  )", at(4, 4));
  f.pan[5][5] = 0;  // one enemy chain through the corner: not a cut
  cross_cut_point_factor(f, 6, 6, 0, 1, fv, &out);
  EXPECT_EQ(out, 1.0f);
}

TEST(OldChainLibertyTerms, AtariStonesAndLinkClasses) {
  // A white stone on (2,2) would stand in atari and is no ko stone: nothing.
  GoEngine& e = position(R"(
      . X .
      X . X
      . X .
  )", at(1, 1));
  const int d = e.dol_pan[2][1];
  // Every link into d but its own is cleared, so the class checks below depend on the one link
  // they raise.
  for (int j = 1; j <= e.dolnumber; ++j) set_dol_link_at(e, j, d, j == d ? 1.0f : 0.0f);
  EXPECT_EQ(trial_attack_dol_gain(e, d, 2, 2), 0.0);
  EXPECT_EQ(old_dol_cut_link_class(e, d), 3);
  const int other = e.dol_pan[1][2];
  set_dol_link_at(e, other, d, 0.4f);
  EXPECT_EQ(old_dol_cut_link_class(e, d), 3) << "a link of exactly 0.4 does not count";
  set_dol_link_at(e, other, d, 0.41f);
  EXPECT_EQ(old_dol_cut_link_class(e, d), 2);
  // A cross-cut against a valuable weak white chain.
  GoEngine& f = position(R"(
      X O
      O X
  )", at(5, 5));
  const int w = f.dol_pan[6][5];
  f.dol_value[w] = 8.0f;
  f.dol_ptr(w)->safety = 0.84f;
  EXPECT_EQ(old_dol_cut_link_class(f, f.dol_pan[5][5]), 1);
}

TEST(OldGroupPasses, ResourcesAndZoneAdders) {
  GoEngine& e = fight();
  const int m = e.mal_dol[e.dol_pan[8][7]];
  MalRecord* r = e.mal_ptr(m);
  // The other fields are zeroed so that eye space alone decides the answer on both sides of 6.
  r->ext_value = 0.0f;
  r->p = 0.0f;
  r->trial_delta = 0.0f;
  r->gung = 6.0f;
  EXPECT_FALSE(old_mal_has_resources(e, m)) << "an eye space of exactly 6 is no resource";
  r->gung = 6.01f;
  EXPECT_TRUE(old_mal_has_resources(e, m));
  MoveMap out = {}, in = {};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) in[x][y] = 5;
  // Both calls write to the same map, and together they must add the uniform input 5 just once, on
  // empty points whose zone value is 2.
  add_map_on_mal_zone(e, m, out, in);
  old_mal_zone_point_passes(e, m, out);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      EXPECT_EQ(out[x][y], e.pan[x][y] == 0 && r->zone[x][y] == 2 ? 5 : 0) << x << "," << y;
}

TEST(OldGroupPasses, TheTrialMovePassAddsNothingAsTheGroupMapCallsIt) {
  GoEngine& e = fight();
  MoveMap map = {}, before = {};
  for (int m = 1; m <= e.malnumber; ++m) {
    if (e.mal_stones[m] < 1 || e.color_of_mal[m] != e.cur_side) continue;
    MalRecord* r = e.mal_ptr(m);
    r->saf = 0.6f;  // large and unsettled, but the mover's own
    r->size = 30.0f;
    old_mal_trial_values(e, m, map, 1.0f);
  }
  EXPECT_TRUE(maps_equal(map, before));
}

TEST(OldGroupMap, CompressesEmptyPointsOnly) {
  GoEngine& e = position("X", at(1, 1));
  // With no groups to walk, what remains visible is the compression of the values already in the
  // map.
  e.malnumber = 0;
  MoveMap map = {};
  // The pairs fit slopes of 1/2 above 1500, 1/4 above 3000 and 1/10 above 6000: 12000 becomes 1500
  // + 750 + 750 + 600 = 3600.
  const int values[][3] = {{1500, 1500, 0}, {1501, 1500, 0}, {3001, 2250, 0}, {6001, 3000, 0}, {12000, 3600, 0}};
  int y = 3;
  for (const auto& v : values) map[5][y++] = v[0];
  map[1][1] = 9000;
  make_old_mal_map(e, map);
  y = 3;
  for (const auto& v : values) EXPECT_EQ(map[5][y++], v[1]) << v[0];
  EXPECT_EQ(map[1][1], 9000) << "an occupied point keeps its value";
}

TEST(OldExtensionTrials, PointValueShapes) {
  auto e = new_engine();
  e->cur_side = 1;
  // Group 1 is filled in by hand while the board stays empty, so no stones disturb the shape
  // terms.
  e->malnumber = 1;
  e->mal_stones[1] = 1;
  e->color_of_mal[1] = 1;
  e->mal_ptr(1)->saf = 0.5f;
  // Empty board: a = b = 0, d = 0.35 x 7 / 4 = 0.6125, shape 2 x (2 - d), en 2.
  const double base = 2 * (2 - 0.35 * 7 / 4) * 2.0;
  struct Case {
    int x, y;
    double factor;
  };
  // Factors multiply per axis: (3,3) is on the third line both ways and gets 1.4 twice, (3,10)
  // once. (5,15) is fifth from two edges, since 20 - 15 = 5. On the second line, safety 0.5 gives
  // 2.3 - 1.0 = 1.3.
  const Case cases[] = {{1, 10, 0.3}, {3, 3, 1.4 * 1.4}, {3, 10, 1.4}, {5, 15, 1.1 * 1.1}, {10, 10, 1.0},
                        {2, 10, 2.3 - 2 * 0.5f}};
  for (const Case& c : cases)
    EXPECT_NEAR(old_extension_point_value(*e, c.x, c.y, 1, 1), base * c.factor, 1e-5) << c.x << "," << c.y;
}

TEST(OldExtensionTrials, NeighbourWeights) {
  auto e = new_engine();
  // The 9 shows that the weights stop growing at five liberties.
  const int faces[] = {1, 2, 3, 4, 5, 9};
  const double orth[] = {0.25, 0.25, 0.65, 1.1, 1.3, 1.3};
  const double diag[] = {0.2, 0.2, 0.45, 0.6, 0.7, 0.7};
  // Differs from orth only up to three liberties, where the weights are higher.
  const double hogu_orth[] = {0.55, 0.55, 0.8, 1.1, 1.3, 1.3};
  for (int i = 0; i < 6; ++i) {
    e->dol_face[7] = e->hogu_face[7] = faces[i];
    EXPECT_DOUBLE_EQ(face_weight_orth(*e, 7), orth[i]);
    EXPECT_DOUBLE_EQ(face_weight_diag(*e, 7), diag[i]);
    EXPECT_DOUBLE_EQ(hogu_weight_orth(*e, 7), hogu_orth[i]);
    EXPECT_DOUBLE_EQ(hogu_weight_diag(*e, 7), diag[i]);
  }
}

TEST(OldEyeValues, EyeSpaceValuesOfContestedPoints) {
  GoEngine& e = fight();
  const int m = e.mal_dol[e.dol_pan[8][8]];
  MalRecord* r = e.mal_ptr(m);
  r->gung = 20.0f;  // the full eye-space factor
  r->saf = 0.3f;
  MoveMap map = {};
  const float best = old_eye_space_point_values(e, m, map, 1.0f);
  // The weights are those the eye-space value of the group leaves on the plane.
  int want_best = 0;
  for (int x = 2; x <= 18; ++x)
    for (int y = 2; y <= 18; ++y) {
      const bool contested = e.pan[x][y] == 0 && e.strong8_black[x][y] >= 1 && e.strong8_white[x][y] >= 1;
      // Weights are capped at 10 before they enter the value, so a larger entry in the plane
      // counts as 10.
      const int w = contested ? std::min(e.eye_weight_map[x][y], 10) : 0;
      want_best = std::max(want_best, w);
      EXPECT_EQ(map[x][y], static_cast<int>(w * 0.2 * r->size * 1.0 * 1.0f * 12)) << x << "," << y;
    }
  // The return value is the largest capped weight, not the largest value written to the map.
  EXPECT_EQ(best, static_cast<float>(want_best));
  // A safe group, and a group without eye space, receive nothing.
  MoveMap none = {}, empty = {};
  r->saf = 0.75f;
  EXPECT_EQ(old_eye_space_point_values(e, m, none, 1.0f), 0.0f);
  r->saf = 0.3f;
  // The eye-space limit depends on the side to move: 6 for the mover's own group, 8 for the
  // opponent's. Here the group is white and Black is to move, so 8 applies.
  r->gung = e.color_of_mal[m] == e.cur_side ? 6.0f : 8.0f;
  old_eye_space_point_values(e, m, none, 1.0f);
  EXPECT_TRUE(maps_equal(none, empty));
}

}  // namespace
}  // namespace tavik::test
