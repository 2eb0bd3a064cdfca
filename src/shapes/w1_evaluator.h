// The W1 shape evaluator: the cutting, cut-defending and crosscutting shapes
// around every point, turned into the pierce values of the think, and the
// shape gain of a trial stone's chain.
#pragma once

#include "board/engine.h"

namespace tavik {

// Raises the map by the W1 shape values of colour at every point, and by a
// fixed cutting value where a living own and a living enemy group meet.
void eval_shape_moves(GoEngine& e, int colour, MoveMap map);
// Adds to final_map1 at (x,y) how much better the shape rules like the points
// around the chain on (x,y) than the map does, weighted by the chain's safety.
void add_chain_shape_gain(GoEngine& e, int x, int y, int colour, MoveMap map);

}  // namespace tavik
