#include "joseki/corner_rows.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

namespace {

// The band 0..3 of an influence product, from the highest band down.
int influence_band(float p, const double (&limits)[3]) {
  if (p > limits[0]) return 0;
  if (p > limits[1]) return 1;
  if (p > limits[2]) return 2;
  return 3;
}

}  // namespace

// The 4-3 stone alone in the 9x9 corner: for the other side the approach at
// 4-5 and the 3-5 just below it, for the key stone's side the 3-5 extension,
// valued by the influence on the two far sides.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_1) {
  const int v = board[4][3];
  const int ia = influence_band(static_cast<float>(v) * e.oriented_force[3][9], kBandLimitsA);
  const int ib = influence_band(static_cast<float>(v) * e.oriented_force[9][3], kBandLimitsB);
  if (c == -v) {
    const float w = kLoneStoneOther[ia][ib];
    append_candidate(e, values, xs, ys, w, 4, 5);
    append_candidate(e, values, xs, ys, w - 0.1f, 3, 5);
  } else {
    append_candidate(e, values, xs, ys, kLoneStoneOwn[ia][ib], 3, 5);
  }
}

// The 4-3 stone alone in the 7x7 corner: no pattern of this family.
TAVIK_PATTERN_RULE(joseki43_7x7_rule_1) {}
// 4-3 shapes of 2 stones in the 7x7 corner.
TAVIK_PATTERN_RULE(joseki43_7x7_rule_2) { eval_corner_rows(e, values, xs, ys, board, board[4][3], c, kRows43Rule2); }
// 4-3 shapes of 3 stones in the 7x7 corner.
TAVIK_PATTERN_RULE(joseki43_7x7_rule_3) { eval_corner_rows(e, values, xs, ys, board, board[4][3], c, kRows43Rule3); }
// 4-3 shapes of 4 stones in the 7x7 corner.
TAVIK_PATTERN_RULE(joseki43_7x7_rule_4) { eval_corner_rows(e, values, xs, ys, board, board[4][3], c, kRows43Rule4); }
// 4-3 shapes of 5 stones in the 7x7 corner.
TAVIK_PATTERN_RULE(joseki43_7x7_rule_5) { eval_corner_rows(e, values, xs, ys, board, board[4][3], c, kRows43Rule5); }
// 4-3 shapes of 6 stones in the 7x7 corner.
TAVIK_PATTERN_RULE(joseki43_7x7_rule_6) { eval_corner_rows(e, values, xs, ys, board, board[4][3], c, kRows43Rule6); }
// 4-3 shapes of 7 stones in the 7x7 corner.
TAVIK_PATTERN_RULE(joseki43_7x7_rule_7) { eval_corner_rows(e, values, xs, ys, board, board[4][3], c, kRows43Rule7); }
// 4-3 shapes of 8 stones in the 7x7 corner.
TAVIK_PATTERN_RULE(joseki43_7x7_rule_8) { eval_corner_rows(e, values, xs, ys, board, board[4][3], c, kRows43Rule8); }
// 4-3 shapes of 9 stones in the 7x7 corner.
TAVIK_PATTERN_RULE(joseki43_7x7_rule_9) { eval_corner_rows(e, values, xs, ys, board, board[4][3], c, kRows43Rule9); }
// 4-3 shapes of 10 stones in the 7x7 corner.
TAVIK_PATTERN_RULE(joseki43_7x7_rule_10) { eval_corner_rows(e, values, xs, ys, board, board[4][3], c, kRows43Rule10); }
// 4-3 shapes of 11 stones in the 7x7 corner.
TAVIK_PATTERN_RULE(joseki43_7x7_rule_11) { eval_corner_rows(e, values, xs, ys, board, board[4][3], c, kRows43Rule11); }
// 4-3 stone with more stones in the 7x7 corner: no pattern.
TAVIK_PATTERN_RULE(joseki43_7x7_rule_12) {}
// 4-3 stone with more stones in the 7x7 corner: no pattern.
TAVIK_PATTERN_RULE(joseki43_7x7_rule_13) {}
// 4-3 stone with more stones in the 7x7 corner: no pattern.
TAVIK_PATTERN_RULE(joseki43_7x7_rule_14) {}
// 4-3 stone with more stones in the 7x7 corner: no pattern.
TAVIK_PATTERN_RULE(joseki43_7x7_rule_15) {}
// 4-3 stone with more stones in the 7x7 corner: no pattern.
TAVIK_PATTERN_RULE(joseki43_7x7_rule_16) {}
// 4-3 stone with more stones in the 7x7 corner: no pattern.
TAVIK_PATTERN_RULE(joseki43_7x7_rule_17) {}

}  // namespace tavik
