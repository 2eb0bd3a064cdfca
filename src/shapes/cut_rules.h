// The two W1 cut rules: the cutting shapes of two enemy chains at an empty
// centre, and the defending shapes of two own chains that the enemy could
// cut there.
#pragma once

#include "board/engine.h"
#include "shapes/window.h"

namespace tavik {

// Values cutting two enemy chains at or beside the window centre for colour
// into map, then the tails and the light crosscut of the window.
void cut_shape_rule(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map, MoveMap other_map);
// Values the own move at the window centre that keeps two own chains from
// being cut by an enemy stone pushing in beside it, into map.
void cut_defence_rule(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map, MoveMap other_map);

}  // namespace tavik
