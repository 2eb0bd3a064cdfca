#include "shapes/standin_shape_rules.h"

#include "shapes/window.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Sets the final shape weight of every candidate and scales the values by it; the stand-in leaves every weight at 1.0.
void final_shape_check(GoEngine& e, int colour, MoveMap group_map, int xs[], int ys[], int vals[]) {
  for (int k = 1; k <= 29; ++k) e.final_shape_weight[k] = 1.0f;
}

// The final shape rules of candidate k in one window; the stand-in matches none.
void final_shape_rules(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[],
                       int k) {}

}  // namespace tavik
