// The 4-4 corner nine to eighteen stones deep in the 10x10 region: the
// written positions with their whole answers for both key colours, the
// influence bands at the floats nearest their thresholds, the stones above
// the region, the leaves that name fewer stones than the count, and the
// empty rule of eighteen stones.
#include <gtest/gtest.h>

#include "corner44_10x10_case.h"
#include "joseki/pattern.h"

namespace tavik {
namespace corner44_10x10_rule9_cases {

using test::Corner43Case;
using test::Plane;

using test::run_corner10;

// Eight stones are written in each position, and the implied key stone on (4,4) makes nine, the
// number in the rule's name. A letter K or X holds for the points after it until the next letter,
// and the flag behind the stones is true when the key colour moves. To vary a position, swap a
// stone rather than add one, or the count no longer fits the rule.
TEST(Corner44x10Rule9, WrittenPositions) {
  // The expected text keeps repeated proposals and does not sort them: "three entries" wants (2,3)
  // at 34.00, then (3,6) at 33.90, then (2,3) again. In the last block the fourth X stone picks
  // the answer: on (2,5) or (3,5) it gives (3,7), on (2,7) or (3,7) it gives (2,5). With the key
  // colour on (3,7) instead, nothing is proposed.
  run_corner10(joseki44_10x10_rule_9, {
      {"the first leaf", "K (2,4) (3,4) (5,4) (7,3) X (3,3) (3,6) (4,3) (5,3)", false, {}, "32.00@(6,3)"},
      {"the first leaf, key to move", "K (2,4) (3,4) (5,4) (7,3) X (3,3) (3,6) (4,3) (5,3)", true, {}, ""},
      {"X on the tenth line, K (8,3)", "K (3,5) (4,6) (5,6) (8,3) X (3,6) (3,7) (3,10) (4,7)", false, {},
       "19.00@(3,3)"},
      {"X on the tenth line, K (10,4), key to move", "K (3,5) (4,6) (5,6) (10,4) X (3,6) (3,7) (3,10) (4,7)", true,
       {}, "19.00@(2,5)"},
      {"X on the tenth line, X (8,3)", "K (3,5) (4,6) (5,6) X (8,3) (3,6) (3,7) (3,10) (4,7)", true, {}, ""},
      {"K (6,7)", "K (4,7) (5,5) (5,6) (6,7) X (3,6) (4,6) (4,8) (5,7)", false, {}, "38.00@(5,8)"},
      {"K (6,7), key to move", "K (4,7) (5,5) (5,6) (6,7) X (3,6) (4,6) (4,8) (5,7)", true, {}, "38.00@(3,7)"},
      {"K (4,8) (6,6)", "K (4,7) (4,8) (5,6) (6,6) X (3,6) (4,6) (5,5) (5,7)", false, {}, "40.00@(4,5)"},
      {"K (4,8) (6,6), key to move", "K (4,7) (4,8) (5,6) (6,6) X (3,6) (4,6) (5,5) (5,7)", true, {}, "40.00@(4,5)"},
      {"three entries with (3,6) empty", "K (3,3) (3,5) (4,5) (6,4) (9,4) X (2,4) (2,5) (3,4)", false, {},
       "34.00@(2,3) 33.90@(3,6) 34.00@(2,3)"},
      {"last block, X (2,5)", "K (3,3) (2,3) (2,6) (6,3) X (3,6) (2,4) (3,9) (2,5)", true, {}, "26.00@(3,7)"},
      {"last block, X (2,5), other to move", "K (3,3) (2,3) (2,6) (6,3) X (3,6) (2,4) (3,9) (2,5)", false, {}, ""},
      {"last block, X (3,5)", "K (3,3) (2,3) (2,6) (6,4) X (3,6) (2,4) (3,9) (3,5)", true, {}, "26.00@(3,7)"},
      {"last block, X (2,7)", "K (3,3) (2,3) (2,6) (6,4) X (3,6) (2,4) (3,9) (2,7)", true, {}, "26.00@(2,5)"},
      {"last block, X (3,7)", "K (3,3) (2,3) (2,6) (6,3) X (3,6) (2,4) (3,9) (3,7)", true, {}, "26.00@(2,5)"},
      {"last block, K (3,7)", "K (3,3) (2,3) (2,6) (6,3) (3,7) X (3,6) (2,4) (3,9)", true, {}, ""},
  });
}

// Stored as about 0.150000006, it compares greater than the double 0.15 but equal to 0.15f, so a
// change of literal type in a threshold can move this case into another band.
const float kNear015 = 0.15f;  // the float nearest 0.15 lies above it
// Stored as about 0.72000003, so it is already past a limit written as the double 0.72. The case
// that uses it expects no answer.
const float kNear072 = 0.72f;  // the float nearest 0.72 lies above it

// Nine written stones and the key stone make ten. The two cases on the tenth line share their
// stones, so the side to move alone turns (4,10) into (2,4), both at 24.50.
TEST(Corner44x10Rule10, WrittenPositions) {
  // Shared by the eight graded cases, so that their answers can differ only through the side to
  // move and the influence at (8,3).
  const char* graded = "K (3,2) (3,4) (4,3) (6,3) X (2,2) (2,3) (2,4) (3,3) (3,6)";
  // With the key colour to move, the influence at (8,3) selects a band: -0.01 gives (5,6), 0 and
  // 0.14 give (8,3), the float nearest 0.15 gives (9,3) at the lower value 21.50, and the float
  // nearest 0.72 gives nothing. With the other side to move, 0 and 0.75 both give nothing while
  // 0.1f, slightly above 0.1, gives (8,3), so that answer is bounded on both sides.
  run_corner10(joseki44_10x10_rule_10, {
      {"graded, key to move, weak", graded, true, {{Plane::KF, 8, 3, -0.01f}}, "22.00@(5,6)"},
      {"graded, key to move, 0", graded, true, {}, "22.00@(8,3)"},
      {"graded, key to move, 0.14", graded, true, {{Plane::KF, 8, 3, 0.14f}}, "22.00@(8,3)"},
      {"graded, key to move, the float nearest 0.15", graded, true, {{Plane::KF, 8, 3, kNear015}}, "21.50@(9,3)"},
      {"graded, key to move, the float nearest 0.72", graded, true, {{Plane::KF, 8, 3, kNear072}}, ""},
      {"graded, other to move, 0", graded, false, {}, ""},
      {"graded, other to move, the float nearest 0.1", graded, false, {{Plane::KF, 8, 3, 0.1f}}, "22.00@(8,3)"},
      {"graded, other to move, 0.75", graded, false, {{Plane::KF, 8, 3, 0.75f}}, ""},
      {"the move on the tenth line", "K (3,8) (3,10) (4,9) (6,3) X (2,9) (3,6) (3,9) (4,7) (4,8)", true, {},
       "24.50@(4,10)"},
      {"the move on the tenth line, other to move", "K (3,8) (3,10) (4,9) (6,3) X (2,9) (3,6) (3,9) (4,7) (4,8)",
       false, {}, "24.50@(2,4)"},
      {"key colour on (3,6)", "K (2,2) (3,3) (3,6) (4,3) (5,5) X (3,2) (4,2) (5,4) (6,4)", false, {}, "26.50@(5,2)"},
      {"key colour on (3,6), key to move", "K (2,2) (3,3) (3,6) (4,3) (5,5) X (3,2) (4,2) (5,4) (6,4)", true, {},
       "26.50@(5,3)"},
      {"K (1,5)", "K (2,4) (3,5) (3,6) (5,3) (1,5) X (2,3) (3,3) (3,4) (4,2)", true, {}, "30.00@(5,2)"},
      {"K (2,5)", "K (2,4) (3,5) (3,6) (5,3) (2,5) X (2,3) (3,3) (3,4) (4,2)", false, {}, "30.00@(5,2)"},
      {"two entries", "K (3,5) (3,8) (4,5) (4,6) X (2,5) (2,6) (3,3) (3,4) (3,6)", false, {},
       "25.00@(4,3) 24.90@(5,2)"},
      {"two entries, key to move", "K (3,5) (3,8) (4,5) (4,6) X (2,5) (2,6) (3,3) (3,4) (3,6)", true, {},
       "25.00@(4,3)"},
  });
}

TEST(Corner44x10Rule11, WrittenPositions) {
  // The ten region stones of the cases above the region; the longer strings repeat them and add
  // stones on (3,11) or (4,11).
  const char* above = "K (2,3) (2,4) (3,3) (4,6) (5,6) X (2,5) (3,4) (3,5) (3,6) (4,7)";
  // The N8 value at (3,11) is written beside the stones, and the two must be read together. At 0
  // the answer is (3,10); at 1 with both cells empty there is none; at 1 with X on (3,11) it is
  // (3,8), and with K on (4,11) it is (3,9).
  run_corner10(joseki44_10x10_rule_11, {
      {"above the region, nothing near (3,11)", above, false, {}, "23.00@(3,10)"},
      {"above the region, key to move", above, true, {}, ""},
      {"above the region, both cells empty", above, false, {{Plane::N8, 3, 11, 1}}, ""},
      {"above the region, X (3,11)", "K (2,3) (2,4) (3,3) (4,6) (5,6) X (2,5) (3,4) (3,5) (3,6) (4,7) (3,11)", false,
       {{Plane::N8, 3, 11, 1}}, "21.00@(3,8)"},
      {"above the region, X (4,11) beside K (3,11)",
       "K (2,3) (2,4) (3,3) (4,6) (5,6) (3,11) X (2,5) (3,4) (3,5) (3,6) (4,7) (4,11)", false,
       {{Plane::N8, 3, 11, 2}}, "21.00@(3,8)"},
      {"above the region, K (4,11)", "K (2,3) (2,4) (3,3) (4,6) (5,6) (4,11) X (2,5) (3,4) (3,5) (3,6) (4,7)", false,
       {{Plane::N8, 3, 11, 1}}, "26.00@(3,9)"},
      {"K (5,3)", "K (2,4) (3,3) (4,6) (5,6) (5,3) X (2,5) (3,4) (3,5) (3,6) (4,7)", false, {}, "21.00@(2,3)"},
      {"K (4,3)", "K (2,4) (3,3) (4,6) (5,6) (4,3) X (2,5) (3,4) (3,5) (3,6) (4,7)", false, {}, "21.00@(2,3)"},
      {"K (4,3), key to move", "K (2,4) (3,3) (4,6) (5,6) (4,3) X (2,5) (3,4) (3,5) (3,6) (4,7)", true, {}, ""},
      {"two entries, key to move", "K (3,5) (3,8) (4,3) (4,5) (10,3) X (2,5) (3,3) (3,4) (3,6) (4,6)", true, {},
       "27.00@(2,4)"},
      {"two entries", "K (3,5) (3,8) (4,3) (4,5) (10,4) X (2,5) (3,3) (3,4) (3,6) (4,6)", false, {},
       "27.00@(3,2) 26.90@(2,7)"},
  });
}

// Eleven written stones and the key stone make twelve. The three shared positions serve the cases
// that vary a plane value or the side to move; the other cases vary the stones.
TEST(Corner44x10Rule12, WrittenPositions) {
  // Used with negative influence at (9,3). For either side to move, -0.6 and -0.06 give different
  // answers and -0.5 falls in a gap between them with none.
  const char* graded = "K (2,5) (3,4) (3,5) (3,8) (5,4) X (2,3) (2,4) (3,3) (3,6) (4,3) (6,3)";
  // Used with positive influence at (9,3), where the value decides between (9,3), (9,4) and (8,4).
  const char* tail = "K (3,2) (3,5) (4,2) (4,3) (4,5) X (2,2) (2,5) (3,3) (3,4) (3,6) (2,7)";
  // X on (9,3) is part of the eleven stones; the cases vary only the side to move and the N8 value
  // at (3,10).
  const char* far = "K (3,5) (4,5) (4,6) (5,7) (5,8) X (3,6) (3,7) (4,7) (5,6) (6,6) (9,3)";
  // The floats sit on chosen sides of their decimals: -0.06f is slightly above -0.06, 0.54f
  // slightly above 0.54 and 0.668f slightly below 0.668. The last two therefore probe both ends of
  // the band that answers (9,4), while 0.5 gives (9,3) at 25.00 and 0.7 gives (8,4).
  run_corner10(joseki44_10x10_rule_12, {
      {"graded, key to move, -0.6", graded, true, {{Plane::KF, 9, 3, -0.6f}}, "18.00@(7,5)"},
      {"graded, key to move, -0.5", graded, true, {{Plane::KF, 9, 3, -0.5f}}, ""},
      {"graded, key to move, the float nearest -0.06", graded, true, {{Plane::KF, 9, 3, -0.06f}}, "17.50@(8,3)"},
      {"graded, other to move, the float nearest -0.06", graded, false, {{Plane::KF, 9, 3, -0.06f}},
       "17.50@(7,3)"},
      {"graded, other to move, -0.6", graded, false, {{Plane::KF, 9, 3, -0.6f}}, "18.00@(6,4)"},
      {"graded, other to move, -0.5", graded, false, {{Plane::KF, 9, 3, -0.5f}}, ""},
      {"tail, the float nearest 0.54", tail, true, {{Plane::KF, 9, 3, 0.54f}}, "23.00@(9,4)"},
      {"tail, the float nearest 0.668", tail, true, {{Plane::KF, 9, 3, 0.668f}}, "23.00@(9,4)"},
      {"tail, 0.7", tail, true, {{Plane::KF, 9, 3, 0.7f}}, "23.00@(8,4)"},
      {"tail, 0.5", tail, true, {{Plane::KF, 9, 3, 0.5f}}, "25.00@(9,3)"},
      {"tail, other to move", tail, false, {{Plane::KF, 9, 3, 0.5f}}, ""},
      {"X on the right side, key to move", far, true, {}, "33.00@(3,9)"},
      {"X on the right side, nothing near (3,10)", far, false, {}, "33.00@(3,10)"},
      {"X on the right side, a stone near (3,10)", far, false, {{Plane::N8, 3, 10, 1}}, ""},
      {"no turn test", "K (2,4) (3,4) (5,3) (5,5) (6,4) X (2,3) (3,3) (3,6) (4,3) (4,6) (5,4)", false, {},
       "35.50@(6,3)"},
      {"the point its own stones hold", "K (2,4) (3,4) (4,2) (5,3) (2,2) X (2,3) (3,3) (3,6) (4,3) (4,5) (5,4)",
       false, {}, "32.00@(5,3)"},
      {"the point its own stones hold, key to move",
       "K (2,4) (3,4) (4,2) (5,3) (3,2) X (2,3) (3,3) (3,6) (4,3) (4,5) (5,4)", true, {}, ""},
      {"last block, K (8,3)", "K (2,3) (2,6) (3,3) (3,7) (6,3) (8,3) X (2,4) (2,5) (2,7) (3,6) (3,9)", true, {},
       "27.00@(2,8)"},
      {"last block, X (10,4)", "K (2,3) (2,6) (3,3) (3,7) (6,4) X (2,4) (2,5) (2,7) (3,6) (3,9) (10,4)", true, {},
       "27.00@(2,8)"},
      {"last block, a stone on (9,4) is not looked at",
       "K (2,3) (2,6) (3,3) (3,7) (6,3) (9,4) X (2,4) (2,5) (2,7) (3,6) (3,9)", true, {}, ""},
      {"last block, X (4,6)", "K (2,3) (2,6) (3,3) (3,7) (6,3) (9,3) X (2,4) (2,5) (4,6) (3,6) (3,9)", true, {},
       "27.00@(2,8)"},
      {"last block, X (4,7)", "K (2,3) (2,6) (3,3) (3,7) (6,3) (9,3) X (2,4) (2,5) (4,7) (3,6) (3,9)", true, {},
       "27.00@(3,5)"},
      {"last block, X (3,5) (4,7)", "K (2,3) (2,6) (3,3) (3,7) (6,3) (10,3) X (2,4) (3,5) (4,7) (3,6) (3,9)", true,
       {}, "27.00@(3,8)"},
      {"last block, other to move", "K (2,3) (2,6) (3,3) (3,7) (6,3) (8,3) X (2,4) (2,5) (2,7) (3,6) (3,9)", false,
       {}, ""},
  });
}

// One test covers six rules, with one call per rule. The number of written stones grows by one
// from call to call, from twelve for rule 13 to seventeen for rule 18.
TEST(Corner44x10Rules13To18, WrittenPositions) {
  // In "X on (4,5)" the stone on (3,8) of the first leaf has moved to (4,5), which frees (3,8),
  // and that point becomes the answer.
  run_corner10(joseki44_10x10_rule_13, {
      {"the first leaf", "K (1,7) (2,6) (2,8) (3,3) (3,7) (6,4) X (2,4) (2,5) (3,6) (3,8) (3,9) (4,7)", true, {},
       "26.00@(3,5)"},
      {"the first leaf, other to move", "K (1,7) (2,6) (2,8) (3,3) (3,7) (6,3) X (2,4) (2,5) (3,6) (3,8) (3,9) (4,7)",
       false, {}, ""},
      {"X on (4,5)", "K (1,7) (2,6) (2,8) (3,3) (3,7) (6,3) X (2,4) (2,5) (3,6) (3,9) (4,7) (4,5)", true, {},
       "30.00@(3,8)"},
      {"the tail block, K (6,4), X (4,7)",
       "K (2,3) (2,6) (2,8) (3,3) (3,7) (6,4) X (2,4) (2,5) (2,7) (3,6) (3,9) (4,7)", true, {}, "30.00@(1,7)"},
  });
  // The two tail cases differ only in the colour of the stone on (10,3) and expect the same
  // answer, so the point has to be occupied but either colour will do.
  run_corner10(joseki44_10x10_rule_14, {
      {"key colour on (3,6), K (2,5)", "K (2,4) (3,5) (3,6) (5,3) (6,4) (7,3) (2,5) X (2,3) (3,3) (3,4) (4,2) (5,2) (6,3)",
       false, {}, "28.00@(6,2)"},
      {"the tail, K (10,3) occupied", "K (2,3) (2,6) (3,3) (3,7) (3,8) (6,3) (10,3) X (2,4) (3,5) (3,6) (3,9) (4,7) (4,8)",
       true, {}, "30.00@(2,9)"},
      {"the tail, X (10,3) occupied", "K (2,3) (2,6) (3,3) (3,7) (3,8) (6,3) X (2,4) (3,5) (3,6) (3,9) (4,7) (4,8) (10,3)",
       true, {}, "30.00@(2,9)"},
  });
  // The first two cases share fourteen stones with the key stone and differ in the fifteenth. X on
  // (1,5) leaves one proposal; X on (2,7) also fits a second leaf, so (4,5) follows (1,5) at the
  // same value. The doubled (2,7) in the third case is two separate appends.
  run_corner10(joseki44_10x10_rule_15, {
      {"the tail, a fifteenth stone on the proposed point",
       "K (1,6) (2,5) (3,4) (3,5) (3,8) (5,4) X (1,7) (2,3) (2,4) (2,6) (3,3) (3,6) (4,3) (1,5)", true, {},
       "32.00@(1,5)"},
      {"the tail, the fifteenth stone completes a sister leaf",
       "K (1,6) (2,5) (3,4) (3,5) (3,8) (5,4) X (1,7) (2,3) (2,4) (2,6) (2,7) (3,3) (3,6) (4,3)", false, {},
       "32.00@(1,5) 32.00@(4,5)"},
      {"the tail, (2,7) twice", "K (1,6) (2,5) (3,4) (3,5) (3,8) (5,4) X (2,3) (2,4) (2,6) (2,8) (3,3) (3,6) (4,3) (4,6)",
       true, {}, "32.00@(2,7) 32.00@(2,7)"},
      {"the first leaf", "K (1,7) (2,6) (2,8) (3,3) (3,5) (3,7) (6,3) X (2,4) (2,5) (3,6) (3,8) (3,9) (4,6) (4,7)",
       true, {}, "26.00@(2,3)"},
  });
  // Fourteen written stones, fifteen with the key stone, so a case must append one more to reach
  // sixteen. The text ends in the X list, so a bare point appended to it is an X stone, and a K
  // stone needs its letter.
  const char* sixteen = "K (2,5) (3,2) (3,3) (3,4) (4,1) (5,4) X (2,6) (3,5) (3,6) (4,2) (4,3) (5,5) (6,3) (6,4)";
  // The c_str() pointers refer to temporary strings that live until this whole call ends. Moving
  // the cases into a named list before the call would leave them dangling.
  run_corner10(joseki44_10x10_rule_16, {
      {"X (5,2)", (std::string(sixteen) + " (5,2)").c_str(), true, {}, "35.00@(1,4)"},
      {"X (6,2)", (std::string(sixteen) + " (6,2)").c_str(), true, {}, "35.00@(1,4)"},
      {"X (7,2)", (std::string(sixteen) + " (7,2)").c_str(), true, {}, "35.00@(1,4)"},
      {"X (7,2), other to move", (std::string(sixteen) + " (7,2)").c_str(), false, {}, ""},
      {"K (6,2)", (std::string(sixteen) + " K (6,2)").c_str(), true, {}, ""},
      {"no turn test", "K (3,3) (3,5) (3,7) (3,8) (4,5) (4,6) (5,7) X (2,3) (2,4) (2,5) (2,6) (3,4) (3,6) (4,3) (4,7)",
       false, {}, "23.00@(5,3)"},
  });
  // Sixteen written stones, seventeen with the key stone, so it is complete for rule 17 and one
  // short for rule 18.
  const char* seventeen = "K (2,2) (2,4) (3,2) (3,3) (4,2) (5,2) (6,3) (7,4) X (2,3) (3,4) (3,5) (3,6) (4,3) (5,3) (5,4) (6,4)";
  run_corner10(joseki44_10x10_rule_17, {
      {"key to move", seventeen, true, {}, "23.00@(6,5)"},
      {"other to move", seventeen, false, {}, "23.00@(7,5)"},
  });
  // The appended (9,9) continues the X list and brings the count to eighteen. The empty text is
  // the expected result, since this rule has no answers.
  run_corner10(joseki44_10x10_rule_18, {
      {"eighteen stones", (std::string(seventeen) + " (9,9)").c_str(), true, {}, ""},
  });
}

}  // namespace
}  // namespace tavik
