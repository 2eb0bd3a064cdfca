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

}  // namespace tavik
