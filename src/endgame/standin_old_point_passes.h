// Stand-in for the older cut and quiet-point passes of the endgame maps. What
// it does not do yet: any cut, connection or quiet-point value; the caller's
// map is left as it is.
#pragma once

#include "board/engine.h"

namespace tavik {

// Merges the cut and connection values near the edges into map; the stand-in adds nothing.
void cut_point_pass(GoEngine& e, MoveMap map);

// Adds the values of quiet empty points into map; the stand-in adds nothing.
void eval_quiet_points_old(GoEngine& e, MoveMap map, float weight);

}  // namespace tavik
