#include "joseki/corner33.h"

namespace tavik {

namespace {

const TreeRule kNone{0, {3, 3}, nullptr, 0};

// Runs the written patterns of the count, then the authored ones.
void run33(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c, int stones) {
  eval_corner_tree(e, values, xs, ys, board, c, corner33_written(stones));
  eval_corner_tree(e, values, xs, ys, board, c, corner33_authored(stones));
}

}  // namespace

// The written rule of a 3-3 corner with this many stones.
const TreeRule& corner33_written(int stones) {
  static const TreeRule* const rules[] = {
      &kNone, &kTree33Rule1, &kTree33Rule2, &kNone, &kNone, &kNone, &kNone, &kNone, &kTree33Written8,
      &kTree33Written9, &kTree33Written10, &kTree33Written11, &kTree33Written12, &kTree33Written13,
      &kTree33Written14, &kTree33Written15, &kTree33Rule16, &kTree33Rule17};
  return stones >= 1 && stones <= 17 ? *rules[stones] : kNone;
}

// The authored patterns of a 3-3 corner with this many stones.
const TreeRule& corner33_authored(int stones) {
  static const TreeRule* const rules[] = {
      &kNone, &kNone, &kNone, &kTree33Authored3, &kTree33Authored4, &kTree33Authored5, &kTree33Authored6,
      &kTree33Authored7, &kTree33Authored8, &kTree33Authored9, &kTree33Authored10, &kTree33Authored11,
      &kTree33Authored12, &kTree33Authored13, &kTree33Authored14, &kTree33Authored15, &kNone, &kNone};
  return stones >= 1 && stones <= 17 ? *rules[stones] : kNone;
}

// The lone 3-3 stone: the extensions by the influence on both sides for its
// owner, the approaches and the shoulder hit for the other side.
TAVIK_PATTERN_RULE(joseki33_7x7_rule_1) { run33(e, values, xs, ys, board, c, 1); }
// The 3-3 stone with one more stone: the extensions beside an own stone and the
// answers to an approach, graded by the influence along the first edge.
TAVIK_PATTERN_RULE(joseki33_7x7_rule_2) { run33(e, values, xs, ys, board, c, 2); }
// The 3-3 stone with two more stones: approaches and their answers, the
// invasion under a 4-4 stone, read with the stones along both edges.
TAVIK_PATTERN_RULE(joseki33_7x7_rule_3) { run33(e, values, xs, ys, board, c, 3); }
// The 3-3 corner with 4 stones: the first blocks and hanes of the invasion.
TAVIK_PATTERN_RULE(joseki33_7x7_rule_4) { run33(e, values, xs, ys, board, c, 4); }
// The 3-3 corner with 5 stones: the hanes and crawls of the invasion and the approach.
TAVIK_PATTERN_RULE(joseki33_7x7_rule_5) { run33(e, values, xs, ys, board, c, 5); }
// The 3-3 corner with 6 stones: the double hanes and their connections.
TAVIK_PATTERN_RULE(joseki33_7x7_rule_6) { run33(e, values, xs, ys, board, c, 6); }
// The 3-3 corner with 7 stones: the connections and the first edge moves.
TAVIK_PATTERN_RULE(joseki33_7x7_rule_7) { run33(e, values, xs, ys, board, c, 7); }
// The 3-3 corner with 8 stones, among them the pattern whose own-turn move
// ranks in the low-value band.
TAVIK_PATTERN_RULE(joseki33_7x7_rule_8) { run33(e, values, xs, ys, board, c, 8); }
// The 3-3 corner with 9 stones: the endings of the invasion and their edge moves.
TAVIK_PATTERN_RULE(joseki33_7x7_rule_9) { run33(e, values, xs, ys, board, c, 9); }
// The 3-3 corner with 10 stones, with the two patterns of the low-value bands.
TAVIK_PATTERN_RULE(joseki33_7x7_rule_10) { run33(e, values, xs, ys, board, c, 10); }
// The 3-3 corner with 11 stones.
TAVIK_PATTERN_RULE(joseki33_7x7_rule_11) { run33(e, values, xs, ys, board, c, 11); }
// The 3-3 corner with 12 stones.
TAVIK_PATTERN_RULE(joseki33_7x7_rule_12) { run33(e, values, xs, ys, board, c, 12); }
// The 3-3 corner with 13 stones.
TAVIK_PATTERN_RULE(joseki33_7x7_rule_13) { run33(e, values, xs, ys, board, c, 13); }
// The 3-3 corner with 14 stones.
TAVIK_PATTERN_RULE(joseki33_7x7_rule_14) { run33(e, values, xs, ys, board, c, 14); }
// The 3-3 corner with 15 stones.
TAVIK_PATTERN_RULE(joseki33_7x7_rule_15) { run33(e, values, xs, ys, board, c, 15); }
// The 3-3 corner with 16 stones: two whole-corner fights after an other stone on the 4-4 point.
TAVIK_PATTERN_RULE(joseki33_7x7_rule_16) { run33(e, values, xs, ys, board, c, 16); }
// The 3-3 corner with 17 stones: the first fight of 16 stones one move on.
TAVIK_PATTERN_RULE(joseki33_7x7_rule_17) { run33(e, values, xs, ys, board, c, 17); }

}  // namespace tavik
