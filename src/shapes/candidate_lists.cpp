#include "shapes/candidate_lists.h"

#include "board/liberty.h"
#include "board/queries.h"
#include "choice/candidates.h"
#include "links/cut_tests.h"
#include "shapes/point_copy.h"
#include "shapes/recorders.h"
#include "tactics/hogu.h"

namespace tavik {

namespace {

// Whether both coordinates lie in 2..18.
bool inner(int x, int y) { return x >= 2 && x <= 18 && y >= 2 && y <= 18; }

// Chains with fewer than 6 liberties that one point can reach.
constexpr int kWeakDolCap = 40;

// The factor of an extension to nf liberties from n, or 0 when it is not one.
float extension_factor(int nf, int n, int ns, int ne, int et, bool bad) {
  float f = 0.0f;
  if (nf >= n + 2 && !bad)
    f = n <= 3 ? 1.9f : (n == 4 ? 1.5f : 1.3f);
  else if (nf == n + 1 && ne >= 1 && !bad)
    f = n <= 3 ? 1.9f : (n == 4 ? 1.75f : 1.6f);
  else
    return 0.0f;
  if (ns >= 2) f *= 1.15f;
  if (et >= 1) f *= 0.75f;
  return f;
}

}  // namespace

// The liberty-gaining moves of the weak chains of c near (x,y).
int weak_dol_extension_list(GoEngine& e, int x, int y, int c, int* xs, int* ys, float* values) {
  MoveMap work = {};
  e.found_count = 0;
  side_dol_jump_diag(e, c, x, y);
  int weak[kWeakDolCap];
  int nweak = 0;
  for (int k = 1; k <= e.found_count && nweak < kWeakDolCap; ++k)
    if (e.dol_face[e.found_list[k]] < 6) weak[nweak++] = e.found_list[k];
  int count = 0;
  for (int i = 0; i < nweak; ++i) {
    const int d = weak[i];
    const float safety = e.dol_ptr(d)->safety;
    const float w = safety >= 0.5f ? 10.0f / safety : 20.0f;
    find_dol_free_side_point(e, d, e.dol_face[d]);
    int lx[kPointListCap];
    int ly[kPointListCap];
    const int nlib = copy_point_list(e, lx, ly);
    for (int k = 1; k <= nlib; ++k) {
      const int px = lx[k];
      const int py = ly[k];
      if (!inner(px, py)) continue;
      const int nf = make_face1(e, c, px, py);
      const int et = count_empty_triangles(e, px, py, c);
      const int ns = count_safe_cross(e, px, py, c);
      const int ne = count_safe_cross(e, px, py, -c);
      const bool bad = et >= 1 && !(ne >= 1 && ns + ne == 4);
      if (ns >= 3 && ne == 0 && is_hogu_edge(e, c, px, py)) continue;
      const float f = extension_factor(nf, e.dol_face[d], ns, ne, et, bad);
      if (f > 0.0f) {
        record_move_value(e, w, px, py, work, f);
        ++count;
      } else if (is_hogu_point(e, c, px, py)) {
        const int nx[4] = {px - 1, px + 1, px, px};
        const int ny[4] = {py, py, py - 1, py + 1};
        for (int j = 0; j < 4; ++j) {
          if (!inner(nx[j], ny[j]) || e.pan[nx[j]][ny[j]] != 0) continue;
          if (count_safe_cross(e, nx[j], ny[j], -c) != 1) continue;
          record_move_value(e, w, nx[j], ny[j], work, 1.6f);
          ++count;
        }
      }
    }
  }
  take_top_candidates_float(e, work, values, xs, ys);
  return count;
}

// Lowers the shape moves around the chain on (x,y) by the map.
void best_chain_shape_gain(GoEngine& e, int x, int y, int xs[], int ys[], float values[], MoveMap map,
                           float* best) {
  const int d = e.dol_pan[x][y];
  find_dol_free_side_point(e, d, e.dol_face[d]);
  add_point_faces2(e, x, y);
  int px[kPointListCap];
  int py[kPointListCap];
  const int n = copy_point_list(e, px, py);
  float b = 0.0f;
  for (int i = 1; i <= n; ++i) {
    if (px[i] < 1 || px[i] > 19 || py[i] < 1 || py[i] > 19) continue;
    int k = 0;
    for (int j = 1; j <= xs[0]; ++j)
      if (xs[j] == px[i] && ys[j] == py[i]) k = j;
    if (k == 0) continue;
    const float t = 0.006f * static_cast<float>(map[px[i]][py[i]]);
    if (values[k] <= t) continue;
    const float gain = values[k] - t;
    const int dx = px[i] - x;
    const int dy = py[i] - y;
    const bool side = dx * dx + dy * dy == 1;
    values[k] = side ? gain : 0.6f * gain;
    if (values[k] > b) b = values[k];
  }
  *best = b;
}

// Lowers every listed value by 0.6 of the map value; values[0] := the best left.
void subtract_map_from_candidates(GoEngine& /*e*/, int xs[], int ys[], float values[], MoveMap map) {
  float best = 0.0f;
  for (int k = 1; k <= xs[0]; ++k) {
    const float t = 0.6f * static_cast<float>(map[xs[k]][ys[k]]);
    if (values[k] > t) {
      values[k] = values[k] - t;
      if (values[k] > best) best = values[k];
    } else {
      values[k] = 0.0f;
    }
  }
  values[0] = best;
}

// The value listed for (x,y), 0 when it is not listed.
void lookup_candidate_value(GoEngine& /*e*/, int x, int y, int xs[], int ys[], float values[], float* out) {
  for (int k = 1; k <= xs[0]; ++k)
    if (xs[k] == x && ys[k] == y) {
      *out = values[k];
      return;
    }
  *out = 0.0f;
}

}  // namespace tavik
