#include "shapes/standin_urgent.h"

#include "shapes/window.h"

namespace tavik {

// Keeps the larger shape-rule value of colour per point in the map; the stand-in adds none.
void eval_shape_moves3(GoEngine& /*e*/, int /*colour*/, MoveMap /*map*/) {}

// The W3 rules of one window; the stand-in matches none.
void run_shape_rules3(GoEngine& /*e*/, int /*colour*/, const ShapeWindow& /*w*/, MoveMap /*value_map*/) {}

}  // namespace tavik
