// Stand-in for the urgent-group marking and the worth of groups. What it does
// not do yet: value or mark any group; empty_mal_pass is complete (its body is
// empty).
#pragma once

#include "board/engine.h"

namespace tavik {

// Sets the worth of the group and answers its attack flag 0, 1 or 2; the stand-in keeps the worth and answers 0.
int eval_mal_gung(GoEngine& e, int mal);

// Pulls the worth of an attacked group toward its attack moves; the stand-in changes nothing.
void adjust_mal_gung(GoEngine& e, int mal);

// Clears the attack flag of a group a friendly group supports; the stand-in changes nothing.
void clear_attack_flag_by_neighbours(GoEngine& e, int mal);

// The pass between the link safety and the final safety pass; it does nothing.
void empty_mal_pass(GoEngine& e);

// Marks the urgent groups and their attack moves; the stand-in marks none.
void mark_urgent_mals(GoEngine& e);

}  // namespace tavik
