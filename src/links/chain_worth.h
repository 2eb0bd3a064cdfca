// How many points a chain is worth and what capturing it gains: its stones and
// the open area around its liberties, the threat its capture makes to the
// enemy groups around, the friendly groups that lean on its area, and the
// group point values a stone on a point touches.
#pragma once

#include "board/engine.h"

namespace tavik {

// The points at stake in the chain itself: its stones plus the open area
// around its liberties (full: times the lone-chain factor).
float dol_worth(GoEngine& e, int dol, int full);
// How much of a lone weak chain's area counts, 0.25..1 (1.0 as a rule).
float dol_worth_factor(GoEngine& e, int dol);
// Adds to *acc the cheap term of the area point (x,y) of the chain.
void worth_point_value_fast(GoEngine& e, int x, int y, float* acc, int dol);
// Adds to *acc the term of the area point (x,y) of the chain, from the
// friendly groups nearby and the force there.
void worth_point_value(GoEngine& e, int x, int y, float* acc, int dol);
// Writes both worth figures of the chain from the worths of every chain: its
// own, the threat to the enemy groups around, the partners sharing a liberty
// and the area value, times the group factor.
void dol_worth_pair_full(GoEngine& e, int dol, float worth[]);
// What the friendly groups linked to the chain would lose if its liberty area
// were taken, with values[] per group and base the chain's own worth.
float dol_area_value(GoEngine& e, int dol, float values[], float base);
// What capturing the chain is worth to the side that captures it.
float dol_capture_value(GoEngine& e, int dol);
// The best group point value a stone of colour on (x,y) touches: of its own
// groups (with the eye value it makes) and of the enemy groups.
void point_mal_gain(GoEngine& e, int x, int y, int colour, float* out_own, float* out_enemy);

}  // namespace tavik
