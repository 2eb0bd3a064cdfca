// Stand-in for the chain safety pass. What it does not do yet: combine the
// liberty safety with links, eyes and the area around a chain; the safety of a
// chain is its liberty safety.
#pragma once

#include "board/engine.h"

namespace tavik {

// Recomputes the safety of every chain on the board; the stand-in takes its liberty safety.
void update_dol_safety(GoEngine& e);

}  // namespace tavik
