#include "shapes/standin_safety.h"

namespace tavik {

// Adds the shape gain of the safe chain on (x,y) (stand-in: nothing).
void add_chain_shape_gain(GoEngine& /*e*/, int /*x*/, int /*y*/, int /*colour*/, MoveMap /*value_map*/) {}

}  // namespace tavik
