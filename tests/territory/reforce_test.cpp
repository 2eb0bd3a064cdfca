// The re-force after a new stone: the engine's real stone, the territory
// measure of a trial stone, a trial stone applied to the planes, and several
// trial stones at once.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "board/core.h"
#include "support/diagram.h"
#include "territory/force.h"
#include "territory/force_fixture.h"
#include "territory/force_internal.h"

namespace tavik {
namespace {

using test::at;
using test::position;

// A middle-game corner with stones of both colours, analysed as a think does.
GoEngine& fight() {
  GoEngine& e = position(R"(
      . . . . . . . . .
      . . . X . . . . .
      . . X O O . X . .
      . . X O . . . . .
      . X O . . O . . .
      . . . X . . . . .
      . . . . . . . . .
  )", at(2, 2));
  e.move_number = 40;  // past the opening: hidden far stones are dropped
  test::analyse_force(e);
  make_trial_stone_maps(e);
  return e;
}

TEST(FinalReForce, DoesNothingBeforeTheFirstThink) {
  GoEngine& e = position(R"(
      X . O
      . X .
  )", at(5, 5));
  e.cur_side = 1;
  ASSERT_TRUE(play_move(e, 9, 9));
  auto before = test::copy_engine(e);
  final_re_force(e, 9, 9, -1);
  EXPECT_EQ(test::engine_diff(*before, e, {true, {}}), "");
}

TEST(FinalReForce, TwoStonesAgreeWithTheRebuild) {
  // Each stone sees only the other, so the update for the second stone gives
  // the same spreads, sums and force values as a rebuild of both.
  GoEngine& e = position("X", at(4, 4));
  test::analyse_force(e);
  e.cur_side = 1;
  ASSERT_TRUE(play_move(e, 10, 10));
  e.dol_ptr(e.dol_pan[10][10])->safety = dol_face_safety(e, e.dol_pan[10][10]);
  const auto safeties = test::copy_engine(e);
  final_re_force(e, 10, 10, -1);
  auto rebuilt = test::copy_engine(*safeties);
  full_re_force(*rebuilt);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      ASSERT_NEAR(e.black_force_sum[x][y], rebuilt->black_force_sum[x][y], 1e-6) << x << "," << y;
      ASSERT_NEAR(e.white_force_sum[x][y], rebuilt->white_force_sum[x][y], 1e-6) << x << "," << y;
      ASSERT_NEAR(e.force_map[x][y], rebuilt->force_map[x][y], 1e-6) << x << "," << y;
      for (int n = 1; n <= 2; ++n) {
        ASSERT_NEAR(e.move_rec_ptr(n)->spread[x][y], rebuilt->move_rec_ptr(n)->spread[x][y], 1e-6);
        ASSERT_NEAR(e.move_rec_ptr(n)->applied[x][y], rebuilt->move_rec_ptr(n)->applied[x][y], 1e-6);
      }
    }
  EXPECT_EQ(e.force_map[10][10], 0.0f);  // until the next init_force
  EXPECT_EQ(e.move_rec_ptr(1)->spread[10][10], 0.0f);
  EXPECT_EQ(e.move_rec_ptr(2)->applied[10][10], 0.0f);
  // Safeties are put back.
  for (int d = 1; d <= e.dolnumber; ++d) EXPECT_EQ(e.dol_ptr(d)->safety, safeties->dol_ptr(d)->safety);
}

TEST(FinalReForce, ReSpreadsTheChainsAroundEvenWhenHidden) {
  // (13,10) and (14,10) stand behind (12,10) as seen from (10,10), but their
  // chain touches the new stone, so they take its shadow too.
  GoEngine& e = position(". O O O O", at(10, 10));
  e.move_number = 20;
  test::analyse_force(e);
  const float before = stone_force_record(e, 14, 10)->spread[9][11];
  ASSERT_NE(before, 0.0f);
  e.cur_side = -1;
  ASSERT_TRUE(play_move(e, 10, 10));
  final_re_force(e, 10, 10, 1);
  bool far_listed = false;
  for (int k = 1; k <= e.respread_count; ++k) {
    EXPECT_FALSE(e.respread_x[k] == 10 && e.respread_y[k] == 10) << "the new stone itself";
    far_listed |= e.respread_x[k] == 14 && e.respread_y[k] == 10;
  }
  EXPECT_TRUE(far_listed);
  // (9,11) lies on the lateral side of the first ring behind the black stone.
  const float step = 0.851f / 3;
  EXPECT_FLOAT_EQ(stone_force_record(e, 14, 10)->spread[9][11], before * (0.851f - 2 * step));
}

TEST(FinalReForce, TopsTheListUpToTwentyOneEntries) {
  // A white chain of 38 stones touches the new black stone: its stones join
  // the visible ones only while the list holds 20 entries or fewer, each once,
  // and the new stone, listed with its own chain, is taken out again.
  GoEngine& e = position(R"(
      O O O O O O O O O O O O O O O O O O O
      O O O O O O O O O O O O O O O O O O O
  )", at(1, 9));
  e.move_number = 40;
  test::analyse_force(e);
  e.cur_side = -1;
  ASSERT_TRUE(play_move(e, 10, 11));
  final_re_force(e, 10, 11, 1);
  EXPECT_EQ(e.respread_count, 20);
  for (int k = 1; k <= e.respread_count; ++k) {
    EXPECT_FALSE(e.respread_x[k] == 10 && e.respread_y[k] == 11) << "the new stone itself";
    for (int i = 1; i < k; ++i)
      EXPECT_FALSE(e.respread_x[i] == e.respread_x[k] && e.respread_y[i] == e.respread_y[k])
          << e.respread_x[k] << "," << e.respread_y[k] << " listed twice";
  }
}

TEST(FinalReForce, RecordsTheStoneOfALateMove) {
  GoEngine& e = position("X", at(4, 4));
  test::analyse_force(e);
  const auto before = test::copy_engine(e);
  e.move_number = 699;
  e.cur_side = 1;
  ASSERT_TRUE(play_move(e, 16, 16));
  ASSERT_EQ(e.move_pan[16][16], 700);
  final_re_force(e, 16, 16, -1);
  const MoveForceRecord* rec = e.move_rec_ptr(700);
  EXPECT_LT(rec->spread[16][17], 0.0f);
  EXPECT_LT(rec->applied[10][10], 0.0f);
  EXPECT_FLOAT_EQ(e.white_force_sum[10][10], before->white_force_sum[10][10] + rec->applied[10][10]);
  EXPECT_EQ(rec->spread[16][16], 0.0f);
  EXPECT_EQ(e.force_map[16][16], 0.0f);
}

TEST(TempReForce, IsRepeatableAndLeavesTheSums) {
  GoEngine& e = fight();
  for (const auto& p : {at(7, 5), at(3, 3), at(10, 9)}) {
    for (int c : {1, -1}) {
      ASSERT_TRUE(fmake_do(e, p.x, p.y, 1, c, kSlotTrial));
      e.cur_side = c;
      auto before = test::copy_engine(e);
      temp_re_force(e, p.x, p.y, c);
      const float own = trial_gain(e)[0];
      const float opp = trial_gain(e)[1];
      EXPECT_EQ(test::diff_beside_force_scratch(*before, e), "") << p.x << "," << p.y << " colour " << c;
      temp_re_force(e, p.x, p.y, c);
      EXPECT_EQ(trial_gain(e)[0], own);
      EXPECT_EQ(trial_gain(e)[1], opp);
      EXPECT_TRUE(own != 0.0f || opp != 0.0f) << p.x << "," << p.y << " colour " << c;
      recover(e, p.x, p.y, kSlotTrial);
    }
  }
}

// temp_re_force worked out plainly from the spread steps, for a list that
// is not empty: the trial stone's spread shadowed by the stones it sees goes
// into its colour's sum, every listed stone's spread shadowed by the trial
// stone replaces its applied map there, and the weighted change of the force
// values at the empty points is the gain.
void plain_temp_re_force(GoEngine& e, int x, int y, int c) {
  FloatMap weights;
  trial_gain_weights(e, weights);
  std::memcpy(e.force_sum_backup_black, e.black_force_sum, sizeof(FloatMap));
  std::memcpy(e.force_sum_backup_white, e.white_force_sum, sizeof(FloatMap));
  collect_respread_stones(e, x, y, kRespreadStones, kRespreadRings);
  ASSERT_GT(e.respread_count, 0);
  const float f = group_strength_factor(e, x, y);
  spread_shadowed_by_list(e, x, y);
  FloatMap& own_sum = force_sum_of(e, c);
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j)
      if (e.pan[i][j] == 0) own_sum[i][j] = own_sum[i][j] + f * e.oriented_force[i][j];
  for (int k = 1; k <= e.respread_count; ++k) {
    const int ex = e.respread_x[k], ey = e.respread_y[k];
    const MoveForceRecord* rec = stone_force_record(e, ex, ey);
    if (rec == nullptr) continue;
    const float fe = group_strength_factor(e, ex, ey);
    for (int i = 1; i <= 19; ++i)
      for (int j = 1; j <= 19; ++j) e.oriented_force[i][j] = fe * rec->spread[i][j];
    shadow_from(e, ex, ey, x, y, kShadowLimit);
    FloatMap& sum = force_sum_of(e, e.pan[ex][ey]);
    for (int i = 1; i <= 19; ++i)
      for (int j = 1; j <= 19; ++j)
        if (e.pan[i][j] == 0) sum[i][j] = sum[i][j] + (e.oriented_force[i][j] - rec->applied[i][j]);
  }
  float own = 0.0f, opp = 0.0f;
  const ForceLimits limits = force_limits(e);
  const int s = e.cur_side;
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j) {
      if (e.pan[i][j] != 0) continue;
      const float now = force_at(e, i, j, limits), old = e.force_map[i][j];
      float a, b;
      if (s > 0) {
        a = now <= 0 ? 0.0f : old <= 0 ? now : now - old;
        b = now <= 0 ? now - old : old <= 0 ? -old : 0.0f;
      } else {
        a = now >= 0 ? 0.0f : old >= 0 ? -now : old - now;
        b = now >= 0 ? old - now : old >= 0 ? old : 0.0f;
      }
      own += weights[i][j] * a;
      opp += weights[i][j] * b;
    }
  float* gain = trial_gain(e);
  gain[0] = own;
  gain[1] = opp;
  const float v = e.cur_side * e.force_map[x][y] * 7;
  if (v > 0) {
    gain[0] -= v;
  } else {
    gain[1] -= v;
  }
  std::memcpy(e.black_force_sum, e.force_sum_backup_black, sizeof(FloatMap));
  std::memcpy(e.white_force_sum, e.force_sum_backup_white, sizeof(FloatMap));
}

// The cells where the shadow of the trial stone on (x,y) turns the sign of a
// zero in the spread of the listed stone on (ex,ey) whose factor is 0; the
// zeros are taken with the signs of its spread.
std::vector<std::pair<int, int>> zero_signs_turned(GoEngine& e, int ex, int ey, int x, int y) {
  const MoveForceRecord* rec = stone_force_record(e, ex, ey);
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j) e.oriented_force[i][j] = 0.0f * rec->spread[i][j];
  FloatMap before;
  std::memcpy(before, e.oriented_force, sizeof(FloatMap));
  shadow_from(e, ex, ey, x, y, kShadowLimit);
  std::vector<std::pair<int, int>> turned;
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j)
      if (e.pan[i][j] == 0 && std::signbit(before[i][j]) != std::signbit(e.oriented_force[i][j]))
        turned.emplace_back(i, j);
  return turned;
}

// Every byte of the engine after temp_re_force of a trial stone of colour c
// on p against the plain steps.
std::string temp_re_force_against_plain(GoEngine& e, test::At p, int c) {
  auto plain = test::copy_engine(e);
  temp_re_force(e, p.x, p.y, c);
  plain_temp_re_force(*plain, p.x, p.y, c);
  return test::engine_diff(*plain, e, test::every_byte());
}

TEST(TempReForce, ListedStonesOfFactorZeroAgreeWithThePlainSteps) {
  GoEngine& e = fight();
  // The chains of the white stones spread with factor 0.
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] > 0 && e.color_of_dol[d] == -1) e.dol_ptr(d)->safety = 0.0f;
  int zero_entries = 0, turned_cases = 0;
  // At (6,7) the shadow of a black trial stone turns the sign of a zero.
  for (const auto& p : {at(7, 5), at(3, 3), at(10, 9), at(6, 7)}) {
    for (int c : {1, -1}) {
      ASSERT_TRUE(fmake_do(e, p.x, p.y, 1, c, kSlotTrial));
      e.cur_side = c;
      collect_respread_stones(e, p.x, p.y, kRespreadStones, kRespreadRings);
      int last = 0;
      for (int k = 1; k <= e.respread_count; ++k)
        if (stone_force_record(e, e.respread_x[k], e.respread_y[k]) != nullptr) last = k;
      std::vector<std::pair<int, int>> turned;
      int turning = 0;  // the entry whose shadow turns them
      for (int k = 1; k < last; ++k) {
        const int ex = e.respread_x[k], ey = e.respread_y[k];
        if (e.pan[ex][ey] != -1 || stone_force_record(e, ex, ey) == nullptr) continue;
        ASSERT_EQ(group_strength_factor(e, ex, ey), 0.0);
        ++zero_entries;
        if (turned.empty() && c == 1) {
          turned = zero_signs_turned(e, ex, ey, p.x, p.y);
          turning = k;
        }
      }
      EXPECT_EQ(temp_re_force_against_plain(e, p, c), "") << p.x << "," << p.y << " colour " << c;
      // A sum at -0 where the applied map is 0 takes the sign of the zero
      // that the shadow leaves: the shadow is cast from there on.
      if (!turned.empty()) {
        ++turned_cases;
        auto planted = test::copy_engine(e);
        for (const auto& [i, j] : turned) {
          e.white_force_sum[i][j] = -0.0f;
          for (int k = 1; k < last; ++k) {
            MoveForceRecord* rec = stone_force_record(e, e.respread_x[k], e.respread_y[k]);
            if (rec != nullptr && e.pan[e.respread_x[k]][e.respread_y[k]] == -1) rec->applied[i][j] = 0.0f;
          }
        }
        EXPECT_EQ(temp_re_force_against_plain(e, p, c), "") << p.x << "," << p.y << " colour " << c;
        std::memcpy(static_cast<void*>(&e), planted.get(), sizeof(GoEngine));
        // As the last entry that spreads, its shadowed zeros stay in oriented_force.
        for (int k = turning + 1; k <= e.respread_count; ++k) e.move_pan[e.respread_x[k]][e.respread_y[k]] = 0;
        EXPECT_EQ(temp_re_force_against_plain(e, p, c), "") << p.x << "," << p.y << " colour " << c;
        std::memcpy(static_cast<void*>(&e), planted.get(), sizeof(GoEngine));
      }
      recover(e, p.x, p.y, kSlotTrial);
    }
  }
  EXPECT_GT(zero_entries, 0);
  EXPECT_GT(turned_cases, 0);
}

TEST(TempReForce, SumsByRowAndByPointAgreeWithThePlainSteps) {
  // Up to move 200 the measure takes its values a row at a time, later point
  // by point.
  GoEngine& e = fight();
  for (const int move : {100, 200, 201, 250}) {
    e.move_number = move;
    for (const auto& p : {at(7, 5), at(10, 9), at(17, 17)})
      for (int c : {1, -1}) {
        ASSERT_TRUE(fmake_do(e, p.x, p.y, 1, c, kSlotTrial));
        e.cur_side = c;
        EXPECT_EQ(temp_re_force_against_plain(e, p, c), "") << p.x << "," << p.y << " colour " << c << " move " << move;
        recover(e, p.x, p.y, kSlotTrial);
      }
  }
}

TEST(TempReForce, TrialStoneOfFactorZeroAgreesWithThePlainSteps) {
  GoEngine& e = fight();
  int spreading = 0;  // trial stones whose own factor is not 0
  // A stone on (3,1) writes edge values off the board, at (1,0) and (2,0).
  for (const auto& p : {at(7, 5), at(3, 3), at(10, 9), at(3, 1)}) {
    for (int c : {1, -1}) {
      ASSERT_TRUE(fmake_do(e, p.x, p.y, 1, c, kSlotTrial));
      e.oriented_force[1][0] = e.oriented_force[2][0] = 0.5f;
      e.cur_side = c;
      if (group_strength_factor(e, p.x, p.y) != 0.0) ++spreading;
      EXPECT_EQ(temp_re_force_against_plain(e, p, c), "") << p.x << "," << p.y << " colour " << c;
      e.dol_ptr(e.dol_pan[p.x][p.y])->safety = 0.0f;
      ASSERT_EQ(group_strength_factor(e, p.x, p.y), 0.0);
      EXPECT_EQ(temp_re_force_against_plain(e, p, c), "") << p.x << "," << p.y << " colour " << c;
      // With no listed stone that spreads, its spread stays in oriented_force.
      auto kept = test::copy_engine(e);
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) e.move_pan[x][y] = 0;
      EXPECT_EQ(temp_re_force_against_plain(e, p, c), "") << p.x << "," << p.y << " colour " << c;
      std::memcpy(static_cast<void*>(&e), kept.get(), sizeof(GoEngine));
      recover(e, p.x, p.y, kSlotTrial);
    }
  }
  EXPECT_GT(spreading, 0);
}

TEST(TempReForceDols, ChangesThePlanesUntilTheCallerRestores) {
  GoEngine& e = fight();
  for (int mode : {1, 0}) {
    auto before = test::copy_engine(e);
    ASSERT_TRUE(fmake_do(e, 7, 5, 1, -1, kSlotMoveSafetyEval));
    e.cur_side = -1;
    temp_re_force_dols(e, 7, 5, -1, mode);
    EXPECT_LT(e.white_force_sum[8][5], before->white_force_sum[8][5]) << "mode " << mode;
    EXPECT_LT(e.force_map[8][6], before->force_map[8][6]) << "mode " << mode;
    EXPECT_EQ(e.force_map[7][5], before->force_map[7][5]);  // the stone's point keeps its value
    recover(e, 7, 5, kSlotMoveSafetyEval);
    restore_force_backups(e);
    e.cur_side = before->cur_side;
    EXPECT_EQ(test::diff_beside_force_scratch(*before, e), "") << "mode " << mode;
  }
}

// The sums move at the empty points alone: the border cells and the points of
// stones keep their sums bit for bit, both under a trial stone applied to the
// planes and under the engine's own stone, whose rows run past the last point.
TEST(ReForceSums, MoveAtEmptyPointsAlone) {
  for (int kind = 0; kind < 3; ++kind) {
    GoEngine& e = fight();
    for (int i = 0; i <= 20; ++i)
      for (int j = 0; j <= 20; ++j)
        if (i == 0 || i == 20 || j == 0 || j == 20) {
          e.black_force_sum[i][j] = 3.0f + i;
          e.white_force_sum[i][j] = -3.0f - j;
        }
    auto before = test::copy_engine(e);
    if (kind < 2) {
      ASSERT_TRUE(fmake_do(e, 7, 5, 1, -1, kSlotMoveSafetyEval));
      e.cur_side = -1;
      temp_re_force_dols(e, 7, 5, -1, kind);
    } else {
      e.cur_side = 1;
      ASSERT_TRUE(play_move(e, 7, 5));
      final_re_force(e, 7, 5, -1);
    }
    int moved = 0;
    for (int i = 0; i <= 20; ++i)
      for (int j = 0; j <= 20; ++j) {
        const bool point = i >= 1 && i <= 19 && j >= 1 && j <= 19;
        const bool fixed = !point || before->pan[i][j] != 0;
        if (!fixed) {
          moved += e.black_force_sum[i][j] != before->black_force_sum[i][j] ||
                   e.white_force_sum[i][j] != before->white_force_sum[i][j];
          continue;
        }
        EXPECT_EQ(std::memcmp(&e.black_force_sum[i][j], &before->black_force_sum[i][j], sizeof(float)), 0)
            << "kind " << kind << " at " << i << "," << j;
        EXPECT_EQ(std::memcmp(&e.white_force_sum[i][j], &before->white_force_sum[i][j], sizeof(float)), 0)
            << "kind " << kind << " at " << i << "," << j;
      }
    EXPECT_GT(moved, 300) << "kind " << kind;
  }
}

TEST(TempReForceDols, TrialProtocolGivesBackEveryPlaneAndRepeats) {
  // Place, save the window, re-force, take back, restore both: every plane
  // and force map as before, bit for bit; a second run gives the same planes.
  GoEngine& e = fight();
  for (const auto& p : {at(7, 5), at(3, 3), at(5, 6)}) {
    for (int c : {1, -1}) {
      auto before = test::copy_engine(e);
      std::unique_ptr<GoEngine> first;
      for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(fmake_do(e, p.x, p.y, 1, c, kSlotMoveSafetyEval));
        e.cur_side = c;
        LocalIntBuffer s4b, s8b, s4w, s8w, s4, s8;
        LocalFloatBuffer force, black_sum, white_sum;
        save_local_maps(e, p.x, p.y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
        temp_re_force_dols(e, p.x, p.y, c, 0);
        if (run == 0) {
          first = test::copy_engine(e);
        } else {
          EXPECT_EQ(test::engine_diff(*first, e), "") << p.x << "," << p.y << " colour " << c;
        }
        recover(e, p.x, p.y, kSlotMoveSafetyEval);
        restore_force_backups(e);
        restore_local_maps(e, p.x, p.y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
        e.cur_side = before->cur_side;
        EXPECT_EQ(test::diff_beside_force_scratch(*before, e), "") << p.x << "," << p.y << " colour " << c;
      }
    }
  }
}

TEST(ReForce2, MeasuresAndLeavesEverything) {
  GoEngine& e = fight();
  const struct {
    int n;
    int xs[4], ys[4], colours[4];
    int sign;
  } cases[] = {
      {1, {0, 9, 0, 0}, {0, 9, 0, 0}, {0, 1, 0, 0}, 1},
      {1, {0, 9, 0, 0}, {0, 9, 0, 0}, {0, -1, 0, 0}, -1},
      {2, {0, 6, 9, 0}, {0, 7, 5, 0}, {0, -1, -1, 0}, -1},
      {3, {0, 6, 7, 9}, {0, 7, 5, 5}, {0, 1, 1, 1}, 1},
  };
  for (const auto& c : cases) {
    auto before = test::copy_engine(e);
    for (int i = 1; i <= c.n; ++i) {
      ASSERT_TRUE(fmake_do(e, c.xs[i], c.ys[i], 1, c.colours[i], kSlotTrial + i - 1));
      const int d = e.dol_pan[c.xs[i]][c.ys[i]];
      e.dol_ptr(d)->safety = dol_face_safety(e, d);  // as the caller's refresh leaves it
    }
    int xs[4], ys[4], colours[4];
    for (int i = 0; i < 4; ++i) {
      xs[i] = c.xs[i];
      ys[i] = c.ys[i];
      colours[i] = c.colours[i];
    }
    const double delta = reforce2_delta(e, xs, ys, colours, c.n);
    EXPECT_GT(delta * c.sign, 0.0) << c.n << " stones";
    for (int i = c.n; i >= 1; --i) recover(e, c.xs[i], c.ys[i], kSlotTrial + i - 1);
    for (int d = 1; d <= e.dolnumber; ++d) e.dol_ptr(d)->safety = before->dol_ptr(d)->safety;
    EXPECT_EQ(test::diff_beside_force_scratch(*before, e), "") << c.n << " stones";
  }
}

TEST(ReForce2, OneStoneReSpreadsWhatItSees) {
  GoEngine& e = fight();
  ASSERT_TRUE(fmake_do(e, 9, 5, 1, 1, kSlotTrial));
  int xs[] = {0, 9}, ys[] = {0, 5}, colours[] = {0, 1};
  reforce2(e, xs, ys, colours, 1);
  const auto listed = test::copy_engine(e);
  collect_respread_stones(e, 9, 5, kRespreadStones, kRespreadRings);
  ASSERT_GT(e.respread_count, 0);
  EXPECT_EQ(listed->respread_count, e.respread_count);
  for (int k = 1; k <= e.respread_count; ++k) {
    EXPECT_EQ(listed->respread_x[k], e.respread_x[k]);
    EXPECT_EQ(listed->respread_y[k], e.respread_y[k]);
  }
  recover(e, 9, 5, kSlotTrial);
}

TEST(ReForce2, ManyStonesKeepTheListInItsBounds) {
  // Ten listed stones in a crowded board, every row alike (columns of black and
  // white chains beside empty columns): the stones seen from the first and
  // those near the others are far more than the list holds.
  std::string rows;
  for (int y = 1; y <= 19; ++y) rows += ". X O . X O . X O . X O . X O . X O .\n";
  GoEngine& e = test::board(rows);
  e.move_number = 240;
  test::analyse_force(e);
  make_trial_stone_maps(e);
  const auto before = test::copy_engine(e);
  int xs[11], ys[11], colours[11];
  const int n = 10;
  for (int i = 1; i <= n; ++i) {
    xs[i] = 4 + 3 * ((i - 1) % 5);
    ys[i] = i <= 5 ? 5 : 14;
    colours[i] = 1;
    ASSERT_TRUE(fmake_do(e, xs[i], ys[i], 1, 1, kSlotTrial + i - 1)) << xs[i] << "," << ys[i];
  }
  reforce2(e, xs, ys, colours, n);
  EXPECT_EQ(e.respread_count, kRespreadCap - 1);
  for (int i = n; i >= 1; --i) recover(e, xs[i], ys[i], kSlotTrial + i - 1);
  EXPECT_EQ(test::diff_beside_force_scratch(*before, e, {"point_list"}), "");
}

// Runs reforce2 on e and on a copy of e that keeps no walk of the visible
// stones and no shadowed spreads, and tells where the two engines then
// differ: every byte, the kept spreads only where the fresh measure kept one
// of the same reach (e may still keep spreads that this measure did not
// write, or a longer run of shadows that still fits).
std::string diff_to_fresh_measure(GoEngine& e, int xs[], int ys[], int colours[], int n) {
  auto fresh = test::copy_engine(e);
  // Every key part fails on its own, so that no kept answer fits the copy
  // even with one test of it left out.
  KeptVisibleStones& walk = fresh->kept_visible;
  walk.x = 0;
  walk.late = -1;
  walk.pan[0][0] = 99;
  for (KeptShadowedSpread& k : fresh->kept_spreads.entry) {
    k.x = 0;
    k.record = -1;
    k.colour = 0;
    k.stones = -1;
  }
  for (KeptPrefixSpread& k : fresh->kept_prefix) {
    k.x = 0;
    k.colour = 0;
    k.prefix = kRespreadCap;
  }
  reforce2(e, xs, ys, colours, n);
  reforce2(*fresh, xs, ys, colours, n);
  for (int k = 0; k < kKeptSpreads; ++k) {
    const KeptShadowedSpread& want = fresh->kept_spreads.entry[k];
    if (want.x != 0 && std::memcmp(&want, &e.kept_spreads.entry[k], sizeof(want)) != 0)
      return "kept spread " + std::to_string(k + 1);
  }
  for (int i = 0; i < kKeptPrefixSpreads; ++i) {
    const KeptPrefixSpread& want = fresh->kept_prefix[i];
    const KeptPrefixSpread& got = e.kept_prefix[i];
    if (want.x == 0 || want.prefix != got.prefix) continue;  // e kept a longer run, or none
    bool same = want.x == got.x && want.y == got.y && want.colour == got.colour &&
                std::memcmp(want.cells, got.cells, sizeof(want.cells)) == 0;
    for (int k = 1; k <= want.prefix; ++k)
      same = same && want.list_x[k] == got.list_x[k] && want.list_y[k] == got.list_y[k] &&
             want.list_colour[k] == got.list_colour[k];
    if (!same) return "kept prefix spread " + std::to_string(i + 1);
  }
  return test::engine_diff(*fresh, e, {true, {"kept_spreads", "kept_prefix"}});
}

TEST(ReForce2, KeptWalkServesOnlyItsBoardPointAndMoveNumber) {
  GoEngine& e = fight();
  int xs[] = {0, 6, 7, 9}, ys[] = {0, 7, 5, 5}, colours[] = {0, 1, 1, 1};
  for (int i = 1; i <= 3; ++i) ASSERT_TRUE(fmake_do(e, xs[i], ys[i], 1, 1, kSlotTrial + i - 1));
  reforce2(e, xs, ys, colours, 3);
  ASSERT_EQ(e.kept_visible.x, 6);
  EXPECT_EQ(diff_to_fresh_measure(e, xs, ys, colours, 3), "") << "the same board";

  // A stone beside the first measured one that is not measured itself.
  ASSERT_TRUE(fmake_do(e, 6, 9, 1, -1, kSlotTrial + 3));
  EXPECT_EQ(diff_to_fresh_measure(e, xs, ys, colours, 3), "") << "another stone on the board";
  recover(e, 6, 9, kSlotTrial + 3);
  reforce2(e, xs, ys, colours, 3);

  // The same stones measured from another first point.
  int xs2[] = {0, 9, 7, 6}, ys2[] = {0, 5, 5, 7};
  EXPECT_EQ(diff_to_fresh_measure(e, xs2, ys2, colours, 3), "") << "another first point";
  reforce2(e, xs, ys, colours, 3);

  // In the opening the far hidden stones stay in the list.
  e.move_number = 8;
  EXPECT_EQ(diff_to_fresh_measure(e, xs, ys, colours, 3), "") << "the opening";
}

// Three stones of the fight measured together, placed and taken back as trial stones.
struct MeasuredStones {
  GoEngine& e;
  int xs[4] = {0, 6, 7, 9}, ys[4] = {0, 7, 5, 5}, colours[4] = {0, 1, 1, 1};
  void place() {
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(fmake_do(e, xs[i], ys[i], 1, colours[i], kSlotTrial + i - 1));
  }
  void take_back() {
    for (int i = 3; i >= 1; --i) recover(e, xs[i], ys[i], kSlotTrial + i - 1);
  }
};

TEST(ReForce2, KeptSpreadsServeOnlyTheirRecordFactorAndStones) {
  // The first listed stone, (7,6), takes the shadows of (6,7) and (7,5).
  GoEngine& e = fight();
  MeasuredStones m{e};
  int(&xs)[4] = m.xs;
  int(&ys)[4] = m.ys;
  int(&colours)[4] = m.colours;
  m.place();
  reforce2(e, xs, ys, colours, 3);
  const KeptShadowedSpread& first = e.kept_spreads.entry[0];
  ASSERT_EQ(first.x, 7);
  ASSERT_EQ(first.y, 6);
  EXPECT_EQ(diff_to_fresh_measure(e, xs, ys, colours, 3), "") << "the same stones";

  m.take_back();
  xs[3] = 8;
  ys[3] = 7;
  m.place();
  EXPECT_EQ(diff_to_fresh_measure(e, xs, ys, colours, 3), "") << "another last stone";

  m.take_back();
  xs[2] = 8;
  ys[2] = 5;
  m.place();
  EXPECT_EQ(diff_to_fresh_measure(e, xs, ys, colours, 3), "") << "another shadowing stone";

  m.take_back();
  colours[2] = -1;
  m.place();
  EXPECT_EQ(diff_to_fresh_measure(e, xs, ys, colours, 3), "") << "a shadowing stone of the other colour";

  // The stone on (7,6) as if played at the move of (5,7), whose record it reads.
  const int move = e.move_pan[7][6];
  e.move_pan[7][6] = e.move_pan[5][7];
  EXPECT_EQ(diff_to_fresh_measure(e, xs, ys, colours, 3), "") << "another record";
  e.move_pan[7][6] = move;
  reforce2(e, xs, ys, colours, 3);

  // A stone of the other colour on (7,6) at the same move, as a take-back and
  // a replay before the next think would leave it, with the same factor.
  e.pan[7][6] = -e.pan[7][6];
  e.black_force_sum[7][6] = -e.white_force_sum[7][6];
  EXPECT_EQ(diff_to_fresh_measure(e, xs, ys, colours, 3), "") << "a stone of the other colour";
  e.pan[7][6] = -e.pan[7][6];
  reforce2(e, xs, ys, colours, 3);

  // The stone's factor follows its colour's sum at its point.
  const float factor = first.factor;
  e.white_force_sum[7][6] = -0.05f;
  EXPECT_EQ(diff_to_fresh_measure(e, xs, ys, colours, 3), "") << "another factor";
  EXPECT_NE(first.factor, factor);

  // A real stone that (7,6) sees, beyond the stones seen from (6,7): the
  // list keeps its first entries, and the record of (7,6) takes its shadow.
  m.take_back();
  const MoveForceRecord record = *stone_force_record(e, 7, 6);
  e.cur_side = 1;
  ASSERT_TRUE(play_move(e, 10, 7));
  final_re_force(e, 10, 7, 1);
  ASSERT_NE(std::memcmp(&record, stone_force_record(e, 7, 6), sizeof(record)), 0);
  m.place();
  EXPECT_EQ(diff_to_fresh_measure(e, xs, ys, colours, 3), "") << "a record written again";
  EXPECT_EQ(first.x, 7);
  EXPECT_EQ(first.y, 6);

  // The same by a rebuild of every spread after a stone the update has not seen.
  m.take_back();
  const MoveForceRecord seen = *stone_force_record(e, 7, 6);
  e.cur_side = -1;
  ASSERT_TRUE(play_move(e, 10, 5));
  full_re_force(e);
  ASSERT_NE(std::memcmp(&seen, stone_force_record(e, 7, 6), sizeof(seen)), 0);
  m.place();
  EXPECT_EQ(diff_to_fresh_measure(e, xs, ys, colours, 3), "") << "every record written again";
  EXPECT_EQ(first.x, 7);
  EXPECT_EQ(first.y, 6);
}

TEST(ReForce2, KeptPrefixSpreadsServeOnlyTheirPointColourAndListStones) {
  // (7,5) is seen from (6,7) before the last stone (9,5) in the list.
  GoEngine& e = fight();
  MeasuredStones m{e};
  int(&xs)[4] = m.xs;
  int(&ys)[4] = m.ys;
  int(&colours)[4] = m.colours;
  auto again = [&](const char* what) {
    m.place();
    EXPECT_EQ(diff_to_fresh_measure(e, xs, ys, colours, 3), "") << what;
    m.take_back();
  };
  m.place();
  reforce2(e, xs, ys, colours, 3);
  m.take_back();
  ASSERT_EQ(e.kept_prefix[0].x, 6);
  ASSERT_GE(e.kept_prefix[0].prefix, 2);
  again("the same stones");

  xs[3] = 8;
  ys[3] = 7;
  again("another last stone");

  ASSERT_TRUE(fmake_do(e, 6, 9, 1, -1, kSlotTrial + 3));
  again("another stone in the list");
  recover(e, 6, 9, kSlotTrial + 3);
  again("the list as it was");

  colours[2] = -1;
  again("a listed stone of the other colour");
  colours[2] = 1;
  again("the colours as they were");

  colours[1] = -1;
  again("the first stone of the other colour");
  colours[1] = 1;
  again("the colours as they were");

  std::swap(xs[1], xs[2]);
  std::swap(ys[1], ys[2]);
  again("the first two stones in the other order");
}

TEST(ReForce2, KeptPrefixSpreadServesOnlyItsPoint) {
  // (11,9) and (11,11) both see (12,10), then (10,10), and then the far last stone.
  GoEngine& e = position("X . X", at(10, 10));
  e.move_number = 40;
  test::analyse_force(e);
  make_trial_stone_maps(e);
  int xs[] = {0, 11, 3}, ys[] = {0, 9, 17}, colours[] = {0, 1, 1};
  auto measure = [&](const char* what) {
    for (int i = 1; i <= 2; ++i) ASSERT_TRUE(fmake_do(e, xs[i], ys[i], 1, 1, kSlotTrial + i - 1));
    EXPECT_EQ(diff_to_fresh_measure(e, xs, ys, colours, 2), "") << what;
    for (int i = 2; i >= 1; --i) recover(e, xs[i], ys[i], kSlotTrial + i - 1);
  };
  measure("from (11,9)");
  ASSERT_EQ(e.kept_prefix[0].prefix, 2);
  ys[1] = 11;
  measure("from (11,11)");
}

TEST(ReForce2, WorkedDeltas) {
  // The listed stone has no recorded safety and adds nothing, so the board
  // pass alone makes force_delta: one point whose force value would rise by
  // 3, 2 or 1 with a weight of 100 (room counts 93, and 7).
  const struct {
    float old_value;
    double want;
  } cases[] = {{-3.0f, 28.5}, {-2.0f, 21.4}, {-1.0f, 11}};
  for (const auto& c : cases) {
    GoEngine& e = position("X", at(10, 10));
    e.move_number = 100;
    e.trial_count_black[1][10] = 93.0f;
    e.force_map[1][10] = c.old_value;
    int xs[] = {0, 10}, ys[] = {0, 10}, colours[] = {0, 1};
    EXPECT_DOUBLE_EQ(reforce2_delta(e, xs, ys, colours, 1), c.want) << c.old_value;
    EXPECT_EQ(e.force_delta, -100 * c.old_value);
  }
}

TEST(ReForce2, DeltaIsBentAboveTwentyPoints) {
  const struct {
    double delta, want;
  } cases[] = {{300, 28.5}, {200, 21.4}, {100, 11}, {-300, -33}, {0, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(scaled_force_delta(c.delta), c.want) << c.delta;
}

TEST(AddCellGain, SplitsTheChangeBySide) {
  auto owner = test::new_engine();
  GoEngine& e = *owner;
  e.move_number = 120;
  const struct {
    int side;
    float old_value, black_sum, white_sum;  // the sums give the new value: 1, -1 or 0
    float own, opp;
  } cases[] = {
      {1, 0.3f, 0.0f, -0.1f, 0.0f, -1.3f},  // new <= 0: all of it on the opponent's side
      {1, -0.2f, 0.1f, 0.0f, 1.0f, 0.2f},   // the point changed hands
      {1, 0.4f, 0.1f, 0.0f, 0.6f, 0.0f},    // own point grows
      {1, 0.4f, 0.0f, 0.0f, 0.0f, -0.4f},
      {-1, -0.3f, 0.1f, 0.0f, 0.0f, -1.3f},
      {-1, 0.2f, 0.0f, -0.1f, 1.0f, 0.2f},
      {-1, -0.4f, 0.0f, -0.1f, 0.6f, 0.0f},
  };
  for (const auto& c : cases) {
    e.cur_side = c.side;
    e.force_map[10][10] = c.old_value;
    e.black_force_sum[10][10] = c.black_sum;
    e.white_force_sum[10][10] = c.white_sum;
    trial_gain(e)[0] = trial_gain(e)[1] = 0.0f;
    add_cell_gain(e, 0, 0, 10, 10, 0, 0, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(trial_gain(e)[0], 7 * c.own) << c.side << " " << c.old_value;
    EXPECT_FLOAT_EQ(trial_gain(e)[1], 7 * c.opp) << c.side << " " << c.old_value;
  }
  // Weights: the room counts, a corner square, the middle in the opening.
  e.cur_side = 1;
  e.trial_count_black[3][3] = 2.0f;
  e.trial_count_white[3][3] = 5.0f;
  e.force_map[3][3] = 0.4f;
  e.black_force_sum[3][3] = 0.1f;
  e.white_force_sum[3][3] = 0.0f;
  trial_gain(e)[0] = 0.0f;
  add_cell_gain(e, 0, 0, 3, 3, 0, 0, 1.0f, 0.5f);
  EXPECT_FLOAT_EQ(trial_gain(e)[0], (2.0f + 2.5f + 7.0f) * 1.3f * (force_at(e, 3, 3) - 0.4f));
  e.move_number = 50;
  e.force_map[10][10] = -0.4f;
  e.black_force_sum[10][10] = 0.1f;
  e.white_force_sum[10][10] = 0.0f;
  trial_gain(e)[0] = 0.0f;
  add_cell_gain(e, 0, 0, 10, 10, 0, 0, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(trial_gain(e)[0], 7 * 0.75f);
}

}  // namespace
}  // namespace tavik
