// The final group safety: weak groups are raised by what surrounds them
// (weak enemy groups they can attack, a ko stone, an escape, a dead enemy
// chain), and the raise is kept in the group record.
#pragma once

#include "board/engine.h"

namespace tavik {

// Raises every weak group against one snapshot of all safeties, then seeds
// each chain's group safety for the next think.
void final_mal_safety_pass(GoEngine& e);

// out := the group's final safety against the snapshot; writes its raise
// (saf_penalty) and whether a dead enemy chain raised it.
void final_make_mal_safety(GoEngine& e, int mal, float snapshot[], float* out);

// The raise that the final pass would give the group on the current (trial) board.
double final_make_mal_safety_trial(GoEngine& e, int mal, float snapshot[]);

// How much a chain in danger gains from escaping through its saving moves (0..0.15).
double dol_escape_value(GoEngine& e, int dol);

// Whether a stone of the chain crosscuts two enemy groups against a safe chain of its own.
bool dol_safe_crosscut(GoEngine& e, int dol);

}  // namespace tavik
