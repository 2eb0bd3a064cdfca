// The se map: base values from the trial move values, the diagonal contact
// bonus, the top value, the move trial of the best points and the compress limit.
#include <gtest/gtest.h>

#include <cstring>

#include "board/core.h"
#include "support/diagram.h"
#include "territory/force_internal.h"
#include "territory/move_maps_fixture.h"
#include "territory/territory_maps.h"

namespace tavik {
namespace {

using test::at;
using test::position;

// One white stone on (15,15); black to move with the given trial move values and force.
GoEngine& lone_white(int level) {
  GoEngine& e = position("O", at(15, 15));
  make_strength_maps(e);
  e.cur_side = 1;
  e.level = level;
  e.move_number = 40;
  e.trial_move_value[10][10] = 1.0f;
  e.force_map[10][10] = -0.9f;  // opponent influence exactly 0.9: f = 1
  e.trial_move_value[10][12] = 1.0f;
  e.force_map[10][12] = -0.95f;  // 0.95: f = 0.5
  e.trial_move_value[14][14] = 1.0f;  // diagonal to the white stone: x 1.1
  e.trial_move_value[3][3] = -0.5f;
  e.force_map[3][3] = -1.2f;  // beyond 1.0 the factor turns negative
  return e;
}

TEST(MakeSeMap, BaseValuesWithTheDiagonalBonusAtLowLevels) {
  for (int level : {1, 2}) {
    GoEngine& e = lone_white(level);
    auto before = test::copy_engine(e);
    MoveMap se = {};
    make_se_map(e, se);
    EXPECT_EQ(se[10][10], 145);
    EXPECT_EQ(se[10][12], 90);  // (0.5 x 0.75 + 0.25) x 145
    EXPECT_EQ(se[14][14], 159);
    EXPECT_EQ(se[3][3], static_cast<int>(((-2.0f) * 0.75f + 0.25f) * -0.5f * 145));
    EXPECT_EQ(se[15][15], 0);
    EXPECT_EQ(e.se_top_value, 90);  // the third largest
    EXPECT_EQ(e.se_reply_total, 0);
    EXPECT_EQ(e.se_reply_own, 0);
    e.se_top_value = before->se_top_value;
    EXPECT_EQ(test::engine_diff(*before, e), "");
  }
  GoEngine& e = lone_white(3);  // before move 30 no refinement; the fourth largest
  e.move_number = 29;
  MoveMap se = {};
  make_se_map(e, se);
  EXPECT_EQ(se[10][10], 145);
  EXPECT_EQ(e.se_top_value, 90);  // (3,3) is 90 too
  e.result_certainty = 1.0f;
  make_se_map(e, se);
  EXPECT_EQ(se[10][12], static_cast<int>(0.25f * 145));
}

// The side to move with a trial stone on (10,10) in the open.
GoEngine& open_trial() {
  GoEngine& e = test::middle_game(1);
  e.trial_strength[10][10] = 1.0f;
  e.se_reply_own = -10;    // the move keeps 10 more points of its own
  e.se_reply_total = -50;  // and the best reply takes 50 less
  return e;
}

TEST(RefineSeByReply, WithoutAQualifyingReplyTheTrialGainsNothing) {
  GoEngine& e = open_trial();
  FloatMap before_map = {}, replies = {};
  MoveMap se = {};
  se[10][10] = 50;
  auto copy = test::copy_engine(e);
  refine_se_by_reply(e, 10, 10, se, before_map, 0.8f, replies);
  EXPECT_EQ(se[10][10], 50);
  EXPECT_EQ(test::diff_beside_force_scratch(*copy, e), "");
}

// The same trial on a board without white stones where white's influence
// holds every point: no side fences off any area, before the move or after
// it and a reply, so the gains are the references themselves.
GoEngine& fenceless_trial() {
  GoEngine& e = position(".", at(1, 1));
  e.move_number = 60;
  test::analyse_maps(e, 1);
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j) e.white_force_sum[i][j] = -1.0f;
  refresh_force_map(e);
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j) e.force_map_neg[i][j] = 0.0f - e.force_map[i][j];
  e.se_reply_own = -10;
  e.se_reply_total = -50;
  return e;
}

TEST(RefineSeByReply, RaisesToWhatTheMoveSecuresAndNeverLowers) {
  GoEngine& e = fenceless_trial();
  FloatMap before_map = {}, replies = {};
  replies[3][10] = 0.8f;  // one reply, far from the move
  const struct {
    float strength;
    int start;
    float want;
  } cases[] = {
      {1.0f, 0, 1.35f * (0.4f * 10 + 50) * 0.8f * 100},
      {0.6f, 0, 1.35f * (0.4f * 10 + 50) * 0.666f * 0.6f * 0.8f * 100},
      {0.9f, 0, 1.35f * (0.4f * 10 + 50) * 0.8f * 100},
      {1.0f, 9000, 9000},
  };
  for (const auto& c : cases) {
    e.trial_strength[10][10] = c.strength;
    MoveMap se = {};
    se[10][10] = c.start;
    auto copy = test::copy_engine(e);
    refine_se_by_reply(e, 10, 10, se, before_map, 0.8f, replies);
    EXPECT_NEAR(se[10][10], c.want, 1.5) << c.strength;
    EXPECT_EQ(test::diff_beside_force_scratch(*copy, e), "");
  }
}

TEST(WeakGroupHelp, RampsWithTheGainAndCompressesLargeGroups) {
  GoEngine& e = position(R"(
      . X .
      . . .
  )", at(10, 9));
  test::set_group(e, 1, {e.dol_pan[11][9]}, 0.25f);
  e.mal_ptr(1)->size = 40;  // counts as 35
  e.dol_status[e.dol_pan[11][9]] = 4;
  e.real_dolnumber = e.dolnumber;
  ASSERT_TRUE(fmake_do(e, 10, 10, 1, 1, kSlotTrial));
  e.dol_status[e.dol_pan[10][10]] = 4;  // a lone trial stone counts as safe in the se trial
  const struct {
    int gain;
    float want;
  } cases[] = {{1, 0.0f}, {2, 0.0f}, {6, 17.5f}, {10, 35.0f}, {100, 35.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(weak_group_help(e, 10, 10, 1, c.gain), c.want) << c.gain;
  recover(e, 10, 10, kSlotTrial);
}

TEST(MakeSeMap, RefinementAtLevelFiveLeavesTheEngineAsFound) {
  for (int side : {1, -1}) {
    GoEngine& low = test::middle_game(side, 2);
    MoveMap base = {};
    make_se_map(low, base);
    GoEngine& e = test::middle_game(side, 5);
    auto before = test::copy_engine(e);
    MoveMap se = {};
    make_se_map(e, se);
    before->se_reply_total = e.se_reply_total;
    before->se_reply_own = e.se_reply_own;
    before->se_top_value = e.se_top_value;
    EXPECT_EQ(test::diff_beside_force_scratch(*before, e), "") << side;
    // Only the side shapes on lines 3, 4, 16 and 17 lower a value.
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        const bool side_line = x == 3 || x == 4 || x == 16 || x == 17 || y == 3 || y == 4 || y == 16 || y == 17;
        if (!side_line) {
          EXPECT_GE(se[x][y], base[x][y]) << x << "," << y;
        }
      }
  }
}

TEST(SetCompressLimit, FourthBestCombination) {
  auto owner = test::new_engine();
  GoEngine& e = *owner;
  MoveMap se = {}, esc = {}, esc2 = {};
  se[1][1] = 100;
  se[1][2] = 100;
  se[1][3] = 100;
  set_compress_limit(e, se, esc, esc2);
  EXPECT_EQ(e.compress_limit, 0);  // only three positive combinations
  se[1][4] = 100;
  set_compress_limit(e, se, esc, esc2);
  EXPECT_EQ(e.compress_limit, 100);  // equal values fill the ranks one by one
  esc[2][1] = 30;
  esc2[2][1] = 40;
  se[2][1] = 61;  // 70 + 30.5
  se[2][2] = 200;
  esc[2][2] = 300;  // 300 + 100
  set_compress_limit(e, se, esc, esc2);
  EXPECT_EQ(e.compress_limit, 100);
  se[3][3] = 150;
  se[3][4] = 150;
  set_compress_limit(e, se, esc, esc2);
  EXPECT_EQ(e.compress_limit, 100);  // 400, 150, 150, then 100.5 truncated
  se[3][5] = 150;
  set_compress_limit(e, se, esc, esc2);
  EXPECT_EQ(e.compress_limit, 150);
}

}  // namespace
}  // namespace tavik
