// Candidate lists and value-map utilities of the move choice.
#pragma once

#include "board/engine.h"

namespace tavik {

// Sorts the 1-based list values[1..n] with its x and y companions into
// descending order of value; equal values keep their order.
void sort_candidates(GoEngine& e, int n, int values[], int xs[], int ys[]);

// Sets the 361 playing cells of a move map to v; the border stays as it is.
void fill_value_map(GoEngine& e, MoveMap map, int v);

}  // namespace tavik
