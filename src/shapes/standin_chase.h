// Stand-in for the liberty-extension recorder of the cut follow-up that the
// race values call.
#pragma once

#include "board/engine.h"

namespace tavik {

// Records value (scaled by 1.0..1.3) into the map at the chain's liberty-gaining
// extension points and returns how many moves it recorded. What it does not do
// yet: look for those points; it records nothing and returns 0.
int giaskly(GoEngine& e, int x, int y, int dol, int colour, MoveMap map, float value);

}  // namespace tavik
