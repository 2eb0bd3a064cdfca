// Stand-in for the cut-shape pass over the candidates. What it does not do yet:
// move or lower any candidate.
#pragma once

#include "board/engine.h"

namespace tavik {

// Moves or lowers candidates that make a bad cutting shape; the stand-in changes nothing.
void cut_shape_pass(GoEngine& e, int vals[], int xs[], int ys[], MoveMap mal_life);

}  // namespace tavik
