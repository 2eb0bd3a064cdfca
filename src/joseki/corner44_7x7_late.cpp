#include "joseki/corner44_7x7_late.h"

namespace tavik {

// The 4-4 stone with nine more stones in the 7x7 corner: the 3-3 invasion
// against the low approach and its extensions, the knight's-move approach a
// few moves on, and one answer graded by the influence beyond the third line.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_10) { eval_corner_tree(e, values, xs, ys, board, c, kTree44Rule10); }

// The 4-4 stone with ten more stones in the 7x7 corner: the 3-3 invasion
// fought out under the key stone, and the low approaches on both sides.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_11) { eval_corner_tree(e, values, xs, ys, board, c, kTree44Rule11); }

// The 4-4 stone with eleven more stones in the 7x7 corner: the late stages of
// the 3-3 invasion and of the approach on both sides.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_12) { eval_corner_tree(e, values, xs, ys, board, c, kTree44Rule12); }

// The 4-4 stone with twelve more stones in the 7x7 corner: the late stages of
// the 3-3 invasion and of the approach on both sides.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_13) { eval_corner_tree(e, values, xs, ys, board, c, kTree44Rule13); }

// The crowded 7x7 4-4 corner of 14 stones: the endings on the first and
// second lines.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_14) { eval_corner_tree(e, values, xs, ys, board, c, kTree44Rule14); }

// The crowded 7x7 4-4 corner of 15 stones: the endings on the first and
// second lines.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_15) { eval_corner_tree(e, values, xs, ys, board, c, kTree44Rule15); }

// The crowded 7x7 4-4 corner of 16 stones: the endings on the first and
// second lines.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_16) { eval_corner_tree(e, values, xs, ys, board, c, kTree44Rule16); }

// The crowded 7x7 4-4 corner of 17 stones: two positions answered beyond the
// second line.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_17) { eval_corner_tree(e, values, xs, ys, board, c, kTree44Rule17); }

// The crowded 7x7 4-4 corner of 18 stones: one position.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_18) { eval_corner_tree(e, values, xs, ys, board, c, kTree44Rule18); }

}  // namespace tavik
