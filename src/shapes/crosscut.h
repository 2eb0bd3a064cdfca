// The crosscut: an own stone at the second diagonal of an enemy diagonal pair
// whose first diagonal holds an own stone, valued by what the cut gains and
// what the two enemy groups lose.
#pragma once

#include "board/engine.h"
#include "shapes/window.h"

namespace tavik {

// Values the crosscut at the window centre for colour into value_map.
void crosscut_rule(GoEngine& e, int colour, const ShapeWindow& w, MoveMap value_map, MoveMap aux_map);
// The lighter crosscut valuation of every W1 window and the W2 rules.
void crosscut_rule2(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map);
// What cutting groups mA and mB apart costs them, from their safeties a, b
// apart and c joined: the larger loss plus a fifth of the smaller.
double crosscut_pair_value(GoEngine& e, int mA, int mB, int colour, float a, float b, float c);
// How much of the crosscut factor remains when both groups are safe on their own.
double link_safety_factor(GoEngine& e, int mA, int mB, float a, float b);

}  // namespace tavik
