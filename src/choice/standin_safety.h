// Stand-in for the move-choice factor that the move safety evaluation reads; see the function.
#pragma once

#include "board/engine.h"

namespace tavik {

// The safety factor of a stone of colour at (x,y) as an atari: 0 for an
// occupied point, 1.0 when it gives no atari.
// Stand-in: the atari reads are not done yet; 1.0 on every empty point.
double stone_safety_factor(GoEngine& e, int x, int y, int colour);

}  // namespace tavik
