#include "joseki/corner_tree.h"

namespace tavik {

// The lone 4-4 stone in the 7x7 corner: the enclosure when the key side holds
// the other edge, the approaches and the 3-3 invasion graded by the influence.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_1) { eval_corner_tree(e, values, xs, ys, board, c, kTree44Rule1); }

// The 4-4 stone with one more stone in the 7x7 corner: the approaches, the
// 3-3 invasion, the enclosures and the far stones on the third line.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_2) { eval_corner_tree(e, values, xs, ys, board, c, kTree44Rule2); }

// The 4-4 stone with two more stones in the 7x7 corner: the low approach
// with a third stone of either side, the enclosures against an approach or
// an invasion, and stones of both sides on the third and fourth lines.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_3) { eval_corner_tree(e, values, xs, ys, board, c, kTree44Rule3); }

// The 4-4 stone with three more stones in the 7x7 corner: the low approach
// with two more stones, the enclosures with the 3-3 invasion and the stones
// under them, the approaches on the fourth line and the pincers.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_4) { eval_corner_tree(e, values, xs, ys, board, c, kTree44Rule4); }

// The 4-4 stone with four more stones in the 7x7 corner: the low approach
// against the pincer and the enclosure, the 3-3 invasion with its hane and
// extensions, and the enclosures with the second-line stones.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_5) { eval_corner_tree(e, values, xs, ys, board, c, kTree44Rule5); }

// The 4-4 stone with five more stones in the 7x7 corner: the 3-3 invasion
// beside the enclosures, the knight's-move approach a few moves deep, the
// approaches against the pincer stones, and the graded answers on the strips.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_6) { eval_corner_tree(e, values, xs, ys, board, c, kTree44Rule6); }

}  // namespace tavik
