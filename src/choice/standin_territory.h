// Stand-ins for the two move-choice utilities that the jip and se maps call:
// the pass pre-flag test of a value map and the ranking of a map's best
// points. Both follow their contracts in full; they stand here until the
// candidate utilities and the pass decision of the think are built.
#pragma once

#include "board/engine.h"

namespace tavik {

// From move 141, raises the pass pre-flag when no empty point of the map is worth at least 1.
void set_no_move_flag(GoEngine& e, MoveMap map);

// Ranks the empty points of the map worth at least -300 into the first
// candidate_count entries of the 1-based lists, best first, ties in scan
// order; entry 0 is a sentinel of 100000.
void take_top_candidates(GoEngine& e, MoveMap map, int* vals, int* xs, int* ys);

}  // namespace tavik
