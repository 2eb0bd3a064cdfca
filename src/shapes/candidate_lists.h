// Operations on candidate lists (1-based x, y and value lists): the liberty
// extensions of weak chains, and the adjustments and look-ups of the
// look-ahead's shape lists (count in x[0], best value into value[0]).
#pragma once

#include "board/engine.h"

namespace tavik {

// Lists, best first, the moves that give liberties to the weak chains of
// colour c near (x,y); returns how many moves it recorded.
int weak_dol_extension_list(GoEngine& e, int x, int y, int c, int* xs, int* ys, float* values);
// Lowers the listed moves around the chain on (x,y) by their map values (the
// diagonal ones keep 60 % of what is left); *best := the best value left.
void best_chain_shape_gain(GoEngine& e, int x, int y, int xs[], int ys[], float values[], MoveMap map,
                           float* best);
// Lowers every listed value by 0.6 of its map value (0 when not above it); values[0] := the best left.
void subtract_map_from_candidates(GoEngine& e, int xs[], int ys[], float values[], MoveMap map);
// *out := the value listed for (x,y), 0 when the point is not listed.
void lookup_candidate_value(GoEngine& e, int x, int y, int xs[], int ys[], float values[], float* out);

}  // namespace tavik
