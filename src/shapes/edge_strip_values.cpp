#include <algorithm>

#include "board/queries.h"
#include "groups/weight_curves.h"
#include "shapes/edge_strip.h"

namespace tavik {

namespace {

// The framework distance cap of a gap factor: 1.5 close by, up to 2.4 from five rows.
float gap_factor_cap(int d) {
  if (d <= 2) return 1.5f;
  if (d == 3) return 1.75f;
  if (d == 4) return 2.0f;
  return 2.4f;
}

// Whether both colours have chains around the point of the cell (line 2 of the row).
bool both_colours_near(GoEngine& e, const EdgeStripWindow& w, int row) {
  const int cell = strip_cell(row, 2);
  e.found_count = 0;
  side_dol_jump_diag(e, 1, w.x[cell], w.y[cell]);
  const int black = e.found_count;
  e.found_count = 0;
  side_dol_jump_diag(e, -1, w.x[cell], w.y[cell]);
  return black >= 1 && e.found_count >= 1;
}

// The worth of a framework beyond one stone n rows from the point.
float framework_side_value(int code, int n, float bal, int other_code, float other_bal, int mode, int m) {
  float v = n <= 2 ? 750.0f : n == 3 ? 400.0f : n == 4 ? 200.0f : n == 5 ? 100.0f : 0.0f;
  if (code == 1) v *= 0.5f;
  if (mode == 1) {
    if (bal > 0) v *= 0.65f;
  } else if (mode == 2) {
    if (bal > 0 && other_bal > 0)
      v *= other_code == 0 ? 0.7f : other_code == 1 ? 0.5f : 0.35f;
    else
      v = 0.0f;
  }
  v *= m <= 3 ? 0.75f : m == 4 ? 0.66f : 0.6f;
  return v;
}

// What the side value reads of group m: its size (size_weight beside a
// partner group, else size), its safety (lowered for a lone side stone) and
// the sign of a single stone that is not a lone side stone.
struct SideGroup {
  float size;
  float saf;
  int sign;
};
SideGroup side_group(const GoEngine& e, int m, int partner, int sign_if_single) {
  const MalRecord* r = e.mal_ptr(m);
  SideGroup g{partner != 0 ? r->size_weight : r->size, r->saf, 0};
  if (r->edge_single == 1) {
    if (g.saf > 0.3f) g.saf = 0.9f * g.saf;
  } else if (e.mal_stones[m] == 1) {
    g.sign = sign_if_single;
  }
  return g;
}

}  // namespace

// Safety of a against b: 0.7 saf(a) / (saf(b) + 0.7), raised against a weak b.
float relative_group_safety(GoEngine& e, int a, int b) {
  if (a < 1) return 0.0f;
  const float sb = b >= 1 ? e.mal_ptr(b)->saf : 0.0f;
  float r = 0.7f * e.mal_ptr(a)->saf / (sb + 0.7f);
  if (b >= 1 && sb < 0.5f) r = r + 2 * (0.5f - sb) * (1 - r);
  return r;
}

// v raised to 0.5 from seven rows, 0.4 at six, 0.35 at five, 0.25 at four, 0.15 at three.
float distance_safety_floor(GoEngine& /*e*/, int d, float v) {
  float floor = 0.0f;
  if (d >= 7)
    floor = 0.5f;
  else if (d == 6)
    floor = 0.4f;
  else if (d == 5)
    floor = 0.35f;
  else if (d == 4)
    floor = 0.25f;
  else if (d == 3)
    floor = 0.15f;
  else
    return v;
  return std::max(v, floor);
}

// The own group's worth weighed by its safety, plus the enemy group's worth
// to attack, by the distance p, less a penalty for a strong enemy group.
float edge_side_value(GoEngine& e, int p, int q, int a, int b, int c, int d) {
  (void)c;
  const int s = p + q;
  float own = 0.0f;
  if (a >= 1) {
    const SideGroup g = side_group(e, a, b, d < 1 ? -1 : 1);
    float w = static_cast<float>(s >= 8   ? weight_curve_33(e, g.saf)
                                 : s >= 6 ? weight_curve_34(e, g.saf)
                                          : weight_curve_35(e, g.saf));
    if (g.sign == 1) w = 0.8f * w + 0.2f;
    if (g.sign == -1) w = 0.5f * w;
    own = w * g.size;
  }
  float enemy = 0.0f;
  if (b >= 1) {
    const SideGroup g = side_group(e, b, a, d < 1 ? 1 : -1);
    double wc = 0.0;
    if (s >= 9)
      wc = weight_curve_37(e, g.saf);
    else if (s == 8)
      wc = weight_curve_36(e, g.saf);
    else if (s == 7)
      wc = weight_curve_35(e, g.saf);
    else if (s == 6)
      wc = weight_curve_34(e, g.saf);
    else
      wc = weight_curve_33(e, g.saf);
    float w = static_cast<float>(wc);
    if (g.sign == 1) w = 0.9f * w + 0.1f;
    if (g.sign == -1) w = w * w;
    enemy = g.size * w * e.mal_ptr(b)->attack;
  }
  // The enemy factor by the enemy group's stones: 1, 2, 3, more.
  static constexpr float kEnemyFactor[4][4] = {
      {1.0f, 0.75f, 0.6f, 0.5f},   // p = 2
      {0.7f, 0.5f, 0.4f, 0.35f},   // p = 3
      {0.4f, 0.35f, 0.3f, 0.25f},  // p = 4
      {0.2f, 0.15f, 0.1f, 0.1f},   // p = 5
  };
  static constexpr float kOwnFactor[4] = {0.7f, 1.0f, 0.9f, 0.7f};
  if (p == 1) return 0.0f;
  float r = 0.0f;
  if (p >= 2 && p <= 5) {
    r = kOwnFactor[p - 2] * own;
    if (b >= 1) {
      const int stones = e.mal_stones[b];
      const int k = stones <= 1 ? 0 : stones == 2 ? 1 : stones == 3 ? 2 : 3;
      r += kEnemyFactor[p - 2][k] * enemy;
    }
  } else if (p == 6) {
    r = 0.5f * own;
  } else if (p == 7) {
    r = 0.3f * own;
  }
  r = 100 * r;
  if (b >= 1 && e.mal_ptr(b)->saf > 0.8f) {
    float penalty = 1000 * (e.mal_ptr(b)->saf - 0.8f);
    if (p == 3) penalty *= 0.5f;
    if (p >= 4) penalty = 0.0f;
    r = r - penalty;
  }
  return r;
}

// The balance-driven value of the gap at distances p, q, combined with the
// groups' worth on both sides and damped between two strong enemy groups.
float edge_gap_value(GoEngine& e, int* pair_sum, float bal_up, float bal_down, float abs_up, float abs_down,
                     int p, int q, int own_up, int enemy_up, int own_down, int enemy_down, int base,
                     const EdgeStripWindow& w) {
  float f1 = std::min(abs_up + 0.6f, gap_factor_cap(p));
  const float f2 = std::min(abs_down + 0.6f, gap_factor_cap(q));
  if (bal_up > 0) f1 = 0.9f * f1;
  float f = bal_down > 0 ? f1 + 0.9f * f2 : f1 + f2;
  f = f * base;
  const int n = e.move_number;
  const float v = n <= 100 ? f * (1 + 0.005f * n) : 1.5f * f;
  const int i = (p + q) / 2;
  int t_up = static_cast<int>(edge_side_value(e, p, q, own_up, enemy_up, own_down, enemy_down));
  if (both_colours_near(e, w, kStripCentreRow + i)) t_up = t_up / 2;
  int t_down = static_cast<int>(edge_side_value(e, q, p, own_down, enemy_down, own_up, enemy_up));
  if (both_colours_near(e, w, kStripCentreRow - i)) t_down = t_down / 2;
  const int t = t_up + t_down;
  *pair_sum = t;
  const float tf = static_cast<float>(t);
  float r = std::max(tf, v) + 0.4f * std::min(tf, v);
  if (enemy_up >= 1 && enemy_down >= 1) {
    const float m = std::min(e.mal_ptr(enemy_up)->saf, e.mal_ptr(enemy_down)->saf);
    const float h = m > 0.8f ? 5 * (m - 0.8f) : 0.0f;
    const int s = p + q;
    if (s <= 4)
      r -= h * r;
    else if (s == 5)
      r -= 0.75f * h * r;
    else if (s == 6)
      r -= 0.5f * h * r;
    else if (s == 7)
      r -= 0.25f * h * r;
  }
  return r;
}

// base plus the framework worth W beyond both stones, less half of T x F
// while that stays within W; else base plus half of W.
float edge_framework_bonus(GoEngine& /*e*/, int T, float F, int code_up, int code_down, int n_up, int n_down,
                           float bal_up, float bal_down, int mode, float base) {
  const int m = std::max(n_up, n_down);
  float w = 0.0f;
  if (code_up >= 1) w += framework_side_value(code_up, n_up, bal_up, code_down, bal_down, mode, m);
  if (code_down >= 1) w += framework_side_value(code_down, n_down, bal_down, code_up, bal_up, mode, m);
  const int t = static_cast<int>(T * F);
  if (t <= w) return base + w - 0.5f * t;
  return base + 0.5f * w;
}

}  // namespace tavik
