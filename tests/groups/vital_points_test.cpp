#include <gtest/gtest.h>

#include "groups/eyes_fixture.h"
#include "groups/point_values.h"
#include "groups/vital_lists.h"
#include "groups/vital_points.h"

namespace tavik::test {
namespace {

// A candidate list holding the given points and values.
struct Candidates {
  int xs[kVitalListCap] = {};
  int ys[kVitalListCap] = {};
  float values[kVitalListCap] = {};
};

TEST(VitalPoints, LinkToASafeOutsideGroupGainsSixOrThree) {
  auto e = eye_position(R"(
      . . . . . . .
      . X X . . . .
      . . . . X X X
      . . . . . . .
  )");
  const int m = eye_group(*e, 1, at(2, 2), at(3, 2));
  // The outside group: three stones, safe, not yet linked to group 1.
  set_group(*e, 2, {chain_at(*e, 5, 3)}, 0.8f);
  e->dol_ptr(chain_at(*e, 5, 3))->mal_safety = 0.8f;
  e->mal_ptr(m)->mal_link[2] = 0.0f;
  e->real_malnumber = 2;
  struct Case {
    float v, expected;
  };
  for (const Case& c : {Case{10.0f, 16.0f}, Case{10.5f, 13.5f}, Case{2.5f, 2.5f}}) {
    Candidates l;
    append_candidate(l.xs, l.ys, l.values, 4, 2, c.v);
    auto before = copy_engine(*e);
    correct_defence_candidates(*e, m, l.xs, l.ys, l.values);
    EXPECT_FLOAT_EQ(l.values[1], c.expected) << c.v;
    keep_eye_scratch(*before, *e);
    EXPECT_EQ(engine_diff(*before, *e), "");
  }
  // Without the outside group's safety there is no gain.
  e->dol_ptr(chain_at(*e, 5, 3))->mal_safety = 0.5f;
  Candidates l;
  append_candidate(l.xs, l.ys, l.values, 4, 2, 10.0f);
  correct_defence_candidates(*e, m, l.xs, l.ys, l.values);
  EXPECT_FLOAT_EQ(l.values[1], 10.0f);
}

TEST(VitalPoints, PairGroupDoublesAPointInsideBothZones) {
  auto e = eye_position(R"(
      . . . . .
      . X . X .
      . . . . .
  )");
  eye_group(*e, 1, at(1, 1), at(3, 3));
  set_group(*e, 2, {chain_at(*e, 4, 2)}, 0.5f);
  e->mal_ptr(2)->zone[3][2] = 2;
  // The pair record: an id above the real groups, the zones of both groups around it.
  const int pair = 5;
  e->real_malnumber = 2;
  e->mal_pair[0] = 1;
  e->mal_pair[1] = 2;
  e->color_of_mal[pair] = 1;
  Candidates l;
  append_candidate(l.xs, l.ys, l.values, 3, 2, 3.0f);
  correct_defence_candidates(*e, pair, l.xs, l.ys, l.values);
  EXPECT_FLOAT_EQ(l.values[1], 8.0f);
}

TEST(VitalPoints, EdgeEscapeNeedsExactlyOneChainOfTheGroupInReach) {
  // (1,5) on the edge: the strong white stone on (2,6) cuts it off from the group's (1,7).
  const char* cut = R"(
      . . .
      . . .
      . . .
      . . .
      . . .
      . O .
      X . .
      X . .
  )";
  auto e = eye_position(cut);
  eye_group(*e, 1, at(1, 1), at(3, 8));
  EXPECT_TRUE(edge_escape_test(*e, 1, 5, 1));
  EXPECT_FALSE(edge_escape_test(*e, 2, 5, 1)) << "not on the first line";
  e->dol_ptr(chain_at(*e, 2, 6))->safety = 0.5f;
  EXPECT_FALSE(edge_escape_test(*e, 1, 5, 1)) << "a weak white stone cuts nothing";
  // A second chain of the group in reach (diagonal on (2,4)): not cut off.
  auto f = eye_position(R"(
      . . .
      . . .
      . . .
      . X .
      . . .
      . O .
      X . .
      X . .
  )");
  eye_group(*f, 1, at(1, 1), at(3, 8));
  EXPECT_FALSE(edge_escape_test(*f, 1, 5, 1));
}

}  // namespace
}  // namespace tavik::test
