// The written rules of the 3-3 corner: the lone key stone and its influence
// bands, the second stone and its bands, the whole-corner rules for 16 and 17
// stones, the single-digit patterns and the written samples, each for both key
// colours.
#include <gtest/gtest.h>

#include "corner33_case.h"
#include "joseki/corner33.h"

namespace tavik {
namespace {

using test::Corner43Case;
using test::Plane;

// The rule for an empty corner takes no side to move, so it can't go through run_corner33 and is
// called directly. The board stays all zero, without even the key stone on (3,3) that run_corner33
// implies.
TEST(Corner33Rules, EmptyCorner) {
  GoEngine* e = &test::shared_engine();
  CornerBoard board = {};
  PatternCandidates c = {};
  // The count lives on the engine that all these tests share, so it must start at 0 here. For the
  // other rules run_corner33 resets it before each call.
  e->pattern_count = 0;
  joseki33_7x7_rule_0(*e, c.values, c.xs, c.ys, board);
  EXPECT_EQ(test::candidates_text(*e, c), "1.00@(3,3)");
}

// The corner holds just the key stone, so the influence values and the stones beyond the 7x7
// corner decide which part of the rule answers.
TEST(Corner33Rules, LoneKeyStone) {
  GoEngine* e = &test::shared_engine();
  // A and B in the case names are the values given at (3,7) and (7,3). 0.25 and -0.25 are exact in
  // binary, so those rows test the band edge itself and not a neighbouring float. Small changes in
  // B move the point: with A at -0.4 on the other's turn, B 0.1 expects (4,6) and B -0.1 expects
  // (6,4).
  const Corner43Case cases[] = {
      {"own turn, A 0.3 B 0.1", "", true, {{Plane::KF, 3, 7, 0.3f}, {Plane::KF, 7, 3, 0.1f}}, "17.00@(6,3)"},
      {"own turn, A 0.3 B 0.3", "", true, {{Plane::KF, 3, 7, 0.3f}, {Plane::KF, 7, 3, 0.3f}}, "18.00@(6,4)"},
      {"own turn, B exactly 0.25", "", true, {{Plane::KF, 3, 7, 0.3f}, {Plane::KF, 7, 3, 0.25f}}, ""},
      {"own turn, both low, A above B", "", true, {{Plane::KF, 3, 7, 0.1f}, {Plane::KF, 7, 3, -0.1f}}, "15.00@(3,6)"},
      {"own turn, A high, B below 0", "", true, {{Plane::KF, 3, 7, 0.3f}, {Plane::KF, 7, 3, -0.1f}}, "17.00@(4,6)"},
      {"other's turn, A = B = -0.4", "", false, {{Plane::KF, 3, 7, -0.4f}, {Plane::KF, 7, 3, -0.4f}}, "17.50@(4,4)"},
      {"other's turn, A -0.3 B -0.4", "", false, {{Plane::KF, 3, 7, -0.3f}, {Plane::KF, 7, 3, -0.4f}}, "17.50@(3,5)"},
      {"other's turn, A -0.4 B -0.3", "", false, {{Plane::KF, 3, 7, -0.4f}, {Plane::KF, 7, 3, -0.3f}}, ""},
      {"other's turn, part 3", "", false, {{Plane::KF, 3, 7, -0.4f}, {Plane::KF, 7, 3, 0.1f}}, "17.00@(4,6)"},
      {"other's turn, part 3, B below 0", "", false, {{Plane::KF, 3, 7, -0.4f}, {Plane::KF, 7, 3, -0.1f}}, "17.00@(6,4)"},
      {"other's turn, -0.25 exactly falls in no part", "", false, {{Plane::KF, 3, 7, -0.25f}, {Plane::KF, 7, 3, -0.4f}}, ""},
      {"both approach lines, parts 1 and 4", "K (3,8) K (8,3)", false,
       {{Plane::N8, 3, 8, 1}, {Plane::N8, 8, 3, 1}, {Plane::KF, 3, 7, 0.1f}, {Plane::KF, 7, 3, -0.1f}},
       "17.00@(3,5) 17.00@(6,3)"},
      {"part 1: the e8 requirement fails, no later e-test", "K (3,8) X (8,4) X (9,3)", false,
       {{Plane::N8, 3, 8, 1}, {Plane::N8, 9, 3, 1}}, ""},
      {"part 1: d9 other, e10 other needs N8(9,3) too", "X (4,9) X (10,4)", false,
       {{Plane::N8, 3, 9, 1}, {Plane::N8, 10, 3, 1}, {Plane::N8, 9, 3, 1}}, "17.00@(7,3)"},
      {"part 4: an other stone on (8,3) without its N8", "X (8,3)", false,
       {{Plane::KF, 3, 7, 0.3f}, {Plane::KF, 7, 3, 0.1f}}, ""},
      {"part 4: second edge", "", false, {{Plane::KF, 3, 7, -0.1f}, {Plane::KF, 7, 3, -0.2f}}, "17.00@(3,6)"},
  };
  // Each row runs twice, with black and then white as key colour, and the side to move flips along
  // with it. The whole proposal text is compared, so an extra proposal fails as surely as a
  // missing one.
  for (const Corner43Case& t : cases) test::run_corner33(*e, joseki33_7x7_rule_1, t);
}

TEST(Corner33Rules, SecondStone) {
  GoEngine* e = &test::shared_engine();
  // A proposal may lie beyond the 7x7 corner, as (10,4) and (9,4) do. The edges are compared in
  // double precision: 0.3f widens to about 0.300000012, which is above 0.3, so that row expects
  // (5,4) at 18.80 where B 0.2 expects (5,3) at 18.30.
  const Corner43Case cases[] = {
      {"K (4,6), own turn, B 0.5", "K (4,6)", true, {{Plane::KF, 7, 3, 0.5f}}, "21.00@(10,4)"},
      {"K (4,6), other's turn, B 0.1, X (8,3)", "K (4,6) X (8,3)", false,
       {{Plane::KF, 7, 3, 0.1f}, {Plane::N8, 8, 3, 1}}, "18.50@(6,3) 18.50@(5,3)"},
      {"K (4,5), other's turn, B above 0.7", "K (4,5)", false, {{Plane::KF, 7, 3, 0.8f}}, "16.70@(4,3)"},
      {"K (4,5), own turn, B above 0.7", "K (4,5)", true, {{Plane::KF, 7, 3, 0.8f}}, ""},
      {"K (4,6), own turn, N8(8,3) fails its band", "K (4,6)", true, {{Plane::KF, 7, 3, 0.25f}, {Plane::N8, 8, 3, 1}}, ""},
      {"X (4,6), own turn, B above 0.06", "X (4,6)", true, {{Plane::KF, 7, 3, 0.1f}}, "18.30@(6,4)"},
      {"X (4,6), other's turn", "X (4,6)", false, {}, "18.30@(5,3)"},
      {"X (4,5), own turn, an other stone on the first edge", "X (4,5) X (9,4)", true, {}, "18.60@(6,3)"},
      {"X (4,5), own turn", "X (4,5)", true, {}, "18.60@(5,4)"},
      {"K (3,6), own turn, B 0.4", "K (3,6)", true, {{Plane::KF, 7, 3, 0.4f}}, "21.00@(10,4)"},
      {"K (3,6), other's turn, B 0.65", "K (3,6)", false, {{Plane::KF, 7, 3, 0.65f}}, "19.00@(4,3)"},
      {"K (3,6), own turn, B -0.1", "K (3,6)", true, {{Plane::KF, 7, 3, -0.1f}}, ""},
      {"X (3,6), own turn, B 0.3", "X (3,6)", true, {{Plane::KF, 7, 3, 0.3f}}, "18.50@(5,4)"},
      {"X (3,6), other's turn", "X (3,6)", false, {}, "18.00@(4,4)"},
      {"K (3,5), own turn, B 0.46", "K (3,5)", true, {{Plane::KF, 7, 3, 0.46f}}, "19.50@(9,4)"},
      {"K (3,5), other's turn, B 0.7", "K (3,5)", false, {{Plane::KF, 7, 3, 0.7f}}, ""},
      {"X (3,5), own turn, B 0.2", "X (3,5)", true, {{Plane::KF, 7, 3, 0.2f}}, "18.30@(5,3)"},
      {"X (3,5), own turn, B 0.3 in single precision lies above 0.3", "X (3,5)", true, {{Plane::KF, 7, 3, 0.3f}}, "18.80@(5,4)"},
      {"X (3,5), other's turn", "X (3,5)", false, {}, "18.80@(4,3)"},
      {"a stone on (5,5), own turn", "K (5,5)", true, {}, ""},
      {"a stone on (5,5), other's turn", "X (5,5)", false, {}, ""},
  };
  for (const Corner43Case& t : cases) test::run_corner33(*e, joseki33_7x7_rule_2, t);
}

// Fifteen stones are listed; the implied key stone on (3,3) makes 16. The space that ends the
// first literal keeps the two joined halves apart.
constexpr const char* k16A = "K (2,3) K (2,4) K (3,6) K (5,2) K (5,3) K (5,4) K (6,5) "
                             "X (2,5) X (3,4) X (3,5) X (4,4) X (5,5) X (6,2) X (6,3) X (6,4)";

TEST(Corner33Rules, WholeCorners) {
  GoEngine* e = &test::shared_engine();
  // The 17-stone corner is 16A after the other colour has taken (5,6), the point 16A proposes to
  // both sides. Being named locals, the strings keep their c_str() pointers valid until the last
  // loop is done.
  const std::string p17 = std::string(k16A) + " X (5,6)";
  // (9,4) lies beyond the 7x7 corner, so it doesn't raise the stone count and rule 17 still
  // applies. It only changes the own-turn answer, from (4,3) to (7,5).
  const std::string p17far = p17 + " K (9,4)";
  // This is the same position as k16B in the driver test, which expects the same two points after
  // the merge. A change to one has to be made in the other.
  const char* p16B = "K (3,2) K (3,4) K (4,2) K (5,3) K (5,4) K (7,3) "
                     "X (2,4) X (3,5) X (3,6) X (4,3) X (4,4) X (4,5) X (5,2) X (6,2) X (6,3)";
  const Corner43Case c16[] = {
      {"16A, own turn", k16A, true, {}, "35.00@(5,6)"},
      {"16A, other's turn", k16A, false, {}, "35.00@(5,6)"},
      {"16B, own turn", p16B, true, {}, "29.00@(6,4)"},
      {"16B, other's turn", p16B, false, {}, "29.00@(6,5)"},
  };
  for (const Corner43Case& t : c16) test::run_corner33(*e, joseki33_7x7_rule_16, t);
  const Corner43Case c17[] = {
      {"17, own turn, a same stone on (9,4)", p17far.c_str(), true, {}, "32.00@(7,5)"},
      {"17, own turn", p17.c_str(), true, {}, "32.00@(4,3)"},
      {"17, other's turn", p17.c_str(), false, {}, "32.00@(5,1)"},
  };
  for (const Corner43Case& t : c17) test::run_corner33(*e, joseki33_7x7_rule_17, t);
}

// One position with its expected text for each side to move. The rule must match the number of
// stones inside the 7x7 corner, the implied key stone included: the first sample lists 7 stones
// and runs rule 8.
struct Sample {
  PatternRule rule;
  const char* stones;
  const char* own;
  const char* other;
};

// The single-digit patterns and one written whole-corner pattern of each count
// from 9 to 15: with nothing beyond the corner each yields exactly its proposal.
TEST(Corner33Rules, WrittenWholeCornerPatterns) {
  GoEngine* e = &test::shared_engine();
  // Only the own-turn values 3, 7 and 6 are single digits; the other's-turn values of those
  // patterns are 30, 27 and 26. Some samples follow from one another: the third one for rule 10 is
  // the rule 9 sample after the key colour has played its proposal (3,5).
  const Sample samples[] = {
      {joseki33_7x7_rule_8, "K (3,5) K (4,5) K (5,6) X (3,6) X (4,6) X (5,3) X (5,5)", "3.00@(5,4)", "30.00@(2,5)"},
      {joseki33_7x7_rule_10, "K (2,2) K (4,3) K (5,2) K (7,3) X (2,3) X (2,4) X (3,4) X (4,4) X (5,3)", "7.00@(5,4)",
       "27.00@(4,2)"},
      {joseki33_7x7_rule_10, "K (1,2) K (2,2) K (4,3) K (5,2) X (2,3) X (2,4) X (3,4) X (4,4) X (5,3)", "6.00@(6,3)",
       "26.00@(6,2)"},
      {joseki33_7x7_rule_9, "K (4,2) K (4,4) K (4,5) K (5,3) X (2,3) X (3,2) X (3,4) X (7,3)", "26.50@(3,5)",
       "26.50@(4,3)"},
      {joseki33_7x7_rule_10, "K (3,5) K (4,2) K (4,4) K (4,5) K (5,3) X (2,3) X (3,2) X (3,4) X (7,3)",
       "20.00@(2,4)", "20.00@(4,3)"},
      {joseki33_7x7_rule_11, "K (2,5) K (3,5) K (4,4) K (4,5) K (4,6) X (2,4) X (3,4) X (4,3) X (5,4) X (6,4)",
       "27.00@(3,2)", "27.00@(2,3)"},
      {joseki33_7x7_rule_12, "K (2,2) K (3,2) K (4,3) K (5,2) K (7,3) X (2,3) X (2,4) X (3,4) X (4,2) X (4,4) X (5,3)",
       "26.00@(6,3)", "26.00@(6,2)"},
      {joseki33_7x7_rule_13,
       "K (4,2) K (4,3) K (4,4) K (4,6) K (5,3) K (5,4) X (3,4) X (4,5) X (5,2) X (5,5) X (6,3) X (6,4)",
       "35.00@(3,5)", "35.00@(3,6)"},
      {joseki33_7x7_rule_14,
       "K (1,4) K (2,5) K (3,2) K (3,4) K (4,2) K (6,3) X (2,6) X (3,5) X (3,6) X (4,3) X (4,4) X (5,2) X (5,3)",
       "17.00@(6,2)", "17.00@(6,4)"},
      {joseki33_7x7_rule_15,
       "K (2,3) K (2,4) K (4,3) K (4,6) K (5,4) K (5,5) X (2,5) X (3,4) X (3,5) X (3,6) X (4,4) X (5,2) X (5,3) X (6,4)",
       "30.00@(4,2)", "30.00@(4,7)"},
  };
  for (const Sample& s : samples) {
    // The stones text also serves as the case name, so a failure prints the position itself. No
    // influence is given, so the stones alone must select the pattern.
    test::run_corner33(*e, s.rule, {s.stones, s.stones, true, {}, s.own});
    test::run_corner33(*e, s.rule, {s.stones, s.stones, false, {}, s.other});
  }
}

}  // namespace
}  // namespace tavik
