// Weighting curves: the piecewise-linear maps through which group and chain
// safety, extension figures, link strengths and stability become weights.
//
// The argument is a float; every comparison and the arithmetic run in double
// precision on the exactly widened float, so a float that prints as a
// breakpoint may lie just below it and take the lower piece. Nothing clamps:
// values outside the scale take the end pieces, extrapolated.
#pragma once

#include "board/engine.h"

namespace tavik {

// A compressed safety figure stretched back to the safety scale (inverse of shrink_safety).
double expand_safety(GoEngine& e, float v);

// A safety figure compressed above 0.4, so that linked safeties can be combined.
double shrink_safety(GoEngine& e, float v);

// Curve 03 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_03(GoEngine& e, float v);

// Curve 04 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_04(GoEngine& e, float v);

// Curve 05 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_05(GoEngine& e, float v);

// Curve 06 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_06(GoEngine& e, float v);

// Curve 07 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_07(GoEngine& e, float v);

// Curve 08 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_08(GoEngine& e, float v);

// Curve 09 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_09(GoEngine& e, float v);

// Curve 10 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_10(GoEngine& e, float v);

// Curve 11 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_11(GoEngine& e, float v);

// Curve 12 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_12(GoEngine& e, float v);

// Curve 13 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_13(GoEngine& e, float v);

// Curve 14 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_14(GoEngine& e, float v);

// Curve 15 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_15(GoEngine& e, float v);

// Curve 16 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_16(GoEngine& e, float v);

// Curve 17 weight of a 0..1 figure: a bump that starts at 0.25 for a figure of 0.
double weight_curve_17(GoEngine& e, float v);

// Curve 18 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_18(GoEngine& e, float v);

// Curve 19 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_19(GoEngine& e, float v);

// Curve 20 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_20(GoEngine& e, float v);

// Curve 21 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_21(GoEngine& e, float v);

// Curve 22 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_22(GoEngine& e, float v);

// Curve 23 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_23(GoEngine& e, float v);

// Curve 24 weight of a 0..1 figure: a rising compressor, flattening towards the top.
double weight_curve_24(GoEngine& e, float v);

// Curve 25 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_25(GoEngine& e, float v);

// Curve 26 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_26(GoEngine& e, float v);

// Curve 27 weight of a 0..1 figure: a rising compressor, level at 0.45 at the top.
double weight_curve_27(GoEngine& e, float v);

// Curve 28 weight of a 0..1 figure: falling, full for a low figure and none near the top.
double weight_curve_28(GoEngine& e, float v);

// Curve 29 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_29(GoEngine& e, float v);

// Curve 30 weight of a 0..1 figure: falling, full for a low figure and none near the top.
double weight_curve_30(GoEngine& e, float v);

// Curve 31 weight of a 0..1 figure: a rising compressor, level at 1 from 0.15.
double weight_curve_31(GoEngine& e, float v);

// Curve 32 weight of a 0..1 figure: a rising compressor, level at 1 from 0.15.
double weight_curve_32(GoEngine& e, float v);

// Curve 33 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_33(GoEngine& e, float v);

// Curve 34 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_34(GoEngine& e, float v);

// Curve 35 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_35(GoEngine& e, float v);

// Curve 36 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_36(GoEngine& e, float v);

// Curve 37 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_37(GoEngine& e, float v);

// Curve 38 weight of a 0..1 figure: falling, full for a low figure and none near the top.
double weight_curve_38(GoEngine& e, float v);

// Curve 39 weight of a 0..1 figure: falling, full for a low figure and none near the top.
double weight_curve_39(GoEngine& e, float v);

// Curve 40 weight of a 0..1 figure: a bump that starts at 0.3 for a figure of 0.
double weight_curve_40(GoEngine& e, float v);

// Curve 41 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_41(GoEngine& e, float v);

// Curve 42 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_42(GoEngine& e, float v);

// Curve 43 weight of a 0..1 figure: a rising compressor for an own group's safety.
double weight_curve_43(GoEngine& e, float v);

// Curve 44 weight of a 0..1 figure: a rising compressor for an enemy group's safety.
double weight_curve_44(GoEngine& e, float v);

// Curve 45 weight of a 0..1 figure: a rising compressor, flattening towards the top.
double weight_curve_45(GoEngine& e, float v);

// How much a figure counts at this stage of the game: 1 up to move 150, none after move 300.
double move_phase_weight(GoEngine& e);

// A chain's worth, halved above 10 and scaled by its eye shape when it is small and short of liberties.
float compress_dol_worth(GoEngine& e, int dol);

// A worth v held near 12 as the factor f grows, halved above 12 and at most 25.
float cap_worth_by_factor(GoEngine& e, float v, float f);

// A group's weakness weight of figure v, falling off sooner for a group of more stones.
float curve_by_mal_size(GoEngine& e, int mal, float v);

}  // namespace tavik
