// The worth (gung) of a group, its attack flag and vital-move lists, and the
// marks of vital moves that also save or kill weak chains.
#pragma once

#include "board/engine.h"

namespace tavik {

// Sets the worth of the group and answers its attack flag 0, 1 or 2.
int eval_mal_gung(GoEngine& e, int mal);

// Rewrites the vital-move lists, then pulls the worth toward 17 by the group's stability.
void adjust_mal_gung(GoEngine& e, int mal);

// Rewrites the group's husu and sunsu move lists from its extension and anti
// points; may set its attack flag to 2 or 0.
void eval_mal_attack_moves(GoEngine& e, int mal);

// The worth g pulled toward 17 by the stability f (f at least 0.5 below 17).
float gung_toward_17(float g, double f);

// Clears an attack flag of 2 when a linked friendly group with room to extend supports the group.
void clear_attack_flag_by_neighbours(GoEngine& e, int mal);

// Marks the flagged groups whose vital moves also kill or save weak chains.
void mark_mal_attack_moves(GoEngine& e);

// The pass between the link safety and the final safety pass; it does nothing.
void empty_mal_pass(GoEngine& e);

}  // namespace tavik
