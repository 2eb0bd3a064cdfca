// The 4-4 stone with two more stones in the 10x10 corner: every figure of
// the written rows, points and thresholds recomputed from the leaves, the
// written leaves for both key colours and the leaves that mark the move.
#include <gtest/gtest.h>

#include <iterator>

#include "corner44_10x10_figures.h"
#include "corner44_7x7_case.h"
#include "joseki/corner44_10x10.h"

namespace tavik {
namespace corner44_10x10_rule3_cases {

using test::Corner43Case;
using test::Plane;

// Holds the rule for two extra stones against a written description of it, then against positions.
// The description is kept as text in kRows and kPoints; helpers parse it and compare it with the
// same figures derived from the leaves, row by row and then for the rule as a whole. The last test
// runs chosen positions through the rule itself, with values just beside the thresholds. A change
// to a leaf therefore usually needs the row, the totals and perhaps a case changed together.
GoEngine& scratch() {
  // Made once on first use and then reused, so state written by one test is still present in the
  // next.
  static const auto e = test::new_engine();
  return *e;
}

// A row gives what stands on (3,6), where the other stones may be, the number of leaves, the
// points with their value ranges, and the planes read. After a point, c means the key colour is to
// move and o the other side; no letter means both, as with (6,3) 20.0-20.5 in the row for k on
// (4,10) and -k on (8,4) or (10,3). The last two texts are parsed, so their punctuation has to
// keep its form.
const test::FrameRow kRows[] = {
    {"-k", "k on (3,8) (3,9) (3,10) (4,7) (4,8) (4,9) (4,10)", 16,
     "(3,3) 20.5-21.5 o; (3,5) 21.0-21.5 c; (4,6) 21.5-24.5; (4,8) 20.4 o; (5,6) 19.0-21.0 o",
     "N8(3,10), F(3,10), F(6,10), F(9,3)"},
    {"-k", "k on (2,4) (2,5) (3,3) (3,4) (3,5) (4,6) (5,5) (5,6)", 17,
     "(2,6) 20.0-21.0; (3,3) 20.5-22.0 o; (3,5) 23.0-26.8 c; (3,8) 20.0 c; (3,9) 20.0 o; (4,6) 24.5-25.0; (4,7) 22.0-24.5; (4,9) 21.0 o; (5,6) 15.0-20.9",
     "N8(3,9), F(3,9)"},
    {"-k", "k on (6,3) (6,4)", 12,
     "(2,4) 16.0-19.7; (2,5) 15.9 c; (3,5) 20.0-22.0 c; (3,8) 22.0 c; (8,3) 19.5 o",
     "F(3,9), F(9,3)"},
    {"-k", "-k on (3,3) (3,4) (4,5) (5,5) (5,6) (6,5)", 10,
     "(3,3) 25.0 c; (3,4) 25.0-25.9; (4,3) 25.0 o; (5,4) 25.0-26.0; (6,3) 25.0 c; (6,4) 24.9-25.0",
     "none"},
    {"-k", "-k on (6,3) (6,4)", 7,
     "(3,3) 25.0 o; (4,6) 24.0-25.0 c; (5,5) 24.0-25.0; (5,6) 24.9 o",
     "F(9,3)"},
    {"-k", "k on (7,3) (7,4) (8,3) (8,4) (9,3) (9,4) (10,3) (10,4)", 17,
     "(3,3) 19.0-20.0 o; (3,4) 18.5-20.0 c; (3,5) 20.0-22.5 c; (3,8) 22.0 c; (3,9) 20.0 o; (4,6) 20.0 c; (5,6) 21.0 o; (6,3) 18.5-21.0; (6,4) 20.0 c",
     "N8(3,9), F(3,9)"},
    {"-k", "-k on (7,4) (8,3) (8,4) (9,3) (9,4) (10,3) (10,4)", 4,
     "(3,5) 22.0 c; (4,6) 23.0 c; (6,3) 21.5-23.0",
     "F(3,9)"},
    {"k", "-k on (3,3) (4,2) (4,3) (5,2)", 10,
     "(3,3) 21.5-24.0; (3,4) 24.5 o; (4,2) 22.9 c; (4,3) 22.7-24.5",
     "none"},
    {"k", "-k on (7,3) (7,4) (8,3) (8,4) (9,3) (10,3) (10,4)", 13,
     "(4,2) 17.7-19.7 o; (4,3) 17.6-23.0 o; (5,3) 17.3-22.0 c; (6,3) 17.9-18.9 o",
     "S(9,3)"},
    {"k", "-k on (6,4)", 2,
     "(4,3) 22.0-23.0",
     "none"},
    {"empty", "k on (3,7) (3,8) (3,9) (3,10) (4,7) (4,8) (4,9); k on (6,3) (6,4)", 5,
     "(2,4) 20.0 o; (3,3) 14.0 o; (3,4) 20.1 o; (3,5) 20.5 c",
     "none"},
    {"empty", "-k on (3,3) (4,6); k on (3,10)", 5,
     "(3,4) 23.0-24.0; (6,3) 22.4 c; (6,4) 22.5-23.0",
     "none"},
    {"empty", "k on (3,10); -k on (6,3) (6,4)", 5,
     "(3,3) 20.9 o; (3,6) 22.4 c; (4,6) 20.5-22.5",
     "none"},
    {"empty", "-k on (3,7); k on (3,10)", 2,
     "(3,3) 20.2 o; (3,5) 20.5 c",
     "none"},
    {"empty", "k on (3,7) (3,8) (3,9) (3,10) (4,7) (4,8) (4,9) (4,10); -k on (7,3) (7,4) (8,3) (8,4) (9,3) (9,4) (10,3) (10,4)", 19,
     "(3,3) 20.5-22.3 o; (3,6) 19.9-20.0; (4,3) 19.9 o; (4,6) 20.0; (5,3) 19.2-22.3 c; (6,3) 20.0-20.5; (8,3) 20.5 c",
     "none"},
    {"empty", "-k on (3,10); k on (8,3) (8,4) (9,3) (9,4)", 4,
     "(3,5) 18.7 c; (3,6) 18.7-22.0; (6,4) 18.6 c",
     "none"},
    {"empty", "-k on (3,7) (3,8) (3,9) (3,10) (4,7) (4,8) (4,9); -k on (7,3) (7,4) (8,3) (8,4) (9,3) (9,4)", 5,
     "(3,3) 22.0; (3,6) 15.5 c; (6,3) 20.5",
     "none"},
    {"empty", "k on (6,4); -k on (8,3) (8,4) (9,3) (9,4)", 2,
     "(2,4) 16.7 o; (3,4) 16.6 o",
     "none"},
    {"empty", "-k on (3,7) (3,8) (3,9) (3,10) (4,7) (4,8) (4,9) (4,10); k on (6,3) (6,4)", 4,
     "(3,3) 14.0 o; (3,5) 22.2 c; (3,6) 21.3 o; (3,8) 22.3 c",
     "none"},
    {"empty", "k on (6,4); k on (8,3) (8,4) (9,3) (9,4) (10,3) (10,4)", 1,
     "(3,4) 16.7 o",
     "none"},
    {"empty", "k on (4,10); k on (7,4) (8,3) (8,4) (9,3) (9,4) (10,3) (10,4)", 3,
     "(3,3) 22.8 o; (3,4) 22.9 c; (3,5) 22.8 c",
     "none"},
};

// The points of the rule by number of leaves, as written.
const char kPoints[] =
    "(3,3) 24 leaves, 14.0 to 25.0; (3,5) 20, 18.7 to 26.8; (6,3) 20, 17.9 to 25.0; (4,6) 15, 20.0 to 25.0; (3,4) 11, 16.6 to 25.9; (5,6) 10, 15.0 to 24.9; (4,3) 10, 17.6 to 25.0; (5,3) 8, 17.3 to 22.3; (3,6) 8, 15.5 to 22.4; (2,4) 6, 16.0 to 20.0; (6,4) 6, 18.6 to 25.0; (3,8) 5, 20.0 to 22.3; (4,2) 4, 17.7 to 22.9; (5,5) 3, 24.0 to 25.0; (4,7), (8,3), (5,4), (3,9), (2,6) 2 each; (4,9), (2,5), (4,8) 1 each";

// Checks rows one at a time, so a leaf that ends up in the wrong row shows as two wrong counts
// even though the total stays right.
TEST(Corner10Rule3, TheWrittenRows) {
  // Sorts the leaves of the rule into the written rows; the results come back in the order of
  // kRows, which lets one index serve both.
  const auto rows = test::row_figures(kCorner10Rule3, kRows, static_cast<int>(std::size(kRows)));
  int sum = 0;
  for (std::size_t r = 0; r < std::size(kRows); ++r) {
    EXPECT_EQ(rows[r].leaves, kRows[r].leaves) << "row " << r + 1;
    // Both sides are brought to the same form before comparing, one from the leaves and one from
    // the text, so a difference may be a mistake in either. The message counts rows from 1.
    EXPECT_EQ(test::leaf_points(rows[r].points), test::written_points(kRows[r].points)) << "row " << r + 1;
    EXPECT_EQ(rows[r].maps, test::written_maps(kRows[r].maps)) << "row " << r + 1;
    sum += rows[r].leaves;
  }
  // The rows add up to the leaves of the rule: no leaf serves two rows.
  EXPECT_EQ(sum, 163);
}

// Looks at the rule as a whole, so it also catches changes that leave each row's count and points
// alone, such as a moved threshold.
TEST(Corner10Rule3, FiguresFromTheLeaves) {
  const test::LeafFigures f = test::leaf_figures(scratch(), kCorner10Rule3);
  EXPECT_EQ(f.leaves, 163);
  EXPECT_EQ(f.points.size(), 22u);
  EXPECT_EQ(f.low, 14.0f);
  EXPECT_EQ(f.high, 26.8f);
  // A position can get two entries, as 20.50@(3,3) with 20.40@(4,8) does, but not three.
  EXPECT_EQ(f.most_appends, 2);
  // The four marking cases at the end of the table of positions correspond to these.
  EXPECT_EQ(f.reasons, 4);
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  EXPECT_TRUE(f.occupied.empty()) << f.occupied.front();
  // The written totals agree with the other figures: the fourteen points with their own count make
  // 150 leaves, five points with 2 each add 10 and three with 1 each add 3, which gives 163 leaves
  // on 22 points.
  EXPECT_EQ(test::totals_mismatch(f.points, kPoints), "");
  using T = std::set<double>;
  // The sets are compared exactly, so the literals have to be the same doubles as in the leaves.
  // If the rule no longer reads this point, at() throws and the test fails.
  EXPECT_EQ(f.thresholds.at({'F', 3, 9}), (T{-0.7, -0.68, -0.6, -0.55, -0.53, -0.45, -0.4, -0.36, -0.3, -0.27, -0.23,
                                             0.01, 0.1, 0.13, 0.18}));
  EXPECT_EQ(f.thresholds.at({'F', 3, 10}), (T{0, 0.1, 0.3}));
  EXPECT_EQ(f.thresholds.at({'F', 6, 10}), (T{0.105}));
  EXPECT_EQ(f.thresholds.at({'F', 9, 3}), (T{-0.05, 0.09, 0.17, 0.35, 0.45}));
  EXPECT_EQ(f.thresholds.at({'S', 9, 3}), (T{-52, 52}));
  EXPECT_EQ(f.thresholds.at({'N', 3, 9}), (T{0}));
  EXPECT_EQ(f.thresholds.at({'N', 3, 10}), (T{1}));
  // The seven lookups above would not notice an extra plane or point; this count does.
  EXPECT_EQ(f.thresholds.size(), 7u);
  // No leaf weighs one force against another, so the thresholds account for the forces read.
  EXPECT_TRUE(f.force_pairs.empty());
  EXPECT_EQ(f.authored, 129);  // 34 leaves written out
}

// In the cases with K on (3,8), u is F(3,10) and g is F(9,3). The level that g must reach for
// 20.50@(3,3) with 20.40@(4,8) falls as u grows: 0.45 at u = 0, 0.35 from u = 0.1 and -0.05 from u
// = 0.3. At u = 0.2, g = 0.35f stays just short and gives 19.00@(5,6), while g = 0.4 gives the
// pair.
TEST(Corner10Rule3, TheWrittenLeaves) {
  // As a float this is about 0.449999988, so it tests the last step under the threshold. Writing
  // it as a double, or comparing in float, would put it on the threshold and change the expected
  // entry.
  const float near45 = 0.45f;   // the float nearest 0.45 lies below it
  const float near35 = 0.35f;   // below 0.35
  const float near005 = -0.05f; // below -0.05
  const float near0105 = 0.105f; // below 0.105
  // The two S(9,3) limits mirror each other by side: the key colour drops to 17.70@(5,3) at -52 or
  // less, while the other side changes at 52 or more, so 51 still gives 19.70@(4,2) and 52 gives
  // 17.70@(4,2) with 17.60@(4,3).
  const Corner43Case cases[] = {
      {"(3,8) k: u < 0", "X (3,6) K (3,8)", false, {{Plane::KF, 3, 10, -0.1f}}, "20.60@(5,6)"},
      {"(3,8) k: u == 0, g below 0.45", "X (3,6) K (3,8)", false, {{Plane::KF, 9, 3, near45}}, "20.00@(5,6)"},
      {"(3,8) k: u == 0, g >= 0.45", "X (3,6) K (3,8)", false, {{Plane::KF, 9, 3, 0.5f}},
       "20.50@(3,3) 20.40@(4,8)"},
      {"(3,8) k: the float nearest 0.1 lies above it", "X (3,6) K (3,8)", false, {{Plane::KF, 3, 10, 0.1f}},
       "19.00@(5,6)"},
      {"(3,8) k: 0.1 <= u < 0.3, g below 0.35", "X (3,6) K (3,8)", false,
       {{Plane::KF, 3, 10, 0.2f}, {Plane::KF, 9, 3, near35}}, "19.00@(5,6)"},
      {"(3,8) k: 0.1 <= u < 0.3, g >= 0.35", "X (3,6) K (3,8)", false,
       {{Plane::KF, 3, 10, 0.2f}, {Plane::KF, 9, 3, 0.4f}}, "20.50@(3,3) 20.40@(4,8)"},
      {"(3,8) k: u >= 0.3, g below -0.05", "X (3,6) K (3,8)", false,
       {{Plane::KF, 3, 10, 0.3f}, {Plane::KF, 9, 3, near005}}, "20.50@(3,3)"},
      {"(3,8) k: u >= 0.3, g >= -0.05", "X (3,6) K (3,8)", false, {{Plane::KF, 3, 10, 0.5f}},
       "20.50@(3,3) 20.40@(4,8)"},
      {"(3,8) k: key to move, u == 0", "X (3,6) K (3,8)", true, {}, "21.50@(3,5)"},
      {"(3,8) k: key to move, u < 0", "X (3,6) K (3,8)", true, {{Plane::KF, 3, 10, -0.1f}}, "21.50@(4,6)"},
      {"(4,9) k: F(6,10) below 0.105", "X (3,6) K (4,9)", false, {{Plane::KF, 6, 10, near0105}}, "21.00@(5,6)"},
      {"(4,9) k: F(6,10) >= 0.105", "X (3,6) K (4,9)", false, {{Plane::KF, 6, 10, 0.2f}}, "21.00@(3,3)"},
      {"(4,9) k: key to move", "X (3,6) K (4,9)", true, {}, "21.00@(3,5)"},
      {"(3,10) k: N8(3,10) == 1", "X (3,6) K (3,10)", false, {{Plane::N8, 3, 10, 1}}, "21.50@(3,3)"},
      {"(4,10) k: N8(3,10) == 1, key to move", "X (3,6) K (4,10)", true, {{Plane::N8, 3, 10, 1}}, "21.50@(3,5)"},
      {"(8,4) -k under the key stone on (3,6)", "K (3,6) X (8,4)", true, {}, "19.70@(5,3)"},
      {"(8,3) -k: S(9,3) <= -52", "K (3,6) X (8,3)", true, {{Plane::S, 9, 3, -52}}, "17.70@(5,3)"},
      {"(8,3) -k: other to move", "K (3,6) X (8,3)", false, {{Plane::S, 9, 3, 51}}, "19.70@(4,2)"},
      {"(8,4) -k: S(9,3) >= 52", "K (3,6) X (8,4)", false, {{Plane::S, 9, 3, 52}}, "17.70@(4,2) 17.60@(4,3)"},
      {"(3,3) -k beside the approach", "X (3,6) X (3,3)", true, {}, "25.00@(3,4)"},
      {"(3,3) -k, other to move", "X (3,6) X (3,3)", false, {}, "25.00@(3,4)"},
      {"(5,5) -k", "X (3,6) X (5,5)", false, {}, "25.00@(5,4)"},
      {"(4,10) k, (8,4) -k", "K (4,10) X (8,4)", true, {}, "20.00@(6,3) 20.00@(3,6)"},
      {"(4,10) k, (8,3) -k, other to move", "K (4,10) X (8,3)", false, {}, "20.00@(3,6) 19.90@(4,3)"},
      {"(4,10) k, (7,4) -k", "K (4,10) X (7,4)", true, {}, "20.00@(4,6) 19.90@(3,6)"},
      {"(4,10) k, (7,4) -k, other to move", "K (4,10) X (7,4)", false, {}, "20.00@(4,6)"},
      {"(4,10) k, (10,4) -k", "K (4,10) X (10,4)", true, {}, "20.50@(8,3) 20.40@(6,3)"},
      {"(4,10) k, (10,3) -k, other to move", "K (4,10) X (10,3)", false, {}, "20.50@(6,3)"},
      {"(6,3) k, (4,9) k", "K (6,3) K (4,9)", true, {}, "20.50@(3,5)"},
      {"(3,10) k, (6,3) k marks the move", "K (3,10) K (6,3)", false, {}, "20.00@(2,4)", 1},
      {"(6,4) k, (4,8) k marks the move", "K (6,4) K (4,8)", false, {}, "20.10@(3,4)", 1},
      {"(6,4) k, (9,4) k marks the move", "K (6,4) K (9,4)", false, {}, "16.70@(3,4)", 1},
      {"(4,10) k, (8,3) k marks the move", "K (4,10) K (8,3)", false, {}, "22.80@(3,3)", 1},
  };
  // The whole rule is called for each position, so a case also covers the leaves that should stay
  // silent there.
  for (const Corner43Case& t : cases) test::run_corner44(scratch(), joseki44_10x10_rule_3, t);
}

}  // namespace
}  // namespace tavik
