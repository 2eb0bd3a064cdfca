// The 9x9 4-3 corner with six more stones: the figures of the rule
// recomputed from its rows, and its edge cases for both key colours.
#include <gtest/gtest.h>

#include "corner43_9x9_case.h"
#include "corner43_9x9_figures.h"
#include "joseki/corner_tree.h"

namespace tavik {
namespace {

using test::Plane;

TEST(Corner43Rule7, FiguresFromTheRows) {
  const test::TreeFigures f = test::tree_figures(kTree43Rule7);
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  // Counted on the board, a stone of either colour once for each colour.
  EXPECT_EQ(f.positions, 1789);
  EXPECT_EQ(f.answers, 2329);
  EXPECT_EQ(f.most_appends, 3);
  EXPECT_EQ(test::points_text(f.points),
            "(2,2) (2,3) (2,4) (2,5) (2,6) (2,7) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7) (3,8) (3,9) (3,10) (3,11) "
            "(4,2) (4,4) (4,5) (4,6) (4,7) (4,8) (4,9) (4,10) (5,2) (5,3) (5,4) (5,5) (5,6) (5,7) (5,8) (6,2) "
            "(6,3) (6,4) (6,5) (6,6) (6,7) (7,2) (7,3) (7,4) (7,5) (7,6) (8,3) (8,4) (9,3) (10,3)");
  EXPECT_EQ(f.low, 15.5f);
  EXPECT_EQ(f.high, 40.0f);
  EXPECT_EQ(f.planes, (std::set<Probe>{Probe::KF, Probe::S, Probe::N4, Probe::N8}));
  EXPECT_EQ(f.reason_answers, 0);
}

// The written counts take a stone of either colour on a point as one position
// and a row with a free stone as one, and count positions block by block.
TEST(Corner43Rule7, FiguresOfTheBlocks) {
  const test::BlockFigures f = test::block_figures(kTree43Rule7, true);
  ASSERT_EQ(f.blocks.size(), 14u);
  auto sum = [&](std::initializer_list<int> blocks) {
    int n = 0;
    for (int b : blocks) n += f.blocks[b - 1].positions;
    return n;
  };
  EXPECT_EQ(sum({2, 10, 11, 14}), 171);
  EXPECT_EQ(sum({3, 4, 6, 8}), 519);
  EXPECT_EQ(sum({5, 7, 9, 12, 13}), 217);
  EXPECT_EQ(f.in_two, 3);
  // Written as 240 positions, 1147 over the blocks, 1144 and 1528 answers: the
  // rows of the small knight's approach hold one position fewer.
  EXPECT_EQ(sum({1}), 239);
  EXPECT_EQ(f.positions, 1143);
  EXPECT_EQ(f.answers, 1530);
}

TEST(Corner43Rule7, EdgeCases) {
  auto e = test::new_engine();
  const test::Corner43Case cases[] = {
      {"a position no row names", "X (3,5) (9,8) (9,9) K (1,1) (1,2) (1,3)", true, {}, ""},
      {"a position no row names, other to move", "X (3,5) (9,8) (9,9) K (1,1) (1,2) (1,3)", false, {}, ""},
      {"the fullest call", "X (3,3) (4,2) K (4,4) (4,5) (5,2) (5,3)", false, {},
       "18.00@(2,2) 19.00@(2,4) 18.90@(2,2)"},
      {"the fullest call, key to move", "X (3,3) (4,2) K (4,4) (4,5) (5,2) (5,3)", true, {}, ""},
      {"the fullest call with a row of six", "X (3,3) (4,2) K (3,7) (4,4) (4,5) (5,2)", false, {},
       "23.00@(2,4) 19.00@(2,4) 18.90@(2,2)"},
      {"a row of five: any seventh stone", "X (3,3) (4,2) (9,9) K (3,4) (4,5) (5,3)", false, {}, "19.00@(2,3)"},
      {"a row of five, key to move", "X (3,3) (4,2) (9,9) K (3,4) (4,5) (5,3)", true, {}, "19.00@(3,2)"},
      {"a row of five answers on its free stone", "X (2,3) (3,3) (4,2) K (3,4) (4,5) (5,3)", false, {},
       "19.00@(2,3)"},
      {"K on (3,8) counts twice", "X (3,3) (3,5) (4,4) K (3,2) (3,8) (7,3)", true, {}, "30.00@(5,3) 30.00@(5,3)"},
      {"X on (3,8) counts once", "X (3,3) (3,5) (4,4) (3,8) K (3,2) (7,3)", true, {}, "30.00@(5,3)"},
      {"beyond the region: no strength at (3,10)", "X (3,6) (4,5) (4,6) (3,10) K (3,4) (3,5) (5,4)", false, {},
       "24.50@(3,10)"},
      {"beyond the region: K on (3,11)", "X (3,6) (4,5) (4,6) K (3,4) (3,5) (5,4) (3,11)", false,
       {{Plane::S, 3, 10, 100}, {Plane::N8, 3, 11, 1}}, "24.00@(3,9)"},
      {"beyond the region, key to move", "X (3,6) (4,5) (4,6) K (3,4) (3,5) (5,4)", true, {}, "23.00@(4,9)"},
      {"one line further: no strength at (3,11)", "X (3,6) (4,5) (4,7) K (3,4) (3,5) (6,3)", false, {},
       "24.50@(3,11)"},
      {"one line further, key to move", "X (3,6) (4,5) (4,7) K (3,4) (3,5) (6,3)", true, {}, "23.00@(4,10)"},
      {"the key colour decides the band: -0.7", "X (4,5) (4,8) (5,6) K (3,7) (6,4) (8,3)", true,
       {{Plane::KF, 3, 9, -0.7f}}, "15.50@(3,4)"},
      {"the key colour decides the band: 0.7", "X (4,5) (4,8) (5,6) K (3,7) (6,4) (8,3)", true,
       {{Plane::KF, 3, 9, 0.7f}}, "19.00@(3,9)"},
      {"the same position, other to move", "X (4,5) (4,8) (5,6) K (3,7) (6,4) (8,3)", false, {}, "18.00@(3,8)"},
      {"-0.5 is not below -0.5", "X (3,4) (3,5) (4,6) K (3,3) (4,5) (5,5)", false, {{Plane::KF, 3, 8, -0.5f}},
       "23.00@(3,9)"},
      {"(10,3) without a test of the point", "X (3,5) (3,8) (4,5) K (3,4) (5,4) (5,5)", false,
       {{Plane::KF, 3, 9, -0.2f}, {Plane::KF, 9, 4, 0.2f}, {Plane::N8, 10, 3, 2}}, "18.50@(10,3)"},
      {"twin answers by the side to move", "X (2,3) (3,2) (3,5) K (2,2) (3,8) (5,4)", true, {}, "28.00@(2,4)"},
      {"twin answers, other to move", "X (2,3) (3,2) (3,5) K (2,2) (3,8) (5,4)", false, {}, ""},
  };
  for (const test::Corner43Case& t : cases) test::run_corner43(*e, joseki43_9x9_rule_7, t);
}

}  // namespace
}  // namespace tavik
