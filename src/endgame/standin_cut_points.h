// Stand-in for the cut and connection producer of the end map while it is being built.
// What it does not do yet: value any cut or connection; it writes nothing.
#pragma once

#include "board/engine.h"

namespace tavik {

// Raises the map at the cutting and connecting points; the stand-in raises none.
void cut_point_pass(GoEngine& e, MoveMap map);

}  // namespace tavik
