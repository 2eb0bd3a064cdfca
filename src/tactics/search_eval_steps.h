// Steps of the search move evaluator that its tests check on their own.
#pragma once

#include "board/engine.h"

namespace tavik {

// The shape sum of a deep node: scaled by 4 / (deep - 1) from depth 6 on and
// further by 3 / (deep - 5) from depth 9 on.
int shape_after_depth(int shape, int deep);
// The shape sum raised by the smaller of itself and the attack sum A (beyond 31 by 0.3).
int shape_with_attack(int shape, int A);
// The total of an evaluation compressed for a sacrifice or a liberty loss on
// the edge, and scaled to the score.
int final_scaling(GoEngine& e, int total, float lossf);
// The score of a move from its total: the final scaling, and the floor of an
// attacker's move next to a two-liberty target.
int finish_search_move(GoEngine& e, int x, int y, int dol, int total, float lossf, const int enemy[],
                       int n_enemy, const int own[], int n_own);
// The escape bonus of the target dol's defender at P through the empty
// tiger's mouths of S beside it, in join order, asked at the neighbours in
// mouths (P's empty neighbours their walls do not rule out, bit j for
// kSlotX[j]); the neighbours found to be none leave link_mouths.
float defender_escape(GoEngine& e, int x, int y, int S, int T, const int w[], unsigned mouths,
                      unsigned& link_mouths);

}  // namespace tavik
