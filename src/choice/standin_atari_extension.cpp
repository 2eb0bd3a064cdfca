#include "choice/standin_atari_extension.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Corrects candidates that leave own chains in atari; the stand-in changes nothing.
void check_endangered_dols(GoEngine& e, int vals[], int xs[], int ys[], MoveMap mal_life) {}

}  // namespace tavik
