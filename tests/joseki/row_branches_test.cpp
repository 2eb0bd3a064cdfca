// Every transcribed row fires through its rule: the position that the row
// names, with its plane tests met, gets the row's answer from the rule.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "joseki/corner_rows.h"
#include "joseki_fixture.h"
#include "support/diagram.h"

namespace tavik {
namespace {

// Ties a set of rows to the rule that must answer them. A set may serve two rules, as kRule2Rows
// does with the keys (5,3) and (5,4), and a rule may draw on two sets, as the 5-3 rule for 3 does
// with its own rows and the far stones.
struct RuleRows {
  const char* name;
  const RowSet& set;
  PatternRule rule;
  // The cell of the key stone. Rows do not list it among their stones, so lay_out places it
  // separately.
  Cell key;
};

// Lays out the row's stones (the first point of every alternative) and meets its plane tests.
void lay_out(GoEngine& e, const CornerRow& r, Cell key, int v, CornerBoard& board) {
  std::memset(board, 0, sizeof board);
  // The engine is reused for every row, so values set to meet one row's tests must not remain for
  // the next.
  std::memset(e.oriented_force, 0, sizeof e.oriented_force);
  std::memset(e.oriented_strength, 0, sizeof e.oriented_strength);
  std::memset(e.oriented_near8, 0, sizeof e.oriented_near8);
  board[key.a][key.b] = v;
  // K stones take the key stone's colour and O stones the other one. The colour to move plays no
  // part in the layout.
  for (int i = 0; i < r.nk; ++i) board[r.k[i].alt[0].a][r.k[i].alt[0].b] = v;
  for (int i = 0; i < r.no; ++i) board[r.o[i].alt[0].a][r.o[i].alt[0].b] = -v;
  for (int i = 0; i < r.nc; ++i) {
    const Condition& t = r.cond[i];
    switch (t.test) {
      case Test::Near8One: e.oriented_near8[t.at.a][t.at.b] = 1; break;
      // The cast drops any fraction, and the step of one then puts the value strictly past the
      // limit: 40 gives 41 here and 39 in the case below.
      case Test::StrengthAbove: e.oriented_strength[t.at.a][t.at.b] = static_cast<int>(t.lo) + 1; break;
      case Test::StrengthBelow:
      // For the outside test, a value under the lower limit is enough, so both cases share this
      // line.
      case Test::StrengthOutside: e.oriented_strength[t.at.a][t.at.b] = static_cast<int>(t.lo) - 1; break;
      // The factor v turns the limit to the key stone's side. A limit of 0.2 gives 0.15 for a
      // black key and -0.15 for a white one; the 0.05 margin keeps rounding to single precision
      // from deciding the test.
      case Test::ForceBelow: e.oriented_force[t.at.a][t.at.b] = static_cast<float>(v * (t.lo - 0.05)); break;
      case Test::ForceAtLeast: e.oriented_force[t.at.a][t.at.b] = static_cast<float>(v * (t.lo + 0.05)); break;
    }
  }
}

TEST(RuleRowBranches, EveryRowFiresThroughItsRuleForBothKeyColours) {
  auto e = test::new_engine();
  const RuleRows rules[] = {
      {"5-3 rule 2", kRule2Rows, joseki53_9x9_rule_2, {5, 3}},
      {"5-4 rule 2", kRule2Rows, joseki54_9x9_rule_2, {5, 4}},
      {"5-3 rule 3", kRows53Rule3, joseki53_9x9_rule_3, {5, 3}},
      {"5-3 rule 3 far stones", kFarStoneRows, joseki53_9x9_rule_3, {5, 3}},
      {"5-4 rule 3", kRows54Rule3, joseki54_9x9_rule_3, {5, 4}},
      {"5-4 rule 3 far stones", kFarStoneRows, joseki54_9x9_rule_3, {5, 4}},
      {"5-3 rule 7", kRows53Rule7, joseki53_9x9_rule_7, {5, 3}},
      {"5-3 rule 9", kRows53Rule9, joseki53_9x9_rule_9, {5, 3}},
      {"5-3 rule 11", kRows53Rule11, joseki53_9x9_rule_11, {5, 3}},
      {"5-4 rule 4", kRows54Rule4, joseki54_9x9_rule_4, {5, 4}},
      {"5-4 rule 5", kRows54Rule5, joseki54_9x9_rule_5, {5, 4}},
      {"5-4 rule 6", kRows54Rule6, joseki54_9x9_rule_6, {5, 4}},
      {"5-4 rule 7", kRows54Rule7, joseki54_9x9_rule_7, {5, 4}},
      {"5-4 rule 9", kRows54Rule9, joseki54_9x9_rule_9, {5, 4}},
      {"5-4 rule 10", kRows54Rule10, joseki54_9x9_rule_10, {5, 4}},
      {"5-4 rule 11", kRows54Rule11, joseki54_9x9_rule_11, {5, 4}},
      {"4-3 rule 2", kRows43Rule2, joseki43_7x7_rule_2, {4, 3}},
      {"4-3 rule 3", kRows43Rule3, joseki43_7x7_rule_3, {4, 3}},
      {"4-3 rule 4", kRows43Rule4, joseki43_7x7_rule_4, {4, 3}},
      {"4-3 rule 5", kRows43Rule5, joseki43_7x7_rule_5, {4, 3}},
      {"4-3 rule 6", kRows43Rule6, joseki43_7x7_rule_6, {4, 3}},
      {"4-3 rule 7", kRows43Rule7, joseki43_7x7_rule_7, {4, 3}},
      {"4-3 rule 8", kRows43Rule8, joseki43_7x7_rule_8, {4, 3}},
      {"4-3 rule 9", kRows43Rule9, joseki43_7x7_rule_9, {4, 3}},
      {"4-3 rule 10", kRows43Rule10, joseki43_7x7_rule_10, {4, 3}},
      {"4-3 rule 11", kRows43Rule11, joseki43_7x7_rule_11, {4, 3}},
  };
  for (const RuleRows& rr : rules)
    for (int i = 0; i < rr.set.count; ++i) {
      const CornerRow& r = rr.set.rows[i];
      for (int v : {1, -1})
        for (int c : {1, -1}) {
          // A row for either side always applies. Otherwise the two comparisons must agree: an Own
          // row needs c == v, and a row for the other side needs c != v, so v = 1 with c = -1
          // suits the latter. Each such row thus gets two positive and two negative runs.
          const bool turn_ok = r.turn == Turn::Either || (r.turn == Turn::Own) == (c == v);
          CornerBoard board;
          lay_out(*e, r, rr.key, v, board);
          PatternCandidates cand = {};
          e->pattern_count = 0;
          // Cleared before the call so that a reason of 1 found afterwards comes from this row's
          // run.
          e->move_reason = 0;
          rr.rule(*e, cand.values, cand.xs, cand.ys, board, c);
          const std::string got = test::candidates_text(*e, cand);
          char want[48];
          std::snprintf(want, sizeof want, "%.2f@(%d,%d)", r.value, r.point.a, r.point.b);
          // The answer is searched for among all candidates, since other rows of the rule may
          // match the same stones. The values are compared exactly; the two-decimal text in want
          // serves only the message.
          bool found = false;
          for (int k = 1; k <= e->pattern_count; ++k)
            found |= cand.values[k] == r.value && cand.xs[k] == r.point.a && cand.ys[k] == r.point.b;
          if (turn_ok) {
            EXPECT_TRUE(found) << rr.name << " row " << i + 1 << " key " << v << " to move " << c << ": " << got
                               << " lacks " << want;
            if (r.flags & kRowSetsReason) EXPECT_EQ(e->move_reason, 1) << rr.name << " row " << i + 1;
          } else if (r.turn != Turn::Either) {
            // With the wrong side to move, the run fails only if the row's answer is the sole
            // candidate. The same answer beside others is accepted.
            EXPECT_FALSE(found && e->pattern_count == 1) << rr.name << " row " << i + 1 << " fired for the wrong turn";
          }
        }
    }
}

}  // namespace
}  // namespace tavik
