// Stand-ins for the weighting curves that group building, the group sizes and
// the group carry-over read, until the curve family is built in this folder.
// Each computes its curve's pieces as the family defines them (double
// arithmetic on the widened float, breakpoints tested from the lowest upward
// or the highest downward as the curve says); they share no table yet.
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

}  // namespace tavik
