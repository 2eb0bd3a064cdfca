#include "links/standin_factors.h"

#include "board/slots.h"
#include "board/trace.h"
#include "board/trial.h"
#include "links/liberty_safety.h"

namespace tavik {

// With a trial stone of cur_side on the empty (x,y): the safety of its chain
// and a second figure. Stand-in: both are the liberty safety of the chain.
void find_dolm_safety1_d(GoEngine& e, int x, int y, float* out1, float* out2, float /*values*/[]) {
  if (e.pan[x][y] != 0) debug_trace("error in find_dolm_safety1");
  float s = 0.0f;
  if (fmake_do(e, x, y, 1, e.cur_side, kSlotTrial)) s = dol_face_safety(e, e.dol_pan[x][y]);
  recover(e, x, y, kSlotTrial);
  *out1 = s;
  *out2 = s;
}

}  // namespace tavik
