// Safety corrections: groups whose surroundings are unstable count as less
// safe, and the move safety core applies the same correction on trial boards.
#pragma once

#include "board/engine.h"

namespace tavik {

// Stores every group's correction from its stability and lowers its safety by it.
void apply_safety_corrections(GoEngine& e);

// The safety figure v of the group with the group's correction applied; a
// record the last correction pass did not reach gets none.
float apply(GoEngine& e, int mal, float v);

}  // namespace tavik
