// The 4-4 stone with four more stones in the 7x7 corner: the figures of the
// rule recomputed from its nodes, and its edge cases for both key colours.
#include <gtest/gtest.h>

#include "corner44_7x7_case.h"
#include "corner44_7x7_figures.h"
#include "joseki/corner_tree.h"

namespace tavik {
namespace {

using test::Plane;

// Holds kTree44Rule5 to fixed figures and then tries joseki44_7x7_rule_5 on chosen positions. The
// figures come from the nodes alone and cover the whole table; the positions show what single
// branches do with given stones, plane values and side to move. A change to the table usually
// needs both tests looked at, since a moved limit can leave the counts and points as they were and
// show only in a row that sits on that limit.
TEST(Corner44Rule5, FiguresFromTheNodes) {
  const test::TreeFigures f = test::tree44_figures(kTree44Rule5);
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  EXPECT_EQ(f.positions, 218);
  EXPECT_EQ(f.answers, 409);
  // Single calls do reach three: the row on two sub-rules below expects 26.00@(3,5), 25.90@(3,3)
  // and 27.20@(3,5).
  EXPECT_EQ(f.most_appends, 3);
  EXPECT_EQ(test::points_text(f.points),
            "(2,2) (2,3) (2,4) (2,5) (2,6) (2,7) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7) (3,8) (3,9) (4,2) (4,3) (4,5) "
            "(4,6) (4,7) (4,8) (5,2) (5,3) (5,4) (5,5) (5,6) (5,7) (6,3) (6,4) (7,2) (7,3) (8,3) (9,3) (9,4)");
  EXPECT_EQ(f.low, 13.0f);
  EXPECT_EQ(f.high, 37.0f);
  // The sets must match exactly, so a node that starts to read another plane, or the last one that
  // reads S being removed, fails here.
  EXPECT_EQ(f.planes, (std::set<Probe>{Probe::KF, Probe::S, Probe::N8}));
  // The value is part of the key: one point with two different values would make two entries. A
  // size of 1 therefore means that every answer with a reason has the same point and the same
  // value.
  std::set<std::tuple<int, int, float>> reasons;
  for (int i = 0; i < kTree44Rule5.count; ++i)
    for (int k = 0; k < kTree44Rule5.nodes[i].na; ++k) {
      const TreeAnswer& a = kTree44Rule5.nodes[i].ans[k];
      if (a.reason) reasons.emplace(a.at.a, a.at.b, a.value);
    }
  EXPECT_EQ(reasons.size(), 1u);
}

TEST(Corner44Rule5, EdgeCases) {
  auto e = test::new_engine();
  // Expected answers are neither sorted nor merged, so a repeated answer is written twice, as in
  // 24.50@(4,7) 24.50@(4,7). The stones of the mirror rows stay the same when the two indices are
  // swapped, so only influence can pick a side: KF(7,4) = 0.3 against KF(4,7) = 0.1 gives (5,2),
  // equal values give its mirror point (2,5). Limits are tried on both sides: S(8,3) = 60 gives
  // nothing, 61 gives 17.00@(3,3).
  const test::Corner43Case cases[] = {
      {"K (2,2) (3,3); X (5,5) (6,6) is unknown", "K (2,2) K (3,3) X (5,5) X (6,6)", true, {}, ""},
      {"K (2,2) (3,3); X (5,5) (6,6), other to move", "K (2,2) K (3,3) X (5,5) X (6,6)", false, {}, ""},
      {"also rows: three appends", "K (3,4) K (3,6) K (5,3) X (3,3) X (8,3) X (9,3)", false, {{Plane::N8, 8, 3, 1}},
       "14.00@(7,2) 15.00@(7,3) 15.00@(4,2)"},
      {"also rows: N8(8,3) = 2", "K (3,4) K (3,6) K (5,3) X (3,3) X (8,3) X (9,3)", false, {{Plane::N8, 8, 3, 2}},
       "15.00@(4,2)"},
      {"two sub-rules, three appends", "K (4,6) K (6,4) X (3,4) X (3,6)", true, {},
       "26.00@(3,5) 25.90@(3,3) 27.20@(3,5)"},
      {"mirror comparison, KF(7,4) above", "K (3,3) X (3,6) X (5,5) X (6,3)", true,
       {{Plane::KF, 7, 4, 0.3f}, {Plane::KF, 4, 7, 0.1f}}, "14.00@(5,2)"},
      {"mirror comparison, equal influence", "K (3,3) X (3,6) X (5,5) X (6,3)", true, {}, "14.00@(2,5)"},
      {"list D: equal influence fails the strict test", "K (5,5) X (3,3) X (3,6) X (6,3) K (8,4) K (4,8)", true, {},
       ""},
      {"list D: KF(10,4) below KF(4,10)", "K (5,5) X (3,3) X (3,6) X (6,3) K (8,4) K (4,8)", true,
       {{Plane::KF, 4, 10, 0.2f}}, "22.00@(3,4)"},
      {"list D: the first FB pair is not looked at", "K (5,5) X (3,3) X (3,6) X (6,3) K (9,3) K (3,8)", true, {},
       "22.00@(4,3)"},
      {"list D: no K on FA", "K (5,5) X (3,3) X (3,6) X (6,3) K (3,8)", true, {}, ""},
      {"S(8,3) above 60", "K (3,6) K (5,3) X (6,3) X (6,4)", false, {{Plane::S, 8, 3, 61}}, "17.00@(3,3)", 1},
      {"S(8,3) at 60", "K (3,6) K (5,3) X (6,3) X (6,4)", false, {{Plane::S, 8, 3, 60}}, ""},
      {"(9,4) with one FA cell taken", "K (3,6) K (5,3) X (6,3) X (6,4) X (8,4)", true, {}, "22.00@(9,4)"},
      {"(9,4) with (9,3) taken", "K (3,6) K (5,3) X (6,3) X (6,4) X (9,3)", true, {}, ""},
      {"K (4,5) (4,6); X (3,6) (4,7), K on (3,9), key to move", "K (4,5) K (4,6) X (3,6) X (4,7) K (3,9)", true, {},
       "30.00@(3,7)"},
      {"K (4,5) (4,6); X (3,6) (4,7), K on (3,9), other to move", "K (4,5) K (4,6) X (3,6) X (4,7) K (3,9)", false,
       {}, "27.00@(5,7)"},
      {"K (4,5) (4,6); X (3,6) (4,7), (2,8) taken", "K (4,5) K (4,6) X (3,6) X (4,7) X (2,8) X (4,10)", false, {},
       "20.00@(3,7)"},
      {"K (4,7) (5,6); X (3,6) (4,6), K on (5,8)", "K (4,7) K (5,6) X (3,6) X (4,6) K (5,8)", false, {},
       "32.00@(2,4)"},
      {"each answer twice", "K (3,7) K (6,4) X (2,4) X (3,6)", false, {}, "24.50@(4,7) 24.50@(4,7)"},
      {"the either-side row after a key-side row", "K (4,7) K (6,3) X (2,4) X (3,6)", true, {}, "24.50@(3,7)"},
      {"a bullet for either side", "K (4,6) X (3,6) X (4,5) X (6,3)", false, {}, "37.00@(5,5)"},
      {"a bullet for one side", "K (5,2) K (5,3) X (6,2) X (6,3)", true, {}, ""},
  };
  for (const test::Corner43Case& t : cases) test::run_corner44(*e, joseki44_7x7_rule_5, t);
}

}  // namespace
}  // namespace tavik
