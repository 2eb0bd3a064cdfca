// The 4-4 stone with eleven and twelve more stones in the 7x7 corner: the
// figures of both rules and of each of their blocks recomputed from their
// nodes, and their edge cases for both key colours.
#include <gtest/gtest.h>

#include "corner44_7x7_case.h"
#include "corner44_7x7_late_figures.h"
#include "joseki/corner44_7x7_late.h"

namespace tavik {
namespace corner44_7x7_rules12to13_cases {

using test::Plane;

// Pins down the two rules for the fullest corners here, kTree44Rule12 and kTree44Rule13, with the
// same three steps for each. Figures of the whole table come from late44_figures, counts by block
// from late44_blocks, and single answers from run_corner44 with the rule function. The first two
// read only the nodes; the last needs an engine, and its rows set stones beyond the corner and
// plane values to steer between branches. The totals tie the steps together, as the block counts
// of a rule add up to its positions.
TEST(Corner44Rule12, FiguresFromTheNodes) {
  const test::LateFigures lf = test::late44_figures(kTree44Rule12);
  // A reference into lf, not a copy, so lf has to stay in scope as long as f is used.
  const test::TreeFigures& f = lf.all;
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  EXPECT_EQ(f.positions, 75);
  EXPECT_EQ(f.answers, 94);
  EXPECT_EQ(f.most_appends, 2);
  EXPECT_EQ(f.repeats, 2);
  EXPECT_EQ(test::points_text(f.points),
            "(1,3) (1,4) (1,5) (2,1) (2,2) (2,3) (2,4) (2,5) (2,6) (2,7) (3,1) (3,2) (3,3) (3,5) (3,6) (4,1) (4,2) "
            "(4,3) (4,5) (5,2) (5,3) (5,4) (6,2) (6,3) (6,4) (7,4) (7,5) (8,3)");
  EXPECT_EQ(f.low, 16.0f);
  EXPECT_EQ(f.high, 36.0f);
  EXPECT_EQ(f.planes, (std::set<Probe>{Probe::N8}));
  EXPECT_FALSE(test::sets_reason(kTree44Rule12));
  // The three groups split the answers without overlap: 50 + 31 + 13 = 94, the number expected
  // above.
  EXPECT_EQ(lf.other_only, 50);
  EXPECT_EQ(lf.key_only, 31);
  EXPECT_EQ(lf.either, 13);
  // In these triples the last number is the stone, 1 for K and -1 for X.
  EXPECT_EQ(test::positions_holding(f, {{3, 3, -1}}), 58);
  EXPECT_EQ(test::positions_holding(f, {{5, 3, 1}}), 50);
  EXPECT_EQ(test::positions_holding(f, {{6, 3, -1}}), 43);
  EXPECT_EQ(test::positions_holding(f, {{6, 4, -1}}), 35);
  // Both stones must be present, so the count cannot exceed the smaller of 43 and 35. It follows
  // that 43 + 35 - 32 = 46 positions hold at least one of the two.
  EXPECT_EQ(test::positions_holding(f, {{6, 3, -1}, {6, 4, -1}}), 32);
}

// The positions of each block, counted under the first block that answers them; one position is
// answered by two blocks.
TEST(Corner44Rule12, PositionsOfEachBlock) {
  const auto [counted, in_two] = test::late44_blocks(kTree44Rule12);
  // The sum is 75, equal to the positions of the rule, because the shared position is counted
  // once, under the earlier block.
  EXPECT_EQ(counted, (std::vector<int>{11, 2, 10, 2, 2, 2, 7, 4, 7, 1, 12, 15}));
  EXPECT_EQ(in_two, 1);
}

TEST(Corner44Rule13, FiguresFromTheNodes) {
  const test::LateFigures lf = test::late44_figures(kTree44Rule13);
  const test::TreeFigures& f = lf.all;
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  EXPECT_EQ(f.positions, 59);
  EXPECT_EQ(f.answers, 72);
  EXPECT_EQ(f.most_appends, 2);
  EXPECT_EQ(f.repeats, 4);
  EXPECT_EQ(test::points_text(f.points),
            "(1,2) (1,3) (2,1) (2,2) (2,4) (2,5) (2,6) (2,7) (3,1) (3,2) (3,4) (3,5) (3,7) (4,1) (4,2) (4,3) (4,5) "
            "(4,6) (5,1) (5,2) (5,3) (5,5) (5,7) (6,2) (6,4) (7,2) (7,6) (8,4)");
  EXPECT_EQ(f.low, 23.5f);
  EXPECT_EQ(f.high, 40.0f);
  // No node of this rule reads a plane, which is why its rows below leave the plane list empty.
  EXPECT_TRUE(f.planes.empty());
  EXPECT_FALSE(test::sets_reason(kTree44Rule13));
  // Again a full split by side to move: 24 + 41 + 7 = 72 answers.
  EXPECT_EQ(lf.other_only, 24);
  EXPECT_EQ(lf.key_only, 41);
  EXPECT_EQ(lf.either, 7);
  // A point holds one stone at most, so 32 and 26 do not overlap and leave 1 of the 59 positions
  // with (3,3) empty.
  EXPECT_EQ(test::positions_holding(f, {{3, 3, -1}}), 32);
  EXPECT_EQ(test::positions_holding(f, {{3, 3, 1}}), 26);
  EXPECT_EQ(test::positions_holding(f, {{5, 3, 1}}), 31);
}

TEST(Corner44Rule13, PositionsOfEachBlock) {
  const auto [counted, in_two] = test::late44_blocks(kTree44Rule13);
  // These add up to 59, with no position shared between blocks.
  EXPECT_EQ(counted, (std::vector<int>{4, 15, 18, 4, 4, 7, 4, 2, 1}));
  EXPECT_EQ(in_two, 0);
}

TEST(Corner44Rule12, EdgeCases) {
  GoEngine* e = &test::late44_engine();
  // In this notation a letter applies to all points after it until the next letter, so further
  // stones can be added at the end with a letter of their own.
  const char* near = "K (2,5) (3,4) (3,5) (4,6) (5,4) X (2,3) (2,4) (3,3) (3,6) (4,3) (6,3)";
  const char* plain = "K (2,3) (2,4) (3,4) (4,6) (5,4) X (2,2) (3,3) (3,6) (4,3) (6,3) (6,4) X (8,3)";
  const std::string push = "K (2,2) (3,3) (3,6) (4,3) (5,5) (6,5) X (3,2) (4,2) (5,3) (5,4) (6,4)";
  const char* two = "K (2,5) (3,3) (3,5) (3,6) (5,2) (5,3) X (2,3) (2,4) (3,2) (3,4) (4,2)";
  const std::string far = "K (2,5) (3,5) (4,3) (5,5) (6,4) X (2,6) (3,3) (3,4) (3,6) (4,5) (4,6)";
  const std::string push_x = push + " X (8,4)", far_k410 = far + " K (4,10)", far_k103 = far + " K (10,3)";
  // Two branches answer 16.00@(8,3) under different conditions: the first loses the answer once
  // N8(8,3) is 1, the other keeps it with 2 and even with a stone on the point. For push, X on
  // (8,4) turns 36.00@(7,4) into 32.00@(7,5) only with the key side to move.
  const test::Corner43Case cases[] = {
      {"N8(8,3) = 0", near, true, {}, "16.00@(8,3)"},
      {"N8(8,3) = 1", near, true, {{Plane::N8, 8, 3, 1}}, ""},
      {"N8(8,3) = 0, other to move", near, false, {}, ""},
      {"no neighbour test, a stone on (8,3)", plain, true, {{Plane::N8, 8, 3, 2}}, "16.00@(8,3)"},
      {"an X stone on (8,4)", push_x.c_str(), true, {}, "32.00@(7,5)"},
      {"(8,4) empty", push.c_str(), true, {}, "36.00@(7,4)"},
      {"an X stone on (8,4), other to move", push_x.c_str(), false, {}, "36.00@(7,4)"},
      {"answered by two blocks", two, true, {}, "32.00@(4,3) 35.00@(4,3)"},
      {"answered by two blocks, other to move", two, false, {}, "32.00@(4,3)"},
      {"a K stone on (4,10)", far_k410.c_str(), true, {}, "26.00@(3,2)"},
      {"no K stone on the second edge", far.c_str(), true, {}, "25.00@(3,2)"},
      {"the first edge empty, other to move", far.c_str(), false, {}, "18.50@(4,2)"},
      {"a K stone on (10,3), other to move", far_k103.c_str(), false, {}, "23.50@(4,2)"},
      {"(7,3) for (6,3) is unknown", "K (2,5) (3,4) (3,5) (5,3) (7,3) X (2,3) (2,4) (3,3) (3,6) (4,3) (5,2)", true,
       {}, ""},
      {"(7,3) for (6,3) is unknown, other to move",
       "K (2,5) (3,4) (3,5) (5,3) (7,3) X (2,3) (2,4) (3,3) (3,6) (4,3) (5,2)", false, {}, ""},
  };
  for (const test::Corner43Case& t : cases) test::run_corner44(*e, joseki44_7x7_rule_12, t);
}

TEST(Corner44Rule13, EdgeCases) {
  GoEngine* e = &test::late44_engine();
  const char* twice = "K (2,3) (3,3) (3,7) (4,5) (5,2) (5,3) X (3,2) (3,4) (4,2) (4,3) (5,4) (6,3)";
  // All three answers from this position are worth 24.00, so only the point tells the branches
  // apart: (8,4) with X on (4,8), (7,6) when K on (10,4) joins it, and (5,7) with nothing beyond
  // the corner.
  const std::string far = "K (3,5) (4,3) (4,5) (4,6) (5,6) X (2,5) (2,7) (3,3) (3,4) (3,6) (4,7) (6,4)";
  const std::string last = "K (2,2) (2,3) (3,3) (3,6) (4,6) (5,5) X (2,4) (3,2) (3,5) (4,2) (4,5) (6,3)";
  const std::string far_x48 = far + " X (4,8)", far_x48_k104 = far + " X (4,8) K (10,4)";
  // The answer needs both outer stones, so the row with (9,3) alone checks that one of them is not
  // enough.
  const std::string last_both = last + " X (3,8) (9,3)", last_93 = last + " X (9,3)";
  const test::Corner43Case cases[] = {
      {"the same point and value twice", twice, true, {}, "40.00@(6,2) 40.00@(6,2)"},
      {"an X stone on (4,8)", far_x48.c_str(), true, {}, "24.00@(8,4)"},
      {"an X stone on (4,8) and a K stone on (10,4)", far_x48_k104.c_str(), true, {}, "24.00@(7,6)"},
      {"everything beyond the region empty", far.c_str(), true, {}, "24.00@(5,7)"},
      {"everything empty, other to move", far.c_str(), false, {}, ""},
      {"X stones on (3,8) and (9,3)", last_both.c_str(), false, {}, "27.00@(2,6)"},
      {"an X stone on (9,3) alone", last_93.c_str(), false, {}, ""},
      {"X stones on (3,8) and (9,3), key to move", last_both.c_str(), true, {}, ""},
  };
  for (const test::Corner43Case& t : cases) test::run_corner44(*e, joseki44_7x7_rule_13, t);
}

}  // namespace
}  // namespace tavik
