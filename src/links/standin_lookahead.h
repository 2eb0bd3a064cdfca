// Stand-in for the one-chain safety with links that the candidate look-ahead
// reads. What it does not do yet: compute the chain's link row afresh, raise
// the value by strongly linked chains or correct it by its liberties; the
// safety is the chain's own list value.
#pragma once

#include "board/engine.h"

namespace tavik {

// *out := the safety of the chain from its list value and its links; the stand-in takes values[dol].
void dol_safety_with_links(GoEngine& e, int dol, float values[], float* out);

}  // namespace tavik
