// Stand-in bodies of the chain services read by the territory and rec maps.
#include "links/standin_territory.h"

#include "links/pair_links.h"

namespace tavik {


// The final safety of a chain: s itself.
void adjust_dol_safety(GoEngine& /*e*/, int /*dol*/, float s, float* /*values*/, float* out) { *out = s; }

// Adds no capture chance.
void add_capture_chance(GoEngine& /*e*/, float* /*values*/) {}


}  // namespace tavik
