// The crowded 9x9 4-3 corners of 14 to 19 stones: the figures of each rule
// recomputed from its rows, and their edge cases for both key colours.
#include <gtest/gtest.h>

#include "corner43_9x9_case.h"
#include "corner43_9x9_figures.h"
#include "joseki/corner_tree.h"
#include "joseki/drivers.h"

namespace tavik {
namespace corner43_9x9_crowded_cases {

using test::Plane;

// Expected figures of one tree rule, set against what tree_figures recomputes from the rule's
// nodes; the edge cases further down call the rules themselves on chosen positions. The stone
// count only labels a failing row here, since tree_figures takes its own count from the rule.
struct Member {
  int stones;
  const TreeRule& rule;
  int positions;
  int answers;
  const char* points;
  float low;
  float high;
  bool reads_force;
};

TEST(Corner43Crowded, FiguresFromTheRows) {
  // Answers are distinct triples of position, point and value, so they can outnumber positions.
  // With 18 stones, X (5,6) gives (3,6) for either side to move, while X (6,6) gives (5,3) or
  // (3,6) depending on the side: two positions, three answers.
  const Member members[] = {
      {14, kTree43Rule14, 29, 36,
       "(1,6) (1,7) (2,2) (2,4) (2,5) (2,7) (3,7) (3,8) (4,2) (4,4) (4,6) (4,7) (4,8) (5,2) (5,4) (5,6) (5,7) "
       "(6,3) (6,4) (7,2) (7,3) (7,4) (7,5) (8,3)",
       19.0f, 40.0f, true},
      {15, kTree43Rule15, 36, 44,
       "(1,3) (1,4) (1,5) (1,6) (2,2) (2,4) (2,5) (3,2) (3,4) (3,7) (4,5) (4,9) (4,10) (5,2) (5,5) (5,7) (5,8) "
       "(6,6) (7,2) (7,3) (7,4) (8,3) (9,5)",
       19.0f, 40.0f, false},
      {16, kTree43Rule16, 13, 16, "(2,4) (3,3) (3,4) (3,7) (3,8) (4,5) (4,6) (4,7) (5,1) (5,3) (6,1) (6,3) (7,2)",
       19.0f, 40.0f, false},
      {17, kTree43Rule17, 11, 16, "(2,2) (2,5) (2,6) (5,7) (6,3) (9,3) (9,5)", 32.0f, 40.0f, false},
      {18, kTree43Rule18, 3, 5, "(3,6) (4,4) (5,3) (6,3)", 40.0f, 40.0f, false},
      {19, kTree43Rule19, 7, 11, "(2,4) (2,5) (3,8) (5,8)", 23.0f, 35.0f, false},
  };
  for (const Member& m : members) {
    const test::TreeFigures f = test::tree_figures(m.rule);
    // The streamed message is evaluated only on failure, so front() is reached only when the list
    // has an entry.
    EXPECT_TRUE(f.miscounted.empty()) << m.stones << ": " << f.miscounted.front();
    EXPECT_EQ(f.positions, m.positions) << m.stones;
    EXPECT_EQ(f.answers, m.answers) << m.stones;
    // One call appends at most one answer, whichever side moves and whichever way the plane tests
    // go.
    EXPECT_EQ(f.most_appends, 1) << m.stones;
    EXPECT_EQ(test::points_text(f.points), m.points) << m.stones;
    // Exact float comparison works because low and high are picked from the rows' values, never
    // computed.
    EXPECT_EQ(f.low, m.low) << m.stones;
    EXPECT_EQ(f.high, m.high) << m.stones;
    EXPECT_EQ(f.planes, m.reads_force ? std::set<Probe>{Probe::KF} : std::set<Probe>{}) << m.stones;
  }
}

constexpr const char* k14G1 = "X (3,5) (4,6) (4,7) (5,3) (6,4) (6,5) (7,3) K (3,7) (3,9) (4,8) (6,2) (6,3) (7,4)";
constexpr const char* k14Row11 = "X (3,4) (3,5) (4,4) (4,6) (6,3) (7,3) (7,4) K (3,3) (4,5) (5,3) (5,4) (6,4) (6,5)";
// This row and k15Row8 are one stone short of their rule's count, key stone included; the free
// stone added in the test completes them.
constexpr const char* k14Row2 = "X (2,3) (3,4) (3,5) (4,4) (5,2) (5,3) (5,7) K (2,2) (3,3) (4,5) (4,8) (5,4)";
constexpr const char* k15Row8 = "X (3,5) (4,6) (4,7) (5,4) (7,3) (8,3) K (3,7) (3,9) (4,4) (4,8) (6,3) (6,5) (7,4)";
constexpr const char* k18 = "X (3,5) (4,6) (4,7) (5,4) (5,5) (6,4) (7,3) (8,3) K (3,7) (3,9) (4,4) (4,5) (4,8) (6,3) (6,5) (7,4)";

TEST(Corner43Crowded, EdgeCases) {
  auto e = test::new_engine();
  struct RuleCase {
    PatternRule rule;
    test::Corner43Case t;
  };
  // Corner43Case keeps bare pointers, so these strings need names that outlive the table. The
  // added stone repeats its colour letter because the parser carries the last one on: without the
  // X, (9,9) would become a K stone.
  const std::string row2_far = std::string(k14Row2) + " X (9,9)";
  const std::string row8_corner = std::string(k15Row8) + " K (1,1)";
  const std::string s18a = std::string(k18) + " X (5,6)";
  const std::string s18b = std::string(k18) + " X (6,6)";
  // G1 with the key colour to move answers (8,3) at influence 0 on (9,3), but (5,2) at -0.5 and at
  // 0.5. These values are seen from the key colour; run_corner43 negates them for white.
  const RuleCase cases[] = {
      {joseki43_9x9_rule_14,
       {"14 stones no row names", "X (3,5) (3,6) (3,7) (3,8) (3,9) (2,9) K (2,3) (2,4) (2,5) (2,6) (2,7) (2,8) (1,9)",
        true, {}, ""}},
      {joseki43_9x9_rule_14, {"G1 below -0.4", k14G1, true, {{Plane::KF, 9, 3, -0.5f}}, "32.00@(5,2)"}},
      {joseki43_9x9_rule_14, {"G1 at 0", k14G1, true, {}, "32.00@(8,3)"}},
      {joseki43_9x9_rule_14, {"G1 above 0.17", k14G1, true, {{Plane::KF, 9, 3, 0.5f}}, "32.00@(5,2)"}},
      {joseki43_9x9_rule_14, {"G1, other to move", k14G1, false, {{Plane::KF, 9, 3, 0.0f}}, "32.00@(5,2)"}},
      {joseki43_9x9_rule_14, {"row 11 at 0", k14Row11, false, {}, "23.00@(7,5)"}},
      {joseki43_9x9_rule_14, {"row 11 at -0.2", k14Row11, false, {{Plane::KF, 9, 3, -0.2f}}, ""}},
      {joseki43_9x9_rule_14, {"row 11, key to move", k14Row11, true, {}, ""}},
      {joseki43_9x9_rule_14, {"row 2, a free stone far out", row2_far.c_str(), true, {}, "40.00@(2,4)"}},
      {joseki43_9x9_rule_14, {"row 2, other to move", row2_far.c_str(), false, {}, ""}},
      {joseki43_9x9_rule_15, {"row 8, a free stone in the corner", row8_corner.c_str(), true, {}, "40.00@(5,5)"}},
      {joseki43_9x9_rule_15, {"row 8, other to move", row8_corner.c_str(), false, {}, "40.00@(5,5)"}},
      {joseki43_9x9_rule_17,
       {"17 stones row 2", "X (3,5) (3,7) (4,5) (4,7) (5,6) (6,5) (7,5) (8,5) K (2,6) (3,6) (4,6) (4,8) (5,4) (5,5) (6,4) (7,4)",
        false, {}, "40.00@(5,7)"}},
      {joseki43_9x9_rule_18, {"18 stones with X (5,6)", s18a.c_str(), true, {}, "40.00@(3,6)"}},
      {joseki43_9x9_rule_18, {"18 stones with X (5,6), other to move", s18a.c_str(), false, {}, "40.00@(3,6)"}},
      {joseki43_9x9_rule_18, {"18 stones with X (6,6)", s18b.c_str(), true, {}, "40.00@(5,3)"}},
      {joseki43_9x9_rule_18, {"18 stones with X (6,6), other to move", s18b.c_str(), false, {}, "40.00@(3,6)"}},
  };
  // One engine serves all cases, since run_corner43 clears the planes, the count and the move
  // reason before each call.
  for (const RuleCase& c : cases) test::run_corner43(*e, c.rule, c.t);
}

// The member for 19 stones knows positions, but the switch calls no rule for 19 stones.
TEST(Corner43Crowded, NineteenStonesAreNeverCalled) {
  auto e = test::new_engine();
  CornerBoard board;
  // This is the 17-stone row 2 position with X (5,7), its answer, and K (2,7) added.
  test::corner43_board(
      "X (3,5) (3,7) (4,5) (4,7) (5,6) (5,7) (6,5) (7,5) (8,5) K (2,6) (2,7) (3,6) (4,6) (4,8) (5,4) (5,5) (6,4) "
      "(7,4)",
      1, board);
  PatternCandidates c = {};
  e->pattern_count = 0;
  joseki43_9x9_rule_19(*e, c.values, c.xs, c.ys, board, -1);
  EXPECT_EQ(test::candidates_text(*e, c), "23.00@(3,8)");
  // The direct call has left its candidate counted and nothing resets it here, so the zero below
  // also requires the switch to clear the count itself.
  joseki43_9x9_switch(*e, c.values, c.xs, c.ys, board, -1, 19);
  EXPECT_EQ(e->pattern_count, 0);
}

}  // namespace
}  // namespace tavik
