// How good a stone is as an atari: the multiplier that move evaluators apply
// to the value of a point for a stone of a colour there.
#pragma once

#include "board/engine.h"

namespace tavik {

// The safety factor of a stone of colour on the empty (x,y): 0.0 where it is
// illegal, 1.0 when it gives no single atari, else the worth of that atari
// (at most 1.24375).
double stone_safety_factor(GoEngine& e, int x, int y, int colour);

}  // namespace tavik
