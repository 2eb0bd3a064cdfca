// The atari extension pass over the candidates: an own single stone in atari
// whose only liberty is a candidate runs out through that liberty towards its
// one open neighbour when the reading says the extension works.
#pragma once

#include "board/engine.h"

namespace tavik {

// Moves a candidate on the liberty of an own stone in atari to the point beyond it, raised, when running out works.
void check_endangered_dols(GoEngine& e, int vals[], int xs[], int ys[], MoveMap map);

// The value of a candidate moved by the atari extension: by its score (1, or 2 and more) and the worth of the chains it captures.
int atari_extension_value(int value, int score, int bonus);

}  // namespace tavik
