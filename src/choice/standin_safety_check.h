// Stand-in for the move safety check of a candidate. What it does not do yet:
// read the safety of the stone; it only refuses the immediate retake of a ko.
#pragma once

#include "board/engine.h"

namespace tavik {

// The value of the candidate (x,y) after the safety check of a stone of cur_side there, -1 for a ko retake the engine may not play; the stand-in keeps the value otherwise.
int check_move_safety(GoEngine& e, int x, int y, int value);

}  // namespace tavik
