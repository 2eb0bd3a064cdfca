#include "joseki/corner44_10x10.h"

namespace tavik {

// Seven stones: the low approach against the knight's move, the one-point
// jump and the pincers, the key colour's own (3,6) with X (4,2), and the 3-3
// invasion beside the enclosures.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_7) { eval_corner_leaves(e, values, xs, ys, board, c, kCorner10Rule7); }

// Eight stones: the low approach a few moves deeper, the key colour's (3,6)
// under X (4,2), and the enclosures against the 3-3 stones.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_8) { eval_corner_leaves(e, values, xs, ys, board, c, kCorner10Rule8); }

// Nine stones: the low approach against the enclosure and the pincers, then
// the shapes under the 3-3 point with (3,6) of either state.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_9) { eval_corner_leaves(e, values, xs, ys, board, c, kCorner10Rule9); }

// Ten stones: the low approach, the key colour's own (3,6) against X (4,2),
// and the fights under the 3-3 point.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_10) { eval_corner_leaves(e, values, xs, ys, board, c, kCorner10Rule10); }

// Eleven stones: the low approach, one position reading the stones just
// above the region, and the side block on (3,9).
TAVIK_PATTERN_RULE(joseki44_10x10_rule_11) { eval_corner_leaves(e, values, xs, ys, board, c, kCorner10Rule11); }

// Twelve stones: the low approach, the key colour's own (3,6), and the fights
// on the lower edge graded by the influence at (9,3).
TAVIK_PATTERN_RULE(joseki44_10x10_rule_12) { eval_corner_leaves(e, values, xs, ys, board, c, kCorner10Rule12); }

// Thirteen stones: the fights on the second line under the approach.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_13) { eval_corner_leaves(e, values, xs, ys, board, c, kCorner10Rule13); }

// Fourteen stones: the fights on the second line, the key colour's own (3,6).
TAVIK_PATTERN_RULE(joseki44_10x10_rule_14) { eval_corner_leaves(e, values, xs, ys, board, c, kCorner10Rule14); }

// Fifteen stones: the fights on the second line; the last four leaves
// leave one stone of the count free.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_15) { eval_corner_leaves(e, values, xs, ys, board, c, kCorner10Rule15); }

// Sixteen stones: four positions of the approach branch.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_16) { eval_corner_leaves(e, values, xs, ys, board, c, kCorner10Rule16); }

// Seventeen stones: four positions, each answered for both turns.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_17) { eval_corner_leaves(e, values, xs, ys, board, c, kCorner10Rule17); }

// Eighteen stones: the corner is too full for the rules; nothing is proposed.
const LeafRule kCorner10Rule18 = {18, nullptr, 0};
// Eighteen stones propose nothing.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_18) { eval_corner_leaves(e, values, xs, ys, board, c, kCorner10Rule18); }

}  // namespace tavik
