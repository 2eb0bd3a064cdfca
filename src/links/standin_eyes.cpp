// Stand-ins for the atari status and the life value of a chain.
#include "links/standin_eyes.h"

#include "links/liberty_safety.h"

namespace tavik {

// Whether a chain in atari can be saved.
// Stand-in: the cases that need no reading give 0 as the real test does; the
// capture-and-escape read of the other cases is not made yet (0 as well).
int atari_dol_status(GoEngine& /*e*/, int /*dol*/, int /*colour*/) { return 0; }

// The chain's life value 0..1.
// Stand-in: the liberty safety of the chain alone; its atari list and liberty
// count do not adjust it yet.
float dol_life_value(GoEngine& e, int dol) {
  const float v = dol_face_safety(e, dol);
  return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v;
}

}  // namespace tavik

namespace tavik {

// How strongly the empty point cuts the chains of colour c.
// Stand-in: no cutting shape is recognised yet (0).
int empty_cut_test(GoEngine& /*e*/, int /*x*/, int /*y*/, int /*colour*/) { return 0; }

}  // namespace tavik
