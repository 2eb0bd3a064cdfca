// The 9x9 4-3 corner with eight more stones: the figures of the rule
// recomputed from its rows, and its edge cases for both key colours.
#include <gtest/gtest.h>

#include "corner43_9x9_case.h"
#include "corner43_9x9_figures.h"
#include "joseki/corner_tree.h"

namespace tavik {
namespace corner43_9x9_rule9_cases {

using test::Plane;

// Recounts kTree43Rule9 from its rows and then calls joseki43_9x9_rule_9 on written positions,
// with one engine for the whole table. The two tests are tied together: rows that share a
// position, repeat an answer or read a map show up in the totals of the first and as single cases
// in the second. The driver is not involved here.
TEST(Corner43Rule9, FiguresFromTheRows) {
  const test::TreeFigures f = test::tree_figures(kTree43Rule9);
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  EXPECT_EQ(f.positions, 726);
  // 162 more than the positions, which leaves room for the cases below where one position gives
  // two answers.
  EXPECT_EQ(f.answers, 888);
  EXPECT_EQ(f.most_appends, 2);
  EXPECT_EQ(test::points_text(f.points),
            "(1,2) (2,1) (2,2) (2,3) (2,4) (2,5) (2,6) (2,7) (2,8) (3,1) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7) (3,8) "
            "(3,9) (4,1) (4,2) (4,4) (4,5) (4,6) (4,7) (4,8) (4,9) (5,1) (5,2) (5,3) (5,4) (5,5) (5,6) (5,7) (5,8) "
            "(6,1) (6,2) (6,3) (6,4) (6,5) (6,6) (6,7) (6,8) (7,2) (7,3) (7,4) (7,5) (7,6) (8,2) (8,3) (8,4) "
            "(8,5) (9,3) (9,4)");
  EXPECT_EQ(f.low, 18.0f);
  EXPECT_EQ(f.high, 40.0f);
  // Strength is not among the maps read, so the cases below set only KF and N8 values.
  EXPECT_EQ(f.planes, (std::set<Probe>{Probe::KF, Probe::N8}));
}

constexpr const char* kG1Row = "K (5,3) (7,3) (8,3) X (3,5) (5,4) (6,4) (7,4) (8,4)";
constexpr const char* kG2Row = "K (3,2) (3,7) (3,9) (5,3) X (2,3) (3,3) (3,5) (4,4)";
// Only seven stones besides the implied key stone; the rule needs eight, and each string built
// from this one adds the eighth inside the corner.
constexpr const char* kRow220 = "K (3,2) (4,7) (5,3) X (2,3) (3,3) (3,5) (4,4)";

TEST(Corner43Rule9, EdgeCases) {
  auto e = test::new_engine();
  // K on (8,4) and X on (7,3) both complete row 220 and give (6,5), whereas X on (8,4) belongs to
  // row 221 and gives (7,4).
  const std::string r220_k = std::string(kRow220) + " K (8,4)";
  const std::string r220_x73 = std::string(kRow220) + " X (7,3)";
  const std::string r220_x84 = std::string(kRow220) + " X (8,4)";
  // Expected answers keep repeats: the same point at the same value twice is two appends. In G2
  // the map value at (9,3) selects both value and point: for the key colour 0 gives 23.00 at
  // (2,2), 0.1 gives 25.00 there, and -0.2 moves the 25.00 to (8,3).
  const test::Corner43Case cases[] = {
      {"a position no row names", "K (3,2) (4,4) (5,2) (6,3) X (3,3) (3,5) (5,3) (6,4)", true, {}, ""},
      {"answers on the first line", "K (2,2) (2,4) (3,8) (5,4) X (1,2) (2,3) (3,2) (3,5)", true, {}, "28.00@(2,1)"},
      {"answers on the first line, other to move", "K (2,2) (2,4) (3,8) (5,4) X (1,2) (2,3) (3,2) (3,5)", false, {},
       ""},
      {"two answers for one side", "K (2,6) (2,8) (3,7) (5,4) X (2,7) (3,5) (3,8) (3,9)", true, {},
       "30.00@(4,7) 29.90@(3,6)"},
      {"the same point twice", "K (3,5) (3,7) (4,5) (5,2) (5,3) X (3,3) (3,4) (4,2)", false, {},
       "28.00@(2,2) 28.00@(2,2)"},
      {"one position in two blocks", "K (3,2) (5,3) (5,5) (6,5) X (3,3) (4,4) (4,5) (5,6)", true, {},
       "22.00@(2,4) 30.00@(4,6)"},
      {"one position in two blocks, other to move", "K (3,2) (5,3) (5,5) (6,5) X (3,3) (4,4) (4,5) (5,6)", false,
       {}, "30.00@(2,4)"},
      {"an N8 guard held", "K (3,3) (3,5) (5,4) (6,4) (7,3) X (4,2) (5,3) (6,3)", false, {{Plane::N8, 8, 4, 1}},
       "25.00@(3,2)"},
      {"an N8 guard failed", "K (3,3) (3,5) (5,4) (6,4) (7,3) X (4,2) (5,3) (6,3)", false, {{Plane::N8, 8, 4, 2}},
       ""},
      {"G1 at 0.5", kG1Row, true, {{Plane::KF, 9, 2, 0.5f}}, "22.00@(9,4)"},
      {"G1 at 0", kG1Row, true, {}, "22.00@(9,3)"},
      {"G1, other to move", kG1Row, false, {{Plane::KF, 9, 2, 0.5f}}, "22.00@(6,3)"},
      {"G2 at 0", kG2Row, true, {}, "23.00@(2,2)"},
      {"G2 at 0, other to move", kG2Row, false, {}, ""},
      {"G2 at 0.1", kG2Row, true, {{Plane::KF, 9, 3, 0.1f}}, "25.00@(2,2)"},
      {"G2 at -0.1, other to move", kG2Row, false, {{Plane::KF, 9, 3, -0.1f}}, "25.00@(7,3)"},
      {"G2 at -0.2", kG2Row, true, {{Plane::KF, 9, 3, -0.2f}}, "25.00@(8,3)"},
      {"row 220 with K (8,4)", r220_k.c_str(), false, {}, "21.00@(6,5)"},
      {"row 220 with X (7,3)", r220_x73.c_str(), false, {}, "21.00@(6,5)"},
      {"row 221 with X (8,4)", r220_x84.c_str(), false, {}, "21.00@(7,4)"},
  };
  for (const test::Corner43Case& t : cases) test::run_corner43(*e, joseki43_9x9_rule_9, t);
}

}  // namespace
}  // namespace tavik
