#include "groups/standin_gung.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Sets the worth of the group and answers its attack flag 0, 1 or 2; the stand-in keeps the worth and answers 0.
int eval_mal_gung(GoEngine& e, int mal) { return 0; }

// Pulls the worth of an attacked group toward its attack moves; the stand-in changes nothing.
void adjust_mal_gung(GoEngine& e, int mal) {}

// Clears the attack flag of a group a friendly group supports; the stand-in changes nothing.
void clear_attack_flag_by_neighbours(GoEngine& e, int mal) {}

// The pass between the link safety and the final safety pass; it does nothing.
void empty_mal_pass(GoEngine& e) {}

// Marks the urgent groups and their attack moves; the stand-in marks none.
void mark_urgent_mals(GoEngine& e) {}

}  // namespace tavik
