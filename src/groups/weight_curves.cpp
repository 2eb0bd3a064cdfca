#include "groups/weight_curves.h"

namespace tavik {

// Each curve tests its breakpoints from the highest downward with v > b, so a
// value exactly on a breakpoint takes the piece below it.

// How much a group's safety counts once compressed towards the top (own groups).
double weight_curve_43(GoEngine& /*e*/, float v) {
  const double w = v;
  if (w > 0.8) return (w - 0.8) * 0.1 + 0.505;
  if (w > 0.65) return (w - 0.65) * 0.2 + 0.475;
  if (w > 0.5) return (w - 0.5) * 0.5 + 0.4;
  if (w > 0.2) return (w - 0.2) + 0.1;
  if (w > 0.04) return (w - 0.04) * 0.625;
  return 0.0;
}

// How much a group's safety counts once compressed towards the top (enemy groups).
double weight_curve_44(GoEngine& /*e*/, float v) {
  const double w = v;
  if (w > 0.8) return (w - 0.8) * 0.1 + 0.49;
  if (w > 0.65) return (w - 0.65) * 0.2 + 0.46;
  if (w > 0.5) return (w - 0.5 + 1) * 0.4;
  if (w > 0.3) return (w - 0.3) * 0.6 + 0.28;
  if (w > 0.08) return (w - 0.08) * 1.1 + 0.04;
  return w * 0.5;
}

// A safety figure compressed above 0.4, so that linked safeties can be combined.
double shrink_safety(GoEngine& /*e*/, float v) {
  const double w = v;
  if (w > 0.85) return (w - 0.85) * 0.1 + 0.585;
  if (w > 0.7) return (w - 0.7) * 0.235 + 0.55;
  if (w > 0.55) return (w - 0.55) * 0.33 + 0.5;
  if (w > 0.4) return (w - 0.4) * 0.667 + 0.4;
  return w;
}

}  // namespace tavik
