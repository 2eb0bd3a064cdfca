#include "shapes/standin_shape_rules.h"

#include "shapes/window.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Adds the edge-strip shape values to the map; the stand-in adds none.
void add_local_shape_values(GoEngine& e, MoveMap map, float weight) {}

}  // namespace tavik
