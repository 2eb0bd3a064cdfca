#include "shapes/candidate_lists.h"

#include "board/liberty.h"
#include "board/queries.h"
#include "choice/candidates.h"
#include "shapes/point_copy.h"
#include "shapes/liberty_extensions.h"

namespace tavik {

namespace {

// Chains with fewer than 6 liberties that one point can reach.
constexpr int kWeakDolCap = 40;

// The factor of an extension of the weak chain list, or 0 when it is not one.
float extension_factor(const ExtensionShape& s) {
  float f = 0.0f;
  if (s.nf >= s.n + 2 && s.ok)
    f = s.n <= 3 ? 1.9f : (s.n == 4 ? 1.5f : 1.3f);
  else if (s.nf == s.n + 1 && s.ne >= 1 && s.ok)
    f = s.n <= 3 ? 1.9f : (s.n == 4 ? 1.75f : 1.6f);
  else
    return 0.0f;
  if (s.ns >= 2) f *= 1.15f;
  if (s.et >= 1) f *= 0.75f;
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
    count += record_liberty_extensions(
        e, d, c, w, work, 1.6f, [](int px, int py) { return !inner_point(px, py); }, extension_factor);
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
