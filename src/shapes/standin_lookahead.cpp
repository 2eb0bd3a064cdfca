#include "shapes/standin_lookahead.h"

#include "board/liberty.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Writes the W2 shape values of every legal point for colour; the stand-in writes none.
void eval_shape_moves2(GoEngine& e, int colour, MoveMap map) {}

// Lists the W2 shape moves around the chain on (x,y), best first; the stand-in lists none.
void shape_moves_near_chain(GoEngine& e, int x, int y, int colour, int xs[], int ys[], float values[]) {
  xs[0] = 0;
  values[0] = 0.0f;
}

// Lists the W2 shape moves around the chain on (x1,y1) and the point (x2,y2); the stand-in lists none.
void shape_moves_near_two(GoEngine& e, int x1, int y1, int x2, int y2, int colour, int xs[], int ys[],
                          float values[]) {
  xs[0] = 0;
  values[0] = 0.0f;
}

// Lowers the listed shape moves around the chain on (x,y) by the map values; *best := the best left.
void best_chain_shape_gain(GoEngine& e, int x, int y, int xs[], int ys[], float values[], MoveMap map,
                           float* best) {
  const int d = e.dol_pan[x][y];
  find_dol_free_side_point(e, d, e.dol_face[d]);
  add_point_faces2(e, x, y);
  int n = e.point_list.count;
  if (n > kPointListCap - 1) n = kPointListCap - 1;
  int px[kPointListCap];
  int py[kPointListCap];
  for (int i = 1; i <= n; ++i) {
    px[i] = e.point_list.x[i];
    py[i] = e.point_list.y[i];
  }
  float b = 0.0f;
  for (int i = 1; i <= n; ++i) {
    int k = 0;
    for (int j = 1; j <= xs[0]; ++j)
      if (xs[j] == px[i] && ys[j] == py[i]) k = j;
    if (k == 0 || px[i] < 1 || px[i] > 19 || py[i] < 1 || py[i] > 19) continue;
    const double t = 0.006 * map[px[i]][py[i]];
    if (values[k] <= t) continue;
    const double d2 = values[k] - t;
    const int dx = px[i] - x;
    const int dy = py[i] - y;
    const bool side = (dx == 0 && (dy == 1 || dy == -1)) || (dy == 0 && (dx == 1 || dx == -1));
    values[k] = static_cast<float>(side ? d2 : 0.6 * d2);
    if (values[k] > b) b = values[k];
  }
  *best = b;
}

// Lowers every listed value by 0.6 of the map value (0 when not above it); values[0] := the best left.
void subtract_map_from_candidates(GoEngine& e, int xs[], int ys[], float values[], MoveMap map) {
  float best = 0.0f;
  for (int k = 1; k <= xs[0]; ++k) {
    const double t = 0.6 * map[xs[k]][ys[k]];
    if (values[k] > t) {
      values[k] = static_cast<float>(values[k] - t);
      if (values[k] > best) best = values[k];
    } else {
      values[k] = 0.0f;
    }
  }
  values[0] = best;
}

// *out := the value listed for (x,y), 0 when the point is not listed.
void lookup_candidate_value(GoEngine& e, int x, int y, int xs[], int ys[], float values[], float* out) {
  for (int k = 1; k <= xs[0]; ++k)
    if (xs[k] == x && ys[k] == y) {
      *out = values[k];
      return;
    }
  *out = 0.0f;
}

}  // namespace tavik
