// The 4-4 stone with eight more stones in the 7x7 corner: the answers by the
// side to move and the positions of each block recomputed from its nodes,
// and its edge cases for both key colours.
#include <gtest/gtest.h>

#include "corner44_7x7_case.h"
#include "corner44_7x7_units.h"
#include "joseki/corner44_7x7_more.h"

namespace tavik {
namespace {

// 107 answers are given only with the key side to move, 150 only with the
// other side to move, 41 with either.
TEST(Corner44Rule9, AnswersBySideToMove) {
  EXPECT_EQ(test::answers_by_side(kTree44Rule9), (std::array<int, 3>{107, 150, 41}));
}

// The positions each block is the first to answer, blocks 12 and 13 being
// the two branches of one test; five positions are answered by two blocks.
TEST(Corner44Rule9, PositionsOfEachBlock) {
  const auto [counted, shared] = test::first_answered(kTree44Rule9, test::tree_parts(kTree44Rule9, {11}));
  EXPECT_EQ(counted,
            (std::vector<int>{5, 4, 3, 3, 12, 13, 12, 13, 32, 7, 6, 44, 7, 1, 27, 16, 10, 5, 2, 4, 2, 3}));
  EXPECT_EQ(shared, 5);
}

TEST(Corner44Rule9, EdgeCases) {
  GoEngine* e = &test::corner44_engine();
  const char* far = "K (3,4) K (4,3) K (6,4) X (2,2) X (2,4) X (3,2) X (3,3) X (3,6)";
  const std::string far_k94 = std::string(far) + " K (9,4)";
  const std::string far_x103 = std::string(far) + " X (10,3)";
  const std::string far_k83 = std::string(far) + " K (8,3)";
  const char* near = "K (4,6) K (5,4) K (5,6) X (3,4) X (3,5) X (3,6) X (4,7) X (6,4)";
  const std::string near_k48 = std::string(near) + " K (4,8)";
  const char* edge = "K (2,7) K (3,7) K (4,6) K (6,4) X (2,4) X (2,6) X (3,6) X (4,7)";
  const std::string edge_x49 = std::string(edge) + " X (4,9)";
  const std::string edge_held = std::string(edge) + " K (3,8) X (4,8)";
  const std::string edge_x310 = std::string(edge) + " X (3,10)";
  const char* both = "K (2,2) K (2,3) K (3,3) K (3,6) X (2,4) X (3,2) X (4,2) X (6,3)";
  const std::string both_x = std::string(both) + " X (3,8) X (8,4)";
  const std::string both_x38 = std::string(both) + " X (3,8)";
  const test::Corner43Case cases[] = {
      {"the first block, key to move", "K (3,4) K (3,7) K (5,3) K (6,2) K (7,3) X (3,3) X (4,2) X (5,2)", true, {},
       "30.00@(2,3)"},
      {"the first block, other to move", "K (3,4) K (3,7) K (5,3) K (6,2) K (7,3) X (3,3) X (4,2) X (5,2)", false,
       {}, "30.00@(2,4)"},
      {"not in the table", "K (3,4) K (3,7) K (5,3) K (6,2) K (7,4) X (3,3) X (4,2) X (5,2)", true, {}, ""},
      {"not in the table, other to move", "K (3,4) K (3,7) K (5,3) K (6,2) K (7,4) X (3,3) X (4,2) X (5,2)", false,
       {}, ""},
      {"one point twice", "K (3,4) K (3,7) K (4,3) K (5,3) X (3,3) X (5,2) X (6,3) X (6,4)", false, {},
       "25.00@(4,2) 30.00@(4,2)"},
      {"one point twice, key to move", "K (3,4) K (3,7) K (4,3) K (5,3) X (3,3) X (5,2) X (6,3) X (6,4)", true, {},
       ""},
      {"two blocks", "K (3,4) K (3,6) K (4,2) K (5,3) X (3,2) X (3,3) X (6,3) X (6,4)", false, {},
       "28.00@(2,2) 24.50@(2,2)"},
      {"two blocks, key to move", "K (3,4) K (3,6) K (4,2) K (5,3) X (3,2) X (3,3) X (6,3) X (6,4)", true, {},
       "24.50@(6,2)"},
      {"FA empty", far, false, {}, "22.00@(8,4)"},
      {"only a key stone on FA", far_k94.c_str(), false, {}, ""},
      {"an other stone on FA", far_x103.c_str(), false, {}, "22.00@(5,6)"},
      {"FA empty, key to move", far, true, {}, "22.00@(5,7)"},
      {"a key stone on (8,3), key to move", far_k83.c_str(), true, {}, "17.00@(4,2)"},
      {"(3,8), (3,9) and (4,8) empty, key to move", near, true, {}, ""},
      {"a key stone on (4,8), key to move", near_k48.c_str(), true, {}, "24.00@(5,7)"},
      {"(3,8), (3,9) and (4,8) empty", near, false, {}, "23.50@(6,3)"},
      {"an other stone on (4,9)", edge_x49.c_str(), false, {}, "35.30@(3,8)"},
      {"the answer on (3,8) though a stone holds it", edge_held.c_str(), false, {}, "35.30@(3,8)"},
      {"an other stone on (3,10)", edge_x310.c_str(), false, {}, "35.30@(4,8)"},
      {"no other stone on FB", edge, false, {}, "34.30@(3,3)"},
      {"no other stone on FB, key to move", edge, true, {}, "34.30@(3,3)"},
      {"other stones on (3,8) and (8,4)", both_x.c_str(), false, {}, "26.00@(3,5)"},
      {"an other stone on (3,8) alone", both_x38.c_str(), false, {}, ""},
      {"other stones on (3,8) and (8,4), key to move", both_x.c_str(), true, {}, ""},
  };
  for (const test::Corner43Case& t : cases) test::run_corner44(*e, joseki44_7x7_rule_9, t);
}

}  // namespace
}  // namespace tavik
