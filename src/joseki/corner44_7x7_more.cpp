#include "joseki/corner44_7x7_more.h"
#include "joseki/pattern.h"

namespace tavik {

// The 4-4 stone with six more stones in the 7x7 corner: the 3-3 invasion
// beside the extensions with the blocks and hanes of both sides, the
// knight's-move approach answered by the jump, and the graded answers on the
// strips beyond the corner.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_7) { eval_corner_tree(e, values, xs, ys, board, c, kTree44Rule7); }

// The 4-4 stone with seven more stones in the 7x7 corner: the 3-3 invasion
// a few moves deep beside the extensions, the knight's-move approach, and the
// approach stones on both points of the third and fourth lines.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_8) { eval_corner_tree(e, values, xs, ys, board, c, kTree44Rule8); }

// The 4-4 stone with eight more stones in the 7x7 corner: the 3-3 invasion
// with the blocks of both sides beside the extensions and the approach stone,
// the knight's-move approach with the strip tests beyond the corner, and the
// enclosures with the 3-3 point taken by the key side.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_9) { eval_corner_tree(e, values, xs, ys, board, c, kTree44Rule9); }

}  // namespace tavik
