// How a point stands by the stones in contact with it: the contact danger of a
// stone, the balance of two safeties, the move value of a trial stone's gains
// late in the game, and the contact shape multiplier of an empty point.
#pragma once

#include "board/engine.h"

namespace tavik {

// How much the stone on (x,y) is in contact with enemy stones of equal safety (0..1).
double contact_danger(GoEngine& e, int x, int y);

// Compares a safety with the largest chain safety in the found set: 1 when
// equal, falling to 0 at a difference of 0.1; 0 when the set is empty.
double safety_balance(GoEngine& e, float s);

// Turns the own and opponent gains of the trial stone just taken back from
// (x,y) into its move value: rewrites both late_weights and writes their sum
// to *out; danger is the stone's contact danger, liberty_safeties scratch.
void late_game_gain_weight(GoEngine& e, int x, int y, float weight, float danger,
                           float liberty_safeties[], float* out);

// Whether a neighbour of (x,y) holds colour c while a diagonal point beside
// that neighbour holds the other colour.
bool hane_contact_test(GoEngine& e, int x, int y, int c);

// The multiplier (0..3) of a cur_side stone on the empty (x,y) from the stones
// in contact with it.
double contact_shape_factor(GoEngine& e, int x, int y);

}  // namespace tavik
