// The 4-4 stone with four more stones in the 10x10 corner: every figure of
// the written blocks, points, turns and thresholds recomputed from the
// leaves, and the written leaves for both key colours, with the floats
// nearest each threshold.
#include <gtest/gtest.h>

#include <iterator>

#include "corner44_10x10_figures.h"
#include "corner44_7x7_case.h"
#include "joseki/corner44_10x10.h"

namespace tavik {
namespace corner44_10x10_rule5_cases {

using test::Corner43Case;
using test::Plane;

// Builds the engine on the first call and returns the same one from then on, so the three tests of
// this file work on shared state. This engine is separate from the one in the rule 4 test, since
// each scratch() has its own static. The const applies to the pointer and not to the engine, which
// is why a changeable reference can be returned.
GoEngine& scratch() {
  static const auto e = test::new_engine();
  return *e;
}

// The blocks in the order of the tree; block n of the leaves is row n.
// Block P8 also proposes 28.0 at (4,6), its own key stone, as written.
const test::BlockFrame kBlocks[] = {
    {"K", 30, "(2,3) 27.9-29.9; (2,4) 29.9; (2,5) 18.9-26.0; (2,6) 20.4; (3,2) 26.5-28.0; (3,3) 28.0-30.0; (3,4) 19.0-20.0; (3,5) 20.5-22.0; (4,3) 26.0; (4,5) 23.0; (5,2) 26.0-30.0; (5,3) 26.5-28.5; (6,3) 26.0-30.0; (7,3) 24.5; (8,3) 24.0"},
    {"P1", 6, "(3,8) 19.5; (3,9) 23.0; (5,6) 15.1"},
    {"P2", 3, "(4,7) 23.0; (5,8) 23.0"},
    {"P3", 1, "(2,4) 19.0"},
    {"P4a", 40, "(2,3) 28.0; (2,5) 28.0-30.0; (2,7) 24.4; (3,3) 20.5-28.0; (3,4) 26.5; (3,5) 30.0; (3,7) 21.5-28.0; (3,8) 23.5; (3,9) 23.2; (4,3) 16.5-26.5; (4,6) 23.0; (4,7) 24.5; (4,8) 22.5-23.5; (5,2) 18.0; (5,6) 20.0-24.0"},
    {"P4b", 11, "(2,5) 22.7; (3,7) 22.5-25.1; (3,9) 22.5-22.9; (4,6) 25.0; (4,7) 25.1; (7,3) 19.5; (8,4) 20.1; (9,4) 19.5-22.6"},
    {"P4c", 10, "(2,4) 27.0; (2,5) 30.0; (3,4) 26.5; (3,5) 24.5; (4,3) 14.0-27.0; (4,5) 13.4; (5,2) 13.5-20.5"},
    {"P4d", 8, "(2,3) 25.5; (2,5) 30.0; (3,5) 25.0-26.0; (4,3) 25.6; (4,5) 26.0; (5,4) 25.5"},
    {"P4e", 12, "(2,3) 25.9; (3,7) 22.5; (4,3) 27.0; (4,5) 35.0; (4,6) 26.0; (4,7) 25.5; (5,3) 25.0; (5,4) 35.0; (5,6) 26.0-35.0; (6,3) 22.0"},
    {"P5a", 36, "(3,3) 22.5-30.0; (3,4) 22.9-30.0; (3,5) 22.9-33.9; (3,7) 22.5-25.5; (4,2) 14.0; (4,3) 22.0-26.0; (4,5) 23.0-37.0; (4,6) 22.0-35.0; (4,7) 25.7-26.5; (5,2) 14.0; (5,5) 35.0-37.0; (5,6) 34.0; (6,5) 25.0"},
    {"P5b", 41, "(2,3) 28.0; (2,5) 28.0-30.0; (2,7) 25.0; (3,3) 20.7-27.5; (3,4) 27.0; (3,5) 30.0; (3,7) 21.5-25.5; (3,8) 22.5-23.0; (3,9) 23.0; (4,3) 22.8; (4,5) 20.0; (4,6) 26.0; (4,8) 22.5-23.4; (5,2) 13.5; (5,6) 21.9; (9,3) 22.0"},
    {"P5c", 13, "(2,4) 26.8; (2,5) 30.0; (3,4) 27.5-28.0; (3,5) 28.0; (4,3) 13.5-20.1; (4,5) 13.4; (5,2) 20.0; (5,3) 24.5; (5,4) 22.5"},
    {"P5d", 8, "(2,3) 27.5; (2,5) 30.0; (3,5) 27.1-27.5; (4,3) 25.5; (4,5) 27.2; (5,4) 25.4"},
    {"P5e", 2, "(2,6) 19.0-23.0"},
    {"P6", 52, "(2,4) 22.0-25.0; (2,5) 25.0-32.0; (2,6) 27.0-30.0; (3,3) 24.4-35.0; (3,4) 23.5-30.0; (3,5) 23.5-34.9; (3,9) 25.0; (4,3) 24.4-28.4; (4,5) 18.5; (4,6) 18.5-35.0; (4,8) 22.0; (4,9) 22.0-25.0; (5,4) 18.5; (5,5) 32.9-33.0; (5,6) 35.0; (6,3) 22.9-25.0; (6,4) 22.9-30.0; (6,5) 24.5"},
    {"P7", 10, "(2,4) 14.5-25.0; (2,5) 26.0; (4,3) 27.0; (4,5) 17.5; (4,6) 16.5-25.8; (6,3) 25.0; (6,4) 23.0"},
    {"P8", 32, "(2,5) 25.9-31.9; (3,4) 25.9-27.5; (3,5) 26.0-33.0; (3,7) 24.0-32.0; (3,8) 27.0; (4,5) 23.0-33.0; (4,6) 28.0; (4,8) 26.0-28.0; (5,6) 23.0-32.0"},
    {"P9", 2, "(3,7) 32.0; (5,7) 32.0"},
    {"P10", 2, "(3,4) 28.0; (4,3) 25.0"},
    {"P11", 8, "(3,3) 20.5; (3,9) 22.3-23.5; (3,10) 23.3; (4,2) 25.5; (4,9) 22.5; (5,3) 25.5; (6,6) 20.5"},
    {"T1", 9, "(3,3) 16.0; (3,4) 15.0-30.0; (3,5) 20.5; (3,6) 20.5-22.8; (3,7) 22.9; (3,8) 22.9; (4,3) 20.4"},
    {"T2", 4, "(2,5) 30.0; (3,3) 27.0-30.0; (3,5) 30.0"},
    {"T3", 4, "(4,3) 24.0; (5,2) 24.0; (6,4) 22.9; (7,4) 22.9"},
    {"T4", 1, "(6,3) 23.0"},
};

// The points of the rule: leaves (a point chosen by a map test after the
// append counted under both points) and values. The written table gives
// (4,9) 3 leaves; its blocks P6 (22.0 and 25.0) and P11 (22.5 for each turn)
// need 4.
const char kPoints[] = "(2,3) 7, 25.5 to 29.9; (2,4) 9, 14.5 to 29.9; (2,5) 17, 18.9 to 32.0; (2,6) 5, 19.0 to 30.0; (2,7) 2, 24.4 to 25.0; (3,2) 3, 26.5 to 28.0; (3,3) 56, 16.0 to 35.0; (3,4) 30, 15.0 to 30.0; (3,5) 28, 20.5 to 34.9; (3,6) 2, 20.5 to 22.8; (3,7) 17, 21.5 to 32.0; (3,8) 7, 19.5 to 27.0; (3,9) 9, 22.3 to 25.0; (3,10) 1, 23.3 to 23.3; (4,2) 2, 14.0 to 25.5; (4,3) 24, 13.5 to 28.4; (4,5) 21, 13.4 to 37.0; (4,6) 14, 16.5 to 35.0; (4,7) 9, 23.0 to 26.5; (4,8) 8, 22.0 to 28.0; (4,9) 4, 22.0 to 25.0; (5,2) 10, 13.5 to 30.0; (5,3) 6, 24.5 to 28.5; (5,4) 5, 18.5 to 35.0; (5,5) 4, 32.9 to 37.0; (5,6) 17, 15.1 to 35.0; (5,7) 1, 32.0 to 32.0; (5,8) 1, 23.0 to 23.0; (6,3) 10, 22.0 to 30.0; (6,4) 8, 22.9 to 30.0; (6,5) 2, 24.5 to 25.0; (6,6) 1, 20.5 to 20.5; (7,3) 2, 19.5 to 24.5; (7,4) 1, 22.9 to 22.9; (8,3) 1, 24.0 to 24.0; (8,4) 1, 20.1 to 20.1; (9,3) 1, 22.0 to 22.0; (9,4) 2, 19.5 to 22.6";

// Checks the rule block by block: the site count and the points with their lowest and highest
// values. The comparison depends on the order of kBlocks, because a block is found by its position
// in the tree and not by its label.
TEST(Corner10Rule5, TheWrittenBlocks) {
  const test::LeafFigures f = test::leaf_figures(scratch(), kCorner10Rule5);
  EXPECT_EQ(test::blocks_mismatch(f, kBlocks, static_cast<int>(std::size(kBlocks))), "");
  // Sums the written site counts, so this is a check of the table against itself and does not
  // repeat the comparison above.
  int sum = 0;
  for (const test::BlockFrame& b : kBlocks) sum += b.sites;
  // The same number as f.sites in FiguresFromTheLeaves. A site belongs to one block, so nothing is
  // counted twice here, unlike the rows of rule 4, whose sum exceeds the leaves.
  EXPECT_EQ(sum, 345);
  // P4a proposes (3,3) at 19 sites, P5b at 21.
  EXPECT_EQ(f.block_points.at(5).at({3, 3}).leaves, 19);
  // Block numbers start at 1, so P5b, at index 10 of kBlocks, is block 11, and P4a is block 5. The
  // table gives a site total and value ranges but no count for a single point, so these two lines
  // pin what its text cannot.
  EXPECT_EQ(f.block_points.at(11).at({3, 3}).leaves, 21);
}

// Checks totals over the whole rule. The figures are computed afresh here and not carried over
// from TheWrittenBlocks, so either test can run alone. A failed ASSERT on the occupied entry ends
// the test before the point totals and thresholds.
TEST(Corner10Rule5, FiguresFromTheLeaves) {
  const test::LeafFigures f = test::leaf_figures(scratch(), kCorner10Rule5);
  EXPECT_EQ(f.sites, 345);
  // Three more than the sites, because a site whose point is chosen by a map test after the append
  // is counted under both points. The counts in kPoints add up to this figure, not to 345.
  EXPECT_EQ(f.leaves, 348);
  EXPECT_EQ(f.own_sites, 144);
  EXPECT_EQ(f.other_sites, 154);
  // The three turn groups do not overlap and cover the sites: 144 + 154 + 47 = 345. A site moved
  // from one turn to another changes two of these numbers and leaves the total as it is.
  EXPECT_EQ(f.either_sites, 47);
  EXPECT_EQ(f.points.size(), 38u);
  EXPECT_EQ(f.values.size(), 80u);
  // 13.4 has no exact binary form, so the f suffix matters: the double 13.4 would not equal a
  // float low. The value stands at (4,5) in P4c and P5c, and (4,5) also reaches the highest value,
  // 37.0, in P5a.
  EXPECT_EQ(f.low, 13.4f);
  EXPECT_EQ(f.high, 37.0f);
  // The P8 case with K on (5,6) shows three entries from one call: 26.00 at (3,5), then 25.90 at
  // (3,4) and at (2,5).
  EXPECT_EQ(f.most_appends, 3);
  EXPECT_EQ(f.reasons, 0);
  EXPECT_EQ(f.ends, 0);
  // The message reads front() when the check has failed, and so when there is an element. It must
  // stay inside the streamed message.
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  // The one entry on its own stone: P8 with (2,4) -k and k == c proposes (4,6).
  ASSERT_EQ(f.occupied.size(), 1u);
  // kPoints gives a range for a single leaf too, as in 23.3 to 23.3 for (3,10), so here the text
  // holds a count and both extremes for each of the 38 points.
  EXPECT_EQ(test::totals_mismatch(f.points, kPoints), "");
  using T = std::set<double>;
  // Neighbouring thresholds cut the force into bands. In P4a with K on (6,4) and (3,3), X on (3,6)
  // and (2,4) and the other colour to move, -0.4 gives 23.20 at (3,9), a value between -0.59 and
  // -0.425 gives 23.50 at (4,8), and -0.6 gives 20.00 at (5,6). Changing one number here moves the
  // edge between two answers.
  EXPECT_EQ(f.thresholds.at({'F', 3, 9}), (T{-0.7, -0.59, -0.47, -0.425, -0.38, -0.29, -0.06, 0.01, 0.05}));
  // Used by the P11 cascade together with F(10,5). With F(10,5) at -0.4, -0.9 gives 20.50 at
  // (3,3), while the float nearest -0.88 lies just above the threshold and gives 20.50 at (6,6).
  // At the float nearest 0.1 the answer is 23.50 at (3,9).
  EXPECT_EQ(f.thresholds.at({'F', 3, 10}), (T{-0.88, -0.8, -0.65, 0.1}));
  // In P6 with near-8 of (3,9) at 1, a force of 0.1 gives (4,9) and the float nearest 0.2 gives
  // (4,8), both at 22.00.
  EXPECT_EQ(f.thresholds.at({'F', 4, 9}), (T{0.2}));
  // Zero is exact as a float, so here equality can really occur, and it falls on the side that is
  // not above. In P4a with K on (3,8) and the key colour to move, 0 gives 23.00 at (4,6) and 0.01
  // gives 24.00 at (3,3).
  EXPECT_EQ(f.thresholds.at({'F', 5, 10}), (T{0}));
  EXPECT_EQ(f.thresholds.at({'F', 10, 5}), (T{-0.33, -0.26}));
  // The value 1 is still inside the test: the far P1 case expects 19.50 at (3,8) for 1 and no
  // entry for 2.
  EXPECT_EQ(f.thresholds.at({'N', 10, 3}), (T{1}));
  EXPECT_EQ(f.thresholds.at({'N', 3, 9}), (T{1}));
  // The P11 cascade ends on this test: with the forces at 0, a count of 0 gives 23.30 at (3,10)
  // and a count of 1 gives nothing.
  EXPECT_EQ(f.thresholds.at({'N', 3, 10}), (T{0}));
  // Five F maps and three N maps. F(9,3) is not among them, because this rule compares it with
  // another force and not with a constant.
  EXPECT_EQ(f.thresholds.size(), 8u);
  // The one place where two forces are set against each other, (3,9) against (9,3). It has no
  // threshold number, so it is kept apart from the sets above. The P5a cases on the compared sides
  // cover a stronger (3,9) and an equal pair.
  EXPECT_EQ(f.force_pairs, (std::set<std::tuple<int, int, int, int>>{{3, 9, 9, 3}}));
  // The sites with a map test on their path (the written figure is 29).
  EXPECT_EQ(test::mapped_sites(kCorner10Rule5), 30);
  EXPECT_EQ(f.authored, 247);
}

// Runs the rule on positions of four stones, with at least one case for each block. Some cases
// expect no entry, which pins the conditions that stop a call: in T4 a stone on (10,3) or (9,4)
// lets 23.00 at (6,3) through, while with the fourth stone on (7,7) nothing comes back.
TEST(Corner10Rule5, TheWrittenLeaves) {
  // Where a case uses the float nearest a threshold, its name says on which side that float lies,
  // and the expected answer depends on it. -0.425 becomes about -0.4250000119, just below, while
  // -0.59 becomes about -0.5899999738, just above, so both land in the same band and expect 23.50
  // at (4,8). Map values left out stand at 0, as the F(5,10) exactly 0 cases show.
  const std::vector<Corner43Case> cases = {
      {"K: (4,3) k, (5,2) -k, key to move", "K (3,6) X (4,2) K (4,3) X (5,2)", true, {}, "28.00@(3,2)"},
      {"K: (4,3) k, (5,2) -k, other to move", "K (3,6) X (4,2) K (4,3) X (5,2)", false, {}, "28.00@(3,3)"},
      {"K: (4,3) k, (3,2) -k, two entries", "K (3,6) X (4,2) K (4,3) X (3,2)", false, {}, "30.00@(6,3) 29.90@(2,4)"},
      {"K: (4,2) k first row, key to move gets nothing", "K (3,6) K (4,2) X (4,3) X (5,2)", true, {}, ""},
      {"P1 key to move", "X (3,6) K (6,4) K (2,4) X (8,4)", true, {}, "19.50@(3,8)"},
      {"P1: the float nearest -0.38 lies above it", "X (3,6) K (6,3) K (2,4) K (8,3)", false,
       {{Plane::KF, 3, 9, -0.38f}}, "23.00@(3,9)"},
      {"P1: F(3,9) below -0.38", "X (3,6) K (6,3) K (2,4) K (8,3)", false, {{Plane::KF, 3, 9, -0.39f}}, "15.10@(5,6)"},
      {"P1 far: near-8 of (10,3) is 1", "X (3,6) K (6,3) K (2,4) X (10,3)", true, {{Plane::N8, 10, 3, 1}},
       "19.50@(3,8)"},
      {"P1 far: near-8 of (10,3) is 2", "X (3,6) K (6,3) K (2,4) X (10,3)", true, {{Plane::N8, 10, 3, 2}}, ""},
      {"P2 other to move", "X (3,6) K (3,8) X (4,8) K (4,9)", false, {}, "23.00@(4,7) 23.00@(5,8)"},
      {"P2 key to move", "X (3,6) K (3,8) X (4,8) K (4,9)", true, {}, "23.00@(4,7)"},
      {"P3", "X (3,6) K (4,9) X (5,6) K (6,3)", false, {}, "19.00@(2,4)"},
      {"P4a (3,3) k: the float nearest -0.425 lies below it", "X (3,6) K (6,4) X (2,4) K (3,3)", false,
       {{Plane::KF, 3, 9, -0.425f}}, "23.50@(4,8)"},
      {"P4a (3,3) k: F(3,9) -0.4", "X (3,6) K (6,4) X (2,4) K (3,3)", false, {{Plane::KF, 3, 9, -0.4f}}, "23.20@(3,9)"},
      {"P4a (3,3) k: the float nearest -0.59 lies above it", "X (3,6) K (6,4) X (2,4) K (3,3)", false,
       {{Plane::KF, 3, 9, -0.59f}}, "23.50@(4,8)"},
      {"P4a (3,3) k: F(3,9) -0.6", "X (3,6) K (6,4) X (2,4) K (3,3)", false, {{Plane::KF, 3, 9, -0.6f}}, "20.00@(5,6)"},
      {"P4a (3,8) k: F(5,10) exactly 0, key to move", "X (3,6) K (6,4) X (2,4) K (3,8)", true, {}, "23.00@(4,6)"},
      {"P4a (3,8) k: F(5,10) exactly 0, other to move", "X (3,6) K (6,4) X (2,4) K (3,8)", false, {}, "24.00@(5,6)"},
      {"P4a (3,8) k: F(5,10) above 0, key to move", "X (3,6) K (6,4) X (2,4) K (3,8)", true,
       {{Plane::KF, 5, 10, 0.01f}}, "24.00@(3,3)"},
      {"P4a (3,8) k: F(5,10) above 0, other to move", "X (3,6) K (6,4) X (2,4) K (3,8)", false,
       {{Plane::KF, 5, 10, 0.01f}}, "23.00@(3,3)"},
      {"P4a (5,7) k: the float nearest 0.05 lies above it", "X (3,6) K (6,4) X (2,4) K (5,7)", true,
       {{Plane::KF, 3, 9, 0.05f}}, "28.00@(3,7)"},
      {"P4a (5,7) k: F(3,9) 0", "X (3,6) K (6,4) X (2,4) K (5,7)", true, {}, "28.00@(3,3)"},
      {"P4e key to move", "X (3,6) X (6,4) K (4,6) X (4,7)", true, {}, "35.00@(5,6)"},
      {"P4e other to move", "X (3,6) X (6,4) K (4,6) X (4,7)", false, {}, "35.00@(4,5)"},
      {"P5a (5,5) -k", "X (3,6) X (6,3) K (4,6) X (5,5)", true, {}, "37.00@(4,5)"},
      {"P5a (4,5) -k", "X (3,6) X (6,3) K (4,6) X (4,5)", false, {}, "37.00@(5,5)"},
      {"P5a the sides compared: (3,9) stronger", "X (3,6) X (6,3) X (3,3) K (5,5)", true,
       {{Plane::KF, 3, 9, 0.1f}}, "22.90@(3,4)"},
      {"P5a the sides compared: equal", "X (3,6) X (6,3) X (3,3) K (5,5)", false, {}, "22.00@(4,3)"},
      {"P5b (3,3) k: the float nearest -0.47 lies above it", "X (3,6) K (6,3) X (2,4) K (3,3)", false,
       {{Plane::KF, 3, 9, -0.47f}}, "23.00@(3,9)"},
      {"P5b (3,3) k: the float nearest -0.7 lies above it", "X (3,6) K (6,3) X (2,4) K (3,3)", false,
       {{Plane::KF, 3, 9, -0.7f}}, "23.40@(4,8)"},
      {"P5b (3,3) k: F(3,9) -0.8", "X (3,6) K (6,3) X (2,4) K (3,3)", false, {{Plane::KF, 3, 9, -0.8f}}, "20.00@(4,5)"},
      {"P5b far key stone: the float nearest 0.01 lies below it", "X (3,6) K (6,3) X (2,4) K (10,4)", true,
       {{Plane::KF, 3, 9, 0.01f}}, "22.50@(3,8)"},
      {"P5b far key stone: F(3,9) 0.02", "X (3,6) K (6,3) X (2,4) K (9,3)", true, {{Plane::KF, 3, 9, 0.02f}},
       "21.50@(3,3)"},
      {"P5b far key stone: the float nearest -0.29 lies above it", "X (3,6) K (6,3) X (2,4) K (9,4)", true,
       {{Plane::KF, 3, 9, -0.29f}}, "22.50@(3,8)"},
      {"P5b far key stone: F(3,9) -0.3", "X (3,6) K (6,3) X (2,4) K (10,3)", true, {{Plane::KF, 3, 9, -0.3f}},
       "22.30@(3,3)"},
      {"P6 near-8 1: F(4,9) below 0.2", "X (3,6) K (3,8) X (5,6) K (6,3)", false,
       {{Plane::N8, 3, 9, 1}, {Plane::KF, 4, 9, 0.1f}}, "22.00@(4,9)"},
      {"P6 near-8 1: the float nearest 0.2 lies above it", "X (3,6) K (3,8) X (5,6) K (6,4)", false,
       {{Plane::N8, 3, 9, 1}, {Plane::KF, 4, 9, 0.2f}}, "22.00@(4,8)"},
      {"P8: the entry on its own stone, kept", "X (3,6) K (4,6) X (4,7) X (2,4)", true, {}, "28.00@(4,6)"},
      {"P8: its sibling", "X (3,6) K (4,6) X (4,7) X (2,4)", false, {}, "28.00@(4,5)"},
      {"P8 (2,4) k", "X (3,6) K (4,6) X (4,7) K (2,4)", true, {}, "24.50@(5,6)"},
      {"P8 three entries in one call", "X (3,6) K (4,6) X (4,7) K (5,6)", false, {},
       "26.00@(3,5) 25.90@(3,4) 25.90@(2,5)"},
      {"P9 key to move", "X (3,6) K (4,7) X (4,6) K (5,6)", true, {}, "32.00@(3,7)"},
      {"P9 other to move", "X (3,6) K (4,7) X (4,6) K (5,6)", false, {}, "32.00@(5,7)"},
      {"P10 (3,4) k", "X (3,6) K (7,3) X (3,3) K (3,4)", false, {}, "25.00@(4,3)"},
      {"P10 (4,3) k", "X (3,6) K (7,3) X (3,3) K (4,3)", true, {}, "28.00@(3,4)"},
      {"P11 cascade: the first band", "X (3,6) K (3,5) X (4,6) K (6,3)", false,
       {{Plane::KF, 3, 10, -0.9f}, {Plane::KF, 10, 5, -0.4f}}, "20.50@(3,3)"},
      {"P11 cascade: the float nearest -0.88 lies above it", "X (3,6) K (3,5) X (4,6) K (6,4)", false,
       {{Plane::KF, 3, 10, -0.88f}, {Plane::KF, 10, 5, -0.4f}}, "20.50@(6,6)"},
      {"P11 cascade: the float nearest -0.26 lies above it", "X (3,6) K (3,5) X (4,6) K (6,3)", false,
       {{Plane::KF, 3, 10, -0.85f}, {Plane::KF, 10, 5, -0.26f}}, "22.50@(4,9)"},
      {"P11 cascade: the float nearest 0.1 lies above it", "X (3,6) K (3,5) X (4,6) K (6,3)", false,
       {{Plane::KF, 3, 10, 0.1f}}, "23.50@(3,9)"},
      {"P11 cascade: near-8 of (3,10) 0", "X (3,6) K (3,5) X (4,6) K (6,3)", false, {}, "23.30@(3,10)"},
      {"P11 cascade: near-8 of (3,10) 1", "X (3,6) K (3,5) X (4,6) K (6,3)", false, {{Plane::N8, 3, 10, 1}}, ""},
      {"P11 key to move: the float nearest -0.06 lies above it", "X (3,6) K (3,5) X (4,6) K (6,3)", true,
       {{Plane::KF, 3, 9, -0.06f}}, "22.30@(3,9)"},
      {"P11 key to move: F(3,9) -0.1", "X (3,6) K (3,5) X (4,6) K (6,3)", true, {{Plane::KF, 3, 9, -0.1f}},
       "22.50@(4,9)"},
      {"P11 the other colour on (7,4)", "X (3,6) K (3,5) X (4,6) X (7,4)", false, {}, "25.50@(4,2)"},
      {"T1 (3,3) k, key to move", "X (3,10) K (6,4) X (2,4) K (3,3)", true, {}, "22.90@(3,8) 22.80@(3,6)"},
      {"T1 (3,3) -k, other to move", "X (3,10) K (6,3) X (2,4) X (3,3)", false, {}, "20.50@(3,6) 20.40@(4,3)"},
      {"T1 far key stone, (3,7) k", "X (3,10) K (6,4) K (9,4) K (3,7)", false, {}, "16.00@(3,3)"},
      {"T2 (3,5) k: the float nearest 0.05 lies above it", "X (3,4) K (6,4) K (3,5) K (9,3)", false,
       {{Plane::KF, 3, 9, 0.05f}}, "27.00@(3,3)"},
      {"T2 (3,5) k: F(3,9) 0", "X (3,4) K (6,4) K (3,5) K (9,3)", false, {}, "30.00@(2,5)"},
      {"T2 (3,5) k, key to move", "X (3,4) K (6,4) K (3,5) K (10,4)", true, {}, "30.00@(3,3)"},
      {"T3 key to move", "X (3,3) X (3,4) K (4,5) X (5,2)", true, {}, "22.90@(7,4)"},
      {"T3 other to move", "X (3,3) X (3,4) K (4,5) X (5,2)", false, {}, "22.90@(6,4)"},
      {"T4 a stone on (10,3)", "K (3,6) K (8,3) X (6,4) X (10,3)", true, {}, "23.00@(6,3)"},
      {"T4 a key stone on (9,4)", "K (3,6) K (8,3) X (6,4) K (9,4)", true, {}, "23.00@(6,3)"},
      {"T4 no stone there: the call ends", "K (3,6) K (8,3) X (6,4) X (7,7)", true, {}, ""},
  };
  // Calls joseki44_10x10_rule_5 itself, where the other two tests are given kCorner10Rule5. An
  // edit to the rule's leaves may therefore need new figures above as well as new expected entries
  // in this list.
  for (const Corner43Case& t : cases) test::run_corner44(scratch(), joseki44_10x10_rule_5, t);
}

}  // namespace
}  // namespace tavik
