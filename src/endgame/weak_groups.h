// Moves around very weak groups: room and vital points for the engine's own
// weak groups and the saving moves of a dying one-chain group that also hurt
// the enemy chains around it, attacks on large weak enemy groups, and the
// cutting points next to weak chains.
#pragma once

#include "board/engine.h"

namespace tavik {

// Raises the map around the very weak groups of the side to move (values unweighted).
void weak_mal_value(GoEngine& e, MoveMap map, float weight);
// Raises the map at the moves against large very weak enemy groups (by weight) and the cutting points next to weak chains.
void attack_enemy_mal(GoEngine& e, MoveMap map, float weight);
// The rating of the empty point (x, y) as the answer of chain dol, with a bonus when the enemy chain target touches it.
double attack_gain(GoEngine& e, int target, int dol, int x, int y);

}  // namespace tavik
