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
// The two losses of crosscut_pair_value, each before the other is added.
void crosscut_pair_losses(GoEngine& e, int mA, int mB, int colour, float a, float b, float c, double* xA,
                          double* xB);
// How much of the crosscut factor remains when both groups are safe on their own.
double link_safety_factor(GoEngine& e, int mA, int mB, float a, float b);

// The shared terms of the crosscut rules.
// The scale of a value by the link of the two cut chains.
float linked_pair_scale(float link);
// The cut safety that a group of one chain loses by the chain's liberties.
float single_dol_drop(int libs);
// The damping of a lone two-liberty stone on 64 by a side cell (class plane of
// its opponent, mover the colour on the centre).
float side_cell_damping(const ShapeWindow& w, const int* cls, int mover, int side, int inner, int outer);

// Values the defence of the own diagonal pair against the enemy's crosscut at
// the window centre: at the centre, its neighbours, a hanging connection, a
// liberty of a short own chain or the extension beside the centre.
void crosscut_defence_rule(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map, MoveMap other_map);

}  // namespace tavik
