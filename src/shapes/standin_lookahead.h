// Stand-ins for the W2 shape evaluator and the candidate-list operations that
// the candidate look-ahead reads. What they do not do yet: match any W2 shape,
// so the shape map stays empty and the shape lists come back without entries.
// The three list operations keep their full contracts (they only adjust and
// look up the lists given to them).
#pragma once

#include "board/engine.h"

namespace tavik {

// Writes the W2 shape values of every legal point for colour; the stand-in writes none.
void eval_shape_moves2(GoEngine& e, int colour, MoveMap map);
// Lists the W2 shape moves around the chain on (x,y), best first; the stand-in lists none.
void shape_moves_near_chain(GoEngine& e, int x, int y, int colour, int xs[], int ys[], float values[]);
// Lists the W2 shape moves around the chain on (x1,y1) and the point (x2,y2); the stand-in lists none.
void shape_moves_near_two(GoEngine& e, int x1, int y1, int x2, int y2, int colour, int xs[], int ys[],
                          float values[]);
// Lowers the listed shape moves around the chain on (x,y) by the map values; *best := the best left.
void best_chain_shape_gain(GoEngine& e, int x, int y, int xs[], int ys[], float values[], MoveMap map,
                           float* best);
// Lowers every listed value by 0.6 of the map value (0 when not above it); values[0] := the best left.
void subtract_map_from_candidates(GoEngine& e, int xs[], int ys[], float values[], MoveMap map);
// *out := the value listed for (x,y), 0 when the point is not listed.
void lookup_candidate_value(GoEngine& e, int x, int y, int xs[], int ys[], float values[], float* out);

}  // namespace tavik
