// Search targets: before the candidates of a search node are generated, every
// chain gets a class (dol_tx_class: 2 safe, 0 lost, 1 otherwise), an urgency
// (dol_urgency: how much killing or saving it is worth at this node) and a
// weight factor (dol_target_weight), from the relevance weights, the fixed-depth
// reads and the capturing-race rules.
#pragma once

#include "board/engine.h"
#include "tactics/race_urgency.h"

namespace tavik {

// Prepares the class, urgency and weight factor of every chain for a node of
// the search of chain dol. The found set is overwritten.
void tx_target_pass(GoEngine& e, int dol);
// The race rules for a target of at most one liberty: urgency 100, and 200 for
// every listed one-liberty enemy when the side to move owns the target.
void matching_life_short(GoEngine& e, int dol, const int best_gain[], const int second_gain[],
                         int enemy_count, const int enemies[]);

}  // namespace tavik
