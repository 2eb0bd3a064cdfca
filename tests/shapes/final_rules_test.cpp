// The final shape rules, one small position per rule part: each shows the
// candidate C (worth 1000, factor 1.0) moved, capped or rescaled as the part says.
// Black (X) is the side to move; the window is the first orientation, so the
// cell (a, b) is the point a columns right and b rows down of C.
#include <gtest/gtest.h>

#include <cstring>

#include "final_fixture.h"

namespace tavik {
namespace {

using test::at;
using test::FinalPosition;

// One row of the table below. The loop in EveryPartActsOnItsShape lays out the diagram, applies
// the setup, runs the numbered rule once on C and compares the resulting point, factor and value
// with the last fields. A new rule part needs only a new row, with no test code of its own.
struct RuleCase {
  const char* part;
  // Passed to run_final_rule, so it must agree with the number that opens the part text; the text
  // itself only labels failures.
  int rule;
  const char* diagram;
  // Board point of C. Both coordinates count from 1 and y grows downwards, so at(10, 1) puts C on
  // the top edge and at(10, 18) on the second line from the bottom. Rules that depend on the line
  // are reached through this field, not through the diagram.
  test::At c;
  // Runs after the stones are laid out and before the board is copied for the later comparison, so
  // its changes are not mistaken for leftovers of the rule. It is a plain function pointer, so the
  // lambdas in the table cannot capture anything and reach the engine through their argument.
  void (*setup)(FinalPosition&);
  int start;   // the candidate's value before the rule
  // An offset, not a point: with C on (10, 10), the pair -1, 0 expects the candidate on (9, 10).
  // The pair 0, 0 expects it to stay.
  int da, db;  // where the candidate ends up, from C
  float weight;
  // A negative number asks only that the value ends above start, as in 5C and 5D; zero or more
  // must be met exactly.
  int value;
};

// For rows whose diagram is enough. The loop calls setup without a null check, so such rows need a
// real function here.
void none(FinalPosition&) {}

// The own stone (0, 1), played before the opponent's last stone, is in danger
// and C is its saving move; the reason map marks C.
void saving_move_before_last(FinalPosition& p) {
  // Shared by row 6D and by TheSavingMoveFactorOverridesAnEarlierCap, so a change here affects
  // both expectations.
  GoEngine& e = *p.e;
  // The caller's diagram must have a stone directly below C, because its chain number selects both
  // the status entry and the record filled in here.
  const int d = p.chain(0, 1);
  e.dol_status[d] = 2;
  DolRecord* r = e.dol_ptr(d);
  // The move lists of a chain record are filled from index 1, so a count of 1 goes with entry [1],
  // not [0].
  r->save_count = 1;
  r->save_x[1] = p.cx;
  r->save_y[1] = p.cy;
  r->kill_count = 1;
  // The killing move is the point to the right of the stone, different from the saving move on C.
  r->kill_x[1] = p.cx + 1;
  r->kill_y[1] = p.cy + 1;
  e.reason_map1[p.cx][p.cy] = 50;
  // With five moves played, entry 5 is the opponent's last move and entry 4 the own move before
  // it. Entry 4 therefore has to be the stone below C, at (cx, cy + 1).
  e.move_number = 5;
  e.move_x[4] = p.cx;
  e.move_y[4] = p.cy + 1;
}

// The group of the chain on (a, b) from C, with a safety.
void group(FinalPosition& p, int m, int a, int b, float saf) { test::set_group(*p.e, m, {p.chain(a, b)}, saf); }

// Rows are independent of each other and may stand in any order. The chain and group helpers take
// offsets from C, while force_map and trial_move_value are indexed by board points, so moving a
// row's C means recalculating those indices too.
const RuleCase kCases[] = {
    {"1A: beside the two-liberty stone, backed by (1, -1)", 1, R"(
        . . . X .
        . . C X .
        . X O . .
        . O . . .
     )", at(10, 10),
     [](FinalPosition& p) {
       // The chain at (-1, 1) is the black stone with two liberties, (-2, 1) and (-1, 0); the
       // second is where the candidate is expected to go. The next line sets an entry of the white
       // stone to its right, not of this one.
       p.e->dol_value2[p.chain(-1, 1)] = 10.0f;
       p.e->hogu_face[p.chain(0, 1)] = 4;
     }, 1000, -1, 0, 1.0f, 1000},
    {"1B: beside the two-liberty stone, (1, -1) own and (1, 0) open", 1, R"(
        . . . X .
        . . C . .
        . X O O .
        . O . . .
     )", at(10, 10),
     [](FinalPosition& p) {
       p.e->dol_value2[p.chain(-1, 1)] = 10.0f;
       p.e->hogu_face[p.chain(0, 1)] = 4;
       // Board point (8, 8) is the offset (-2, -2) from C on (10, 10). Positive values are black's
       // side of the map, negative ones white's.
       p.e->force_map[8][8] = 0.8f;  // own ground behind the cut
     },
     1000, -1, 0, 1.0f, 1000},
    {"2: knight's move from a lone stone touching an enemy stone", 2, R"(
        . O X
        . . .
        . C .
     )", at(10, 10), none, 1000, 0, 0, 0.8f, 1000},
    {"2: the same, backed by a second own stone", 2, R"(
        . . X
        . . .
        . O X
        . . .
        . C .
     )", at(10, 12), none, 1000, 0, 0, 0.6f, 1000},
    {"3A: between the enemy stones, the point (-2, 0)", 3, R"(
        . . . . . . .
        . . . . . . .
        . . . C O O .
        . X O O X . .
        . . X X . . .
     )", at(10, 3), none, 1000, -2, 0, 1.0f, 1000},
    {"3C: the enemy stone with two liberties between own stones", 3, R"(
        . . C . .
        . . O X .
        . . X O .
     )", at(10, 10), [](FinalPosition& p) { group(p, 1, 0, 2, 0.5f); }, 1000, 1, 0, 1.0f, 1000},
    {"3E: between two enemy stones, open below", 3, R"(
        . . . . .
        . . . O .
        . O C O .
        . . X . .
        . . . . .
     )", at(10, 10), none, 1000, 0, 0, 0.9f, 1000},
    {"3F: beside an own stone between enemy stones", 3, R"(
        . . . . .
        . O . O .
        . O C X .
        . O . . .
     )", at(10, 10), none, 1000, 0, 0, 1.0f, 600},
    {"3G: the enemy closes above as well (with the cap of E)", 3, R"(
        . . . . .
        . O . O .
        . O C O .
        . . X . .
        . . . . .
     )", at(10, 10), none, 1000, 0, 0, 0.8f, 700},
    {"3B: between the enemy stones, the point (-3, 0)", 3, R"(
        . . . . . . . .
        . . . . . . . .
        . . . . C O O .
        . X O O O X . .
        . . X X X . . .
     )", at(10, 3), none, 1000, -3, 0, 1.0f, 1000},
    {"3D: beside a short enemy stone that presses a small own group", 3, R"(
        . C O X .
        . . . . .
     )", at(10, 1),
     [](FinalPosition& p) {
       GoEngine& e = *p.e;
       // Group 1 is the white stone next to C and group 2 the black stone beyond it. The values
       // written below go to different groups: ext_value to the white one, size_weight to the
       // black one.
       test::set_group(e, 1, {p.chain(1, 0)}, 0.5f);
       test::set_group(e, 2, {p.chain(2, 0)}, 0.27f);  // the peak of the weighting curve
       e.mal_ptr(1)->ext_value = 0.3f;
       e.mal_ptr(2)->size_weight = 30.0f;
     },
     1000, 0, 0, 0.475f, 1000},
    {"4A: on the third line beside a safe enemy stone", 4, R"(
        . . C .
        . O X .
        X X O .
     )", at(10, 3), [](FinalPosition& p) { group(p, 1, -1, 2, 0.5f); }, 1000, 0, 0, 1.0f, 1120},
    {"4A: the same in the centre", 4, R"(
        . . C .
        . O X .
        X X O .
     )", at(10, 10), [](FinalPosition& p) { group(p, 1, -1, 2, 0.5f); }, 1000, 0, 0, 1.0f, 1080},
    {"4A: the same without (-2, 2)", 4, R"(
        . . C .
        . O X .
        . X O .
     )", at(10, 10), [](FinalPosition& p) { group(p, 1, -1, 2, 0.5f); }, 1000, 0, 0, 1.0f, 1050},
    {"4B: a loose link of two own chains", 4, R"(
        . . . . .
        . . . . .
        . . C . .
        X . X . .
        . . . . .
     )", at(10, 10),
     [](FinalPosition& p) { set_dol_link_at(*p.e, p.chain(0, 1), p.chain(-2, 1), 0.5f); }, 1000, 0, 0, 0.7f, 1000},
    {"5A: on the second line beside an own stone", 5, R"(
        . . . . .
        . . C . X
        . . X . .
     )", at(10, 2), none, 1000, 0, 0, 0.85f, 1000},
    {"5B: on the fourth line between two enemy stones", 5, R"(
        . O . O . .
        . X C . . X
     )", at(9, 4), none, 1000, 1, 0, 1.0f, 1000},
    {"5C: the push between two own stones, raised", 5, R"(
        . X . O .
        . C . . .
        . X X . .
     )", at(10, 10),
     [](FinalPosition& p) {
       // Both safeties concern the white stone at (2, -1): 0.5 for its group and 0.9 for the chain
       // itself. The candidate is expected on (1, -1), between that stone and the black one at (0,
       // -1).
       group(p, 1, 2, -1, 0.5f);
       p.e->dol_ptr(p.chain(2, -1))->safety = 0.9f;
     },
     1000, 1, -1, 1.0f, -1},
    {"5D: the hane from the corner of two own chains", 5, R"(
        . . . . .
        . O X . .
        . X C . .
        . . . . .
     )", at(10, 10), [](FinalPosition& p) { p.e->trial_move_value[11][10] = 7.0f; }, 1000, 1, 0, 1.0f, -1},
    {"5E: on the fourth line under three enemy stones", 5, R"(
        X . O . O O
        . . . C X .
     )", at(10, 4), none, 1000, -1, 0, 1.0f, 1000},
    {"5F: the step up beside an own stone pressed by two enemy stones", 5, R"(
        . . . .
        X X C O
        . O . .
     )", at(10, 10), [](FinalPosition& p) { group(p, 1, -1, 0, 0.8f); }, 1000, 0, 1, 1.0f, 1000},
    {"5G: the knight's move between two own stones", 5, R"(
        . C . .
        . . . .
        . X . X
     )", at(10, 10), none, 1000, 1, -1, 1.0f, 1000},
    {"5H: one line further from the own stones", 5, R"(
        . C . .
        . . . .
        . X X .
     )", at(10, 10), none, 1000, 0, -1, 1.0f, 1000},
    {"6A: the first-line hane under a short own chain", 6, R"(
        . C O . O
        . . X O .
        . . X O .
        . . O . .
     )", at(10, 1),
     [](FinalPosition& p) {
       p.e->dol_ptr(p.chain(3, 0))->safety = 0.96f;
       p.e->dol_ptr(p.chain(2, 1))->safety = 0.96f;
       // Offset (-1, 1) from C on (10, 1), the point to the left of the expected destination (0,
       // 1).
       p.e->force_map[9][2] = 0.6f;
     },
     1000, 0, 1, 1.0f, 1000},
    {"6B: the first-line point under two short own chains", 6, R"(
        O O C .
        . X . .
        . . X .
        . . O X
     )", at(10, 1), [](FinalPosition& p) { p.e->hogu_face[p.chain(-1, 0)] = 4; }, 1000, 1, 1, 1.0f, 1000},
    {"6C: a two-liberty own stone between enemy stones", 6, R"(
        . . . O O
        . . C X O
        . . O . .
     )", at(10, 10), none, 1000, 0, 0, 0.75f, 1000},
    {"6D: the saving move of the stone before the opponent's last", 6, R"(
        . . .
        . C .
        . X .
     )", at(10, 2),
     saving_move_before_last, 1000, 0, 0, 1.3f, 1000},
    {"7A: on the first line, the point under the own stone", 7, R"(
        . . . C .
        . O X . .
        . . O X .
     )", at(10, 1), none, 1000, 0, 1, 1.0f, 1000},
    {"7B: the descent beside an enemy stone", 7, R"(
        . . .
        O C .
        . X X
     )", at(10, 10), none, 1000, 0, -1, 1.0f, 1000},
    {"7C: on the second line, between the own stones", 7, R"(
        . . . .
        . . C .
        X . . O
        . . X .
     )", at(10, 2), [](FinalPosition& p) { p.e->hogu_face[p.chain(1, 1)] = 5; }, 1000, 0, 1, 1.0f, 1000},
    {"7D: on the second line, beside the own stone instead", 7, R"(
        . . . . .
        . . C . .
        . X O . .
        . . O . O
     )", at(10, 2), [](FinalPosition& p) { p.e->force_map[12][1] = -0.6f; }, 1000, -1, 0, 1.0f, 1000},
    {"7E: the liberty of the own stone in atari, worth little", 7, R"(
        . . . .
        . O X C
        O X O .
        . . . .
     )", at(10, 10), none, 1000, 0, 0, 0.7f, 1000},
    {"7F: on the second line under two enemy stones", 7, R"(
        . . . .
        . . C .
        . O O X
        . . X .
     )", at(10, 2), [](FinalPosition& p) { group(p, 1, 1, 1, 0.7f); }, 2200, 0, 0, 1.0f, 1900},
    {"7G: on the second line, the hane towards enemy ground", 7, R"(
        X . O
        . C .
     )", at(10, 18),
     [](FinalPosition& p) {
       group(p, 1, -1, -1, 0.7f);
       group(p, 2, 1, -1, 0.9f);
       // With C on (10, 18) this is the offset (-2, 0), on black's side, and the next line marks
       // (1, -3) on white's side, the direction in which the candidate moves.
       p.e->force_map[8][18] = 0.6f;
       p.e->force_map[11][15] = -0.4f;
     },
     1000, 1, 0, 1.0f, 1150},
    {"7H: the throw-in three lines above the first line", 7, R"(
        . . . . .
        X X O . X
        . O X O .
        . . C . .
     )", at(10, 5), none, 1000, 1, -2, 1.0f, 1000},
    {"8A: on the fourth line, the hane beside firm stones", 8, R"(
        X . . . .
        . . O O X
        . X X C .
     )", at(10, 4),
     [](FinalPosition& p) {
       // Colour 1 is black and chain numbers start at 1. The loop covers the three separate black
       // chains of the diagram, including the lone stone at the upper left.
       for (int d = 1; d <= p.e->dolnumber; ++d)
         if (p.e->color_of_dol[d] == 1) p.e->dol_ptr(d)->safety = 0.95f;
     },
     1000, 1, 0, 1.0f, 1000},
    {"8B: behind the own stone between enemy stones", 8, R"(
        X O O
        O X C
        . . .
     )", at(10, 10), none, 1000, -1, 1, 1.0f, 1000},
    {"9: the second-line cut at (3, 0), read out", 9, R"(
        . . . . . .
        . C O X . .
        . X X O X O
        . . X O . .
     )", at(10, 2), none, 1000, 3, 0, 1.0f, 1000},
    {"10A: on the third line, the point below", 10, R"(
        . . . .
        . . . .
        . C . X
        . O . .
     )", at(10, 3), none, 1000, 0, -1, 1.0f, 1000},
    {"10B: on the third line beside two enemy stones", 10, R"(
        . X . .
        O O C X
     )", at(10, 3), none, 1000, 0, -1, 1.0f, 1000},
    {"10C: away from the edge, towards the point worth a stone", 10, R"(
        . C O
        . . .
        X X .
     )", at(10, 10),
     [](FinalPosition& p) {
       GoEngine& e = *p.e;
       // C itself and the point above it, (0, -1), get the same trial value, so the expected move
       // is not explained by a difference between these two entries.
       e.trial_move_value[10][10] = 9.0f;
       e.trial_move_value[10][9] = 9.0f;
       e.dol_ptr(p.chain(0, 2))->safety = 0.95f;
       group(p, 1, 0, 2, 0.7f);
     },
     1000, 0, -1, 1.0f, 1000},
    {"10D: on the third line, the diagonal point between enemy stones", 10, R"(
        . . . O
        O C . .
        . X . X
     )", at(10, 3), none, 1000, 1, -1, 1.0f, 1000},
    {"10E: the same shape one column over", 10, R"(
        . . . O
        O . C .
        . X . X
     )", at(10, 3), none, 1000, 0, -1, 1.0f, 1000},
};

TEST(FinalShapeRules, EveryPartActsOnItsShape) {
  for (const RuleCase& c : kCases) {
    FinalPosition p = test::final_position(c.diagram, c.c);
    c.setup(p);
    GoEngine& e = *p.e;
    IntMap pan_before;
    // Copied after the setup and before the rule, so the comparison below sees only what the rule
    // itself leaves behind.
    std::memcpy(pan_before, e.pan, sizeof pan_before);
    const int dols_before = e.dolnumber;
    int faces_before[kDolCap];
    std::memcpy(faces_before, e.dol_face, sizeof faces_before);
    // The moved point comes back in r, while p.cx and p.cy stay on C and serve as the origin for
    // the expected offsets.
    const test::RuleResult r = test::run_final_rule(e, c.rule, p.cx, p.cy, c.start);
    // The window is printed only for a failing case.
    auto why = [&] { return std::string(c.part) + "\n" + test::window_text(e, p.cx, p.cy); };
    EXPECT_EQ(r.x, p.cx + c.da) << why();
    EXPECT_EQ(r.y, p.cy + c.db) << why();
    EXPECT_FLOAT_EQ(r.weight, c.weight) << why();
    // The negative marker in the row switches from an exact match to "raised above start".
    if (c.value >= 0) EXPECT_EQ(r.value, c.value) << why();
    else EXPECT_GT(r.value, c.start) << why();
    EXPECT_EQ(std::memcmp(pan_before, e.pan, sizeof pan_before), 0) << c.part << ": every trial stone is taken back";
    EXPECT_EQ(dols_before, e.dolnumber) << c.part;
    // Chain numbers start at 1, so entry 0 is not compared. A rule that restored the stones but
    // not the chain data would pass the board comparison and fail here.
    for (int d = 1; d <= e.dolnumber; ++d) EXPECT_EQ(faces_before[d], e.dol_face[d]) << c.part << " chain " << d;
  }
}


// Runs rule 1 on the same candidate as first, second and third of the list. At level 3 the first
// two move from (10, 2) to (9, 2), and the third stays on (10, 2).
TEST(FinalShapeRules, TheCutReadRunsOnlyForTheTopCandidatesOfTheLevel) {
  // On the second line beside the two-liberty stone (9,3): the white cut at
  // (9,2) joins the white stones on its left, so black takes that point.
  FinalPosition p = test::final_position(R"(
      . . . . X
      O O . C X
      . . X O .
      . . O . .
  )", at(10, 2));
  GoEngine& e = *p.e;
  e.dol_value2[p.chain(-1, 1)] = 10.0f;
  e.hogu_face[p.chain(0, 1)] = 4;
  e.level = 3;
  // One position serves all three runs, which relies on the rule taking back its trial stones;
  // only the place k in the list changes.
  for (int k : {1, 2, 3}) {
    const test::RuleResult r = test::run_final_rule(e, 1, p.cx, p.cy, 1000, k);
    EXPECT_EQ(r.x, k <= 2 ? 9 : 10) << "candidate " << k;
    EXPECT_EQ(r.y, 2);
  }
}

// The last argument is the factor an earlier rule has left, here 0.5. The saving move replaces it:
// the result is 1.3, neither 0.5 x 1.3 = 0.65 nor the smaller of the two.
TEST(FinalShapeRules, TheSavingMoveFactorOverridesAnEarlierCap) {
  FinalPosition p = test::final_position(R"(
      . C .
      . X .
  )", at(10, 2));
  saving_move_before_last(p);
  GoEngine& e = *p.e;
  EXPECT_FLOAT_EQ(test::run_final_rule(e, 6, p.cx, p.cy, 1000, 1, 0.5f).weight, 1.3f);
  // A mark of 12 on C's own point keeps the saving-move factor from being applied, so the earlier
  // 0.5 survives although the rest of the position is unchanged.
  e.point_mark[10][2] = 12;
  EXPECT_FLOAT_EQ(test::run_final_rule(e, 6, p.cx, p.cy, 1000, 1, 0.5f).weight, 0.5f);
}

// The counterpart of row 5D, with the same stones and the same trial value at (11, 10). There the
// unmoved candidate goes to (11, 10) and gains value; here the last two arguments say it already
// stands on (9, 11), and both point and value must stay.
TEST(FinalShapeRules, TheHaneFromTheCornerWaitsForAnUnmovedCandidate) {
  FinalPosition p = test::final_position(R"(
      . . . . .
      . O X . .
      . X C . .
      . . . . .
  )", at(10, 10));
  GoEngine& e = *p.e;
  e.trial_move_value[11][10] = 7.0f;
  // An earlier orientation has moved the candidate to (9,11).
  const test::RuleResult r = test::run_final_rule(e, 5, p.cx, p.cy, 1000, 1, 1.0f, 9, 11);
  EXPECT_EQ(r.x, 9);
  EXPECT_EQ(r.y, 11);
  EXPECT_EQ(r.value, 1000);
}

// For 2200 the excess is 1000, giving 1200 + 0.7 x 1000 = 1900. Exactly 1200 has no excess and
// stays. The case of 900 guards the condition: the same formula without it would give 1200 - 0.7 x
// 300 = 990 and raise a low value.
TEST(FinalShapeRules, ASecondLineValueAbove1200IsDamped) {
  FinalPosition p = test::final_position(R"(
      . . . .
      . . C .
      . O O X
      . . X .
  )", at(10, 2));
  // The group belongs to the black stone at (1, 1), to the right of the white chain, as in row 7F.
  test::set_group(*p.e, 1, {p.chain(1, 1)}, 0.7f);
  struct Case {
    int value;
    int damped;
  };
  // The white chain below has 4 liberties: the part above 1200 counts 0.7.
  for (const Case c : {Case{2200, 1900}, Case{1200, 1200}, Case{900, 900}})
    EXPECT_EQ(test::run_final_rule(*p.e, 7, p.cx, p.cy, c.value).value, c.damped) << c.value;
}

}  // namespace
}  // namespace tavik
