// Capturing-race urgency: corrects the urgency (dol_urgency) and weight factor
// (dol_target_weight) of the target of a search node and of up to three nearby
// enemy chains by comparing their liberties, gains, atari lists and classes.
// A pure table of rules: no reading, no trial stones; the found set is overwritten.
#pragma once

#include "board/engine.h"

namespace tavik {

// Enemy chains the race rules compare with the target.
inline constexpr int kRaceEnemies = 3;

// The race rules for a target dol of two or more liberties. best_gain and
// second_gain are per chain (indexed by chain number); enemies[1..enemy_count]
// are the target's closest enemy chains, fewest liberties first.
void matching_life(GoEngine& e, int dol, const int best_gain[], const int second_gain[],
                   int enemy_count, const int enemies[]);

}  // namespace tavik
