#include "choice/standin_cut_shape.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Moves or lowers candidates that make a bad cutting shape; the stand-in changes nothing.
void cut_shape_pass(GoEngine& e, int vals[], int xs[], int ys[], MoveMap mal_life) {}

}  // namespace tavik
