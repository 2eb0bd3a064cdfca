// Stand-in for the weak group pair map. What it does not do yet: join any pair.
#pragma once

#include "board/engine.h"

namespace tavik {

// Adds the kill and save values of weak linked group pairs to the maps; the stand-in adds none.
void weak_mal_pair_values(GoEngine& e, MoveMap mal_life, MoveMap kill, float weight);

}  // namespace tavik
