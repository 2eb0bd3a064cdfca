// Weighting curves of group safety: piecewise-linear maps of a 0..1 figure.
//
// The argument is a float; every comparison and the arithmetic run in double
// precision on the exactly widened float, so a float that prints as a
// breakpoint may lie just below it and take the lower piece. Nothing clamps:
// values outside the scale take the end pieces, extrapolated.
#pragma once

#include "board/engine.h"

namespace tavik {

// How much a group's safety counts once compressed towards the top (own groups).
double weight_curve_43(GoEngine& e, float v);

// How much a group's safety counts once compressed towards the top (enemy groups).
double weight_curve_44(GoEngine& e, float v);

// A safety figure compressed above 0.4, so that linked safeties can be combined.
double shrink_safety(GoEngine& e, float v);

}  // namespace tavik
