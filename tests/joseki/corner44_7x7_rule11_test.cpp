// The 4-4 stone with ten more stones in the 7x7 corner: the figures of the
// rule and of each of its blocks recomputed from its nodes, and its edge cases
// for both key colours, the answers graded by the stones beyond the region
// among them.
#include <gtest/gtest.h>

#include "corner44_7x7_case.h"
#include "corner44_7x7_late_figures.h"
#include "joseki/corner44_7x7_late.h"

namespace tavik {
namespace {

TEST(Corner44Rule11, FiguresFromTheNodes) {
  const test::LateFigures lf = test::late44_figures(kTree44Rule11);
  const test::TreeFigures& f = lf.all;
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  EXPECT_EQ(f.positions, 95);
  EXPECT_EQ(f.answers, 122);
  // Unlike the rule for ten stones, this one can append twice in a call. The 5 repeats are
  // positions where one side to move may get the same point twice, as in the case "one point
  // twice" below.
  EXPECT_EQ(f.most_appends, 2);
  EXPECT_EQ(f.repeats, 5);
  EXPECT_EQ(test::points_text(f.points),
            "(1,2) (1,6) (2,1) (2,2) (2,3) (2,4) (2,5) (2,6) (2,7) (3,1) (3,2) (3,4) (3,5) (3,6) (3,7) (4,2) (4,3) "
            "(4,5) (4,6) (4,7) (5,2) (5,3) (5,4) (5,6) (5,7) (6,2) (6,3) (6,4) (6,6) (8,3) (8,4)");
  // The low end is reached by the 18.00@(5,6) case below, where a K stone stands on (3,8).
  EXPECT_EQ(f.low, 18.0f);
  EXPECT_EQ(f.high, 40.0f);
  // No plane is read, so the planes of the cases below stay empty and only stones beyond the
  // region can grade an answer.
  EXPECT_TRUE(f.planes.empty());
  EXPECT_FALSE(test::sets_reason(kTree44Rule11));
  // The three counts split the distinct answers by who gets them: 50 + 54 + 18 = 122.
  EXPECT_EQ(lf.other_only, 50);
  EXPECT_EQ(lf.key_only, 54);
  EXPECT_EQ(lf.either, 18);
  // A point holds one colour at most, so 64 + 29 = 93 of the 95 positions have a stone on (3,3)
  // and 2 leave it empty.
  EXPECT_EQ(test::positions_holding(f, {{3, 3, -1}}), 64);
  EXPECT_EQ(test::positions_holding(f, {{3, 3, 1}}), 29);
  EXPECT_EQ(test::positions_holding(f, {{3, 4, -1}}), 56);
  EXPECT_EQ(test::positions_holding(f, {{6, 3, -1}}), 49);
  EXPECT_EQ(test::positions_holding(f, {{3, 6, -1}}), 32);
}

// The positions of each block, as its heading counts them; no position is known to two blocks.
TEST(Corner44Rule11, PositionsOfEachBlock) {
  const auto [counted, in_two] = test::late44_blocks(kTree44Rule11);
  // The first-block counts add up to the 95 positions above; a position answered by two blocks
  // would count once here and show in in_two.
  EXPECT_EQ(counted, (std::vector<int>{4, 2, 25, 1, 19, 5, 8, 15, 2, 2, 2, 2, 4, 4}));
  EXPECT_EQ(in_two, 0);
}

// Ten stones stand inside the region besides the key stone in each position. The blocks match
// exact positions, so moving one stone, (7,3) to (7,5), silences the rule although the count still
// fits.
TEST(Corner44Rule11, EdgeCases) {
  GoEngine* e = &test::late44_engine();
  const char* lone = "K (2,6) (3,6) (4,2) (5,3) (6,2) X (2,5) (3,2) (3,3) (6,3) (6,4)";
  const char* pincer = "K (3,4) (4,6) (5,3) (6,2) (6,3) (7,3) X (3,3) (4,3) (5,2) (5,4)";
  // Both appends are expected, in their order and with their own values, 30 and then 35 on (2,4);
  // merging them into one would fail the case.
  const char* twice = "K (2,3) (3,3) (3,7) (5,2) (5,3) X (2,2) (3,2) (3,4) (4,2) (4,3)";
  // For this position (3,8) and (4,8) decide. With the other side to move, both empty give 35 on
  // (5,6), X on (3,8) lowers that to 25, and K on (4,8) alone gives 29 on (5,7). With the key side
  // to move the same stones lead to other points.
  const std::string hane = "K (2,4) (3,4) (3,5) (3,7) (4,6) X (2,5) (2,6) (3,3) (3,6) (4,7)";
  const std::string far = "K (3,5) (4,3) (4,5) (4,6) X (2,5) (3,3) (3,4) (3,6) (3,7) (6,3)";
  const std::string far64 = "K (3,5) (4,3) (4,5) (4,6) X (2,5) (3,3) (3,4) (3,6) (3,7) (6,4)";
  const std::string hane_x38 = hane + " X (3,8)", hane_k48 = hane + " K (4,8)", hane_k38 = hane + " K (3,8)";
  // The text far_k49 keeps the X stone on (9,4), which alone silences the key side. The answer on
  // (4,7) therefore shows that K on (4,9) is enough to bring one back.
  const std::string far_x94 = far + " X (9,4)", far_k49 = far + " K (4,9) X (9,4)";
  // The last two pairs differ only in X on (6,3) or (6,4). That moves the key side's answer from
  // (8,3) to (8,4) and the other side's from (4,7) to (6,6), but K on (8,3) with X on (3,9)
  // silences the other side in both.
  const std::string far_k83 = far + " K (8,3) X (3,9)", far64_k83 = far64 + " K (8,3) X (3,9)";
  const test::Corner43Case cases[] = {
      {"a complete position, other to move", lone, false, {}, "32.00@(3,5)"},
      {"a complete position, key to move", lone, true, {}, ""},
      {"the first block, other to move", pincer, false, {}, "33.00@(2,4)"},
      {"the first block, key to move", pincer, true, {}, ""},
      {"the first block with (7,5) for (7,3) is unknown",
       "K (3,4) (4,6) (5,3) (6,2) (6,3) (7,5) X (3,3) (4,3) (5,2) (5,4)", false, {}, ""},
      {"one point twice", twice, true, {}, "30.00@(2,4) 35.00@(2,4)"},
      {"one point twice, other to move", twice, false, {}, ""},
      {"(3,8) and (4,8) empty, other to move", hane.c_str(), false, {}, "35.00@(5,6)"},
      {"an X stone on (3,8), other to move", hane_x38.c_str(), false, {}, "25.00@(5,6)"},
      {"a K stone on (4,8) alone, other to move", hane_k48.c_str(), false, {}, "29.00@(5,7)"},
      {"(3,8) and (4,8) empty", hane.c_str(), true, {}, "35.00@(2,7)"},
      {"a K stone on (3,8)", hane_k38.c_str(), true, {}, "18.00@(5,6)"},
      {"an X stone on (3,8)", hane_x38.c_str(), true, {}, "25.00@(5,7)"},
      {"everything beyond the region empty", far.c_str(), true, {}, "23.00@(8,3)"},
      {"an X stone on (9,4)", far_x94.c_str(), true, {}, ""},
      {"a K stone on (4,9)", far_k49.c_str(), true, {}, "23.00@(4,7)"},
      {"everything empty, other to move", far.c_str(), false, {}, "23.00@(4,7)"},
      {"K on (8,3), X on (3,9), other to move", far_k83.c_str(), false, {}, ""},
      {"X on (6,4), everything empty", far64.c_str(), true, {}, "23.00@(8,4)"},
      {"X on (6,4), everything empty, other to move", far64.c_str(), false, {}, "23.00@(6,6)"},
      {"X on (6,4), K on (8,3), X on (3,9), other to move", far64_k83.c_str(), false, {}, ""},
  };
  for (const test::Corner43Case& t : cases) test::run_corner44(*e, joseki44_7x7_rule_11, t);
}

}  // namespace
}  // namespace tavik
