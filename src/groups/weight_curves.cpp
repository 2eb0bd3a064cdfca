#include "groups/small_dol_eyes.h"
#include "groups/weight_curves.h"


namespace tavik {
namespace {

// Which piece a value exactly on a breakpoint takes: upper tests v < b from
// the lowest breakpoint up (b goes to the piece above), lower tests v > b from
// the highest down (b goes to the piece below).
enum class Order { kUpper, kLower };

// One linear piece, computed as ((v - p) + r) * k + q in double precision.
struct Piece {
  double p, r, k, q;
};

// A curve: its test order, pieces from low to high and the breakpoints between them.
struct Curve {
  Order order;
  int pieces;
  double breaks[7];
  Piece piece[8];
};

// Generated from the curve table by a converter kept outside the tree;
// review it as code. Per curve: its test order, its breakpoints from low
// to high, and per piece {p, r, k, q} for ((v - p) + r) * k + q.
constexpr Curve kCurves[] = {
    // expand_safety (used by: 5)
    {Order::kLower,
     5,
     {0.4, 0.5, 0.55, 0.585},
     {{0.0, 0.0, 1.0, 0.0},
      {0.4, 0.0, 1.5, 0.4},
      {0.5, 0.0, 3, 0.55},
      {0.55, 0.0, 4.3, 0.7},
      {0.585, 0.0, 10, 0.85}}},
    // shrink_safety (used by: 5)
    {Order::kLower,
     5,
     {0.4, 0.55, 0.7, 0.85},
     {{0.0, 0.0, 1.0, 0.0},
      {0.4, 0.0, 0.667, 0.4},
      {0.55, 0.0, 0.33, 0.5},
      {0.7, 0.0, 0.235, 0.55},
      {0.85, 0.0, 0.1, 0.585}}},
    // weight_curve_03 (used by: none)
    {Order::kUpper,
     4,
     {0.07, 0.17, 0.45},
     {{0.0, 0.0, 0.0, 0.0},
      {0.07, 0.0, 10, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {1.1, 0.0, -(1.46), 0.0}}},
    // weight_curve_04 (used by: 9)
    {Order::kUpper,
     4,
     {0.07, 0.27, 0.5},
     {{0.0, 0.0, 0.0, 0.0},
      {0.07, 0.0, 5, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {1.0, 0.0, -2, 0.0}}},
    // weight_curve_05 (used by: 6, 9)
    {Order::kUpper,
     3,
     {0.07, 0.27},
     {{0.0, 0.0, 0.0, 0.0},
      {0.07, 0.0, 5, 0.0},
      {1.27, 0.0, -1, 0.0}}},
    // weight_curve_06 (used by: none)
    {Order::kUpper,
     4,
     {0.05, 0.25, 0.4},
     {{0.0, 0.0, 0.0, 0.0},
      {0.05, 0.0, 5, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {1.4, 0.0, -1, 0.0}}},
    // weight_curve_07 (used by: 9)
    {Order::kUpper,
     4,
     {0.07, 0.27, 0.5},
     {{0.0, 0.0, 0.0, 0.0},
      {0.07, 0.0, 5, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {1.5, 0.0, -1, 0.0}}},
    // weight_curve_08 (used by: none)
    {Order::kUpper,
     5,
     {0.25, 0.3, 0.45, 0.6},
     {{0.0, 0.0, 4, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.45, 0.0, -(4.67), 0.3},
      {0.6, 0.0, -2, 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_09 (used by: none)
    {Order::kUpper,
     3,
     {0.07, 0.32},
     {{0.0, 0.0, 0.0, 0.0},
      {0.07, 0.0, 4, 0.0},
      {1.0, 0.0, -(1.5), 0.0}}},
    // weight_curve_10 (used by: none)
    {Order::kUpper,
     5,
     {0.05, 0.2, 0.35, 0.95},
     {{0.0, 0.0, 0.0, 0.0},
      {0.05, 0.0, 6.7, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.95, 0.0, -(1.7), 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_11 (used by: 8, 9)
    {Order::kUpper,
     6,
     {0.04, 0.24, 0.3, 0.45, 0.75},
     {{0.0, 0.0, 0.0, 0.0},
      {0.04, 0.0, 5, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.45, 0.0, -(4), 0.4},
      {0.75, 0.0, -(1.33), 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_12 (used by: 6, 8)
    {Order::kUpper,
     5,
     {0.04, 0.2, 0.35, 0.85},
     {{0.0, 0.0, 0.0, 0.0},
      {0.04, 0.0, 6.2, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.85, 0.0, -2, 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_13 (used by: 7, 8)
    {Order::kUpper,
     4,
     {0.16, 0.3, 0.55},
     {{0.0, 0.0, 6.2, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.55, 0.0, -2, 0.5},
      {1.05, 0.0, -1, 0.0}}},
    // weight_curve_14 (used by: 9)
    {Order::kUpper,
     5,
     {0.05, 0.25, 0.4, 0.6},
     {{0.0, 0.0, 0.0, 0.0},
      {0.05, 0.0, 5, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.6, 0.0, -(2.5), 0.5},
      {1.0, 0.0, -(1.25), 0.0}}},
    // weight_curve_15 (used by: 5)
    {Order::kUpper,
     3,
     {0.05, 0.25},
     {{0.0, 0.0, 0.0, 0.0},
      {0.05, 0.0, 5, 0.0},
      {1.45, 0.0, -(5.0 / 6), 0.0}}},
    // weight_curve_16 (used by: 5, 9)
    {Order::kUpper,
     5,
     {0.04, 0.24, 0.44, 0.74},
     {{0.0, 0.0, 0.0, 0.0},
      {0.04, 0.0, 5, 0.0},
      {0.54, 0.0, -(3.3), 0.0},
      {0.74, 0.0, -1, 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_17 (used by: 5)
    {Order::kUpper,
     4,
     {0.15, 0.3, 0.9},
     {{0.0, 0.0, 5, 0.25},
      {0.0, 0.0, 0.0, 1.0},
      {0.9, 0.0, -(1.62), 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_18 (used by: none)
    {Order::kUpper,
     3,
     {0.05, 0.55},
     {{0.0, 0.0, 0.0, 0.0},
      {0.05, 0.0, 2, 0.0},
      {1.55, 0.0, -1, 0.0}}},
    // weight_curve_19 (used by: none)
    {Order::kUpper,
     6,
     {0.05, 0.18, 0.3, 0.4, 0.6},
     {{0.0, 0.0, 0.0, 0.0},
      {0.05, 0.0, 7.7, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.4, 0.0, -(4), 0.6},
      {0.6, 0.0, -(2.5), 0.1},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_20 (used by: 4, 5, 6, 8, 9)
    {Order::kUpper,
     8,
     {0.04, 0.18, 0.3, 0.4, 0.5, 0.65, 0.8},
     {{0.0, 0.0, 0.0, 0.0},
      {0.04, 0.0, 7.1, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.4, 0.0, -(4), 0.6},
      {0.5, 0.0, -2, 0.4},
      {0.65, 0.0, -(1.667), 0.15},
      {0.8, 0.0, -1, 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_21 (used by: 9)
    {Order::kUpper,
     6,
     {0.07, 0.27, 0.35, 0.5, 0.8},
     {{0.0, 0.0, 0.0, 0.0},
      {0.07, 0.0, 5, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.5, 0.0, -(4.67), 0.3},
      {0.8, 0.0, -1, 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_22 (used by: 4, 5, 6, 8, 9)
    {Order::kUpper,
     5,
     {0.15, 0.35, 0.55, 0.85},
     {{0.0, 0.0, 6.67, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.55, 0.0, -(3.5), 0.3},
      {0.85, 0.0, -1, 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_23 (used by: 6, 9)
    {Order::kUpper,
     5,
     {0.25, 0.35, 0.5, 0.75},
     {{0.0, 0.0, 4, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.5, 0.0, -2, 0.7},
      {0.75, 0.0, -(0.8), 0.5},
      {2, 0.0, -(0.4), 0.0}}},
    // weight_curve_24 (used by: 5, 7)
    {Order::kLower,
     4,
     {0.6, 0.9, 0.95},
     {{0.0, 0.0, 1.0 / 3, 0.0},
      {0.4, 0.0, 1.0, 0.0},
      {0.9, 1.0, 0.5, 0.0},
      {0.95, 0.0, 0.3, 0.525}}},
    // weight_curve_25 (used by: none)
    {Order::kUpper,
     5,
     {0.05, 0.15, 0.3, 0.7},
     {{0.0, 0.0, 0.0, 0.0},
      {0.05, 0.0, 10, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.7, 0.0, -(2.5), 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_26 (used by: 6)
    {Order::kUpper,
     5,
     {0.06, 0.18, 0.3, 0.75},
     {{0.0, 0.0, 0.0, 0.0},
      {0.06, 0.0, 8.3, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.75, 0.0, -(2.2), 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_27 (used by: 7)
    {Order::kLower,
     3,
     {0.6, 0.85},
     {{0.0, 0.0, 1.0 / 3, 0.0},
      {0.4, 0.0, 1.0, 0.0},
      {0.0, 0.0, 0.0, double(0.45f)}}},
    // weight_curve_28 (used by: none)
    {Order::kUpper,
     5,
     {0.3, 0.45, 0.6, 0.7},
     {{0.0, 0.0, 0.0, 1.0},
      {0.45, 0.0, -(4.334), 0.35},
      {0.6, 0.0, -(1.667), 0.1},
      {0.7, 0.0, -1, 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_29 (used by: none)
    {Order::kUpper,
     6,
     {0.2, 0.35, 0.45, 0.55, 0.7},
     {{0.0, 0.0, 5, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.35, 0.0, -5, 1.0},
      {0.45, 0.0, -3.5, 0.5},
      {0.7, 0.0, -1, 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_30 (used by: 4)
    {Order::kLower,
     5,
     {0.4, 0.6, 0.8, 0.95},
     {{0.0, 0.0, 0.0, 1.0},
      {0.6, 0.0, -2, 0.6},
      {0.8, 0.0, -(2.1), 0.18},
      {0.95, 0.0, -(1.2), 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_31 (used by: 4)
    {Order::kLower,
     2,
     {0.15},
     {{0.0, 0.0, 5.33, 0.2},
      {0.0, 0.0, 0.0, 1.0}}},
    // weight_curve_33 (used by: 8)
    {Order::kUpper,
     6,
     {0.2, 0.4, 0.6, 0.75, 0.8},
     {{0.0, 0.0, 5, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.6, 0.0, -(3.25), 0.35},
      {0.75, 0.0, -2, 0.05},
      {0.8, 0.0, -1, 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_34 (used by: 5, 7, 8)
    {Order::kUpper,
     5,
     {0.2, 0.35, 0.6, 0.8},
     {{0.0, 0.0, 5, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.6, 0.0, -(3), 0.25},
      {0.8, 0.0, -(1.25), 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_35 (used by: 8)
    {Order::kUpper,
     6,
     {0.2, 0.35, 0.45, 0.55, 0.75},
     {{0.0, 0.0, 5, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.35, 0.0, -5, 1.0},
      {0.45, 0.0, -3, 0.5},
      {0.75, 0.0, -1, 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_36 (used by: 8)
    {Order::kUpper,
     6,
     {0.2, 0.35, 0.45, 0.55, 0.7},
     {{0.0, 0.0, 5, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.35, 0.0, -6, 1.0},
      {0.45, 0.0, -2.5, 0.4},
      {0.7, 0.0, -1, 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_37 (used by: 8)
    {Order::kUpper,
     6,
     {0.2, 0.3, 0.4, 0.5, 0.65},
     {{0.0, 0.0, 5, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.3, 0.0, -6, 1.0},
      {0.4, 0.0, -2.5, 0.4},
      {0.65, 0.0, -1, 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_38 (used by: 8, 9)
    {Order::kUpper,
     5,
     {0.35, 0.5, 0.65, 0.85},
     {{0.0, 0.0, 0.0, 1.0},
      {0.5, 0.0, -3.33, 0.5},
      {0.65, 0.0, -2, 0.2},
      {0.85, 0.0, -1, 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_39 (used by: none)
    {Order::kUpper,
     5,
     {0.35, 0.5, 0.7, 0.9},
     {{0.0, 0.0, 0.0, 1.0},
      {0.5, 0.0, -3.33, 0.5},
      {0.7, 0.0, -(1.5), 0.2},
      {0.9, 0.0, -1, 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_40 (used by: 6)
    {Order::kUpper,
     7,
     {0.2, 0.3, 0.45, 0.55, 0.65, 0.75},
     {{0.0, 0.0, 3.5, 0.3},
      {0.0, 0.0, 0.0, 1.0},
      {0.45, 0.0, -(4), 0.4},
      {0.55, 0.0, -2, 0.2},
      {0.65, 0.0, -(1.3), 0.07},
      {0.75, 0.0, -(0.07), 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_41 (used by: 6, 8, 9)
    {Order::kUpper,
     6,
     {0.05, 0.2, 0.35, 0.55, 0.9},
     {{0.0, 0.0, 0.0, 0.0},
      {0.05, 0.0, 6.67, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.55, 0.0, -(3.25), 0.35},
      {0.9, 0.0, -1, 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_42 (used by: 5)
    {Order::kUpper,
     5,
     {0.15, 0.35, 0.55, 0.8},
     {{0.0, 0.0, 6.67, 0.0},
      {0.0, 0.0, 0.0, 1.0},
      {0.55, 0.0, -(3.5), 0.3},
      {0.8, 0.0, -(1.2), 0.0},
      {0.0, 0.0, 0.0, 0.0}}},
    // weight_curve_43 (used by: 3, 5, 6, 8, 9)
    {Order::kLower,
     6,
     {0.04, 0.2, 0.5, 0.65, 0.8},
     {{0.0, 0.0, 0.0, 0.0},
      {0.04, 0.0, 0.625, 0.0},
      {0.2, 0.0, 1.0, 0.1},
      {0.5, 0.0, 0.5, 0.4},
      {0.65, 0.0, 0.2, 0.475},
      {0.8, 0.0, 0.1, 0.505}}},
    // weight_curve_44 (used by: 3, 5, 8, 9)
    {Order::kLower,
     6,
     {0.08, 0.3, 0.5, 0.65, 0.8},
     {{0.0, 0.0, 0.5, 0.0},
      {0.08, 0.0, 1.1, 0.04},
      {0.3, 0.0, 0.6, 0.28},
      {0.5, 1.0, 0.4, 0.0},
      {0.65, 0.0, 0.2, 0.46},
      {0.8, 0.0, 0.1, 0.49}}},
    // weight_curve_45 (used by: 8)
    {Order::kLower,
     6,
     {0.08, 0.3, 0.5, 0.65, 0.8},
     {{0.0, 0.0, 0.5, 0.0},
      {0.08, 0.0, 1.1, 0.04},
      {0.3, 0.0, 0.7, 0.28},
      {0.5, 0.0, 0.5, 0.42},
      {0.65, 0.0, 0.3, 0.495},
      {0.8, 0.0, 0.1, 0.54}}},
};


// The value of the piece of the curve that the widened argument falls in.
double curve_value(const Curve& c, float v) {
  const double w = v;
  int i = 0;
  if (c.order == Order::kUpper) {
    while (i < c.pieces - 1 && !(w < c.breaks[i])) ++i;
  } else {
    i = c.pieces - 1;
    while (i > 0 && !(w > c.breaks[i - 1])) --i;
  }
  const Piece& p = c.piece[i];
  return ((w - p.p) + p.r) * p.k + p.q;
}

}  // namespace

// A compressed safety figure stretched back to the safety scale (inverse of shrink_safety).
double expand_safety(GoEngine& /*e*/, float v) { return curve_value(kCurves[0], v); }

// A safety figure compressed above 0.4, so that linked safeties can be combined.
double shrink_safety(GoEngine& /*e*/, float v) { return curve_value(kCurves[1], v); }

// Curve 03 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_03(GoEngine& /*e*/, float v) { return curve_value(kCurves[2], v); }

// Curve 04 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_04(GoEngine& /*e*/, float v) { return curve_value(kCurves[3], v); }

// Curve 05 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_05(GoEngine& /*e*/, float v) { return curve_value(kCurves[4], v); }

// Curve 06 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_06(GoEngine& /*e*/, float v) { return curve_value(kCurves[5], v); }

// Curve 07 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_07(GoEngine& /*e*/, float v) { return curve_value(kCurves[6], v); }

// Curve 08 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_08(GoEngine& /*e*/, float v) { return curve_value(kCurves[7], v); }

// Curve 09 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_09(GoEngine& /*e*/, float v) { return curve_value(kCurves[8], v); }

// Curve 10 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_10(GoEngine& /*e*/, float v) { return curve_value(kCurves[9], v); }

// Curve 11 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_11(GoEngine& /*e*/, float v) { return curve_value(kCurves[10], v); }

// Curve 12 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_12(GoEngine& /*e*/, float v) { return curve_value(kCurves[11], v); }

// Curve 13 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_13(GoEngine& /*e*/, float v) { return curve_value(kCurves[12], v); }

// Curve 14 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_14(GoEngine& /*e*/, float v) { return curve_value(kCurves[13], v); }

// Curve 15 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_15(GoEngine& /*e*/, float v) { return curve_value(kCurves[14], v); }

// Curve 16 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_16(GoEngine& /*e*/, float v) { return curve_value(kCurves[15], v); }

// Curve 17 weight of a 0..1 figure: a bump that starts at 0.25 for a figure of 0.
double weight_curve_17(GoEngine& /*e*/, float v) { return curve_value(kCurves[16], v); }

// Curve 18 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_18(GoEngine& /*e*/, float v) { return curve_value(kCurves[17], v); }

// Curve 19 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_19(GoEngine& /*e*/, float v) { return curve_value(kCurves[18], v); }

// Curve 20 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_20(GoEngine& /*e*/, float v) { return curve_value(kCurves[19], v); }

// Curve 21 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_21(GoEngine& /*e*/, float v) { return curve_value(kCurves[20], v); }

// Curve 22 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_22(GoEngine& /*e*/, float v) { return curve_value(kCurves[21], v); }

// Curve 23 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_23(GoEngine& /*e*/, float v) { return curve_value(kCurves[22], v); }

// Curve 24 weight of a 0..1 figure: a rising compressor, flattening towards the top.
double weight_curve_24(GoEngine& /*e*/, float v) { return curve_value(kCurves[23], v); }

// Curve 25 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_25(GoEngine& /*e*/, float v) { return curve_value(kCurves[24], v); }

// Curve 26 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_26(GoEngine& /*e*/, float v) { return curve_value(kCurves[25], v); }

// Curve 27 weight of a 0..1 figure: a rising compressor, level at 0.45 at the top.
double weight_curve_27(GoEngine& /*e*/, float v) { return curve_value(kCurves[26], v); }

// Curve 28 weight of a 0..1 figure: falling, full for a low figure and none near the top.
double weight_curve_28(GoEngine& /*e*/, float v) { return curve_value(kCurves[27], v); }

// Curve 29 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_29(GoEngine& /*e*/, float v) { return curve_value(kCurves[28], v); }

// Curve 30 weight of a 0..1 figure: falling, full for a low figure and none near the top.
double weight_curve_30(GoEngine& /*e*/, float v) { return curve_value(kCurves[29], v); }

// Curve 31 weight of a 0..1 figure: a rising compressor, level at 1 from 0.15.
double weight_curve_31(GoEngine& /*e*/, float v) { return curve_value(kCurves[30], v); }

// Curve 32 weight of a 0..1 figure: a rising compressor, level at 1 from 0.15.
double weight_curve_32(GoEngine& /*e*/, float v) { return curve_value(kCurves[30], v); }

// Curve 33 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_33(GoEngine& /*e*/, float v) { return curve_value(kCurves[31], v); }

// Curve 34 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_34(GoEngine& /*e*/, float v) { return curve_value(kCurves[32], v); }

// Curve 35 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_35(GoEngine& /*e*/, float v) { return curve_value(kCurves[33], v); }

// Curve 36 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_36(GoEngine& /*e*/, float v) { return curve_value(kCurves[34], v); }

// Curve 37 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_37(GoEngine& /*e*/, float v) { return curve_value(kCurves[35], v); }

// Curve 38 weight of a 0..1 figure: falling, full for a low figure and none near the top.
double weight_curve_38(GoEngine& /*e*/, float v) { return curve_value(kCurves[36], v); }

// Curve 39 weight of a 0..1 figure: falling, full for a low figure and none near the top.
double weight_curve_39(GoEngine& /*e*/, float v) { return curve_value(kCurves[37], v); }

// Curve 40 weight of a 0..1 figure: a bump that starts at 0.3 for a figure of 0.
double weight_curve_40(GoEngine& /*e*/, float v) { return curve_value(kCurves[38], v); }

// Curve 41 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_41(GoEngine& /*e*/, float v) { return curve_value(kCurves[39], v); }

// Curve 42 weight of a 0..1 figure: a bump, low at both ends and high in the middle.
double weight_curve_42(GoEngine& /*e*/, float v) { return curve_value(kCurves[40], v); }

// Curve 43 weight of a 0..1 figure: a rising compressor for an own group's safety.
double weight_curve_43(GoEngine& /*e*/, float v) { return curve_value(kCurves[41], v); }

// Curve 44 weight of a 0..1 figure: a rising compressor for an enemy group's safety.
double weight_curve_44(GoEngine& /*e*/, float v) { return curve_value(kCurves[42], v); }

// Curve 45 weight of a 0..1 figure: a rising compressor, flattening towards the top.
double weight_curve_45(GoEngine& /*e*/, float v) { return curve_value(kCurves[43], v); }

// How much a figure counts at this stage of the game: 1 up to move 150, none after move 300.
double move_phase_weight(GoEngine& e) {
  const double n = e.move_number;
  if (n <= 150) return 1.0;
  if (n <= 200) return 1 - (n - 150) * 0.008;
  if (n <= 250) return 0.6 - (n - 200) * 0.008;
  if (n <= 300) return 0.2 - (n - 250) * 0.004;
  return 0.0;
}

// A chain's worth, halved above 10 and scaled by its eye shape when it is small and short of liberties.
float compress_dol_worth(GoEngine& e, int dol) {
  const double w = e.dol_value[dol];
  if (w > 10) return float((w - 10) * 0.5 + 10);
  if (e.dol_face[dol] > 2 || e.dol_stones[dol] > 2) return float(w);
  double s = dol_eye_shape_value(e, dol);
  if (s > 0.21) s += 0.2;
  if (e.dol_stones[dol] == 2) s += 0.2;
  const double r = s <= 1 ? s * w : w;
  return float(r > e.dol_stones[dol] ? r : e.dol_stones[dol]);
}

// A worth v held near 12 as the factor f grows, halved above 12 and at most 25.
float cap_worth_by_factor(GoEngine& /*e*/, float v, float f) {
  const double b = v < 12 ? double(v) : 12.0;
  double r;
  if (f < 0.3)
    r = v;
  else if (f < 0.8)
    r = b + 2 * (v - b) * (0.8 - f);
  else
    r = b;
  if (r > 12) r = (r - 12) * 0.5 + 12;
  return float(r < 25 ? r : 25.0);
}

// A group's weakness weight of figure v, falling off sooner for a group of more stones.
float curve_by_mal_size(GoEngine& e, int mal, float v) {
  const double w = v;
  if (w < 0.04) return 0.0f;
  if (w < 0.17) return float((w - 0.04) * 7.7);
  if (w < 0.35) return 1.0f;
  const int n = e.mal_stones[mal];
  const double zero = n <= 2 ? 0.95 : n <= 4 ? 0.87 : n <= 6 ? 0.8 : 0.75;
  const double slope = n <= 2 ? 1.7 : n <= 4 ? 1.95 : n <= 6 ? 2.2 : 2.5;
  if (w >= zero) return 0.0f;
  return float((zero - w) * slope);
}

}  // namespace tavik
