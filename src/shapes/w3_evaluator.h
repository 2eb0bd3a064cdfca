// The W3 shape evaluator: six rules of whole-shape value at every point where
// a colour may play (an open point near weak groups, blocking beside an empty
// point, a stone that leaves cutting points, the capture of a chain holding
// an own chain in atari, a wedge between strong own chains, a press against
// an enemy stone), each keeping the larger of its value and the one there.
#pragma once

#include "board/engine.h"
#include "shapes/window.h"

namespace tavik {

// Raises the map by the W3 shape values of colour at every point where it
// may play; the blocking values go into final_map3 instead.
void eval_shape_moves3(GoEngine& e, int colour, MoveMap map);

// The rules of one window, run by the W3 dispatcher in this order.
// The open point beside an own stone two lines away, valued by the weak groups around.
void shape3_rule_1(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map);
// The block beside an empty point next to enemy stones, into final_map3.
void shape3_rule_2(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map);
// The stone at the centre that leaves several cutting points around it.
void shape3_rule_3(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map);
// The capture of the enemy chain that holds an own chain in atari.
void shape3_rule_4(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map);
// The wedge against an enemy stone between two strong own chains.
void shape3_rule_5(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map);
// The press against the enemy stone beside an own stone.
void shape3_rule_6(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map);
// Small codes of third- and second-line points; no evaluator runs it.
void shape3_line_codes(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map);

}  // namespace tavik
