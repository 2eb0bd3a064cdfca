// Stand-in for the small-group producers of the end map while it is being built.
// What it does not do yet: value any extension from a small own group or approach to a small enemy group; it writes nothing.
#pragma once

#include "board/engine.h"

namespace tavik {

// Raises the map at the approaches and pincers against small enemy groups; the stand-in raises none.
void eval_small_enemy_groups(GoEngine& e, MoveMap map, float weight);
// Raises the map at the extensions of small own groups; the stand-in raises none.
void eval_small_own_groups(GoEngine& e, MoveMap map, float weight);

}  // namespace tavik
