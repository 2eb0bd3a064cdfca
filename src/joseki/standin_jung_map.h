// Stand-in for the joseki, fuseki and opening-book map. What it does not do yet:
// any joseki or fuseki rule; the map holds the opening book's moves only.
#pragma once

#include "board/engine.h"

namespace tavik {

// Writes the joseki, fuseki and book values into the jung map; the stand-in writes the book's alone.
void make_jung_map(GoEngine& e, MoveMap jung);

}  // namespace tavik
