// Attack targets of the groups and the worth of the chains next to a point.
#pragma once

#include "board/engine.h"

namespace tavik {

// Gives every group the weak enemy group next to it most worth attacking (0 for none).
void pick_mal_attack_target(GoEngine& e);

// 2 plus the worth of the chains of the colour next to the point plus a
// quarter of the worth of the other colour's chains there.
double adjacent_dol_worth_sum(GoEngine& e, int x, int y, int colour);

// out := the capped worth of the listed chains of the colour next to the
// point, each weighted by its factor.
void listed_adjacent_dol_worth(GoEngine& e, int x, int y, int colour, int list[],
                               float factors[], float* out);

// The first listed chain of the colour next to the point; 1 when there is none.
int adjacent_listed_dol(GoEngine& e, int x, int y, int colour, int list[]);

// A worth held softly at 13: the excess counts half.
double soft_cap13(GoEngine& e, float v);

}  // namespace tavik
