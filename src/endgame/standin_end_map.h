// Stand-in for the endgame and side move map. What it does not do yet: any
// edge, boundary or side value; the map stays zero and the end limit is 0.
#pragma once

#include "board/engine.h"

namespace tavik {

// Fills the end component and sets the end limit of the combiner; the stand-in leaves the map and sets the limit to 0.
void fill_end_map(GoEngine& e, MoveMap end);

}  // namespace tavik
