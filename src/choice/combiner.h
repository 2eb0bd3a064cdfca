// The per-point combiner: the component values of one empty point turned into
// its single move value for cur_side.
#pragma once

#include "board/engine.h"

namespace tavik {

// The combined move value of the empty legal point (x,y) for cur_side from
// its component values and connection factor. With combine_mode -1 (and
// compress_limit 0) it re-evaluates an examined candidate; otherwise it is
// the first pass over the board. It may raise point_mark of the point and
// set the end share flag of the candidate recheck_index.
int combine_move_value(GoEngine& e, int x, int y, int se, int sunsu_make, int mal_life, int jip, int esc,
                       int esc2, int esc3, int end, int rec, int pierce, int kill, int conn,
                       int anti_conn, int type, float connf);

// The core of the first pass from the framework value and the escape sum:
// the larger plus half the smaller, compressed to slope 0.25 between 250 and
// compress_limit.
double combine_core(GoEngine& e, double se, double escape);

// The sente value of a point at level 1 from its framework, territory-gain and
// kill values and the enemy's cutting point after a stone there.
int level1_sente_value(int se, int rec, int kill, int cut);

// A value above 20000 keeps 30% of its excess.
float compress_high_value(float v);

}  // namespace tavik
