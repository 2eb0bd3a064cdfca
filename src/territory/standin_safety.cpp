#include "territory/standin_safety.h"

#include "board/points.h"

namespace tavik {

// The best extension value of the group (stand-in: its stored ext_value).
float mal_extension_moves(GoEngine& e, int mal, int /*flag*/) { return e.mal_ptr(mal)->ext_value; }

// Scales *value down by the support of the groups linked to the group.
void surrounding_mal_pressure(GoEngine& e, int mal, float* value) {
  const MalRecord* m = e.mal_ptr(mal);
  if (m->saf >= 0.7) return;
  double s = 0;
  for (int j = 1; j <= e.malnumber && j < kMalInvalidFrom; ++j) {
    if (j == mal || e.mal_stones[j] <= 0) continue;
    const double l = m->mal_link[j];
    if (l > 0.2) s += (l > 0.5 ? 1 - l : l) * e.mal_ptr(j)->p_saf;
  }
  *value = float(*value * (s <= 0.3 ? (0.3 - s) * 2.3333 + 0.3 : 0.3));
}

namespace {

// A chain safety on the gain scale: flat below 0.6.
double safety_scale(double v) { return v < 0.6 ? 0.3 * v : v - 0.42; }

// A chain safety change held below 0.195.
double compress_change(double v) {
  if (v > 0.25) return 0.195;
  if (v > 0.2) return (v - 0.2) * 0.3 + 0.18;
  if (v > 0.15) return (v - 0.15) * 0.6 + 0.15;
  return v;
}

}  // namespace

// The chain safety gained by own chains and lost by enemy chains.
void chain_safety_change_value(GoEngine& e, int /*x*/, int /*y*/, int new_dol, int list[],
                               float other[], float* out_own, float* out_enemy) {
  double own = 0, enemy = 0;
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
    if (e.dol_stones[d] <= 0) continue;
    double t = list_holds(list, list[0], d) ? other[new_dol] : other[d];
    double c = e.dol_ptr(d)->safety;
    if (t > 0.965) t = 0.965;
    if (c > 0.965) c = 0.965;
    if (e.color_of_dol[d] == e.cur_side)
      own += compress_change(safety_scale(t) - safety_scale(c)) * e.dol_value[d];
    else
      enemy += compress_change(safety_scale(c) - safety_scale(t)) * e.dol_value[d];
  }
  *out_own = float(own * 500);
  *out_enemy = float(enemy * 500);
}

}  // namespace tavik
