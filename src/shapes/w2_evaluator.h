// The W2 shape evaluator of the look-ahead: the W2 cutting shapes valued for
// one colour over the whole board, or around one or two chains after a trial
// move into a short list of the best shape moves.
#pragma once

#include "board/engine.h"

namespace tavik {

// Writes the W2 shape values of colour at every point where it may play into the map.
void eval_shape_moves2(GoEngine& e, int colour, MoveMap map);
// Lists colour's best W2 shape moves around the chain on (x,y), best first:
// the count in xs[0], the best value in values[0]; only values of 3.0 and more.
void shape_moves_near_chain(GoEngine& e, int x, int y, int colour, int xs[], int ys[], float values[]);
// The same around the chain on (x1,y1) and the point (x2,y2).
void shape_moves_near_two(GoEngine& e, int x1, int y1, int x2, int y2, int colour, int xs[], int ys[],
                          float values[]);
// The same around the empty neighbours of the stone on (x,y).
void shape_moves_near_point(GoEngine& e, int x, int y, int colour, int xs[], int ys[], float values[]);

}  // namespace tavik
