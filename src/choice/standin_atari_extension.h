// Stand-in for the atari extension pass over the candidates. What it does not
// do yet: test any atari extension.
#pragma once

#include "board/engine.h"

namespace tavik {

// Corrects candidates that leave own chains in atari; the stand-in changes nothing.
void check_endangered_dols(GoEngine& e, int vals[], int xs[], int ys[], MoveMap mal_life);

}  // namespace tavik
