// The threat that an enemy chain next to a chain adds to that chain's worth.
#pragma once

#include "board/engine.h"

namespace tavik {

// How much of the other chain's worth is at stake next to the chain: all of it
// while the other chain is shaky (safety up to 0.666), less as it grows safer.
void threat_term(GoEngine& e, int chain, int other, float worth[], float* out);

}  // namespace tavik
