// Stand-in for the candidate look-ahead. What it does not do yet: read any
// reply; the sente values and look-ahead factors stay as they are.
#pragma once

#include "board/engine.h"

namespace tavik {

// Reads the opponent's replies to the examined candidates; the stand-in reads none.
void lookahead_top_candidates(GoEngine& e, int xs[], int ys[], int sunsu_make[], MoveMap rec, MoveMap pierce, MoveMap kill, float shape[]);

}  // namespace tavik
