// Whether a chain can live: its liberty safety raised by the chance to live
// by capturing a neighbour and by strong friendly chains nearby.
#pragma once

#include "board/engine.h"

namespace tavik {

// How well the chain can live, 0..1 (0.1 for an id without stones).
float dol_life_value(GoEngine& e, int dol);

}  // namespace tavik
