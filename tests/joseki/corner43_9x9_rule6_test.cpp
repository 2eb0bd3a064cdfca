// The 9x9 4-3 corner with five more stones: the figures of the rule
// recomputed from its rows, and its edge cases for both key colours.
#include <gtest/gtest.h>

#include <cmath>

#include "corner43_9x9_case.h"
#include "corner43_9x9_figures.h"
#include "joseki/corner_tree.h"

namespace tavik {
namespace {

using test::Plane;

TEST(Corner43Rule6, FiguresFromTheRows) {
  const test::TreeFigures f = test::tree_figures(kTree43Rule6);
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  // Counted on the board, a stone of either colour once for each colour.
  EXPECT_EQ(f.positions, 1454);
  EXPECT_EQ(f.answers, 1829);
  EXPECT_EQ(f.most_appends, 4);
  EXPECT_EQ(test::points_text(f.points),
            "(2,2) (2,3) (2,4) (2,5) (2,6) (2,7) (2,8) (2,10) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7) (3,8) (3,9) "
            "(3,10) (4,2) (4,4) (4,5) (4,6) (4,7) (4,8) (4,9) (4,10) (5,2) (5,3) (5,4) (5,5) (5,6) (5,7) (6,2) "
            "(6,3) (6,4) (6,5) (7,2) (7,3) (7,4) (8,3) (8,4) (9,3) (9,4) (10,3)");
  EXPECT_EQ(f.low, 7.0f);
  EXPECT_EQ(f.high, 33.0f);
  EXPECT_EQ(f.planes, (std::set<Probe>{Probe::KF, Probe::S, Probe::N8}));
  EXPECT_EQ(f.reason_answers, 0);
}

// The written counts take a stone of either colour on a point as one position,
// and count positions block by block.
TEST(Corner43Rule6, FiguresOfTheBlocks) {
  const test::BlockFigures f = test::block_figures(kTree43Rule6, true);
  ASSERT_EQ(f.blocks.size(), 18u);
  auto sum = [&](std::initializer_list<int> blocks) {
    int n = 0;
    for (int b : blocks) n += f.blocks[b - 1].positions;
    return n;
  };
  EXPECT_EQ(sum({1, 4, 5, 6, 8, 15, 18}), 98);
  EXPECT_EQ(sum({3, 7, 9}), 121);
  EXPECT_EQ(sum({2, 17}), 5);
  EXPECT_EQ(sum({11, 14, 16}), 158);
  EXPECT_EQ(f.in_two, 7);
  // Written as 506 positions, 888 over the blocks, 881 and 1051 answers: the
  // rows of the small knight's enclosure hold four positions fewer, each with
  // one answer.
  EXPECT_EQ(sum({10, 12, 13}), 502);
  EXPECT_EQ(f.positions, 877);
  EXPECT_EQ(f.answers, 1047);
}

TEST(Corner43Rule6, EdgeCases) {
  auto e = test::new_engine();
  const float kBelow047 = 0.47f;  // the single nearest 0.47 lies below the double
  ASSERT_LT(static_cast<double>(kBelow047), 0.47);
  const test::Corner43Case cases[] = {
      {"a position no row names", "X (3,5) (9,8) (9,9) K (1,1) (1,2)", true, {}, ""},
      {"a position no row names, other to move", "X (3,5) (9,8) (9,9) K (1,1) (1,2)", false, {}, ""},
      {"the fullest call", "X (3,3) (4,2) K (4,5) (5,2) (5,3)", false, {},
       "25.00@(3,4) 25.00@(3,4) 18.00@(2,2) 18.00@(2,2)"},
      {"the fullest call, key to move", "X (3,3) (4,2) K (4,5) (5,2) (5,3)", true, {}, ""},
      {"known to two blocks", "X (2,5) (4,5) (5,6) K (3,7) (6,4)", true, {{Plane::KF, 9, 3, 0.7f}},
       "23.00@(2,10) 23.00@(3,10)"},
      {"known to two blocks, (3,10) taken", "X (2,5) (4,5) (5,6) K (3,7) (6,4) (4,11)", true,
       {{Plane::N8, 3, 10, 1}, {Plane::KF, 9, 3, -0.2f}}, "23.00@(4,9) 23.00@(8,3)"},
      {"-0.5 is not below -0.5", "X (3,5) (5,4) (6,4) K (5,3) (7,3)", false, {{Plane::KF, 3, 9, -0.5f}},
       "20.00@(3,10)"},
      {"below -0.5 with a strong a side", "X (3,5) (5,4) (6,4) K (5,3) (7,3)", false,
       {{Plane::KF, 3, 9, -0.6f}, {Plane::KF, 9, 3, 0.7f}}, "16.00@(7,4)"},
      {"the single 0.47 is not above the double 0.47", "X (3,3) (3,4) (3,5) K (3,7) (4,4)", true,
       {{Plane::KF, 9, 3, kBelow047}}, "25.00@(4,5)"},
      {"0.5 is above 0.47", "X (3,3) (3,4) (3,5) K (3,7) (4,4)", false, {{Plane::KF, 9, 3, 0.5f}}, "27.00@(4,5)"},
      {"the low value 8", "X (3,3) (4,5) K (3,4) (3,7) (8,3)", false, {}, "8.00@(4,4)"},
      {"the twin of the low value 8", "X (3,3) (4,5) K (3,4) (3,7) (8,3)", true, {}, "28.00@(4,4)"},
      {"the low value 7", "X (3,5) (4,5) (4,7) K (3,6) (3,7)", false, {}, "7.00@(4,6)"},
      {"the twin of the low value 7", "X (3,5) (4,5) (4,7) K (3,6) (3,7)", true, {}, "27.00@(4,6)"},
      {"row 48: X on (3,9) does not count", "X (3,3) (3,5) (3,9) K (3,2) (6,4)", false, {}, ""},
      {"row 48: K on (3,9) counts", "X (3,3) (3,5) K (3,2) (6,4) (3,9)", false, {}, "25.00@(4,4)"},
      {"row 48: X on (4,9) counts", "X (3,3) (3,5) (4,9) K (3,2) (6,4)", false, {}, "25.00@(4,4)"},
      {"beyond the region: no strength at (10,3)", "X (2,3) (3,5) (4,6) (10,3) K (4,8) (6,4)", true, {},
       "20.50@(10,3)"},
      {"beyond the region: a K stone on (12,4)", "X (2,3) (3,5) (4,6) K (4,8) (6,4) (12,4)", true,
       {{Plane::S, 10, 3, 100}, {Plane::N8, 11, 3, 1}}, "20.50@(9,4)"},
      {"beyond the region, other to move", "X (2,3) (3,5) (4,6) K (4,8) (6,4)", false, {}, "20.50@(8,3)"},
      {"twin answers by the side to move", "X (3,3) (3,4) (4,5) K (3,2) (4,9)", true, {}, "23.50@(5,2)"},
      {"twin answers, other to move", "X (3,3) (3,4) (4,5) K (3,2) (3,7)", false, {}, "23.50@(5,3)"},
  };
  for (const test::Corner43Case& t : cases) test::run_corner43(*e, joseki43_9x9_rule_6, t);
}

}  // namespace
}  // namespace tavik
