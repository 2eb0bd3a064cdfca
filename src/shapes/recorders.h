// How the shape rules write move values, and the link factor of two chains.
#pragma once

#include "board/engine.h"

namespace tavik {

// Writes value x coef into the map at (x,y) when it is larger than the cell;
// during a cut follow-up a value of 100 or more is raised by the point's
// trial move value (by 80 % of it when fewer than two own chains touch the point).
void record_move_value(GoEngine& e, float value, int x, int y, MoveMap map, float coef);
// Writes value x coef for colour c into the map at (x,y) when it is larger,
// damped where the stone would form an empty triangle.
void record_move_value_shaped(GoEngine& e, float value, int c, int x, int y, MoveMap map, float coef);
// How much a cut between chains d and f matters by d's link towards f:
// 1 for a loose link (0.4 or less), 0 above 0.9, linear between.
double link_factor(GoEngine& e, int d, int f);

}  // namespace tavik
