// Stand-ins for the group safety services that the group sizes and the group
// carry-over read, until group safety is built in this folder. The curves
// compute their pieces as the curve family defines them (double arithmetic on
// the widened float, breakpoints tested from the lowest upward or the highest
// downward as the curve says); they share no table yet.
#pragma once

#include "board/engine.h"

namespace tavik {

// Weight of a weak, large group: 1 between 0.16 and 0.3, 0 at 1.05.
double weight_curve_13(GoEngine& e, float v);
// Weight of a neighbour's safety: 1 between 0.18 and 0.3, 0 above 0.8.
double weight_curve_20(GoEngine& e, float v);
// Weight of a linked friend's safety: 1 between 0.15 and 0.35, 0 above 0.85.
double weight_curve_22(GoEngine& e, float v);
// Falling weight of an enemy group's safety: 1 up to 0.4, 0 above 0.95.
double weight_curve_30(GoEngine& e, float v);
// Rising share of a weak group: 0.2 at 0, 1 above 0.15.
double weight_curve_31(GoEngine& e, float v);

// The worth-weighted mean chain safety of a group; 0 without stones or worth.
double mal_mean_dol_safety(GoEngine& e, int mal);

// The stake of capturing the chain for the groups around it, with weights[]
// per group. Stand-in: 0, no capture stake is read yet.
double dol_capture_stake(GoEngine& e, int dol, float weights[]);

}  // namespace tavik
