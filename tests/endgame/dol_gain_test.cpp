// The chain gain of a trial move: the early exits, the capture of a weak
// chain, and the engine left as it was.
#include "endgame/dol_gain.h"

#include <gtest/gtest.h>

#include <vector>

#include "links/chain_safety.h"
#include "links/liberty_safety.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

// White's stone on (10, 10) in atari between black's three; its liberty (10, 11).
// Black is to move; black's groups have safety own_saf, white's white_saf.
GoEngine& atari_position(float own_saf, float white_saf) {
  GoEngine& e = position(R"(
    . X .
    X O X
    . . .
  )", at(9, 9));
  int m = 0;
  for (int d = 1; d <= e.dolnumber; ++d) {
    if (e.dol_stones[d] <= 0) continue;
    const bool white = e.color_of_dol[d] == -1;
    set_group(e, ++m, {d}, white ? white_saf : own_saf);
    e.dol_value[d] = white ? 6.0f : 3.0f;
    e.dol_ptr(d)->safety = white ? 0.3f : 0.9f;
  }
  e.cur_side = 1;
  return e;
}

std::vector<float> safeties(const GoEngine& e, float v) { return std::vector<float>(e.dolnumber + 2, v); }

TEST(DolGain, CapturingAWeakChainGainsItsStakeAndLeavesTheEngineAsItWas) {
  GoEngine& e = atari_position(0.5f, 0.3f);
  const int target = e.dol_pan[9][10];
  const auto values = safeties(e, 0.9f);
  const auto before = copy_engine(e);
  float out = -1.0f;
  trial_move_dol_gain(e, 10, 11, target, values.data(), &out);
  EXPECT_GT(out, 0.0f);
  EXPECT_EQ(engine_diff(*before, e), "");
  EXPECT_EQ(e.dol_value[target], 3.0f);
  // With the chains' own face safeties, a stone far away changes no stake.
  std::vector<float> own(e.dolnumber + 2, 0.0f);
  for (int d = 1; d <= e.dolnumber; ++d) own[d] = dol_face_safety(e, d);
  spread_face_safety(e, own.data());
  trial_move_dol_gain(e, 3, 3, target, own.data(), &out);
  EXPECT_EQ(out, 0.0f);
  EXPECT_EQ(engine_diff(*before, e), "");
}

TEST(DolGain, OccupiedOrSuicidePointsGiveNothingWithoutATrialMove) {
  GoEngine& e = position(R"(
    . X .
    X . X
    . X .
  )", at(9, 9));
  for (int d = 1; d <= e.dolnumber; ++d) set_group(e, d, {d}, 0.5f);
  e.cur_side = -1;
  const auto values = safeties(e, 0.9f);
  const auto before = copy_engine(e);
  float out = -1.0f;
  trial_move_dol_gain(e, 10, 10, e.dol_pan[10][9], values.data(), &out);
  EXPECT_EQ(out, 0.0f) << "suicide for white";
  out = -1.0f;
  trial_move_dol_gain(e, 10, 9, e.dol_pan[10][9], values.data(), &out);
  EXPECT_EQ(out, 0.0f) << "occupied";
  EXPECT_EQ(engine_diff(*before, e, every_byte()), "");
}

// Next to a nearly dead white group: nothing with one black group of safety 0.9, a measurement with 0.8.
TEST(DolGain, NoMeasurementBesideANearlyDeadGroupAndOneSafeOwnGroup) {
  struct Case {
    float own_saf;
    bool measured;
  };
  for (const Case& c : {Case{0.9f, false}, Case{0.8f, true}}) {
    GoEngine& e = position(". X O", at(9, 10));
    set_group(e, 1, {e.dol_pan[10][10]}, c.own_saf);
    set_group(e, 2, {e.dol_pan[11][10]}, 0.02f);
    e.dol_value[e.dol_pan[11][10]] = 6.0f;
    e.dol_ptr(e.dol_pan[11][10])->safety = 0.3f;
    e.cur_side = 1;
    const auto values = safeties(e, 0.9f);
    const auto before = copy_engine(e);
    float out = -1.0f;
    trial_move_dol_gain(e, 11, 11, e.dol_pan[10][10], values.data(), &out);
    EXPECT_GE(out, 0.0f);
    if (!c.measured) EXPECT_EQ(out, 0.0f);
    EXPECT_EQ(engine_diff(*before, e), "") << c.own_saf;
  }
}

}  // namespace
}  // namespace tavik::test
