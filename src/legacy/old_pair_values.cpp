// Pair values of two groups or two chains used by the older evaluators.
#include <algorithm>

#include "board/queries.h"
#include "groups/mal_build.h"
#include "groups/weight_curves.h"
#include "legacy/old_engine.h"

namespace tavik {

namespace {

// v bent above t: the part above t counts half.
double bend(double v, double t) { return v < t ? v : t + (v - t) * 0.5; }

const MalRecord& group_of(const GoEngine& e, int d) { return *e.mal_ptr(e.mal_dol[d]); }
float saf_of(const GoEngine& e, int d) { return group_of(e, d).saf; }
float size_of(const GoEngine& e, int d) { return group_of(e, d).size; }

}  // namespace

// What the groups of chains a and b stand to lose together (weighted sizes).
double old_mal_pair_value(GoEngine& e, int a, int b) {
  const double ta = bend(bend(size_of(e, a), 10) * weight_curve_12(e, saf_of(e, a)), 18);
  const double tb = bend(size_of(e, b), 10) * weight_curve_12(e, saf_of(e, b));
  return 0.7 * (ta + tb + 3);
}

// Each group's weighted size times the other group's safety, plus 2.
double old_mal_pair_cross_value(GoEngine& e, int a, int b) {
  const double sa = saf_of(e, a), sb = saf_of(e, b);
  const double ca = std::min(bend(size_of(e, a), 10), 50 * (1.1 - sa));
  const double cb = std::min(bend(size_of(e, b), 10), 50 * (1.1 - sb));
  return weight_curve_03(e, saf_of(e, a)) * ca * sb + weight_curve_03(e, saf_of(e, b)) * cb * sa + 2;
}

// How weak the flanks of chains a and b are, by chain safety and group size.
double old_flank_weakness_value(GoEngine& e, int a, int b) {
  auto term = [&](int d) {
    const double z = size_of(e, d);
    double zz = z >= 13 ? (z - 13) * 0.5 + 10 : z > 6 ? z - 3 : z * 0.5;
    zz = std::min(zz, 20.0) * std::min(static_cast<double>(saf_of(e, d)), 0.2);
    const float c = e.dol_ptr(d)->safety;
    const double g = c >= 0.97 ? 0.0 : c < 0.5 ? 0.345 + 0.2 * (0.5 - c) : c < 0.75 ? 0.22 + 0.5 * (0.75 - c) : 0.97 - c;
    return g * zz;
  };
  return 25 * (term(a) + term(b));
}

// The stake of a cut of enemy chain en between own chains l and d.
double old_cut_groups_value(GoEngine& e, int en, int l, int d) {
  const float se = saf_of(e, en), sl = saf_of(e, l), sd = saf_of(e, d);
  double ve = weight_curve_13(e, se) * bend(size_of(e, en), 12);
  const double ext = group_of(e, en).ext_value;
  if (ext < 0.1 && se < 0.6) ve *= se < 0.4 ? 1.5 - 3 * ext : 1.9 - se - 3 * ext;
  const double vl = weight_curve_13(e, sl) * bend(size_of(e, l), 12) * (sd < 0.7 ? sd + 0.1 : 0.8);
  const double vd = weight_curve_13(e, sd) * bend(size_of(e, d), 12) * (sl < 0.7 ? sl + 0.1 : 0.8);
  return 1.8 * (0.7 * ve + vl + vd + 1.5);
}

// Cross-weighted sizes of the groups of a and b, as a ratio factor.
double old_mal_pair_ratio(GoEngine& e, int a, int b) {
  const double ca = std::min(bend(size_of(e, a), 10), 25.0);
  const double cb = std::min(bend(size_of(e, b), 10), 25.0);
  const double va = weight_curve_10(e, saf_of(e, a)) * ca * saf_of(e, b);
  const double vb = weight_curve_10(e, saf_of(e, b)) * cb * saf_of(e, a);
  return 1.2 * (va + vb + 3);
}

// A factor from the liberties and link of chains a and b, damped for a weak group of d0.
double old_chain_pair_value(GoEngine& e, int d0, int a, int b) {
  if (e.hogu_face[a] < 3 || e.hogu_face[b] < 3) return 0.0;
  const int n = std::min(e.dol_face[a], 5) + std::min(e.dol_face[b], 5);
  double f = n == 10 ? 0.3 : n == 9 ? 0.65 : n == 8 ? 1.0 : n == 7 ? 0.8 : 0.6;
  const float lk = dol_link_at(e, a, b);
  if (lk > 0.7) f *= 1.7 - lk;
  const float s0 = saf_of(e, d0);
  if (s0 < 0.1) f *= s0 * 10.0;
  return f;
}

// v scaled by 1.2 minus the safety of b times the liberty standing of a's group.
double old_lone_chain_discount(GoEngine& e, int a, int b, float v) {
  const float sb = e.dol_ptr(b)->safety;
  const double k = sb > 0.7 ? (sb - 0.7) * 3.3 : 0.0;
  const double g = saf_of(e, a);
  const int n = mal_face_sum(e, e.mal_dol[a]);
  const double h = n > 10 ? 1.0 : n >= 4 ? g + (1 - g) * (n - 3) / 7 : g;
  return (1.2 - h * k) * v;
}

// How isolated chain d stands among safe enemy chains: 1 when not, down to 0.
double old_chain_isolation_factor(GoEngine& e, int d) {
  dol_side_enemy_jump_diag(e, d);
  double m = 1.0;
  for (int i = 1; i <= e.found_count; ++i) {
    const int f = e.found_list[i];
    if (e.dol_ptr(f)->safety < m && e.dol_value[f] > 4) m = e.dol_ptr(f)->safety;
  }
  if (m <= 0.93) return 1.0;
  double l = 0.0;
  for (int j = 1; j <= e.dolnumber; ++j)
    if (j != d && e.dol_stones[j] >= 1) l = std::max(l, static_cast<double>(dol_link_at(e, d, j)));
  const double l2 = std::min(1.0, 2 * l);
  double r = 1 - l2 * l2;
  if (e.dol_stones[d] >= 3) r *= 0.4;
  else if (e.dol_stones[d] == 2) r *= 0.7;
  const float c = e.dol_ptr(d)->safety;
  if (c > 0.85) r = 0;
  else if (c > 0.75) r *= (0.85 - c) * 10;
  const double mm = m < 0.97 ? (m - 0.93) * 0.5 + 0.95 : m;
  return 1 - 20 * r * (mm - 0.95);
}

}  // namespace tavik
