// Stand-in for the weak-group producers of the end map while it is being built.
// What it does not do yet: value any attack on a weak enemy group or room for a weak own group; it writes nothing.
#pragma once

#include "board/engine.h"

namespace tavik {

// Raises the map at the moves that attack large weak enemy groups; the stand-in raises none.
void attack_enemy_mal(GoEngine& e, MoveMap map, float weight);
// Raises the map at the moves that give very weak own groups room; the stand-in raises none.
void weak_mal_value(GoEngine& e, MoveMap map, float weight);

}  // namespace tavik
