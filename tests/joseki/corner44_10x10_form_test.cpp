// The leaf form of the 10x10 4-4 corner rules and its two written members:
// the evaluator's chains, marks and ends, the rule for the lone key stone
// (every row, its edges and the lowering), the rule for two stones case by
// case with the float nearest each threshold, and the figures of both rules
// recomputed from their leaves.
#include <gtest/gtest.h>

#include <iterator>

#include "corner44_10x10_figures.h"
#include "corner44_7x7_case.h"
#include "joseki/corner44_10x10.h"

namespace tavik {
namespace {

using test::Corner43Case;
using test::Plane;

// Checks rules written as tables of leaves from two sides. Position tables go through run_all,
// which hands each case to the test runner together with the rule to call and the entries it
// should give. Separately, leaf_figures derives counts, value ranges and the planes read from the
// leaves themselves, so a changed leaf shows up even where no position reaches it. A made-up rule
// covers the evaluator's own behaviour apart from the two real rules. The tests share one engine,
// and the sweep that calls a rule directly has to set the planes and zero pattern_count itself
// before each call.
GoEngine& scratch() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Anything a test writes into the engine is still there for the next user, who has to set
  // what it depends on.
  static const auto e = test::new_engine();
  return *e;
}


// N is deduced from the array, so a table can grow without a count being kept beside it.
template <std::size_t N>
void run_all(PatternRule rule, const Corner43Case (&cases)[N]) {
  // A case holds its name, the stones besides the key stone (K for the key colour, X for the
  // other), whether the key colour is to move, the plane values to set, and the expected entries
  // as value@(point) in the order they are appended. The last number is written only for cases
  // that mark the move.
  for (const Corner43Case& t : cases) test::run_corner44(scratch(), rule, t);
}

// A made-up rule showing the evaluator's form: an else chain, a leaf reached
// another way, a mark, a lowering and an ending leaf.
constexpr CornerLeaf kFormLeaves[] = {
    leaf(1).X(3, 6).F(3, 9, LeafCmp::Lt, 0).at(20.0f, 6, 3),
    leaf(1).X(3, 6).F(9, 3, LeafCmp::Lt, 0).at(20.0f, 6, 3).otherwise().again(),
    leaf(1).X(3, 6).F(3, 9, LeafCmp::Ge, 0.5).at(21.0f, 3, 5).otherwise(),
    leaf(1).X(3, 6).at(22.0f, 4, 6).otherwise(),
    leaf(2).anyS(3, 6, 6, 3).other().at(23.0f, 3, 3).reason(),
    leaf(3).notK(3, 6).own().at(24.0f, 3, 4).lower(),
    leaf(4).E(3, 6).end(),
    leaf(5).at(25.0f, 5, 5),
};
// The first four leaves share number 1 and form one else chain: a leaf with otherwise() counts
// only when the ones before it in the chain did not match. The second repeats the entry of the
// first under another condition and says so with again(). The leaves numbered 2 to 5 stand outside
// the chain and are tried after it whatever it gave. The length is taken from the array, so a new
// leaf needs no second edit.
constexpr LeafRule kForm = {2, kFormLeaves, static_cast<int>(std::size(kFormLeaves))};

// The macro supplies the parameters named in the body, which gives the table the same signature as
// the real rules and lets run_all call it.
TAVIK_PATTERN_RULE(form_rule) { eval_corner_leaves(e, values, xs, ys, board, c, kForm); }

// Also pins the order of evaluation. With only K on (6,3) and the other side to move, leaf 2 adds
// 23.00, then leaf 4 finds (3,6) empty and ends the call, so the 25.00 of leaf 5 is missing.
// Moving leaf 4 would change which entries survive.
TEST(Corner10Form, ChainsMarksLoweringAndEnds) {
  // Trace of the first case: F(3,9) is -0.1, so the chain stops at 20.00@(6,3). The key colour is
  // to move, so leaf 2 is skipped, and leaf 3 adds 24.0 lowered by 0.2, which is 23.80. X stands
  // on (3,6), so leaf 4 does not end the call and leaf 5 adds 25.00. With F(3,9) at 0.1 neither
  // the test below 0 nor the one from 0.5 up holds, and the chain falls through to 22.00@(4,6).
  const Corner43Case cases[] = {
      {"the chain's first leaf", "X (3,6)", true, {{Plane::KF, 3, 9, -0.1f}},
       "20.00@(6,3) 23.80@(3,4) 25.00@(5,5)"},
      {"the same entry reached another way", "X (3,6)", true, {{Plane::KF, 3, 9, 0.1f}, {Plane::KF, 9, 3, -0.1f}},
       "20.00@(6,3) 23.80@(3,4) 25.00@(5,5)"},
      {"the chain's later leaves", "X (3,6)", true, {{Plane::KF, 3, 9, 0.5f}}, "21.00@(3,5) 23.80@(3,4) 25.00@(5,5)"},
      {"the chain's last leaf", "X (3,6)", true, {{Plane::KF, 3, 9, 0.1f}}, "22.00@(4,6) 23.80@(3,4) 25.00@(5,5)"},
      {"a mark for the other side", "X (3,6)", false, {{Plane::KF, 3, 9, 0.1f}}, "22.00@(4,6) 23.00@(3,3) 25.00@(5,5)",
       1},
      {"an empty (3,6) ends the call", "K (6,3)", false, {}, "23.00@(3,3)", 1},
      {"no K on (3,6): not a key stone there", "K (3,6)", true, {}, "25.00@(5,5)"},
  };
  run_all(form_rule, cases);
}

// A quarter is exact in binary, so this value sits on the threshold itself and tests true
// equality. Values such as -0.26f are rounded and land on one side of the decimal they are written
// as.
const float kLow = -0.25f;

// Here a is F(3,8) and b is F(6,9), which matters only once a reaches 0.3. The edge cases rely on
// a float plane value being compared with a more precise threshold: 0.15f is about 0.150000006 and
// so passes a >= 0.15, while -0.1f is about -0.100000001 and still counts as below -0.1. Storing
// the thresholds as floats would move those edges.
TEST(Corner10Rule1, EveryRowAndItsEdges) {
  // The lowering takes 0.2 off when the other colour is to move and F(8,3) is below a. With a =
  // -0.3, F(8,3) = -0.2 leaves 22.50 and F(8,3) = -0.4 gives 22.30. Equal values do not lower: 0.3
  // against 0.3 keeps 16.50. For the key colour, -0.9 against -0.5 changes nothing.
  const Corner43Case cases[] = {
      // k == c
      {"a < -0.26", "", true, {{Plane::KF, 3, 8, -0.3f}}, "20.00@(3,6)"},
      {"a at the float nearest -0.26 lies above it", "", true, {{Plane::KF, 3, 8, -0.26f}}, "18.00@(3,6)"},
      {"-0.26 <= a < -0.1", "", true, {{Plane::KF, 3, 8, -0.2f}}, "18.00@(3,6)"},
      {"a at the float nearest -0.1 lies below it", "", true, {{Plane::KF, 3, 8, -0.1f}}, "18.00@(3,6)"},
      {"-0.1 <= a < 0", "", true, {{Plane::KF, 3, 8, -0.05f}}, "16.30@(3,6)"},
      {"a == 0", "", true, {}, "14.80@(3,6)"},
      {"a at the float nearest 0.15 lies above it", "", true, {{Plane::KF, 3, 8, 0.15f}}, "14.95@(3,10)"},
      {"0.15 <= a < 0.3 proposes (3,10)", "", true, {{Plane::KF, 3, 8, 0.2f}}, "14.95@(3,10)"},
      {"a >= 0.3, b > 0.4", "", true, {{Plane::KF, 3, 8, 0.3f}, {Plane::KF, 6, 9, 0.41f}}, "16.50@(3,6)"},
      {"a >= 0.3, b at the float nearest 0.4 lies above it", "", true,
       {{Plane::KF, 3, 8, 0.5f}, {Plane::KF, 6, 9, 0.4f}}, "16.50@(3,6)"},
      {"a >= 0.3, b <= 0.4", "", true, {{Plane::KF, 3, 8, 0.5f}, {Plane::KF, 6, 9, 0.3f}}, "14.90@(3,6)"},
      {"no lowering for the key colour", "", true, {{Plane::KF, 3, 8, -0.5f}, {Plane::KF, 8, 3, -0.9f}},
       "20.00@(3,6)"},
      // k != c
      {"a < -0.25", "", false, {{Plane::KF, 3, 8, -0.3f}, {Plane::KF, 8, 3, -0.2f}}, "22.50@(3,6)"},
      {"a < -0.25 lowered", "", false, {{Plane::KF, 3, 8, -0.3f}, {Plane::KF, 8, 3, -0.4f}}, "22.30@(3,6)"},
      {"a == -0.25", "", false, {{Plane::KF, 3, 8, kLow}, {Plane::KF, 8, 3, kLow}}, "18.00@(3,6)"},
      {"-0.1 <= a < 0", "", false, {{Plane::KF, 3, 8, -0.05f}}, "17.00@(3,6)"},
      {"a == 0", "", false, {}, "16.00@(3,6)"},
      {"0.15 <= a < 0.3, F(8,3) below", "", false, {{Plane::KF, 3, 8, 0.2f}, {Plane::KF, 8, 3, 0.1f}},
       "14.80@(3,6)"},
      {"0.15 <= a < 0.3, F(8,3) above", "", false, {{Plane::KF, 3, 8, 0.2f}, {Plane::KF, 8, 3, 0.3f}},
       "15.00@(3,6)"},
      {"a >= 0.3, b > 0.4", "", false, {{Plane::KF, 3, 8, 0.3f}, {Plane::KF, 6, 9, 0.5f}, {Plane::KF, 8, 3, 0.3f}},
       "16.50@(3,6)"},
      {"a >= 0.3, b <= 0.4", "", false, {{Plane::KF, 3, 8, 0.3f}, {Plane::KF, 6, 9, 0.4f - 0.01f},
                                          {Plane::KF, 8, 3, 0.5f}}, "14.90@(3,6)"},
  };
  run_all(joseki44_10x10_rule_1, cases);
}

// The rows must cover the whole range of a without a gap or an overlap: a gap would leave the
// count at 0 and two matching rows would make it 2. Points and values are not looked at here.
TEST(Corner10Rule1, TheLoneKeyStoneAlwaysGetsOneEntry) {
  GoEngine& e = scratch();
  CornerBoard board = {};
  board[4][4] = 1;
  PatternCandidates c = {};
  // Adding 0.01f over and over gathers rounding error, so the loop need not land exactly on 0 or
  // on a threshold. Those exact edges are left to the table of rows, and this loop covers the
  // ground between them.
  for (float a = -1.0f; a <= 1.0f; a += 0.01f)
    for (float b : {-0.5f, 0.4f, 0.5f})
      for (int side : {1, -1}) {
        // The planes are written straight into the shared engine, and all three forces that the
        // cases of this rule set are given a value on each pass, so nothing left by an earlier
        // test decides the outcome.
        e.oriented_force[3][8] = a;
        e.oriented_force[6][9] = b;
        // Using -a puts F(8,3) below a for positive a and above it for negative a, so the sweep
        // meets both outcomes of the lowering comparison. Lowering may change a value but must not
        // change the count.
        e.oriented_force[8][3] = -a;
        // The rule adds to this count, so without the reset the second pass would already see 2.
        e.pattern_count = 0;
        // The key stone on (4,4) has colour 1, so side 1 is the key colour to move and -1 the
        // other.
        joseki44_10x10_rule_1(e, c.values, c.xs, c.ys, board, side);
        // Stops at the first bad combination instead of reporting it for about 1200 calls. The
        // message gives a and b but not the side.
        ASSERT_EQ(e.pattern_count, 1) << a << " " << b;
      }
}

// The number before each colon is the written case, and the letters are plane values: in case 1, a
// is F(4,9), b is F(8,3) and d is F(9,4); g is F(9,3), h is F(3,9) and s is S(3,12). Cases 12 and
// 13 are not exclusive: X on (4,9) with the key colour to move matches both and gives two entries,
// while X on (4,8) reaches 13 alone.
TEST(Corner10Rule2, TheWrittenCases) {
  // Order matters inside case 1: with a = 0.5 and b = -0.3 both a > 0.2 and b < -0.2 hold, and the
  // expected 18.30@(6,3) shows that the test on b wins over 20.50@(3,5). Single points matter too:
  // for the other side d = -0.25 gives 20.00, although the ranges on either side of it give 19.00
  // and 18.00. Turning a strict comparison into an inclusive one would lose that.
  const Corner43Case cases[] = {
      // 1. (3,6) -k
      {"1: a < -0.2", "X (3,6)", true, {{Plane::KF, 4, 9, -0.3f}}, "18.30@(6,3)"},
      {"1: b < -0.2", "X (3,6)", true, {{Plane::KF, 4, 9, 0.5f}, {Plane::KF, 8, 3, -0.3f}}, "18.30@(6,3)"},
      {"1: a > 0.2", "X (3,6)", true, {{Plane::KF, 4, 9, 0.2f}}, "20.50@(3,5)"},
      {"1: 0 < a <= 0.2", "X (3,6)", true, {{Plane::KF, 4, 9, 0.1f}}, "20.00@(3,8)"},
      {"1: a == 0", "X (3,6)", true, {}, "20.00@(4,9)"},
      {"1: a at the float nearest -0.15 lies below it", "X (3,6)", true, {{Plane::KF, 4, 9, -0.15f}},
       "18.00@(6,3)"},
      {"1: a at the float nearest -0.2 lies below it", "X (3,6)", true, {{Plane::KF, 4, 9, -0.2f}}, "18.30@(6,3)"},
      {"1: d < -0.4", "X (3,6)", false, {{Plane::KF, 9, 4, -0.5f}}, "20.00@(6,3)"},
      {"1: d at the float nearest -0.4 lies below it", "X (3,6)", false, {{Plane::KF, 9, 4, -0.4f}},
       "20.00@(6,3)"},
      {"1: -0.4 < d < -0.25", "X (3,6)", false, {{Plane::KF, 9, 4, -0.3f}}, "19.00@(6,3)"},
      {"1: d == -0.25", "X (3,6)", false, {{Plane::KF, 9, 4, kLow}}, "20.00@(6,3)"},
      {"1: -0.25 < d < 0.05", "X (3,6)", false, {}, "18.00@(6,3)"},
      {"1: d at the float nearest 0.05 lies above it", "X (3,6)", false, {{Plane::KF, 9, 4, 0.05f}},
       "19.00@(6,3)"},
      {"1: d == 0.25", "X (3,6)", false, {{Plane::KF, 9, 4, 0.25f}}, "20.00@(6,3)"},
      // 2. (3,6) k
      {"2: d >= 0.4", "K (3,6)", true, {{Plane::KF, 9, 4, 0.4f}}, "19.00@(5,3)"},
      {"2: 0.3 < d < 0.4", "K (3,6)", true, {{Plane::KF, 9, 4, 0.35f}}, "21.50@(10,3)"},
      {"2: 0.3 < d < 0.4, N8(10,3) == 1", "K (3,6)", true, {{Plane::KF, 9, 4, 0.35f}, {Plane::N8, 10, 3, 1}}, ""},
      {"2: d at the float nearest 0.22 lies below it", "K (3,6)", true, {{Plane::KF, 9, 4, 0.22f}},
       "19.00@(9,3)"},
      {"2: 0.22 < d < 0.3", "K (3,6)", true, {{Plane::KF, 9, 4, 0.25f}}, "19.50@(10,3)"},
      {"2: -0.15 < d < 0.1", "K (3,6)", true, {}, "17.00@(8,3)"},
      {"2: d <= -0.15", "K (3,6)", true, {{Plane::KF, 9, 4, -0.15f}}, "19.00@(5,3)"},
      {"2: d > 0.4, other", "K (3,6)", false, {{Plane::KF, 9, 4, 0.4f}}, "20.00@(4,3)"},
      {"2: 0.3 < d < 0.4, other", "K (3,6)", false, {{Plane::KF, 9, 4, 0.3f}}, "18.50@(9,3)"},
      {"2: d at the float nearest 0.18 lies above it", "K (3,6)", false, {{Plane::KF, 9, 4, 0.18f}},
       "20.00@(10,3)"},
      {"2: 0 < d < 0.18", "K (3,6)", false, {{Plane::KF, 9, 4, 0.1f}}, "20.00@(9,3)"},
      {"2: d < 0", "K (3,6)", false, {{Plane::KF, 9, 4, -0.1f}}, "19.80@(6,3)"},
      {"2: d exactly 0 gives nothing", "K (3,6)", false, {}, ""},
      // 3 and 4. (3,7)
      {"3: key to move", "X (3,7)", true, {}, "18.00@(3,5)"},
      {"3: other to move", "X (3,7)", false, {}, "18.00@(6,3)"},
      {"4: key to move", "K (3,7)", true, {}, "18.00@(5,3)"},
      {"4: g < -0.15", "K (3,7)", false, {{Plane::KF, 9, 3, -0.2f}}, "18.00@(6,3)"},
      {"4: g == 0", "K (3,7)", false, {}, "17.00@(9,3)"},
      {"4: g at the float nearest 0.07 lies above it", "K (3,7)", false, {{Plane::KF, 9, 3, 0.07f}},
       "18.50@(10,3)"},
      {"4: 0.18 < g < 0.27", "K (3,7)", false, {{Plane::KF, 9, 3, 0.2f}}, "22.50@(10,3)"},
      {"4: 0.27 < g < 0.33", "K (3,7)", false, {{Plane::KF, 9, 3, 0.3f}}, "22.50@(6,3)"},
      {"4: 0.33 <= g <= 0.48", "K (3,7)", false, {{Plane::KF, 9, 3, 0.4f}}, "17.00@(9,3)"},
      {"4: g = 0.5 marks the move", "K (3,7)", false, {{Plane::KF, 9, 3, 0.5f}}, "18.00@(4,3)", 1},
      // 5 and 6. (4,7)
      {"5: two entries", "X (4,7)", true, {}, "18.00@(6,3) 17.90@(6,4)"},
      {"5: other to move", "X (4,7)", false, {}, "18.00@(6,3)"},
      {"6: key to move", "K (4,7)", true, {}, "14.00@(4,3)"},
      {"6: g < -0.01", "K (4,7)", false, {{Plane::KF, 9, 3, -0.02f}}, "18.50@(6,3)"},
      {"6: g == 0", "K (4,7)", false, {}, "18.50@(9,3)"},
      {"6: 0.02 < g < 0.2", "K (4,7)", false, {{Plane::KF, 9, 3, 0.1f}}, "18.50@(10,3)"},
      {"6: 0.2 <= g < 0.28", "K (4,7)", false, {{Plane::KF, 9, 3, 0.25f}}, "22.50@(10,3)"},
      {"6: 0.28 <= g < 0.36", "K (4,7)", false, {{Plane::KF, 9, 3, 0.3f}}, "21.50@(9,3)"},
      {"6: 0.36 <= g < 0.48", "K (4,7)", false, {{Plane::KF, 9, 3, 0.4f}}, "17.50@(6,3)"},
      {"6: the float nearest 0.48 lies below it", "K (4,7)", false, {{Plane::KF, 9, 3, 0.48f}}, "17.50@(6,3)"},
      {"6: g >= 0.48", "K (4,7)", false, {{Plane::KF, 9, 3, 0.5f}}, "14.00@(3,3)"},
      // 7. (3,3) -k
      {"7: h <= h'", "X (3,3)", true, {}, "26.00@(4,3)"},
      {"7: h > h', h <= 0.25", "X (3,3)", true, {{Plane::KF, 3, 9, 0.25f}}, "27.00@(3,4)"},
      {"7: h > 0.25", "X (3,3)", true, {{Plane::KF, 3, 9, 0.3f}}, "27.00@(4,3)"},
      {"7: nothing for the other side", "X (3,3)", false, {{Plane::KF, 3, 9, 0.3f}}, ""},
      // 8. (4,3) k or (5,3) k
      {"8: h < 0", "K (5,3)", true, {{Plane::KF, 3, 9, -0.1f}}, "18.00@(3,7)"},
      {"8: h == 0, N8(3,9) == 0", "K (4,3)", true, {}, "18.00@(3,9)"},
      {"8: h == 0, N8(3,9) == 1", "K (4,3)", true, {{Plane::N8, 3, 9, 1}}, ""},
      {"8: 0 < h < 0.15", "K (4,3)", false, {{Plane::KF, 3, 9, 0.1f}}, "18.50@(3,10)"},
      {"8: h at the float nearest 0.15 lies above it", "K (4,3)", false, {{Plane::KF, 3, 9, 0.15f}},
       "22.50@(3,10)"},
      {"8: 0.25 <= h < 0.35", "K (5,3)", false, {{Plane::KF, 3, 9, 0.25f}}, "18.00@(3,9)"},
      {"8: 0.35 <= h < 0.48", "K (5,3)", false, {{Plane::KF, 3, 9, 0.4f}}, "18.00@(3,6)"},
      {"8: h >= 0.48, key to move", "K (5,3)", true, {{Plane::KF, 3, 9, 0.5f}}, "20.00@(4,6)"},
      {"8: h >= 0.48, other", "K (4,3)", false, {{Plane::KF, 3, 9, 0.5f}}, "20.00@(3,5)"},
      // 9 and 10. (4,6)
      {"9: key to move", "X (4,6)", true, {}, "18.50@(6,4)"},
      {"9: other to move", "X (4,6)", false, {}, "19.00@(6,4)"},
      {"10: nothing for the key colour", "K (4,6)", true, {}, ""},
      {"10: d <= 0 marks the move", "K (4,6)", false, {}, "14.50@(4,3)", 1},
      {"10: 0 < d < 0.1", "K (4,6)", false, {{Plane::KF, 9, 4, 0.05f}}, "16.50@(9,3)"},
      {"10: 0.1 <= d < 0.2", "K (4,6)", false, {{Plane::KF, 9, 4, 0.15f}}, "18.50@(10,3)"},
      {"10: 0.2 <= d < 0.35", "K (4,6)", false, {{Plane::KF, 9, 4, 0.3f}}, "22.50@(10,3)"},
      {"10: d == 0.5", "K (4,6)", false, {{Plane::KF, 9, 4, 0.5f}}, "18.00@(9,3)"},
      {"10: d > 0.5 marks the move", "K (4,6)", false, {{Plane::KF, 9, 4, 0.6f}}, "22.00@(4,3)", 1},
      // 11 and 12. the far stones of the other colour
      {"11: s >= -60", "X (4,10)", true, {{Plane::S, 3, 12, -60}}, "18.00@(3,8)"},
      {"11: s < -60, N8(3,12) == 0", "X (3,10)", true, {{Plane::S, 3, 12, -70}}, "16.80@(3,6)"},
      {"11: s < -60, N8(3,12) == 1", "X (3,10)", true, {{Plane::S, 3, 12, -70}, {Plane::N8, 3, 12, 1}}, ""},
      {"11: s > 40", "X (3,10)", false, {{Plane::S, 3, 12, 41}}, "18.00@(3,6)"},
      {"11: s <= 40", "X (3,10)", false, {{Plane::S, 3, 12, 40}}, "19.50@(3,7)"},
      {"12 and 13: s < -60", "X (4,9)", true, {{Plane::S, 3, 12, -70}}, "16.80@(3,6) 17.00@(6,3)"},
      {"12 and 13: s >= -60", "X (3,9)", true, {}, "18.00@(3,6) 17.00@(6,3)"},
      {"12: s > 40", "X (4,9)", false, {{Plane::S, 3, 12, 41}}, "18.00@(3,6)"},
      {"12: s <= 40", "X (3,9)", false, {}, "19.50@(3,6)"},
      {"13 alone", "X (4,8)", true, {}, "17.00@(6,3)"},
      {"13: nothing for the other side", "X (3,8)", false, {}, ""},
      // 14 and 15. the far stones of the key colour
      {"14: key to move", "K (4,9)", true, {}, "18.00@(4,3)"},
      {"14: F(10,4) > 0.635", "K (3,8)", false, {{Plane::KF, 10, 4, 0.64f}}, "22.00@(3,3)"},
      {"14: the float nearest 0.635 lies below it", "K (3,8)", false, {{Plane::KF, 10, 4, 0.635f}},
       "18.00@(6,3)"},
      {"15: N8(3,10) == 1", "K (4,10)", false, {{Plane::N8, 3, 10, 1}}, "18.00@(6,3)"},
      {"15: N8(3,10) == 0", "K (3,10)", true, {}, ""},
      // no case
      {"(3,5) alone", "K (3,5)", true, {}, ""},
      {"(5,5) alone", "X (5,5)", false, {}, ""},
      {"(6,3) alone", "K (6,3)", false, {}, ""},
      {"(6,4) alone", "X (6,4)", true, {}, ""},
      {"a stone on (3,11) is not read", "X (3,11) K (3,7)", true, {}, "18.00@(5,3)"},
  };
  run_all(joseki44_10x10_rule_2, cases);
}

// Ties the per-member table to the family constants, so changing a member's figures without the
// totals, or the reverse, fails here.
TEST(Corner10Form, TheMemberTableAddsUpToTheFamily) {
  int leaves = 0;
  int most = 0;
  for (const Corner10Member& m : kCorner10MemberFigures) {
    leaves += m.leaves;
    // A maximum and not a sum, because the family figure is the largest number of entries that one
    // member can append.
    most = std::max(most, m.most_appends);
  }
  EXPECT_EQ(leaves, kCorner10Leaves);
  EXPECT_EQ(most, kCorner10MostAppends);
  // The entry at index 18 has no leaves but keeps its place in the table, so the total is
  // unaffected by it.
  EXPECT_EQ(kCorner10MemberFigures[18].leaves, 0);
}

// These figures come from the leaf tables and not from played cases, so adding, dropping or
// revaluing a leaf can fail here while the position tables still pass.
TEST(Corner10Rule1And2, FiguresFromTheLeaves) {
  const test::LeafFigures one = test::leaf_figures(scratch(), kCorner10Rule1);
  EXPECT_EQ(one.leaves, 14);
  // The two points are (3,6) and (3,10); the second is proposed only for the key colour with a
  // from 0.15 up to 0.3.
  EXPECT_EQ(one.points.size(), 2u);
  EXPECT_EQ(one.low, 14.8f);
  EXPECT_EQ(one.high, 22.5f);
  EXPECT_EQ(one.most_appends, 1);
  EXPECT_EQ(one.ends, 7);
  EXPECT_EQ(one.reasons, 0);
  EXPECT_EQ(one.authored, 0);
  EXPECT_TRUE(one.miscounted.empty());
  EXPECT_TRUE(one.occupied.empty());
  const test::LeafFigures two = test::leaf_figures(scratch(), kCorner10Rule2);
  // The written cases give 75 outcomes (the member table says 66).
  EXPECT_EQ(two.leaves, 75);
  EXPECT_EQ(two.points.size(), 17u);
  EXPECT_EQ(two.low, 14.0f);
  EXPECT_EQ(two.high, 27.0f);
  // Case 5 reaches this limit with 18.00@(6,3) and 17.90@(6,4), and so do cases 12 and 13
  // together.
  EXPECT_EQ(two.most_appends, 2);
  // Matches the three marking cases in the table: g = 0.5 in case 4, and d <= 0 and d > 0.5 in
  // case 10.
  EXPECT_EQ(two.reasons, 3);
  EXPECT_EQ(two.authored, 0);
  // The streamed part is evaluated only when the check fails, that is when the container has an
  // element, so front() is not called on an empty one.
  EXPECT_TRUE(two.miscounted.empty()) << two.miscounted.front();
  EXPECT_TRUE(two.occupied.empty()) << two.occupied.front();
  // Collects each plane and point the rule reads, keyed by a letter for the plane (F, S or N) and
  // the coordinates.
  std::set<std::tuple<char, int, int>> read;
  for (auto& [key, ts] : two.thresholds) read.insert(key);
  // A comparison of two forces has no constant, so it is kept apart from the thresholds, and both
  // of its points have to be added here. Case 7, which weighs h against another force, is of this
  // kind.
  for (auto& [a, b, p, q] : two.force_pairs) read.insert({'F', a, b}), read.insert({'F', p, q});
  // Equality works both ways: a leaf that starts reading another point fails, and so does one that
  // stops reading a listed point.
  EXPECT_EQ(read, (std::set<std::tuple<char, int, int>>{
                      {'F', 3, 9}, {'F', 4, 9}, {'F', 8, 3}, {'F', 9, 3}, {'F', 9, 4}, {'F', 10, 4}, {'S', 3, 12},
                      {'N', 3, 9}, {'N', 3, 10}, {'N', 3, 12}, {'N', 9, 3}, {'N', 10, 3}}));
}

}  // namespace
}  // namespace tavik
