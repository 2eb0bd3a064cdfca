// Stand-ins for the group urgency services the saving-move collector calls
// while their own work is being built. What they do not do yet: raise any
// urgency grid of the enemy groups around the chain.
#pragma once

#include "board/engine.h"

namespace tavik {

// Raises the urgency grid at (x,y) of the enemy groups around an own chain it saves; the stand-in raises nothing.
void mark_enemy_mal_point_value(GoEngine& e, int dol, int x, int y);

// Raises the urgency grid at (x,y) of the groups around an enemy chain it kills; the stand-in raises nothing.
void mark_enemy_mal_point_value2(GoEngine& e, int dol, int x, int y);

}  // namespace tavik
