// The urgent local tactic: a cutting push on the third line that the side to
// move must answer at once, read out before the evaluators run.
#pragma once

#include "board/engine.h"
#include "shapes/window.h"

namespace tavik {

// Slides the window over the points 2..18 for colour o; a shape that reading
// confirms sets urgent_move_flag with its answer in chosen_x, chosen_y.
void find_urgent_local_move(GoEngine& e, int o, MoveMap scratch);
// The third-line cutting push in one orientation of the window.
void try_local_shape(GoEngine& e, int o, const ShapeWindow& w, MoveMap scratch);
// A further slot for such shapes; it holds none.
void local_shape_hook(GoEngine& e, int o, const ShapeWindow& w, MoveMap scratch);

}  // namespace tavik
