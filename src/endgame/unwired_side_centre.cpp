// The older side and centre values: the groups within a shaded reach of a
// point, the gap of an enemy one-point jump, the diagonal contact beside an
// own stone, and the open third-line points near enemy groups.
#include <algorithm>
#include <cmath>

#include "board/queries.h"
#include "endgame/edge_frame.h"
#include "endgame/unwired.h"
#include "groups/mal_build.h"
#include "groups/weight_curves.h"
#include "legacy/old_engine.h"

namespace tavik {
namespace {

// Holds two separate jobs. One collects the ids of groups that a point reaches through a 7 by 7
// window whose cells are shaded by nearby stones, using one level of recursion to look further
// out. The other adds values to a move map: eval_point_rules_old tries the gap and contact rules
// on each empty point, and eval_third_line_zones sums the worth of enemy groups whose area holds
// an open third-line point. The rules share own_neighbour, the group size curves and an addition
// that truncates to an integer.
bool on_board(int x, int y) { return x >= 1 && x <= 19 && y >= 1 && y <= 19; }

// Adds v to the cell, truncated toward zero.
void add_value(MoveMap map, int x, int y, double v) { map[x][y] = static_cast<int>(map[x][y] + v); }

// One of the 8 symmetries of the window: exchange of the axes, then reflections.
void sym(int s, int dx, int dy, int* ox, int* oy) {
  if (s & 4) std::swap(dx, dy);
  if (s & 1) dx = -dx;
  if (s & 2) dy = -dy;
  *ox = dx, *oy = dy;
}

// Both arrays are indexed by offsets -3..3 from the centre: b holds the board, f the strength left
// in each cell.
struct Window {
  int b[7][7];
  float f[7][7];
  bool occupied(int dx, int dy) const { return b[dx + 3][dy + 3] != 0; }
  float& F(int dx, int dy) { return f[dx + 3][dy + 3]; }
};

// Applies a shading family to every distinct image of its trigger: effect(map) gets a
// function that maps a cell of the rule as written to its image.
template <class Effect>
void shade_family(Window& w, int tx, int ty, Effect effect) {
  int seen_x[8], seen_y[8], n = 0;
  for (int s = 0; s < 8; ++s) {
    int ix, iy;
    sym(s, tx, ty, &ix, &iy);
    // A trigger on an axis or a diagonal has only 4 distinct images under the 8 symmetries.
    // Skipping repeats stops a factor of 0.5 from acting twice as 0.25. It also means the effect
    // of such a trigger must itself be symmetric about that line, since only one of the two
    // symmetries is applied.
    bool dup = false;
    for (int i = 0; i < n; ++i) dup = dup || (seen_x[i] == ix && seen_y[i] == iy);
    if (dup) continue;
    seen_x[n] = ix, seen_y[n] = iy, ++n;
    if (!w.occupied(ix, iy)) continue;
    auto cell = [&](int dx, int dy) -> float& {
      int ox, oy;
      sym(s, dx, dy, &ox, &oy);
      return w.F(ox, oy);
    };
    effect(cell);
  }
}

// The z term of a group size: nothing below 10, at most 20.
double size_z(float s) { return s < 10 ? 0.0 : s <= 30 ? s - 10 : 20.0; }

// The group worth of the zone sums: the size bent above 10 and capped at 20.
double zone_size(float s) {
  // 16 counts as 13, and 30 or more counts as 20.
  double z = s;
  if (z > 10) z = 10 + (z - 10) * 0.5;
  if (z > 20) z = 20;
  return z;
}

// The worth of the opponent's groups of at least 2 stones whose area holds (x, y).
int zone_sum(GoEngine& e, int x, int y, float inf, double (*curve)(GoEngine&, float), double factor) {
  const int enemy = -e.cur_side;
  int sum = 0;
  for (int m = 1; m <= e.malnumber; ++m) {
    const MalRecord* r = e.mal_ptr(m);
    if (e.mal_stones[m] < 2 || e.color_of_mal[m] != enemy || r->zone[x][y] != 2) continue;
    // The sum is cut to an integer after each group, so the fractions of several groups never add
    // up.
    sum = static_cast<int>(sum + zone_size(r->size) * curve(e, r->saf) * (inf + 1) * factor);
  }
  return sum;
}

// The own neighbour of the point whose chain has 3 or more liberties (the last of the scan);
// its weight falls to 0.3 when an own stone stands diagonally beside it.
bool own_neighbour(GoEngine& e, int x, int y, int c, float* w, int* nx, int* ny) {
  static constexpr int kDx[4] = {-1, 1, 0, 0}, kDy[4] = {0, 0, -1, 1};
  bool found = false;
  for (int i = 0; i < 4; ++i) {
    const int ax = x + kDx[i], ay = y + kDy[i];
    if (e.pan[ax][ay] != c || e.dol_face[e.dol_pan[ax][ay]] < 3) continue;
    found = true, *nx = ax, *ny = ay;
    // The two diagonal points of (x, y) next to the neighbour.
    const int d1x = kDx[i] != 0 ? ax : x - 1, d1y = kDx[i] != 0 ? y - 1 : ay;
    const int d2x = kDx[i] != 0 ? ax : x + 1, d2y = kDx[i] != 0 ? y + 1 : ay;
    if (e.pan[d1x][d1y] == c || e.pan[d2x][d2y] == c) *w *= 0.3f;
  }
  return found;
}

}  // namespace

// Works on two levels. At depth 0 it collects nothing itself but calls itself at depth 1 for the
// same centre and for open border points; at depth 1 it adds the groups of the stones it still
// reaches. The recursion ends there, because both calls need d == 1.
void spread_influence_window(GoEngine& e, int x, int y, int depth, float w) {
  Window win;
  for (int dx = -3; dx <= 3; ++dx)
    for (int dy = -3; dy <= 3; ++dy) {
      const int px = x + dx, py = y + dy;
      const bool on = on_board(px, py);
      // Off the board counts as occupied, so the edge shades cells as a stone would, while the
      // weight of 0 keeps those cells out.
      win.b[dx + 3][dy + 3] = on ? e.pan[px][py] : 100;
      win.F(dx, dy) = on ? w : 0.0f;
    }
  // The ring: a stone on the inner ring shades the three outer cells behind it.
  for (int r = -2; r <= 2; ++r)
    for (int k = r - 1; k <= r + 1; ++k) {
      if (win.occupied(r, -2)) win.F(k, -3) = 0.0f;
      if (win.occupied(r, 2)) win.F(k, 3) = 0.0f;
      if (win.occupied(-2, r)) win.F(-3, k) = 0.0f;
      if (win.occupied(2, r)) win.F(3, k) = 0.0f;
    }
  shade_family(win, -2, 0, [](auto cell) {
    cell(-3, 3) *= 0.5f, cell(-3, -3) *= 0.5f;
    cell(-3, 2) *= 0.35f, cell(-3, -2) *= 0.35f;
  });
  shade_family(win, -2, 1, [](auto cell) {
    cell(-3, -1) *= 0.5f;
    cell(-3, 3) = 0.0f;
    cell(-2, 0) *= 0.5f;
    cell(-2, 2) *= 0.18f;
    cell(-2, 3) = 0.0f;
  });
  shade_family(win, 1, 0, [](auto cell) {
    for (int s : {-1, 1}) {
      cell(1, s) *= 0.4f, cell(1, 2 * s) *= 0.6f, cell(1, 3 * s) *= 0.8f;
      cell(2, 3 * s) *= 0.6f, cell(2, 2 * s) *= 0.4f;
    }
    cell(2, -1) = 0.0f, cell(2, 0) = 0.0f, cell(2, 1) = 0.0f;
    for (int dy = -3; dy <= 3; ++dy) cell(3, dy) = 0.0f;
  });
  shade_family(win, 1, -1, [](auto cell) {
    // Clears the quarter behind the diagonal stone but spares the stone's own cell, so that its
    // group can still be collected.
    for (int dx = 1; dx <= 3; ++dx)
      for (int dy = -3; dy <= -1; ++dy)
        if (dx != 1 || dy != -1) cell(dx, dy) = 0.0f;
    cell(0, -1) *= 0.6f, cell(0, -2) *= 0.3f, cell(0, -3) = 0.0f;
    cell(1, 0) *= 0.6f, cell(2, 0) *= 0.3f, cell(3, 0) = 0.0f;
  });
  shade_family(win, 2, -2, [](auto cell) {
    cell(2, -3) = 0.0f, cell(3, -3) = 0.0f, cell(3, -2) = 0.0f;
    cell(3, -1) *= 0.4f, cell(1, -3) *= 0.4f;
  });
  const int d = depth + 1;
  // The centre is read again at 1.5, so a cell shaded once by 0.18 holds 0.27 and still passes the
  // 0.2 limit.
  if (d == 1) spread_influence_window(e, x, y, 1, 1.5f);
  for (int dx = -3; dx <= 3; ++dx)
    for (int dy = -3; dy <= 3; ++dy) {
      const int px = x + dx, py = y + dy;
      if (!on_board(px, py)) continue;
      const float f = win.F(dx, dy);
      // The 8 points at distance 3 straight or diagonally from the centre.
      const bool border = (dx == -3 || dx == 0 || dx == 3) && (dy == -3 || dy == 0 || dy == 3) && (dx != 0 || dy != 0);
      if (e.pan[px][py] == 0) {
        if (d == 1 && f > 0.35f && border) spread_influence_window(e, px, py, 1, f);
      } else if (d == 2 && f > 0.2f) {
        const int g = e.mal_pan[px][py];
        if (g >= 1 && e.mal_ptr(g)->saf > 0.03f) add_found_id(e, g);
      }
    }
}

void eval_point_rules_old(GoEngine& e, MoveMap map, float w) {
  for (int x = 2; x <= 18; ++x)
    for (int y = 2; y <= 18; ++y) {
      if (e.pan[x][y] != 0) continue;
      // The gap is valued for both colours, the enemy's at half weight; the contact rule runs for
      // the side to move alone.
      jump_gap_point_value(e, x, y, e.cur_side, map, w);
      jump_gap_point_value(e, x, y, -e.cur_side, map, w * 0.5f);
      contact_point_value(e, x, y, e.cur_side, map, w);
    }
}

// Values the point in front of the gap between two enemy stones. After the shape is confirmed, the
// point m beyond the gap decides the case: own stone, enemy stone or empty.
void jump_gap_point_value(GoEngine& e, int x, int y, int c, MoveMap map, float w) {
  const int en = -c;
  float w1 = w * 1.5f;
  if (strong4_of(e, c, x, y) != 1 || strong8_of(e, c, x, y) > 2) return;
  int nx = 0, ny = 0;
  if (!own_neighbour(e, x, y, c, &w1, &nx, &ny)) return;
  if (strong4_of(e, en, x, y) != 0 || strong8_of(e, en, x, y) != 2) return;
  struct Pair {
    int ax, ay, bx, by, p1x, p1y, p2x, p2y, mx, my, kx, ky;
  };
  const Pair pairs[4] = {
      {x + 1, y + 1, x + 1, y - 1, x + 2, y - 1, x + 2, y + 1, x + 2, y, x - 1, y},
      {x + 1, y + 1, x - 1, y + 1, x - 1, y + 2, x + 1, y + 2, x, y + 2, x, y - 1},
      {x - 1, y - 1, x - 1, y + 1, x - 2, y - 1, x - 2, y + 1, x - 2, y, x + 1, y},
      {x - 1, y - 1, x + 1, y - 1, x - 1, y - 2, x + 1, y - 2, x, y - 2, x, y + 1},
  };
  const Pair* pr = nullptr;
  // Two enemy stones on opposite diagonals match no pair, and the point then gets nothing.
  for (const Pair& p : pairs)
    if (e.pan[p.ax][p.ay] == en && e.pan[p.bx][p.by] == en) {
      pr = &p;
      break;
    }
  if (pr == nullptr) return;
  if (e.pan[pr->kx][pr->ky] == c) w1 *= 0.25f;
  // The first and the last enemy chain met on the diagonals.
  int a = 0, b = 0;
  for (const auto& q : {std::pair{x + 1, y + 1}, std::pair{x + 1, y - 1}, std::pair{x - 1, y + 1}, std::pair{x - 1, y - 1}})
    if (e.pan[q.first][q.second] == en) {
      if (a == 0) a = e.dol_pan[q.first][q.second];
      b = e.dol_pan[q.first][q.second];
    }
  if (e.hogu_face[a] < 3 || e.hogu_face[b] < 3) return;
  const int mx = pr->mx, my = pr->my;
  if (!on_board(mx, my)) return;
  if (e.pan[mx][my] == c) {
    if (e.dol_status[e.dol_pan[mx][my]] == 0) return add_value(map, x, y, w1 * 1000.0);
    const float s = e.mal_ptr(e.mal_pan[mx][my])->saf;
    if (s >= 0.04f) return;
    for (int d : {a, b}) {
      const int m = e.mal_dol[d];
      if (mal_face_sum(e, m) < 5 && e.mal_ptr(m)->p_saf <= 0.15f) return;
    }
    // Falls evenly from 1000 at s = 0 to 0 at s = 0.04; s = 0.02 gives 500.
    return add_value(map, x, y, (0.04 - s) * w1 * 25000.0);
  }
  if (e.pan[mx][my] == en) {
    auto strong_own = [&](int px, int py) {
      return on_board(px, py) && e.pan[px][py] == c && e.hogu_face[e.dol_pan[px][py]] >= 4;
    };
    if (strong_own(pr->p1x, pr->p1y) || strong_own(pr->p2x, pr->p2y)) add_value(map, x, y, w1 * 700.0);
    return;
  }
  int codes[2];
  const int px[2] = {pr->p1x, pr->p2x}, py[2] = {pr->p1y, pr->p2y};
  for (int i = 0; i < 2; ++i) {
    const int qx = px[i], qy = py[i];
    // One stone of the pair always touches this point, so se == 1 means no further enemy stone
    // does.
    const int se = strong4_of(e, en, qx, qy), sc = strong4_of(e, c, qx, qy);
    if ((se >= 2 && sc == 0) || e.pan[qx][qy] == en) {
      codes[i] = 2;
    } else if (e.pan[qx][qy] == c) {
      const float s = e.dol_ptr(e.dol_pan[qx][qy])->safety;
      // The two branches meet at s = 0.75, where both give 1000; s = 0.9 gives 400.
      return add_value(map, x, y, s <= 0.75f ? w1 * 1000.0 : (1 - s) * w1 * 4000.0);
    } else {
      codes[i] = se == 1 && sc >= 1 ? 0 : 1;
    }
  }
  if (codes[0] == 2 && codes[1] == 2) return;
  const int sum = codes[0] + codes[1];
  // A sum of 2 keeps the full weight, whether from 1 and 1 or from 2 and 0.
  if (sum == 3) w1 *= 0.5f;
  else if (sum == 1) w1 *= 0.6f;
  else if (sum == 0) w1 *= 0.3f;
  add_value(map, x, y, old_chain_pair_value(e, e.dol_pan[nx][ny], a, b) * w1 * 1000.0);
}

void contact_point_value(GoEngine& e, int x, int y, int c, MoveMap map, float w) {
  const int en = -c;
  float w1 = w;
  if (strong4_of(e, c, x, y) != 1 || strong8_of(e, c, x, y) != 1) return;
  int nx = 0, ny = 0;
  if (!own_neighbour(e, x, y, c, &w1, &nx, &ny)) return;
  const int o = e.dol_pan[nx][ny];
  const int s4e = strong4_of(e, en, x, y);
  // Allows one enemy stone orthogonally but needs exactly one on the diagonals.
  if (s4e > 1 || strong8_of(e, en, x, y) - s4e != 1) return;
  int ex = 0, ey = 0, qx = 0, qy = 0;
  bool found = false;
  static constexpr int kDx[4] = {-1, 1, 0, 0}, kDy[4] = {0, 0, -1, 1};
  for (int i = 0; i < 4; ++i) {
    const int ax = x + kDx[i], ay = y + kDy[i];
    if (e.pan[ax][ay] != c) continue;
    for (int s : {-1, 1}) {
      // The diagonal point beside this neighbour, and the other common neighbour of it and (x, y).
      const int dx = kDx[i] != 0 ? ax : x + s, dy = kDx[i] != 0 ? y + s : ay;
      if (e.pan[dx][dy] != en || e.dol_face[e.dol_pan[dx][dy]] < 2) continue;
      found = true, ex = dx, ey = dy;
      // With the own stone at (x - 1, y) and the enemy at (x - 1, y + 1), this is (x, y + 1).
      qx = kDx[i] != 0 ? x : x + s, qy = kDx[i] != 0 ? y + s : y;
    }
  }
  if (!found || e.dol_status[e.dol_pan[ex][ey]] != 4 || e.pan[qx][qy] != 0) return;
  if (strong4_of(e, -e.cur_side, qx, qy) != 2) return;
  const MalRecord* go = e.mal_ptr(e.mal_dol[o]);
  const MalRecord* ge = e.mal_ptr(e.mal_pan[ex][ey]);
  const double own_term = weight_curve_16(e, go->saf) * size_z(go->size);
  const double enemy_term = weight_curve_21(e, ge->saf) * size_z(ge->size);
  const double v = (enemy_term + 0.7 * own_term) * 50;
  const double t = e.jip_sum[x][y] * 40.0;
  // With t = 100, v = 300 gives 300, as v counts for at most 200; with t = 250, v = 300 gives 600
  // and v = 100 gives 350.
  double r;
  if (t > v) r = v + t;
  else if (t < 200) r = v <= 200 ? v + t : t + 200;
  else r = 2 * v;
  add_value(map, x, y, r * w1);
}

void eval_third_line_zones(GoEngine& e, MoveMap map, float w) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (x < 3 || x > 17 || y < 3 || y > 17 || e.pan[x][y] != 0 || e.strong8_both[x][y] != 0) continue;
      const float inf = -e.cur_side * e.force_map[x][y];
      // Peaks at inf = 0.25, where both branches give 1: inf = 0 gives 0.8 and inf = 0.75 gives
      // 0.5.
      const float f = inf <= 0.25f ? (inf + 1) * 0.8f : 1.25f - inf;
      add_value(map, x, y, third_line_zone_value(e, x, y, inf) * f * w);
    }
}

int third_line_zone_value(GoEngine& e, int x, int y, float inf) {
  const int en = -e.cur_side;
  // The fourth-line point above must have no enemy stone around it. A point such as (3, 3) passes
  // if either of its sides does.
  const bool qualifies = (x == 3 && strong8_of(e, en, 4, y) == 0) || (x == 17 && strong8_of(e, en, 16, y) == 0) ||
                         (y == 3 && strong8_of(e, en, x, 4) == 0) || (y == 17 && strong8_of(e, en, x, 16) == 0);
  if (!qualifies) return 0;
  auto open = [&](int px, int py) { return on_board(px, py) && e.pan[px][py] == 0 && e.strong8_both[px][py] == 0; };
  int n = 0;
  if (inf > 0.4f) {
    if (x == 3 || x == 17) n += open(x, y - 2) + open(x, y + 2);
    if (y == 3 || y == 17) n += open(x - 2, y) + open(x + 2, y);
  }
  float inf2 = inf;
  // With inf = 0.6, one open point gives 0.8 and two or more give 0.9. The raised value enters the
  // group sums only; the caller's factor f still uses the plain inf.
  if (n == 1) inf2 = inf + (inf - 0.4f);
  else if (n >= 2) inf2 = inf + (inf - 0.4f) * 1.5f;
  int sum = zone_sum(e, x, y, inf2, weight_curve_05, 10.0);
  if (x == 3 || x == 17) sum += zone_neighbour_value(e, x, y + 1, inf2) + zone_neighbour_value(e, x, y - 1, inf2);
  if (y == 3 || y == 17) sum += zone_neighbour_value(e, x + 1, y, inf2) + zone_neighbour_value(e, x - 1, y, inf2);
  return sum;
}

int zone_neighbour_value(GoEngine& e, int x, int y, float inf) {
  // A neighbour with a stone around it adds nothing; an open one adds its zone sum with factor 5
  // instead of 10.
  if (e.strong8_both[x][y] >= 1) return 0;
  return zone_sum(e, x, y, inf, weight_curve_07, 5.0);
}

}  // namespace tavik
