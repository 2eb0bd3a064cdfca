// The 9x9 4-3 corners of 11, 12 and 13 stones: the figures of each rule
// recomputed from its rows, and their edge cases for both key colours.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "corner43_9x9_case.h"
#include "corner43_9x9_figures.h"
#include "joseki/corner_tree.h"

namespace tavik {
namespace corner43_9x9_rules11to13_cases {

using test::Plane;

// Holds the expected figures of one rule, so that a single loop can check the trees of 11, 12 and
// 13 stones against their recomputed counts. The second test pairs each written position with the
// rule function it is meant for and runs them all on one engine. Its cases explain several of the
// figures, such as the lowest value, the repeated answers and the thresholds, so a change to a row
// usually touches both tests.
struct Member {
  // Counts the key stone too, so a position of the 11-stone rule writes ten others. It only labels
  // failures and takes no part in the counting.
  int stones;
  // A reference, so the tree has to outlive the table.
  const TreeRule& rule;
  int positions;
  int answers;  // distinct position, point and value triples
  int written;  // the same, with equal answers written apart for one side counted apart
  int most_appends;
  const char* points;
  float low;
  float high;
  std::set<Probe> planes;
};

TEST(Corner43ElevenToThirteen, FiguresFromTheRows) {
  const Member members[] = {
      // The written count of 216 answers takes the answer that row 89 writes
      // twice for each side as two.
      {11, kTree43Rule11, 165, 214, 216, 2,
       "(2,2) (2,3) (2,4) (2,5) (2,6) (2,7) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7) (3,8) (4,2) (4,4) (4,5) (4,6) "
       "(4,7) (4,9) (5,2) (5,3) (5,4) (5,5) (5,6) (5,7) (5,8) (6,2) (6,3) (6,4) (6,5) (6,6) (6,7) (6,8) (7,3) "
       "(7,4) (7,5) (7,7) (8,4) (8,5) (9,5) (10,5)",
       8.0f, 40.0f, {}},
      {12, kTree43Rule12, 117, 157, 157, 2,
       "(1,6) (2,2) (2,3) (2,4) (2,5) (2,6) (2,7) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7) (3,8) (3,9) (4,2) (4,4) "
       "(4,5) (4,6) (4,8) (4,9) (5,2) (5,3) (5,4) (5,5) (5,6) (6,2) (6,3) (6,4) (6,5) (7,3) (7,4) (7,5) (8,5)",
       17.0f, 40.0f, {Probe::KF}},
      {13, kTree43Rule13, 100, 129, 129, 1,
       "(2,2) (2,3) (2,4) (2,5) (2,6) (2,9) (3,2) (3,3) (3,6) (3,7) (3,8) (4,2) (4,6) (4,7) (5,2) (5,3) (5,4) "
       "(5,5) (5,6) (5,7) (5,8) (6,3) (6,4) (6,5) (6,6) (7,4) (7,5) (9,5) (9,6) (10,4)",
       19.0f, 40.0f, {}},
  };
  for (const Member& m : members) {
    const test::TreeFigures f = test::tree_figures(m.rule);
    EXPECT_TRUE(f.miscounted.empty()) << m.stones << ": " << f.miscounted.front();
    EXPECT_EQ(f.positions, m.positions) << m.stones;
    EXPECT_EQ(f.answers, m.answers) << m.stones;
    // Differs from the answers only for 11 stones: row 89 repeats one answer for each side, and
    // 214 + 2 = 216. Row 30 of the 12-stone rule also names (4,5) twice, but at 30.00 and 33.00,
    // which are two distinct triples already.
    EXPECT_EQ(f.written_answers, m.written) << m.stones;
    EXPECT_EQ(f.most_appends, m.most_appends) << m.stones;
    EXPECT_EQ(test::points_text(f.points), m.points) << m.stones;
    // The 8.0 of the 11-stone rule is the value row 62 gives at (6,4), checked again as a case
    // below.
    EXPECT_EQ(f.low, m.low) << m.stones;
    EXPECT_EQ(f.high, m.high) << m.stones;
    // Empty for 11 and 13 stones, whose cases therefore set no map values.
    EXPECT_EQ(f.planes, m.planes) << m.stones;
  }
}

// One stone short of the ten the rule needs; the two strings below add the tenth, K on (9,4) or X
// on (3,8), and both lead to (5,2).
constexpr const char* k11Row38 = "X (3,4) (3,5) (4,4) (5,3) (6,4) K (4,5) (5,4) (5,5) (6,3)";
constexpr const char* k12G1 = "X (2,3) (3,3) (4,4) (4,5) (5,3) (5,4) K (3,2) (4,2) (5,2) (6,2) (7,3)";
constexpr const char* k12G2 = "X (3,3) (4,2) (4,5) (5,3) (5,4) (6,5) K (5,2) (6,1) (6,3) (6,4) (7,2)";
// The ten stones of row 33 in the 11-stone rule with X on (3,8) and K on (1,1) added. Row 33
// answers at (10,5), outside the corner; here a K stone on that point draws the answer (9,6) from
// the other colour.
constexpr const char* k13Row14 = "X (3,5) (5,4) (6,4) (7,4) (8,4) (9,5) (3,8) K (5,3) (7,3) (8,3) (9,4) (1,1)";

TEST(Corner43ElevenToThirteen, EdgeCases) {
  auto e = test::new_engine();
  // Carries the rule beside the case because this table mixes three of them. A position given to
  // the wrong rule would have the wrong number of stones.
  struct RuleCase {
    PatternRule rule;
    test::Corner43Case t;
  };
  const std::string row38_k = std::string(k11Row38) + " K (9,4)";
  const std::string row38_x = std::string(k11Row38) + " X (3,8)";
  const std::string row14_k = std::string(k13Row14) + " K (10,5)";
  // The largest float below 0.25. G2 answers 22.00 at 0.25 and 23.00 here, so the pair shows that
  // the threshold itself belongs to the upper side.
  const float kBelow025 = std::nextafter(0.25f, 0.0f);
  // In G1 of the 12-stone rule the map value at (3,9) picks the point: -0.6 gives (4,8), -0.5
  // gives (3,9) and 0.11 gives (3,8), all for the other colour, while the key colour gets nothing.
  const RuleCase cases[] = {
      {joseki43_9x9_rule_11, {"11 stones no row names", "X (3,5) (3,6) (3,7) (3,8) (3,9) K (2,5) (2,6) (2,7) (2,8) (2,9)",
                              true, {}, ""}},
      {joseki43_9x9_rule_11, {"row 38 with K (9,4)", row38_k.c_str(), true, {}, "30.00@(5,2)"}},
      {joseki43_9x9_rule_11, {"row 38 with X (3,8), other to move", row38_x.c_str(), false, {}, "30.00@(5,2)"}},
      {joseki43_9x9_rule_11, {"row 89 twice", "X (3,3) (4,4) (4,5) (5,6) (7,4) K (4,8) (5,3) (5,5) (6,3) (6,5)", true,
                              {}, "26.00@(4,6) 26.00@(4,6)"}},
      {joseki43_9x9_rule_11, {"row 89 twice, other to move",
                              "X (3,3) (4,4) (4,5) (5,6) (7,4) K (4,8) (5,3) (5,5) (6,3) (6,5)", false, {},
                              "26.00@(3,6) 26.00@(3,6)"}},
      {joseki43_9x9_rule_11, {"row 62, the low value", "X (3,5) (4,4) (5,4) (5,6) (6,5) K (3,4) (4,5) (4,6) (4,8) (5,5)",
                              true, {}, "8.00@(6,4)"}},
      {joseki43_9x9_rule_11, {"row 33 beyond the region", "X (3,5) (5,4) (6,4) (7,4) (8,4) (9,5) K (5,3) (7,3) (8,3) (9,4)",
                              true, {}, "25.00@(10,5)"}},
      {joseki43_9x9_rule_12, {"12 stones no row names", "X (2,3) (3,3) (3,5) (4,4) (4,7) K (2,2) (3,2) (3,4) (4,2) (5,2) (6,2)",
                              false, {}, ""}},
      {joseki43_9x9_rule_12, {"row 30 twice with two values",
                              "X (3,4) (3,5) (4,4) (4,6) (5,5) (6,3) (6,4) K (5,3) (5,4) (5,6) (6,5)", true, {},
                              "30.00@(4,5) 33.00@(4,5)"}},
      {joseki43_9x9_rule_12, {"G1 below -0.5", k12G1, false, {{Plane::KF, 3, 9, -0.6f}}, "25.00@(4,8)"}},
      {joseki43_9x9_rule_12, {"G1 at -0.5", k12G1, false, {{Plane::KF, 3, 9, -0.5f}}, "26.00@(3,9)"}},
      {joseki43_9x9_rule_12, {"G1 at 0.11", k12G1, false, {{Plane::KF, 3, 9, 0.11f}}, "26.00@(3,8)"}},
      {joseki43_9x9_rule_12, {"G1, key to move", k12G1, true, {{Plane::KF, 3, 9, 0.11f}}, ""}},
      {joseki43_9x9_rule_12, {"G2 at 0.25", k12G2, true, {{Plane::KF, 9, 3, 0.25f}}, "22.00@(7,5)"}},
      {joseki43_9x9_rule_12, {"G2 below 0.25", k12G2, true, {{Plane::KF, 9, 3, kBelow025}}, "23.00@(7,5)"}},
      {joseki43_9x9_rule_13, {"row 14 with K beyond the region", row14_k.c_str(), false, {}, "23.00@(9,6)"}},
      {joseki43_9x9_rule_13, {"row 14 with (10,5) empty", k13Row14, true, {}, ""}},
      {joseki43_9x9_rule_13, {"row 24 beyond the region",
                              "X (3,5) (4,7) (5,5) (6,6) (6,7) (8,4) K (3,7) (3,8) (6,4) (6,5) (7,6) (8,5)", false, {},
                              "20.00@(10,4)"}},
      {joseki43_9x9_rule_13, {"row 15 with X (3,7)",
                              "X (3,4) (3,5) (4,4) (5,2) (5,3) (6,4) (3,7) K (4,5) (5,4) (5,5) (6,3) (7,4)", true, {},
                              "24.00@(6,5)"}},
  };
  for (const RuleCase& c : cases) test::run_corner43(*e, c.rule, c.t);
}

}  // namespace
}  // namespace tavik
