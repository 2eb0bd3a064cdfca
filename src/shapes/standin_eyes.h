// Stand-in for the move-value recorder of the local shape rules, for the
// group attack reading.
#pragma once

#include "board/engine.h"

namespace tavik {

// Records value x coef at (x,y) in the map when it exceeds what the cell holds.
void record_move_value(GoEngine& e, float value, int x, int y, MoveMap map, float coef);

}  // namespace tavik
