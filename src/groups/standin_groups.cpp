// Stand-in bodies of five weighting curves and two group figures; see the header.
#include "groups/standin_groups.h"

#include "board/points.h"

namespace tavik {

// Weight of a weak, large group (breakpoints go to the upper piece).
double weight_curve_13(GoEngine& /*e*/, float v) {
  const double w = v;
  if (w < 0.16) return w * 6.2;
  if (w < 0.3) return 1.0;
  if (w < 0.55) return 2 * (0.55 - w) + 0.5;
  return 1.05 - w;
}

// Weight of a neighbour's safety (breakpoints go to the upper piece).
double weight_curve_20(GoEngine& /*e*/, float v) {
  const double w = v;
  if (w < 0.04) return 0.0;
  if (w < 0.18) return (w - 0.04) * 7.1;
  if (w < 0.3) return 1.0;
  if (w < 0.4) return (0.4 - w) * 4 + 0.6;
  if (w < 0.5) return 2 * (0.5 - w) + 0.4;
  if (w < 0.65) return (0.65 - w) * 1.667 + 0.15;
  if (w < 0.8) return 0.8 - w;
  return 0.0;
}

// Weight of a linked friend's safety (breakpoints go to the upper piece).
double weight_curve_22(GoEngine& /*e*/, float v) {
  const double w = v;
  if (w < 0.15) return w * 6.67;
  if (w < 0.35) return 1.0;
  if (w < 0.55) return (0.55 - w) * 3.5 + 0.3;
  if (w < 0.85) return 0.85 - w;
  return 0.0;
}

// Falling weight of an enemy group's safety (breakpoints go to the lower piece).
double weight_curve_30(GoEngine& /*e*/, float v) {
  const double w = v;
  if (w > 0.95) return 0.0;
  if (w > 0.8) return (0.95 - w) * 1.2;
  if (w > 0.6) return (0.8 - w) * 2.1 + 0.18;
  if (w > 0.4) return 2 * (0.6 - w) + 0.6;
  return 1.0;
}

// Rising share of a weak group (breakpoints go to the lower piece).
double weight_curve_31(GoEngine& /*e*/, float v) {
  const double w = v;
  if (w > 0.15) return 1.0;
  return w * 5.33 + 0.2;
}

// The worth-weighted mean chain safety of a group.
double mal_mean_dol_safety(GoEngine& e, int mal) {
  if (!valid_mal(mal) || e.mal_stones[mal] <= 0) return 0.0;
  double sum = 0.0, worth = 0.0;
  const MalRecord* r = e.mal_ptr(mal);
  for (int k = 1; k <= e.mal_dol_count[mal]; ++k) {
    const int d = r->mal_dols[k];
    if (!valid_dol(d) || e.dol_stones[d] <= 0) continue;
    sum += static_cast<double>(e.dol_ptr(d)->safety) * e.dol_value[d];
    worth += e.dol_value[d];
  }
  return worth <= 0.1 ? 0.0 : sum / worth;
}

// Stand-in: capturing a chain is at stake for no group.
double dol_capture_stake(GoEngine& /*e*/, int /*dol*/, float /*weights*/[]) { return 0.0; }

}  // namespace tavik
