// The 4-4 stone with six more stones in the 7x7 corner: the positions and
// the most appends of each sub-rule recomputed from its nodes, the strip
// checks of its graded rules, and its edge cases for both key colours.
#include <gtest/gtest.h>

#include <algorithm>

#include "corner44_7x7_case.h"
#include "corner44_7x7_units.h"
#include "joseki/corner44_7x7_more.h"

namespace tavik {
namespace {

using test::Plane;

// The walk behind the member figures takes each plane test either way on its
// own, so the three strip checks of K (3,2) (3,3) (3,6); X (4,3) (5,3) (5,4)
// count together there, though the first needs N8(8,3) = 1 and the third
// N8(8,3) = 0; every other sub-rule appends at most twice.
TEST(Corner44Rule7, MostAppendsOfEachSubRule) {
  std::vector<int> most;
  for (const auto& r : test::tree_parts(kTree44Rule7))
    most.push_back(test::tree44_figures(test::tree_part(kTree44Rule7, r)).most_appends);
  EXPECT_EQ(most[10], 3);
  most[10] = 0;
  EXPECT_EQ(*std::max_element(most.begin(), most.end()), 2);
}

// The positions each sub-rule is the first to answer, in sub-rule order: the
// sub-rule on (3,6) in its two parts, X (3,6) and K (3,6), and the sub-rule
// that only adds second answers to positions answered before it.
TEST(Corner44Rule7, PositionsOfEachSubRule) {
  const auto parts = test::tree_parts(kTree44Rule7, {11});
  const auto [counted, shared] = test::first_answered(kTree44Rule7, parts);
  EXPECT_EQ(counted,
            (std::vector<int>{10, 1, 12, 1, 2, 4, 28, 21, 19, 46, 1, 80, 12, 2, 2, 1, 19, 1, 6, 6, 0, 6, 2, 1}));
  EXPECT_EQ(shared, 7);
}

// Every content of the strip along the first index and every neighbour count
// there, for either side to move: the three strip checks of K (3,2) (3,3)
// (3,6); X (4,3) (5,3) (5,4) append at most twice in one call.
TEST(Corner44Rule7, TheStripChecksAppendAtMostTwice) {
  GoEngine* e = &test::corner44_engine();
  const TreeRule strips = test::tree_part(kTree44Rule7, test::tree_parts(kTree44Rule7)[10]);
  const int strip[][2] = {{8, 3}, {8, 4}, {9, 3}, {9, 4}, {10, 3}, {10, 4}};
  CornerBoard board;
  test::corner44_board("K (3,2) K (3,3) K (3,6) X (4,3) X (5,3) X (5,4)", 1, board);
  test::corner44_planes(*e, {}, 1);
  int most = 0;
  for (int fill = 0; fill < 729; ++fill) {
    for (int i = 0, f = fill; i < 6; ++i, f /= 3) board[strip[i][0]][strip[i][1]] = f % 3 - 1;
    for (int near = 0; near < 12; ++near) {  // N8 is tested for 0 at (8,3) and for 1 at all three
      e->oriented_near8[8][3] = near % 3;
      e->oriented_near8[9][3] = near / 3 % 2;
      e->oriented_near8[10][3] = near / 6;
      for (int c : {1, -1}) {
        PatternCandidates cand = {};
        e->pattern_count = 0;
        eval_corner_tree(*e, cand.values, cand.xs, cand.ys, board, c, strips);
        most = std::max(most, e->pattern_count);
      }
    }
  }
  EXPECT_EQ(most, 2);
}

TEST(Corner44Rule7, EdgeCases) {
  GoEngine* e = &test::corner44_engine();
  const char* g2 = "K (3,4) K (4,6) K (5,6) X (3,5) X (3,6) X (4,7)";
  const char* g1 = "K (3,2) K (3,3) K (3,6) X (4,3) X (5,3) X (5,4) K (9,3) K (10,3)";
  const char* far = "K (2,2) K (3,3) K (3,6) X (3,2) X (4,2) X (6,3) X (9,3) X (3,8)";
  const std::vector<test::PlaneValue> g1_planes = {{Plane::N8, 9, 3, 1}, {Plane::N8, 10, 3, 1}};
  const std::string g2k = std::string(g2) + " K (3,9) K (3,10)";
  const std::string g2x = std::string(g2) + " X (3,9) X (3,10) K (4,10)";
  const std::string g2twice = std::string(g2) + " X (3,8) X (3,10)";
  const std::string g2held = std::string(g2) + " X (3,8) K (3,9) K (3,10)";
  const std::string g2k83 = std::string(g2) + " X (3,9) K (8,3)";
  const std::string g2k93 = std::string(g2) + " X (3,9) K (9,3)";
  const test::Corner43Case cases[] = {
      {"G2, FB empty, KF(3,10) = 0.1", g2, false, {{Plane::KF, 3, 10, 0.1f}}, "23.00@(3,10)"},
      {"G2, FB empty, KF(3,10) = 0.1, a stone beside (3,10)", g2, false,
       {{Plane::KF, 3, 10, 0.1f}, {Plane::N8, 3, 10, 1}}, ""},
      {"G2, FB empty, KF(3,10) = 0.2", g2, false, {{Plane::KF, 3, 10, 0.2f}}, "23.00@(3,9)"},
      {"G2, FB empty, KF(3,10) at the single value nearest 0.14", g2, false, {{Plane::KF, 3, 10, 0.14f}},
       "23.00@(3,9)"},
      {"G2, FB empty, KF(3,10) = -0.7", g2, false, {{Plane::KF, 3, 10, -0.7f}}, ""},
      {"G2, FB empty, KF(3,10) at the single value nearest -0.6", g2, false, {{Plane::KF, 3, 10, -0.6f}}, ""},
      // the key side's own stones on (3,9) and (3,10), whichever its colour
      {"G2, key stones on (3,9) and (3,10)", g2k.c_str(), false, {}, "23.00@(3,8)"},
      {"G2, the answer on (3,8) though a stone holds it", g2held.c_str(), false, {}, "23.00@(3,8)"},
      {"G2, other stones on (3,9) and (3,10), a key stone on (4,10)", g2x.c_str(), false, {}, ""},
      {"G2, key to move, two strip checks hold", g2twice.c_str(), true, {{Plane::N8, 3, 10, 1}},
       "25.00@(6,4) 25.00@(6,4)"},
      {"G2, key to move, a key stone on (8,3)", g2k83.c_str(), true, {},
       "25.00@(6,4)"},
      {"G2, key to move, a lone key stone on (9,3)", g2k93.c_str(), true, {}, ""},
      {"G1, key to move", g1, true, g1_planes, "21.00@(7,3) 25.00@(7,3)"},
      {"G1, other to move", g1, false, g1_planes, "21.00@(7,3) 25.00@(8,3)"},
      {"S(1,9) = 0", far, false, {}, "21.00@(2,4)"},
      {"S(1,9) = -1", far, false, {{Plane::S, 1, 9, -1}}, ""},
      {"S(1,9) = 0, key to move", far, true, {}, ""},
      {"the second answer of a later sub-rule", "K (3,4) K (3,7) K (5,3) X (3,3) X (6,3) X (6,4)", false, {},
       "28.00@(5,2) 27.00@(5,2)"},
      {"the second answer of a later sub-rule, key to move", "K (3,4) K (3,7) K (5,3) X (3,3) X (6,3) X (6,4)",
       true, {}, ""},
      {"the second answer of the sub-rule on (3,6)", "K (3,6) K (4,3) K (5,3) X (3,3) X (6,3) X (6,4)", false, {},
       "28.00@(3,4) 22.00@(2,4)"},
      {"a first and a second choice", "K (3,3) K (6,3) X (2,4) X (3,6) X (6,4) X (7,3)", true, {},
       "27.50@(5,3) 27.40@(5,2)"},
      {"(3,8) a key stone", "K (3,2) K (3,6) K (4,3) X (2,4) X (2,6) X (3,3) K (3,8)", false, {}, "30.00@(2,2)"},
      {"(3,8) an other stone", "K (3,2) K (3,6) K (4,3) X (2,4) X (2,6) X (3,3) X (3,8)", false, {}, "30.00@(3,5)"},
      {"(3,8) empty", "K (4,6) K (3,2) K (4,3) X (2,4) X (2,6) X (3,3)", false, {}, "30.00@(3,7)"},
      {"not in the table", "K (2,2) K (3,3) K (3,4) K (3,6) X (3,2) X (6,3)", true, {}, ""},
      {"not in the table, other to move", "K (2,2) K (3,3) K (3,4) K (3,6) X (3,2) X (6,3)", false, {}, ""},
  };
  for (const test::Corner43Case& t : cases) test::run_corner44(*e, joseki44_7x7_rule_7, t);
}

}  // namespace
}  // namespace tavik
