#include "groups/safety_corrections.h"

#include "board/points.h"
#include "board/trace.h"
#include "groups/safety_parts.h"

namespace tavik {

// Stores every group's correction from its stability and lowers its safety by it.
void apply_safety_corrections(GoEngine& e) {
  ++e.correction_stamp;
  for (int m = 1; m <= e.malnumber && m < kMalInvalidFrom; ++m) {
    if (e.mal_stones[m] < 1) continue;
    MalRecord* r = e.mal_ptr(m);
    const double s = mal_stability(e, m);
    r->saf_correction = float((1 - s) * 0.1);
    r->correction_stamp = e.correction_stamp;
    r->saf = apply(e, m, r->saf);
  }
}

// The safety figure v of the group with the group's correction applied.
// Trial and scratch records were not reached by this analysis's correction
// pass, so a correction left in them from an earlier pass is not used.
float apply(GoEngine& e, int mal, float v) {
  if (!valid_mal(mal)) {
    debug_trace("apply: group id %d", mal);
    return v;
  }
  const MalRecord* r = e.mal_ptr(mal);
  if (e.mal_stones[mal] <= 0) debug_trace("apply: group %d has no stones", mal);
  if (r->correction_stamp != e.correction_stamp) return v;
  const double c = r->saf_correction;
  if (c < -0.01 || c > 0.11) debug_trace("apply: correction %f of group %d", c, mal);
  if (v > 0.35) return float(v - c);
  if (v > 0.1) return float(v - (v - 0.1) * c * 4);
  return v;
}

}  // namespace tavik
