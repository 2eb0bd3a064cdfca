// Stand-ins for the W2 shape evaluator that the candidate look-ahead reads.
// What they do not do yet: match any W2 shape, so the shape map stays empty
// and the shape lists come back without entries.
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
}  // namespace tavik
