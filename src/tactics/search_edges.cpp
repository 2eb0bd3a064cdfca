#include "tactics/search_edges.h"

#include "board/core.h"
#include "tactics/hogu.h"
#include "tactics/hogu_face.h"
#include "tactics/hogu_points.h"
#include "tactics/search_eval.h"
#include "tactics/search_points.h"

namespace tavik {

namespace {

// One edge line of a point: the inward step (ix, iy) and the step along the edge (tx, ty).
struct EdgeLine {
  int ix, iy, tx, ty;
};

// The edge lines P lies on, in the order x = 1, x = 19, y = 1, y = 19; returns how many.
int edge_lines(int x, int y, EdgeLine lines[4]) {
  int n = 0;
  if (x == 1) lines[n++] = {1, 0, 0, 1};
  if (x == 19) lines[n++] = {-1, 0, 0, 1};
  if (y == 1) lines[n++] = {0, 1, 1, 0};
  if (y == 19) lines[n++] = {0, -1, 1, 0};
  return n;
}

// What (x,y) holds: a colour, 0 for an empty point or one off the board.
int holds(const GoEngine& e, int x, int y) { return on_board(x, y) ? e.pan[x][y] : 0; }

// The chain on (x,y).
int chain_on(const GoEngine& e, int x, int y) { return e.dol_pan[x][y]; }

// The reach of a chain: its liberties and the extra liberties of its gain list.
int reach(const GoEngine& e, int c) { return e.dol_face[c] + e.dol_ptr(c)->extra_face; }

// Adds the split term of chains a and b with factor k to the running value v.
int split_term(const GoEngine& e, int a, int b, float k, int v, const int w[]) {
  const int ea = reach(e, a), eb = reach(e, b);
  if (ea >= 3)
    v = static_cast<int>(static_cast<float>(lw(w, eb) - lw(w, ea + eb - 2)) * e.dol_target_weight[b] * k + v);
  if (eb >= 3)
    v = static_cast<int>(static_cast<float>(lw(w, ea) - lw(w, ea + eb - 2)) * e.dol_target_weight[a] * k + v);
  return v;
}

// Adds the split term of the chains on (ax,ay) and (bx,by) when both hold colour.
int split_if_held(const GoEngine& e, int ax, int ay, int bx, int by, int colour, float k, int v, const int w[]) {
  if (holds(e, ax, ay) != colour || holds(e, bx, by) != colour) return v;
  return split_term(e, chain_on(e, ax, ay), chain_on(e, bx, by), k, v, w);
}

// How many of the four neighbours of the board point (x,y) hold a stone of
// colour c (the cells around the board hold no stone).
int walls_of(const GoEngine& e, int c, int x, int y) {
  const int* pan = &e.pan[0][0];
  const int p = cell_of(x, y);
  return (pan[p + 21] == c) + (pan[p - 21] == c) + (pan[p + 1] == c) + (pan[p - 1] == c);
}

}  // namespace

int edge_split_value(GoEngine& e, int x, int y, int S, const int w[]) {
  if (!on_board(x, y)) return 0;
  const int E = -S;
  EdgeLine lines[4];
  const int n = edge_lines(x, y, lines);
  int v = 0;
  for (int k = 0; k < n; ++k) {
    const EdgeLine& l = lines[k];
    if (holds(e, x + l.ix, y + l.iy) != S) continue;
    v = split_if_held(e, x + l.ix + l.tx, y + l.iy + l.ty, x - l.tx, y - l.ty, E, 1.0f, v, w);
    v = split_if_held(e, x + l.tx, y + l.ty, x + l.ix - l.tx, y + l.iy - l.ty, E, 1.0f, v, w);
  }
  return static_cast<int>(v * 1.7);
}

int edge_wedge_value(GoEngine& e, int x, int y, int S, const int w[]) {
  if (!on_board(x, y)) return 0;
  const int E = -S;
  EdgeLine lines[4];
  const int n = edge_lines(x, y, lines);
  int v = 0;
  for (int k = 0; k < n; ++k) {
    const EdgeLine& l = lines[k];
    if (holds(e, x + l.ix, y + l.iy) == S)
      v = split_if_held(e, x + l.ix + l.tx, y + l.iy + l.ty, x + l.ix - l.tx, y + l.iy - l.ty, E, 1.0f, v, w);
  }
  return static_cast<int>(v * 1.7);
}

int first_line_block_value(GoEngine& e, int x, int y, int S, const int* /*w*/) {
  if (!on_board(x, y)) return 0;
  const int E = -S;
  EdgeLine lines[4];
  const int n = edge_lines(x, y, lines);
  for (int k = 0; k < n; ++k) {
    const EdgeLine& l = lines[k];
    if (!empty_point(e, x + l.ix, y + l.iy)) continue;
    for (int sgn = 1; sgn >= -1; sgn -= 2) {
      const int tx = sgn * l.tx, ty = sgn * l.ty;
      const int ox = x + l.ix + tx, oy = y + l.iy + ty;
      const int bx = x + tx, by = y + ty;
      if (holds(e, ox, oy) != S || libs_at(e, ox, oy) < 3) continue;
      if (holds(e, bx, by) != E || libs_at(e, bx, by) > 2) continue;
      if (!empty_point(e, x - tx, y - ty)) continue;
      const int b = chain_on(e, bx, by);
      double v = 10.0 * e.dol_urgency[b];
      const int above = e.deep - 1;
      if (above >= 1 && above < kSlotCount && e.search_path_x[above] == bx && e.search_path_y[above] == by)
        v *= 1.7;
      return static_cast<int>(v);
    }
  }
  return 0;
}

int edge_own_split_value(GoEngine& e, int x, int y, int dol, int S, const int w[]) {
  if (!on_board(x, y)) return 0;
  const int E = -S;
  EdgeLine lines[4];
  const int n = edge_lines(x, y, lines);
  int v = 0;
  for (int k = 0; k < n; ++k) {
    const EdgeLine& l = lines[k];
    const int ix = x + l.ix, iy = y + l.iy;
    if (holds(e, ix, iy) == E)
      v = split_if_held(e, ix + l.tx, iy + l.ty, ix - l.tx, iy - l.ty, S, libs_at(e, ix, iy) > 2 ? 1.7f : 5.0f, v, w);
    for (int sgn = 1; sgn >= -1; sgn -= 2) {
      const int tx = sgn * l.tx, ty = sgn * l.ty;
      const int fx = x + 2 * tx, fy = y + 2 * ty;
      const int ox = ix - tx, oy = iy - ty;
      if (!on_board(fx, fy) || holds(e, ox, oy) != S || holds(e, x - tx, y - ty) == E ||
          holds(e, ix, iy) != E || !empty_point(e, x + tx, y + ty) || !empty_point(e, ix + tx, iy + ty) ||
          e.pan[fx][fy] == 0 || chain_on(e, fx, fy) != dol)
        continue;
      const int lo = libs_at(e, ox, oy);
      v += lo >= 5 ? 400 : lo == 4 ? 320 : lo == 3 ? 130 : 0;
    }
  }
  return v;
}

int escapebonus(GoEngine& e, int x, int y, int dol, const int w[]) {
  if (e.dol_stones[dol] < 1) debug_trace("ERROR in escapebonus");
  const int c = e.color_of_dol[dol], lt = e.dol_face[dol];
  const float tw = e.dol_target_weight[dol];
  int met[5];
  int n_met = 0;
  int v = 0;
  for (int i = 0; i < 4; ++i) {
    const int qx = x + kJoinX[i], qy = y + kJoinY[i];
    if (holds(e, qx, qy) != c) continue;
    const int q = chain_on(e, qx, qy);
    if (q == dol || list_holds(met, n_met, q)) continue;
    met[++n_met] = q;
    const int lq = e.dol_face[q];
    if (lq >= 3) {
      v = static_cast<int>(v + static_cast<float>(lw(w, lt) - lw(w, lq + lt - 2)) * tw);
    } else if (lq == 2) {
      const int h = find1hoguface(e, q, 4);
      if (h >= 3)
        v = static_cast<int>(v + static_cast<float>(lw(w, lt) - lw(w, lt + 1)) * tw * (h == 3 ? 0.5f : 1.0f));
    }
  }
  return v;
}

NeighbourWalls neighbour_walls(const GoEngine& e, int x, int y, int c) {
  NeighbourWalls walls;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kSlotX[i], ny = y + kSlotY[i];
    walls.n[i] = empty_point(e, nx, ny) ? walls_of(e, c, nx, ny) : -1;
  }
  return walls;
}

int own_hogu_link_value(GoEngine& e, int x, int y, int est, int S, int n_own, const int own[],
                        const int w[]) {
  return own_hogu_link_for(e, x, y, est, S, n_own, own, w,
                           mouth_candidates(neighbour_walls(e, x, y, S), neighbour_walls(e, x, y, -S), x, y),
                           walls_of(e, S, x, y), walls_of(e, -S, x, y));
}

int own_hogu_link_value(GoEngine& e, int x, int y, int est, int S, int n_own, const int own[],
                        const int w[], unsigned candidates, int p_walls, int p_enemies) {
  // The neighbours that are empty tiger's mouths of S. The tests only read the
  // board, so they come before the test of P itself, which matters only when
  // one of them holds.
  unsigned mouths = 0;
  for (int i = 0; i < 4; ++i)
    if ((candidates >> i & 1u) != 0 && is_empty_hogu_point(e, S, x + kSlotX[i], y + kSlotY[i])) mouths |= 1u << i;
  list_to_found(e, n_own, own);
  if (mouths == 0) return 0;
  if (e.pan[x][y] == 0 ? !hogu_point_ruled_out(p_walls, p_enemies, x, y) && is_empty_hogu_point(e, S, x, y)
                       : is_hogu_point(e, S, x, y))
    return 0;
  int total = 0;
  for (int i = 0; i < 4; ++i) {
    if ((mouths >> i & 1u) == 0) continue;
    const int nx = x + kSlotX[i], ny = y + kSlotY[i];
    list_to_found(e, n_own, own);
    side_dol_cross(e, S, nx, ny);
    int m = est;
    for (int k = n_own + 1; k <= e.found_count; ++k) {
      const int c = e.found_list[k];
      const int l = e.dol_face[c] + (i == 0 && e.dol_dansu[c][0] > 0 ? 1 : 0);
      if (l > m) m = l;
    }
    int v = 0;
    for (int k = 1; k <= e.found_count; ++k) {
      const int f = e.found_list[k];
      v += (lw(w, e.dol_face[f]) - lw(w, m)) * e.dol_urgency[f];
    }
    if (v >= 80 && is_hogu_edge(e, S, nx, ny)) v /= 4;
    total += v;
  }
  return total;
}

int enemy_hogu_block_value(GoEngine& e, int x, int y, int est, int E, int n_enemy,
                           const int enemy[], const int w[]) {
  const NeighbourWalls walls = neighbour_walls(e, x, y, E);
  return enemy_hogu_block_for(
      e, x, y, est, E, n_enemy, enemy, w,
      on_line1(x, y) ? edge_mouth_candidates(walls, x, y) : mouth_candidates(walls, neighbour_walls(e, x, y, -E), x, y));
}

int enemy_hogu_block_value(GoEngine& e, int x, int y, int est, int E, int n_enemy,
                           const int enemy[], const int w[], unsigned candidates) {
  // The most liberties among the enemy chains and the own stones beside P,
  // counted at the first tiger's mouth found (without one the value is 0).
  int m = 1;
  bool counted = false;
  const bool edge = on_line1(x, y);
  const int* pan = &e.pan[0][0];
  const int P = cell_of(x, y);
  // The factor of a chain by how it gains liberties (kGainFactor), scaled by its
  // liberties at this depth (kLibertyFactor: 0 outside 2..4) and by the own
  // stones beside P; a factor of 1 stands for no scaling, which is exact.
  static constexpr double kGainFactor[2][4] = {{1.4, 0.15, 0.6, 1.0}, {2.0, 0.24, 1.0, 1.6}};
  static constexpr double kLibertyFactor[3][5] = {
      {0.0, 0.0, 1.0, 0.4, 0.15}, {0.0, 0.0, 0.75, 0.3, 0.1}, {0.0, 0.0, 0.6, 0.2, 0.05}};
  const int deep = e.deep;
  const double* lib_factor = kLibertyFactor[deep <= 3 ? 0 : deep <= 6 ? 1 : 2];
  double k_factor = 1.0;
  int v = 0;
  for (unsigned bits = candidates & 15u; bits != 0; bits &= bits - 1) {
    const int i = __builtin_ctz(bits);
    const int nx = x + kSlotX[i], ny = y + kSlotY[i];
    if (!(edge ? is_hogu_edge(e, E, nx, ny) : is_empty_hogu_point(e, E, nx, ny))) continue;
    if (!counted) {
      counted = true;
      for (int j = 1; j <= n_enemy; ++j)
        if (e.dol_face[enemy[j]] > m) m = e.dol_face[enemy[j]];
      // The cells around the board hold no stone.
      const int k = (pan[P + 21] == -E) + (pan[P - 21] == -E) + (pan[P + 1] == -E) + (pan[P - 1] == -E);
      k_factor = k == 2 ? 0.5 : k >= 3 ? 0.25 : 1.0;
    }
    list_to_found(e, n_enemy, enemy);
    side_dol_cross(e, E, nx, ny);
    for (int j = n_enemy + 1; j <= e.found_count; ++j)
      if (e.dol_face[e.found_list[j]] > m) m = e.dol_face[e.found_list[j]];
    const double* gain_factor = kGainFactor[i == 0 ? 0 : 1];
    for (int j = 1; j <= e.found_count; ++j) {
      const int f = e.found_list[j];
      const int l = e.dol_face[f];
      // A chain of other than two to four liberties has a factor of 0, whose
      // finite product added to v leaves it as it is.
      if (l < 2 || l > 4) continue;
      // A chain without a gain list counts as losing liberties.
      const bool listed = e.dol_ptr(f)->increase_face_count >= 1;
      const int g = largest_face_gain(e, f, -kFaceGainCap);
      double factor = gain_factor[!listed || g < 0 ? 0 : g >= 2 ? 1 : g == 1 ? 2 : 3];
      factor *= lib_factor[l];
      factor *= k_factor;
      v = static_cast<int>((lw(w, l) - lw(w, m + 1)) * e.dol_urgency[f] * factor + v);
    }
  }
  // Without a tiger's mouth the found set holds the enemy chains.
  if (!counted) {
    list_to_found(e, n_enemy, enemy);
    return 0;
  }
  if (est <= 3) {
    v = static_cast<int>(v * 0.5);
  } else if (est == 4) {
    v = static_cast<int>(v * 0.85);
  }
  return v;
}

}  // namespace tavik
