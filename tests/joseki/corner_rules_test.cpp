// The 5-3, 5-4 and 4-3 corner rules on their examples, each run with black
// and with white as the key colour.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "joseki/pattern.h"
#include "joseki_fixture.h"
#include "support/diagram.h"

namespace tavik {
namespace corner_rules_cases {

// Calls single corner rules directly on drawn positions, without the drivers that turn the board.
// Each case gives a diagram, the side to move and the few influence, strength or near values that
// the rule should see. run_case loads these into the engine, calls the rule and compares the
// proposed candidates and the move reason with the expected ones. The cases of a test share one
// engine, so run_case has to reset what it sets before each call.
enum class Plane { Force, Strength, Near8 };

// The coordinates are those of the diagram, but may lie beyond its edge, as (3,8) does for a 7x7
// rule. A float holds counts such as 60 and 61 exactly, so the casts to int in run_case lose
// nothing.
struct PlaneValue {
  Plane plane;
  int a;
  int b;
  float value;  // influence seen from the key colour; strength and near counts as they are
};

// Points not listed in planes stay 0, and an empty expected text means that the rule must propose
// nothing. The expected text is the same for both colours.
struct RuleCase {
  const char* what;
  PatternRule rule;
  int key_a, key_b;  // the key point, which holds X in the diagram
  const char* diagram;
  bool key_to_move;
  std::vector<PlaneValue> planes;
  const char* expected;
  // A case that leaves this out still checks something: the rule must then leave the reason at 0.
  int move_reason = 0;
};

// The first coordinate counts columns from the left and the second counts rows from the top: X in
// the fifth column of the third row is (5,3). The line break after the opening bracket is not a
// row.
constexpr const char* k53Alone = R"(
  . . . . . . . . .
  . . . . . . . . .
  . . . . X . . . .
)";
constexpr const char* k54Alone = R"(
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . X . . . .
)";
// This serves the 9x9 rule as well as the 7x7 one, although it is drawn only seven columns wide.
constexpr const char* k43Alone = R"(
  . . . . . . .
  . . . . . . .
  . . . X . . .
)";

// Runs one case with the colours as drawn (key black) and exchanged (key white).
void run_case(GoEngine& e, const RuleCase& t) {
  // With key -1 the diagram's colours are exchanged, so X becomes white while the same answer is
  // expected.
  for (int key : {1, -1}) {
    CornerBoard board;
    test::corner_from(t.diagram, board, key == -1);
    // This catches a diagram that does not match its key point before the rule is run on it.
    ASSERT_EQ(board[t.key_a][t.key_b], key) << t.what;
    // Values from the previous case or colour would otherwise leak into this run. Only these three
    // planes are cleared, so a new kind of plane needs its own reset here as well as a branch in
    // the loop below.
    std::memset(e.oriented_force, 0, sizeof e.oriented_force);
    std::memset(e.oriented_strength, 0, sizeof e.oriented_strength);
    std::memset(e.oriented_near8, 0, sizeof e.oriented_near8);
    for (const PlaneValue& p : t.planes) {
      // The plane's sign follows the colour, so 0.6 towards the key side is stored as -0.6 when
      // the key is white. Multiplying by 1 or -1 is exact, so threshold cases keep the same
      // magnitude in both runs. Strengths and near counts have no colour sign and are stored
      // unchanged.
      if (p.plane == Plane::Force) e.oriented_force[p.a][p.b] = static_cast<float>(key) * p.value;
      if (p.plane == Plane::Strength) e.oriented_strength[p.a][p.b] = static_cast<int>(p.value);
      if (p.plane == Plane::Near8) e.oriented_near8[p.a][p.b] = static_cast<int>(p.value);
    }
    PatternCandidates c = {};
    // The count lives on the engine and not in c, so clearing c alone would leave the count of the
    // last run in place.
    e.pattern_count = 0;
    e.move_reason = 0;
    // The side to move is passed as a colour, so the same case asks for key or -key depending on
    // the run.
    t.rule(e, c.values, c.xs, c.ys, board, t.key_to_move ? key : -key);
    EXPECT_EQ(test::candidates_text(e, c), t.expected) << t.what << (key == 1 ? " (key black)" : " (key white)");
    EXPECT_EQ(e.move_reason, t.move_reason) << t.what;
  }
}

// A float compared with a double is widened first and keeps its rounding error, so a value written
// like the threshold can land on either side of it. 0.1f widens to about 0.1000000015 and counts
// as above 0.1, while 0.44f widens to about 0.4399999976 and counts as below 0.44. Writing these
// as rounded doubles in a rule or a test would change which branch is taken.
constexpr float k01 = 0.1f;    // held above the double 0.1
constexpr float k037 = 0.37f;  // held above the double 0.37
constexpr float k044 = 0.44f;  // held below the double 0.44
constexpr float km012 = -0.12f;  // held above the double -0.12

TEST(CornerRules, FiveThreeAndFiveFourExamples) {
  auto e = test::new_engine();
  // Several cases change one input to pin down a boundary. At (3,9) and (9,3), 0.5 is exact in
  // binary and gives the same 17.80 as no influence, while 0.6 on both sides gives 23.00, so the
  // limit is strict. With the same stones, a near count of 1 at (3,9) gives 18.00 and a count of 2
  // gives nothing.
  const RuleCase cases[] = {
      {"lone key stone of the side to move", joseki53_9x9_rule_1, 5, 3, k53Alone, true, {}, ""},
      {"lone opponent stone, no influence", joseki53_9x9_rule_1, 5, 3, k53Alone, false, {}, "17.80@(3,4)"},
      {"thresholds are exact: 0.5 and 0.5", joseki53_9x9_rule_1, 5, 3, k53Alone, false,
       {{Plane::Force, 3, 9, 0.5f}, {Plane::Force, 9, 3, 0.5f}}, "17.80@(3,4)"},
      {"both far sides the key stone's", joseki53_9x9_rule_1, 5, 3, k53Alone, false,
       {{Plane::Force, 3, 9, 0.6f}, {Plane::Force, 9, 3, 0.6f}}, "23.00@(3,4)"},
      {"both far sides the other's", joseki53_9x9_rule_1, 5, 3, k53Alone, false,
       {{Plane::Force, 3, 9, -0.1f}, {Plane::Force, 9, 3, -0.2f}}, "18.70@(3,4)"},
      {"one far side above 0.5", joseki53_9x9_rule_1, 5, 3, k53Alone, false,
       {{Plane::Force, 3, 9, 0.6f}, {Plane::Force, 9, 3, 0.2f}}, "18.50@(3,4)"},
      {"5-4 alone is the same rule", joseki54_9x9_rule_1, 5, 4, k54Alone, false,
       {{Plane::Force, 3, 9, 0.6f}, {Plane::Force, 9, 3, 0.6f}}, "23.00@(3,4)"},
      {"far O stone not alone (NEAR8 2)", joseki53_9x9_rule_2, 5, 3, R"(
  . . . . . . . . .
  . . . . . . . . .
  . . . . X . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . O . . . . . .
)", false, {{Plane::Near8, 3, 9, 2}}, ""},
      {"far O stone alone", joseki53_9x9_rule_2, 5, 3, R"(
  . . . . . . . . .
  . . . . . . . . .
  . . . . X . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . O . . . . . .
)", false, {{Plane::Near8, 3, 9, 1}}, "18.00@(3,4)"},
      {"near K stone", joseki54_9x9_rule_2, 5, 4, R"(
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . X . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . X . . . . .
)", false, {}, "18.50@(3,4)"},
      {"5-3 with K 5-5, O 3-4: low influence answers 4-6", joseki53_9x9_rule_3, 5, 3, R"(
  . . . . . . . . .
  . . . . . . . . .
  . . . . X . . . .
  . . O . . . . . .
  . . . . X . . . .
)", false, {{Plane::Force, 3, 9, 0.05f}}, "24.50@(4,6)"},
      {"5-3 with K 5-5, O 3-4: single 0.1 is above 0.1", joseki53_9x9_rule_3, 5, 3, R"(
  . . . . . . . . .
  . . . . . . . . .
  . . . . X . . . .
  . . O . . . . . .
  . . . . X . . . .
)", false, {{Plane::Force, 3, 9, k01}}, "24.50@(3,7)"},
      {"far stones: O near with K near", joseki53_9x9_rule_3, 5, 3, R"(
  . . . . . . . . .
  . . . . . . . . .
  . . . . X . . X .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . O . . . . . .
)", false, {}, "19.00@(3,4)"},
      {"far stones: O far with K near", joseki54_9x9_rule_3, 5, 4, R"(
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . X . . X .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . O . . . . .
)", false, {{Plane::Near8, 3, 9, 1}}, "23.00@(3,4)"},
      {"5-4 six stones, near pincer, key to move", joseki54_9x9_rule_6, 5, 4, R"(
  . . . . . . . . .
  . . . . . . . . .
  . O X X . . . X .
  . . O . X . . . .
)", true, {}, "25.00@(2,5)"},
      {"5-4 six stones, near pincer, other to move", joseki54_9x9_rule_6, 5, 4, R"(
  . . . . . . . . .
  . . . . . . . . .
  . O X X . . . X .
  . . O . X . . . .
)", false, {}, ""},
      {"5-4 six stones, far pincer, other to move", joseki54_9x9_rule_6, 5, 4, R"(
  . . . . . . . . .
  . . . . . . . . .
  . O X X . . . . X
  . . O . X . . . .
)", false, {}, "25.00@(2,5)"},
  };
  for (const RuleCase& t : cases) run_case(*e, t);
}

TEST(CornerRules, FourThreeExamples) {
  auto e = test::new_engine();
  // The strength limit is strict too: 61 and 61 give (4,2) with move reason 1, while 60 and 61
  // give no candidate. Where two candidates are expected, their order is part of the text, so
  // (4,5) has to come before (3,5). The 3-stone cases run each diagram for both sides: O on (4,2)
  // gives different points, O on (5,3) the same one.
  const RuleCase cases[] = {
      {"lone 4-3: nothing from the 7x7 family", joseki43_7x7_rule_1, 4, 3, k43Alone, false, {}, ""},
      {"lone 4-3, other to move, 0.5 and 0.5", joseki43_9x9_rule_1, 4, 3, k43Alone, false,
       {{Plane::Force, 3, 9, 0.5f}, {Plane::Force, 9, 3, 0.5f}}, "22.80@(4,5) 22.70@(3,5)"},
      {"lone 4-3, key to move, 0.5 and 0.5", joseki43_9x9_rule_1, 4, 3, k43Alone, true,
       {{Plane::Force, 3, 9, 0.5f}, {Plane::Force, 9, 3, 0.5f}}, "21.00@(3,5)"},
      {"single 0.37 above 0.37, single -0.12 above -0.12", joseki43_9x9_rule_1, 4, 3, k43Alone, false,
       {{Plane::Force, 3, 9, k037}, {Plane::Force, 9, 3, km012}}, "17.50@(4,5) 17.40@(3,5)"},
      {"single 0.44 below 0.44", joseki43_9x9_rule_1, 4, 3, k43Alone, false,
       {{Plane::Force, 3, 9, k037}, {Plane::Force, 9, 3, k044}}, "18.00@(4,5) 17.90@(3,5)"},
      {"both far sides the other's, key to move", joseki43_9x9_rule_1, 4, 3, k43Alone, true,
       {{Plane::Force, 3, 9, -0.5f}, {Plane::Force, 9, 3, -0.5f}}, "18.20@(3,5)"},
      {"2 stones: both strengths above 60", joseki43_7x7_rule_2, 4, 3, R"(
  . . . . . . .
  . . . . . . .
  . . . X . . .
  . . . . . . .
  . . X . . . .
)", false, {{Plane::Strength, 3, 8, 61}, {Plane::Strength, 7, 3, 61}}, "16.00@(4,2)", 1},
      {"2 stones: a strength of exactly 60", joseki43_7x7_rule_2, 4, 3, R"(
  . . . . . . .
  . . . . . . .
  . . . X . . .
  . . . . . . .
  . . X . . . .
)", false, {{Plane::Strength, 3, 8, 60}, {Plane::Strength, 7, 3, 61}}, ""},
      {"3 stones: K 3-5, O 4-2, other to move", joseki43_7x7_rule_3, 4, 3, R"(
  . . . . . . .
  . . . O . . .
  . . . X . . .
  . . . . . . .
  . . X . . . .
)", false, {}, "22.00@(3,3)"},
      {"3 stones: K 3-5, O 4-2, key to move", joseki43_7x7_rule_3, 4, 3, R"(
  . . . . . . .
  . . . O . . .
  . . . X . . .
  . . . . . . .
  . . X . . . .
)", true, {}, "22.00@(3,2)"},
      {"3 stones: O 5-3 answers 4-2 for the other", joseki43_7x7_rule_3, 4, 3, R"(
  . . . . . . .
  . . . . . . .
  . . . X O . .
  . . . . . . .
  . . X . . . .
)", false, {}, "22.00@(4,2)"},
      {"3 stones: O 5-3 answers 4-2 for the key side", joseki43_7x7_rule_3, 4, 3, R"(
  . . . . . . .
  . . . . . . .
  . . . X O . .
  . . . . . . .
  . . X . . . .
)", true, {}, "22.00@(4,2)"},
      {"4 stones: lone K on 7-3", joseki43_7x7_rule_4, 4, 3, R"(
  . . . . . . .
  . . . O . . .
  . . . X . . X
  . . . . . . .
  . . X . . . .
)", true, {{Plane::Near8, 7, 3, 1}}, "22.00@(3,2)"},
      {"4 stones: K on 7-3 not alone", joseki43_7x7_rule_4, 4, 3, R"(
  . . . . . . .
  . . . O . . .
  . . . X . . X
  . . . . . . .
  . . X . . . .
)", true, {{Plane::Near8, 7, 3, 2}}, ""},
  };
  // A failing case does not end the loop: even the ASSERT in run_case returns only from that
  // function, which skips the other colour of that case.
  for (const RuleCase& t : cases) run_case(*e, t);
}

}  // namespace
}  // namespace tavik
