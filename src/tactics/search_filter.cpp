/*
 * Judges whether a stone of S at an empty point makes a ko shape or a self-atari worth playing,
 * from neighbour counts the caller has already taken. Pe handles the ko shape on its own. For a
 * lone stone with one liberty, check_self_atari may ask back_attack, then first_line_throw_in or
 * check_goof_point, which relies on goof_liberty_test. Results also travel through the engine: the
 * ko-point list, sacrifice_flag, and a found list that is reset between steps, so its contents
 * must be used before the next collection.
 */
#include "tactics/search_filter.h"

#include "board/core.h"
#include "tactics/atari_shapes.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"

namespace tavik {

namespace {

// A value on the point under test that is neither empty nor a colour.
constexpr int kMarked = 100;

// Whether (x,y) lies on the first line.
bool on_edge(int x, int y) { return on_line1(x, y); }

// How many coordinates of (x,y) are 1 or 19.
int edge_sides(int x, int y) { return edge_count(x, y); }

// Appends P to the ko-point list of the node; a full list takes no more.
void add_ko_point(GoEngine& e, int x, int y) {
  if (e.ko_point_count >= kKoPointCap - 1) {
    debug_trace("ko point list full");
    return;
  }
  const int k = ++e.ko_point_count;
  e.ko_point_x[k] = x;
  e.ko_point_y[k] = y;
}

// The sum of the urgencies of the chains of a 1-based list.
int urgency_sum(const GoEngine& e, int n, const int list[]) {
  int s = 0;
  for (int i = 1; i <= n; ++i) s += e.dol_urgency[list[i]];
  return s;
}

}  // namespace

bool Pe(GoEngine& e, int x, int y, int est, int cap, int S) {
  if (est != 1) return false;
  if (cap == 1) {
    add_ko_point(e, x, y);
    return true;
  }
  if (cap >= 2) return false;
  int nx = 0, ny = 0;
  if (!first_empty_neighbour(e, x, y, kSlotX, kSlotY, &nx, &ny)) return false;
  // P is one side of N, so 3 means the other three are shut by safe neighbours or the board edge;
  // a corner N gets 2 from the edge alone.
  const int walls = count_safe_neighbours(e, nx, ny, S) + edge_sides(nx, ny);
  if (walls == 3) {
    add_ko_point(e, x, y);
    return true;
  }
  if (walls == 4) debug_trace("error in Pe");
  return false;
}

int check_self_atari(GoEngine& e, int dol, int x, int y, int ecode, int ostones, int est, int cap,
                     int S, int occ, int n_own, const int own[], int n_enemy, const int enemy[]) {
  const int E = -S;
  if (est == 1 && cap == 0) {
    if (ostones >= 2) return 1;
    if (ostones == 0) {
      if (ecode <= 1) return 3;
      const int k = back_attack(e, occ, n_own, own, n_enemy, enemy, S, x, y);
      // Urgency decides here: 0 gives 0 and rejects P, while 1 already gives 50, above the limit
      // of 10.
      if (k >= 1) return e.dol_urgency[k] * 50;
      // The attacker may sacrifice on any nonzero goof value; the defender needs the full 2 and an
      // enemy chain with two liberties.
      if (S != e.color_of_dol[dol]) {
        if (first_line_throw_in(e, dol, x, y, ecode, ostones, 1, 0, S, occ, n_own, own, n_enemy, enemy)) {
          e.sacrifice_flag = 1;
          return 100;
        }
        if (ecode >= 1 && check_goof_point(e, x, y, S, n_own) != 0) {
          e.sacrifice_flag = 1;
          return 100;
        }
      } else if (ecode >= 10 && check_goof_point(e, x, y, S, n_own) == 2) {
        e.sacrifice_flag = 1;
        return 100;
      }
      return 3;
    }
    if (ecode >= 10) {
      const int k = back_attack(e, occ, n_own, own, n_enemy, enemy, S, x, y);
      if (k >= 1) return e.dol_urgency[k] * 40;
      // The factors set how much urgency reaches 10: on the edge a sum of 2 passes for ecode 11
      // (14) and 1 for 12 or more (10); off the edge 12 or more needs 3 (12).
      int su = urgency_sum(e, n_enemy, enemy);
      if (su > 35) su = 35;
      if (ecode == 11) return on_edge(x, y) ? su * 7 : 2;
      if (ecode == 10) return 2;
      return on_edge(x, y) ? su * 10 : su * 4;
    }
    if (occ != 3) return 2;
    int nx = 0, ny = 0;
    empty_neighbours(e, x, y, &nx, &ny);
    // P is one side of N, so 3 means the enemy or the edge closes all the others, as with a
    // first-line N (1) between two enemy stones (2).
    int walls = edge_sides(nx, ny);
    for (int i = 0; i < 4; ++i)
      if (e.pan[nx + kJoinX[i]][ny + kJoinY[i]] == E) ++walls;
    return walls == 3 ? 100 : 2;
  }
  if (est == 1 && cap == 1) return 4;
  if (est == 1 && cap == 2) return back_attack_shape(e, occ, n_own, own, n_enemy, enemy) ? 4 : 100;
  if (est == 1 && cap >= 3) return 100;
  if (est == 2 && cap == 0) {
    if (ostones == 1 && ecode >= 10) return 100;
    if (ostones == 0 && ecode >= 2) return 100;
    if (is_hogu_edge(e, E, x, y)) return 5;
  }
  return 100;
}

bool first_line_throw_in(GoEngine& e, int /*dol*/, int x, int y, int ecode, int ostones, int est,
                         int cap, int S, int occ, int /*n_own*/, const int* /*own*/, int /*n_enemy*/,
                         const int* /*enemy*/) {
  if (ecode < 2 || occ != 3 || est >= 2 || cap >= 1 || ostones >= 1) return false;
  int nx = 0, ny = 0;
  if (!first_empty_neighbour(e, x, y, kJoinX, kJoinY, &nx, &ny)) return false;
  if (!on_edge(x, y)) return false;
  const int E = -S;
  // Whether the enemy chains around N are fewer than two.
  auto few_enemies_at_n = [&] {
    e.found_count = 0;
    side_dol_cross(e, E, nx, ny);
    return e.found_count < 2;
  };
  if (nx == 1 || nx == 19) {
    const int c = nx == 1 ? 2 : 18;
    // Mirrors N across P: with P (1,5) and N (1,6), c is 2 and my is 4, so the enemy must hold
    // (2,6) and S must hold (2,4) with two liberties or more.
    const int my = 2 * y - ny;
    if (on_board(c, my) && e.pan[c][ny] == E && e.pan[c][my] == S && libs_at(e, c, my) >= 2 &&
        few_enemies_at_n())
      return true;
  }
  // Not an else: for P (2,1) and N in the corner (1,1), the test above looks at P itself and
  // fails, while this one looks at (1,2) and (3,2).
  if (ny == 1 || ny == 19) {
    const int r = ny == 1 ? 2 : 18;
    const int mx = 2 * x - nx;
    if (on_board(mx, r) && e.pan[nx][r] == E && e.pan[mx][r] == S && libs_at(e, mx, r) >= 2)
      return few_enemies_at_n();
  }
  return false;
}

int check_goof_point(GoEngine& e, int x, int y, int S, int n_own) {
  const int E = -S;
  if (!on_board(x, y)) return 0;
  if (e.pan[x][y] != 0) debug_trace("error  check_goof_point");
  e.found_count = 0;
  side_dol_cross(e, E, x, y);
  // The point is marked for the liberty tests and given back what it held.
  const int held = e.pan[x][y];
  e.pan[x][y] = kMarked;
  bool any = false, r = false;
  int nx = 0, ny = 0;
  for (int i = 0; i < 4; ++i) {
    const int qx = x + kSlotX[i], qy = y + kSlotY[i];
    if (!empty_point(e, qx, qy)) continue;
    any = true;
    nx = qx;
    ny = qy;
    r = goof_liberty_test(e, qx, qy, S);
  }
  e.pan[x][y] = held;
  if (!any || !r) return 0;
  int s = 0;
  for (int i = 1; i <= e.found_count; ++i) {
    const int l = e.dol_face[e.found_list[i]];
    // Roomy enemy chains around P or N count against the sacrifice: 4 liberties add 2, 5 add 3.
    // One chain of 5 lowers the result to 1, two of 4 to 0.
    if (l >= 4) s += l - 2;
  }
  if (n_own == 0 && is_hogu_edge(e, E, x, y)) {
    const int m = make_face1(e, E, nx, ny);
    e.found_count = 0;
    side_dol_cross(e, E, nx, ny);
    for (int i = 1; i <= e.found_count; ++i) {
      const int f = e.found_list[i];
      if (e.dol_face[f] < m && e.dol_urgency[f] >= 3) return 0;
    }
  }
  return s >= 4 ? 0 : s == 3 ? 1 : 2;
}

bool goof_liberty_test(GoEngine& e, int x, int y, int S) {
  const int E = -S;
  int cnt = 0;
  bool flag = false;
  for (int i = 0; i < 4; ++i) {
    const int dx = kJoinX[i], dy = kJoinY[i];
    const int qx = x + dx, qy = y + dy;
    if (!on_board(qx, qy)) continue;
    const int v = e.pan[qx][qy];
    if (v == 0) {
      ++cnt;
      // Looks on both sides of the step from N to its empty neighbour for two enemy stones in a
      // row, such as (x,y+1) and (x+1,y+1) for a step to (x+1,y).
      for (int side = -1; side <= 1; side += 2) {
        const int sx = dy != 0 ? side : 0, sy = dx != 0 ? side : 0;
        if (e.pan[x + sx][y + sy] == E && e.pan[qx + sx][qy + sy] == E) flag = true;
      }
    } else if (v == E) {
      if (libs_at(e, qx, qy) >= 6) return false;
      // check_goof_point sums over this list, so chains touching only N weigh there as well.
      add_found_id(e, e.dol_pan[qx][qy]);
    } else if (v == S) {
      if (libs_at(e, qx, qy) == 1) return false;
    }
  }
  if (cnt >= 3) return false;
  if (cnt == 0) return true;
  if (on_edge(x, y) && count_colour_cross(e, x, y, E) == 0) return false;
  return cnt == 2 ? flag : true;
}

}  // namespace tavik
