// The pair cut value and the framework loss values of a candidate, read on
// the trial board after the move safety core.
#pragma once

#include "board/engine.h"
#include "groups/attack_values.h"

namespace tavik {

// out := the candidate's value against pairs of weak groups (enemy groups
// supposed connected, own groups supposed cut); writes the pair factor in
// entry 0 of final_shape_weight and may relax the recheck mark.
void mal_safety_ft1(GoEngine& e, int x, int y, int new_dol, int old_status[], float base[],
                    float face_safety[], float* out, StabilityMemo* stability = nullptr);

// The value of reducing the frameworks of the enemy groups around the
// candidate, in two parts.
void enemy_ext_loss_value(GoEngine& e, int x, int y, int new_dol, float face_safety[], float* out_a,
                          float* out_b);

// How much a cut counts by the weakest enemy group around the chain (0..1).
double weakest_enemy_mal_factor(GoEngine& e, int dol);

}  // namespace tavik
