#include "joseki/corner_tree.h"

namespace tavik {

// The 4-3 stone with one more stone in the 9x9 corner: approaches, contact
// plays, enclosures and far stones, graded by the influence at the far ends.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_2) { eval_corner_tree(e, values, xs, ys, board, c, kTree43Rule2); }

// The 4-3 stone with two more stones in the 9x9 corner: the approaches and
// enclosures with a third stone, one stone on each side, and the large
// knight's approach against a far stone.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_3) { eval_corner_tree(e, values, xs, ys, board, c, kTree43Rule3); }

// The 4-3 stone with three more stones in the 9x9 corner: replies to the
// approaches and enclosures, and far stones along the two sides.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_4) { eval_corner_tree(e, values, xs, ys, board, c, kTree43Rule4); }

// The 4-3 stone with four more stones in the 9x9 corner: the knight's and
// one-space approaches and enclosures with their replies and far stones.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_5) { eval_corner_tree(e, values, xs, ys, board, c, kTree43Rule5); }

// The 4-3 stone with five more stones in the 9x9 corner: the one-space and
// knight's approaches, the two-space high approach and the enclosures.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_6) { eval_corner_tree(e, values, xs, ys, board, c, kTree43Rule6); }

// The 4-3 stone with six more stones in the 9x9 corner: the knight's and
// one-space approaches and enclosures fought out, with far stones.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_7) { eval_corner_tree(e, values, xs, ys, board, c, kTree43Rule7); }

// The 4-3 stone with seven more stones: fights after the small knight's and
// the one-space high approach, and invasions under the two enclosures with
// far stones along the sides.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_8) { eval_corner_tree(e, values, xs, ys, board, c, kTree43Rule8); }

// The 4-3 stone with eight more stones: fights after the approaches, and
// invasions under the enclosures.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_9) { eval_corner_tree(e, values, xs, ys, board, c, kTree43Rule9); }
// The 4-3 stone with nine more stones: approaches fought out, and the
// enclosures with a wing on each side against an invasion under the key stone.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_10) { eval_corner_tree(e, values, xs, ys, board, c, kTree43Rule10); }
// The 4-3 stone with ten more stones: close fights after an approach.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_11) { eval_corner_tree(e, values, xs, ys, board, c, kTree43Rule11); }
// The 4-3 stone with eleven more stones: close fights after an approach.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_12) { eval_corner_tree(e, values, xs, ys, board, c, kTree43Rule12); }
// The 4-3 stone with twelve more stones: close fights after an approach.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_13) { eval_corner_tree(e, values, xs, ys, board, c, kTree43Rule13); }
// Crowded corners of 14 stones around the 4-3 stone: long local sequences.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_14) { eval_corner_tree(e, values, xs, ys, board, c, kTree43Rule14); }
// Crowded corners of 15 stones around the 4-3 stone.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_15) { eval_corner_tree(e, values, xs, ys, board, c, kTree43Rule15); }
// Crowded corners of 16 stones around the 4-3 stone.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_16) { eval_corner_tree(e, values, xs, ys, board, c, kTree43Rule16); }
// Crowded corners of 17 stones around the 4-3 stone.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_17) { eval_corner_tree(e, values, xs, ys, board, c, kTree43Rule17); }
// Crowded corners of 18 stones around the 4-3 stone.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_18) { eval_corner_tree(e, values, xs, ys, board, c, kTree43Rule18); }
// Crowded corners of 19 stones around the 4-3 stone; the switch never calls it.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_19) { eval_corner_tree(e, values, xs, ys, board, c, kTree43Rule19); }

}  // namespace tavik
