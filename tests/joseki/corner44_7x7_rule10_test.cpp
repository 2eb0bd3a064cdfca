// The 4-4 stone with nine more stones in the 7x7 corner: the figures of the
// rule and of each of its blocks recomputed from its nodes, and its edge cases
// for both key colours, the answer graded by the influence on (8,3) among them.
#include <gtest/gtest.h>

#include "corner44_7x7_case.h"
#include "corner44_7x7_late_figures.h"
#include "joseki/corner44_7x7_late.h"

namespace tavik {
namespace {

using test::Plane;

TEST(Corner44Rule10, FiguresFromTheNodes) {
  const test::LateFigures lf = test::late44_figures(kTree44Rule10);
  const test::TreeFigures& f = lf.all;
  // The streamed front() is evaluated only when the expectation fails, so an empty list is never
  // asked for its first element.
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  EXPECT_EQ(f.positions, 145);
  EXPECT_EQ(f.answers, 177);
  // At most one append in a call also rules out giving a point twice, which is why repeats must be
  // 0 below.
  EXPECT_EQ(f.most_appends, 1);
  EXPECT_EQ(f.repeats, 0);
  // Points such as (3,9), (8,3) and (9,4) lie beyond the 7x7 region: the position is matched
  // inside it, but the answer may fall outside.
  EXPECT_EQ(test::points_text(f.points),
            "(1,2) (1,3) (1,4) (2,1) (2,2) (2,3) (2,4) (2,5) (2,6) (2,7) (3,1) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7) "
            "(3,8) (3,9) (4,2) (4,3) (4,5) (4,6) (5,2) (5,3) (5,4) (5,5) (5,7) (6,2) (6,3) (6,4) (8,3) (9,3) (9,4)");
  EXPECT_EQ(f.low, 15.0f);
  EXPECT_EQ(f.high, 40.0f);
  EXPECT_EQ(f.planes, (std::set<Probe>{Probe::KF}));
  EXPECT_FALSE(test::sets_reason(kTree44Rule10));
  // An answer falls under exactly one of these three counts, so they add up to the distinct
  // answers above: 72 + 73 + 32 = 177. An answer that neither side to move could reach would leave
  // the sum short.
  EXPECT_EQ(lf.other_only, 72);
  EXPECT_EQ(lf.key_only, 73);
  EXPECT_EQ(lf.either, 32);
  EXPECT_EQ(test::positions_holding(f, {{3, 3, -1}}), 116);
  // These counts overlap: 86 + 66 - 63 = 89 positions have X on (6,3) or (6,4), and only 3 have it
  // on (6,4) without (6,3).
  EXPECT_EQ(test::positions_holding(f, {{6, 3, -1}}), 86);
  EXPECT_EQ(test::positions_holding(f, {{6, 4, -1}}), 66);
  EXPECT_EQ(test::positions_holding(f, {{6, 3, -1}, {6, 4, -1}}), 63);
  EXPECT_EQ(test::positions_holding(f, {{5, 3, 1}}), 106);
}

// The positions of each block, as its heading counts them; no position is known to two blocks.
TEST(Corner44Rule10, PositionsOfEachBlock) {
  const auto [counted, in_two] = test::late44_blocks(kTree44Rule10);
  // The list follows the order of the blocks in the nodes and adds up to the 145 positions above,
  // so moving a block changes it even when the sum stays the same.
  EXPECT_EQ(counted, (std::vector<int>{1, 14, 1, 14, 2, 25, 9, 2, 2, 6, 2, 9, 9, 10, 2, 4, 3, 14, 12, 4}));
  EXPECT_EQ(in_two, 0);
}

// Each position has nine stones inside the region besides the key stone; stones with a coordinate
// of 8 or more leave that count alone and can only grade the answer.
TEST(Corner44Rule10, EdgeCases) {
  GoEngine* e = &test::late44_engine();
  // With the key side to move, KF(8,3) selects the point: below 0 (5,7), at 0 (8,3), at 0.15 and
  // 0.26 (9,3), at 0.5 (9,4), at 0.72 none. The floats matter at the edges: the one nearest 0.26
  // lies just below the decimal, those nearest 0.1, 0.15 and 0.72 just above.
  const char* graded = "K (3,2) (3,4) (4,3) (6,4) X (2,2) (2,3) (2,4) (3,3) (3,6)";
  // An X stone on (10,4) lifts the answer on (3,5) from 25 to 27, while K stones alone leave it at
  // 25, as an empty surrounding does.
  const char* far = "K (2,5) (3,4) (4,3) (6,4) X (1,2) (2,4) (3,2) (3,3) (3,6)";
  const char* strips = "K (2,3) (3,3) (3,5) (4,5) (6,4) X (2,4) (2,5) (3,4) (3,6)";
  // At least one operand must be a std::string for + to join the texts. Declared before the cases
  // that take their c_str(), these strings outlive them, so the pointers hold through the loop.
  const std::string far_x = std::string(far) + " X (10,4)";
  const std::string far_k = std::string(far) + " K (8,3) (10,4)";
  const std::string strips_k410 = std::string(strips) + " K (4,10)";
  const std::string strips_x49 = std::string(strips) + " X (4,9)";
  const std::string strips_k49 = std::string(strips) + " K (4,9)";
  const test::Corner43Case cases[] = {
      {"the first block, key to move", "K (2,5) (3,4) (3,5) (5,4) X (2,3) (2,4) (3,3) (3,6) (4,3)", true, {},
       "26.00@(5,3)"},
      {"the first block, other to move", "K (2,5) (3,4) (3,5) (5,4) X (2,3) (2,4) (3,3) (3,6) (4,3)", false, {},
       "26.00@(6,3)"},
      {"the first block with (5,3) for (5,4) is unknown", "K (2,5) (3,4) (3,5) (5,3) X (2,3) (2,4) (3,3) (3,6) (4,3)",
       true, {}, ""},
      {"KF(8,3) below 0", graded, true, {{Plane::KF, 8, 3, -0.01f}}, "22.00@(5,7)"},
      {"KF(8,3) at 0", graded, true, {}, "22.00@(8,3)"},
      {"KF(8,3) at 0.5", graded, true, {{Plane::KF, 8, 3, 0.5f}}, "21.50@(9,4)"},
      {"KF(8,3) at the float nearest 0.15", graded, true, {{Plane::KF, 8, 3, 0.15f}}, "21.50@(9,3)"},
      {"KF(8,3) at the float nearest 0.26", graded, true, {{Plane::KF, 8, 3, 0.26f}}, "21.50@(9,3)"},
      {"KF(8,3) at the float nearest 0.72", graded, true, {{Plane::KF, 8, 3, 0.72f}}, ""},
      {"KF(8,3) at 0.75, other to move", graded, false, {{Plane::KF, 8, 3, 0.75f}}, ""},
      {"KF(8,3) at 0.5, other to move", graded, false, {{Plane::KF, 8, 3, 0.5f}}, "22.00@(8,3)"},
      {"KF(8,3) at the float nearest 0.1, other to move", graded, false, {{Plane::KF, 8, 3, 0.1f}}, "22.00@(8,3)"},
      {"KF(8,3) at 0, other to move", graded, false, {}, ""},
      {"an X stone three pairs out", far_x.c_str(), true, {}, "27.00@(3,5)"},
      {"an X stone three pairs out, other to move", far_x.c_str(), false, {}, "27.00@(3,5)"},
      {"only K stones beyond the region", far_k.c_str(), false, {}, "25.00@(3,5)"},
      {"nothing beyond the region", far, true, {}, "25.00@(3,5)"},
      {"the second edge empty", strips, true, {}, "27.00@(3,8)"},
      {"a K stone on (4,10)", strips_k410.c_str(), true, {}, "27.00@(3,8)"},
      {"an X stone on (4,9)", strips_x49.c_str(), true, {}, "24.50@(4,6)"},
      {"the second edge empty, other to move", strips, false, {}, "26.00@(3,9)"},
      {"an X stone on (4,9), other to move", strips_x49.c_str(), false, {}, "22.00@(4,6)"},
      {"a K stone on (4,9), other to move", strips_k49.c_str(), false, {}, "27.00@(4,6)"},
      {"the last block, K on (4,7)", "K (3,4) (4,7) (5,3) (6,2) (6,3) X (3,3) (4,2) (5,2) (7,3)", false, {},
       "30.00@(2,4)"},
      {"the last block, key to move", "K (3,4) (4,7) (5,3) (6,2) (6,3) X (3,3) (4,2) (5,2) (7,3)", true, {}, ""},
  };
  // The rule itself is passed, not the driver that picks a rule by stone count, so an empty
  // expectation means that this rule is silent.
  for (const test::Corner43Case& t : cases) test::run_corner44(*e, joseki44_7x7_rule_10, t);
}

}  // namespace
}  // namespace tavik
