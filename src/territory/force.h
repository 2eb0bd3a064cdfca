// Influence: the force maps and the strong-stone planes.
#pragma once

#include "board/engine.h"

namespace tavik {

// Writes the stone force of every occupied point into the force map.
void init_force(GoEngine& e);

// Counts, around every point, the stones whose chains have two liberties or more.
void make_strength_maps(GoEngine& e);

// Updates the force maps for the engine's own stone of colour c just played on (x,y).
void final_re_force(GoEngine& e, int x, int y, int c);

}  // namespace tavik
