#include <gtest/gtest.h>

#include "groups/standin_group_safety.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

TEST(GroupServiceStandIns, SpaceLossNeverDropsBelowZeroNorForALargeGung) {
  auto e = strong_position("");
  MalRecord* m = e->mal_ptr(1);
  m->saf = 0.3f;
  m->p_saf = 0.5f;
  m->eye_space = 10.0f;
  EXPECT_FLOAT_EQ(mal_safety_after_space_loss(*e, 1, 20.0f), 0.0f);
  EXPECT_FLOAT_EQ(mal_safety_after_space_loss(*e, 1, 2.0f), 0.2f);
  m->gung = 65.0f;
  EXPECT_FLOAT_EQ(mal_safety_after_space_loss(*e, 1, 20.0f), 0.3f);
  m->gung = 0.0f;
  m->eye_space = 0.0f;
  EXPECT_FLOAT_EQ(mal_safety_after_space_loss(*e, 1, 5.0f), 0.3f);
}

TEST(GroupServiceStandIns, ThreatValuesWriteTheFirstWorthOnly) {
  // Black (5,5) between a shaky white stone next to it and one a jump away.
  auto e = strong_position("O X . O", at(4, 5));
  const int d = chain_at(*e, 5, 5), next = chain_at(*e, 4, 5), far = chain_at(*e, 7, 5);
  float worth[kDolCap] = {0};
  worth[d] = 3.0f;
  worth[next] = 2.0f;
  worth[far] = 4.0f;
  e->dol_status[d] = 4;
  e->dol_value2[d] = 9.0f;
  float out = 0;
  dol_threat_values(*e, d, worth, &out);
  const float want = float(2.0f * 0.5 * 1.15 * 1.5) + float(4.0f * 0.5 * 0.85 * 1.5);
  EXPECT_NEAR(out, want, 1e-5);
  EXPECT_NEAR(e->dol_value[d], want + 3.0f, 1e-5);
  EXPECT_EQ(e->dol_value2[d], 9.0f);
}

}  // namespace
}  // namespace tavik::test
