// The 4-4 stone with two more stones in the 7x7 corner: the figures of the
// rule recomputed from its nodes, and its edge cases for both key colours.
#include <gtest/gtest.h>

#include <cmath>

#include "corner44_7x7_case.h"
#include "corner44_7x7_figures.h"
#include "joseki/corner_tree.h"

namespace tavik {
namespace corner44_7x7_rule3_cases {

using test::Plane;

TEST(Corner44Rule3, FiguresFromTheNodes) {
  const test::TreeFigures f = test::tree44_figures(kTree44Rule3);
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  EXPECT_EQ(f.positions, 82);
  EXPECT_EQ(f.answers, 184);
  // The bound of 4 is reached by K (4,6) with X (4,3) below, where the same two answers are
  // appended twice.
  EXPECT_EQ(f.most_appends, 4);
  EXPECT_EQ(test::points_text(f.points),
            "(2,3) (2,4) (2,5) (2,6) (3,3) (3,4) (3,5) (3,7) (3,8) (3,9) (3,10) (4,2) (4,3) (4,5) (4,6) (4,7) "
            "(5,2) (5,3) (5,4) (5,5) (5,6) (6,2) (6,3) (6,4) (8,3)");
  // Both ends of the range occur below: 13 on (3,3) for K (3,5) (6,3) without X on FA, and 27 in
  // list B.
  EXPECT_EQ(f.low, 13.0f);
  EXPECT_EQ(f.high, 27.0f);
  // S is read here besides KF and N8; its limit is strict, so S(8,3) at 60 gives nothing and 61
  // gives 14 on (5,2).
  EXPECT_EQ(f.planes, (std::set<Probe>{Probe::KF, Probe::S, Probe::N8}));
}

// With this value in KF(7,3) the case below expects the answers for more than 0.15, so the limit
// has to be compared as a double; 0.1 falls on the other side and leaves only (3,3).
const float kNear015 = 0.15f;  // the single value nearest 0.15 lies above the double 0.15

// Repeated answers are kept, not merged: K (3,6) (6,3) with X to move expects (3,3) three times,
// at 18, 14 and 14. Changing one sub-rule can therefore alter a case that another sub-rule already
// answers.
TEST(Corner44Rule3, EdgeCases) {
  auto e = test::new_engine();
  // Several small positions share a list of steps, and the order of the steps matters. In list A a
  // failed N8 lets the next steps run, but step 7 ends the list when its own N8(3,9) fails, so the
  // same stones give 18.5 on (2,5) or nothing. In list C, N8(3,9) at 1 silences the answer on
  // (3,9), while KF(4,7) at 0.1, above the limit of 0.09, leads to (5,6) instead.
  const test::Corner43Case cases[] = {
      {"K (5,5) (6,6) is unknown", "K (5,5) K (6,6)", true, {}, ""},
      {"K (5,5) (6,6) is unknown, other to move", "K (5,5) K (6,6)", false, {}, ""},
      {"K (4,6); X (4,3): four appends", "K (4,6) X (4,3)", true, {{Plane::KF, 7, 3, kNear015}},
       "24.30@(5,3) 24.20@(3,3) 24.30@(5,3) 24.20@(3,3)"},
      {"K (4,6); X (4,3), weak far side", "K (4,6) X (4,3)", true, {{Plane::KF, 7, 3, 0.1f}},
       "24.00@(3,3) 24.00@(3,3)"},
      {"list A: a failed N8 passes on, step 7 answers", "K (6,3) X (3,6) X (8,3) X (3,9)", true,
       {{Plane::N8, 3, 9, 1}}, "18.50@(2,5)"},
      {"list A: step 7 ends the list on its N8", "K (6,3) X (3,6) X (8,3) X (3,9)", true, {}, ""},
      {"list A: the strips empty", "K (6,4) X (3,6)", true, {}, "22.00@(3,5)"},
      {"list B: K on the first pair of both strips", "X (3,3) X (3,6) K (4,8) K (10,3)", true, {}, "27.00@(4,3)"},
      {"list B: K on the first pair of FB only", "X (3,3) X (3,6) K (4,8)", true, {}, "27.00@(3,4)"},
      {"list B: no K on FB, X on FB", "X (3,3) X (3,6) X (3,9)", true, {}, "27.00@(4,3)"},
      {"K (3,6) (6,3), X to move", "K (3,6) K (6,3)", false, {}, "18.00@(3,3) 14.00@(3,3) 14.00@(3,3)", 1},
      {"K (3,6) (6,3), key to move", "K (3,6) K (6,3)", true, {}, ""},
      {"K (3,5) (6,3): S(8,3) must exceed 60", "K (3,5) K (6,3) X (9,4)", false,
       {{Plane::N8, 9, 3, 1}, {Plane::S, 8, 3, 60}}, ""},
      {"K (3,5) (6,3): S(8,3) above 60", "K (3,5) K (6,3) X (9,4)", false,
       {{Plane::N8, 9, 3, 1}, {Plane::S, 8, 3, 61}}, "14.00@(5,2)", 1},
      {"K (3,5) (6,3): no X on FA", "K (3,5) K (6,3) K (9,4)", false, {}, "13.00@(3,3)"},
      {"list C: the far point open", "K (2,5) X (3,6)", false, {{Plane::KF, 4, 7, 0.05f}, {Plane::KF, 7, 3, 0.5f}},
       "18.00@(3,9)"},
      {"list C: the far point guarded", "K (2,5) X (3,6)", false,
       {{Plane::KF, 4, 7, 0.05f}, {Plane::KF, 7, 3, 0.5f}, {Plane::N8, 3, 9, 1}}, ""},
      {"list C: KF(4,7) above 0.09", "K (2,5) X (3,6)", false, {{Plane::KF, 4, 7, 0.1f}}, "19.00@(5,6)"},
      {"K (3,6) (7,4), N8(7,3) = 1", "K (3,6) K (7,4)", false, {{Plane::N8, 7, 3, 1}},
       "18.00@(3,3) 15.20@(3,3)", 1},
      {"K (4,6) (7,3), N8(7,3) = 2", "K (4,6) K (7,3)", false, {{Plane::N8, 7, 3, 2}}, "15.00@(3,3)"},
      {"K (3,6); X (6,4), a stone on FA", "K (3,6) X (6,4) X (10,4)", true, {}, "22.00@(4,3)"},
      {"K (6,4) with X (4,7)", "K (6,4) X (4,7)", false, {}, "15.00@(3,3)", 1},
      {"X (3,6) (6,4): no X on the first FB pair, or N8(3,8) = 1", "X (3,6) X (6,4) X (4,8)", true,
       {{Plane::N8, 3, 8, 1}}, "25.00@(4,6)"},
      {"X (3,6) (6,4): X on the first FB pair", "X (3,6) X (6,4) X (4,8)", true, {{Plane::N8, 3, 8, 2}}, ""},
      {"K (7,3); X (3,6), a stone but no X on FB", "K (7,3) X (3,6) K (3,10)", true, {}, "22.50@(3,4)"},
      {"K (3,7); X (3,5), FB empty", "K (3,7) X (3,5)", true, {}, "24.00@(4,5)"},
  };
  // Only the rule for three stones is run, so the two unknown positions show its own silence for
  // either side to move.
  for (const test::Corner43Case& t : cases) test::run_corner44(*e, joseki44_7x7_rule_3, t);
}

}  // namespace
}  // namespace tavik
