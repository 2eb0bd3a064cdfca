// Stand-ins for the candidate-list utilities that the think uses while they are
// being built. They follow the list rules in full: stable sorts, and the best
// empty points of a move map behind a sentinel.
#pragma once

#include "board/engine.h"

namespace tavik {

// Builds the list of the best candidate_count empty points of the map, highest first, behind the sentinel 100000 in slot 0.
void take_top_candidates(GoEngine& e, MoveMap map, int vals[], int xs[], int ys[]);

// Copies the 361 playing cells of one move map into another.
void copy_value_map(GoEngine& e, MoveMap dst, MoveMap src);

// Sorts the 1-based float list values[1..n] with its x and y companions, highest first; equal values keep their order.
void sort_candidates_float(GoEngine& e, int n, float vals[], int xs[], int ys[]);

}  // namespace tavik
