#include "shapes/standin_shape_rules.h"

#include "shapes/window.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Writes the shape-type value of every legal point for colour; the stand-in writes none.
void make_type_map(GoEngine& e, int colour, MoveMap map) {}

// Sets the final shape weight of every candidate and scales the values by it; the stand-in leaves every weight at 1.0.
void final_shape_check(GoEngine& e, int colour, MoveMap group_map, int xs[], int ys[], int vals[]) {
  for (int k = 1; k <= 29; ++k) e.final_shape_weight[k] = 1.0f;
}

// The type rules of one window; the stand-in matches none.
void type_rules_dispatch(GoEngine& e, int mode, int colour, const ShapeWindow& w, MoveMap type_map,
                         MoveMap scratch) {}

// The final shape rules of candidate k in one window; the stand-in matches none.
void final_shape_rules(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[],
                       int k) {}

// Adds the edge-strip shape values to the map; the stand-in adds none.
void add_local_shape_values(GoEngine& e, MoveMap map, float weight) {}

}  // namespace tavik
