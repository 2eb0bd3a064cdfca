#include "choice/standin_lookahead.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Reads the opponent's replies to the examined candidates; the stand-in reads none.
void lookahead_top_candidates(GoEngine& e, int xs[], int ys[], int sunsu_make[], MoveMap rec, MoveMap pierce, MoveMap kill, float shape[]) {}

}  // namespace tavik
