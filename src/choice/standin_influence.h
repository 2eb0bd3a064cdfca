// Stand-in for the two move-choice measures that the trial-stone planes call:
// the contact danger of a stone and the move value of a trial stone's gains.
// contact_danger is the full measure; late_game_gain_weight keeps its
// interface and its rules for occupied, edge and small-gain points, but does
// not yet weight large gains by the chain-safety figures of the point.
#pragma once

#include "board/engine.h"

namespace tavik {

// How much the stone on (x,y) is in contact with enemy stones of equal safety (0..1).
double contact_danger(GoEngine& e, int x, int y);

// Compares a safety with the largest chain safety in the found set: 1 when
// equal, falling to 0 at a difference of 0.1.
double safety_balance(GoEngine& e, float s);

// Turns the own and opponent gains of the trial stone just taken back from
// (x,y) into its move value: rewrites both and writes their sum to *out.
void late_game_gain_weight(GoEngine& e, int x, int y, float weight, float danger,
                           float liberty_safeties[], float* out);

}  // namespace tavik
