// How many liberties a chain effectively has: its liberty count raised for
// liberties the enemy cannot approach and friendly chains it joins through a
// shared liberty, lowered for liberties whose filling gains nothing.
#pragma once

#include "board/engine.h"

namespace tavik {

// The effective liberties of the chain: its count from 10 liberties on, else 1.0..10.0.
float dol_effective_face(GoEngine& e, int dol);

}  // namespace tavik
