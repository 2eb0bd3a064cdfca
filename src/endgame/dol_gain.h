// What one stone of the side to move does to the weak enemy chains around a
// target chain: their weighted stake before and after the stone, the loss x 100.
#pragma once

#include "board/engine.h"

namespace tavik {

// out := 99.9 times the weighted loss of stake of the weak chains around the target
// chain dol that a stone of cur_side on (x, y) brings about (0.0 when it brings none,
// the point is taken or illegal, or no weak group stands near); values are the chains'
// face safeties. The engine is left as it was.
void trial_move_dol_gain(GoEngine& e, int x, int y, int dol, const float values[], float* out);

}  // namespace tavik
