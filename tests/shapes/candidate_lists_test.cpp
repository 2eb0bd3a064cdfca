// The candidate-list operations: the liberty extensions of weak chains and
// the adjustments and look-ups of the look-ahead's shape lists.
#include "shapes/candidate_lists.h"

#include <gtest/gtest.h>

#include "support/diagram.h"

namespace tavik {
namespace {

using test::at;
using test::position;

// A list of three candidates (count in x[0]).
struct List {
  int x[4] = {3, 11, 10, 12};
  int y[4] = {0, 10, 11, 11};
  float v[4] = {0.0f, 10.0f, 10.0f, 10.0f};
};

TEST(ShapeLists, ChainGainKeepsAllOnTheSideAndSixtyPercentOnTheDiagonal) {
  GoEngine& e = position("X", at(10, 10));
  List l;
  MoveMap m = {};
  m[11][10] = 500;   // 0.006 x 500 = 3: 10 -> 7 on the side
  m[12][11] = 1000;  // not a liberty nor a point around it: untouched
  float best = -1.0f;
  l.v[2] = 2.0f;
  m[10][11] = 400;  // 0.006 x 400 = 2.4 > 2: keeps its value
  best_chain_shape_gain(e, 10, 10, l.x, l.y, l.v, m, &best);
  EXPECT_FLOAT_EQ(l.v[1], 10.0f - 0.006f * 500);
  EXPECT_FLOAT_EQ(l.v[2], 2.0f) << "not above the threshold: kept, and not counted";
  EXPECT_FLOAT_EQ(best, l.v[1]);
  // A diagonal point of the stone keeps 60 % of its gain.
  List d;
  d.x[1] = 11;
  d.y[1] = 11;
  MoveMap m2 = {};
  m2[11][11] = 500;
  best_chain_shape_gain(e, 10, 10, d.x, d.y, d.v, m2, &best);
  EXPECT_FLOAT_EQ(d.v[1], 0.6f * (10.0f - 3.0f));
}

TEST(ShapeLists, SubtractingTheMapZeroesWhatItDoesNotExceed) {
  GoEngine& e = position(".", at(10, 10));
  List l;
  MoveMap m = {};
  m[11][10] = 10;  // 0.6 x 10 = 6: 10 -> 4
  m[10][11] = 20;  // 12 > 10: 0
  l.v[3] = 6.0f;
  m[12][11] = 10;  // equal: 0
  subtract_map_from_candidates(e, l.x, l.y, l.v, m);
  EXPECT_FLOAT_EQ(l.v[1], 4.0f);
  EXPECT_FLOAT_EQ(l.v[2], 0.0f);
  EXPECT_FLOAT_EQ(l.v[3], 0.0f);
  EXPECT_FLOAT_EQ(l.v[0], 4.0f);
  List empty;
  empty.x[0] = 0;
  empty.v[0] = 9.0f;
  subtract_map_from_candidates(e, empty.x, empty.y, empty.v, m);
  EXPECT_FLOAT_EQ(empty.v[0], 0.0f);
}

TEST(ShapeLists, LookupGivesTheFirstListedValueOrZero) {
  GoEngine& e = position(".", at(10, 10));
  List l;
  l.x[3] = 11;
  l.y[3] = 10;
  l.v[3] = 3.0f;
  float out = -1.0f;
  lookup_candidate_value(e, 11, 10, l.x, l.y, l.v, &out);
  EXPECT_FLOAT_EQ(out, 10.0f);
  lookup_candidate_value(e, 5, 5, l.x, l.y, l.v, &out);
  EXPECT_FLOAT_EQ(out, 0.0f);
}

// Black (2,3)-(3,3) has 3 liberties under white's stones; the extensions
// never touch the first line, and a chain of 6 liberties is not weak.
TEST(WeakDolExtensions, ListsInnerExtensionsOfWeakChainsOnly) {
  GoEngine& e = position(R"(
      . . . . .
      . O O . .
      X X O . .
      . O . . .
  )", at(1, 1));
  e.candidate_count = 18;
  for (int d = 1; d <= e.dolnumber; ++d) e.dol_ptr(d)->safety = 0.4f;
  int xs[kCandidateListSlots] = {}, ys[kCandidateListSlots] = {};
  float vs[kCandidateListSlots] = {};
  const int n = weak_dol_extension_list(e, 2, 3, 1, xs, ys, vs);
  EXPECT_GE(n, 0);
  for (int k = 1; k <= 18 && vs[k] > 0.0f; ++k) {
    EXPECT_TRUE(xs[k] >= 2 && xs[k] <= 18 && ys[k] >= 2 && ys[k] <= 18) << xs[k] << "," << ys[k];
  }
  GoEngine& open = position(R"(
      . . . .
      . X X .
      . . . .
  )", at(9, 9));
  open.candidate_count = 18;
  open.dol_ptr(open.dol_pan[10][10])->safety = 0.4f;
  ASSERT_EQ(open.dol_face[open.dol_pan[10][10]], 6);
  EXPECT_EQ(weak_dol_extension_list(open, 10, 10, 1, xs, ys, vs), 0);
  // With 5 liberties the chain is weak: its good extensions are listed.
  GoEngine& five = position(R"(
      . . . .
      . X X .
      . O . .
  )", at(9, 9));
  five.candidate_count = 18;
  five.dol_ptr(five.dol_pan[10][10])->safety = 0.4f;
  ASSERT_EQ(five.dol_face[five.dol_pan[10][10]], 5);
  EXPECT_GT(weak_dol_extension_list(five, 10, 10, 1, xs, ys, vs), 0);
  EXPECT_GT(vs[1], 0.0f);
  EXPECT_EQ(five.pan[xs[1]][ys[1]], 0);
}

}  // namespace
}  // namespace tavik
