#include "groups/standin_life_map.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Fills the life and death values of the groups into the map; the stand-in writes none.
void make_mal_life_map(GoEngine& e, MoveMap map) {}

}  // namespace tavik
