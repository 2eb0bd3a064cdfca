#include "endgame/standin_urgent.h"

namespace tavik {

// Keeps the larger side-rule value per point in the map; the stand-in adds none.
void eval_side_shapes(GoEngine& /*e*/, MoveMap /*map*/, float /*weight*/) {}

}  // namespace tavik
