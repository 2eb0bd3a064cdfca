#include "choice/standin_ko_threat.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Rebuilds the candidate list around ko threats after candidate k proved a forbidden ko retake; the stand-in changes nothing.
void recheck_candidate(GoEngine& e, int k, int xs[], int ys[], int vals[], MoveMap visited) {}

}  // namespace tavik
