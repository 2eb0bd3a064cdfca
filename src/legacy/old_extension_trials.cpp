// Older group extension trials: how well a stone next to a group would extend it.
#include <algorithm>
#include <cmath>

#include "board/board.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/weight_curves.h"
#include "legacy/old_engine.h"
#include "links/trial_link_rows.h"

namespace tavik {

namespace {

constexpr int kStrengthOrder[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

// Counts the neighbour stones of colour c whose chains pass the liberty test and are safe.
template <class Libs, class Orth, class Diag>
int neighbour_strength(GoEngine& e, int x, int y, int c, float* sum, Libs libs, Orth orth, Diag diag) {
  int n = 0;
  for (int i = 0; i < 8; ++i) {
    const int nx = x + kStrengthOrder[i][0], ny = y + kStrengthOrder[i][1];
    if (c == 0 || e.pan[nx][ny] != c) continue;
    const int d = e.dol_pan[nx][ny];
    if (libs(d) < 2 || e.dol_status[d] < 3) continue;
    ++n;
    *sum = static_cast<float>(*sum + (i < 4 ? orth(e, d) : diag(e, d)));
  }
  return n;
}

double line_factor(int v) { return v == 3 || v == 17 ? 1.4 : v == 4 || v == 16 ? 1.25 : v == 5 || v == 15 ? 1.1 : 1.0; }

}  // namespace

// Weight of an orthogonal neighbour chain by its liberties.
double face_weight_orth(GoEngine& e, int d) {
  const int l = e.dol_face[d];
  return l >= 5 ? 1.3 : l == 4 ? 1.1 : l == 3 ? 0.65 : 0.25;
}

// Weight of a diagonal neighbour chain by its tiger's-mouth liberties (the same for both counts).
double face_weight_diag(GoEngine& e, int d) { return hogu_weight_diag(e, d); }

// Weight of an orthogonal neighbour chain by its tiger's-mouth liberties.
double hogu_weight_orth(GoEngine& e, int d) {
  const int l = e.hogu_face[d];
  return l >= 5 ? 1.3 : l == 4 ? 1.1 : l == 3 ? 0.8 : 0.55;
}

// Weight of a diagonal neighbour chain by its tiger's-mouth liberties.
double hogu_weight_diag(GoEngine& e, int d) {
  const int l = e.hogu_face[d];
  return l >= 5 ? 0.7 : l == 4 ? 0.6 : l == 3 ? 0.45 : 0.2;
}

// Counts the safe stones of colour c around (x,y) (chains of 2+ liberties) and sums their weights.
int neighbour_strength_face(GoEngine& e, int x, int y, int c, float* sum) {
  return neighbour_strength(e, x, y, c, sum, [&](int d) { return e.dol_face[d]; }, face_weight_orth,
                            face_weight_diag);
}

// The same with the liberties counted with tiger's mouths.
int neighbour_strength_hogu(GoEngine& e, int x, int y, int c, float* sum) {
  return neighbour_strength(e, x, y, c, sum, [&](int d) { return e.hogu_face[d]; }, hogu_weight_orth,
                            hogu_weight_diag);
}

// The raw extension value of a stone of colour c at (x,y) for group m.
double old_extension_point_value(GoEngine& e, int x, int y, int m, int c) {
  float a = 0.0f, b = 0.0f;
  const int n = neighbour_strength_hogu(e, x, y, c, &a) + neighbour_strength_face(e, x, y, -c, &b);
  const double d = std::fabs(a + 0.35 - b) * 7 / (a + b + 4);
  const double shape = d > 3.5 ? 0.0 : d > 2.5 ? (3.5 - d) * 0.5 : d > 1.0 ? 3.0 - d : d > 0.4 ? 2 * (2 - d) : (0.4 - d) * 4 + 3.2;
  const double a2 = a >= 0.6 ? a - 0.39 : a * 0.35;
  double p = shape / (a2 + 1);
  p *= n >= 7 ? 0.0 : n == 6 ? 0.2 : n == 5 ? 0.35 : n == 4 ? 0.5 : n == 3 ? 0.7 : 1.0;
  if (e.strong4_both[x][y] == 2 && e.strong8_both[x][y] == 2) p *= e.pan[x + 1][y] + e.pan[x - 1][y] == 0 ? 0.6 : 1.5;
  double en = 2.0;
  for (int g = 1; g <= e.malnumber; ++g)
    if (e.mal_stones[g] > 0 && e.color_of_mal[g] == -e.color_of_mal[m] && e.mal_ptr(g)->zone[x][y] == 2)
      en += weight_curve_15(e, e.mal_ptr(g)->saf) * std::min(static_cast<double>(e.mal_ptr(g)->size), 12.0);
  const double q = en * p;
  if (x == 1 || x == 19 || y == 1 || y == 19) return 0.3 * q;
  double g = line_factor(x) * line_factor(y);
  if (x == 2 || x == 18 || y == 2 || y == 18) {
    const double s = e.mal_ptr(m)->saf;
    if (s > 0.2) g *= 2.3 - 2 * s;
    else if (s > 0.05) g *= (s - 0.05) * 6 + 1;
  }
  return g * q;
}

// Values the zone points of group m by how well a stone there extends the group.
void old_mal_extension_trials(GoEngine& e, int m, MoveMap map, float w) {
  const MalRecord* r = e.mal_ptr(m);
  double z = r->size;
  if (z > 12) z = 12 + (z - 12) * 0.5;
  if (z >= 20) z = 20;
  z = weight_curve_13(e, r->saf) * z;
  if (r->p_saf < 0.05) z = (r->p_saf + 0.05) * z * 10;
  const int gc = e.color_of_mal[m];
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (r->zone[x][y] != 2 || e.strong4_both[x][y] >= 4 || is_illegal_point(e, x, y, e.cur_side)) continue;
      point_mals_diag(e, x, y, gc);
      if (!list_holds(e.found_list, e.found_count, m)) continue;
      double v = old_extension_point_value(e, x, y, m, e.cur_side) * z;
      if (v > 30) {
        float t = 0.0f;
        if (gc == e.cur_side) {
          t = trial_point_mal_link(e, x, y, m);
        } else if (fmake_do(e, x, y, 1, e.cur_side, kSlotGroupValue)) {
          t = static_cast<float>(dol_color(e, x, y, e.cur_side));
          recover(e, x, y, kSlotGroupValue);
        }
        v = t * v * 1.25;
      }
      const double j = e.jip_sum[x][y];
      v = j <= 8 ? v * (j + 2) * 0.2 : 2 * v;
      if (v > 600) v = (v - 600) * 0.3 + 440;
      else if (v > 200) v = (v - 200) * 0.6 + 200;
      v = v * (w * 0.5);
      const double o = map[x][y];
      map[x][y] = static_cast<int>(v <= o ? o + 0.7 * v : v + 0.7 * o);
    }
}

// Extension trials of every group, own groups boosted beside weak enemy groups.
void old_mal_extension_pass(GoEngine& e, MoveMap map, float w) {
  for (int m = 1; m <= e.malnumber; ++m) {
    if (e.mal_stones[m] < 1) continue;
    double f = 0.0;
    if (e.color_of_mal[m] == e.cur_side) {
      mal_side_enemy_mals_diag(e, m);
      double s = 0.0;
      for (int i = 1; i <= e.found_count; ++i) {
        const MalRecord* g = e.mal_ptr(e.found_list[i]);
        if (g->saf >= 0.1) continue;
        const double h = g->saf >= 0.05 ? 0.1 - g->saf : 0.05;
        s += h * std::min(static_cast<double>(g->size), 25.0);
      }
      f = 2 * weight_curve_13(e, e.mal_ptr(m)->saf) * s;
    }
    old_mal_extension_trials(e, m, map, static_cast<float>((f + 1) * w));
  }
}

}  // namespace tavik
