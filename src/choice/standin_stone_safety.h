// Stand-in for the stone safety factor. What it does not do yet: read the
// ataris a stone gives; the factor is 1.0 on every legal point.
#pragma once

#include "board/engine.h"

namespace tavik {

// The safety factor of a stone of colour on (x,y): 0.0 where it is illegal, else 1.0 in the stand-in.
double stone_safety_factor(GoEngine& e, int x, int y, int colour);

}  // namespace tavik
