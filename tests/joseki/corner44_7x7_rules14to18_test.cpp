// The crowded 7x7 4-4 corners of 14 to 18 stones: the figures of each rule
// and of its blocks recomputed from their nodes, the answers on the first and
// second lines over the five, and their edge cases for both key colours.
#include <gtest/gtest.h>

#include "corner44_7x7_case.h"
#include "corner44_7x7_late_figures.h"
#include "joseki/corner44_7x7_late.h"

namespace tavik {
namespace corner44_7x7_rules14to18_cases {

// Checks five tree rules in two ways: by figures recomputed from their nodes, and by running the
// rules on set boards. One table row per rule holds the expected figures. The first test compares
// each row with the recomputed values, and the second adds the recomputed figures up over the five
// rules. The third calls the rule functions on one shared engine and compares the candidates they
// leave, often on boards that differ by a stone or two or by the side to move.
struct Member {
  const TreeRule* rule;
  int positions;
  int answers;
  int most_appends;
  const char* points;
  float low;
  float high;
  std::vector<int> blocks;
};

// The points text is compared whole, so it has to list each point once, sorted by the first and
// then the second coordinate. The blocks of a row add up to its positions, as 3 + 2 + 4 + 1 = 10
// for 16 stones, so a changed rule can touch both columns and the totals 61 and 78 in the next
// test.
const Member kMembers[] = {
    {&kTree44Rule14, 34, 40, 2,
     "(1,2) (1,4) (2,1) (2,2) (2,3) (2,4) (2,6) (2,7) (3,2) (3,5) (4,1) (4,2) (4,5) (5,4) (5,5) (6,1) (6,2) (7,2)",
     13.0f, 38.0f, {5, 3, 1, 2, 3, 4, 4, 2, 3, 7}},
    {&kTree44Rule15, 14, 21, 2, "(1,6) (2,3) (3,1) (3,7) (4,1) (4,3) (4,6) (5,2) (5,3) (5,5) (5,6) (6,2) (6,4) (6,5) (7,2)",
     22.0f, 35.0f, {7, 5, 1, 1}},
    {&kTree44Rule16, 10, 11, 1, "(1,4) (2,4) (2,5) (3,1) (3,2) (5,5) (6,1)", 30.0f, 35.0f, {3, 2, 4, 1}},
    {&kTree44Rule17, 2, 5, 1, "(5,7) (6,5) (6,7) (7,3) (7,5)", 22.5f, 23.0f, {2}},
    {&kTree44Rule18, 1, 1, 1, "(2,5)", 33.0f, 33.0f, {1}},
};

TEST(Corner44Rules14To18, FiguresFromTheNodes) {
  for (const Member& m : kMembers) {
    const test::TreeFigures f = test::late44_figures(*m.rule).all;
    // The streamed front() is evaluated only when the check fails, so it is not called on an empty
    // list.
    EXPECT_TRUE(f.miscounted.empty()) << m.rule->stones << " stones, " << f.miscounted.front();
    EXPECT_EQ(f.positions, m.positions) << m.rule->stones << " stones";
    EXPECT_EQ(f.answers, m.answers) << m.rule->stones << " stones";
    EXPECT_EQ(f.most_appends, m.most_appends) << m.rule->stones << " stones";
    // The 15-stone rule gives (2,3) twice on one board, with 35 and with 30, as r15 in EdgeCases
    // shows; the other rules expect no repeat.
    EXPECT_EQ(f.repeats, m.rule->stones == 15 ? 1 : 0) << m.rule->stones << " stones";
    EXPECT_EQ(test::points_text(f.points), m.points) << m.rule->stones << " stones";
    // Exact comparison of floats works here because whole numbers and halves such as 22.5 have an
    // exact binary form.
    EXPECT_EQ(f.low, m.low) << m.rule->stones << " stones";
    EXPECT_EQ(f.high, m.high) << m.rule->stones << " stones";
    EXPECT_TRUE(f.planes.empty()) << m.rule->stones << " stones";
    EXPECT_FALSE(test::sets_reason(*m.rule)) << m.rule->stones << " stones";
    // The whole vector is compared, so the order of the blocks matters as well as their sizes.
    const auto [counted, in_two] = test::late44_blocks(*m.rule);
    EXPECT_EQ(counted, m.blocks) << m.rule->stones << " stones";
    EXPECT_EQ(in_two, 0) << m.rule->stones << " stones";
  }
}

// Over the five rules: 61 positions and 78 answers, 60 of them on the first or second line; the
// 3-3 point held by X in 31 positions and by K in 30, a low approach of X in 41.
TEST(Corner44Rules14To18, AnswersOnTheFirstAndSecondLines) {
  int positions = 0, answers = 0, low_lines = 0, x33 = 0, k33 = 0, approach = 0;
  for (const Member& m : kMembers) {
    const test::TreeFigures f = test::late44_figures(*m.rule).all;
    positions += f.positions;
    answers += f.answers;
    // An answer is a point with its value: one point with two values counts twice, while (2,2),
    // low in both coordinates, counts once.
    for (const auto& [p, set] : f.by_position)
      for (const auto& [a, b, v] : set) low_lines += a <= 2 || b <= 2;
    x33 += test::positions_holding(f, {{3, 3, -1}});
    k33 += test::positions_holding(f, {{3, 3, 1}});
    // The lambda picks the positions with X on neither (3,6) nor (6,3). Subtracting them leaves
    // those with at least one of the two, and a position with both counts once.
    approach += f.positions - static_cast<int>(std::count_if(f.by_position.begin(), f.by_position.end(), [](auto& e) {
                  const auto& p = e.first;
                  return std::find(p.begin(), p.end(), std::tuple{3, 6, -1}) == p.end() &&
                         std::find(p.begin(), p.end(), std::tuple{6, 3, -1}) == p.end();
                }));
  }
  EXPECT_EQ(positions, 61);
  EXPECT_EQ(answers, 78);
  EXPECT_EQ(low_lines, 60);
  EXPECT_EQ(x33, 31);
  EXPECT_EQ(k33, 30);
  EXPECT_EQ(approach, 41);
}

TEST(Corner44Rules14To18, EdgeCases) {
  GoEngine* e = &test::late44_engine();
  // The list ends in its X group, so a bare point appended to it joins X. Here 8 K and 8 X stones
  // plus the appended one make 17, and the key stone, which is not listed, makes 18.
  const std::string r18 = "K (2,1) (2,2) (2,4) (3,3) (4,3) (4,5) (4,6) (5,3) X (1,2) (1,3) (2,3) (3,1) (3,2) (3,4) (3,5) (6,3)";
  const std::string r18_64 = r18 + " (6,4)", r18_74 = r18 + " (7,4)";
  // The 17-stone boards between them reach all five points of that rule's row. Stones on (8,3),
  // (8,4) and (4,10) lie outside the 7x7 corner, so they steer the answer without adding to the
  // 17.
  const std::string r17a = "K (2,2) (2,4) (3,2) (3,3) (4,2) (5,2) (6,3) (7,4) X (2,3) (3,4) (3,5) (3,6) (4,3) (5,3) (5,4) (6,4)";
  const std::string r17a_x = r17a + " X (8,3) (8,4)", r17a_k = r17a + " K (8,4)";
  const std::string r17b = "K (1,5) (2,5) (3,4) (3,5) (5,4) (6,3) (6,6) (7,3) X (2,3) (2,4) (2,6) (3,3) (3,6) (4,3) (5,3) (5,6)";
  const std::string r17b_x = r17b + " X (4,10)", r17b_k = r17b + " K (4,10)";
  const std::string r16 = "K (2,5) (3,2) (3,3) (3,4) (4,1) (5,4) X (2,6) (3,5) (3,6) (4,2) (4,3) (5,5) (6,3) (6,4)";
  const std::string r16_72 = r16 + " (7,2)", r16_71 = r16 + " (7,1)";
  const char* r15 = "K (2,6) (3,2) (3,5) (4,2) (4,3) (4,6) (5,2) X (1,4) (2,2) (2,5) (3,1) (3,3) (3,4) (6,3)";
  // These are the same 15 stones that r16 holds before its last X stone is appended.
  const std::string r15b = "K (2,5) (3,2) (3,3) (3,4) (4,1) (5,4) X (2,6) (3,5) (3,6) (4,2) (4,3) (5,5) (6,3) (6,4)";
  const std::string r15b_x = r15b + " X (9,3)", r15b_k = r15b + " K (9,3)";
  const char* r14 = "K (3,4) (3,7) (4,2) (4,5) (4,6) (5,3) (5,7) X (2,4) (3,3) (3,5) (3,6) (6,3) (6,4)";
  const char* r14low = "K (2,5) (3,2) (3,5) (4,3) (5,5) (6,4) X (2,4) (2,6) (3,3) (3,4) (3,6) (4,5) (4,6)";
  // The bool in each case is true when the key side is to move, and an empty last string means
  // that the rule must propose nothing.
  struct Case {
    PatternRule rule;
    test::Corner43Case c;
  };
  // The texts are named locals that outlive the loop, so the c_str() pointers stay valid even if a
  // case keeps them.
  const Case cases[] = {
      {joseki44_7x7_rule_18, {"18 stones", r18_64.c_str(), true, {}, "33.00@(2,5)"}},
      {joseki44_7x7_rule_18, {"18 stones, other to move", r18_64.c_str(), false, {}, ""}},
      {joseki44_7x7_rule_18, {"18 stones, (7,4) for (6,4)", r18_74.c_str(), true, {}, ""}},
      {joseki44_7x7_rule_17, {"17 stones, (8,3) (8,4) empty", r17a.c_str(), false, {}, "23.00@(7,5)"}},
      {joseki44_7x7_rule_17, {"17 stones, X on (8,3) (8,4)", r17a_x.c_str(), false, {}, "23.00@(7,5)"}},
      {joseki44_7x7_rule_17, {"17 stones, K on (8,4)", r17a_k.c_str(), false, {}, "23.00@(7,3)"}},
      {joseki44_7x7_rule_17, {"17 stones, K on (8,4), key to move", r17a_k.c_str(), true, {}, "23.00@(6,5)"}},
      {joseki44_7x7_rule_17, {"17 stones, X on (4,10)", r17b_x.c_str(), false, {}, "22.50@(6,7)"}},
      {joseki44_7x7_rule_17, {"17 stones, K on (4,10)", r17b_k.c_str(), false, {}, "22.50@(5,7)"}},
      {joseki44_7x7_rule_16, {"16 stones, X on (7,2)", r16_72.c_str(), true, {}, "35.00@(1,4)"}},
      {joseki44_7x7_rule_16, {"16 stones, X on (7,2), other to move", r16_72.c_str(), false, {}, ""}},
      {joseki44_7x7_rule_16, {"16 stones, X on (7,1)", r16_71.c_str(), true, {}, ""}},
      {joseki44_7x7_rule_15, {"15 stones, one point twice", r15, true, {}, "35.00@(2,3) 30.00@(2,3)"}},
      {joseki44_7x7_rule_15, {"15 stones, one point twice, other to move", r15, false, {}, ""}},
      {joseki44_7x7_rule_15, {"15 stones, X on (9,3)", r15b_x.c_str(), false, {}, "25.00@(5,2)"}},
      {joseki44_7x7_rule_15, {"15 stones, K on (9,3)", r15b_k.c_str(), false, {}, "25.00@(7,2)"}},
      {joseki44_7x7_rule_14, {"14 stones, two points", r14, false, {}, "30.00@(2,2) 30.00@(2,7)"}},
      {joseki44_7x7_rule_14, {"14 stones, two points, key to move", r14, true, {}, ""}},
      {joseki44_7x7_rule_14, {"14 stones, the lowest value", r14low, true, {}, "19.00@(2,3)"}},
      {joseki44_7x7_rule_14, {"14 stones, the lowest value, other to move", r14low, false, {}, "13.00@(2,2)"}},
  };
  for (const Case& t : cases) test::run_corner44(*e, t.rule, t.c);
}

}  // namespace
}  // namespace tavik
