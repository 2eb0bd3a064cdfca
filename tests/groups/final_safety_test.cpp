#include "groups/final_safety.h"

#include <gtest/gtest.h>

#include "groups/mal_attack.h"
#include "support/engine_compare.h"
#include "support/groups.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// Black stones (5,5) and (7,5) form group 1 over the white chain (5,6)-(7,6),
// group 2; a white stone (4,5) beside them is group 3. The white groups are
// safe chains of many liberties unless a case makes them weak.
struct FinalFixture : ::testing::Test {
  std::unique_ptr<GoEngine> e = strong_position("O X . X\n. O O O", at(4, 5));
  int b1 = chain_at(*e, 5, 5), b2 = chain_at(*e, 7, 5), wall = chain_at(*e, 5, 6), lone = chain_at(*e, 4, 5);

  void SetUp() override {
    set_group(*e, 1, {b1, b2}, 0.1f);
    set_group(*e, 2, {wall}, 0.6f);
    set_group(*e, 3, {lone}, 0.6f);
    for (int d : {b1, b2, wall, lone}) e->dol_status[d] = 4;
    for (int m = 1; m <= 3; ++m) e->mal_ptr(m)->face_sum = 6;
    e->cur_side = 1;
  }
  float run(int m) {
    float snap[kMalCap] = {};
    for (int g = 1; g <= e->malnumber; ++g) snap[g] = e->mal_ptr(g)->saf;
    float out = -1;
    final_make_mal_safety(*e, m, snap, &out);
    return out;
  }
};

// With no weak neighbour worth anything, the floor lifts a group without
// safety: 0.2 while the strongest enemy group around is below 0.15, falling
// to 0 at 0.35; kill starts at 0.
TEST_F(FinalFixture, FloorByTheStrongestEnemyNeighbour) {
  const std::pair<float, double> cases[] = {{0.1f, 0.2}, {0.25f, 0.1}, {0.34f, 0.01}, {0.4f, 0.0}};
  for (auto [near, want] : cases) {
    e->mal_ptr(2)->saf = e->mal_ptr(3)->saf = near;
    e->mal_ptr(1)->saf = 0.0f;
    EXPECT_NEAR(run(1), want, 1e-6) << "near " << near;
  }
  e->mal_ptr(2)->saf = e->mal_ptr(3)->saf = 0.6f;
  e->mal_ptr(1)->saf = 0.05f;
  EXPECT_NEAR(run(1), 0.05, 1e-7);
  EXPECT_NEAR(e->mal_ptr(1)->saf_penalty, 0.0, 1e-7);
}

// Each weak enemy group moves r a fraction of the way to the target
// (0.25 from 0.1): two of them raise it more than one, never past it.
TEST_F(FinalFixture, WeakNeighboursCompoundBelowTheTarget) {
  e->mal_ptr(2)->saf = 0.1f, e->mal_ptr(2)->size_weight = 15;
  e->mal_ptr(3)->saf = 0.6f;
  const float one = run(1);
  e->mal_ptr(3)->saf = 0.1f, e->mal_ptr(3)->size_weight = 15;
  const float two = run(1);
  EXPECT_GT(one, 0.2f);
  EXPECT_GT(two, one);
  EXPECT_LE(two, 0.25f);
  EXPECT_NEAR(e->mal_ptr(1)->saf_penalty, two - 0.1f, 1e-6);
}

// A group above 0.45 keeps its safety; only a dead enemy chain next to it
// (no ext, no eye space, few liberties, touching a safe group of ours) lifts
// it to 0.5.
TEST_F(FinalFixture, ADeadEnemyChainLiftsToAHalf) {
  e->mal_ptr(1)->saf = 0.47f;
  EXPECT_FLOAT_EQ(run(1), 0.47f);
  EXPECT_EQ(e->mal_ptr(1)->saf_penalty, 0.0f);
  EXPECT_EQ(e->mal_ptr(1)->dead_neighbour_raise, 0);

  auto f = strong_position("X O X", at(5, 5));
  set_group(*f, 1, {chain_at(*f, 5, 5)}, 0.47f);
  set_group(*f, 2, {chain_at(*f, 7, 5)}, 0.9f);
  set_group(*f, 3, {chain_at(*f, 6, 5)}, 0.1f);
  for (int d = 1; d <= f->dolnumber; ++d) f->dol_status[d] = 4;
  f->mal_ptr(2)->p_saf = 0.7f;
  f->mal_ptr(3)->face_sum = 3;
  float snap[kMalCap] = {0, 0.47f, 0.9f, 0.1f};
  float out = 0;
  final_make_mal_safety(*f, 1, snap, &out);
  EXPECT_FLOAT_EQ(out, 0.5f);
  EXPECT_EQ(f->mal_ptr(1)->dead_neighbour_raise, 1);
  EXPECT_NEAR(f->mal_ptr(1)->saf_penalty, 0.03, 1e-6);
  f->mal_ptr(2)->p_saf = 0.5f;  // no safe group of ours touches it: not dead
  f->mal_ptr(1)->dead_neighbour_raise = 0;
  final_make_mal_safety(*f, 1, snap, &out);
  EXPECT_FLOAT_EQ(out, 0.47f);
  EXPECT_EQ(f->mal_ptr(1)->dead_neighbour_raise, 0);
}

// The pass judges every group against the same snapshot and seeds each
// chain's group safety; its trial twin gives only the raise.
TEST_F(FinalFixture, PassSeedsTheChainsAndTheTrialTwinGivesTheRaise) {
  e->mal_ptr(2)->saf = e->mal_ptr(3)->saf = 0.1f;
  final_mal_safety_pass(*e);
  EXPECT_NEAR(e->mal_ptr(1)->saf, 0.2, 1e-6);
  EXPECT_EQ(e->dol_ptr(b1)->mal_safety, e->mal_ptr(1)->saf);
  EXPECT_EQ(e->dol_ptr(wall)->mal_safety, e->mal_ptr(2)->saf);

  float snap[kMalCap] = {0, 0.1f, 0.1f, 0.1f};
  EXPECT_NEAR(final_make_mal_safety_trial(*e, 1, snap), 0.1, 1e-6);
  snap[1] = 0.5f;
  EXPECT_EQ(final_make_mal_safety_trial(*e, 1, snap), 0.0);
  e->dol_status[wall] = 2;  // a one-chain group in a fight keeps its stored raise
  e->mal_ptr(2)->saf_penalty = 0.07f;
  EXPECT_NEAR(final_make_mal_safety_trial(*e, 2, snap), 0.07, 1e-7);
}

// A lone black stone with a saving move that is not worth reading: the
// escape value is the base from the capture race (no race: 4.1 x 0.004),
// scaled down for a group without ext; none without a saving move.
TEST(FinalSafety, EscapeValueFallsBackToTheRaceBase) {
  auto e = strong_position("X", at(5, 5));
  const int d = chain_at(*e, 5, 5);
  set_group(*e, 1, {d}, 0.1f);
  e->cur_side = 1;
  EXPECT_EQ(dol_escape_value(*e, d), 0.0);
  DolRecord* r = e->dol_ptr(d);
  r->save_count = 1, r->save_x[1] = 6, r->save_y[1] = 5;
  e->mal_ptr(1)->ext_value = 0.5f;
  EXPECT_NEAR(dol_escape_value(*e, d), 4.1 * 0.004, 1e-6);
  e->mal_ptr(1)->ext_value = 0.01f;
  EXPECT_NEAR(dol_escape_value(*e, d), 0.01 * 4.1 * 0.004 * 50, 1e-6);
  // with White to move, only a saving move that is also a killing move counts
  e->cur_side = -1;
  EXPECT_EQ(dol_escape_value(*e, d), 0.0);
  EXPECT_EQ(e->cur_side, -1);
}

// Black (6,6) cuts diagonally between two white groups against the safe
// black stone (7,7).
TEST(FinalSafety, SafeCrosscut) {
  auto e = strong_position("X O\nO X", at(6, 6));
  set_group(*e, 1, {chain_at(*e, 7, 6)}, 0.5f);
  set_group(*e, 2, {chain_at(*e, 6, 7)}, 0.5f);
  const int cut = chain_at(*e, 6, 6), safe = chain_at(*e, 7, 7);
  e->dol_status[safe] = 4;
  EXPECT_TRUE(dol_safe_crosscut(*e, cut));
  e->dol_status[safe] = 3;
  EXPECT_FALSE(dol_safe_crosscut(*e, cut));
  e->dol_status[safe] = 4;
  set_group(*e, 2, {chain_at(*e, 7, 6), chain_at(*e, 6, 7)}, 0.5f);  // one white group
  EXPECT_FALSE(dol_safe_crosscut(*e, cut));
}

// The kept liberty scores of a run of trial raises over a fight: every
// group's raise, in the order the move-safety core asks for them, is the
// raise read afresh, and a kept score asked again gives the score, the found
// set and the face list of a fresh reading.
TEST(FinalSafety, KeptNeighbourScoresMatchFreshReadings) {
  const char* fights[] = {R"(
      . . . . . . .
      . X X O . . .
      . X O O . X .
      . X O . X . .
      . . X O . . .
      . . . . . . .
  )", R"(
      . O . X X O .
      O X X O O X .
      . O X . O X .
      . O O X X O .
  )"};
  int raised = 0;
  for (const char* diagram : fights) {
    auto e = strong_position(diagram, at(5, 5));
    float snap[kMalCap] = {};
    for (int d = 1; d <= e->dolnumber; ++d) {
      if (e->dol_stones[d] <= 0) continue;
      set_group(*e, d, {d}, 0.1f);
      e->dol_status[d] = e->dol_face[d] >= 3 ? 4 : 3;
      e->mal_ptr(d)->size_weight = 3.0f * e->dol_stones[d];
      snap[d] = 0.1f;
    }
    e->cur_side = 1;
    NeighbourScores scores;
    scores.clear();
    for (int m = 1; m <= e->malnumber; ++m) {
      if (e->mal_stones[m] <= 0) continue;
      auto fresh = copy_engine(*e);
      const double kept = final_make_mal_safety_trial(*e, m, snap, scores);
      const double read = final_make_mal_safety_trial(*fresh, m, snap);
      EXPECT_EQ(kept, read) << "group " << m;
      if (read > 0) ++raised;
    }
    // A kept score, asked again after other readings, as a fresh reading gives it.
    for (int m = 1; m <= e->malnumber; ++m) {
      if (e->mal_stones[m] <= 0) continue;
      ASSERT_EQ(scores.known[m], 1) << "group " << m;
      auto fresh = copy_engine(*e);
      EXPECT_EQ(mal_neighbour_score(*e, m, scores), mal_neighbour_dol_check(*fresh, m)) << "group " << m;
      EXPECT_EQ(e->found_count, fresh->found_count) << "group " << m;
      for (int i = 1; i <= fresh->found_count; ++i) EXPECT_EQ(e->found_list[i], fresh->found_list[i]) << m;
      EXPECT_EQ(e->point_list.count, fresh->point_list.count) << "group " << m;
      for (int i = 1; i <= fresh->point_list.count; ++i) {
        EXPECT_EQ(e->point_list.x[i], fresh->point_list.x[i]) << m;
        EXPECT_EQ(e->point_list.y[i], fresh->point_list.y[i]) << m;
      }
    }
  }
  EXPECT_GT(raised, 3);
}

}  // namespace
}  // namespace tavik::test
