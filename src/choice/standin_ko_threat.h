// Stand-in for the ko threat search. What it does not do yet: look for any
// threat; the list stays as it is.
#pragma once

#include "board/engine.h"

namespace tavik {

// Rebuilds the candidate list around ko threats after candidate k proved a forbidden ko retake; the stand-in changes nothing.
void recheck_candidate(GoEngine& e, int k, int xs[], int ys[], int vals[], MoveMap visited);

}  // namespace tavik
