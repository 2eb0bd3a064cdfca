#include "tactics/search_shapes.h"

#include "board/core.h"
#include "links/liberty_safety.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_reads.h"
#include "tactics/search_points.h"
#include "tactics/search_targets.h"

namespace tavik {

namespace {

// A value on the candidate point that is neither empty nor a colour.
constexpr int kMarked = 100;

// Whether (x,y) is an empty playing point.
bool open_point(const GoEngine& e, int x, int y) { return empty_point(e, x, y); }

// Multiplies a sum by f, truncated toward zero.
void times(int& v, double f) { v = static_cast<int>(v * f); }

// Whether chain t may stand on one of the eight points a target shape at the
// board point (x,y) needs a stone of it on: a diagonal, or two points away in
// line (a cell that holds a stone of t names t; the cells read lie on the
// padded board).
bool target_may_be_near(const GoEngine& e, int x, int y, int t) {
  const int* ids = &e.dol_pan[0][0];
  const int p = cell_of(x, y);
  if (ids[p + 22] == t || ids[p + 20] == t || ids[p - 20] == t || ids[p - 22] == t) return true;
  return (x <= 18 && ids[p + 42] == t) || (x >= 2 && ids[p - 42] == t) || (y <= 18 && ids[p + 2] == t) ||
         (y >= 2 && ids[p - 2] == t);
}

// target_shape_at past its first test, which target_may_be_near passes, at the
// playing point (x,y): read on cells, the points beside it lie on the padded
// board and those two steps away are read only once they are playing points.
bool target_shape_near(const GoEngine& e, int x, int y, int t) {
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  const int p = cell_of(x, y);
  auto open = [&](int q) { return pan[q] == 0 && cell_on_board(q); };
  auto holds = [&](int q) { return ids[q] == t && pan[q] != 0 && cell_on_board(q); };
  auto holds_far = [&](int q) { return cell_on_board(q) && ids[q] == t && pan[q] != 0; };
  // A diagonal stone of t with both points between empty.
  if (holds(p + 22) && open(p + 21) && open(p + 1)) return true;
  if (holds(p + 20) && open(p + 21) && open(p - 1)) return true;
  if (holds(p - 20) && open(p - 21) && open(p + 1)) return true;
  if (holds(p - 22) && open(p - 21) && open(p - 1)) return true;
  // A stone of t two steps away over an empty point, with another stone of t
  // beside it, an empty point between that one and P, and a stone of t's
  // colour beside P on that side.
  const int c = e.color_of_dol[t];
  static constexpr int kStep[4] = {21, -21, 1, -1};
  static constexpr int kSide[4] = {1, 1, 21, 21};
  for (int i = 0; i < 4; ++i) {
    const int s = kStep[i];
    if (!open(p + s) || !holds_far(p + 2 * s)) continue;
    for (int a = -kSide[i]; a <= kSide[i]; a += 2 * kSide[i])
      if (holds_far(p + 2 * s + a) && open(p + s + a) && pan[p + a] == c && cell_on_board(p + a)) return true;
  }
  return false;
}

// Whether target t touches the playing point (x,y) through a diagonal with both
// points between empty, or by a two-step shape over an empty neighbour (off the
// board no shape stands: each one needs an empty playing point beside it).
bool target_shape_at(const GoEngine& e, int x, int y, int t) {
  if (!on_board(x, y) || !target_may_be_near(e, x, y, t)) return false;
  return target_shape_near(e, x, y, t);
}

// Whether the enemy stones of a line pair reconnect on the side step (sx, sy)
// around P, the pair lying along the axis step (ax, ay).
bool reconnects(const GoEngine& e, int x, int y, int ax, int ay, int sx, int sy, int S) {
  const int E = -S;
  // The points are read on cells: a and s are the cell steps of (ax, ay) and (sx, sy).
  const int* pan = &e.pan[0][0];
  const int a = 21 * ax + ay, s = 21 * sx + sy;
  const int mc = cell_of(x, y) + s, rc = mc + a, lc = mc - a;
  const int rx = x + ax + sx, ry = y + ay + sy;  // DR
  const int lx = x - ax + sx, ly = y - ay + sy;  // DL
  const int m = pan[mc], dr = pan[rc], dl = pan[lc];
  GoEngine& me = const_cast<GoEngine&>(e);
  if (m == E) {
    if ((dr == E || (dr == 0 && dl != S && is_hogu_edge(me, E, rx, ry))) && dl != S) return true;
    if ((dl == E || (dl == 0 && dr != S && is_hogu_edge(me, E, lx, ly))) && dr != S) return true;
    return false;
  }
  if (m != 0) return false;
  if (dr == E && dl == E) return true;
  // One outer point holds E and the other does not hold S.
  auto outer_closed = [&](int o1, int o2) { return (o1 == E && o2 != S) || (o2 == E && o1 != S); };
  if (dr == E && dl == 0) return outer_closed(pan[lc - a], pan[lc + s]);
  if (dl == E && dr == 0) return outer_closed(pan[rc + a], pan[rc + s]);
  return false;
}

}  // namespace

void adjust_defender_terms(GoEngine& e, int x, int y, int dol, int est, const int* /*own*/,
                           int /*n_own*/, const int* /*enemy*/, int n_enemy, int /*ocode*/,
                           int ecode, int& A, int& ES, int& OS, int& D) {
  const int c = e.color_of_dol[dol], lt = e.dol_face[dol];
  const int S = e.cur_side, E = -S;
  const int maxg = largest_face_gain(e, dol, 0);
  bool cut = false;
  for (const auto& d : kDiagonal) {
    const int dx = x + d[0], dy = y + d[1];
    if (on_board(dx, dy) && e.pan[dx][dy] == c && libs_at(e, dx, dy) >= 2 && e.pan[dx][y] == -c &&
        e.pan[x][dy] == -c)
      cut = true;
  }
  const bool touched = e.target_touched == 1;
  if (n_enemy >= 2 && (cut || touched) && (est >= 4 || A >= 1)) {
    if (est >= 4) {
      times(A, 1.6);
    } else if (est == 3 && ecode >= 1) {
      times(A, 1.6);
    } else if (est == 2 && ecode >= 10) {
      A = 2 * A;
    }
    if (touched) {
      times(A, 1.3);
      if (cut) times(A, 1.4);
    }
  } else {
    const int s = lt + maxg;
    double fa = 1.0, fo = 1.0, fd = 1.0;
    if (s == 4) {
      fd = 1.5;
      if (maxg < 2) {
        if (est == 2) {
          fa = 0.35;
          fo = 0.8;
        } else {
          fa = est == 3 ? 0.5 : 0.7;
        }
      } else if (est == 2) {
        fa = 0.2;
        fo = 0.6;
      } else if (est == 3) {
        fa = 0.3;
        fo = 0.75;
      } else {
        fa = 0.5;
      }
    } else if (s >= 5) {
      fd = 2.0;
      fa = est == 2 ? 0.1 : est == 3 ? 0.15 : 0.3;
      fo = est == 2 ? 0.4 : est == 3 ? 0.6 : 0.8;
    }
    times(A, fa);
    times(ES, fa);
    times(OS, fo);
    times(D, fd);
  }
  if (lt != 2 || est > 3 || face2_alive(e, dol)) return;
  e.found_count = 0;
  side_dol_jump_diag(e, S, x, y);
  for (int i = 1; i <= e.found_count; ++i)
    if (e.found_list[i] == dol) return;
  e.found_count = 0;
  side_dol_cross(e, E, x, y);
  FoundCopy enemies;
  copy_found(e, enemies);
  for (int i = 1; i <= enemies.n; ++i) {
    const int f = enemies.id[i];
    if (e.dol_face[f] == 1 || (e.dol_face[f] == 2 && !face2_alive(e, f))) return;
  }
  if (ecode > 10) return;
  const double f = ecode == 10 ? 0.5 : 0.1;
  times(A, f);
  times(ES, f);
  times(OS, f);
  times(D, f);
}

int hane_block_value(GoEngine& e, int x, int y, int dol) {
  if (e.dol_face[dol] == 1) return 0;
  const int c = e.color_of_dol[dol];
  int v = 0;
  for (const auto& dg : kDiagonal) {
    const int dx = x + dg[0], dy = y + dg[1];
    if (!on_board(dx, dy) || e.pan[dx][dy] != c) continue;
    const int d = e.dol_pan[dx][dy];
    const int u = e.dol_urgency[d];
    if (u < 5) continue;
    for (int swap = 0; swap < 2; ++swap) {
      // A = (D's x, y) and B = (x, D's y), then exchanged.
      const int ax = swap == 0 ? dg[0] : 0, ay = swap == 0 ? 0 : dg[1];
      const int bx = swap == 0 ? 0 : dg[0], by = swap == 0 ? dg[1] : 0;
      if (!open_point(e, x + ax, y + ay)) continue;
      if (e.pan[x + bx][y + by] != -c) continue;
      const int en = e.dol_pan[x + bx][y + by];
      if (e.dol_face[en] != 2) continue;
      if (e.pan[x - ax + bx][y - ay + by] == -c && e.pan[x - ax][y - ay] == 0 && on_board(x - ax, y - ay))
        continue;
      v += 10 * u;
      if (e.deep != 1) continue;
      if (e.dol_dansu[en][0] > 0 && tx_class(e, e.dol_dansu[en][1]) >= 1) {
        v = 0;
        continue;
      }
      int qx = 0, qy = 0;
      get_one_face(e, en, &qx, &qy);
      v += is_hogu_edge(e, e.color_of_dol[en], qx, qy) ? 20 * u : 10 * u;
    }
  }
  return v;
}

int wedge_value(GoEngine& e, int x, int y, int dol, const int own[], int n_own, const int enemy[],
                int n_enemy) {
  const int E = -e.cur_side;
  const bool between = (e.pan[x - 1][y] == E && e.pan[x + 1][y] == E && on_board(x - 1, y) && on_board(x + 1, y)) ||
                       (e.pan[x][y - 1] == E && e.pan[x][y + 1] == E && on_board(x, y - 1) && on_board(x, y + 1));
  if (!between) return 0;
  const int lt = e.dol_face[dol];
  int sum = 0;
  for (int i = 1; i <= n_enemy; ++i) {
    const int l = e.dol_face[enemy[i]];
    if (l >= lt + 3) return 0;
    sum += l <= 2 ? 15 : l == 3 ? 13 : l == 4 ? 12 : l == 5 ? 11 : 0;
  }
  if (sum < 23) return 0;
  const bool touch = (open_point(e, x - 1, y) && (holds_dol(e, x - 1, y + 1, dol) || holds_dol(e, x - 1, y - 1, dol))) ||
                     (open_point(e, x + 1, y) && (holds_dol(e, x + 1, y + 1, dol) || holds_dol(e, x + 1, y - 1, dol))) ||
                     (open_point(e, x, y - 1) && (holds_dol(e, x - 1, y - 1, dol) || holds_dol(e, x + 1, y - 1, dol))) ||
                     (open_point(e, x, y + 1) && (holds_dol(e, x - 1, y + 1, dol) || holds_dol(e, x + 1, y + 1, dol)));
  if (!touch) return 0;
  int safe = 0;
  for (int i = 1; i <= n_enemy; ++i)
    if (dol_face_safety(e, enemy[i]) > 0.85f) ++safe;
  if (safe >= 2) return 0;
  const bool strong_own = n_own >= 1 && e.dol_face[own[1]] >= 5;
  if (sum < 26) return (sum == 25 ? 300 : 200) + (strong_own ? 100 : 0);
  return strong_own ? 500 : 400;
}

bool is_cutting_point(GoEngine& e, int x, int y, int colour) {
  const int S = colour, E = -S;
  // The points are read on cells: p + 21 dx + dy is (x + dx, y + dy).
  const int* pan = &e.pan[0][0];
  const int p = cell_of(x, y);
  static constexpr int kOrder[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  for (const auto& d : kOrder)
    if (on_board(x + d[0], y + d[1]) && pan[p + 21 * d[0] + d[1]] == S && pan[p + 21 * d[0]] == E &&
        pan[p + d[1]] == E)
      return true;
  for (int axis = 0; axis < 2; ++axis) {
    const int ax = axis == 0 ? 1 : 0, ay = axis == 0 ? 0 : 1;
    const int step = 21 * ax + ay;
    const bool present = pan[p - step] == E && pan[p + step] == E;
    if (!present) {
      if (axis == 1) return false;
      continue;
    }
    if (libs_at(e, x - ax, y - ay) < 3 || libs_at(e, x + ax, y + ay) < 3) return true;
    const int sx = ay, sy = ax;  // the side step across the pair's line
    if (!reconnects(e, x, y, ax, ay, sx, sy, S) && !reconnects(e, x, y, ax, ay, -sx, -sy, S)) return true;
  }
  return false;
}

bool joins_target(GoEngine& e, int x, int y, int dol, int n_own, const int own[]) {
  for (int i = 1; i <= n_own; ++i)
    if (own[i] == dol) return true;
  if (target_shape_at(e, x, y, dol)) return true;
  const int held = e.pan[x][y];
  e.pan[x][y] = kMarked;
  bool found = false;
  for (int i = 1; i <= n_own && !found; ++i)
    each_dol_stone(e, own[i], [&](int sx, int sy) {
      // A stone is on the board: the first test of target_shape_at is asked here.
      if (!found && target_may_be_near(e, sx, sy, dol) && target_shape_near(e, sx, sy, dol)) found = true;
    });
  e.pan[x][y] = held;
  return found;
}

int net_value(GoEngine& e, int x, int y, int dol) {
  const int c = e.color_of_dol[dol], lt = e.dol_face[dol];
  if (e.cur_side == c || lt >= 4) return 0;
  // No net without a stone of the target diagonally beside the board point.
  if (on_board(x, y)) {
    const int* ids = &e.dol_pan[0][0];
    const int p = cell_of(x, y);
    if (ids[p + 22] != dol && ids[p + 20] != dol && ids[p - 20] != dol && ids[p - 22] != dol) return 0;
  }
  static constexpr int kOrder[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  for (const auto& d : kOrder) {
    const int a = d[0], b = d[1];
    if (!holds_dol(e, x + a, y + b, dol) || e.pan[x + a][y] != 0 || e.pan[x][y + b] != 0) continue;
    const bool others_empty = e.pan[x + a][y - b] == 0 && e.pan[x - a][y + b] == 0;
    const int by = y + 2 * b, ax = x + 2 * a;
    const bool below = by == 0 || by == 20 || e.pan[x][by] == -c;
    const bool beside = ax == 0 || ax == 20 || e.pan[ax][y] == -c;
    if (others_empty && below && beside) return lt == 3 ? 150 : 500;
    return 0;
  }
  return 0;
}

int weak_pair_value(GoEngine& e, int n_own, const int own[]) {
  if (n_own < 2) return 0;
  int first = -1, second = -1;
  for (int i = 1; i <= n_own; ++i) {
    const int u = e.dol_urgency[own[i]];
    if (u > first) {
      second = first;
      first = u;
    } else if (u > second) {
      second = u;
    }
  }
  return second * 10;
}

bool counter_threat_near_own(GoEngine& e, int x, int y, int n_own, const int own[]) {
  for (int i = 1; i <= n_own; ++i) {
    const int o = own[i];
    if (e.dol_face[o] != 2) continue;
    int lx[2], ly[2];
    two_liberties(e, o, lx, ly);
    const int qx = (lx[0] == x && ly[0] == y) ? lx[1] : lx[0];
    const int qy = (lx[0] == x && ly[0] == y) ? ly[1] : ly[0];
    if (!on_board(qx, qy)) continue;
    for (int k = 0; k < 4; ++k) {
      const int nx = qx + kSlotX[k], ny = qy + kSlotY[k];
      if (!on_board(nx, ny) || e.pan[nx][ny] != -e.color_of_dol[o]) continue;
      const int c = e.dol_pan[nx][ny];
      if (e.dol_face[c] == 2 && e.dol_urgency[c] >= 15) return true;
    }
  }
  return false;
}

}  // namespace tavik
