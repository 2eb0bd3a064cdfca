// Point rating around a chain or a group with the older trial-point
// evaluator and the cross-cut factor.
#include <algorithm>

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "legacy/old_engine.h"
#include "links/chain_safety.h"
#include "links/liberty_safety.h"

namespace tavik {

namespace {

// The liberty safety of every chain with stones, corrected by the enemy chains beside it.
void build_face_values(GoEngine& e, float fv[]) {
  for (int j = 1; j <= e.dolnumber && j < kDolCap; ++j)
    if (e.dol_stones[j] > 0) fv[j] = dol_face_safety(e, j);
  spread_face_safety(e, fv);
}

// A weight above 40 counts half beyond 40.
int bent_weight(int weight) { return weight > 40 ? static_cast<int>((weight - 40) * 0.5 + 40) : weight; }

// Adds the rated value of (x,y) to the map; near_bonus multiplies it first.
void add_rated_point(GoEngine& e, int x, int y, int target, const float fv[], float factor, int weight,
                     double scale, bool near_group, MoveMap map) {
  float t = 0.0f, cross = 1.0f;
  trial_point_value_old(e, x, y, target, fv, &t);
  float v = t * factor;
  cross_cut_point_factor(e, x, y, target, e.cur_side, fv, &cross);
  v = v * cross;
  if (near_group) v = static_cast<float>(v * 1.3);
  if (v > 700) v = static_cast<float>(700 + (v - 700) * 0.6);
  const float add = static_cast<float>(v * weight * scale);
  map[x][y] = static_cast<int>(map[x][y] + add);
}

void rate_dol_points(GoEngine& e, int d, int weight, MoveMap map, float factor) {
  static_assert(kDolCap * sizeof(float) + sizeof(FaceList) < 16 * 1024, "the per-call tables stay small");
  float fv[kDolCap] = {};
  build_face_values(e, fv);
  collect_dol_faces2(e, d);
  const FaceList points = e.point_list;
  weight = bent_weight(weight);
  for (int i = 1; i <= points.count && i < kPointListCap; ++i)
    add_rated_point(e, points.x[i], points.y[i], d, fv, factor, weight, 0.05, false, map);
}

void rate_mal_points(GoEngine& e, int m, int weight, MoveMap map, float factor) {
  float fv[kDolCap] = {};
  build_face_values(e, fv);
  const int n = std::min(e.mal_dol_count[m], kMalDolCap - 1);
  float saved[kMalDolCap] = {};
  int dols[kMalDolCap] = {};
  for (int i = 1; i <= n; ++i) {
    const int d = dols[i] = e.mal_ptr(m)->mal_dols[i];
    saved[i] = e.dol_stones[d] > 0 ? e.dol_value[d] : 0.0f;
    if (e.dol_stones[d] > 0) e.dol_value[d] *= 1.5f;
  }
  weight = bent_weight(weight);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || e.mal_ptr(m)->zone[x][y] != 2) continue;
      const bool near_group = e.mal_pan[x - 1][y] == m || e.mal_pan[x + 1][y] == m || e.mal_pan[x][y - 1] == m ||
                              e.mal_pan[x][y + 1] == m;
      add_rated_point(e, x, y, 0, fv, factor, weight, 0.04, near_group, map);
    }
  for (int i = 1; i <= n; ++i)
    if (e.dol_stones[dols[i]] > 0) e.dol_value[dols[i]] = saved[i];
}

}  // namespace

// Rates the liberties of chain d and their neighbours, damped (factor x 0.8).
void rate_points_near_dol(GoEngine& e, int d, int weight, MoveMap map, float factor) {
  rate_dol_points(e, d, weight, map, static_cast<float>(factor * 0.8));
}

// Rates the liberties of chain d and their neighbours.
void rate_points_near_dol_full(GoEngine& e, int d, int weight, MoveMap map, float factor) {
  rate_dol_points(e, d, weight, map, factor);
}

// Rates the zone points of group m, damped (factor x 0.8).
void rate_points_near_mal_damped(GoEngine& e, int m, int weight, MoveMap map, float factor) {
  rate_mal_points(e, m, weight, map, static_cast<float>(factor * 0.8));
}

// Rates the zone points of group m.
void rate_points_near_mal(GoEngine& e, int m, int weight, MoveMap map, float factor) {
  rate_mal_points(e, m, weight, map, factor);
}

// The factor (1.0 or more) of a point that cuts two enemy chains diagonally.
void cross_cut_point_factor(GoEngine& e, int x, int y, int /*dol*/, int colour, const float face_values[],
                            float* out) {
  *out = 1.0f;
  const int c = colour;
  e.found_count = 0;
  side_dol_cross(e, c, x, y);
  const bool own = e.found_count >= 1;
  e.found_count = 0;
  side_dol_cross(e, -c, x, y);
  if (e.found_count < 2) return;
  int o = 0, a = 0, b = 0;
  constexpr int kDiagonals[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (const auto& d : kDiagonals) {
    const int dx = x + d[0], dy = y + d[1];
    if (e.pan[dx][dy] == c && e.pan[dx][y] == -c && e.pan[x][dy] == -c && e.dol_pan[dx][y] != e.dol_pan[x][dy]) {
      o = e.dol_pan[dx][dy];
      a = e.dol_pan[dx][y];
      b = e.dol_pan[x][dy];
    }
  }
  if (o == 0) return;
  const double hi = std::max(face_values[a], face_values[b]), lo = std::min(face_values[a], face_values[b]);
  const float p = hi >= 0.6 ? static_cast<float>(hi - 0.6) : 0.0f;
  const double q = lo <= 0.9 ? 1.4 - lo : (1.0 - lo) * 5.0;
  const double ov = face_values[o];
  const double r = ov < 0.35 ? 0.0 : ov < 0.65 ? ov - 0.35 : 0.3;
  double f = r * q * p * 10;
  if (own) f *= 1.5;
  *out = static_cast<float>(f + 1.0);
}

}  // namespace tavik
