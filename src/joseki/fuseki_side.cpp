#include "joseki/fuseki_side.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

#include <cstring>

namespace tavik {

namespace {

// The side rules have no key stone: their key cell is the unused cell (0,0),
// which holds the colour to move in a copy of the board.
const TreeRule kNone{0, {0, 0}, nullptr, 0};

// Runs the written patterns of the count, then the authored ones, own stones
// being those of the colour to move.
void run_side(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c, int stones) {
  CornerBoard seen;
  std::memcpy(seen, board, sizeof seen);
  seen[0][0] = c;
  eval_corner_tree(e, values, xs, ys, seen, c, fuseki_side_written(stones));
  eval_corner_tree(e, values, xs, ys, seen, c, fuseki_side_authored(stones));
}

}  // namespace

// The written rule of a half board with this many stones.
const TreeRule& fuseki_side_written(int stones) {
  static const TreeRule* const rules[] = {&kSideRule2,    &kSideWritten3, &kSideWritten4, &kSideWritten5,
                                          &kSideWritten6, &kSideWritten7, &kSideWritten8, &kSideWritten9,
                                          &kSideWritten10};
  return stones >= 2 && stones <= 10 ? *rules[stones - 2] : kNone;
}

// The authored patterns of a half board with this many stones.
const TreeRule& fuseki_side_authored(int stones) {
  static const TreeRule* const rules[] = {&kNone,          &kSideAuthored3, &kSideAuthored4, &kSideAuthored5,
                                          &kSideAuthored6, &kSideAuthored7, &kSideAuthored8, &kSideAuthored9,
                                          &kSideAuthored10};
  return stones >= 2 && stones <= 10 ? *rules[stones - 2] : kNone;
}

// One stone in each corner of the side: the approaches, extensions and enclosures by the influence.
TAVIK_PATTERN_RULE(fuseki_side_rule_2) { run_side(e, values, xs, ys, board, c, 2); }
// Three stones on the side: the answers to an approach and the extensions between the corners.
TAVIK_PATTERN_RULE(fuseki_side_rule_3) { run_side(e, values, xs, ys, board, c, 3); }
// Four stones on the side.
TAVIK_PATTERN_RULE(fuseki_side_rule_4) { run_side(e, values, xs, ys, board, c, 4); }
// Five stones on the side.
TAVIK_PATTERN_RULE(fuseki_side_rule_5) { run_side(e, values, xs, ys, board, c, 5); }
// Six stones on the side.
TAVIK_PATTERN_RULE(fuseki_side_rule_6) { run_side(e, values, xs, ys, board, c, 6); }
// Seven stones on the side.
TAVIK_PATTERN_RULE(fuseki_side_rule_7) { run_side(e, values, xs, ys, board, c, 7); }
// Eight stones on the side: the joseki of the left corner with a stone in the right one.
TAVIK_PATTERN_RULE(fuseki_side_rule_8) { run_side(e, values, xs, ys, board, c, 8); }
// Nine stones on the side.
TAVIK_PATTERN_RULE(fuseki_side_rule_9) { run_side(e, values, xs, ys, board, c, 9); }
// Ten stones on the side.
TAVIK_PATTERN_RULE(fuseki_side_rule_10) { run_side(e, values, xs, ys, board, c, 10); }
// Eleven stones or more on the side: the opening of this side is over, nothing to propose.
TAVIK_PATTERN_RULE(fuseki_side_rule_11) {}
TAVIK_PATTERN_RULE(fuseki_side_rule_12) {}
TAVIK_PATTERN_RULE(fuseki_side_rule_13) {}
TAVIK_PATTERN_RULE(fuseki_side_rule_14) {}
TAVIK_PATTERN_RULE(fuseki_side_rule_15) {}
TAVIK_PATTERN_RULE(fuseki_side_rule_16) {}
TAVIK_PATTERN_RULE(fuseki_side_rule_17) {}
TAVIK_PATTERN_RULE(fuseki_side_rule_18) {}
TAVIK_PATTERN_RULE(fuseki_side_rule_19) {}
TAVIK_PATTERN_RULE(fuseki_side_rule_20) {}

}  // namespace tavik
