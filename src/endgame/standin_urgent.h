// Stand-in for the side-window evaluator the urgent rules call while the side
// rules are being built. What it does not do yet: run any side rule.
#pragma once

#include "board/engine.h"

namespace tavik {

// Keeps the larger side-rule value per point in the map; the stand-in adds none.
void eval_side_shapes(GoEngine& e, MoveMap map, float weight);

}  // namespace tavik
