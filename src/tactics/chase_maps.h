// The valued forms of the chase reading: what chasing the weak chains wins,
// written into a move map, and what a candidate move loses when the opponent
// chases the chains around it.
#pragma once

#include "board/engine.h"

namespace tavik {

// Chains around a candidate that the candidate check chases (1-based).
inline constexpr int kChaseListCap = 60;  // entries 1..59

// Adds to the map, at the first attacker move of every chase by colour a, the
// material the chase wins (x 150 x factor); when a is the opponent of the side
// to move, the escape points of the side to move's chains are raised too.
void chase_weak_dols(GoEngine& e, int a, MoveMap map, float factor);
// The candidate (x,y) of the side to move with its value lowered by what the
// opponent wins by chasing the own chains around it; never below 0.
int chase_value_at(GoEngine& e, int x, int y, int value);

}  // namespace tavik
