// Stand-in for the shape service that the move safety core calls; see the function.
#pragma once

#include "board/engine.h"

namespace tavik {

// Adds the shape gain of the safe chain on (x,y) to final_map1 at the point.
// Stand-in: the shape windows are not read yet and nothing is added.
void add_chain_shape_gain(GoEngine& e, int x, int y, int colour, MoveMap value_map);

}  // namespace tavik
