// How much open edge a colour can still claim by walking along a side of the
// board from a point: the openness of one point, the walk along each edge in
// both directions, the test that ends a walk, and the test whether an enemy
// stone higher up really stands in the way.
#pragma once

#include "board/engine.h"

namespace tavik {

// How open the point is for colour: 1.0 under its strong force or when its
// trial count says it is fully open, else the larger of its force and count terms.
float side_point_value(GoEngine& e, int x, int y, int colour);

// The open edge colour can claim walking along the edge from start (0..20),
// plus a bonus for weak enemy groups near the start; 0.0 from beyond the board.
double side_ext_value_y1_up(GoEngine& e, int start, int colour);
double side_ext_value_y1_down(GoEngine& e, int start, int colour);
double side_ext_value_y19_up(GoEngine& e, int start, int colour);
double side_ext_value_y19_down(GoEngine& e, int start, int colour);
double side_ext_value_x1_up(GoEngine& e, int start, int colour);
double side_ext_value_x1_down(GoEngine& e, int start, int colour);
double side_ext_value_x19_up(GoEngine& e, int start, int colour);
double side_ext_value_x19_down(GoEngine& e, int start, int colour);

// Whether a walk along x (or y) in the given direction ends at the point
// (x, y) because a living stone of the blocker colour stands in the way, or
// the point is open sky on line 4.
bool side_blocked_x_up(GoEngine& e, int x, int y, int blocker);
bool side_blocked_x_down(GoEngine& e, int x, int y, int blocker);
bool side_blocked_y_up(GoEngine& e, int x, int y, int blocker);
bool side_blocked_y_down(GoEngine& e, int x, int y, int blocker);

// Whether the blocker's stone on (x, y) stands in the way of a walk along x
// (or y) in the given direction, or the walker can undercut it.
bool side_undercut_ok_x_up(GoEngine& e, int x, int y, int blocker);
bool side_undercut_ok_x_down(GoEngine& e, int x, int y, int blocker);
bool side_undercut_ok_y_up(GoEngine& e, int x, int y, int blocker);
bool side_undercut_ok_y_down(GoEngine& e, int x, int y, int blocker);

// The edges of the board, in the order the edge generators visit them.
enum class Edge { kY1, kY19, kX1, kX19 };

// The walk of one edge and direction (s = +1 towards larger along
// coordinates, -1 towards smaller): the eight named members call it.
double side_ext_value(GoEngine& e, Edge edge, int s, int start, int colour);

}  // namespace tavik
