// Stand-in for three older passes of the engine family: neutral, adds nothing.
#include "legacy/standin_old_passes.h"

namespace tavik {

// Adds the edge contact values below third-line stones; the stand-in adds nothing.
void old_edge_contact_pass(GoEngine& /*e*/, MoveMap /*map*/, float /*weight*/) {}

// Adds the rescue values of the own dead chains; the stand-in adds nothing.
void old_chain_map_values(GoEngine& /*e*/, MoveMap /*map*/, float /*weight*/) {}

// Adds the pressure values of the points around the enemy chains; the stand-in adds nothing.
void old_chain_link_pass(GoEngine& /*e*/, MoveMap /*map*/, float /*weight*/) {}

}  // namespace tavik
