// Stand-in for the influence code: keeps the interface so that callers can be
// wired now. It does not compute any force or strong-stone plane yet; the maps
// keep whatever they hold.
#include "territory/force.h"

namespace tavik {

// Stand-in: leaves the force map as it is.
void init_force(GoEngine& /*e*/) {}

// Stand-in: leaves the strong-stone planes as they are.
void make_strength_maps(GoEngine& /*e*/) {}

// Stand-in: leaves the force maps as they are.
void final_re_force(GoEngine& /*e*/, int /*x*/, int /*y*/, int /*c*/) {}

}  // namespace tavik
