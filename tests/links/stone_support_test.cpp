#include "links/stone_support.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/core.h"
#include "links/link_fixture.h"
#include "support/groups.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// A black stone on (10,10) extends the pair on (9,10)-(9,11) of a group of
// safety saf, next to a partner stone: a firm diagonal partner lifts the
// stone's figure above 0.96, a two-space jump (link about 0.76) to between
// 0.92 and 0.96, and without a partner it stays at 0.88. A figure above 0.92
// is capped at 0.92, and one above 0.96 next to a group safer than 0.85 at
// 0.88. The point offers no extension, so the figures are the capped values
// themselves and the second is three quarters of the first.
TEST(StoneSupport, TrialStoneFigureIsCappedLowerNextToASafeGroup) {
  struct Case {
    const char* name;
    At partner;
    float saf, want;
  } cases[] = {
      {"firm partner, safe group", at(11, 11), 0.9f, 0.88f},
      {"firm partner, weaker group", at(11, 11), 0.8f, 0.92f},
      {"jump partner, safe group", at(13, 10), 0.9f, 0.92f},
      {"no partner", at(0, 0), 0.9f, 0.88f},
  };
  for (const Case& k : cases) {
    auto e = link_position(R"(
        X
        X
    )", at(9, 10));
    if (k.partner.x > 0) {
      play_stone(*e, 1, k.partner.x, k.partner.y);
      settle(*e);
    }
    e->cur_side = 1;
    set_group(*e, 1, {chain_at(*e, 9, 10)}, k.saf);
    if (k.partner.x > 0) set_group(*e, 2, {chain_at(*e, k.partner.x, k.partner.y)}, 0.5f);
    std::vector<float> values(kDolCap, 1.0f);
    float out1 = -1, out2 = -1;
    unchanged(*e, [&] {
      find_dolm_safety1_d(*e, 10, 10, &out1, &out2, values.data());
      return 0;
    });
    EXPECT_FLOAT_EQ(out1, k.want) << k.name;
    EXPECT_FLOAT_EQ(out2, 0.75f * k.want) << k.name;
  }
}

// The chains around a trial stone take their safeties afresh, each read by
// itself: whatever values the caller held for them, the figures are the same,
// however many chains stand around the stone.
TEST(StoneSupport, EveryChainAroundTheTrialStoneIsReadAfresh) {
  auto e = link_position(R"(
      . O . .
      O . O .
      . X . O
      . . X .
  )", at(9, 9));
  e->cur_side = 1;
  // The chains around the stone, as the stone itself finds them.
  std::vector<int> around;
  ASSERT_TRUE(fmake_do(*e, 10, 10, 1, 1, kSlotTrial));
  e->found_count = 0;
  dol_side_enemy_cross(*e, e->dol_pan[10][10]);
  side_dol_jump_diag(*e, 1, 10, 10);
  side_dol_jump_diag(*e, -1, 10, 10);
  for (int i = 1; i <= e->found_count; ++i) around.push_back(e->found_list[i]);
  recover(*e, 10, 10, kSlotTrial);
  ASSERT_GE(around.size(), 3u);
  float figures[2][2];
  for (int k = 0; k < 2; ++k) {
    std::vector<float> values(kDolCap, 0.6f);
    for (int d : around) values[d] = k == 0 ? 0.0f : 1.0f;
    find_dolm_safety1_d(*e, 10, 10, &figures[k][0], &figures[k][1], values.data());
  }
  EXPECT_FLOAT_EQ(figures[0][0], figures[1][0]);
  EXPECT_FLOAT_EQ(figures[0][1], figures[1][1]);
}

}  // namespace
}  // namespace tavik::test
