#include "joseki/corner_rows.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

namespace {

// The key stone alone: an answer on the 3-4 point for the other side, valued
// by the influence on the two far sides of the corner.
void lone_key_stone(GoEngine& e, float values[], int xs[], int ys[], int v, int c) {
  if (c == v) return;
  const float a = static_cast<float>(v) * e.oriented_force[3][9];
  const float b = static_cast<float>(v) * e.oriented_force[9][3];
  float w = 18.5f;
  if (a > 0.5 && b > 0.5) w = 23.0f;
  else if (a < 0.0 && b < 0.0) w = 18.7f;
  else if (a <= 0.5 && b <= 0.5) w = 17.8f;
  append_candidate(e, values, xs, ys, w, 3, 4);
}

}  // namespace

// 5-3 stone alone: the 3-4 answer for the other side.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_1) { lone_key_stone(e, values, xs, ys, board[5][3], c); }
// 5-3 stone and one far stone: the 3-4 answer.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_2) { eval_corner_rows(e, values, xs, ys, board, board[5][3], c, kRule2Rows); }
// 5-3 stone with two more: its own shapes, then the two far stones.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_3) {
  eval_corner_rows(e, values, xs, ys, board, board[5][3], c, kRows53Rule3);
  eval_corner_rows(e, values, xs, ys, board, board[5][3], c, kFarStoneRows);
}
// 5-3 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_4) {}
// 5-3 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_5) {}
// 5-3 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_6) {}
// 5-3 shapes of 7 stones.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_7) { eval_corner_rows(e, values, xs, ys, board, board[5][3], c, kRows53Rule7); }
// 5-3 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_8) {}
// 5-3 shapes of 9 stones.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_9) { eval_corner_rows(e, values, xs, ys, board, board[5][3], c, kRows53Rule9); }
// 5-3 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_10) {}
// 5-3 shape of 11 stones.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_11) { eval_corner_rows(e, values, xs, ys, board, board[5][3], c, kRows53Rule11); }
// 5-3 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_12) {}
// 5-3 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_13) {}
// 5-3 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_14) {}
// 5-3 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_15) {}
// 5-3 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_16) {}
// 5-3 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_17) {}
// 5-3 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_18) {}

// 5-4 stone alone: the 3-4 answer for the other side.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_1) { lone_key_stone(e, values, xs, ys, board[5][4], c); }
// 5-4 stone and one far stone: the 3-4 answer.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_2) { eval_corner_rows(e, values, xs, ys, board, board[5][4], c, kRule2Rows); }
// 5-4 stone with two more: its own shapes, then the two far stones.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_3) {
  eval_corner_rows(e, values, xs, ys, board, board[5][4], c, kRows54Rule3);
  eval_corner_rows(e, values, xs, ys, board, board[5][4], c, kFarStoneRows);
}
// 5-4 shapes of 4 stones.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_4) { eval_corner_rows(e, values, xs, ys, board, board[5][4], c, kRows54Rule4); }
// 5-4 shapes of 5 stones.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_5) { eval_corner_rows(e, values, xs, ys, board, board[5][4], c, kRows54Rule5); }
// 5-4 shape of 6 stones: the hane at 2-5 with a pincer on the near side for
// the key colour, or on the far side for the other; without a key stone on
// the far side the rule ends after the first row.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_6) {
  const int v = board[5][4];
  const RowSet first = {kRows54Rule6.stones, kRows54Rule6.rows, 1};
  const RowSet second = {kRows54Rule6.stones, kRows54Rule6.rows + 1, 1};
  eval_corner_rows(e, values, xs, ys, board, v, c, first);
  if (board[9][3] != v && board[9][4] != v) return;
  eval_corner_rows(e, values, xs, ys, board, v, c, second);
}
// 5-4 shapes of 7 stones.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_7) { eval_corner_rows(e, values, xs, ys, board, board[5][4], c, kRows54Rule7); }
// 5-4 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_8) {}
// 5-4 shapes of 9 stones.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_9) { eval_corner_rows(e, values, xs, ys, board, board[5][4], c, kRows54Rule9); }
// 5-4 shape of 10 stones.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_10) { eval_corner_rows(e, values, xs, ys, board, board[5][4], c, kRows54Rule10); }
// 5-4 shape of 11 stones.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_11) { eval_corner_rows(e, values, xs, ys, board, board[5][4], c, kRows54Rule11); }
// 5-4 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_12) {}
// 5-4 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_13) {}
// 5-4 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_14) {}
// 5-4 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_15) {}
// 5-4 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_16) {}
// 5-4 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_17) {}
// 5-4 stone with more stones: no pattern.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_18) {}

}  // namespace tavik
