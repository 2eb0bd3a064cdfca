// Stand-in for the chain-safety reading of a trial stone that the late-game
// weights of the trial-stone maps read. What it does not do yet: spread the
// liberty safety over the chains around the stone, read its links or the
// extension value of the point; both figures are the liberty safety of the
// trial stone's chain.
#pragma once

#include "board/engine.h"

namespace tavik {

// With a trial stone of cur_side on the empty (x,y): writes the safety of its
// chain to *out1 and a second figure of at least 0.75 of it to *out2; values
// is the caller's per-chain scratch. Stand-in: both are the liberty safety.
void find_dolm_safety1_d(GoEngine& e, int x, int y, float* out1, float* out2, float values[]);

}  // namespace tavik
