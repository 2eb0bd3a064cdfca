// The 4-4 stone with five more stones in the 10x10 corner: every figure of
// the written blocks, points, turns and thresholds recomputed from the
// leaves, and the written leaves for both key colours, with the floats
// nearest each threshold.
#include <gtest/gtest.h>

#include <iterator>

#include "corner44_10x10_figures.h"
#include "corner44_7x7_case.h"
#include "joseki/corner44_10x10.h"

namespace tavik {
namespace corner44_10x10_rule6_cases {

using test::Corner43Case;
using test::Plane;

// The engine is built on the first call and then kept, because a static local is initialised once.
// The three tests below take the same reference, and nothing here resets the engine between them.
// A new test must therefore set up the state it needs and not count on a freshly made engine.
GoEngine& scratch() {
  static const auto e = test::new_engine();
  return *e;
}

// The blocks in the order of the tree; block n of the leaves is row n.
// Block K also proposes 25.9 at (4,2), its own other-colour stone, as written.
const test::BlockFrame kBlocks[] = {
    {"P1", 1, "(6,3) 22.0"},
    {"P2", 1, "(3,5) 22.0"},
    {"P3", 3, "(2,4) 26.0; (3,5) 26.0; (3,9) 26.0"},
    {"P4", 1, "(4,3) 26.0"},
    {"P5", 3, "(3,3) 23.6; (4,5) 30.0; (5,4) 27.0"},
    {"P6a", 17, "(2,2) 19.7-26.0; (2,4) 22.0; (2,5) 28.0; (4,3) 18.7-26.0; (4,5) 18.8-22.0; (5,3) 28.0; (5,4) 28.0; (8,3) 23.3-24.0; (9,3) 19.3-24.0"},
    {"P6b", 29, "(2,3) 13.8-17.2; (2,5) 28.0; (2,6) 20.8-25.5; (3,3) 20.2-22.0; (3,5) 22.0-24.0; (3,8) 24.2-25.0; (3,9) 23.0; (4,3) 14.5; (4,6) 22.5; (4,7) 20.3-23.6; (4,8) 23.6; (5,2) 14.4; (5,6) 23.3; (5,7) 20.3; (8,3) 13.8-23.6; (9,3) 13.8-23.6"},
    {"P6c", 20, "(2,3) 20.4-26.3; (2,4) 26.5; (3,3) 22.0-28.9; (3,5) 25.5-29.0; (4,2) 27.2; (4,3) 27.0; (4,5) 20.5-27.0; (5,4) 27.5"},
    {"P6d", 11, "(2,4) 20.5; (2,5) 27.0; (2,6) 27.0; (3,4) 20.5-26.0; (3,5) 26.0; (5,4) 20.5; (8,3) 23.0; (9,3) 23.0"},
    {"P6e", 13, "(2,3) 20.2-20.8; (2,4) 28.0; (2,5) 28.0; (2,6) 14.0-28.0; (3,3) 13.5-27.5; (3,7) 26.0; (4,6) 27.9; (4,7) 26.0"},
    {"P6f", 30, "(2,3) 40.0; (2,6) 22.7-27.7; (3,4) 24.0-25.5; (3,5) 22.0; (3,9) 32.0; (4,2) 35.0-40.0; (4,3) 23.3-26.0; (4,5) 29.0-31.5; (4,6) 27.8; (4,7) 22.3-32.0; (5,2) 35.0; (5,3) 39.8; (5,5) 33.0; (5,6) 29.0; (7,4) 17.3; (9,3) 17.3"},
    {"P7a", 3, "(3,8) 23.6; (3,9) 23.6; (4,8) 23.3; (5,6) 23.6"},
    {"P7b", 20, "(2,2) 22.0; (2,4) 22.5; (2,5) 25.5; (4,3) 13.8-24.5; (4,5) 14.8-22.0; (4,6) 14.5; (5,2) 13.7-18.5; (5,3) 32.0; (5,4) 32.0; (6,2) 22.4; (8,4) 24.2; (9,3) 24.0"},
    {"P7c", 12, "(2,3) 13.8-22.8; (2,5) 27.0; (3,5) 22.0; (3,7) 22.6; (4,3) 14.9; (5,2) 20.0; (5,3) 22.5; (8,4) 14.9-22.8; (9,3) 15.6"},
    {"P7d", 18, "(2,3) 20.4-26.6; (2,4) 26.6; (3,3) 22.3-27.9; (3,5) 22.0-28.0; (4,3) 26.7; (4,5) 20.5-27.3; (5,3) 27.3"},
    {"P7e", 14, "(2,4) 20.7; (2,5) 27.3; (2,6) 27.0; (3,4) 23.0-26.2; (3,5) 25.8; (4,3) 20.2; (4,6) 26.9; (5,2) 22.9; (5,3) 20.7; (5,4) 20.3; (8,4) 23.0; (9,3) 22.8"},
    {"P7f", 32, "(2,6) 22.7-22.8; (3,5) 22.1-30.2; (4,3) 29.0-30.2; (4,5) 32.0-33.8; (4,6) 27.6; (4,7) 22.4-32.0; (4,8) 32.0; (5,3) 28.0-40.0; (5,5) 33.0; (5,6) 33.0-33.5; (6,2) 28.0-39.8; (6,3) 40.5"},
    {"P8", 24, "(2,4) 26.0-32.0; (2,5) 23.3-32.0; (2,6) 35.0; (3,2) 22.8; (3,7) 35.0; (4,3) 23.2-24.3; (4,5) 33.0; (4,6) 17.8-22.8; (5,3) 23.4-24.3; (5,5) 24.3-25.0; (6,2) 24.2; (6,3) 19.3-23.5; (6,4) 25.3; (7,3) 19.3"},
    {"P9", 100, "(2,2) 24.2-27.5; (2,3) 25.5; (2,4) 20.0-28.0; (2,5) 25.0-27.5; (2,6) 24.8-29.2; (3,2) 23.4-24.4; (3,3) 24.0-27.2; (3,4) 23.5-31.5; (3,5) 26.8-26.9; (3,7) 22.7-32.0; (3,9) 23.5; (4,2) 28.0; (4,3) 24.3-28.0; (4,5) 26.8-32.0; (4,6) 24.3; (4,7) 22.7-27.2; (4,8) 22.7; (4,9) 23.5; (4,10) 22.8; (5,3) 25.0; (5,4) 27.0-28.0; (5,6) 23.5-28.5; (5,8) 22.8-26.2; (6,3) 23.4-28.5; (6,4) 23.5-26.5; (6,5) 35.0; (6,6) 28.2-28.5; (7,2) 28.5; (7,3) 25.5; (7,4) 25.0; (8,4) 26.0"},
    {"P10", 22, "(3,3) 26.0; (3,4) 27.0-28.9; (3,5) 24.0-27.0; (3,7) 25.0-28.5; (4,3) 24.9; (4,5) 27.0-35.0; (5,3) 24.0; (5,6) 24.3-29.0; (6,3) 19.0-24.0; (7,3) 19.0"},
    {"P11", 6, "(2,3) 28.5; (2,4) 26.0; (3,5) 24.3-29.0; (4,5) 29.0; (5,3) 28.0"},
    {"K", 17, "(3,2) 27.5; (3,3) 27.0-27.5; (3,4) 27.0; (4,2) 25.9; (5,2) 25.0-26.0; (6,2) 27.3; (6,3) 22.0-27.3; (8,3) 22.0"},
    {"T1", 6, "(2,2) 30.0; (2,5) 30.0; (3,2) 26.0-30.0; (3,5) 26.0-30.0"},
    {"T2", 7, "(2,4) 31.5; (2,5) 29.0-31.5; (2,6) 29.0; (3,2) 30.0; (3,5) 29.0; (4,2) 30.0"},
    {"T3", 7, "(2,5) 30.0; (3,4) 30.0-30.5; (4,2) 30.5; (5,2) 30.5; (7,3) 23.3; (8,3) 23.3"},
    {"T4", 4, "(3,5) 24.3; (3,7) 24.3; (4,3) 22.8; (6,2) 22.8"},
    {"T5", 4, "(2,4) 30.0-30.3; (3,3) 30.2-30.3"},
    {"T6", 2, "(5,3) 26.0; (6,5) 32.0"},
};

// The points of the rule: leaves (a point chosen by a map test after the
// append counted under both points) and values. The written table adds up to
// 430 of the 431 leaves: (3,9) has 6 (written 5), and the entry on the key
// branch's own stone gives (4,2) 25.9 below the written 27.2.
const char kPoints[] = "(2,2) 6, 19.7 to 30.0; (2,3) 19, 13.8 to 40.0; (2,4) 17, 20.0 to 32.0; (2,5) 17, 23.3 to 32.0; (2,6) 19, 14.0 to 35.0; (3,2) 8, 22.8 to 30.0; (3,3) 23, 13.5 to 30.3; (3,4) 27, 20.5 to 31.5; (3,5) 36, 22.0 to 30.2; (3,7) 11, 22.6 to 35.0; (3,8) 3, 23.6 to 25.0; (3,9) 6, 23.0 to 32.0; (4,2) 8, 25.9 to 40.0; (4,3) 36, 13.8 to 30.2; (4,5) 33, 14.8 to 35.0; (4,6) 10, 14.5 to 27.9; (4,7) 13, 20.3 to 32.0; (4,8) 4, 22.7 to 32.0; (4,9) 3, 23.5 to 23.5; (4,10) 1, 22.8 to 22.8; (5,2) 10, 13.7 to 35.0; (5,3) 17, 20.7 to 40.0; (5,4) 8, 20.3 to 32.0; (5,5) 4, 24.3 to 33.0; (5,6) 13, 23.3 to 33.5; (5,7) 1, 20.3 to 20.3; (5,8) 7, 22.8 to 26.2; (6,2) 7, 22.4 to 39.8; (6,3) 17, 19.0 to 40.5; (6,4) 11, 23.5 to 26.5; (6,5) 2, 32.0 to 35.0; (6,6) 2, 28.2 to 28.5; (7,2) 1, 28.5 to 28.5; (7,3) 4, 19.0 to 25.5; (7,4) 2, 17.3 to 25.0; (8,3) 9, 13.8 to 24.0; (8,4) 5, 14.9 to 26.0; (9,3) 11, 13.8 to 24.0";

// Holds the block table against the leaves row by row. Rows are matched by position, so a row
// inserted or moved in the middle shifts the rows after it onto the wrong blocks, even where their
// own text is right.
TEST(Corner10Rule6, TheWrittenBlocks) {
  const test::LeafFigures f = test::leaf_figures(scratch(), kCorner10Rule6);
  // The helper returns its finding as text and not as a bool, so a failed comparison prints what
  // differs. The row count comes from std::size, so adding a row to the table needs no second edit
  // here.
  EXPECT_EQ(test::blocks_mismatch(f, kBlocks, static_cast<int>(std::size(kBlocks))), "");
  int sum = 0;
  // Adds up the written site column alone, without the leaves. The rows P1 to P6f give 129, P7a to
  // P7f bring it to 228, P8 to P11 to 380, K to 397 and T1 to T6 to 427. A row changed to follow a
  // changed leaf must still fit this total.
  for (const test::BlockFrame& b : kBlocks) sum += b.sites;
  EXPECT_EQ(sum, 427);
}

TEST(Corner10Rule6, FiguresFromTheLeaves) {
  const test::LeafFigures f = test::leaf_figures(scratch(), kCorner10Rule6);
  // Sites and leaves are different counts. A site is one append in the tree, but when a map test
  // after it picks the point, each possible point is a leaf of its own. Block P7a shows this: it
  // has 3 sites but lists four points. Over the whole rule such choices add 4 leaves, so 427 sites
  // make 431 leaves.
  EXPECT_EQ(f.sites, 427);
  EXPECT_EQ(f.leaves, 431);
  // The turn counts split the sites, not the leaves: 186 for the key colour to move, 182 for the
  // other colour and 59 for either give 427. If a leaf changes its turn, two of these three
  // numbers move and the sum stays.
  EXPECT_EQ(f.own_sites, 186);
  EXPECT_EQ(f.other_sites, 182);
  EXPECT_EQ(f.either_sites, 59);
  EXPECT_EQ(f.points.size(), 38u);
  // Repeated values count once here: 431 leaves share 101 different values. Changing one leaf's
  // value may leave this number alone if both the old and the new value occur elsewhere in the
  // rule.
  EXPECT_EQ(f.values.size(), 101u);
  // The lowest value comes from block P6e at (3,3) and the highest from P7f at (6,3). Both are
  // halves, which a float holds exactly, so plain equality is enough and no tolerance is needed.
  EXPECT_EQ(f.low, 13.5f);
  EXPECT_EQ(f.high, 40.5f);
  // The bound is reached, not just respected: the case named for P7b and P7e in the last test gets
  // four entries from one call.
  EXPECT_EQ(f.most_appends, 4);
  EXPECT_EQ(f.reasons, 0);
  EXPECT_EQ(f.ends, 0);
  // The streamed front() is evaluated only when the check fails, and then the list has at least
  // one element. Moving front() out of the message into a statement before the check would read an
  // empty list whenever the test passes.
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  // The one entry on its own stone: block K, 25.9 at (4,2) after 26.0 at (5,2).
  ASSERT_EQ(f.occupied.size(), 1u);
  // Leaf counts per point over the whole rule, so they add up to 431 and not to 427. The value
  // ranges join all blocks: (4,2) starts at 25.9 because of the entry in block K and ends at 40.0
  // because of block P6f.
  EXPECT_EQ(test::totals_mismatch(f.points, kPoints), "");
  using T = std::set<double>;
  // Thresholds are gathered per map letter and cell, as a set of doubles compared exactly. They
  // have to stay doubles: -0.15f is not the same number as -0.15, so a rule rewritten with float
  // constants would no longer match these sets, and a map value at the threshold would become a
  // tie.
  EXPECT_EQ(f.thresholds.at({'F', 2, 9}), (T{-0.15, 0}));
  // Of these five only -0.5 has an exact float. For the other four, the float nearest the written
  // number falls to one side of it, and that side decides which branch a map value written with
  // the same digits takes.
  EXPECT_EQ(f.thresholds.at({'F', 3, 9}), (T{-0.65, -0.59, -0.5, -0.475, -0.425}));
  EXPECT_EQ(f.thresholds.at({'F', 5, 10}), (T{0.12}));
  EXPECT_EQ(f.thresholds.at({'F', 9, 3}), (T{-0.1, 0, 0.3}));
  // These are whole numbers, so rounding plays no part. The cases below that set this cell to 2,
  // and (3,10) to 1, sit exactly on the threshold.
  EXPECT_EQ(f.thresholds.at({'N', 3, 9}), (T{2}));
  EXPECT_EQ(f.thresholds.at({'N', 3, 10}), (T{0, 1}));
  // The lookups above cover six cells, and this count rules out a seventh. A new map test on
  // another cell needs both its own line above and a higher number here; at() throws if an
  // expected cell has gone.
  EXPECT_EQ(f.thresholds.size(), 6u);
  EXPECT_TRUE(f.force_pairs.empty());
  // The sites with a map test on their path (the written figure is 18).
  EXPECT_EQ(test::mapped_sites(kCorner10Rule6), 19);
  EXPECT_EQ(f.authored, 337);
}

// Plays positions and compares the entries in order, where the two tests above only look at the
// table of leaves. Many cases come in pairs around one threshold with the stones unchanged: in
// block P6a, -0.5 exactly gives 26.00@(4,3), and the next float towards zero gives 28.00@(2,5), so
// equality belongs to the lower side.
TEST(Corner10Rule6, TheWrittenLeaves) {
  // Each case holds a label, the five stones besides the one on (4,4), whether the key colour is
  // to move, the map cells to set, and the expected entries. Repeated entries are listed as often
  // as the rule appends them: the first K case expects 27.50@(3,2) twice, and merging them would
  // break it.
  const std::vector<Corner43Case> cases = {
      {"P1", "X (3,6) K (4,9) X (5,8) K (3,5) X (4,6)", true, {}, "22.00@(6,3)"},
      {"P3 near-8 2: the float nearest -0.15 lies below it", "X (3,6) K (3,8) X (5,6) K (6,4) X (4,9)", false,
       {{Plane::N8, 3, 9, 2}, {Plane::KF, 2, 9, -0.15f}}, "26.00@(2,4)"},
      {"P3 near-8 2: F(2,9) 0, other to move", "X (3,6) K (3,8) X (5,6) K (6,4) X (4,9)", false,
       {{Plane::N8, 3, 9, 2}}, "26.00@(3,9)"},
      {"P3 near-8 2: F(2,9) exactly 0, key to move", "X (3,6) K (3,8) X (5,6) K (6,3) X (4,9)", true,
       {{Plane::N8, 3, 9, 2}}, "26.00@(3,5)"},
      {"P3 near-8 2: F(2,9) above 0, key to move", "X (3,6) K (3,8) X (5,6) K (6,3) X (4,9)", true,
       {{Plane::N8, 3, 9, 2}, {Plane::KF, 2, 9, 0.01f}}, "26.00@(3,9)"},
      {"P6a: F(3,9) exactly -0.5", "X (3,6) K (6,3) X (3,3) X (2,4) K (3,4)", true, {{Plane::KF, 3, 9, -0.5f}},
       "26.00@(4,3)"},
      {"P6a: F(3,9) above -0.5", "X (3,6) K (6,3) X (3,3) X (2,4) K (3,4)", true,
       {{Plane::KF, 3, 9, std::nextafter(-0.5f, 0.0f)}}, "28.00@(2,5)"},
      {"P6b: the float nearest -0.475 lies above it", "X (3,6) K (6,3) X (2,4) K (3,3) X (9,4)", false,
       {{Plane::KF, 3, 9, -0.475f}}, "23.00@(3,9)"},
      {"P6b: the float nearest -0.65 lies above it", "X (3,6) K (6,3) X (2,4) K (3,3) K (10,3)", false,
       {{Plane::KF, 3, 9, -0.65f}}, "23.60@(4,8)"},
      {"P6b: F(3,9) -0.7", "X (3,6) K (6,3) X (2,4) K (3,3) X (8,4)", false, {{Plane::KF, 3, 9, -0.7f}},
       "23.30@(5,6)"},
      {"P6b (4,8) -k: F(9,3) exactly 0, key to move", "X (3,6) K (6,3) X (2,4) K (3,3) X (4,8)", true, {}, ""},
      {"P6b (4,8) -k: F(9,3) below 0", "X (3,6) K (6,3) X (2,4) K (3,3) X (4,8)", true, {{Plane::KF, 9, 3, -0.01f}},
       "13.80@(9,3)"},
      {"P6b (3,9) -k: the float nearest 0.3 lies above it", "X (3,6) K (6,3) X (2,4) K (3,3) X (3,9)", false,
       {{Plane::KF, 9, 3, 0.3f}}, "13.80@(2,3)"},
      {"P6b (3,9) -k: F(9,3) 0.29", "X (3,6) K (6,3) X (2,4) K (3,3) X (3,9)", false, {{Plane::KF, 9, 3, 0.29f}},
       "13.80@(8,3)"},
      {"P6b (2,7) -k: the float nearest 0.12 lies below it", "X (3,6) K (6,3) X (2,4) K (3,7) X (2,7)", true,
       {{Plane::KF, 5, 10, 0.12f}}, "24.00@(3,5)"},
      {"P6b (2,7) -k: F(5,10) 0.13", "X (3,6) K (6,3) X (2,4) K (3,7) X (2,7)", true, {{Plane::KF, 5, 10, 0.13f}},
       "25.50@(2,6)"},
      {"P6f key to move", "X (3,6) X (6,3) K (3,3) X (5,5) X (2,4)", true, {}, "40.00@(2,3)"},
      {"P6f other to move", "X (3,6) X (6,3) K (3,3) X (5,5) X (2,4)", false, {}, "40.00@(4,2)"},
      {"P7a key to move", "X (3,6) K (6,4) X (2,4) K (3,3) K (8,3)", true, {}, "23.60@(3,8)"},
      {"P7a: the float nearest -0.425 lies below it", "X (3,6) K (6,4) X (2,4) K (3,3) K (8,3)", false,
       {{Plane::KF, 3, 9, -0.425f}}, "23.30@(4,8)"},
      {"P7a: F(3,9) -0.6", "X (3,6) K (6,4) X (2,4) K (3,3) X (9,3)", false, {{Plane::KF, 3, 9, -0.6f}},
       "23.60@(5,6)"},
      {"P7c: the float nearest -0.1 lies below it", "X (3,6) K (6,4) X (2,4) K (3,3) X (3,9)", true,
       {{Plane::KF, 9, 3, -0.1f}}, "13.80@(2,3)"},
      {"P7c: F(9,3) 0", "X (3,6) K (6,4) X (2,4) K (3,3) X (3,9)", false, {}, ""},
      {"P7d for either turn", "X (3,6) K (6,4) X (3,4) X (4,3) K (4,5)", false, {}, "28.00@(3,5) 27.90@(3,3)"},
      {"P7b and P7e: four entries in one call", "X (3,6) K (6,4) X (3,3) X (3,4) X (3,9)", false, {},
       "13.80@(4,3) 13.70@(5,2) 23.00@(8,4) 22.90@(5,2)"},
      {"P7f key to move", "X (3,6) X (6,4) K (3,3) X (5,5) X (3,5)", true, {}, "40.50@(6,3)"},
      {"P7f other to move", "X (3,6) X (6,4) K (3,3) X (5,5) X (3,5)", false, {}, "39.90@(5,3)"},
      {"P9 near-8 of (3,10) 1, key to move", "X (3,6) K (3,8) X (5,6) X (3,10) K (6,3)", true,
       {{Plane::N8, 3, 10, 1}}, "23.50@(5,8)"},
      {"P9 near-8 of (3,10) 1, other to move", "X (3,6) K (3,8) X (5,6) X (3,10) K (6,3)", false,
       {{Plane::N8, 3, 10, 1}}, "23.50@(4,9)"},
      {"P9 near-8 of (3,10) 0", "X (3,6) K (3,8) X (5,6) X (5,8) K (6,4)", true, {}, "22.80@(4,10)"},
      {"P10 for either turn", "X (3,6) K (4,6) X (4,7) K (3,5) X (5,6)", false, {}, "35.00@(4,5)"},
      {"K both parts, (6,3) k", "K (3,6) X (4,2) X (5,2) K (4,3) K (6,3)", true, {}, "27.50@(3,2) 27.50@(3,2)"},
      {"K both parts, (3,2) k", "K (3,6) X (4,2) X (5,2) K (4,3) K (3,2)", true, {}, "22.00@(6,3) 22.00@(8,3)"},
      {"K both parts, (3,2) k, other to move", "K (3,6) X (4,2) X (5,2) K (4,3) K (3,2)", false, {},
       "22.00@(8,3) 22.00@(8,3)"},
      {"K: the second entry on the branch's own stone, kept", "K (3,6) X (4,2) K (5,3) X (3,3) K (3,4)", false, {},
       "26.00@(5,2) 25.90@(4,2)"},
      {"K: its sibling", "K (3,6) X (4,2) K (5,3) X (3,3) K (3,4)", true, {}, "26.00@(5,2)"},
      {"T5 (4,5) k", "X (3,4) K (6,4) K (3,5) X (2,5) K (4,5)", true, {}, "30.00@(2,4)"},
      {"T5 (3,3) k", "X (3,4) K (6,4) K (3,5) X (2,5) K (3,3)", false, {}, "30.30@(2,4)"},
      {"T5 (2,4) k", "X (3,4) K (6,4) K (3,5) X (2,5) K (2,4)", true, {}, "30.30@(3,3)"},
      {"T5 (3,6) k", "X (3,4) K (6,4) K (3,5) X (2,5) K (3,6)", false, {}, "30.20@(3,3)"},
      {"T6 (3,6) k, (5,3) k", "K (3,6) X (6,3) K (6,4) X (7,4) K (5,3)", false, {}, "32.00@(6,5)"},
      {"T6 (4,6) k, (6,5) k", "K (4,6) X (6,3) K (6,4) X (7,4) K (6,5)", false, {}, "26.00@(5,3)"},
      {"T6 key to move", "K (4,6) X (6,3) K (6,4) X (7,4) K (6,5)", true, {}, ""},
  };
  // The rule is handed over as a function, so the runner does not depend on its number. The case
  // goes in whole, and its label is what tells one failing case from the next.
  for (const Corner43Case& t : cases) test::run_corner44(scratch(), joseki44_10x10_rule_6, t);
}

}  // namespace
}  // namespace tavik
