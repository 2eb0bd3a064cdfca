// The support of a single stone: how much a stone can count on friendly
// groups nearby, and the two safety figures of a trial stone of the side to
// move that the late-game weights read.
#pragma once

#include "board/engine.h"

namespace tavik {

// The support factor from the best own group safety m, the weakest enemy
// group safety mn and the extension value ext of a stone at the point.
float stone_support_factor(float m, float mn, float ext);

// The support factor of the stone on (x,y): 1.0 when its own or a linked
// group is safe enough, lower for an isolated stone with little room.
float stone_safety_at(GoEngine& e, int x, int y);

// The two safety figures of a trial stone of the side to move on the empty
// (x,y), read with the caller's chain values (stone in slot 26, taken back).
void find_dolm_safety1_d(GoEngine& e, int x, int y, float* out1, float* out2, float values[]);

}  // namespace tavik
