// The lone 4-4 stone and the 4-4 stone with one more stone in the 7x7 corner:
// the figures of the rules recomputed from their nodes, and their edge cases
// for both key colours.
#include <gtest/gtest.h>

#include <cmath>

#include "corner44_7x7_case.h"
#include "corner44_7x7_figures.h"
#include "joseki/corner_tree.h"

namespace tavik {
namespace corner44_7x7_rule12_cases {

using test::Plane;

// One row of expected figures for a rule. The planes are no column because both rules read the
// same two.
struct Figures {
  const TreeRule* rule;
  int positions;
  int answers;
  int most;
  const char* points;
  float low;
  float high;
};

TEST(Corner44Rule12, FiguresFromTheNodes) {
  // The lone stone is a single position, so its 8 answers come from tests outside the region and
  // of the planes, spread over four points. The edge cases of that rule below produce all 8, from
  // 15.5 on (6,3) to 22.5 on (3,3). The 3 appends of the second row appear in its K (4,6) case
  // with X on (8,3).
  const Figures table[] = {
      {&kTree44Rule1, 1, 8, 1, "(3,3) (3,4) (3,6) (6,3)", 15.5f, 22.5f},
      {&kTree44Rule2, 12, 68, 3,
       "(2,4) (3,3) (3,4) (3,5) (3,6) (3,7) (3,8) (4,2) (4,3) (4,7) (5,3) (5,6) (6,3) (6,4) (8,3)", 14.2f, 30.0f},
  };
  for (const Figures& t : table) {
    const test::TreeFigures f = test::tree44_figures(*t.rule);
    // Both rows fail on the same source lines, so the trace adds the stone count to tell them
    // apart.
    SCOPED_TRACE(t.rule->stones);
    EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
    EXPECT_EQ(f.positions, t.positions);
    EXPECT_EQ(f.answers, t.answers);
    EXPECT_EQ(f.most_appends, t.most);
    EXPECT_EQ(test::points_text(f.points), t.points);
    EXPECT_EQ(f.low, t.low);
    EXPECT_EQ(f.high, t.high);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(f.planes, (std::set<Probe>{Probe::KF, Probe::N8}));
  }
}

// The case that uses it for KF(3,7) expects the same answer as 0.7 does. A limit written as a
// float would equal this value and fail a strict comparison.
const float kNear06 = 0.6f;  // the single value nearest 0.6 lies above the double 0.6

TEST(Corner44Rule1, EdgeCases) {
  auto e = test::new_engine();
  // With X to move, KF(3,6) picks a band first and KF(7,3) then grades inside it. In the low band,
  // at -0.5, KF(7,3) of -0.15 gives 19.3 on (3,3), -0.14 gives 15.5 on (6,3) and 0.7 gives 18 on
  // (3,3). In the upper band, which includes 0.5, a KF(7,3) of 0 is silent between -0.07 and 0.6,
  // which both answer.
  const test::Corner43Case cases[] = {
      {"enclosure, FA empty", "K (3,8)", true, {{Plane::N8, 3, 8, 1}}, "20.00@(6,3)"},
      {"enclosure needs N8(3,8) = 1", "K (3,8)", true, {{Plane::N8, 3, 8, 2}}, ""},
      {"enclosure by (ii), a K stone elsewhere on FA", "K (4,8) X (9,4) K (8,3)", true,
       {{Plane::N8, 3, 8, 1}, {Plane::N8, 9, 3, 1}}, "20.00@(6,3)"},
      {"enclosure by (iii)", "K (3,8) K (10,4) K (8,3)", true,
       {{Plane::N8, 3, 8, 1}, {Plane::N8, 9, 3, 1}, {Plane::N8, 10, 3, 1}}, "20.00@(6,3)"},
      {"no enclosure: the mirror comparison answers", "K (3,8) K (8,3)", true,
       {{Plane::N8, 3, 8, 1}, {Plane::KF, 3, 7, 0.3f}, {Plane::KF, 7, 3, 0.4f}}, "16.00@(6,3)"},
      {"KF(3,7) above 0.6", "", true, {{Plane::KF, 3, 7, 0.7f}, {Plane::KF, 7, 3, 0.8f}}, "20.50@(3,4)"},
      {"the single 0.6 lies above the double 0.6", "", true, {{Plane::KF, 3, 7, kNear06}, {Plane::KF, 7, 3, 0.8f}},
       "20.50@(3,4)"},
      {"KF(3,7) above KF(7,3)", "", true, {{Plane::KF, 3, 7, 0.3f}, {Plane::KF, 7, 3, 0.2f}}, ""},
      {"equal influence at the mirror points", "", true, {{Plane::KF, 3, 7, 0.2f}, {Plane::KF, 7, 3, 0.2f}}, ""},
      {"X to move, low band, strong far side", "", false, {{Plane::KF, 3, 6, -0.5f}, {Plane::KF, 7, 3, 0.7f}},
       "18.00@(3,3)", 1},
      {"X to move, low band, middle", "", false, {{Plane::KF, 3, 6, -0.5f}, {Plane::KF, 7, 3, -0.15f}},
       "19.30@(3,3)", 1},
      {"X to move, low band, just above -0.15", "", false, {{Plane::KF, 3, 6, -0.5f}, {Plane::KF, 7, 3, -0.14f}},
       "15.50@(6,3)"},
      {"X to move, middle band", "", false, {{Plane::KF, 3, 6, -0.01f}, {Plane::KF, 7, 3, 0.9f}}, "16.00@(3,6)"},
      {"X to move, 0.5 belongs to the upper band", "", false, {{Plane::KF, 3, 6, 0.5f}}, ""},
      {"X to move, upper band, KF(7,3) near 0.6", "", false, {{Plane::KF, 3, 6, 0.5f}, {Plane::KF, 7, 3, kNear06}},
       "22.50@(3,3)", 1},
      {"X to move, upper band, weak far side", "", false, {{Plane::KF, 3, 6, 0.5f}, {Plane::KF, 7, 3, -0.07f}},
       "18.00@(3,3)", 1},
  };
  for (const test::Corner43Case& t : cases) test::run_corner44(*e, joseki44_7x7_rule_1, t);
}

// The strips beyond the region are read in pairs going outward: on FA (8,3)/(8,4), then
// (9,3)/(9,4), then (10,3)/(10,4), and on FB the same with the coordinates swapped. Stones there
// do not count towards the two stones of the position.
TEST(Corner44Rule2, EdgeCases) {
  auto e = test::new_engine();
  // A failed N8 test does not mean the same everywhere: for K (3,6) it ends the rule without an
  // answer, for K (3,7) control passes on and KF(6,3) at 0.6 gives 22.5 on (3,3). For X (4,7) the
  // limit 0.375 is exact in binary, so nextafter gives the very next float, and that smallest step
  // moves the answer from (6,4) to (3,3).
  const test::Corner43Case cases[] = {
      {"K (5,5) is unknown", "K (5,5)", true, {}, ""},
      {"K (5,3), key to move", "K (5,3)", true, {}, ""},
      {"K (4,6): two sub-rules, three appends", "K (4,6) X (8,3)", false,
       {{Plane::N8, 8, 3, 1}, {Plane::KF, 6, 3, 0.05f}}, "14.30@(4,2) 14.20@(4,3) 22.00@(4,2)", 1},
      {"K (4,6), the silent band of the last sub-rule", "K (4,6)", true, {{Plane::KF, 6, 3, 0.5f}}, "19.50@(8,3)"},
      {"K (4,6), X to move, FA empty", "K (4,6)", false, {{Plane::KF, 6, 3, 0.7f}}, "19.50@(6,3) 22.30@(3,3)", 1},
      {"K (3,6), a failed N8 gives nothing", "K (3,6) X (8,4)", false, {{Plane::N8, 8, 3, 2}}, ""},
      {"K (3,6), K beyond an empty first pair", "K (3,6) K (9,4)", false, {{Plane::N8, 9, 3, 1}},
       "19.30@(4,3) 19.20@(4,2)", 1},
      {"X (3,3), nothing on the strips", "X (3,3)", true, {}, ""},
      {"X (3,3), K on FB and FA empty", "X (3,3) K (4,10)", true, {}, "27.00@(3,4)"},
      {"X (3,3), both strips X, KF(3,7) above KF(7,3)", "X (3,3) X (3,9) X (10,4)", true,
       {{Plane::KF, 3, 7, 0.2f}}, "30.00@(3,4)"},
      {"X (3,3), other to move", "X (3,3) K (3,8)", false, {}, ""},
      {"X (4,7), KF(6,3) at 0.375 exactly", "X (4,7)", false, {{Plane::KF, 6, 3, 0.375f}}, "18.00@(6,4)"},
      {"X (4,7), KF(6,3) just above 0.375", "X (4,7)", false, {{Plane::KF, 6, 3, std::nextafter(0.375f, 1.0f)}},
       "17.50@(3,3)"},
      {"X (3,6), two answers", "X (3,6)", true, {{Plane::KF, 4, 7, -0.3f}}, "22.00@(6,3) 21.90@(6,4)"},
      {"X (3,6), K two pairs out", "X (3,6) K (9,3)", true, {{Plane::KF, 4, 7, -0.1f}, {Plane::N8, 9, 3, 1}},
       "18.50@(6,4)"},
      {"X (3,6), K three pairs out", "X (3,6) K (10,4)", true, {{Plane::KF, 4, 7, -0.1f}, {Plane::N8, 10, 3, 1}},
       "18.50@(6,4)"},
      {"X (3,6), X on FA only", "X (3,6) X (9,3)", true, {{Plane::KF, 4, 7, -0.1f}}, "18.00@(6,3)"},
      {"K (3,7), a failed N8 passes on", "K (3,7) X (9,3)", false, {{Plane::N8, 9, 3, 2}, {Plane::KF, 6, 3, 0.6f}},
       "22.50@(3,3)", 1},
      {"K (3,7), X three pairs out", "K (3,7) X (10,3)", false, {{Plane::N8, 9, 3, 1}, {Plane::N8, 10, 3, 1}},
       "22.00@(6,3)"},
      {"K (3,7), X on (4,8), the answer on a K stone", "K (3,7) X (4,8) K (3,8)", false, {}, "22.00@(3,8)"},
      {"K (5,3), K far on FB", "K (5,3) K (4,9)", false, {{Plane::N8, 3, 9, 1}}, "19.00@(2,4)", 1},
      {"K (5,3), X far on FB", "K (5,3) X (4,10)", false, {{Plane::N8, 3, 10, 1}}, "18.00@(3,6)"},
      {"K (5,3), FB empty", "K (5,3)", false, {}, "14.80@(2,4)", 1},
      {"K (4,7), X on (3,8)/(4,8)", "K (4,7) X (4,8)", true, {}, "22.30@(3,7)"},
      {"X (4,6), K on FA", "X (4,6) K (9,4)", false, {}, "18.50@(3,3)"},
  };
  // The expected text lists the appends in order, so sub-rules that both answer must keep their
  // order: K (4,6) gives (4,2), (4,3) and then (4,2) again at a higher value.
  for (const test::Corner43Case& t : cases) test::run_corner44(*e, joseki44_7x7_rule_2, t);
}

}  // namespace
}  // namespace tavik
