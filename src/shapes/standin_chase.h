// Stand-ins for two services of the local shape rules that the race values and
// the territory value of a small shape call.
#pragma once

#include "board/engine.h"

namespace tavik {

// Records value (scaled by 1.0..1.3) into the map at the chain's liberty-gaining
// extension points and returns how many moves it recorded. What it does not do
// yet: look for those points; it records nothing and returns 0.
int giaskly(GoEngine& e, int x, int y, int dol, int colour, MoveMap map, float value);
// The group behind the chain: its own group when the chain existed at the
// analysis, else the safest group of its colour around its stones, 0 when none.
int mal_of_dol(GoEngine& e, int dol);

}  // namespace tavik
