#include "groups/eye_space.h"
#include "groups/space_change.h"

#include <gtest/gtest.h>

#include "groups/safety_parts.h"
#include "groups/weight_curves.h"
#include "support/groups.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// A group of ext 0.2 (s = 0.13) with eye space and gung 30, p_saf 0.6, saf 0.7.
MalRecord* spacious_group(GoEngine& e, int m) {
  MalRecord* r = e.mal_ptr(m);
  e.mal_stones[m] = 6;
  e.color_of_mal[m] = 1;
  r->ext_value = 0.2f;
  r->eye_space = 30;
  r->gung = 30;
  r->p_saf = 0.6f;
  r->saf = 0.7f;
  if (e.malnumber < m) e.malnumber = m;
  return r;
}

// The safety after a loss follows the safety from parts with the eye space
// left, not the eye space in proportion: 30 -> 10 points takes the figure
// from the upper piece of its band to the lower one.
TEST(SpaceChange, SafetyAfterLossAndGain) {
  auto e = new_engine();
  MalRecord* m = spacious_group(*e, 1);
  const double s = 0.13;  // 0.2 x 0.6, lifted to 0.13 as ext is above 0.1
  const double t30 = 0.52, t10 = 5 * 0.019 + 0.025;
  const double full = t30 + (1 - t30) * s * 0.93, left = t10 + (1 - t10) * s * 0.93;
  EXPECT_NEAR(mal_safety_after_space_loss(*e, 1, 20), 0.7 - (0.6 - 0.6 * left / full), 1e-6);
  EXPECT_NEAR(mal_safety_after_space_loss(*e, 1, 100), 0.7 - (0.6 - 0.6 * (s * 0.93) / full), 1e-6);
  EXPECT_NEAR(mal_safety_after_space_gain(*e, 1, 10),
              0.7 + (20 * 0.016 + 0.36 - 0.52) * (1 - s * 0.93), 1e-6);
  m->saf = 0.95f;
  EXPECT_DOUBLE_EQ(mal_safety_after_space_gain(*e, 1, 40), 1.0);

  m->gung = 65;  // a large gung loses nothing
  EXPECT_FLOAT_EQ(float(mal_safety_after_space_loss(*e, 1, 30)), 0.95f);
  m->gung = 30;
  m->ext_value = 0;  // parts below 0.01 with the whole eye space: saf kept
  m->eye_space = 5;
  EXPECT_FLOAT_EQ(float(mal_safety_after_space_loss(*e, 1, 5)), 0.95f);
}

// Loss and gain values are the weighted change, at most 0.2 before the x5.
TEST(SpaceChange, LossAndGainValuesNeverExceedOne) {
  auto e = new_engine();
  MalRecord* m = spacious_group(*e, 1);
  const double small = mal_space_loss_value(*e, 1, 2);
  EXPECT_NEAR(small, 5 * (weight_curve_44(*e, 0.7f) -
                          weight_curve_44(*e, float(mal_safety_after_space_loss(*e, 1, 2)))), 1e-9);
  EXPECT_GT(small, 0);
  m->saf = 1.0f;
  m->p_saf = 1.0f;
  EXPECT_DOUBLE_EQ(mal_space_loss_value(*e, 1, 30), 1.0);
  m->saf = 0.1f;
  EXPECT_DOUBLE_EQ(mal_space_gain_value(*e, 1, 200), 1.0);
}

// The point is in the zone of a white group (the enemy of black) and of a
// black group; the larger of each side's values, their sum x0.8, less what
// the count is sure of.
TEST(SpaceChange, ZonePointValueOfBothSides) {
  auto e = new_engine();
  MalRecord* own = spacious_group(*e, 1);
  MalRecord* enemy = spacious_group(*e, 2);
  e->color_of_mal[2] = -1;
  own->zone[5][5] = enemy->zone[5][5] = 2;
  own->size = 2, enemy->size = 3;
  own->saf = 0.3f;
  e->trial_strength[5][5] = 0.75f;  // share 0.5
  e->trial_move_value[5][5] = 7;    // weight 1
  const double gain = std::min(0.5, mal_space_gain_value(*e, 1, 4));
  const double loss = std::min(0.5, mal_space_loss_value(*e, 2, 6));
  const double t = 0.8 * (loss * 0.5 * 3 + gain * 2);
  EXPECT_NEAR(zone_point_mal_value(*e, 1, 5, 5, 4, 6), t, 1e-6);
  e->result_certainty = 0.5f;
  EXPECT_NEAR(zone_point_mal_value(*e, 1, 5, 5, 4, 6), t <= 2 ? 0.5 * t : t - 1, 1e-6);
  own->life_grade = enemy->life_grade = 1;  // settled groups count nothing
  EXPECT_EQ(zone_point_mal_value(*e, 1, 5, 5, 4, 6), 0.0);
}

// A black stone at (10,10) takes eye space of the white group at (12,10),
// whose zone holds (10,10) and (11,10); a white answer stands far away.
TEST(SpaceChange, LocalChangeIgnoresAPointOrLess) {
  auto e = strong_position("X . O", at(10, 10));
  place(*e, "O", at(16, 16));
  const int w = chain_at(*e, 12, 10);
  set_group(*e, 1, {w}, 0.5f);
  MalRecord* m = e->mal_ptr(1);
  m->p_saf = 0.5f, m->ext_value = 0.2f, m->eye_space = 10, m->gung = 10, m->size = 2;
  for (int x = 14; x <= 18; ++x)
    for (int y = 14; y <= 18; ++y) e->eye_value_white[x][y] = eye_point_value(*e, x, y, -1);
  e->cur_side = 1;
  e->trial_strength[10][10] = 1.0f;
  m->zone[10][10] = 2;
  e->eye_value_white[10][10] = 1.0f;
  EXPECT_EQ(local_mal_space_change(*e, 1, 10, 10, 16, 16), 0.0f);  // D = -1: ignored
  m->zone[11][10] = 2;
  e->eye_value_white[11][10] = 1.0f;  // now touched by black: 1 -> 0, D = -2 -> -1
  const float v = float(mal_space_loss_value(*e, 1, 1) * 2);
  EXPECT_GT(v, 0);
  EXPECT_FLOAT_EQ(local_mal_space_change(*e, 1, 10, 10, 16, 16), v);
  EXPECT_FLOAT_EQ(local_mal_space_change(*e, -1, 10, 10, 16, 16), -v);
}

// A safe black chain between two weak white groups: capturing it is worth
// what the groups' weakness puts at stake, once the eye space is enough.
// The white stones themselves stand (status 4); only their groups are weak.
TEST(SpaceChange, CaptureStakeOfASafeChain) {
  auto e = strong_position("O X O", at(5, 5));
  const int b = chain_at(*e, 6, 5), w1 = chain_at(*e, 5, 5), w2 = chain_at(*e, 7, 5);
  set_group(*e, 1, {w1}, 0.3f);
  set_group(*e, 2, {w2}, 0.7f);
  set_group(*e, 3, {b}, 0.9f);
  e->dol_status[w1] = e->dol_status[w2] = 4;
  e->mal_ptr(1)->eye_space = 6, e->mal_ptr(2)->eye_space = 0;
  float weights[kMalCap] = {};
  weights[1] = 10, weights[2] = 20;
  e->dol_status[b] = 3;
  EXPECT_EQ(dol_capture_stake(*e, b, weights), 0.0);
  e->dol_status[b] = 4;  // one stone: eye gain 2, base 10 + 6 = 16, f = 0.6
  EXPECT_NEAR(dol_capture_stake(*e, b, weights), (1.0 * 10 + (0.8 - 0.7) * 1.5 * 20) * 0.6, 1e-5);
  // Dead white stones control the points around the black one: its capture
  // makes no eye, so it puts nothing at stake.
  e->dol_status[w1] = e->dol_status[w2] = 0;
  EXPECT_EQ(dol_capture_stake(*e, b, weights), 0.0);
}

// Black (5,5) between a shaky white stone next to it and one a jump away;
// the black stone (5,7) shares the liberty (5,6) with it.
TEST(SpaceChange, ThreatValuesOfEnemyAndSharingChains) {
  auto e = strong_position("O X . O\n. . . .\n. X . .", at(4, 5));
  const int d = chain_at(*e, 5, 5), next = chain_at(*e, 4, 5), far = chain_at(*e, 7, 5);
  const int mate = chain_at(*e, 5, 7);
  float worth[kDolCap] = {0};
  worth[d] = 3, worth[next] = 2, worth[far] = 4, worth[mate] = 10;
  e->dol_status[d] = 4;
  e->dol_value2[d] = 9;
  set_dol_link_at(*e, d, mate, 0.5f);
  const double enemies = 2 * 0.5 * 1.15 * 1.5 + 4 * 0.5 * 0.85 * 1.5;
  struct Case {
    float safety;
    double share;
  };
  const Case cases[] = {{0.05f, 0}, {0.3f, 0.45 * 0.2 * 3.3}, {0.5f, 0.45}, {0.8f, 0.2}};
  for (const Case& c : cases) {
    e->dol_ptr(mate)->safety = c.safety;
    float out = 0;
    dol_threat_values(*e, d, worth, &out);
    const double want = enemies + 10 * c.share * (0.5 * 0.6 + 0.4) * 1.5;
    EXPECT_NEAR(out, want, 1e-5) << c.safety;
    EXPECT_NEAR(e->dol_value[d], want + 3, 1e-5);
  }
  EXPECT_EQ(e->dol_value2[d], 9.0f);
  e->dol_status[d] = 1;
  float out = 0;
  dol_threat_values(*e, d, worth, &out);
  EXPECT_NEAR(out, 0.6 * (enemies + 10 * 0.2 * 0.7 * 1.5), 1e-5);
}

}  // namespace
}  // namespace tavik::test
