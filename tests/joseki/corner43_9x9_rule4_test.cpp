// The 9x9 4-3 corner with three more stones: the figures of the rule and of
// its families recomputed from its rows, and its edge cases for both key
// colours.
#include <gtest/gtest.h>

#include <cmath>

#include "corner43_9x9_case.h"
#include "corner43_9x9_figures.h"
#include "joseki/corner_tree.h"

namespace tavik {
namespace {

using test::Plane;

// The family of a position by the stones next to the key stone, in the order
// each family excludes the ones after it.
int family_of(const test::TreeStones& stones) {
  // A stone matches only if both coordinates and the colour agree, so X and K on the same point
  // lead to different families.
  auto has = [&](int a, int b, int colour) {
    for (auto& [x, y, c] : stones)
      if (x == a && y == b && c == colour) return true;
    return false;
  };
  // The first match wins, so the order of these tests is part of the result. A position with X
  // (3,5) and K (4,5) is family 0 and never gets to the test for family 3. Reordering the lines
  // would shift the counts expected below.
  if (has(3, 5, -1)) return 0;
  if (has(4, 5, -1)) return 1;
  if (has(3, 5, 1)) return 2;
  if (has(4, 5, 1)) return 3;
  // Only X stones count here; K on (3,6) or (4,6) with none of the stones tested above falls
  // through to 5.
  if (has(3, 6, -1) || has(4, 6, -1)) return 4;
  // This is the catch-all for a position with none of the stones above, for example X (3,3) K
  // (5,5) (6,6), which the edge cases use as a position no row names.
  return 5;
}

TEST(Corner43Rule4, FiguresFromTheRows) {
  const test::TreeFigures f = test::tree_figures(kTree43Rule4);
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  EXPECT_EQ(f.positions, 375);
  EXPECT_EQ(f.answers, 635);
  EXPECT_EQ(f.most_appends, 2);
  EXPECT_EQ(test::points_text(f.points),
            "(2,3) (2,4) (2,5) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7) (3,8) (3,9) (3,10) (4,2) (4,4) (4,5) (4,6) "
            "(4,7) (4,8) (4,9) (4,10) (5,2) (5,3) (5,4) (5,5) (5,6) (6,2) (6,3) (6,4) (6,5) (7,3) (7,4) (8,3) "
            "(9,3)");
  // The edge cases below run from 13.50 to 30.00, so a change to the rows holding 10 or 31 shows
  // up only in these two checks.
  EXPECT_EQ(f.low, 10.0f);
  EXPECT_EQ(f.high, 31.0f);
  EXPECT_EQ(f.planes, (std::set<Probe>{Probe::KF, Probe::S, Probe::N8}));
  EXPECT_EQ(f.reason_answers, 14);
  EXPECT_EQ(f.repeats, 15);
  // The six slots match the results 0 to 5 of family_of. A further family needs a larger array, or
  // the increment below writes past its end.
  int family[6] = {};
  // A position adds to exactly one slot, so the six counts must add up to the position count: 110
  // + 75 + 107 + 75 + 8 + 0 = 375.
  for (const auto& [stones, answers] : f.by_position) ++family[family_of(stones)];
  EXPECT_EQ(family[0], 110);
  EXPECT_EQ(family[1], 75);
  EXPECT_EQ(family[2], 107);
  EXPECT_EQ(family[3], 75);
  EXPECT_EQ(family[4], 8);
  // Zero in the catch-all shows that the rows name no position outside the five families. A row
  // added without one of those stones fails here.
  EXPECT_EQ(family[5], 0);
}

TEST(Corner43Rule4, EdgeCases) {
  auto e = test::new_engine();
  // A plane point that a row leaves out reads 0, which is how the case for KF(8,3) at 0 can list
  // no values. The S bounds are strict and differ by sign: 60 fails and 61 passes, -55 fails and
  // -56 passes. In the ladder rows the sign of S follows the side to move, so the X group on (9,3)
  // has 70 when the other side moves and -70 when the key side does. There KF(3,9) picks the band
  // for the other side: 0.7 gives 14.50@(4,2), 0.4 gives 21.80@(3,9) if that point is open, and
  // -0.2 gives 18.00@(3,7).
  const test::Corner43Case cases[] = {
      {"a position no row names", "X (3,3) K (5,5) (6,6)", true, {}, ""},
      {"a position no row names, other to move", "X (3,3) K (5,5) (6,6)", false, {}, ""},
      {"two rows add up, key to move", "X (3,5) K (4,8) (7,3)", true, {{Plane::N8, 3, 9, 1}},
       "21.00@(3,4) 23.00@(3,4)"},
      {"two rows add up, other to move", "X (3,5) K (4,8) (7,3)", false, {{Plane::N8, 3, 9, 1}},
       "21.50@(3,3) 23.00@(3,3)"},
      {"the first row needs (3,9) alone", "X (3,5) K (4,8) (7,3)", true, {{Plane::N8, 3, 9, 2}}, "23.00@(3,4)"},
      {"one row, two answers", "X (3,5) K (5,4) (8,3)", true, {}, "18.80@(3,8) 18.70@(3,4)"},
      {"one row, one answer for the other side", "X (3,5) K (5,4) (8,3)", false, {}, "18.80@(3,8)"},
      {"the same point twice", "X (3,3) (4,5) K (3,4)", true, {}, "30.00@(4,4) 30.00@(4,4)"},
      {"the same point twice, other to move", "X (3,3) (4,5) K (3,4)", false, {}, "30.00@(4,4) 30.00@(4,4)"},
      {"KF(8,3) 0 is at most 0", "X (3,5) (3,8) K (5,4)", true, {}, "17.80@(3,4)"},
      {"KF(8,3) 0.3 and an open (9,3)", "X (3,5) (3,8) K (5,4)", true, {{Plane::KF, 8, 3, 0.3f}}, "18.00@(9,3)"},
      {"KF(8,3) 0.3 and a strong stone at (9,3)", "X (3,5) (3,8) K (5,4)", true,
       {{Plane::KF, 8, 3, 0.3f}, {Plane::N8, 9, 3, 1}}, ""},
      {"KF(9,3) 0 is at least 0", "X (3,3) (4,5) K (3,7)", true, {}, "24.00@(3,4)"},
      {"KF(9,3) below 0", "X (3,3) (4,5) K (3,7)", true, {{Plane::KF, 9, 3, -0.01f}}, "24.00@(3,2)"},
      {"S(3,9) 60 is not above 60", "K (3,5) (7,3) X (3,8)", false, {{Plane::N8, 8, 4, 1}, {Plane::S, 3, 9, 60}},
       ""},
      {"S(3,9) 61 is above 60", "K (3,5) (7,3) X (3,8)", false, {{Plane::N8, 8, 4, 1}, {Plane::S, 3, 9, 61}},
       "14.50@(4,2)", 1},
      {"S(3,9) -55 is not below -55", "K (4,5) (3,9) (7,3)", false,
       {{Plane::N8, 3, 9, 1}, {Plane::N8, 8, 4, 1}, {Plane::S, 3, 9, -55}}, "15.00@(3,7)"},
      {"S(3,9) -56 is below -55", "K (4,5) (3,9) (7,3)", false,
       {{Plane::N8, 3, 9, 1}, {Plane::N8, 8, 4, 1}, {Plane::S, 3, 9, -56}}, "15.00@(4,2)", 1},
      {"ladder, other to move, strong far side", "K (3,5) (7,3) X (9,3)", false,
       {{Plane::S, 9, 3, 70}, {Plane::KF, 3, 9, 0.7f}}, "14.50@(4,2)", 1},
      {"ladder, other to move, 0.4 with (3,9) open", "K (3,5) (7,3) X (9,3)", false,
       {{Plane::S, 9, 3, 70}, {Plane::KF, 3, 9, 0.4f}}, "21.80@(3,9)"},
      {"ladder, other to move, 0.4 with (3,9) not open", "K (3,5) (7,3) X (9,3)", false,
       {{Plane::S, 9, 3, 70}, {Plane::KF, 3, 9, 0.4f}, {Plane::N8, 3, 9, 1}}, ""},
      {"ladder, other to move, low influence", "K (3,5) (7,3) X (9,3)", false,
       {{Plane::S, 9, 3, 70}, {Plane::KF, 3, 9, -0.2f}}, "18.00@(3,7)"},
      {"ladder, other to move, X group not strong", "K (3,5) (7,3) X (9,3)", false,
       {{Plane::S, 9, 3, 55}, {Plane::KF, 3, 9, -0.2f}}, ""},
      {"ladder, key to move, 0.2 beyond the region", "K (3,5) (7,3) X (9,3)", true,
       {{Plane::S, 9, 3, -70}, {Plane::KF, 3, 9, 0.2f}}, "21.00@(4,10)"},
      {"ladder, key to move, 0.7", "K (3,5) (7,3) X (9,3)", true, {{Plane::S, 9, 3, -70}, {Plane::KF, 3, 9, 0.7f}},
       ""},
      {"ladder, key to move, low influence", "K (3,5) (7,3) X (9,3)", true,
       {{Plane::S, 9, 3, -70}, {Plane::KF, 3, 9, -0.2f}}, "18.00@(3,8)"},
      {"ladder on the fourth line", "K (3,5) (7,4) X (9,4)", false,
       {{Plane::S, 9, 3, 70}, {Plane::KF, 3, 9, 0.2f}}, "21.00@(3,10)"},
      {"far K stones, other to move", "K (3,5) (3,8) (7,3)", false, {}, "13.50@(4,2)", 1},
      {"far K stones, key to move", "K (3,5) (3,8) (7,3)", true, {}, ""},
      {"one written row with a choice of colours", "K (3,5) X (3,9) (9,4)", true,
       {{Plane::N8, 3, 9, 1}, {Plane::N8, 9, 3, 1}}, "18.20@(7,3)"},
  };
  for (const test::Corner43Case& t : cases) test::run_corner43(*e, joseki43_9x9_rule_4, t);
}

}  // namespace
}  // namespace tavik
