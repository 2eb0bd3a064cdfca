// The 4-4 stone with five more stones in the 7x7 corner: the figures of the
// rule and of each of its sub-rules recomputed from its nodes, and its edge
// cases for both key colours.
#include <gtest/gtest.h>

#include <cmath>

#include "corner44_7x7_case.h"
#include "corner44_7x7_figures.h"
#include "joseki/corner_tree.h"

namespace tavik {
namespace {

using test::Plane;

// Guards kTree44Rule6 at three levels: the table as a whole, each top-level subtree on its own,
// and single calls of joseki44_7x7_rule_6. The first two both rest on tree44_figures, which is
// given either the full rule or a TreeRule that views one stretch of the same node array. The last
// one feeds stones and plane values through run_corner44 and compares the answers. Adding or
// removing a position thus means changing the total, the count of its sub-rule and possibly a row.
TEST(Corner44Rule6, FiguresFromTheNodes) {
  const test::TreeFigures f = test::tree44_figures(kTree44Rule6);
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  EXPECT_EQ(f.positions, 225);
  EXPECT_EQ(f.answers, 373);
  EXPECT_EQ(f.most_appends, 3);
  EXPECT_EQ(test::points_text(f.points),
            "(2,2) (2,3) (2,4) (2,5) (2,6) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7) (4,2) (4,3) (4,5) (4,6) (4,7) (5,2) "
            "(5,3) (5,4) (5,5) (5,6) (5,7) (6,2) (6,3) (6,4) (6,5) (7,3) (7,4) (8,2) (8,3) (9,3)");
  // The comparison is exact, so the suffix matters: 13.3 has no exact binary form, and the double
  // 13.3 differs from the float 13.3f.
  EXPECT_EQ(f.low, 13.3f);
  EXPECT_EQ(f.high, 40.5f);
  EXPECT_EQ(f.planes, (std::set<Probe>{Probe::KF, Probe::S, Probe::N4, Probe::N8}));
  // A single flag is enough here because no answer of this rule may carry a reason; the loop has
  // no early exit and looks at every answer of every node.
  bool reason = false;
  for (int i = 0; i < kTree44Rule6.count; ++i)
    for (int k = 0; k < kTree44Rule6.nodes[i].na; ++k) reason |= kTree44Rule6.nodes[i].ans[k].reason;
  EXPECT_FALSE(reason);
}

// The positions of each sub-rule, as its heading counts them.
TEST(Corner44Rule6, PositionsOfEachSubRule) {
  // One entry for each of the 25 sub-rules, in node order. They add up to 225, the total expected
  // for the whole table, so a position that slips from one sub-rule to another shows here even if
  // the total stays the same.
  const int written[] = {8, 2, 8, 12, 94, 1, 17, 6, 3, 6, 8, 7, 2, 6, 5, 5, 3, 3, 2, 4, 4, 4, 2, 1, 12};
  std::vector<int> counted;
  // Jumping to the end of each subtree visits top-level nodes only. This relies on a subtree
  // filling one unbroken stretch of the array, from its root at i up to, but not including, the
  // end index.
  for (int i = 0; i < kTree44Rule6.count; i = tree_subtree_end(kTree44Rule6, i)) {
    // The view copies no nodes: it points into the table at i, and its count is the length of the
    // stretch, not the end index.
    const TreeRule sub{6, {4, 4}, kTree44Rule6.nodes + i, tree_subtree_end(kTree44Rule6, i) - i};
    counted.push_back(test::tree44_figures(sub).positions);
  }
  EXPECT_EQ(counted, std::vector<int>(std::begin(written), std::end(written)));
}

TEST(Corner44Rule6, EdgeCases) {
  auto e = test::new_engine();
  // Plane values are given by the row, so the same stones can be tried on both sides of a limit.
  // KF(3,9) = -0.5, which a float holds exactly, gives 26.00@(4,3), while -0.49 gives 28.00@(2,5),
  // so the limit itself belongs to the lower branch. With K on (8,3) in G1, N8(8,3) = 1 gives
  // 25.00@(7,3) and 2 gives nothing.
  const test::Corner43Case cases[] = {
      {"K (2,2) (3,4) (3,6) (5,3); X (3,3) is unknown", "K (2,2) K (3,4) K (3,6) K (5,3) X (3,3)", true, {}, ""},
      {"K (2,2) (3,4) (3,6) (5,3); X (3,3) is unknown, other to move", "K (2,2) K (3,4) K (3,6) K (5,3) X (3,3)",
       false, {}, ""},
      {"KF(3,9) at -0.5 exactly", "K (3,4) K (6,3) X (2,4) X (3,3) X (3,6)", true, {{Plane::KF, 3, 9, -0.5f}},
       "26.00@(4,3)"},
      {"KF(3,9) above -0.5", "K (3,4) K (6,3) X (2,4) X (3,3) X (3,6)", true, {{Plane::KF, 3, 9, -0.49f}},
       "28.00@(2,5)"},
      {"FA empty, other to move", "K (3,4) K (6,3) X (2,4) X (3,3) X (3,6)", false, {}, "26.00@(2,2)"},
      {"X on (9,4), other to move", "K (3,4) K (6,3) X (2,4) X (3,3) X (3,6) X (9,4)", false, {}, "28.00@(2,2)"},
      {"S(8,3) at 60", "K (3,7) K (4,6) K (5,3) X (6,3) X (6,4)", false, {{Plane::N8, 3, 7, 2}, {Plane::S, 8, 3, 60}},
       ""},
      {"S(8,3) above 60", "K (3,7) K (4,6) K (5,3) X (6,3) X (6,4)", false,
       {{Plane::N8, 3, 7, 2}, {Plane::S, 8, 3, 61}}, "17.00@(3,3)"},
      {"S(8,3) above 60, key to move", "K (3,7) K (4,6) K (5,3) X (6,3) X (6,4)", true,
       {{Plane::N8, 3, 7, 2}, {Plane::S, 8, 3, 61}}, ""},
      {"N4(3,7) = 1", "K (3,7) K (5,7) K (5,3) X (6,3) X (6,4)", false, {{Plane::N4, 3, 7, 1}, {Plane::S, 8, 3, 61}},
       "17.00@(3,3)"},
      {"G1, other to move, FA empty", "K (3,3) K (3,4) K (3,6) X (4,3) X (5,3)", false, {}, "25.00@(8,3)"},
      {"G1, K on (8,3) alone", "K (3,3) K (3,4) K (3,6) X (4,3) X (5,3) K (8,3)", false, {{Plane::N8, 8, 3, 1}},
       "25.00@(7,3)"},
      {"G1, K on (8,3) not alone", "K (3,3) K (3,4) K (3,6) X (4,3) X (5,3) K (8,3)", false, {{Plane::N8, 8, 3, 2}},
       ""},
      {"G1, key to move, N8(9,3) = 0", "K (3,3) K (3,4) K (3,6) X (4,3) X (5,3)", true, {}, "25.00@(7,3)"},
      {"G1, key to move, X three pairs out", "K (3,3) K (3,4) K (3,6) X (4,3) X (5,3) X (10,4)", true,
       {{Plane::N8, 9, 3, 1}, {Plane::N8, 10, 3, 1}}, "26.00@(7,3)"},
      {"G2, FA empty", "K (3,2) K (3,6) K (4,3) X (4,2) X (5,2)", false, {}, ""},
      {"G2's table neighbour, FA empty", "K (3,2) K (3,6) K (4,3) X (4,2) X (5,2)", true, {}, "22.00@(6,3)"},
      {"G2, K three pairs out", "K (3,2) K (3,6) K (4,3) X (4,2) X (5,2) K (10,3)", false, {}, "22.00@(8,3)"},
      {"G2's table neighbour, a stone on FA", "K (3,2) K (3,6) K (4,3) X (4,2) X (5,2) K (10,3)", true, {},
       "16.00@(6,3)"},
      {"two sub-rules, three appends", "K (3,4) K (3,6) K (5,3) X (3,3) X (4,2)", false, {},
       "28.00@(5,2) 27.90@(2,2) 26.00@(5,2)"},
      {"twice for either side", "K (4,2) K (4,6) K (5,3) X (3,3) X (4,3)", false, {}, "30.50@(3,4) 30.50@(3,4)"},
      {"twice, graded by FA", "K (4,6) K (5,3) K (5,4) X (4,3) X (5,2) K (9,4)", false, {},
       "30.00@(3,3) 30.00@(3,3)"},
  };
  for (const test::Corner43Case& t : cases) test::run_corner44(*e, joseki44_7x7_rule_6, t);
}

}  // namespace
}  // namespace tavik
