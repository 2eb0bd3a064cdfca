// Stand-in for the chain worth pass. What it does not do yet: recompute any
// chain's worth pair; the figures keep what they hold.
#pragma once

#include "board/engine.h"

namespace tavik {

// Recomputes the worth pair of every chain, fast form; the stand-in changes nothing.
void update_dol_values_fast(GoEngine& e);

// Recomputes the worth pair of every chain, full form with the atari status; the stand-in changes nothing.
void update_dol_values_full(GoEngine& e);

}  // namespace tavik
