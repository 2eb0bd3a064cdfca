// Stand-in for the third shape-rule evaluator the urgent rules call while the
// shape rules are being built. What it does not do yet: match any shape.
#pragma once

#include "board/engine.h"

namespace tavik {

// Keeps the larger shape-rule value of colour per point in the map; the stand-in adds none.
void eval_shape_moves3(GoEngine& e, int colour, MoveMap map);

}  // namespace tavik
