// Stand-in for the third-line side-extension producer of the end map while it is being built.
// What it does not do yet: value any side extension of an own third-line stone; it writes nothing.
#pragma once

#include "board/engine.h"

namespace tavik {

// Raises the map at the side extensions of own third-line stones; the stand-in raises none.
void eval_side_extensions(GoEngine& e, MoveMap map, float weight);

}  // namespace tavik
