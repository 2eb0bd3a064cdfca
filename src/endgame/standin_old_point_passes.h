// Stand-in for the older quiet-point pass of the endgame maps. What it does
// not do yet: any quiet-point value; the caller's map is left as it is.
#pragma once

#include "board/engine.h"

namespace tavik {

// Adds the values of quiet empty points into map; the stand-in adds nothing.
void eval_quiet_points_old(GoEngine& e, MoveMap map, float weight);

}  // namespace tavik
