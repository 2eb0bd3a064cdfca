// Stand-in for the chain attack and defence maps. What it does not do yet: any
// saving or killing value, nor the reason maps.
#pragma once

#include "board/engine.h"

namespace tavik {

// Fills the capture and rescue values of chains in danger; the stand-in writes none.
void chain_attack_defence_maps(GoEngine& e, MoveMap kill, MoveMap rec);

}  // namespace tavik
