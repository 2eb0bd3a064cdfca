// Stand-in for the local shape rules the move choice calls. What it does not do
// yet: match any shape; the maps stay as they are.
#pragma once

#include "board/engine.h"

namespace tavik {

// Adds the edge-strip shape values to the map; the stand-in adds none.
void add_local_shape_values(GoEngine& e, MoveMap map, float weight);

}  // namespace tavik
