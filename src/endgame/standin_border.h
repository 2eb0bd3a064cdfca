// Stand-in for the territory-boundary producer of the end map while it is being built.
// What it does not do yet: find any move on the boundary of territory; it writes nothing.
#pragma once

#include "board/engine.h"

namespace tavik {

// Raises the boundary map at the moves on the boundary of territory; the stand-in raises none.
void jip_border_moves(GoEngine& e, MoveMap map, float weight);

}  // namespace tavik
