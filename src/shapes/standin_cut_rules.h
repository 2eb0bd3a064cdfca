// Stand-ins for the two W1 cut rules the dispatcher calls. What they do not do
// yet: match any cutting or cut-defending shape; they record nothing.
#pragma once

#include "board/engine.h"
#include "shapes/window.h"

namespace tavik {

// The cutting shapes of one window; the stand-in matches none.
void cut_shape_rule(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map, MoveMap other_map);
// The cut-defending shapes of one window; the stand-in matches none.
void cut_defence_rule(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map, MoveMap other_map);

}  // namespace tavik
