// The 9x9 4-3 corner with two more stones: the figures of the rule recomputed
// from its nodes, and its edge cases for both key colours.
#include <gtest/gtest.h>

#include <cmath>

#include "corner43_9x9_case.h"
#include "corner43_9x9_figures.h"
#include "joseki/corner_tree.h"

namespace tavik {
namespace {

using test::Plane;

// The 806 answers over 253 positions come to more than three a position, yet one call appends at
// most three. Some answers of a position are therefore alternatives, picked by the side to move
// and the plane values, and adding a band raises the answer count without raising the position
// count.
TEST(Corner43Rule3, FiguresFromTheNodes) {
  const test::TreeFigures f = test::tree_figures(kTree43Rule3);
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  EXPECT_EQ(f.positions, 253);
  EXPECT_EQ(f.answers, 806);
  // X (4,5) (9,3) with N8(9,3) at 1 reaches this maximum in the edge cases: 18.50, 18.40 and
  // 18.30.
  EXPECT_EQ(f.most_appends, 3);
  EXPECT_EQ(test::points_text(f.points),
            "(2,3) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7) (3,8) (3,9) (3,10) (4,2) (4,4) (4,5) (4,6) (4,7) (4,8) "
            "(4,9) (4,10) (5,2) (5,3) (5,4) (5,5) (5,6) (6,3) (6,4) (6,5) (7,3) (7,4) (8,3) (8,4) (9,3) (9,4) "
            "(10,3) (10,4)");
  // No edge case goes as low as 13, the lowest there being 13.50@(3,6), so the lower end is held
  // by this check alone. The upper end also appears below as 30.00@(4,4).
  EXPECT_EQ(f.low, 13.0f);
  EXPECT_EQ(f.high, 30.0f);
  // S joins the planes here. It separates a strong X group from a weaker one: for K (3,5) X (9,3),
  // S(9,3) at -50 gives 18.50@(7,3) and -60 gives 18.00@(4,10).
  EXPECT_EQ(f.planes, (std::set<Probe>{Probe::KF, Probe::S, Probe::N8}));
}

// 0.75 has an exact binary form, so the rows at 0.75 sit right on the bound and this value is the
// first one past it. For K (4,5) (9,3) the step lowers 16.00@(4,2) to 14.00@(4,2) and sets the
// reason mark.
const float kJustAbove075 = std::nextafter(0.75f, 1.0f);

// Many rows come in pairs that differ in one input, so a failure points to the condition that
// moved. Keep both halves of a pair when a bound changes.
TEST(Corner43Rule3, EdgeCases) {
  auto e = test::new_engine();
  // Appends are compared in order and repeats are kept. With N8(9,3) at 1, X (4,5) (9,3) gives
  // (3,3) twice, at 18.50 and 18.30 with (6,3) between them; at 2 only the 18.30 remains. The
  // reason mark is a separate expectation: at KF(3,9) 0.6 both K (4,5) (9,3) and K (4,5) (8,3)
  // give 16.00@(4,2), but only the second sets it.
  const test::Corner43Case cases[] = {
      {"X (3,5) with X (4,5) is unknown", "X (3,5) (4,5)", true, {}, ""},
      {"X (3,5) with X (4,5) is unknown, other to move", "X (3,5) (4,5)", false, {}, ""},
      {"K (3,5) with X (3,4), key to move", "K (3,5) X (3,4)", true, {}, "30.00@(4,4)"},
      {"K (3,5) with X (3,4), other to move", "K (3,5) X (3,4)", false, {}, "30.00@(4,4)"},
      {"X (4,5) with a lone X (9,3): two rows, three appends", "X (4,5) (9,3)", false, {{Plane::N8, 9, 3, 1}},
       "18.50@(3,3) 18.40@(6,3) 18.30@(3,3)"},
      {"X (4,5) with X (9,3) not alone", "X (4,5) (9,3)", false, {{Plane::N8, 9, 3, 2}}, "18.30@(3,3)"},
      {"X (3,5) with a lone K (3,9)", "X (3,5) K (3,9)", true, {{Plane::N8, 3, 9, 1}},
       "18.60@(3,4) 18.50@(3,4)"},
      {"K (3,9) with X (4,5), key to move", "K (3,9) X (4,5)", true, {{Plane::N8, 3, 9, 1}},
       "18.80@(3,4) 18.20@(3,4)"},
      {"K (3,9) with X (4,5), other to move", "K (3,9) X (4,5)", false, {{Plane::N8, 3, 9, 1}},
       "18.80@(3,3) 18.50@(3,3)"},
      {"K (3,5) K (9,3), strong far side, other to move", "K (3,5) (9,3)", false,
       {{Plane::N8, 9, 3, 1}, {Plane::KF, 3, 9, 0.7f}}, "14.50@(4,2)", 1},
      {"K (3,5) K (9,3), strong far side, key to move", "K (3,5) (9,3)", true,
       {{Plane::N8, 9, 3, 1}, {Plane::KF, 3, 9, 0.7f}}, ""},
      {"K (4,5) K (9,3) at 0.6: no reason mark", "K (4,5) (9,3)", false,
       {{Plane::N8, 9, 3, 1}, {Plane::KF, 3, 9, 0.6f}}, "16.00@(4,2)"},
      {"K (4,5) K (8,3) at 0.6: reason mark", "K (4,5) (8,3)", false, {{Plane::KF, 3, 9, 0.6f}}, "16.00@(4,2)", 1},
      {"K (4,5) K (9,3) at 0.75 exactly", "K (4,5) (9,3)", false, {{Plane::N8, 9, 3, 1}, {Plane::KF, 3, 9, 0.75f}},
       "16.00@(4,2)"},
      {"K (4,5) K (9,3) just above 0.75", "K (4,5) (9,3)", false,
       {{Plane::N8, 9, 3, 1}, {Plane::KF, 3, 9, kJustAbove075}}, "14.00@(4,2)", 1},
      {"K (4,5) K (3,8) at KF(8,3) 0.75 exactly", "K (4,5) (3,8)", false, {{Plane::KF, 8, 3, 0.75f}},
       "17.50@(8,4)"},
      {"K (4,5) K (3,8) just above 0.75", "K (4,5) (3,8)", false, {{Plane::KF, 8, 3, kJustAbove075}},
       "17.00@(4,2)", 1},
      {"K (4,5) X (3,8) before a strong X group", "K (4,5) X (3,8)", true,
       {{Plane::S, 3, 9, -60}, {Plane::KF, 8, 3, 0.8f}}, "13.50@(3,6) 18.00@(8,4)"},
      {"K (3,5) X (9,3), X group not strong", "K (3,5) X (9,3)", true,
       {{Plane::S, 9, 3, -50}, {Plane::KF, 3, 9, 0.3f}}, "18.50@(7,3)"},
      {"K (3,5) X (9,3), strong X group", "K (3,5) X (9,3)", true, {{Plane::S, 9, 3, -60}, {Plane::KF, 3, 9, 0.3f}},
       "18.00@(4,10)"},
      {"K (3,5) X (9,3), strong X group, (3,10) not free", "K (3,5) X (9,3)", true,
       {{Plane::S, 9, 3, -60}, {Plane::KF, 3, 9, 0.3f}, {Plane::N8, 3, 10, 1}}, ""},
      {"one stone on each side, key to move", "K (3,7) X (8,3)", true, {}, "18.20@(3,5)"},
      {"one stone on each side, other to move", "K (3,7) X (8,3)", false, {}, "18.20@(4,5)"},
      {"two lone far X stones", "X (3,9) (9,4)", true, {{Plane::N8, 3, 9, 1}, {Plane::N8, 9, 3, 1}}, "19.00@(3,5)"},
      {"far X stone on (3,9) not alone", "X (3,9) (9,4)", true, {{Plane::N8, 3, 9, 2}, {Plane::N8, 9, 3, 1}}, ""},
      {"K (6,4) in the knight's approach, nested bands", "X (3,5) K (6,4)", false, {{Plane::KF, 3, 9, 0.0f}},
       "18.50@(3,9)"},
      {"X (3,9) alone, nested bands on KF(5,9)", "X (3,5) (3,9)", true,
       {{Plane::N8, 3, 9, 1}, {Plane::KF, 9, 3, 0.2f}, {Plane::KF, 5, 9, -0.2f}}, "18.50@(5,4)"},
  };
  for (const test::Corner43Case& t : cases) test::run_corner43(*e, joseki43_9x9_rule_3, t);
}

}  // namespace
}  // namespace tavik
