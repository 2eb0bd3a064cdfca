#include "links/standin_lookahead.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// *out := the safety of the chain from its list value and its links; the stand-in takes values[dol].
void dol_safety_with_links(GoEngine& e, int dol, float values[], float* out) {
  *out = dol >= 1 && dol < kDolCap ? values[dol] : 0.0f;
}

}  // namespace tavik
