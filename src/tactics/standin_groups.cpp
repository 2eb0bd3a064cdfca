// Neutral stand-in body of the capture-race measure; see the header.
#include "tactics/standin_groups.h"

namespace tavik {

// Stand-in: the race does not apply to any chain.
float chain_capture_race_value(GoEngine& /*e*/, int /*dol*/) { return 4.1f; }

}  // namespace tavik
