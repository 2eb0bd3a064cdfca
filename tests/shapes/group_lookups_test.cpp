// The group behind a chain, with the spare group record as the last resort.
#include "shapes/group_lookups.h"

#include <gtest/gtest.h>

#include "board/trial.h"
#include "links/chain_worth.h"
#include "support/diagram.h"
#include "support/groups.h"

namespace tavik {
namespace {

using test::at;
using test::position;
using test::set_group;

// Black chains a (10,10), b (12,10) and c (10,12) around the empty (11,11)
// region; groups 1 (b, safety 0.5) and 2 (c, safety 0.7).
struct Fixture {
  GoEngine& e;
  int a, b, c;
};
Fixture three_chains() {
  GoEngine& e = position(R"(
      X . X
      . . .
      X . .
  )", at(10, 10));
  Fixture f{e, e.dol_pan[10][10], e.dol_pan[12][10], e.dol_pan[10][12]};
  set_group(e, 1, {f.b}, 0.5f);
  set_group(e, 2, {f.c}, 0.7f);
  e.real_dolnumber = e.dolnumber;
  return f;
}

TEST(GroupLookups, AChainWithAGroupAnswersItsGroup) {
  Fixture f = three_chains();
  EXPECT_EQ(mal_of_dol_or_spare(f.e, f.b), 1);
  EXPECT_EQ(mal_of_dol_apart_or_spare(f.e, 11, 11, f.b), 1);
  EXPECT_EQ(mal_of_dol(f.e, f.c), 2);
}

TEST(GroupLookups, AChainWithoutAGroupTakesTheSafestAroundElseTheSpare) {
  Fixture f = three_chains();
  for (const int untrusted : {0, kMalInvalidFrom, kMalScratch}) {
    f.e.mal_dol[f.a] = untrusted;
    EXPECT_EQ(mal_of_dol_or_spare(f.e, f.a), 2) << "group id " << untrusted;
  }
  f.e.mal_ptr(1)->saf = 0.9f;
  EXPECT_EQ(mal_of_dol_or_spare(f.e, f.a), 1);
  // Around (13,10) stands group 1 (b): the apart lookup leaves it out.
  EXPECT_EQ(mal_of_dol_apart_or_spare(f.e, 13, 10, f.a), 2);
  // Without groups around, the spare record takes the chain's worth.
  GoEngine& e = position("X", at(5, 5));
  const int d = e.dol_pan[5][5];
  EXPECT_EQ(mal_of_dol_or_spare(e, d), kMalScratch);
  const MalRecord* s = e.mal_ptr(kMalScratch);
  const float worth = dol_worth(e, d, 0);
  EXPECT_FLOAT_EQ(s->size, worth);
  EXPECT_FLOAT_EQ(s->stake_size, worth);
  EXPECT_FLOAT_EQ(s->size_weight, worth);
  EXPECT_FLOAT_EQ(s->p_size, worth);
  EXPECT_EQ(mal_of_dol(e, d), 0) << "no spare group for mal_of_dol";
}

TEST(GroupLookups, ATrialChainNeverAnswersItsOwnGroupId) {
  Fixture f = three_chains();
  ASSERT_TRUE(fmake_do(f.e, 11, 13, 1, 1, 26));  // a new black chain beside c
  const int t = f.e.dol_pan[11][13];
  ASSERT_GT(t, f.e.real_dolnumber);
  f.e.mal_dol[t] = 1;
  EXPECT_EQ(mal_of_dol(f.e, t), 2) << "the group found around it";
  recover(f.e, 11, 13, 26);
  ASSERT_TRUE(fmake_do(f.e, 16, 16, 1, 1, 26));  // far from every group
  const int lone = f.e.dol_pan[16][16];
  f.e.mal_dol[lone] = 1;
  EXPECT_EQ(mal_of_dol(f.e, lone), 0);
  recover(f.e, 16, 16, 26);
}

TEST(GroupLookups, StrongestNearIgnoresSafetiesOfZero) {
  Fixture f = three_chains();
  EXPECT_EQ(strongest_mal_near(f.e, 1, 11, 11), 2);
  f.e.mal_ptr(2)->saf = 0.0f;
  f.e.mal_ptr(1)->saf = 0.3f;
  EXPECT_EQ(strongest_mal_near(f.e, 1, 11, 11), 1);
  f.e.mal_ptr(1)->saf = -0.2f;
  EXPECT_EQ(strongest_mal_near(f.e, 1, 11, 11), 0) << "safeties of 0 or less do not count";
  f.e.dol_ptr(f.a)->safety = 0.4f;
  f.e.dol_ptr(f.b)->safety = 0.6f;
  EXPECT_EQ(strongest_dol_near(f.e, 1, 11, 10), f.b);
  f.e.dol_ptr(f.b)->safety = -0.1f;
  f.e.dol_ptr(f.a)->safety = 0.0f;
  EXPECT_EQ(strongest_dol_near(f.e, 1, 11, 10), 0);
}

}  // namespace
}  // namespace tavik
