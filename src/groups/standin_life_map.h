// Stand-in for the group life and kill map. What it does not do yet: any value.
#pragma once

#include "board/engine.h"

namespace tavik {

// Fills the life and death values of the groups into the map; the stand-in writes none.
void make_mal_life_map(GoEngine& e, MoveMap map);

}  // namespace tavik
