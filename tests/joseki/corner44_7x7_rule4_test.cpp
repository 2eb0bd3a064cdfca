// The 4-4 stone with three more stones in the 7x7 corner: the figures of the
// rule recomputed from its nodes, and its edge cases for both key colours.
#include <gtest/gtest.h>

#include <cmath>

#include "corner44_7x7_case.h"
#include "corner44_7x7_figures.h"
#include "joseki/corner_tree.h"

namespace tavik {
namespace {

using test::Plane;

// Checks the rule table kTree44Rule4 from two sides. The first test has tree44_figures work out
// counts, points, values and planes from the nodes and compares them with fixed numbers, so an
// edit to a node can show up even where no sample position reaches it. The second hands rows of
// stones, side to move, plane values and expected answers to run_corner44 together with
// joseki44_7x7_rule_4. All rows share one engine and run in list order.
TEST(Corner44Rule4, FiguresFromTheNodes) {
  const test::TreeFigures f = test::tree44_figures(kTree44Rule4);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  EXPECT_EQ(f.positions, 120);
  EXPECT_EQ(f.answers, 210);
  EXPECT_EQ(f.most_appends, 2);
  // Two of these points, (4,9) and (9,3), lie outside the 7x7 corner: the stones that select an
  // answer are in the region, the answer need not be.
  EXPECT_EQ(test::points_text(f.points),
            "(2,4) (2,5) (2,6) (3,3) (3,4) (3,5) (3,6) (3,7) (4,2) (4,3) (4,5) (4,6) (4,7) (4,9) (5,2) (5,3) (5,4) "
            "(5,5) (5,6) (5,7) (6,2) (6,3) (6,4) (6,5) (7,3) (9,3)");
  EXPECT_EQ(f.low, 12.5f);
  EXPECT_EQ(f.high, 33.0f);
  EXPECT_EQ(f.planes, (std::set<Probe>{Probe::KF, Probe::N8}));
  // Answers with the same point and value fall together in the set, so the 4 expected below counts
  // distinct triples, not nodes.
  std::set<std::tuple<int, int, float>> reasons;
  for (int i = 0; i < kTree44Rule4.count; ++i)
    for (int k = 0; k < kTree44Rule4.nodes[i].na; ++k) {
      const TreeAnswer& a = kTree44Rule4.nodes[i].ans[k];
      if (a.reason) reasons.emplace(a.at.a, a.at.b, a.value);
    }
  EXPECT_EQ(reasons.size(), 4u);
}

// Strictly below -0.6f would be false for this value, as the two are equal; widened to double it
// is about -0.60000002 and passes.
const float kNearMinus06 = -0.6f;  // the single value nearest -0.6 lies below the double -0.6

TEST(Corner44Rule4, EdgeCases) {
  auto e = test::new_engine();
  // Rows come in groups that change one input and keep the stones: KF(7,3) at 0.5 gives
  // 25.50@(5,2) as the second answer, at 0.75 it gives 25.50@(3,3). An empty expected text means
  // that no answer may be given.
  const test::Corner43Case cases[] = {
      {"K (3,3) (3,4); X (5,5) is unknown", "K (3,3) K (3,4) X (5,5)", true, {}, ""},
      {"K (3,3) (3,4); X (5,5) is unknown, other to move", "K (3,3) K (3,4) X (5,5)", false, {}, ""},
      {"K (4,6) (5,3); X (4,3): two sub-rules", "K (4,6) K (5,3) X (4,3)", false, {{Plane::KF, 7, 3, 0.5f}},
       "21.50@(5,2) 25.50@(5,2)", 1},
      {"K (4,6) (5,3); X (4,3), KF(7,3) above 0.7", "K (4,6) K (5,3) X (4,3)", false, {{Plane::KF, 7, 3, 0.75f}},
       "21.50@(5,2) 25.50@(3,3)", 1},
      {"K (5,5); X (3,6) (6,3): (9,4) does not count", "K (5,5) X (3,6) X (6,3) K (3,9) K (9,4)", false, {},
       "25.50@(3,3)"},
      {"K (5,5); X (3,6) (6,3): both places", "K (5,5) X (3,6) X (6,3) K (3,9) K (9,3)", false, {}, "32.00@(3,3)"},
      {"K (5,5); X (3,6) (6,3): neither place", "K (5,5) X (3,6) X (6,3) X (9,3)", false, {}, "22.00@(3,3)"},
      {"K (3,4); X (3,6) (5,6): K two pairs out", "K (3,4) X (3,6) X (5,6) K (9,3)", true, {{Plane::N8, 8, 3, 1}},
       "18.00@(6,3)"},
      {"K (3,4); X (3,6) (5,6): a failed N8 gives nothing", "K (3,4) X (3,6) X (5,6) K (9,3)", true,
       {{Plane::N8, 8, 3, 2}}, ""},
      {"K (3,4); X (3,6) (5,6): N8(8,3) = 0", "K (3,4) X (3,6) X (5,6)", true, {}, "18.00@(7,3)"},
      {"K (6,3); X (2,5) (3,6), key to move", "K (6,3) X (2,5) X (3,6)", true, {}, "23.00@(2,4)"},
      {"K (6,3); X (2,5) (3,6), other to move", "K (6,3) X (2,5) X (3,6)", false, {}, ""},
      {"K (7,4); X (2,5), K (4,7)", "K (7,4) K (4,7) X (2,5)", true, {}, "23.00@(2,4)"},
      {"K (3,7) (4,3); X (6,3), KF(8,3) below -0.6", "K (3,7) K (4,3) X (6,3)", false,
       {{Plane::KF, 8, 3, kNearMinus06}}, "19.00@(6,5)"},
      {"K (3,7) (4,3); X (6,3), KF(8,3) = -0.5", "K (3,7) K (4,3) X (6,3)", false, {{Plane::KF, 8, 3, -0.5f}},
       "24.00@(9,3)"},
      {"K (3,7) (4,3); X (6,3), a stone on FA", "K (3,7) K (4,3) X (6,3) K (10,4)", false, {}, ""},
      {"K (6,4); X (3,6) (5,6), K on (3,8): the answer beyond the region", "K (6,4) X (3,6) X (5,6) K (3,8)", false,
       {}, "22.00@(4,9)"},
      {"K (6,3); X (3,6) (5,6), K on (4,8) only", "K (6,3) X (3,6) X (5,6) K (4,8)", false, {}, "20.00@(2,4)"},
      {"K (3,5) (6,4); X (3,7), X far on FB and FA", "K (3,5) K (6,4) X (3,7) X (4,10) X (9,3)", false, {},
       "13.00@(6,2)"},
      {"K (4,3) (4,6); X (3,3), other to move", "K (4,3) K (4,6) X (3,3)", false, {}, "24.50@(2,4)", 1},
      {"K (3,3) (3,6); X (4,2), K on the first FA pair", "K (3,3) K (3,6) X (4,2) K (8,4)", false, {},
       "13.50@(6,3)"},
  };
  for (const test::Corner43Case& t : cases) test::run_corner44(*e, joseki44_7x7_rule_4, t);
}

}  // namespace
}  // namespace tavik
