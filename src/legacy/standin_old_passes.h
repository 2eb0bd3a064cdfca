// Stand-in for the rescue values of dead own chains. What it does not do yet:
// the counter attacks, lone-stone extensions and diagonal points of a dead own
// chain; the caller's map is left as it is.
#pragma once

#include "board/engine.h"

namespace tavik {

// Adds the rescue values of the own dead chains; the stand-in adds nothing.
void old_chain_map_values(GoEngine& e, MoveMap map, float weight);

}  // namespace tavik
