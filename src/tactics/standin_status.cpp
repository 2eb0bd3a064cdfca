// Stand-in for the chain status pass: reads no chain and changes nothing yet.
#include "tactics/standin_status.h"

namespace tavik {

// Refreshes the tactical status of the chains near the last two moves; the stand-in changes nothing.
void update_dol_status(GoEngine& /*e*/, int /*n*/) {}

}  // namespace tavik
