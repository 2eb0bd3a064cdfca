#include "shapes/standin_lookahead.h"

#include "shapes/window.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Writes the W2 shape values of every legal point for colour; the stand-in writes none.
void eval_shape_moves2(GoEngine& e, int colour, MoveMap map) {}

// Lists the W2 shape moves around the chain on (x,y), best first; the stand-in lists none.
void shape_moves_near_chain(GoEngine& e, int x, int y, int colour, int xs[], int ys[], float values[]) {
  xs[0] = 0;
  values[0] = 0.0f;
}

// Lists the W2 shape moves around the chain on (x1,y1) and the point (x2,y2); the stand-in lists none.
void shape_moves_near_two(GoEngine& e, int x1, int y1, int x2, int y2, int colour, int xs[], int ys[],
                          float values[]) {
  xs[0] = 0;
  values[0] = 0.0f;
}

// The W2 rules of one window; the stand-in matches none.
void run_shape_rules2(GoEngine& e, int colour, const ShapeWindow& w, MoveMap value_map) {}

}  // namespace tavik
