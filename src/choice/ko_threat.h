// The ko threat search: when the best candidate retakes a ko the engine may
// not play, every empty point is valued as a threat against an enemy chain
// and the candidate list is rebuilt from those values.
#pragma once

#include "board/engine.h"

namespace tavik {

// Rebuilds the candidate list around ko threats after candidate k proved a forbidden ko retake; strong threats are marked in visited.
void recheck_candidate(GoEngine& e, int k, int xs[], int ys[], int vals[], MoveMap visited);

}  // namespace tavik
