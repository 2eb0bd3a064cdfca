// The group query of the board core that reads group zones.
#pragma once

#include "board/engine.h"

namespace tavik {

// Resets the found set to the groups of m's colour near m: those touching the
// weak enemy chains around m (or their liberties), those on m's zone points of
// nearby friendly stones, and those with a stone beside m's empty zone area.
void mal_side_weak_enemy_mals(GoEngine& e, int m);

}  // namespace tavik
