#include "territory/mal_carry.h"

#include <cstring>
#include <initializer_list>

#include "board/core.h"
#include "board/points.h"
#include "groups/weight_curves.h"
#include "groups/space_change.h"
#include "groups/safety_parts.h"

namespace tavik {

namespace {

// The last move (back = 0) or the one before it (back = 1), when it is a board point.
bool recent_move(const GoEngine& e, int back, int* x, int* y) {
  const int n = e.move_number - back;
  if (n < 1 || n >= kMoveCap) return false;
  *x = e.move_x[n];
  *y = e.move_y[n];
  return on_board(*x, *y);
}

// The chain on the point of a recent move, 0 when the point is empty now.
int recent_move_dol(const GoEngine& e, int back) {
  int x, y;
  if (!recent_move(e, back, &x, &y) || e.pan[x][y] == 0) return 0;
  return e.dol_pan[x][y];
}

// Whether one of the last two moves is among the n vital moves of the lists.
bool recent_move_listed(const GoEngine& e, const int xs[], const int ys[]) {
  const int n = xs[0] < kVitalMoveCap ? xs[0] : kVitalMoveCap - 1;
  for (int back = 0; back <= 1; ++back) {
    int x, y;
    if (!recent_move(e, back, &x, &y)) continue;
    for (int k = 1; k <= n; ++k)
      if (xs[k] == x && ys[k] == y) return true;
  }
  return false;
}

// The previous group that new group m continues, 0 for none.
int continued_mal(const GoEngine& e, int m, const int old_stones[], const int old_mal_of[]) {
  const MalRecord* r = e.mal_ptr(m);
  if (e.mal_dol_count[m] < 1) return 0;
  const int om = old_mal_of[r->mal_dols[1]];
  if (om < 1 || om > kMalLast || e.mal_stones[m] != old_stones[om]) return 0;
  for (int k = 1; k <= e.mal_dol_count[m]; ++k)
    if (old_mal_of[r->mal_dols[k]] != om) return 0;
  const MalRecord* old = e.mal_ptr(om);
  if (old->attack_flag >= 1 &&
      (recent_move_listed(e, old->husu_move_x, old->husu_move_y) ||
       recent_move_listed(e, old->sunsu_move_x, old->sunsu_move_y)))
    return 0;
  return om;
}

// A list of chain ids gathered from the found set (count in entry 0).
struct DolList {
  int n = 0;
  int ids[kFoundCap];
  // Appends the found set's chains that are not yet listed.
  void take_found(const GoEngine& e) {
    for (int i = 1; i <= e.found_count; ++i) {
      if (n >= kFoundCap - 1) return;
      if (!list_holds(ids, n, e.found_list[i])) ids[++n] = e.found_list[i];
    }
  }
};

// Adds to the found set the own and enemy groups around chain d.
void add_groups_around(GoEngine& e, int d) {
  if (d <= 0 || e.dol_stones[d] <= 0) return;
  dol_area_own_mals_square(e, d);
  dol_side_enemy_mals_square_add(e, d);
}

// Clears carried_from of the groups around the last two moves, which are evaluated afresh.
void drop_touched_groups(GoEngine& e, const int old_mal_of[], int carried_from[]) {
  const int d1 = recent_move_dol(e, 0), d0 = recent_move_dol(e, 1);
  DolList enemies, owns;
  for (int d : {d1, d0}) {
    if (d == 0) continue;
    dol_side_enemy_jump_diag(e, d);
    enemies.take_found(e);
    e.found_count = 0;
    dol_side_own_jump_diag(e, d);
    owns.take_found(e);
  }
  e.point_list.count = 0;
  for (int back = 0; back <= 1; ++back) {
    int x, y;
    if (recent_move(e, back, &x, &y)) add_point_faces2(e, x, y);
  }
  int fx[kPointListCap], fy[kPointListCap];
  const int nf = e.point_list.count;
  for (int i = 1; i <= nf; ++i) {
    fx[i] = e.point_list.x[i];
    fy[i] = e.point_list.y[i];
  }
  e.found_count = 0;
  for (int i = 1; i <= nf; ++i) {
    sideMal5(e, 1, fx[i], fy[i]);
    sideMal5(e, -1, fx[i], fy[i]);
  }
  add_groups_around(e, d1);
  add_groups_around(e, d0);
  for (int i = 1; i <= enemies.n; ++i) {
    const int d = enemies.ids[i];
    if (e.dol_status[d] < 4 || e.dol_face[d] < 3) add_groups_around(e, d);
  }
  for (int i = 1; i <= owns.n; ++i) {
    const int d = owns.ids[i];
    const int om = old_mal_of[d];
    if (om >= 1 && om <= kMalLast && e.mal_ptr(om)->gung < 10.0f) add_groups_around(e, d);
  }
  for (int i = 1; i <= e.found_count; ++i) {
    const int m = e.found_list[i];
    if (m >= 1 && m <= kMalLast) carried_from[m] = 0;
  }
}

// Copies the carried fields between a group record and a staging entry (same field names).
template <class To, class From>
void copy_carried(To& to, const From& from) {
  to.gung = from.gung;
  to.attack_flag = from.attack_flag;
  to.attack_flag_saved = from.attack_flag_saved;
  to.p = from.p;
  to.eye_space = from.eye_space;
  to.life_code = from.life_code;
  to.life_grade = from.life_grade;
  to.aghr_life = from.aghr_life;
  std::memcpy(to.sunsu_move_x, from.sunsu_move_x, sizeof to.sunsu_move_x);
  std::memcpy(to.sunsu_move_y, from.sunsu_move_y, sizeof to.sunsu_move_y);
  std::memcpy(to.sunsu_move_value, from.sunsu_move_value, sizeof to.sunsu_move_value);
  std::memcpy(to.husu_move_x, from.husu_move_x, sizeof to.husu_move_x);
  std::memcpy(to.husu_move_y, from.husu_move_y, sizeof to.husu_move_y);
  std::memcpy(to.husu_move_value, from.husu_move_value, sizeof to.husu_move_value);
  std::memcpy(to.point_value_grid, from.point_value_grid, sizeof to.point_value_grid);
}

// The highest group id of the current think that the tables hold.
int top_mal(const GoEngine& e) { return e.malnumber < kMalLast ? e.malnumber : kMalLast; }

}  // namespace

// Carries the slow-changing data of the previous think's groups to the groups that continue them.
void carry_mal_data(GoEngine& e, const int old_stones[], const int old_mal_of[], int carried_from[]) {
  const int top = top_mal(e);
  for (int m = 1; m <= top; ++m)
    if (e.mal_stones[m] > 0) carried_from[m] = continued_mal(e, m, old_stones, old_mal_of);
  drop_touched_groups(e, old_mal_of, carried_from);
  // Every carried record is staged before any is written, so ids that swap keep their data.
  for (int m = 1; m <= top; ++m) {
    const int om = carried_from[m];
    if (e.mal_stones[m] > 0 && om >= 1) copy_carried(e.mal_carry[om], *e.mal_ptr(om));
  }
  for (int m = 1; m <= top; ++m) {
    const int om = carried_from[m];
    if (e.mal_stones[m] <= 0 || om < 1) continue;
    MalRecord* r = e.mal_ptr(m);
    if (m != om) copy_carried(*r, e.mal_carry[om]);
    r->attack_flag = e.mal_carry[om].attack_flag_saved;
  }
  const int mark = e.level <= 2 ? 1 : 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) e.mal_mark_map[x][y] = mark;
  if (mark == 1) {
    for (int m = 1; m <= top; ++m) {
      if (e.mal_stones[m] <= 0 || carried_from[m] >= 1) continue;
      const MalRecord* r = e.mal_ptr(m);
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y)
          if (r->zone[x][y] != 0) e.mal_mark_map[x][y] = 0;
    }
  }
  if (e.endangered_mal >= 1) {
    const int old = e.endangered_mal;
    e.endangered_mal = 0;
    for (int m = 1; m <= top; ++m)
      if (e.mal_stones[m] > 0 && carried_from[m] == old) {
        e.endangered_mal = m;
        break;
      }
  }
}

// Sets dol_read_mal of every chain to the neighbouring enemy group that matters most.
void chain_best_neighbour_mal(GoEngine& e) {
  const int top = top_mal(e);
  float weight[kMalCap];
  float value[kMalCap];
  int x1 = 0, y1 = 0, x0 = 0, y0 = 0;
  const bool has1 = recent_move(e, 0, &x1, &y1), has0 = recent_move(e, 1, &x0, &y0);
  int bound = e.dolnumber;
  for (int back = 0; back <= 1; ++back) {
    const int d = recent_move_dol(e, back);
    if (e.move_number >= 2 && d > 0 && e.dol_stones[d] == 1) --bound;
  }
  for (int m = 1; m <= top; ++m) {
    weight[m] = 0.5f;
    value[m] = 0.0f;
    if (e.move_number < 2 || e.mal_stones[m] <= 0) continue;
    const int c = e.color_of_mal[m];
    bool a = false, p = false;
    if (has1) {
      point_mals_diag(e, x1, y1, c);
      a = list_holds(e.found_list, e.found_count, m);
    }
    if (has0) {
      point_mals_diag(e, x0, y0, c);
      p = list_holds(e.found_list, e.found_count, m);
    }
    const bool single = e.mal_stones[m] == 1 && ((has1 && e.pan[x1][y1] != 0 && e.mal_pan[x1][y1] == m) ||
                                                 (has0 && e.pan[x0][y0] != 0 && e.mal_pan[x0][y0] == m));
    float s = 0.0f;
    const MalRecord* r = e.mal_ptr(m);
    for (int k = 1; k <= e.mal_dol_count[m]; ++k) {
      const int d = r->mal_dols[k];
      if (d <= bound && e.dol_stones[d] > 0 && e.dol_ptr(d)->mal_safety > s) s = e.dol_ptr(d)->mal_safety;
    }
    if (a) s = s <= 0.8f ? s - 0.2f : 2 * s - 1;
    if (p) s += 0.2f;
    if (s < 0) s = 0;
    if (s > 1) s = 1;
    if (!single) weight[m] = s;
  }
  for (int m = 1; m <= top; ++m) {
    if (e.mal_stones[m] <= 0) continue;
    const MalRecord* r = e.mal_ptr(m);
    const float z = r->size;
    const float f = z < 4 ? 0.2f * z : z < 7 ? 0.8f + 0.5f * (z - 4) : z - 4.7f;
    float w = weight[m];
    if (w > 0.7f) w += r->ext_value;
    if (w > 1.05f) w = 1.05f;
    value[m] = static_cast<float>((weight_curve_13(e, w) + 0.02) * f);
  }
  const int dtop = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  for (int d = 1; d <= dtop; ++d) {
    if (e.dol_stones[d] <= 0) continue;
    dol_side_enemy_mals_cross(e, d);
    int best = 0;
    float best_value = 0.0f;
    for (int i = 1; i <= e.found_count; ++i) {
      const int g = e.found_list[i];
      if (g < 1 || g > top) continue;
      if (value[g] > best_value) {
        best_value = value[g];
        best = g;
      }
    }
    e.dol_read_mal[d] = best;
  }
}

namespace {

// Walks from the lone stone along the edge band (the three lines band[0..2]
// across the walk) one step at a time: 2 when an own stone comes within five
// steps or there is no room, 1 after five free steps, 0 for an earlier stop.
int side_walk_class(const GoEngine& e, int c, bool along_y, int x, int y, const int band[3], int dir) {
  const int start = along_y ? y : x;
  if ((dir > 0 && start >= 18) || (dir < 0 && start < 3)) return 2;
  for (int step = 1; step <= 5; ++step) {
    const int t = start + dir * step;
    if (t < 1 || t > 19) return 0;
    bool own = false, stop = false;
    for (int i = 0; i < 3; ++i) {
      const int px = along_y ? band[i] : t, py = along_y ? t : band[i];
      if (e.pan[px][py] == c) own = true;
    }
    if (own) return 2;
    for (int i = 0; i < 3; ++i) {
      const int px = along_y ? band[i] : t, py = along_y ? t : band[i];
      if (e.pan[px][py] == -c && e.mal_pan[px][py] != 0 && e.mal_ptr(e.mal_pan[px][py])->saf > 0.35f) stop = true;
    }
    if (stop) return step == 5 ? 1 : 0;
  }
  return 1;
}

// The edge band (edge line first) of a coordinate on the third or fourth line, or false.
bool edge_band(int v, int band[3]) {
  if (v == 3 || v == 4) {
    band[0] = 2, band[1] = 3, band[2] = 4;
    return true;
  }
  if (v == 16 || v == 17) {
    band[0] = 18, band[1] = 17, band[2] = 16;
    return true;
  }
  return false;
}

}  // namespace

// Marks the single stones on the third or fourth line that stand alone along that side.
void flag_lone_side_stones(GoEngine& e) {
  const int top = top_mal(e);
  for (int m = 1; m <= top; ++m) {
    MalRecord* r = e.mal_ptr(m);
    r->edge_single = 0;
    if (e.mal_stones[m] != 1) continue;
    const int x = r->mal_stone_x[1], y = r->mal_stone_y[1];
    if (!on_board(x, y)) continue;
    int bx[3], by[3];
    const bool on_x = edge_band(x, bx), on_y = edge_band(y, by);
    if (!on_x && !on_y) continue;
    r->edge_single = 1;
    if (e.strong8_both[x][y] > 1) {
      r->edge_single = 0;
      continue;
    }
    const int c = e.color_of_mal[m];
    for (int side = 0; side < 2 && r->edge_single; ++side) {
      const bool along_y = side == 0;  // a band of x lines is walked along y
      if (along_y ? !on_x : !on_y) continue;
      const int* band = along_y ? bx : by;
      const int up = side_walk_class(e, c, along_y, x, y, band, 1);
      const int down = side_walk_class(e, c, along_y, x, y, band, -1);
      if (up == 2 || down == 2 || (up == 1 && down == 1)) r->edge_single = 0;
    }
  }
}

}  // namespace tavik
