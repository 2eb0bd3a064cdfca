#include "shapes/standin_urgent.h"

namespace tavik {

// Keeps the larger shape-rule value of colour per point in the map; the stand-in adds none.
void eval_shape_moves3(GoEngine& /*e*/, int /*colour*/, MoveMap /*map*/) {}

}  // namespace tavik
