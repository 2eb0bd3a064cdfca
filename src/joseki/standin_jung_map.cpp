#include "joseki/standin_jung_map.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Writes the joseki, fuseki and book values into the jung map; the stand-in writes none.
void make_jung_map(GoEngine& e, MoveMap jung) {}

}  // namespace tavik
