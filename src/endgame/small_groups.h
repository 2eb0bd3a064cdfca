// Side moves around small groups on line 3 or 4: extensions from the
// engine's groups of one or two stones, and approaches and pincers against
// the enemy's groups of up to three stones.
#pragma once

#include "board/engine.h"

namespace tavik {

// Raises the map at the approaches and pincers against small enemy groups.
void eval_small_enemy_groups(GoEngine& e, MoveMap map, float weight);
// Raises the map at the extensions of small own groups.
void eval_small_own_groups(GoEngine& e, MoveMap map, float weight);
// The extensions along every open side from each stone of own group m, with the base value val.
void small_group_extensions(GoEngine& e, int val, int m, MoveMap map, float w);
// The approaches two points along every open side from each stone of enemy group m, with the base value val.
void small_group_approaches(GoEngine& e, int val, int m, MoveMap map, float weight);

}  // namespace tavik
