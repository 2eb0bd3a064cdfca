#include "links/standin_chain_safety.h"

#include "links/liberty_safety.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Recomputes the safety of every chain on the board; the stand-in takes its liberty safety.
void update_dol_safety(GoEngine& e) {
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d)
    if (e.dol_stones[d] > 0) e.dol_ptr(d)->safety = dol_face_safety(e, d);
}

}  // namespace tavik
