// The 4-4 stone with three more stones in the 10x10 corner: every figure of
// the written rows, points and thresholds recomputed from the leaves, the
// written leaves for both key colours and the leaves that mark the move.
#include <gtest/gtest.h>

#include <iterator>

#include "corner44_10x10_figures.h"
#include "corner44_7x7_case.h"
#include "joseki/corner44_10x10.h"

namespace tavik {
namespace corner44_10x10_rule4_cases {

using test::Corner43Case;
using test::Plane;

// Hands out one engine, built on the first call and then shared by the leaf figures and the
// written leaves. Whatever a helper leaves set in it is what the next caller is handed, so a
// caller cannot count on a fresh one. The named namespace keeps this function apart from the
// scratch() of the rule 5 test, which has the same signature and would clash at link time in a
// common namespace.
GoEngine& scratch() {
  static const auto e = test::new_engine();
  return *e;
}

// Row r is compared with row r of the recomputed figures, so a row has to keep its place. The
// first column is the state of (3,6). Take X on (3,6), K on (4,6) and X on (4,7), which falls in a
// row marked -k: c goes with the key colour to move, giving 30.00 at (3,5) or 29.00 at (5,6), and
// o goes with the other colour, giving 28.50 at (4,5). A pair such as 22.0-24.0 is the lowest and
// highest value, and the last column names the map points tested.
const test::FrameRow kRows[] = {
    {"-k", "k on (3,8) (4,8) (4,9); -k on (3,10) (4,8) (4,10)", 11,
     "(3,8) 22.0-24.0; (3,9) 24.0 o; (4,6) 22.0 c; (4,8) 22.0 o; (4,9) 24.0 c; (5,6) 22.0 o",
     "N8(3,10)"},
    {"-k", "k on (3,8) (4,9); -k on (2,4) (3,3) (3,4) (5,6) (5,8)", 13,
     "(3,3) 26.5-27.0; (3,4) 27.0; (3,5) 22.0 c; (4,3) 27.0-28.5; (6,3) 26.5-29.0 c; (6,4) 26.4-29.0",
     "F(9,3), F(9,4)"},
    {"-k", "-k on (2,4) (3,3) (3,4); k on (6,3) (6,4)", 13,
     "(3,3) 21.0-26.5; (3,4) 26.5; (3,7) 21.5 c; (3,8) 21.5 c; (4,3) 26.5 o",
     "F(3,10), F(9,5)"},
    {"-k", "k on (2,4) (3,3) (3,4) (3,5); k on (6,3) (6,4)", 24,
     "(3,8) 19.5-22.9 c; (3,9) 22.5-24.0 o; (4,6) 24.1-25.1; (4,8) 20.4-22.8 c; (5,6) 15.0-25.0 o",
     "F(3,9)"},
    {"-k", "k on (6,3) (6,4); -k on (8,3)", 5,
     "(2,4) 22.5; (3,4) 22.4 c; (3,10) 22.5 c",
     "N8(3,10), F(3,9)"},
    {"-k", "k on (3,8) (3,9) (3,10) (4,8) (4,9) (4,10); k on (6,3) (6,4)", 17,
     "(2,4) 24.1 o; (3,3) 23.3-24.2 o; (3,4) 23.0-24.2; (3,5) 23.0-24.2 c",
     "none"},
    {"-k", "-k on (3,9) (3,10) (4,8) (4,9) (4,10); k on (6,3) (6,4)", 5,
     "(2,4) 14.5-15.5; (8,3) 18.5 o",
     "F(9,3)"},
    {"-k", "-k on (3,3) (5,5); -k on (6,3) (6,4)", 4,
     "(3,3) 25.0; (4,3) 24.0 o; (4,6) 22.5 c; (5,5) 23.0",
     "none"},
    {"-k", "k on (2,5) (3,3) (3,5) (4,6) (5,5); -k on (6,3) (6,4)", 19,
     "(2,6) 23.9 o; (3,3) 22.5-23.0; (3,5) 25.0 c; (4,6) 22.0-25.0; (4,7) 24.2-25.1; (5,3) 23.5 c; (5,5) 21.9-24.0; (5,6) 22.0-22.9 o; (6,3) 23.0 c",
     "none"},
    {"-k", "k on (3,4) (3,5) (4,3) (4,6); -k on (3,3) (3,5) (4,6)", 13,
     "(2,5) 25.3 o; (3,4) 24.5-25.0; (3,5) 25.0 c; (4,3) 24.1-25.0; (4,5) 20.0-26.0; (4,6) 25.1 c; (5,4) 24.5 o; (6,3) 26.5 c; (6,4) 26.4 c",
     "none"},
    {"-k", "k on (2,4) (3,3) (3,4) (4,6) (5,6); k on (3,7) (3,8)", 12,
     "(3,3) 22.9-24.5 o; (3,5) 20.9-24.0 c; (4,3) 15.0 o; (4,7) 24.5-25.0 c; (5,6) 24.5-25.5 o",
     "none"},
    {"-k", "k on (3,8); -k on (6,3) (6,4)", 2,
     "(4,6) 25.0 c; (5,6) 25.0 o",
     "none"},
    {"-k", "k on (4,6); -k on (4,7)", 3,
     "(3,5) 30.0 c; (4,5) 28.5 o; (5,6) 29.0 c",
     "F(9,3)"},
    {"-k", "k on (3,5) and (4,6)", 3,
     "(3,3) 14.0 o; (3,7) 14.0-19.5 o",
     "F(3,9)"},
    {"empty", "-k on (2,4) (3,3) (3,4) (3,5) (4,5); -k on (3,7) (3,10) (4,7); k on (6,3) (6,4)", 6,
     "(3,3) 22.5-26.0; (3,4) 24.5-26.0",
     "none"},
    {"k", "k on (3,8) (3,9) (3,10) (4,8) (4,9) (4,10); k on (8,3) (8,4) (9,3) (9,4) (10,3) (10,4)", 1,
     "(5,3) 22.0 c",
     "none"},
    {"k", "k on (3,3) (4,3) (5,3); -k on (4,2)", 6,
     "(5,2) 22.5-23.0; (5,3) 16.9 c; (7,3) 16.9 o",
     "none"},
    {"k", "two -k on (3,3) (3,5) (4,2) (4,5) (4,6) (5,3)", 7,
     "(3,3) 21.0-25.5; (3,4) 19.9-22.5; (3,5) 30.0; (4,5) 30.0; (6,3) 20.0 o",
     "none"},
    {"empty", "k on (3,5) (4,6); -k on (3,7) (3,8) (3,9) (3,10) (4,8) (4,9) (4,10); -k on (7,3) (7,4)", 4,
     "(4,2) 22.5-25.5 o; (5,3) 22.9-24.2 c",
     "none"},
    {"empty", "k on (3,5) (4,6); -k on (3,7) (3,8) (3,9) (3,10) (4,8) (4,9) (4,10); -k on (6,3) (6,4)", 4,
     "(4,2) 22.5-26.5; (5,2) 24.5 c",
     "none"},
    {"empty", "-k on (3,3) (5,2) (5,3); k on (3,5) (4,6); -k on (3,7) (3,8) (3,9) (3,10) (4,8) (4,9) (4,10)", 6,
     "(3,3) 24.5 o; (4,2) 24.4 c; (4,3) 23.3-26.0",
     "none"},
    {"empty", "-k on (3,3); k on (3,7) (4,7); k on (3,4) (4,3)", 5,
     "(3,4) 24.0-26.5; (4,3) 24.2-26.5",
     "none"},
    {"k", "-k on (3,7) (3,8) (3,9) (3,10) (4,7) (4,8) (4,9) (4,10); -k on (3,3) (4,6) (5,2)", 9,
     "(3,3) 24.5 o; (3,5) 24.0-26.5; (4,2) 24.4 c; (4,3) 24.5-26.0; (4,5) 25.0 c",
     "none"},
    {"empty", "two k on (3,3) (4,6) (5,3); -k on (4,3)", 3,
     "(3,3) 25.5 o; (5,2) 25.5 o; (5,3) 25.0",
     "F(9,3)"},
    {"k", "-k on (3,8) (3,9) (3,10) (4,8) (4,9) (4,10); -k on (6,3) (6,4)", 2,
     "(4,2) 22.5-22.9",
     "none"},
    {"k", "-k on (3,8) (3,9) (3,10) (4,8) (4,9) (4,10); -k on (7,3) (7,4)", 2,
     "(4,2) 22.5 o; (5,3) 22.9 c",
     "none"},
    {"empty", "k on (3,3) (4,3) (4,6) (5,3); k on (3,8) (3,9) (3,10) (4,8) (4,9) (4,10); -k on (6,3)", 7,
     "(3,3) 22.4-22.5 o; (4,2) 22.4-22.5 o; (6,4) 30.0; (6,5) 20.5 o; (9,4) 22.0 o",
     "F(9,4)"},
    {"empty", "k on (3,8) (3,9) (3,10) (4,8) (4,9) (4,10); -k on (6,3); k on (8,3) (8,4) (9,3) (9,4)", 1,
     "(3,3) 27.0 o",
     "none"},
    {"k", "k on (3,9) (3,10) (4,9) (4,10); -k on (6,3)", 2,
     "(3,3) 22.4 o; (4,2) 22.5 o",
     "none"},
    {"empty", "two k on (3,3) (3,5) (4,3) (5,3); -k on (3,7)", 4,
     "(3,9) 20.1 c; (3,10) 14.9 o; (5,7) 14.9 o; (8,3) 14.9 c",
     "N8(3,10), F(4,10)"},
    {"empty", "-k on (2,4) (2,5) (3,3) (3,4) (4,6); k on (3,10); k on (6,3)", 10,
     "(2,4) 24.4 c; (3,3) 24.5-27.5; (3,4) 24.2-29.0; (4,3) 27.5 o",
     "none"},
    {"empty", "two -k on (3,7) (3,10) (4,7); k on (6,3) (6,4)", 5,
     "(2,4) 14.9-16.5 o; (3,3) 16.5 o; (3,5) 14.9 c; (8,3) 18.5 o",
     "F(9,3)"},
    {"empty", "-k on (3,10); k on (6,4); k on (8,3) (8,4) (9,3) (9,4) (10,3) (10,4)", 2,
     "(3,4) 24.0 o",
     "none"},
    {"empty", "-k on (3,7) and (3,10); k on (7,3) (8,3) (8,4) (9,3) (9,4) (10,3) (10,4)", 5,
     "(2,4) 14.9 o; (3,3) 22.0 o; (3,5) 14.9 c; (6,3) 24.2 o; (6,4) 24.2 c",
     "none"},
    {"empty", "-k on (3,3); -k on (3,10); k on (7,3)", 1,
     "(3,4) 26.0 o",
     "none"},
    {"empty", "any colour on (3,8) (3,9) (4,8) (4,9); k on (6,3) (6,4); any colour on (8,3) (8,4) (9,3) (9,4) (10,3) (10,4)", 6,
     "(2,4) 21.4-21.9 o; (3,4) 21.5-22.0 o; (3,5) 21.5-22.0 c",
     "none"},
    {"empty", "k on (3,7) (4,7); -k on (6,3); k on (6,4)", 1,
     "(7,4) 24.5 o",
     "none"},
    {"empty", "k on (4,6); -k on (6,3); k on (6,4)", 1,
     "(7,4) 24.5 o",
     "none"},
    {"k", "-k on (6,3); k on (6,4)", 1,
     "(7,4) 24.5 o",
     "none"},
};

// The points of the rule by number of leaves, as written.
const char kPoints[] =
    "(3,3) 35 leaves, 14.0 to 27.5; (3,4) 28, 19.9 to 29.0; (3,5) 22, 14.9 to 30.0; (4,3) 16, 15.0 to 28.5; (4,6) 15, 22.0 to 25.1; (2,4) 13, 14.5 to 24.4; (5,6) 12, 15.0 to 29.0; (3,8) 10, 19.5 to 24.0; (6,4) 8, 24.2 to 30.0; (3,9) 8, 20.1 to 24.0; (4,2) 8, 22.4 to 26.5; (6,3), (4,7), (5,3), (5,2) 6 each; (4,8), (4,5) 5 each; (5,5) 4; (3,7), (8,3) 3 each; (3,10) 2; (2,6), (5,4), (2,5), (4,9), (7,3), (6,5), (9,4), (5,7), (7,4) 1 each";

// Recomputes three figures for a row: its leaf count, its points with their values and turns, and
// its map points. The checks are EXPECTs, so a wrong row is reported and the rows after it are
// still compared.
TEST(Corner10Rule4, TheWrittenRows) {
  const auto rows = test::row_figures(kCorner10Rule4, kRows, static_cast<int>(std::size(kRows)));
  int sum = 0;
  for (std::size_t r = 0; r < std::size(kRows); ++r) {
    EXPECT_EQ(rows[r].leaves, kRows[r].leaves) << "row " << r + 1;
    // Both sides are brought to a common form first, so this is not a match of raw text. The
    // message counts rows from 1: index 12 is reported as row 13.
    EXPECT_EQ(test::leaf_points(rows[r].points), test::written_points(kRows[r].points)) << "row " << r + 1;
    EXPECT_EQ(rows[r].maps, test::written_maps(kRows[r].maps)) << "row " << r + 1;
    // Adds the recomputed counts, not the written ones. The total comes out 15 above the 230
    // leaves of the whole rule, because a leaf that serves several rows is added once for each of
    // them.
    sum += rows[r].leaves;
  }
  // A leaf reached through a disjunction counts in every row it serves.
  EXPECT_EQ(sum, 245);
}

// Takes the rule as a whole, where a leaf counts once. The ASSERT in the middle ends the test if
// it fails, and the totals and thresholds after it are then not checked.
TEST(Corner10Rule4, FiguresFromTheLeaves) {
  const test::LeafFigures f = test::leaf_figures(scratch(), kCorner10Rule4);
  // The counts in kPoints give the same figure: 175 for the eleven points from (3,3) to (4,2), 24
  // for four points at 6, 10 for two at 5, then 4, 6, 2 and nine single leaves, 230 in all.
  EXPECT_EQ(f.leaves, 230);
  EXPECT_EQ(f.points.size(), 30u);
  // The lowest value stands at (3,3) and (3,7), in the row with k on (3,5) and (4,6). Both 14.0
  // and 30.0 are exact as floats, so plain equality holds.
  EXPECT_EQ(f.low, 14.0f);
  EXPECT_EQ(f.high, 30.0f);
  EXPECT_EQ(f.most_appends, 3);
  EXPECT_EQ(f.reasons, 2);
  // front() is undefined on an empty container. It can stand here because gtest evaluates the
  // streamed message when the check has failed, and then there is an element to read. Reading it
  // into a variable before the check would break that.
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  // The one entry on its own stone: (3,3) -k, (3,4) k, (3,7) k, k == c proposes (3,4).
  ASSERT_EQ(f.occupied.size(), 1u);
  EXPECT_EQ(test::totals_mismatch(f.points, kPoints), "");
  using T = std::set<double>;
  // at() throws if the map point is missing, which fails the test and skips the lines below. The
  // sets hold doubles compared exactly, so a threshold must not pass through a float on its way:
  // 0.19 would come back slightly smaller and no longer match.
  EXPECT_EQ(f.thresholds.at({'F', 3, 9}), (T{-0.46, -0.38, -0.2, -0.15, 0.4}));
  EXPECT_EQ(f.thresholds.at({'F', 3, 10}), (T{-0.15}));
  EXPECT_EQ(f.thresholds.at({'F', 4, 10}), (T{-0.6}));
  EXPECT_EQ(f.thresholds.at({'F', 9, 3}), (T{0, 0.1, 0.19, 0.2, 0.27, 0.28, 0.3, 0.65}));
  EXPECT_EQ(f.thresholds.at({'F', 9, 4}), (T{-0.3, 0.44}));
  EXPECT_EQ(f.thresholds.at({'F', 9, 5}), (T{0.21}));
  // With K on (3,5) and (3,3), X on (3,7) and the other colour to move, 0 gives 14.90 at (3,10)
  // and 1 gives no entry.
  EXPECT_EQ(f.thresholds.at({'N', 3, 10}), (T{0, 1}));
  // Six F maps and one N map. The lines above look up known keys, so a map point newly tested by
  // the rule would show up here and not there.
  EXPECT_EQ(f.thresholds.size(), 7u);
  EXPECT_TRUE(f.force_pairs.empty());
  EXPECT_EQ(f.authored, 201);  // 29 leaves written out
}

// Runs the rule on small positions. K is a stone of the key colour, X one of the other, and the
// flag after the position is true when the key colour is to move. Map values a case does not list
// stand at 0: the case for F(4,10) >= -0.6 lists none and expects 20.10 at (3,9).
TEST(Corner10Rule4, TheWrittenLeaves) {
  // About 0.1899999976 as a float, so F(9,3) <= 0.19 still holds and the answer is (3,5), not
  // (5,6).
  const float near019 = 0.19f;  // the float nearest 0.19 lies below it
  // About 0.3000000119 as a float, so F(9,3) < 0.3 fails and the call goes to (2,4), where 0.2
  // goes to (8,3).
  const float near03 = 0.3f;    // above 0.3
  // The expected text keeps repeated entries, as in the case that lists (3,4) twice, and an empty
  // text expects no entry. The last field is 1 in the two cases that mark the move and takes its
  // default in the others.
  const Corner43Case cases[] = {
      {"(4,6) k, (4,7) -k: F(9,3) <= 0.19", "X (3,6) K (4,6) X (4,7)", true, {{Plane::KF, 9, 3, 0.1f}}, "30.00@(3,5)"},
      {"(4,6) k, (4,7) -k: the float nearest 0.19 lies below it", "X (3,6) K (4,6) X (4,7)", true,
       {{Plane::KF, 9, 3, near019}}, "30.00@(3,5)"},
      {"(4,6) k, (4,7) -k: F(9,3) > 0.19", "X (3,6) K (4,6) X (4,7)", true, {{Plane::KF, 9, 3, 0.2f}},
       "29.00@(5,6)"},
      {"(4,6) k, (4,7) -k: other to move", "X (3,6) K (4,6) X (4,7)", false, {}, "28.50@(4,5)"},
      {"(3,6) k, -k on (3,5) and (4,6)", "K (3,6) X (3,5) X (4,6)", false, {}, "30.00@(4,5)"},
      {"(3,6) k, -k on (4,5) and (4,6)", "K (3,6) X (4,5) X (4,6)", true, {}, "30.00@(3,5)"},
      {"(6,3) k, (3,10) k: three entries", "X (3,6) K (6,3) K (3,10)", false, {},
       "24.20@(3,4) 24.10@(2,4) 24.20@(3,4)"},
      {"(6,3) k, (3,10) k: key to move", "X (3,6) K (6,3) K (3,10)", true, {}, "24.20@(3,5) 24.20@(3,5)"},
      {"(6,4) k, (4,9) -k: key to move", "X (3,6) K (6,4) X (4,9)", true, {}, "14.50@(2,4)"},
      {"(6,4) k, (3,10) -k: F(9,3) < 0.3", "X (3,6) K (6,4) X (3,10)", false, {{Plane::KF, 9, 3, 0.2f}},
       "18.50@(8,3)"},
      {"(6,4) k, (4,8) -k: the float nearest 0.3 lies above it", "X (3,6) K (6,4) X (4,8)", false,
       {{Plane::KF, 9, 3, near03}}, "14.50@(2,4)"},
      {"(6,3) k, (3,3) k: key to move", "X (3,6) K (6,3) K (3,3)", true, {}, "22.70@(3,8) 22.60@(4,8)"},
      {"(6,3) k, (3,3) k: other to move", "X (3,6) K (6,3) K (3,3)", false, {}, "22.50@(3,9)"},
      {"(3,10) k, (6,3) k, (3,3) -k", "K (3,10) K (6,3) X (3,3)", true, {}, "29.00@(3,4)"},
      {"(3,5) k, (3,7) -k, (4,3) k: F(4,10) >= -0.6", "K (3,5) X (3,7) K (4,3)", true, {}, "20.10@(3,9)"},
      {"(3,5) k, (3,7) -k, (5,3) k: F(4,10) < -0.6", "K (3,5) X (3,7) K (5,3)", true,
       {{Plane::KF, 4, 10, -0.7f}}, "14.90@(8,3)"},
      {"(3,5) k, (3,7) -k, (3,3) k: other, F(4,10) < -0.6", "K (3,5) X (3,7) K (3,3)", false,
       {{Plane::KF, 4, 10, -0.7f}}, "14.90@(5,7)"},
      {"(3,5) k, (3,7) -k, (3,3) k: other, N8(3,10) == 0", "K (3,5) X (3,7) K (3,3)", false, {}, "14.90@(3,10)"},
      {"(3,5) k, (3,7) -k, (3,3) k: other, N8(3,10) == 1", "K (3,5) X (3,7) K (3,3)", false,
       {{Plane::N8, 3, 10, 1}}, ""},
      {"(6,4) k, stones on (4,9) and (9,3) mark the move", "K (6,4) X (4,9) K (9,3)", false, {},
       "22.00@(3,4) 21.90@(2,4)", 1},
      {"(6,3) k, stones on (3,8) and (10,4) mark the move", "K (6,3) K (3,8) X (10,4)", false, {},
       "21.50@(3,4) 21.40@(2,4)", 1},
      {"(6,4) k, stones on (4,8) and (8,3), key to move", "K (6,4) X (4,8) X (8,3)", true, {}, "22.00@(3,5)"},
      {"the entry on its own stone, kept", "X (3,3) K (3,4) K (3,7)", true, {}, "24.20@(3,4)"},
      {"its sibling", "X (3,3) K (3,4) K (3,7)", false, {}, "24.20@(4,3)"},
  };
  // The function joseki44_10x10_rule_4 is called here, while the two tests above are given
  // kCorner10Rule4. The cases run in the listed order on the one shared engine.
  for (const Corner43Case& t : cases) test::run_corner44(scratch(), joseki44_10x10_rule_4, t);
}

}  // namespace
}  // namespace tavik
