// The 4-4 stone with seven more stones in the 7x7 corner: the positions of
// each sub-rule recomputed from its nodes, and its edge cases for both key
// colours.
#include <gtest/gtest.h>

#include "corner44_7x7_case.h"
#include "corner44_7x7_units.h"
#include "joseki/corner44_7x7_more.h"

namespace tavik {
namespace {

// The positions of each sub-rule, as its heading counts them; no position is
// known to two sub-rules.
TEST(Corner44Rule8, PositionsOfEachSubRule) {
  // Each position is credited to the first sub-rule that answers it, so in general the counts
  // depend on the order of the parts; the second result tells whether that mattered.
  const auto [counted, shared] = test::first_answered(kTree44Rule8, test::tree_parts(kTree44Rule8));
  // The 27 counts add up to 262 positions.
  EXPECT_EQ(counted, (std::vector<int>{18, 6, 1, 1, 1, 1, 3, 21, 64, 26, 9, 3, 3, 11, 4, 2, 10, 3, 4, 8, 8, 4, 7, 2,
                                       8, 10, 24}));
  EXPECT_EQ(shared, 0);
}

TEST(Corner44Rule8, EdgeCases) {
  GoEngine* e = &test::corner44_engine();
  // The twins differ only in the last X stone, (6,3) or (6,4). With both (3,8) and (3,9) taken,
  // the answers part into (2,6) and (2,5), which reveals the point each branch tests first; with
  // both empty the two agree on (3,7).
  const char* twins63 = "K (3,3) K (3,5) K (4,6) X (3,6) X (4,5) X (5,5) X (6,3)";
  const char* twins64 = "K (3,3) K (3,5) K (4,6) X (3,6) X (4,5) X (5,5) X (6,4)";
  // Rows take c_str() of these strings, so they are named locals that live until the loop has run;
  // the buffer of a temporary would be gone before that.
  const std::string t63 = std::string(twins63) + " X (3,8) X (3,9)";
  const std::string t64 = std::string(twins64) + " X (3,8) X (3,9)";
  const char* choice = "K (3,5) K (4,5) K (4,6) X (3,6) X (3,7) X (4,7) X (5,6)";
  const std::string choice_fa = std::string(choice) + " X (9,4)";
  const char* strip = "K (3,5) K (4,6) K (5,6) X (3,3) X (3,6) X (4,7) X (5,2)";
  const std::string strip_k = std::string(strip) + " K (8,3)";
  // Three rows with the key side to move separate the states of FA: empty gives 19.00@(9,3), an X
  // stone on (10,4) gives 21.00@(5,7), and a K stone alone gives nothing.
  const char* far = "K (3,4) K (4,3) K (6,4) X (2,3) X (2,4) X (3,3) X (3,6)";
  const std::string far_x = std::string(far) + " X (10,4)";
  const std::string far_k = std::string(far) + " K (8,3)";
  // Positions that are not in the table are tried with either side to move, since answers can
  // depend on it.
  const test::Corner43Case cases[] = {
      {"(3,9) tested before (3,8)", t63.c_str(), true, {}, "34.00@(2,6)"},
      {"(3,8) tested before (3,9)", t64.c_str(), true, {}, "34.00@(2,5)"},
      {"both points empty", twins63, true, {}, "34.00@(3,7)"},
      {"both points empty, the twin", twins64, true, {}, "34.00@(3,7)"},
      {"twice, key to move", "K (3,3) K (3,5) K (4,5) K (6,4) X (2,4) X (2,5) X (3,4)", true, {},
       "34.00@(2,6) 34.00@(2,6)"},
      {"twice, other to move", "K (3,3) K (3,5) K (4,5) K (6,4) X (2,4) X (2,5) X (3,4)", false, {},
       "34.00@(2,3) 34.00@(2,3)"},
      {"a first and a second choice", choice, false, {}, "26.00@(6,3) 25.90@(6,4)"},
      {"an other stone on FA", choice_fa.c_str(), true, {}, "26.00@(6,3)"},
      {"no other stone on FA", choice, true, {}, "26.00@(6,4)"},
      {"a key stone on (8,3)", strip_k.c_str(), false, {}, "25.00@(6,3)"},
      {"FA empty", strip, false, {}, "25.00@(7,3)"},
      {"FA empty, the answer beyond the corner", far, true, {}, "19.00@(9,3)"},
      {"an other stone three pairs out", far_x.c_str(), true, {}, "21.00@(5,7)"},
      {"only a key stone on FA", far_k.c_str(), true, {}, ""},
      {"not in the table", "K (2,2) K (3,3) K (3,4) K (3,6) K (5,3) X (2,3) X (4,3)", true, {}, ""},
      {"not in the table, other to move", "K (2,2) K (3,3) K (3,4) K (3,6) K (5,3) X (2,3) X (4,3)", false, {},
       ""},
  };
  for (const test::Corner43Case& t : cases) test::run_corner44(*e, joseki44_7x7_rule_8, t);
}

}  // namespace
}  // namespace tavik
