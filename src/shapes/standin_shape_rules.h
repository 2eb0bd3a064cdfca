// Stand-in for the local shape rules the move choice calls. What it does not do
// yet: match any shape; the maps stay as they are and every candidate keeps
// its full shape weight.
#pragma once

#include "board/engine.h"

namespace tavik {

// Sets the final shape weight of every candidate and scales the values by it; the stand-in leaves every weight at 1.0.
void final_shape_check(GoEngine& e, int colour, MoveMap group_map, int xs[], int ys[], int vals[]);

}  // namespace tavik
