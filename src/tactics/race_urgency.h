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
// are the target's closest enemy chains, fewest liberties first. The last
// rules set the target's urgency and weight factor afresh, so the earlier
// rules leave the target out (its class is not read for them) unless
// every_rule is set: the full run, which checks compare with.
void matching_life(GoEngine& e, int dol, const int best_gain[], const int second_gain[],
                   int enemy_count, const int enemies[], bool every_rule = false);

// Older forms of the race rules with the same arguments; nothing in the
// engine calls them. The two table forms only lower the target to 10 beside
// a one-liberty enemy block of two or more stones (the first for a defended
// target without a second gain, the second for either side with a second
// gain of 1 or less); the extended form runs the per-enemy rules once and
// sets a defended target's urgency from its best gain.
void matching_life_table1(GoEngine& e, int dol, const int best_gain[], const int second_gain[],
                          int enemy_count, const int enemies[]);
void matching_life_table2(GoEngine& e, int dol, const int best_gain[], const int second_gain[],
                          int enemy_count, const int enemies[]);
void matching_life_ext(GoEngine& e, int dol, const int best_gain[], const int second_gain[],
                       int enemy_count, const int enemies[]);

}  // namespace tavik
