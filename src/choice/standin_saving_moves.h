// Stand-in for the saving moves and rescue values. What it does not do yet:
// collect any saving move or value any rescue.
#pragma once

#include "board/engine.h"

namespace tavik {

// Collects the saving moves of the own chains in danger; the stand-in collects none.
void collect_saving_moves(GoEngine& e);

// Values the rescue of the own chains in danger; the stand-in values none.
void dol_rescue_values(GoEngine& e);

}  // namespace tavik
