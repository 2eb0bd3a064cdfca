// Stand-in for three older passes of the engine family that are not built
// yet. What it does not do yet: the third-line edge contact values, the rescue
// values of dead own chains and the pressure values of the chain link pass;
// each leaves the caller's map as it is.
#pragma once

#include "board/engine.h"

namespace tavik {

// Adds the edge contact values below third-line stones; the stand-in adds nothing.
void old_edge_contact_pass(GoEngine& e, MoveMap map, float weight);

// Adds the rescue values of the own dead chains; the stand-in adds nothing.
void old_chain_map_values(GoEngine& e, MoveMap map, float weight);

// Adds the pressure values of the points around the enemy chains; the stand-in adds nothing.
void old_chain_link_pass(GoEngine& e, MoveMap map, float weight);

}  // namespace tavik
