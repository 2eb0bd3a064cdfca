// The candidate look-ahead: the driver over the examined candidates, the
// position balance and safety-gain curves, the candidate reader with its two
// branches and the follow-up scorers.
#include "choice/lookahead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "api/game.h"
#include "board/trial.h"
#include "choice/reader_state.h"
#include "groups/search_scratch.h"
#include "links/chain_safety.h"
#include "links/liberty_safety.h"
#include "support/consistency.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

// Engine fields a read writes by design: the factor, the index of the
// candidate and the capture marks; the capture search's scratch, the
// follow-up value and the balance safeties are copied over (keep_renewed).
DiffOptions read_output() {
  return DiffOptions{false, {"lookahead_factor", "recheck_index", "final_map1", "final_map2", "point_mark"}};
}

// Copies into `before` the fields of `after` that a read renews by design
// and the engine compare cannot skip by name.
void keep_renewed(GoEngine& before, const GoEngine& after) {
  keep_search_scratch(before, after);
  before.followup_value = after.followup_value;
  // The local map restore rewrites the negated force copy: 0 may come back as -0.
  for (int x = 0; x < 21; ++x)
    for (int y = 0; y < 21; ++y)
      if (before.force_map_neg[x][y] == after.force_map_neg[x][y]) before.force_map_neg[x][y] = after.force_map_neg[x][y];
  for (int d = 0; d < kDolCap; ++d) {
    DolRecord& a = before.dol_pool[d];
    const DolRecord& b = after.dol_pool[d];
    a.balance_safety = b.balance_safety;
    a.kill_backup = b.kill_backup;  // the read's copies of the move lists
    a.save_backup = b.save_backup;
    std::memcpy(a.kill_backup_x, b.kill_backup_x, sizeof a.kill_backup_x);
    std::memcpy(a.kill_backup_y, b.kill_backup_y, sizeof a.kill_backup_y);
    std::memcpy(a.save_backup_x, b.save_backup_x, sizeof a.save_backup_x);
    std::memcpy(a.save_backup_y, b.save_backup_y, sizeof a.save_backup_y);
  }
  before.mal_pool[kMalScratchLookahead] = after.mal_pool[kMalScratchLookahead];
  std::memcpy(before.mal_dol, after.mal_dol, sizeof before.mal_dol);
  std::memcpy(before.dol_status + before.dolnumber + 1, after.dol_status + before.dolnumber + 1,
              sizeof(int) * (kDolCap - before.dolnumber - 1));
}

// A black wall and a white stone in its reach, each chain its own group; black to play.
GoEngine& small_fight() {
  GoEngine& e = position(R"(
      . . . . . . .
      . X X X . . .
      . . . . . O .
      . . . . . . .
  )", at(6, 6));
  e.cur_side = 1;
  e.level = 2;
  set_group(e, 1, {chain_at(e, 7, 7)}, 0.8f);
  set_group(e, 2, {chain_at(e, 11, 8)}, 0.5f);
  e.dol_status[chain_at(e, 7, 7)] = 4;
  e.dol_status[chain_at(e, 11, 8)] = 4;
  e.reference_value = 2000;
  return e;
}

TEST(LookaheadDriver, SkipsAKillValueBelowMinusTenAndReadsMinusTen) {
  GoEngine& e = small_fight();
  e.candidate_count = 2;
  int xs[20] = {0, 10, 9};
  int ys[20] = {0, 8, 9};
  int sunsu[20] = {0, 40, 40};
  float shape[20] = {};
  MoveMap rec = {}, pierce = {}, kill = {};
  kill[10][8] = -11;
  kill[9][9] = -10;
  e.lookahead_factor[1] = -5.0f;
  e.lookahead_factor[2] = -5.0f;
  const auto before = copy_engine(e);

  lookahead_top_candidates(e, xs, ys, sunsu, rec, pierce, kill, shape);

  EXPECT_EQ(sunsu[1], 40);                     // not read: only clamped
  EXPECT_EQ(e.lookahead_factor[1], -1.0f);
  EXPECT_GT(e.lookahead_factor[2], -1.0f);     // read: renewed from 1.0 and only lowered
  EXPECT_LE(e.lookahead_factor[2], 1.0f);
  EXPECT_EQ(e.mal_ptr(kMalScratchLookahead)->saf, 1.0f);
  EXPECT_EQ(e.mal_dol[e.dolnumber + 1], kMalScratchLookahead);
  EXPECT_EQ(e.mal_dol[kDolCap - 1], 0);
  EXPECT_EQ(check_consistency(e), "");
  keep_renewed(*before, e);
  EXPECT_EQ(engine_diff(*before, e, read_output()), "");
}

TEST(LookaheadDriver, SenteValueTakesOneHundredTimesTheOutcomeTruncatedTowardZero) {
  EXPECT_EQ(lookahead_sunsu_value(0, 0.125f), 12);
  EXPECT_EQ(lookahead_sunsu_value(0, -0.125f), -12);
  EXPECT_EQ(lookahead_sunsu_value(300, -1.5f), 150);
}

TEST(LookaheadDriver, OnlyTheOpponentsSmallOneChainGroupsTakeTheirTrialSafety) {
  GoEngine& e = position(R"(
      O . O O . O . X
      . . . . . . . .
      . O . . . . . .
  )", at(3, 3));
  e.cur_side = 1;
  const int a = chain_at(e, 3, 3), b = chain_at(e, 5, 3), c = chain_at(e, 8, 3), d = chain_at(e, 4, 5);
  const int own = chain_at(e, 10, 3);
  set_group(e, 1, {a}, 0.5f);     // dol_value2 exactly 8.0: takes the table
  set_group(e, 2, {b}, 0.5f);     // 8.5: keeps its own
  set_group(e, 3, {c, d}, 0.5f);  // two chains: keeps its own
  set_group(e, 4, {own}, 0.5f);   // the engine's own: keeps its own
  e.dol_value2[a] = 8.0f;
  e.dol_value2[b] = 8.5f;
  e.dol_value2[c] = e.dol_value2[d] = e.dol_value2[own] = 1.0f;
  for (int m = 1; m <= 4; ++m) e.mal_ptr(m)->trial_saf_table[3] = 0.9f;
  apply_trial_safeties(e, 3);
  EXPECT_EQ(e.mal_ptr(1)->saf, 0.9f);
  EXPECT_EQ(e.mal_ptr(2)->saf, 0.5f);
  EXPECT_EQ(e.mal_ptr(3)->saf, 0.5f);
  EXPECT_EQ(e.mal_ptr(4)->saf, 0.5f);
}

TEST(SafetyGain, BendsAndTheTwoLibertyRaise) {
  EXPECT_FLOAT_EQ(balance_bend(0.6f), 0.2f);
  EXPECT_FLOAT_EQ(gain_bend(0.6f), 0.1998f);
  EXPECT_FLOAT_EQ(balance_bend(0.3f), 0.1f);
  // A chain counted with two liberties whose first two liberties each have
  // free neighbours (no enemy chain around) on lines 2 to 18: life 0.5
  // becomes 0.75 before the bend.
  GoEngine& e = position(R"(
      . . .
      . X .
      . . .
  )", at(9, 9));
  const int d = chain_at(e, 10, 10);
  EXPECT_FLOAT_EQ(chain_safety_gain_bent_at(e, d, 0.5f), gain_bend(0.5f));  // four liberties: no raise
  e.dol_face[d] = 2;
  EXPECT_FLOAT_EQ(chain_safety_gain_bent_at(e, d, 0.5f), 0.35f);
}

TEST(PositionBalance, SumsOwnWorthMinusEnemyWorthAndRecordsTheSafeties) {
  GoEngine& e = position(R"(
      . . . . . . .
      . X . . . O .
      . . . . . . .
  )", at(5, 5));
  e.cur_side = 1;
  const int b = chain_at(e, 6, 6), w = chain_at(e, 10, 6);
  e.dol_value[b] = 10.0f;
  e.dol_value[w] = 4.0f;
  const float sum = position_balance(e);
  const float sb = e.dol_ptr(b)->balance_safety, sw = e.dol_ptr(w)->balance_safety;
  EXPECT_GT(sb, 0.0f);
  EXPECT_FLOAT_EQ(sum, 10.0f * balance_bend(sb) - 4.0f * balance_bend(sw));
}

TEST(CandidateReader, ReferenceCompressionAndCaptureMapValue) {
  struct Ref {
    int reference;
    float ref;
  };
  for (const Ref& c : {Ref{2500, 16.75f}, Ref{4500, 20.5f}, Ref{4000, 20.5f}, Ref{1000, 10.0f}, Ref{1500, 12.5f}})
    EXPECT_FLOAT_EQ(compressed_reference(c.reference), c.ref) << c.reference;
  struct Blend {
    float capval, v, w;
  };
  for (const Blend& c : {Blend{600, 200, 340}, Blend{100, 300, 100}, Blend{0, -50, 0}})
    EXPECT_FLOAT_EQ(capture_map_value(c.capval, c.v), c.w) << c.capval << " " << c.v;
  EXPECT_DOUBLE_EQ(soft_sum(4, 2, 0.5), 5.0);
  EXPECT_DOUBLE_EQ(soft_sum(2, 4, 0.5), 5.0);
}

TEST(CandidateReader, ChainValueByGroupWeighsASafeGroupFullyAndAChainOfNoGroupAsNothing) {
  GoEngine& e = position(R"(
      . O . O . O . O
  )", at(3, 3));
  const int a = chain_at(e, 4, 3), b = chain_at(e, 6, 3), c = chain_at(e, 8, 3), d = chain_at(e, 10, 3);
  e.real_dolnumber = e.dolnumber;
  set_group(e, 1, {a}, 0.5f);
  set_group(e, 2, {b}, 0.1f);
  for (int k : {a, b, c, d}) {
    e.dol_value[k] = 6.0f;
    e.dol_value2[k] = 9.0f;
  }
  e.mal_dol[c] = 0;
  e.mal_dol[d] = kMalInvalidFrom;  // outside the real groups
  EXPECT_FLOAT_EQ(chain_value_by_mal(e, a, 0), 9.0f);
  EXPECT_NEAR(chain_value_by_mal(e, b, 0), 9.0 * (0.1 - 0.05) * 6.667, 1e-4);
  EXPECT_FLOAT_EQ(chain_value_by_mal(e, c, 0), 0.0f);
  EXPECT_FLOAT_EQ(chain_value_by_mal(e, d, 0), 0.0f);
  EXPECT_FLOAT_EQ(chain_value_by_mal(e, d, d), 9.0f);  // the candidate chain itself
  EXPECT_FLOAT_EQ(chain_value_pick(e, b, 0), 9.0f);
}

TEST(CandidateReader, AnOpponentsTigersMouthWithKillValueZeroIsNotRead) {
  GoEngine& e = position(R"(
      . O .
      O . O
      . . .
  )", at(8, 8));
  e.cur_side = 1;
  MoveMap kill = {}, pierce = {}, opp = {};
  float life[kDolCap] = {};
  e.recheck_index = 1;
  e.lookahead_factor[1] = -0.5f;
  const auto before = copy_engine(e);
  float result = 7.0f;
  read_candidate(e, 9, 9, 1, 0.0f, 0.0f, 0.0f, 0.0f, life, pierce, kill, opp, &result);
  EXPECT_EQ(result, 0.0f);
  EXPECT_EQ(engine_diff(*before, e, every_byte()), "");
  kill[9][9] = 5;  // with a kill value it is read
  read_candidate(e, 9, 9, 1, 0.0f, 0.0f, 0.0f, 0.0f, life, pierce, kill, opp, &result);
  EXPECT_EQ(e.lookahead_factor[1] <= 1.0f && e.lookahead_factor[1] != -0.5f, true);
}

TEST(CandidateReader, EveryReadLeavesBoardStatusesListsAndMapsAsFound) {
  // An engine chain in atari that the candidate saves, a white stone in
  // atari, quiet points, and a white stone the candidate (10,12) ataris but
  // white can save: the saving rule and both branches run.
  GoEngine& e = position(R"(
      . . . . . . . .
      . O X O . . . .
      . . O . . X . .
      . . . . X O X .
      . . . . . . . .
      . . . . . . . .
      . . . . X O X .
      . . . . . . . .
  )", at(5, 5));
  e.cur_side = 1;
  e.level = 3;
  e.real_dolnumber = e.dolnumber;
  int m = 0;
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] >= 1) {
      set_group(e, ++m, {d}, 0.6f);
      e.dol_status[d] = 4;
      e.dol_value[d] = e.dol_value2[d] = 5.0f;
    }
  const int atari = chain_at(e, 7, 6);
  e.dol_status[atari] = 2;
  e.dol_ptr(atari)->save_count = 1;
  e.dol_ptr(atari)->save_x[1] = 7;
  e.dol_ptr(atari)->save_y[1] = 5;
  MoveMap kill = {}, pierce = {}, opp = {};
  float life[kDolCap] = {};
  e.recheck_index = 1;
  for (const auto& [x, y] : Points{{7, 5}, {10, 9}, {12, 7}, {8, 7}, {10, 12}}) {
    const auto before = copy_engine(e);
    float result = 0.0f;
    read_candidate(e, x, y, 1, 0.5f, 0.0f, 0.0f, 1.0f, life, pierce, kill, opp, &result);
    EXPECT_LE(e.lookahead_factor[1], 1.0f) << x << "," << y;
    EXPECT_GE(e.final_map2[x][y], 0) << x << "," << y;
    keep_renewed(*before, e);
    EXPECT_EQ(engine_diff(*before, e, read_output()), "") << x << "," << y;
    EXPECT_EQ(check_consistency(e), "");
  }
}

TEST(ReaderBranches, ReplyGateReadsEveryReplyAboveMinusNinetyThreeOnceOneIsDropped) {
  // worst is -100 once a reply was dropped: the quiet branch reads above -93.
  EXPECT_TRUE(reply_read_gate(-92.5f, 30.0f, -100.0f, 7.0f, false));
  EXPECT_FALSE(reply_read_gate(-93.0f, 30.0f, -100.0f, 7.0f, false));
  EXPECT_TRUE(reply_read_gate(23.0f, 30.0f, 20.0f, 7.0f, false));   // near the best
  EXPECT_TRUE(reply_read_gate(-50.0f, 30.0f, -50.0f, 7.0f, true));  // marked
  EXPECT_TRUE(reply_read_gate(-93.5f, 30.0f, -100.0f, 6.0f, false));  // the capture branch reads above -94
  EXPECT_FALSE(reply_read_gate(-94.0f, 30.0f, -100.0f, 6.0f, false));
}

// An injected read state around the candidate (x,y) on e.
std::unique_ptr<CandidateRead> read_state(GoEngine& e, int x, int y, MoveMap pierce, MoveMap kill, MoveMap opp) {
  auto r = std::make_unique<CandidateRead>();
  std::memset(static_cast<void*>(r.get()), 0, sizeof *r);
  r->x = x;
  r->y = y;
  r->colour = 1;
  r->pierce = pierce;
  r->kill = kill;
  r->opp_shape = opp;
  r->n0 = e.dolnumber;
  for (int d = 1; d <= e.dolnumber; ++d) r->s0[d] = r->s1[d] = e.dol_status[d];
  return r;
}

TEST(ReaderBranches, QuietFollowUpWithoutPointsNextToSafeChainsIsVPlusAThirdOfTheShapeGain) {
  GoEngine& e = position(R"(
      . . . . .
      . . . . .
      . . . . .
  )", at(8, 8));
  MoveMap pierce = {}, kill = {}, opp = {};
  auto r = read_state(e, 9, 9, pierce, kill, opp);
  r->zone = 2.0f;
  r->rec = 1.0f;
  r->tmv = 3.0f;
  // rp = qb = 0, a = rec, b = 0: z = 2 + 0.3 = 2.3, G = 0.7 z (no life gain
  // on an empty point), t = 0, base = G; with the shape gain g = 0 the bound
  // is V = 0.7 x 3 + base.
  EXPECT_NEAR(read_engine_followup(e, *r), 0.7 * 3.0 + 0.7 * 2.3, 1e-5);
  EXPECT_NEAR(r->base, 0.7 * 2.3, 1e-5);
}

TEST(ReaderBranches, DoubleThreatAndTheSkippedSingleThreat) {
  GoEngine& e = position(R"(
      . O . O . X
  )", at(3, 3));
  e.real_dolnumber = e.dolnumber;
  const int a = chain_at(e, 4, 3), b = chain_at(e, 6, 3), d = chain_at(e, 8, 3);
  set_group(e, 1, {a}, 0.5f);
  set_group(e, 2, {b}, 0.5f);
  e.dol_value[a] = e.dol_value2[a] = 10.0f;
  e.dol_value[b] = e.dol_value2[b] = 6.0f;
  MoveMap pierce = {}, kill = {}, opp = {};
  auto r = read_state(e, 8, 3, pierce, kill, opp);
  r->d = d;
  r->best = a;
  r->C[0] = 2;
  r->C[1] = b;
  r->C[2] = a;
  r->zone = 1.0f;
  e.recheck_index = 1;
  e.lookahead_factor[1] = 1.0f;
  // V = 0 + soft(soft(1, 0), 0) + 0.5 x 6 (the smaller) + cvm of the larger (10) = 14.
  EXPECT_FLOAT_EQ(compare_with_threat(e, *r, 100.0f), 14.0f);
  EXPECT_FLOAT_EQ(e.lookahead_factor[1], (14.0f - r->ref) * 0.02f);
  // One threatened chain with r1 >= 4: the single threat is not compared.
  r->C[0] = 1;
  r->C[1] = a;
  r->r1 = 4.0f;
  r->base = 0.0f;
  EXPECT_FLOAT_EQ(compare_with_threat(e, *r, 20.0f), 20.0f);
  EXPECT_FLOAT_EQ(compare_with_threat(e, *r, 5.0f), 5.0f);
}

TEST(ReaderBranches, CaptureBranchWithoutRepliesTakesThePlainSum) {
  GoEngine& e = position(R"(
      . . . . . .
      . . X O X .
      . . . X . .
  )", at(5, 5));
  e.cur_side = 1;
  e.real_dolnumber = e.dolnumber;
  const int w = chain_at(e, 8, 6);
  set_group(e, 1, {w}, 0.5f);
  e.dol_value[w] = e.dol_value2[w] = 7.0f;
  MoveMap pierce = {}, kill = {}, opp = {};
  auto r = read_state(e, 8, 5, pierce, kill, opp);
  ASSERT_TRUE(fmake_do(e, 8, 5, 1, 1, 26));
  r->d = e.dol_pan[8][5];
  r->best = w;  // no saving move: no reply at all
  r->C[0] = 1;
  r->C[1] = w;
  r->r1 = 5.0f;
  r->p9 = 0.5f;
  r->base = 1.0f;
  r->zone = 2.0f;
  e.recheck_index = 1;
  float result = 0.0f;
  read_capture_branch(e, *r, &result);
  recover(e, 8, 5, 26);
  EXPECT_FLOAT_EQ(result, 7.0f + 0.5f + 5.0f + 1.0f + 2.0f);
}

TEST(FollowUp, ScorerCoreDoublesALossAndCapsByMode) {
  double sr1 = 0, sp9 = 0;
  // v = -3 after the sums: doubled, no undecided and no cap.
  EXPECT_DOUBLE_EQ(followup_core(-3.0, 0.0, 0.0, 2, 0, 0, 0, 5.0f, 0, 0, 0, &sr1, &sp9), -6.0);
  // A positive value: mode 2 is not capped, mode 1 is capped at r1 + 0.6 p9 + capture.
  const double v2 = followup_core(20.0, 0.0, 0.0, 2, 0, 1.0f, 2.0f, 0, 0, 0, 0, &sr1, &sp9);
  EXPECT_GT(v2, 4.0);
  const double v1 = followup_core(20.0, 0.0, 0.0, 1, 0, 1.0f, 2.0f, 0, 0, 0.5f, 0, &sr1, &sp9);
  EXPECT_NEAR(v1, 0.6 * 1.0 + 2.0 + 0.5, 1e-6);
  EXPECT_NEAR(sr1, 0.6, 1e-6);
  // The steep life gain multiplies outside mode 3 only.
  const double v3 = followup_core(2.0, 0.0, 0.0, 3, 0, 0, 0, 0, 0, 100.0f, 2.0, &sr1, &sp9);
  const double v4 = followup_core(2.0, 0.0, 0.0, 2, 0, 0, 0, 0, 0, 0, 2.0, &sr1, &sp9);
  EXPECT_DOUBLE_EQ(v4, 2 * v3);
}

TEST(FollowUp, PairValueLeavesItsCoreValueInItsOwnStorage) {
  GoEngine& e = small_fight();
  e.final_shape_weight[1] = 0.75f;
  ASSERT_TRUE(fmake_do(e, 9, 9, 1, 1, 26));
  ASSERT_TRUE(fmake_do(e, 9, 10, 1, -1, 27));
  float res = 0.0f;
  pair_followup_value(e, 9, 9, 9, 10, 1, e.dol_pan[9][9], 0, 2, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                      &res);
  recover(e, 9, 10, 27);
  recover(e, 9, 9, 26);
  EXPECT_EQ(e.final_shape_weight[1], 0.75f);  // the final shape factor of candidate 1 is untouched
  EXPECT_EQ(check_consistency(e), "");
}

TEST(FollowUp, BalanceAfterPairIsMinusOrPlusFivePointEightFiveAtAnEqualSum) {
  GoEngine& e = small_fight();
  position_balance(e);
  ASSERT_TRUE(fmake_do(e, 9, 9, 1, 1, 26));
  ASSERT_TRUE(fmake_do(e, 9, 10, 1, -1, 27));
  const auto before = copy_engine(e);
  const int own = e.dol_pan[9][9];
  const int enemy = e.dol_pan[11][8];
  float life = 0.0f;
  const float r0 = balance_after_pair(e, 9, 9, 9, 10, 1, own, 0.0f, &life);
  const float sum = r0 / 1.3f + 4.5f;
  EXPECT_NEAR(balance_after_pair(e, 9, 9, 9, 10, 1, own, sum, &life), -5.85f, 1e-4);
  EXPECT_NEAR(balance_after_pair(e, 9, 9, 9, 10, 1, enemy, sum, &life), 5.85f, 1e-4);
  EXPECT_FLOAT_EQ(balance_change(3.0f, 3.0f, true), -5.85f);
  EXPECT_FLOAT_EQ(balance_change(3.0f, 3.0f, false), 5.85f);
  keep_renewed(*before, e);
  EXPECT_EQ(engine_diff(*before, e, read_output()), "");  // statuses, effective liberties and local maps put back
  recover(e, 9, 10, 27);
  recover(e, 9, 9, 26);
}

// The capture-chance figures asked for chain by chain are, bit for bit, the
// figures of the whole-board pass, on the board and after two trial stones,
// for chains in atari, short of liberties and of every status.
TEST(FollowUp, ChanceValuesAskedChainByChainMatchTheWholeBoardPass) {
  GoEngine& e = position(R"(
      . . . . . . . .
      . X O O X . . .
      . X O X . O . .
      . . X O O X . .
      . . . X O . . .
      . . . . . . . .
  )", at(5, 5));
  const int last = std::min(e.dolnumber, kDolCap - 1);
  for (int d = 1; d <= last; ++d) e.dol_status[d] = d % 5;
  const auto compare = [&](const char* when) {
    const int n = std::min(e.dolnumber, kDolCap - 1);
    std::vector<float> whole(kDolCap, 0.0f);
    for (int d = 1; d <= n; ++d)
      if (e.dol_stones[d] >= 1) whole[d] = dol_face_safety(e, d);
    add_capture_chance(e, whole.data());
    auto cv = std::make_unique<ChanceValues>();
    cv->reset(e);
    int asked = 0;
    for (int d = n; d >= 1; --d) {  // asked out of id order: the figures do not depend on it
      if (e.dol_stones[d] < 1) continue;
      cv->ask(e, d);
      EXPECT_EQ(cv->v[d], whole[d]) << when << " chain " << d;
      ++asked;
    }
    EXPECT_GE(asked, 8) << when;
  };
  compare("board");
  ASSERT_TRUE(fmake_do(e, 9, 7, 1, 1, 26));
  ASSERT_TRUE(fmake_do(e, 10, 9, 1, -1, 27));
  compare("trial stones");
  recover(e, 10, 9, 27);
  recover(e, 9, 7, 26);
}

TEST(FollowUp, CrowdingOfATwoStoneChainAgainstTheEdge) {
  // Black (1,3)-(1,4) with two liberties, pressed by the edge and the white
  // reply chain of three liberties: f = 0.75, then (0.75 + 1) x 0.5.
  GoEngine& e = position(R"(
      . . .
      . . .
      X O .
      X O X
      . . .
  )", at(1, 1));
  ASSERT_EQ(e.dol_face[chain_at(e, 1, 3)], 2);
  ASSERT_EQ(e.dol_face[chain_at(e, 2, 3)], 3);
  EXPECT_FLOAT_EQ(dol_crowding_factor(e, 1, 3, 2, 3, 1), 0.875f);
  EXPECT_FLOAT_EQ(dol_crowding_factor(e, 3, 4, 2, 3, 1), 1.0f);  // a lone stone is not crowded
  struct Row {
    int closed, L, E, R;
    float f;
  };
  for (const Row& c : {Row{2, 2, 2, 3, 0.875f}, Row{1, 2, 2, 3, 1.0f}, Row{3, 3, 3, 5, 0.8f * 0.75f + 0.25f},
                       Row{2, 4, 6, 9, 0.93f}, Row{2, 3, 3, 9, 0.85f}, Row{4, 2, 4, 9, 0.73f}})
    EXPECT_FLOAT_EQ(crowding_factor(c.closed, c.L, c.E, c.R), c.f) << c.closed << " " << c.L << " " << c.E;
}

TEST(FollowUp, CounterMovesListEachPointOnce) {
  GoEngine& e = position(R"(
      . . . . .
      . X O . .
      . X . . .
      . . . . .
  )", at(5, 5));
  const int d = chain_at(e, 6, 6);
  collect_counter_moves(e, 6, 6, 7, 6, 1, d);
  const Points p = face_points(e);
  for (size_t i = 0; i < p.size(); ++i)
    for (size_t j = i + 1; j < p.size(); ++j) EXPECT_NE(p[i], p[j]);
  EXPECT_FALSE(p.empty());
}

TEST(LookaheadGame, GamesAtLevelsTwoToFiveReadCandidatesAndPlayOnlyLegalStones) {
  for (int level = 2; level <= 5; ++level) {
    auto g = std::make_unique<GoGame>();
    ASSERT_EQ(g->init_game_params(0, 6, level, 0), 1);
    g->reset_game();
    GoEngine& e = g->engine;
    unsigned seed = 11u * level;
    bool read_seen = false;
    // A corner answered by the joseki rules is played without reading, so the
    // game goes on past the opening until a move is read.
    for (int turn = 0; turn < 12 || (!read_seen && turn < 60); ++turn) {
      if (turn % 2 == 0) {
        for (float& f : e.lookahead_factor) f = 0.0f;
        const auto board_before = copy_engine(e);
        int x = 0, y = 0;
        ASSERT_EQ(g->play_computer(&x, &y), 1);
        if (x > 0) {
          EXPECT_EQ(stone_refusal(*board_before, x, y, -board_before->cur_side), kStatusOk) << level << " " << x << "," << y;
        }
        for (int k = 1; k <= 30; ++k)
          if (e.lookahead_factor[k] != 0.0f) read_seen = true;
      } else {
        for (int tries = 0; tries < 400; ++tries) {
          seed = seed * 1103515245u + 12345u;
          const int x = 1 + static_cast<int>((seed >> 8) % 19);
          const int y = 1 + static_cast<int>((seed >> 16) % 19);
          if (stone_refusal(e, x, y, -e.cur_side) != kStatusOk) continue;
          ASSERT_EQ(g->put_stone(x, y), 1);
          break;
        }
      }
      ASSERT_EQ(check_consistency(e), "") << "level " << level << " turn " << turn;
    }
    EXPECT_TRUE(read_seen) << "level " << level;
  }
}

}  // namespace
}  // namespace tavik::test
