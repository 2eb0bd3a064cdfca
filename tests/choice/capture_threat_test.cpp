// The capture-threat pass: which points are tried, the weight of a threat,
// the capture value written into final_map2 and the nearly dead own chains
// written into capture_value_map.
#include "choice/capture_threat.h"

#include <gtest/gtest.h>

#include "board/trial.h"
#include "groups/search_scratch.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

// A white chain of three stones with two liberties under a black wall; each
// chain its own group, black to play.
GoEngine& three_stone_threat() {
  GoEngine& e = position(R"(
      . X X X .
      X O O O X
      . . . . .
  )", at(5, 5));
  e.cur_side = 1;
  int m = 0;
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] >= 1) set_group(e, ++m, {d}, 0.7f);
  const int w = chain_at(e, 6, 6);
  e.mal_ptr(e.mal_dol[w])->saf = 0.5f;
  e.dol_status[w] = 3;
  e.dol_value2[w] = 10.0f;
  e.dol_value[w] = 5.0f;
  return e;
}

TEST(CaptureThreat, AThreeStoneChainCapturedAfterTheSecondStoneIsWorthNineHundred) {
  GoEngine& e = three_stone_threat();
  ASSERT_EQ(e.dol_face[chain_at(e, 6, 6)], 3);
  // The stone under the chain leaves it two liberties; black to move captures
  // it. val = 0.8 x 10 + 0.2 x 5 = 9, f = 1.0 at weight 1.0, sw = 1.0.
  ASSERT_TRUE(fmake_do(e, 6, 7, 1, 1, 26));
  read_capture_threat(e, 6, 7, 1, 1.0f);
  EXPECT_EQ(e.pan[6][7], 1);  // the stone is left standing
  recover(e, 6, 7, 26);
  EXPECT_GE(e.final_map2[6][7], 900);
}

TEST(CaptureThreat, WeightOfAThreatByTheBestNearbySafety) {
  EXPECT_FLOAT_EQ(capture_threat_weight(0.7f), 1.0f);
  EXPECT_FLOAT_EQ(capture_threat_weight(0.4f), 0.86f);
  EXPECT_FLOAT_EQ(capture_threat_weight(0.0f), 0.3f);
}

TEST(CaptureThreat, AStoneOfStrengthPointEightEightIsTriedButReadsNoThreat) {
  GoEngine& e = three_stone_threat();
  // No enemy chain in atari next to (6,7): strength 0.88 plays the stone
  // (flag 1) but does not read the threat (0.88 is not above 0.9); 0.8 is
  // not even tried.
  e.trial_strength[6][7] = 0.88f;
  e.trial_strength[7][7] = 0.8f;
  const auto before = copy_engine(e);
  capture_threat_prepass(e);
  EXPECT_EQ(e.final_map2[6][7], 0);
  EXPECT_EQ(e.final_map2[7][7], 0);
  e.trial_strength[6][7] = 0.95f;
  capture_threat_prepass(e);
  EXPECT_GE(e.final_map2[6][7], 900);
  e.final_map2[6][7] = 0;
  e.trial_strength[6][7] = 0.88f;
  keep_search_scratch(*before, e);
  EXPECT_EQ(engine_diff(*before, e), "");  // every trial stone was taken back
}

TEST(CaptureThreat, ANearlyDeadOwnChainJoinedToASafeGroupMarksItsWorth) {
  GoEngine& e = position(R"(
      . . . . .
      . X . X .
      . . . . .
  )", at(5, 5));
  e.cur_side = 1;
  const int weak = chain_at(e, 6, 6);
  const int safe = chain_at(e, 8, 6);
  set_group(e, 1, {weak}, 0.1f);
  set_group(e, 2, {safe}, 0.9f);
  e.dol_value2[weak] = 6.0f;
  e.dol_value2[safe] = 20.0f;
  e.capture_value_map[7][6] = 800;
  note_capture_value(e, 7, 6, 1);
  EXPECT_EQ(e.capture_value_map[7][6], 800);  // only raised
  e.capture_value_map[7][6] = 100;
  note_capture_value(e, 7, 6, 1);
  EXPECT_EQ(e.capture_value_map[7][6], 600);  // the weak chain, not the safe one
}

}  // namespace
}  // namespace tavik::test
