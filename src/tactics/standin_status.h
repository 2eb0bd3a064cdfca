// The chain status pass after the opponent's move.
//
// Stand-in until the tactical reading is built: it reads no chain yet, so the
// statuses keep what they hold.
#pragma once

#include "board/engine.h"

namespace tavik {

// Refreshes the tactical status of the chains near the last two moves before
// the engine thinks about move n. The stand-in changes nothing.
void update_dol_status(GoEngine& e, int n);

}  // namespace tavik
