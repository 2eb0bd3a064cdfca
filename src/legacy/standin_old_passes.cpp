// Stand-in for the rescue values of dead own chains: neutral, adds nothing.
#include "legacy/standin_old_passes.h"

namespace tavik {

// Adds the rescue values of the own dead chains; the stand-in adds nothing.
void old_chain_map_values(GoEngine& /*e*/, MoveMap /*map*/, float /*weight*/) {}

}  // namespace tavik
