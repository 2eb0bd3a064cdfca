// Stand-in for the effective liberties of a chain, read by the chain worth
// pass. What it does not do yet: raise liberties the enemy cannot approach or
// friendly chains joined through a shared liberty, or lower liberties whose
// filling gains nothing; the count is the real liberty count.
#pragma once

#include "board/engine.h"

namespace tavik {

// How many liberties the chain effectively has: its count from 10 on, else
// 1.0..10.0. Stand-in: the liberty count, at least 1.0.
float dol_effective_face(GoEngine& e, int dol);

}  // namespace tavik
