// The search move evaluator: one integer score for a candidate point of the
// capture/escape search, saying how much a stone of the side to move there
// would do for the fight around the target chain.
#pragma once

#include "board/engine.h"

namespace tavik {

// Size of the liberty weight table: every liberty count a chain can reach.
inline constexpr int kLibertyWeightSize = 2 * kPointListCap;
// The evaluator's weights by liberty count: 52, 29, 15, 8, 4, 2, 1, then 0.
inline constexpr int liberty_weight[kLibertyWeightSize] = {52, 29, 15, 8, 4, 2, 1};
// The weight of a liberty count; counts past the table weigh 0, below 0 as 0 liberties.
constexpr int lw(const int w[], int k) { return k < 0 ? w[0] : k >= kLibertyWeightSize ? 0 : w[k]; }

// The score of a stone of cur_side at the empty board point (x,y) for the search of chain dol.
int eval_search_move(GoEngine& e, int x, int y, int dol);
// Shape value of an own stone at (x,y) two points from the candidate.
int own_jump_value(GoEngine& e, int dol, int x, int y);
// Shape value of an enemy stone at (x,y) two points from the candidate.
int enemy_jump_value(GoEngine& e, int dol, int x, int y);
// Shape value of an own stone at (x,y) diagonal to the candidate.
int own_diagonal_value(GoEngine& e, int dol, int x, int y);
// Shape value of an enemy stone at (x,y) diagonal to the candidate.
int enemy_diagonal_value(GoEngine& e, int dol, int x, int y);

}  // namespace tavik
