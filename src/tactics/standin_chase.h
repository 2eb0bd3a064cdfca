// Stand-in for the chase value of a candidate point. What it does not do yet:
// read the enemy's chase of the own chains near the stone; the value passes unchanged.
#pragma once

#include "board/engine.h"

namespace tavik {

// The candidate value of (x,y) after the enemy's chases of the own chains near a stone there; the stand-in reads no chase.
int chase_value_at(GoEngine& e, int x, int y, int value);

}  // namespace tavik
