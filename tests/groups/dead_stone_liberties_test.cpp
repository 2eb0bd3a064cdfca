#include <gtest/gtest.h>

#include "groups/eyes_fixture.h"
#include "groups/point_values.h"
#include "groups/vital_lists.h"
#include "groups/vital_points.h"

namespace tavik::test {
namespace {

// A dead white stone on (10,10) gives black a real eye; extended to its only
// liberty (10,11) it makes two stones whose space is false (two safe white
// stones on its far diagonals), so the extension is a candidate of both lists:
// a point already listed at 4.0 rises to 5.0 for the defence, 6.0 for the attack.
TEST(DeadStoneLiberties, ExtensionThatLeavesNoEyeRaisesDefenceToFiveAttackToSix) {
  auto e = eye_position(R"(
      . . . . . . .
      . X X X . . .
      . X O X . . .
      . X . X . . .
      . O . O . . .
      . . . . . . .
  )", at(8, 8));
  const int m = eye_group(*e, 1, at(9, 9), at(11, 11));
  // No area points: the list holds only what the single stone adds.
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e->mal_ptr(m)->zone[x][y] == 2) e->mal_ptr(m)->zone[x][y] = 0;
  const int w = chain_at(*e, 10, 10);
  e->dol_status[w] = 0;
  ASSERT_EQ(dol_eye_gain_base(*e, w), 2);
  const int enemy[2] = {1, w}, friends[1] = {0};
  struct Case {
    const char* name;
    bool listed;
    float defence, attack;
  };
  const Case cases[] = {
      {"listed at 4.0", true, 5.0f, 6.0f},
      {"not listed yet", false, 6.0f, 6.0f},
  };
  for (const Case& c : cases) {
    int dx[kVitalListCap] = {}, dy[kVitalListCap] = {}, ax[kVitalListCap] = {}, ay[kVitalListCap] = {};
    float dv[kVitalListCap] = {}, av[kVitalListCap] = {};
    if (c.listed) {
      append_candidate(dx, dy, dv, 10, 11, 4.0f);
      append_candidate(ax, ay, av, 10, 11, 4.0f);
    }
    gen_mal_defence_moves(*e, m, dx, dy, enemy, friends, dv);
    gen_mal_attack_moves(*e, m, ax, ay, enemy, av);
    ASSERT_EQ(dx[0], 1) << c.name;
    ASSERT_EQ(ax[0], 1) << c.name;
    EXPECT_EQ(dx[1] * 100 + dy[1], 1011) << c.name;
    EXPECT_EQ(ax[1] * 100 + ay[1], 1011) << c.name;
    EXPECT_FLOAT_EQ(dv[1], c.defence) << c.name;
    EXPECT_FLOAT_EQ(av[1], c.attack) << c.name;
  }
}

}  // namespace
}  // namespace tavik::test
