// Stand-in for the joseki, fuseki and opening-book map. What it does not do yet:
// any rule or book move; the map stays zero.
#pragma once

#include "board/engine.h"

namespace tavik {

// Writes the joseki, fuseki and book values into the jung map; the stand-in writes none.
void make_jung_map(GoEngine& e, MoveMap jung);

}  // namespace tavik
