// The 9x9 4-3 corner with four more stones: the figures of the rule and of
// its families recomputed from its rows, and its edge cases for both key
// colours.
#include <gtest/gtest.h>

#include "corner43_9x9_case.h"
#include "corner43_9x9_figures.h"
#include "joseki/corner_tree.h"

namespace tavik {
namespace {

using test::Plane;

// Most positions here have a single answer, with 1391 answers over 984 positions, so a row lost by
// mistake tends to move both counts.
TEST(Corner43Rule5, FiguresFromTheRows) {
  const test::TreeFigures f = test::tree_figures(kTree43Rule5);
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  EXPECT_EQ(f.positions, 984);
  EXPECT_EQ(f.answers, 1391);
  // X (3,5) (3,9) (7,3) K (5,4) with the other side to move reaches three: two entries from one
  // row and one from another, with (7,5) given twice.
  EXPECT_EQ(f.most_appends, 3);
  EXPECT_EQ(test::points_text(f.points),
            "(2,2) (2,3) (2,4) (2,5) (2,6) (2,7) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7) (3,8) (3,9) (4,2) (4,4) "
            "(4,5) (4,6) (4,7) (4,8) (4,9) (5,2) (5,3) (5,4) (5,5) (5,6) (6,2) (6,3) (6,4) (6,5) (6,7) (7,3) "
            "(7,5) (8,2) (8,3) (8,4) (8,5)");
  // 13.5 has an exact float form, so no tolerance is needed. The edge cases stay between 15.40 and
  // 30.00, which leaves both ends to these checks.
  EXPECT_EQ(f.low, 13.5f);
  EXPECT_EQ(f.high, 32.0f);
  EXPECT_EQ(f.planes, (std::set<Probe>{Probe::KF, Probe::S, Probe::N8}));
  // No answer of this rule carries a reason mark, and accordingly no row in the edge cases below
  // ends with one.
  EXPECT_EQ(f.reason_answers, 0);
  EXPECT_EQ(f.repeats, 68);
  // Five slots are enough because the positions without a stone on (3,5) or (4,5) are not split
  // further and share the last one.
  int family[5] = {};
  for (const auto& [stones, answers] : f.by_position) {
    // The capture gives the structured binding a new name by reference. Capturing a binding
    // directly is not allowed before C++20, and a plain copy would duplicate the stones for each
    // position.
    auto has = [&position = stones](int a, int b, int colour) {
      for (auto& [x, y, c] : position)
        if (x == a && y == b && c == colour) return true;
      return false;
    };
    // The chain stops at the first match, so X on (3,5) outranks the other three stones and a
    // position is counted once. Changing the order would move positions between families while the
    // total stayed the same.
    ++family[has(3, 5, -1) ? 0 : has(4, 5, -1) ? 1 : has(3, 5, 1) ? 2 : has(4, 5, 1) ? 3 : 4];
  }
  // The written family table gives 324 for the first family, which with the
  // other three adds up to 982 of the 984 positions; the rows give 326.
  EXPECT_EQ(family[0], 984 - 167 - 314 - 177);
  EXPECT_EQ(family[1], 167);
  EXPECT_EQ(family[2], 314);
  EXPECT_EQ(family[3], 177);
  // With this slot at zero, the other four counts have to make up all 984 positions.
  EXPECT_EQ(family[4], 0);
}

TEST(Corner43Rule5, EdgeCases) {
  auto e = test::new_engine();
  // Stones and plane values are set independently, which lets a row show which of the two the rule
  // reads. With KF(3,9) at 0.1 and N8(3,10) at 1 in both rows, an X stone on (4,10) changes
  // 19.50@(3,8) to 18.50@(4,8). The rows beyond the region work alike at S(3,10) 40: an empty edge
  // gives nothing, X on (3,10) gives 20.00@(4,6), K on (3,11) beside it cancels that, and a
  // further K on (4,12) brings it back.
  const test::Corner43Case cases[] = {
      {"a position no row names", "X (3,3) (5,5) (7,7) K (6,6)", true, {}, ""},
      {"a position no row names, other to move", "X (3,3) (5,5) (7,7) K (6,6)", false, {}, ""},
      {"three entries from two rows", "X (3,5) (3,9) (7,3) K (5,4)", false, {},
       "15.50@(7,5) 15.40@(2,3) 16.50@(7,5)"},
      {"three entries, key to move", "X (3,5) (6,3) (7,3) K (6,4)", true, {}, "23.00@(5,4) 22.90@(5,3) 27.00@(4,5)"},
      {"rows add up under grading", "X (3,5) (4,7) K (5,4) (9,3)", false, {{Plane::N8, 9, 3, 1}, {Plane::KF, 3, 9, 0.05f}},
       "18.30@(2,3) 21.50@(2,3)"},
      {"rows add up, the edge open", "X (3,5) (4,7) K (5,4) (9,3)", false,
       {{Plane::N8, 9, 3, 1}, {Plane::KF, 3, 9, -0.05f}}, "18.30@(2,3) 20.00@(3,9)"},
      {"rows add up, the edge taken", "X (3,5) (4,7) K (5,4) (9,3)", false,
       {{Plane::N8, 9, 3, 1}, {Plane::KF, 3, 9, -0.05f}, {Plane::N8, 3, 9, 1}}, "18.30@(2,3)"},
      {"two graded rows, both edges open", "X (3,5) (4,5) K (3,4) (6,4)", false, {}, "22.50@(3,9) 22.00@(3,9)"},
      {"an X stone beyond the region", "X (3,5) (4,5) (4,10) K (3,4) (6,4)", false,
       {{Plane::KF, 3, 9, 0.1f}, {Plane::N8, 3, 10, 1}}, "18.50@(4,8) 22.00@(4,8)"},
      {"no X stone beyond the region", "X (3,5) (4,5) K (3,4) (6,4)", false,
       {{Plane::KF, 3, 9, 0.1f}, {Plane::N8, 3, 10, 1}}, "19.50@(3,8) 22.00@(4,8)"},
      {"the graded row for the key side", "X (3,5) (4,5) K (3,4) (6,4)", true, {}, "21.80@(3,9)"},
      {"the graded row for the key side, edge taken", "X (3,5) (4,5) K (3,4) (6,4)", true, {{Plane::N8, 3, 9, 1}},
       ""},
      {"beyond the region: no strength", "X (3,6) (4,5) K (3,4) (3,5)", false, {}, "20.00@(4,7)"},
      {"beyond the region: all empty", "X (3,6) (4,5) K (3,4) (3,5)", false, {{Plane::S, 3, 10, 40}}, ""},
      {"beyond the region: X on (3,12)", "X (3,6) (4,5) (3,12) K (3,4) (3,5)", false, {{Plane::S, 3, 10, 40}},
       "20.00@(4,6)"},
      {"beyond the region: K on (4,11)", "X (3,6) (4,5) K (3,4) (3,5) (4,11)", false, {{Plane::S, 3, 10, 40}},
       "20.00@(4,6)"},
      {"beyond the region: X on (3,11)", "X (3,6) (4,5) (3,11) K (3,4) (3,5)", false, {{Plane::S, 3, 10, 40}},
       "20.00@(4,7)"},
      {"beyond the region: X on (3,10)", "X (3,6) (4,5) (3,10) K (3,4) (3,5)", false, {{Plane::S, 3, 10, 40}},
       "20.00@(4,6)"},
      {"beyond the region: X on (3,10), K on (3,11)", "X (3,6) (4,5) (3,10) K (3,4) (3,5) (3,11)", false,
       {{Plane::S, 3, 10, 40}}, ""},
      {"beyond the region: and K on (4,12)", "X (3,6) (4,5) (3,10) K (3,4) (3,5) (3,11) (4,12)", false,
       {{Plane::S, 3, 10, 40}}, "20.00@(4,6)"},
      {"beyond the region: K on (3,10)", "X (3,6) (4,5) K (3,4) (3,5) (3,10)", false, {{Plane::S, 3, 10, -40}},
       "20.00@(4,7)"},
      {"beyond the region: key to move", "X (3,6) (4,5) (3,10) K (3,4) (3,5) (3,11)", true, {{Plane::S, 3, 10, 40}},
       "19.00@(4,6)"},
      {"-0.5 is not below -0.5", "X (3,6) (4,5) K (2,5) (3,5)", false, {{Plane::KF, 3, 9, -0.5f}}, "20.00@(4,6)"},
      {"-0.6 is below -0.5", "X (3,6) (4,5) K (2,5) (3,5)", false, {{Plane::KF, 3, 9, -0.6f}}, "22.80@(2,6)"},
      {"four X stones, KF(9,3) 0.2", "X (2,3) (3,5) (5,4) (7,3)", true, {{Plane::KF, 9, 3, 0.2f}}, "20.00@(6,2)"},
      {"four X stones, KF(9,3) 0", "X (2,3) (3,5) (5,4) (7,3)", true, {}, ""},
      {"four X stones, other to move", "X (2,3) (3,5) (5,4) (7,3)", false, {{Plane::KF, 9, 3, 0.2f}}, ""},
      {"the same point twice with two values", "X (3,3) (4,5) K (3,4) (8,3)", true, {}, "30.00@(4,4) 28.00@(4,4)"},
      {"the same point twice, other to move", "X (3,3) (4,5) K (3,4) (8,3)", false, {}, "30.00@(4,4) 28.00@(4,4)"},
  };
  // The table passes through one engine in order, so no row may count on what an earlier one left
  // behind; the planes it needs have to stand in the row itself.
  for (const test::Corner43Case& t : cases) test::run_corner43(*e, joseki43_9x9_rule_5, t);
}

}  // namespace
}  // namespace tavik
