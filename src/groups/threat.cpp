#include "groups/threat.h"

namespace tavik {

// How much of the other chain's worth is at stake next to the chain: all of it
// while the other chain is shaky (safety up to 0.666), less as it grows safer.
void threat_term(GoEngine& e, int /*chain*/, int other, float worth[], float* out) {
  const float s = e.dol_ptr(other)->safety;
  if (s <= 0.666)
    *out = worth[other];
  else
    *out = (1 - s) * worth[other] * 3.0;
}

}  // namespace tavik
