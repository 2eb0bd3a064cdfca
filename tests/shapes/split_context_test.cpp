// The context of a cut: the groups around it, their safeties, the one-shot
// relink estimate, and the loss of a group cut apart.
#include "shapes/split_context.h"

#include <gtest/gtest.h>

#include "links/chain_worth.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"

namespace tavik {
namespace {

using test::at;
using test::position;
using test::set_group;

// White E (11,10) against black A (10,10) and B (12,10); the cut point (11,11).
struct Cut {
  GoEngine& e;
  int E, A, B;
};
Cut cut_fixture() {
  GoEngine& e = position(R"(
      X O X
      . . .
  )", at(10, 10));
  Cut c{e, e.dol_pan[11][10], e.dol_pan[10][10], e.dol_pan[12][10]};
  set_group(e, 1, {c.A}, 0.6f);
  set_group(e, 2, {c.B}, 0.4f);
  set_group(e, 3, {c.E}, 0.8f);
  for (const int d : {c.E, c.A, c.B}) e.dol_status[d] = 4;
  e.mal_ptr(1)->p_saf = 0.55f;
  e.mal_ptr(2)->p_saf = 0.35f;
  e.mal_ptr(3)->p_saf = 0.75f;
  e.real_dolnumber = e.dolnumber;
  return c;
}

TEST(SplitContext, KnownGroupsGiveTheirSafeties) {
  Cut c = cut_fixture();
  SplitContext o{};
  ASSERT_TRUE(split_context(c.e, 11, 11, c.E, c.A, c.B, o));
  EXPECT_EQ(o.mE, 3);
  EXPECT_EQ(o.mA, 1);
  EXPECT_EQ(o.mB, 2);
  EXPECT_FLOAT_EQ(o.sA, 0.6f);
  EXPECT_FLOAT_EQ(o.pE, 0.75f);
  EXPECT_FLOAT_EQ(o.q1, 0.55f);
  EXPECT_FLOAT_EQ(o.q2, 0.35f);
}

TEST(SplitContext, TheSpareGroupIgnoresTheRelinkRequestAndClearsIt) {
  Cut c = cut_fixture();
  c.e.mal_dol[c.B] = 0;  // B has no group: the spare stands in
  c.e.mal_dol[c.A] = 0;
  c.e.split_relink_flag = 1;
  SplitContext o{};
  ASSERT_TRUE(split_context(c.e, 11, 11, c.E, c.A, c.B, o));
  EXPECT_EQ(o.mB, kMalScratch);
  EXPECT_FLOAT_EQ(o.q3, std::min(1.0f, std::max(o.sA, o.sB) + 0.2f));
  EXPECT_FLOAT_EQ(o.q1, std::max(0.0f, o.sA - 0.2f));
  EXPECT_EQ(c.e.split_relink_flag, 0);
  EXPECT_FLOAT_EQ(c.e.dol_value[c.B], dol_worth(c.e, c.B, 0)) << "a chain without group takes its worth";
  EXPECT_FLOAT_EQ(o.vB, 0.0f) << "the value it had is handed back";
}

// A dead chain with a group ends the context; every chain value it changed
// is put back and the relink request does not stay armed.
TEST(SplitContext, AFailingContextPutsEverythingBack) {
  Cut c = cut_fixture();
  c.e.mal_dol[c.E] = 0;  // E takes its worth first ...
  c.e.dol_value[c.E] = 3.5f;
  c.e.dol_status[c.B] = 0;  // ... then B, dead, ends the context
  c.e.split_relink_flag = 1;
  SplitContext o{};
  EXPECT_FALSE(split_context(c.e, 11, 11, c.E, c.A, c.B, o));
  EXPECT_FLOAT_EQ(c.e.dol_value[c.E], 3.5f);
  EXPECT_EQ(c.e.split_relink_flag, 0);
  c.e.split_relink_flag = 1;
  EXPECT_FALSE(split_context2(c.e, 11, 11, c.E, c.A, c.B, o));
  EXPECT_FLOAT_EQ(c.e.dol_value[c.E], 3.5f);
  EXPECT_EQ(c.e.split_relink_flag, 1) << "the look-ahead context leaves the request alone";
}

// The relink estimate changes both links for its length and gives each
// direction back its own value.
TEST(SplitContext, RelinkEstimateRestoresEachDirection) {
  Cut c = cut_fixture();
  c.e.mal_ptr(1)->mal_link[2] = 0.7f;
  c.e.mal_ptr(2)->mal_link[1] = 0.3f;
  const auto before = test::copy_engine(c.e);
  c.e.split_relink_flag = 1;
  SplitContext o{};
  ASSERT_TRUE(split_context(c.e, 11, 11, c.E, c.A, c.B, o));
  EXPECT_EQ(c.e.split_relink_flag, 0);
  EXPECT_FLOAT_EQ(c.e.mal_ptr(1)->mal_link[2], 0.7f);
  EXPECT_FLOAT_EQ(c.e.mal_ptr(2)->mal_link[1], 0.3f);
  EXPECT_GE(o.q3, 0.02f);
  EXPECT_LE(o.q3, 1.02f);
  EXPECT_GE(o.q3, std::max(o.q1, o.q2)) << "joined groups are no weaker than the parts";
  SplitContext o2{};
  ASSERT_TRUE(split_context2(c.e, 11, 11, c.E, c.A, c.B, o2));
  EXPECT_FLOAT_EQ(o2.q1, o.q1) << "the look-ahead context always estimates known groups";
  EXPECT_FLOAT_EQ(c.e.mal_ptr(kMalScratch)->saf, 0.5f);
  c.e.mal_pool[kMalScratch] = before->mal_pool[kMalScratch];
  EXPECT_EQ(test::engine_diff(*before, c.e, test::DiffOptions{false, {"split_relink_flag"}}), "");
}

TEST(SameGroupSplit, AnUnknownGroupLosesAFixedShare) {
  Cut c = cut_fixture();
  c.e.real_malnumber = 3;
  for (const int m : {0, 4}) {
    c.e.mal_ptr(m)->saf = 0.5f;
    float s1 = -1.0f, s2 = -1.0f;
    EXPECT_FLOAT_EQ(same_group_split_value_libs(c.e, m, c.A, c.B, 11, 11, &s1, &s2), 0.3f);
    EXPECT_FLOAT_EQ(s1, 0.4f);
    EXPECT_FLOAT_EQ(s2, 0.4f);
  }
  // A group without eye space loses only the weak chains' share.
  float s1 = 0.0f, s2 = 0.0f;
  c.e.mal_ptr(1)->eye_space = 0.0f;
  const float v = same_group_split_value_libs(c.e, 1, c.A, c.B, 11, 11, &s1, &s2);
  EXPECT_GE(v, 0.0f);
  EXPECT_LE(v, 1.0f);
  EXPECT_FLOAT_EQ(s1, std::max(0.0f, 0.6f - 0.05f - 0.05f)) << "two chains of 3 liberties";
}

}  // namespace
}  // namespace tavik
