// Stand-in bodies of the chain-safety services read by the influence code.
#include "links/standin_influence.h"

#include "board/points.h"

namespace tavik {

namespace {

// Gives the chain on (x,y), if any, its liberty safety.
void refresh_chain_at(GoEngine& e, int x, int y) {
  const int d = e.dol_pan[x][y];
  if (d > 0 && e.dol_stones[d] > 0) e.dol_ptr(d)->safety = dol_face_safety(e, d);
}

// Gives the chains on (x,y) and on its four neighbours (in the save-slot
// order) their liberty safety.
void refresh_chains_around(GoEngine& e, int x, int y) {
  refresh_chain_at(e, x, y);
  for (int i = 0; i < 4; ++i) refresh_chain_at(e, x + kSlotX[i], y + kSlotY[i]);
}

}  // namespace

// After a stone on (x,y): every chain's safety goes back to the caller's saved
// values, then the chains on and next to the point get a fresh safety.
// Stand-in: the fresh safety is the liberty safety; links are not read.
void find_dolm_safety1(GoEngine& e, int x, int y, float /*liberty_safeties*/[],
                       float safeties[]) {
  for (int d = 0; d < kDolCap; ++d) e.dol_ptr(d)->safety = safeties[d];
  refresh_chains_around(e, x, y);
}

// The variant of the local refresh used by a trial stone applied to the force planes.
void find_dolm_safety1_b(GoEngine& e, int x, int y, float liberty_safeties[],
                         float safeties[]) {
  find_dolm_safety1(e, x, y, liberty_safeties, safeties);
}

// The variant of the local refresh used after the engine's own stone: the
// chains on and next to the point get a fresh safety.
void find_dolm_safety1_c(GoEngine& e, int x, int y, float /*liberty_safeties*/[]) {
  refresh_chains_around(e, x, y);
}


}  // namespace tavik
