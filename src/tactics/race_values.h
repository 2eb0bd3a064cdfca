// Escape values of weak chains locked in a capturing race with two or more
// enemy chains.
#pragma once

#include "board/engine.h"

namespace tavik {

// Enemy chains next to a weak chain and the chains of its race (1-based).
inline constexpr int kRaceEnemyCap = 60;  // entries 1..59
inline constexpr int kRaceListCap = 30;   // entries 1..29

// For each weak chain of colour a in a race with two or more enemy chains,
// plays its escape moves and writes into the map what the race then wins (or
// hands the value to the extension rule of the shape rules for the opponent's races).
void weak_dol_values(GoEngine& e, int a, MoveMap map);

}  // namespace tavik
