// The switches: which rule the stone count and the key cell select.
#include <gtest/gtest.h>

#include <string>

#include "joseki/drivers.h"
#include "joseki_fixture.h"
#include "support/diagram.h"

namespace tavik {
namespace {

// Runs one family's switch per row on a small corner diagram and compares the candidates it
// leaves, written as text, with the expected string. The stone count is passed by hand and not
// taken from the diagram, so a row can change the count while the board stays the same. One engine
// serves all rows, while the board and the candidate arrays are new for each.
struct SwitchCase {
  const char* what;
  PatternSwitch family_switch;
  const char* diagram;  // the local corner, X the side to move
  int count;            // the region's stone count as the driver passes it
  const char* expected;
};

TEST(PatternSwitches, CountAndKeyCellSelectTheRule) {
  auto e = test::new_engine();
  constexpr const char* kEmpty = ". . . .";
  constexpr const char* kLone53 = R"(
  . . . . . . . . .
  . . . . . . . . .
  . . . . O . . . .
)";
  constexpr const char* kLone43 = R"(
  . . . . .
  . . . . .
  . . . O .
)";
  // The stone stands on (5,5), off both (4,3) and (4,4), so one diagram serves the misses of both
  // families.
  constexpr const char* kOff = R"(
  . . . . .
  . . . . .
  . . . . .
  . . . . .
  . . . . O
)";
  // The lone 5-3 diagram gives 17.80@(3,4) with count 1 and nothing with count 2: the board is
  // identical, so the count alone decides.
  const SwitchCase cases[] = {
      {"empty wide corner", joseki43_9x9_switch, kEmpty, 0, "17.70@(4,3) 17.70@(4,4)"},
      {"empty 10x10 corner", joseki44_10x10_switch, kEmpty, 0, "17.70@(4,3) 17.70@(4,4)"},
      {"empty 3-3 corner", joseki33_7x7_switch, kEmpty, 0, "1.00@(3,3)"},
      {"empty corner of a family without an empty rule", joseki53_9x9_switch, kEmpty, 0, ""},
      {"lone 4-3 stone", joseki43_9x9_switch, kLone43, 1, "17.00@(4,5) 16.90@(3,5)"},
      {"one stone off the 4-3 point", joseki43_9x9_switch, kOff, 1, ""},
      {"one stone off the 4-4 point", joseki44_10x10_switch, kOff, 1, ""},
      {"lone 5-3 stone", joseki53_9x9_switch, kLone53, 1, "17.80@(3,4)"},
      {"5-3 stone with a further stone in the corner", joseki53_9x9_switch, kLone53, 2, ""},
      {"lone 5-3 stone seen by the 5-4 family", joseki54_9x9_switch, kLone53, 1, ""},
      {"19 stones: no rule of the 4-3 family", joseki43_9x9_switch, kLone43, 19, ""},
  };
  for (const SwitchCase& t : cases) {
    CornerBoard board;
    test::corner_from(t.diagram, board);
    PatternCandidates c = {};
    e->pattern_count = 5;  // a switch starts every orientation afresh
    // The 1 is the side to move, matching X in the diagrams, so each O is an opponent's stone.
    t.family_switch(*e, c.values, c.xs, c.ys, board, 1, t.count);
    EXPECT_EQ(test::candidates_text(*e, c), t.expected) << t.what;
  }
}

}  // namespace
}  // namespace tavik
