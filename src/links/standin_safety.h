// Stand-ins for chain connectivity services that group safety calls before
// their builders' routines are merged: each keeps the contract with a simpler
// rule, see each function.
#pragma once
#include "links/life_value.h"

#include "board/engine.h"

namespace tavik {

// Whether the colour's stone at (x,y) can be cut: 0 for an occupied point, 1
// when two enemy chains of 2 or more liberties touch it.
// Stand-in: no cut reading; 0 otherwise.
int empty_cut_test_quick(GoEngine& e, int x, int y, int colour);
// The point values of the colour's groups and of the enemy groups at (x,y).
// Stand-in: 0 for both.
void point_mal_gain(GoEngine& e, int x, int y, int colour, float* out_own, float* out_enemy);

}  // namespace tavik
