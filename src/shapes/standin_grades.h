// Stand-in for the liberty-extension list of the weak chains near a point,
// for the attack read of a group. What it does not do yet: weigh any
// extension point; the list stays empty.
#pragma once

#include "board/engine.h"

namespace tavik {

// Lists the moves that give liberties to the weak chains of colour near (x,y),
// best first, and returns their count; the stand-in lists none and answers 0.
int weak_dol_extension_list(GoEngine& e, int x, int y, int colour, int* xs, int* ys, float* values);

}  // namespace tavik
