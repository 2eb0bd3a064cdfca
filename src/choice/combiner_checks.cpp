// The endgame, atari and fixed-value checks of the per-point combiner.
#include "choice/combiner_checks.h"

#include "choice/factor_points.h"
#include <algorithm>
#include <cstdlib>

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "choice/stone_safety.h"
#include "tactics/hogu.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {
namespace {

// The chains of colour on (x,y) and its sides, in a caller's list.
void cross_dols(GoEngine& e, int colour, int x, int y, IdList out) {
  e.found_count = 0;
  side_dol_cross(e, colour, x, y);
  copy_found(e, out);
}

// How many different chains the stones of colour in the 3x3 square around (x,y) belong to.
int square_dol_count(const GoEngine& e, int colour, int x, int y) {
  int ids[9];
  int n = 0;
  for (int i = x - 1; i <= x + 1; ++i)
    for (int j = y - 1; j <= y + 1; ++j) {
      if (at_point(e, i, j) != colour) continue;
      const int d = e.dol_pan[i][j];
      if (std::find(ids, ids + n, d) == ids + n) ids[n++] = d;
    }
  return n;
}

// The last empty side of (x,y) in the order left, right, up, down; false when none.
bool last_empty_side(const GoEngine& e, int x, int y, int* ex, int* ey) {
  bool found = false;
  const auto test = [&](bool inside, int sx, int sy) {
    if (inside && e.pan[sx][sy] == 0) {
      *ex = sx;
      *ey = sy;
      found = true;
    }
  };
  test(x >= 2, x - 1, y);
  test(x <= 18, x + 1, y);
  test(y >= 2, x, y - 1);
  test(y <= 18, x, y + 1);
  return found;
}

// Whether an own stone on the second line beside the edge leaves the point
// to the shape already there: tested for each second line the point is on.
bool second_line_excluded(const GoEngine& e, int own, int x, int y) {
  const int enemy = -own;
  // cell(a, b): a counts the lines from the edge (1 the edge line, 3 inward), b runs along the line.
  const auto excluded = [&](auto cell) {
    const auto is = [&](int a, int b, int c) {
      int cx = 0;
      int cy = 0;
      cell(a, b, &cx, &cy);
      return at_point(e, cx, cy) == c;
    };
    if (is(2, -1, own) && is(1, -1, own)) return true;
    if (is(2, 1, own) && is(1, 1, own)) return true;
    return (is(3, 0, enemy) || is(2, 1, enemy) || is(2, -1, enemy)) && is(1, 0, own) &&
           (is(2, -1, own) || is(2, 1, own));
  };
  if (x == 2 && excluded([&](int a, int b, int* cx, int* cy) { *cx = a, *cy = y + b; })) return true;
  if (x == 18 && excluded([&](int a, int b, int* cx, int* cy) { *cx = 20 - a, *cy = y + b; })) return true;
  if (y == 2 && excluded([&](int a, int b, int* cx, int* cy) { *cx = x + b, *cy = a; })) return true;
  if (y == 18 && excluded([&](int a, int b, int* cx, int* cy) { *cx = x + b, *cy = 20 - a; })) return true;
  return false;
}

// A board point of the wall-shape tests.
struct Pt {
  int x;
  int y;
};

// The shape factor of a wall stone beside the point (one of the wall rows
// matched), or a negative figure when nothing is to be changed.
double wall_shape_factor(GoEngine& e, int own, int x, int y, Pt a, Pt b, int w) {
  const int enemy = -own;
  const auto holds = [&](Pt p, int c) { return at_point(e, p.x, p.y) == c; };
  const auto empty = [&](Pt p) { return empty_point(e, p.x, p.y); };
  const auto dol = [&](Pt p) { return e.dol_pan[p.x][p.y]; };
  const auto safety = [&](Pt p) { return static_cast<double>(e.dol_ptr(dol(p))->safety); };
  const Pt p{2 * x - a.x, 2 * y - a.y};
  const Pt q = p.x == x ? Pt{2 * x - b.x, p.y} : Pt{p.x, 2 * y - b.y};
  const Pt r{2 * p.x - q.x, 2 * p.y - q.y};
  IdList s;
  cross_dols(e, own, x, y, s);
  if (s[0] >= 3) return -1.0;
  for (int k = 1; k <= s[0]; ++k)
    if (e.dol_face[s[k]] == 2) return 1.0;
  if (s[0] == 2) {
    const int wm = e.mal_dol[w];
    if (e.mal_dol[s[1]] == wm && e.mal_dol[s[2]] == wm) return 0.5;
    if (holds(b, own)) return holds(p, enemy) || is_hogu(e, enemy, p.x, p.y) ? 1.0 : 0.7;
    if (!holds(p, own)) return 1.0;
    if (holds(q, own)) return 0.8;
    if (empty(q)) {
      if (!holds(b, enemy)) return 0.5;
      const int db = dol(b);
      if ((e.dol_status[db] == 4 && e.dol_face[db] == 2) || safety(b) < 0.5) return 1.0;
      return 1.5 - safety(b);
    }
    if (holds(q, enemy)) {
      if (!holds(b, enemy)) return is_hogu(e, enemy, b.x, b.y) ? 1.0 : 0.5;
      const int db = dol(b);
      const int dq = dol(q);
      if (e.dol_status[db] == 0) {
        if (e.dol_status[dq] == 0) return 1.0;
        if (e.dol_face[dq] <= 2) return 0.5;
        return safety(q);
      }
      if ((e.dol_status[db] >= 1 && e.dol_status[db] <= 3) || e.dol_face[db] <= 2 || e.dol_status[dq] == 0 ||
          e.dol_status[dq] == 4)
        return 1.0;
      return e.dol_face[dq] == 1 ? 0.5 : 1.0;
    }
    return 1.0;
  }
  if (!holds(b, enemy)) return 0.4;
  if (holds(p, enemy) || holds(q, enemy)) return 1.0;
  if (holds(q, own)) {
    if (strong4(e, enemy, p.x, p.y) >= 1) return 0.5;
    if (e.strong4_both[p.x][p.y] >= 3) return 1.0;
    if (holds(r, own)) return std::min(safety(r) - safety(b) + 1.05, 1.0);
    return 0.7;
  }
  if (empty(q)) {
    if (strong4(e, enemy, p.x, p.y) >= 1) return 0.5;
    if (holds(r, own)) return 1.0;
    return e.strong4_both[p.x][p.y] >= 1 ? 0.8 : 0.6;
  }
  return 1.0;
}

}  // namespace

// Whether (x,y) touches a settled enemy chain among two chains of one side.
bool contact_with_strong_enemy(GoEngine& e, int x, int y, int c) {
  e.found_count = 0;
  side_dol_cross(e, -c, x, y);
  if (e.found_count == 0 || e.dol_face[e.found_list[1]] < 3) return false;
  const int a = count_safe_cross(e, x, y, c);
  if (a >= 2) return square_dol_count(e, -c, x, y) >= 2;
  if (a == 1 && count_safe_cross(e, x, y, -c) >= 2) return square_dol_count(e, c, x, y) >= 2;
  return false;
}

// Damps the value of a stone on (x,y) that only fills an own shape.
void end_point_check(GoEngine& e, int x, int y, float weight, float* value) {
  const int own = e.cur_side;
  const int enemy = -own;
  if (on_edge(x, y)) return;
  if (second_line_excluded(e, own, x, y)) return;
  if (e.point_mark[x][y] == 5) return;
  e.found_count = 0;
  side_dol_cross_libs(e, own, x, y, 1);
  if (e.found_count > 0) return;
  if (strong4(e, own, x, y) == 3) {
    int ex = 0;
    int ey = 0;
    if (last_empty_side(e, x, y, &ex, &ey)) {
      const int n = strong4(e, enemy, ex, ey) + (ex == 1 || ex == 19 ? 1 : 0) + (ey == 1 || ey == 19 ? 1 : 0);
      if (n >= 3) return;
    }
  }
  double f;
  if (is_hogu(e, own, x, y)) {
    f = 0.4;
  } else {
    if (e.strong4_both[x][y] == 4) return;
    // The wall rows: two own stones, one beside the point, and an empty side.
    struct Row {
      int s1x, s1y, s2x, s2y, ex, ey;
      int ax, by, bx, ay;  // A.x / B.y set (rows 1-4) or A.y / B.x set (rows 5-8), as offsets
    };
    static constexpr Row kRows[8] = {
        {-1, 0, -1, -1, 0, -1, -1, 1, 0, 0}, {-1, 0, -1, 1, 0, 1, -1, -1, 0, 0},
        {1, 0, 1, -1, 0, -1, 1, 1, 0, 0},    {1, 0, 1, 1, 0, 1, 1, -1, 0, 0},
        {0, -1, -1, -1, -1, 0, 0, 0, 1, -1}, {0, -1, 1, -1, 1, 0, 0, 0, -1, -1},
        {0, 1, -1, 1, -1, 0, 0, 0, 1, 1},    {0, 1, 1, 1, 1, 0, 0, 0, -1, 1},
    };
    Pt a{x, y};
    Pt b{x, y};
    int k = 0;
    int w = 0;
    for (int i = 0; i < 8; ++i) {
      const Row& r = kRows[i];
      if (at_point(e, x + r.s1x, y + r.s1y) != own || at_point(e, x + r.s2x, y + r.s2y) != own ||
          !empty_point(e, x + r.ex, y + r.ey))
        continue;
      ++k;
      if (i < 4) {
        a.x = x + r.ax;
        b.y = y + r.by;
      } else {
        a.y = y + r.ay;
        b.x = x + r.bx;
      }
      w = e.dol_pan[x + r.s1x][y + r.s1y];
    }
    if (k >= 1) {
      f = wall_shape_factor(e, own, x, y, a, b, w);
      if (f < 0) return;
    } else {
      const auto own_at = [&](int dx, int dy) { return at_point(e, x + dx, y + dy) == own; };
      const auto corner = [&](int dx, int dy) {
        return own_at(dx, 0) && own_at(0, dy) && empty_point(e, x + dx, y + dy);
      };
      if (!(corner(-1, -1) || corner(1, -1) || corner(-1, 1) || corner(1, 1))) return;
      e.found_count = 0;
      side_dol_cross(e, own, x, y);
      if (e.found_count >= 3) return;
      f = 0.4;
    }
  }
  const double sum = static_cast<double>(weight) + 3000;
  const double h = sum != 0.0 ? weight / sum : 0.0;
  double g = h + (1 - h) * f;
  e.found_count = 0;
  side_dol_cross(e, enemy, x, y);
  if (e.found_count >= 2) g = (g + 1) * 0.5;
  g = std::min(g, 0.87);
  if (e.point_mark[x][y] >= 1) g = std::max(g, 0.75);
  *value = static_cast<float>(*value * (0.6 * g + 0.4));
}

// Lowers the value of (x,y) when the enemy gains at a liberty of an own two-liberty chain.
void liberty_atari_factor(GoEngine& e, int x, int y, int /*conn*/, float* value) {
  const int own = e.cur_side;
  const int enemy = -own;
  int atari = 0;
  e.found_count = 0;
  side_dol_cross_libs(e, own, x, y, 1);
  if (e.found_count > 0 && e.dol_status[e.found_list[1]] >= 1 && e.dol_status[e.found_list[1]] <= 3)
    atari = e.found_list[1];
  if (!fmake_do(e, x, y, 1, own, kSlotTrial)) return;
  IdList near;
  e.found_count = 0;
  side_dol_jump_diag(e, own, x, y);
  copy_found(e, near);
  double ms = 0.0;
  for (int k = 1; k <= near[0]; ++k)
    if (near[k] <= e.real_dolnumber)
      ms = std::max(ms, static_cast<double>(e.mal_ptr(e.mal_dol[near[k]])->saf));
  const int here = e.dol_pan[x][y];
  double f = 1.0;
  for (int k = 1; k <= near[0]; ++k) {
    const int d = near[k];
    if (d == atari || e.dol_face[d] != 2) continue;
    find_dol_free_side_point(e, d, 2);
    if (e.point_list.count < 2) continue;
    int l1x = e.point_list.x[1], l1y = e.point_list.y[1];
    int l2x = e.point_list.x[2], l2y = e.point_list.y[2];
    f = std::max(f, stone_safety_factor(e, l1x, l1y, enemy));
    double s2 = stone_safety_factor(e, l2x, l2y, enemy);
    bool stop = false;
    if (ms < 0.4 && e.dol_stones[here] < 3 && std::abs(l1x - l2x) == 1 && std::abs(l1y - l2y) == 1) {
      for (int turn = 0; turn < 2 && !stop; ++turn) {
        if (is_hogu_edge(e, own, l1x, l1y) && on_edge(l2x, l2y)) {
          if (ms < 0.15) {
            f = 0.85;
            stop = true;
          } else {
            s2 = 0.0;
          }
        }
        std::swap(l1x, l2x);
        std::swap(l1y, l2y);
      }
    }
    if (stop) break;
    f = std::max(f, s2);
  }
  recover(e, x, y, kSlotTrial);
  const double divisor = f > 1.05 ? f - 0.05 : std::min(f, 1.0);
  if (divisor > 0) *value = static_cast<float>(*value / divisor);
}

// Whether D is the diagonal shape point of a strong shape of colour s.
bool diagonal_shape_test(GoEngine& e, int x, int y, int s) {
  if (e.pan[x][y] == s || strong8(e, s, x, y) != 2) return false;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kStepX[i];
    const int ny = y + kStepY[i];
    if (at_point(e, nx, ny) == s && strong8(e, s, nx, ny) >= 1) return false;
  }
  for (const int dx : {-1, 1})
    for (const int dy : {-1, 1})
      if (at_point(e, x + dx, y + dy) == s && strong8(e, s, x + dx, y + dy) >= 2) return false;
  return true;
}

// Damps the value of (x,y) for each diagonal strong enemy shape point.
void diagonal_shape_factor(GoEngine& e, int x, int y, float* value) {
  const int own = e.cur_side;
  const int enemy = -own;
  if (strong8(e, own, x, y) != 0) return;
  const int dx[4] = {-1, 1, -1, 1};
  const int dy[4] = {-1, -1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    const int px = x + dx[i];
    const int py = y + dy[i];
    if (px < 2 || px > 18 || py < 2 || py > 18) continue;
    if (!diagonal_shape_test(e, px, py, own)) continue;
    if (e.pan[px][py] == enemy) {
      const int l = e.dol_face[e.dol_pan[px][py]];
      if (l >= 5) *value = static_cast<float>(*value * 0.5);
      else if (l == 4) *value = static_cast<float>(*value * 0.6);
      else if (l == 3) *value = static_cast<float>(*value * 0.75);
      continue;
    }
    e.found_count = 0;
    side_dol_cross(e, enemy, px, py);
    if (e.found_count != 1) continue;
    const int l = e.dol_face[e.found_list[1]];
    if (l >= 5) *value = static_cast<float>(*value * 0.6);
    else if (l == 4) *value = static_cast<float>(*value * 0.67);
    else if (l == 3) *value = static_cast<float>(*value * 0.75);
  }
}

namespace {

// The wall count of colour around (x,y): its stones on the four sides plus the edges.
int wall_count(const GoEngine& e, int colour, int x, int y) {
  int w = (x == 1 || x == 19 ? 1 : 0) + (y == 1 || y == 19 ? 1 : 0);
  each_neighbour(x, y, [&](int nx, int ny) {
    if (at_point(e, nx, ny) == colour) ++w;
  });
  return w;
}

// The largest group safety of the listed chains.
double best_mal_saf(const GoEngine& e, const IdList list) {
  double m = 0.0;
  for (int k = 1; k <= list[0]; ++k) m = std::max(m, static_cast<double>(e.mal_ptr(e.mal_dol[list[k]])->saf));
  return m;
}

// Whether the chain is a lone stone of the status with one liberty and no enemy chain in atari beside it.
bool lone_atari_stone(const GoEngine& e, int d, int status) {
  return e.dol_stones[d] == 1 && e.dol_status[d] == status && e.dol_face[d] == 1 && e.dol_dansu[d][0] == 0;
}

double dol_safety(const GoEngine& e, int d) { return e.dol_ptr(d)->safety; }

// The fixed figure of an own stone in atari inside an own wall, or a negative figure.
double own_wall_atari(GoEngine& e, int own, int x, int y, bool* zero) {
  if (wall_count(e, own, x, y) != 4) return -1.0;
  IdList list;
  cross_dols(e, own, x, y, list);
  const int n = list[0];
  if (best_mal_saf(e, list) < 0.5) return -1.0;
  for (int k = 1; k <= n; ++k) {
    const int d = list[k];
    if (!lone_atari_stone(e, d, 3)) continue;
    bool skip = false;
    if (n == 2) {
      const int other = list[k == 1 ? 2 : 1];
      if (e.dol_face[other] <= 2) {
        *zero = true;
        return 0.0;
      }
    } else {
      for (int j = 1; j <= n; ++j) {
        const int o = list[j];
        if (o == d) continue;
        if (mal_saf(e, o) < 0.65 || dol_safety(e, o) < 0.92 || e.dol_face[o] <= 2 ||
            (mal_saf(e, o) < 0.8 && dol_safety(e, o) < 0.97))
          skip = true;
      }
    }
    if (skip) continue;
    const DolRecord* r = e.dol_ptr(d);
    IdList enemies;
    cross_dols(e, -own, r->stone_x[1], r->stone_y[1], enemies);
    for (int j = 1; j <= enemies[0]; ++j) {
      const int o = enemies[j];
      if (enemies[0] == 1 &&
          (mal_saf(e, o) < 0.5 || dol_safety(e, o) < 0.85 || (mal_saf(e, o) < 0.7 && dol_safety(e, o) < 0.9)))
        skip = true;
      if (enemies[0] >= 2 &&
          (mal_saf(e, o) < 0.6 || dol_safety(e, o) < 0.9 || (mal_saf(e, o) < 0.8 && dol_safety(e, o) < 0.96)))
        skip = true;
    }
    if (!skip) return n == 2 ? 135.0 : 153.0;
  }
  return -1.0;
}

// The fixed figure of an enemy stone in atari inside an enemy wall, or a negative figure.
double enemy_wall_atari(GoEngine& e, int own, int x, int y) {
  const int enemy = -own;
  if (wall_count(e, enemy, x, y) != 4) return -1.0;
  IdList list;
  cross_dols(e, enemy, x, y, list);
  const int n = list[0];
  if (best_mal_saf(e, list) < 0.15) return -1.0;
  for (int k = 1; k <= n; ++k) {
    const int d = list[k];
    if (!lone_atari_stone(e, d, 3)) continue;
    bool skip = false;
    for (int j = 1; j <= n; ++j) {
      const int o = list[j];
      if (o == d) continue;
      if (n == 2 && !(mal_saf(e, o) >= 0.7 && dol_safety(e, o) >= 0.85)) skip = true;
      if (n != 2 && (mal_saf(e, o) < 0.8 || dol_safety(e, o) < 0.93)) skip = true;
    }
    if (skip) continue;
    const DolRecord* r = e.dol_ptr(d);
    IdList owns;
    cross_dols(e, own, r->stone_x[1], r->stone_y[1], owns);
    for (int j = 1; j <= owns[0]; ++j) {
      const int o = owns[j];
      const bool short_lib = e.dol_face[o] <= 2;
      if (owns[0] == 1 &&
          (mal_saf(e, o) < 0.7 || (short_lib && dol_safety(e, o) < 0.95) || dol_safety(e, o) < 0.9))
        skip = true;
      if (owns[0] >= 2 &&
          (mal_saf(e, o) < 0.8 || (short_lib && dol_safety(e, o) < 0.975) || dol_safety(e, o) < 0.95))
        skip = true;
    }
    if (!skip) return n == 2 ? 142.5 : 150.0;
  }
  return -1.0;
}

// The fixed figure of an own stone in atari on the edge, or a negative figure.
double edge_atari(GoEngine& e, int own, int x, int y) {
  const int enemy = -own;
  int c = 0;
  each_neighbour(x, y, [&](int nx, int ny) {
    const int p = at_point(e, nx, ny);
    if (p == own && c < 10) ++c;
    if (p == enemy) c = 10;
  });
  if (c != 2 || !on_edge(x, y)) return -1.0;
  int ex = 0;
  int ey = 0;
  if (!last_empty_side(e, x, y, &ex, &ey) || own * e.force_map[ex][ey] <= 0.85) return -1.0;
  IdList list;
  cross_dols(e, own, x, y, list);
  double v = -1.0;
  for (int k = 1; k <= list[0]; ++k) {
    const int d = list[k];
    if (!lone_atari_stone(e, d, 2)) continue;
    const int sx = e.dol_ptr(d)->stone_x[1];
    const int sy = e.dol_ptr(d)->stone_y[1];
    bool skip = false;
    for (int j = 1; j <= list[0]; ++j) {
      const int o = list[j];
      if (o != d && (mal_saf(e, o) < 0.7 || dol_safety(e, o) < 0.93 || e.hogu_face[o] <= 3)) skip = true;
    }
    IdList enemies;
    cross_dols(e, enemy, sx, sy, enemies);
    for (int j = 1; j <= enemies[0]; ++j)
      if (mal_saf(e, enemies[j]) < 0.65 || dol_safety(e, enemies[j]) < 0.975) skip = true;
    if (skip || !on_edge(sx, sy)) continue;
    e.point_list.count = 0;
    add_point_faces2(e, x, y);
    const int n = e.point_list.count;
    if (n < 2) continue;
    v = n == 2 ? 300.0 : n == 3 ? 375.0 : 450.0;
    if (n >= 4 && strong8(e, own, ex, ey) < 2) {
      const bool a = fmake_do(e, x, y, 1, enemy, kSlotTrial);
      const bool b = a && fmake_do(e, ex, ey, 1, own, kSlotTrialSeqFirst + 1);
      const bool s = b && fmake_do(e, sx, sy, 1, enemy, kSlotTrialSeqFirst + 2);
      int result = 0;
      if (s) {
        const int de = e.dol_pan[ex][ey];
        mark_related_dols(e, de);
        search_dol(e, de, enemy, 2, 0);
        result = e.search_result;
      }
      recover(e, sx, sy, kSlotTrialSeqFirst + 2);
      recover(e, ex, ey, kSlotTrialSeqFirst + 1);
      recover(e, x, y, kSlotTrial);
      if (result == -7) v = 1350.0;
    }
  }
  return v;
}

}  // namespace

// Replaces the value of (x,y) by the fixed figure of an atari shape there.
void fix_val(GoEngine& e, int x, int y, float* value) {
  const int own = e.cur_side;
  const int mark = e.point_mark[x][y];
  if (mark == 1 || mark >= 101 || e.final_map2[x][y] >= 1) return;
  e.found_count = 0;
  side_mal_cross(e, own, x, y);
  if (e.found_count >= 3) return;
  bool zero = false;
  double v = own_wall_atari(e, own, x, y, &zero);
  if (zero) {
    *value = 0.0f;
    return;
  }
  if (v >= 0) *value = static_cast<float>(v);
  v = enemy_wall_atari(e, own, x, y);
  if (v >= 0) *value = static_cast<float>(v);
  v = edge_atari(e, own, x, y);
  if (v >= 0) *value = static_cast<float>(v);
}

// Passes the value of (x,y) through the fixed atari figures.
void apply_fix_val(GoEngine& e, int x, int y, float* value) { fix_val(e, x, y, value); }

}  // namespace tavik
