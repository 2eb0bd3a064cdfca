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

}  // namespace tavik
