// The older group-fight map: cuts between own and enemy stones and blocks of
// pushes, for the side to move and for the other side, summed into one map.
#include <algorithm>

#include "board/queries.h"
#include "choice/candidates.h"
#include "groups/mal_build.h"
#include "legacy/old_engine.h"
#include "legacy/old_planes.h"
#include "legacy/old_point_passes.h"

namespace tavik {
// How much the enemy can hit back at (x1,y1) after a cut of chain en between own chains d and l; 0 when no threat.
double old_cut_counter_risk(GoEngine& e, int x1, int y1, int x2, int y2, int en, int d, int l) {
  const int ce = e.color_of_dol[en], cd = e.color_of_dol[d];
  e.found_count = 0;
  side_dol_cross(e, ce, x1, y1);
  int t = 0;
  if (e.found_count == 1) {
    t = e.found_list[1];
  } else if (e.found_count >= 2) {
    const int a = e.found_list[1], b = e.found_list[2];
    t = e.dol_ptr(b)->safety >= e.dol_ptr(a)->safety ? b : a;
  } else {
    const int diag[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    for (const auto& g : diag) {
      const int px = x1 + g[0], py = y1 + g[1];
      if (e.pan[px][py] == ce && e.pan[x1 + g[0]][y1] == 0 && e.pan[x1][y1 + g[1]] == 0) t = e.dol_pan[px][py];
    }
  }
  if (t == 0) return 0.0;
  const double st = e.dol_ptr(t)->safety;
  const double a = st > 0.7 ? (st - 0.7) * 3.33 : 0.0;
  const double m = std::min(old_group_of(e, d)->p_saf, old_group_of(e, l)->p_saf) + 0.07;
  const double b = m > 0.7 ? 0.0 : m > 0.3 ? 0.7 - m : 2 * (0.3 - m) + 0.4;
  double v = a * b;
  const float size_d = old_group_of(e, d)->size;
  if (size_d < 10) v = v * size_d * 0.1;
  const double se = old_group_of(e, en)->saf;
  const double g = se > 0.7 ? 1.0 : se > 0.3 ? se + 0.3 : 2 * se;
  const int k = mal_face_sum(e, e.mal_dol[en]);
  double h = k > 12 ? g + (1 - g) * 0.5 : k >= 3 ? g + (1 - g) * (k - 2) * 0.05 : g;
  h *= v;
  if (e.pan[x2][y2] != cd && old_s4_of(e, cd)[x2][y2] >= 2 && old_s4_of(e, -cd)[x2][y2] == 0) {
    h = h > 0.5 ? h - (1 - h) * 0.3 : h * 0.7;
    h = std::max(0.0, h - 0.2);
  }
  h = h > 0.2 ? (h - 0.2) * 0.75 + 0.4 : 2 * h;
  if (e.cur_side == ce) h *= 0.4;
  if (e.pan[x1][y1] == cd) h *= 0.75;
  return h;
}

// The cut factor f lowered for lone unsettled own chains l and d; 0 when either is dead.
double old_cut_status_factor(GoEngine& e, int /*en*/, int l, int d, float f) {
  if (e.dol_status[l] == 0 || e.dol_status[d] == 0) return 0.0;
  double r = e.dol_face[d] == 1 ? 0.0 : f;
  for (int c : {l, d}) {
    const int s = e.dol_status[c];
    if (e.mal_dol_count[e.mal_dol[c]] == 1 && s >= 1 && s <= 3) {
      r *= 0.75;
      if (s == 2) r *= 0.6;
    }
  }
  return r;
}

// The weak mass of the other enemy groups around (x,y) that a cut of chain en also presses.
double old_weak_neighbour_mass(GoEngine& e, int x, int y, int en) {
  const int me = e.mal_dol[en];
  if (e.mal_ptr(me)->saf < 0.055f) return 0.0;
  point_mals_diag(e, x, y, e.color_of_dol[en]);
  double sum = 0;
  for (int i = 1; i <= e.found_count; ++i) {
    const MalRecord* g = e.mal_ptr(e.found_list[i]);
    if (e.found_list[i] != me && g->p_saf < 0.3f) sum += (0.3 - g->p_saf) * g->size;
  }
  return sum * 6;
}

// The cut value v at (x,y) scaled by the enemy group's room there, the liberties and the group safeties.
double old_cut_value_factor(GoEngine& e, int x, int y, int en, int l, int d, float v0) {
  double v = v0;
  const MalRecord* ge = old_group_of(e, en);
  const double q = ge->p_saf;
  if (q < 0.4) {
    const double f = q < 0.1 ? (0.1 - q) * 5 + 0.5 : (0.4 - q) * 1.65;
    double ext = 0;
    for (int i = 1; i <= ge->ext_point_x[0]; ++i)
      if (ge->ext_point_x[i] == x && ge->ext_point_y[i] == y) ext = ge->ext_point_value[i];
    ext = std::min(ext, 0.3);
    v = ext > 0.05 ? v * (1 + 8 * (ext - 0.05)) * f : v * (1 - 20 * f * (0.05 - ext));
  }
  const int c = e.cur_side;
  const int fe = e.dol_face[en], he = e.hogu_face[en], fl = e.dol_face[l], fd = e.dol_face[d];
  const bool s = old_s4_of(e, c)[x][y] >= 2;
  // Columns: both four or more, both three or more, l short, l long but d short.
  static constexpr double kTable[3][4][2] = {
      {{1, 0.5}, {1.4, 1}, {2.4, 1.4}, {1.8, 1.2}},
      {{1.3, 0.85}, {1.65, 1.2}, {2, 1.4}, {2, 1.4}},
      {{1.6, 1.2}, {1.8, 1.4}, {2, 1.6}, {2, 1.6}},
  };
  const int row = fe <= 2 ? 0 : he <= 3 ? 1 : 2;
  const int col = fl >= 4 && fd >= 4 ? 0 : fl >= 3 && fd >= 3 ? 1 : fl <= 2 ? 2 : 3;
  v *= kTable[row][col][s ? 1 : 0];
  const double se = ge->saf, sl = old_group_of(e, l)->saf, sd = old_group_of(e, d)->saf;
  const bool band = x <= 2 || x >= 18 || y <= 2 || y >= 18;
  if (sl > 0.75 && sd > 0.75) {
    if (sl > 0.85 && sd > 0.85) {
      if (se < 0.3) v = v * se * 3.3;
      if (band) v *= 0.7;
    } else {
      if (se < 0.2) v = v * se * 5;
      if (band) v *= 0.85;
    }
  } else if (se < 0.12) {
    v = v * se * 8;
  }
  return v;
}

// Adds at the empty point (x,y) the value of cutting an enemy stone off from the own stone behind it.
void old_cut_point_values(GoEngine& e, int x, int y, MoveMap map, float weight) {
  const int c = e.cur_side, en = -c;
  const IntMap& s4c = old_s4_of(e, c);
  const IntMap& s8c = old_s8_of(e, c);
  const IntMap& s4e = old_s4_of(e, en);
  if (s8c[x][y] < 2 || s4e[x][y] < 1) return;
  float w = weight * 20;
  if (s4e[x][y] >= 2) w *= 0.5f;
  const int dirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& u : dirs) {
    if (e.pan[x + u[0]][y + u[1]] != c) continue;
    const int l = e.dol_pan[x + u[0]][y + u[1]];
    const int vs[2][2] = {{u[1] == 0 ? 0 : 1, u[1] == 0 ? 1 : 0}, {u[1] == 0 ? 0 : -1, u[1] == 0 ? -1 : 0}};
    int vx = 0, vy = 0;
    bool found = false;
    for (const auto& v : vs)
      if (!found && e.pan[x + v[0]][y + v[1]] == en && e.pan[x + v[0] - u[0]][y + v[1] - u[1]] == c) {
        vx = v[0], vy = v[1];
        found = true;
      }
    if (!found) continue;
    const int E = e.dol_pan[x + vx][y + vy], D = e.dol_pan[x + vx - u[0]][y + vy - u[1]];
    if (e.dol_status[E] < 2 || e.pan[x - u[0]][y - u[1]] == c) continue;
    const int qx = x - u[0], qy = y - u[1], gx = qx - vx, gy = qy - vy;
    const double r = old_cut_counter_risk(e, qx, qy, x + u[0], y + u[1], E, D, l);
    const double lk = dol_link_at(e, l, D);
    const double f = (lk > 0.4 ? 1 - lk : lk + 0.2) + 0.05;
    const double a = old_cut_status_factor(e, E, l, D, static_cast<float>(f * (1 - r) * 2 * w));
    const double num = old_weak_neighbour_mass(e, x, y, E) + old_cut_groups_value(e, E, l, D) +
                       2.8 * old_tc_of(e, c)[gx][gy];
    const double den = s8c[x][y] + s4c[x][y] + 0.7 * s8c[gx][gy] - 1;
    const double value = old_cut_value_factor(
        e, x, y, E, l, D, static_cast<float>((8 - e.strong8_both[x][y]) * 15 + num / den * a));
    map[x][y] = static_cast<int>(map[x][y] + value);
  }
}

// The cut and push-block values of both sides, summed into map; marks the points where they reach 100 with 2.
void old_group_fight_driver(GoEngine& e, MoveMap map, float /*weight*/) {
  MoveMap a1 = {}, a2 = {}, b1 = {}, b2 = {};
  const int c = e.cur_side, en = -c;
  for (int x = 2; x <= 18; ++x)
    for (int y = 2; y <= 18; ++y) {
      if (e.pan[x][y] != 0) continue;
      old_cut_point_values(e, x, y, a1, 3.0f);
      e.cur_side = -e.cur_side;
      old_cut_point_values(e, x, y, a2, 3.2f);
      e.cur_side = -e.cur_side;
    }
  for (int x = 2; x <= 18; ++x)
    for (int y = 2; y <= 18; ++y) {
      if (e.pan[x][y] != c) old_push_block_values(e, x, y, b1, c, 2.5f);
      if (e.pan[x][y] != en) old_push_block_values(e, x, y, b2, en, 1.8f);
      if (e.pan[x][y] != 0) {
        old_push_block_trial_values(e, x, y, b1, c, 1.0f);
        old_push_block_trial_values(e, x, y, b2, en, 1.0f);
      }
    }
  merge_max_03_min(e, a1, b1);
  merge_max_03_min(e, a2, b2);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int a = a1[x][y], b = a2[x][y];
      if (a < 1 && b < 1) continue;
      if (a + b >= 100) e.point_mark[x][y] = 2;
      if (x == 1 || y == 1 || x == 19 || y == 19) map[x][y] = static_cast<int>(map[x][y] + 0.5 * a);
      else map[x][y] += a;
      map[x][y] += b;
    }
}

}  // namespace tavik
