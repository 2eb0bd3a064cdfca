/*
 * Judges what a stone on an empty point would meet: whether it catches in a snapback, whether it
 * would be short of liberties, and whether an enemy stands across a gap. OurDol_EndmyDol takes a
 * census of the point's four sides, and the entry points that take a coordinate pass that census
 * to rules which work on chain numbers alone. The own-stone snapback test re-enters the census
 * with the colours swapped, on a position it has edited by hand and flagged through
 * back_attack_trial. Trial stones and edited liberty counts are put back before a method returns,
 * so callers get their position back. Chain lists count from 1, with slot 0 unused.
 */
#include "tactics/atari_shapes.h"

#include "board/core.h"
#include "board/trace.h"
#include "tactics/board_key.h"
#include "tactics/hogu_points.h"

namespace tavik {

namespace {

// The neighbours are looked at in the order (x+1,y), (x-1,y), (x,y+1), (x,y-1).
constexpr const int (&kDx)[4] = kSlotX;
constexpr const int (&kDy)[4] = kSlotY;

// Appends a chain to a census list unless it is there or the list is full.
void add_unique(int* list, int* n, int id) {
  for (int i = 1; i <= *n; ++i)
    if (list[i] == id) return;
  // Slot 0 is unused, so a list holds at most kCensusCap - 1 chains; a further one is dropped
  // silently.
  if (*n >= kCensusCap - 1) return;
  list[++*n] = id;
}

// An enemy chain of colour -c with exactly two liberties on (x, y), or 0.
int two_liberty_enemy_at(const GoEngine& e, int c, int x, int y) {
  if (e.pan[x][y] != -c) return 0;
  int q = e.dol_pan[x][y];
  return e.dol_face[q] == 2 ? q : 0;
}

// Snapback with three enemy walls: the enemy chain of two liberties beside
// the open side that c can catch, or 0.
int back_attack_open_side(GoEngine& e, int c, int x, int y) {
  // With P = (4,4) and its empty side O = (5,4), the points beside O are (5,5) and (5,3), and the
  // point beyond it is (6,4).
  int ox = 0, oy = 0;
  if (!first_empty_neighbour(e, x, y, kDx, kDy, &ox, &oy)) return 0;
  int px = ox == x ? 1 : 0, py = ox == x ? 0 : 1;
  int q1 = two_liberty_enemy_at(e, c, ox + px, oy + py);
  int q2 = two_liberty_enemy_at(e, c, ox - px, oy - py);
  int bx = 2 * ox - x, by = 2 * oy - y;
  int target = 0;
  if (q1 != 0) {
    bool edge_beyond = ox == x ? (oy == 1 || oy == 19) : (ox == 1 || ox == 19);
    // The side beyond O counts as closed by the board edge, by a stone of c with at least two
    // liberties, or by an enemy chain down to its last liberty.
    bool beyond = edge_beyond || (e.pan[bx][by] == c && libs_at(e, bx, by) >= 2) ||
                  (e.pan[bx][by] == -c && libs_at(e, bx, by) == 1);
    if (q2 != 0 && beyond) {
      // Both side chains qualify here, so one is returned without the count below: first one whose
      // dol_dansu list is empty, otherwise the lighter, with q2 taken on equal weight.
      if (e.dol_dansu[q1][0] == 0) return q1;
      if (e.dol_dansu[q2][0] == 0) return q2;
      return e.dol_weight[q1] < e.dol_weight[q2] ? q1 : q2;
    }
    if (e.dol_dansu[q1][0] == 0) target = q1;
  }
  if (target == 0) {
    if (q2 == 0 || e.dol_dansu[q2][0] != 0) return 0;
    target = q2;
  }
  // Three closed sides of O leave P as its only opening. Four cannot come out while P is empty,
  // since P is itself a neighbour of O.
  int r = back_attack_count(e, ox, oy, target);
  if (r == 4) debug_trace("ERROR in back_attack");
  return r == 3 ? target : 0;
}

// Snapback by one own stone o next to (x, y): a stone of c is put on P by
// hand and the enemy's retake point is tested.
int back_attack_own_stone(GoEngine& e, int c, int x, int y, int walls, int o, int n_enemy,
                          const int* enemy) {
  // The liberty count ties the stone to the shape: with three walls o may have only P left, with
  // four walls P and one more. Either way the joined pair keeps one liberty.
  if (e.dol_stones[o] != 1 || e.dol_face[o] != walls - 2) return 0;
  DolRecord* r = e.dol_ptr(o);
  // The pair's last liberty lies beside P when P had an open side (three walls), and beside the
  // old stone when P was closed in (four walls).
  int sx = walls == 3 ? x : r->stone_x[1], sy = walls == 3 ? y : r->stone_y[1];
  int saved_face_o = e.dol_face[o];
  int saved_x2 = r->stone_x[2], saved_y2 = r->stone_y[2];
  int saved_enemy_face[kCensusCap];
  e.pan[x][y] = c;
  e.dol_pan[x][y] = o;
  e.dol_stones[o] = 2;
  r->stone_x[2] = x;
  r->stone_y[2] = y;
  forget_chain_term(e, o, 2);  // a kept print term that read the second place is taken again
  e.dol_face[o] = 1;
  // P was a liberty of each listed enemy chain, so each loses exactly one; the list has no
  // duplicates, so none is lowered twice.
  for (int i = 1; i <= n_enemy; ++i) {
    saved_enemy_face[i] = e.dol_face[enemy[i]];
    e.dol_face[enemy[i]] -= 1;
  }
  int nx = 0, ny = 0;
  bool k = false;
  if (empty_neighbours(e, sx, sy, &nx, &ny) > 0) {
    // The flag changes how back_attack_shape reads the dol_dansu lists, which this hand-made stone
    // does not update. It must be cleared again before any ordinary test.
    e.back_attack_trial = 1;
    k = is_back_attack(e, -c, nx, ny);
    e.back_attack_trial = 0;
  }
  for (int i = n_enemy; i >= 1; --i) e.dol_face[enemy[i]] = saved_enemy_face[i];
  e.dol_face[o] = saved_face_o;
  r->stone_x[2] = saved_x2;
  r->stone_y[2] = saved_y2;
  e.dol_stones[o] = 1;
  e.dol_pan[x][y] = 0;
  e.pan[x][y] = 0;
  return k ? enemy[1] : 0;
}

// The census of one point, taken by OurDol_EndmyDol.
struct PointCensus {
  int walls = 0, n_own = 0, n_enemy = 0;
  int own[kCensusCap] = {};
  int enemy[kCensusCap] = {};
};

// Takes the census of (x, y) for colour c.
PointCensus take_census(GoEngine& e, int c, int x, int y) {
  PointCensus k;
  OurDol_EndmyDol(e, c, &k.walls, &k.n_own, k.own, &k.n_enemy, k.enemy, x, y);
  return k;
}

}  // namespace

void OurDol_EndmyDol(GoEngine& e, int c, int* walls, int* n_own, int* own, int* n_enemy,
                     int* enemy, int x, int y) {
  *walls = 0;
  *n_own = 0;
  *n_enemy = 0;
  if (!on_board(x, y)) {
    debug_trace("error in OurDol_EndmyDol");
    if (y > 100) y = 1;
    // A point still off the board has no neighbours to count.
    if (!on_board(x, y)) return;
  }
  // Walls count sides while the lists count chains: two neighbours of one chain add two walls but
  // one entry. Board edges add walls and no entry.
  for (int i = 0; i < 4; ++i) {
    int nx = x + kJoinX[i], ny = y + kJoinY[i];
    int v = e.pan[nx][ny];
    if (v == 0) continue;
    ++*walls;
    if (v == c) add_unique(own, n_own, e.dol_pan[nx][ny]);
    else add_unique(enemy, n_enemy, e.dol_pan[nx][ny]);
  }
  *walls += edge_count(x, y);
}

bool is_back_attack(GoEngine& e, int c, int x, int y) {
  PointCensus k = take_census(e, c, x, y);
  return back_attack_shape(e, k.walls, k.n_own, k.own, k.n_enemy, k.enemy);
}

// True when a stone on the closed point takes exactly one enemy chain in atari, of one or two
// stones, while no own neighbour has a second liberty.
bool back_attack_shape(GoEngine& e, int walls, int n_own, const int* own, int n_enemy,
                       const int* enemy) {
  if (walls != 4 || n_own < 1 || n_enemy < 1) return false;
  int a = 0;
  for (int i = 1; i <= n_enemy; ++i) {
    if (e.dol_face[enemy[i]] != 1) continue;
    if (a != 0) return false;
    a = enemy[i];
  }
  if (a == 0) return false;
  for (int i = 1; i <= n_own; ++i) {
    int f = e.dol_face[own[i]];
    if (f >= 2) return false;
    if (f == 0) debug_trace("error in Back Attack");
  }
  if (e.dol_stones[a] == 1) return true;
  if (e.dol_stones[a] != 2) return false;
  for (int i = 1; i <= n_own; ++i) {
    const int* list = e.dol_dansu[own[i]];
    // During a trial the lists predate the hand-placed stone, so the entries are compared with a
    // instead of being counted; an empty list passes.
    if (e.back_attack_trial == 1) {
      for (int k = 1; k <= list[0]; ++k)
        if (list[k] != a) return false;
    } else if (list[0] > 1) {
      return false;
    }
  }
  // Chain a has one liberty and is counted here itself, so a total of two means another enemy
  // neighbour is also below three.
  int weak = 0;
  for (int i = 1; i <= n_enemy; ++i) weak += e.dol_face[enemy[i]] < 3;
  if (weak >= 2) return false;
  const DolRecord* r = e.dol_ptr(a);
  for (int s = 1; s <= 2; ++s)
    if (back_attack_recapture_ok(e, r->stone_x[s], r->stone_y[s], n_own, own)) return true;
  return false;
}

// Passes when each stone of the own colour beside the point belongs to a listed chain, and also
// when there is none. The colour comes from own[1], so the list must not be empty.
bool back_attack_recapture_ok(GoEngine& e, int x, int y, int n_own, const int* own) {
  int c = e.color_of_dol[own[1]];
  for (int i = 0; i < 4; ++i) {
    int nx = x + kJoinX[i], ny = y + kJoinY[i];
    if (e.pan[nx][ny] != c) continue;
    bool listed = false;
    for (int k = 1; k <= n_own; ++k) listed = listed || own[k] == e.dol_pan[nx][ny];
    if (!listed) return false;
  }
  return true;
}

int back_attack(GoEngine& e, int walls, int n_own, const int* own, int n_enemy, const int* enemy,
                int c, int x, int y) {
  if (walls == 3 && n_own == 0) return back_attack_open_side(e, c, x, y);
  if (n_own == 1) return back_attack_own_stone(e, c, x, y, walls, own[1], n_enemy, enemy);
  return 0;
}

// Counts the closed sides of the point, edges included. It gives 0 if a neighbour of the other
// colour is in atari, or if a second chain of q's colour touches the point while q has two or more
// liberties.
int back_attack_count(GoEngine& e, int x, int y, int q) {
  int k = e.color_of_dol[q];
  int count = 0;
  for (int i = 0; i < 4; ++i) {
    int nx = x + kDx[i], ny = y + kDy[i];
    int v = e.pan[nx][ny];
    if (v == 0) continue;
    int g = e.dol_pan[nx][ny];
    if (v == -k) {
      if (e.dol_face[g] == 1) return 0;
    } else if (g != q && e.dol_face[q] >= 2) {
      return 0;
    }
    ++count;
  }
  return count + edge_count(x, y);
}

bool point_shape_test(GoEngine& e, int c, int x, int y) {
  if (x >= 100) {
    x = 10;
    y = 10;
  }
  PointCensus k = take_census(e, c, x, y);
  return point_shape_rule(e, k.walls, k.n_own, k.own, k.n_enemy, k.enemy, x, y);
}

// Asks whether a stone on the empty point would be left with at most one liberty, using liberty
// counts instead of playing it.
bool point_shape_rule(GoEngine& e, int walls, int n_own, const int* own, int n_enemy,
                      const int* enemy, int x, int y) {
  if (n_own == 0 && n_enemy == 0) return false;
  int oc = n_own > 0 ? e.color_of_dol[own[1]] : -e.color_of_dol[enemy[1]];
  int atari = 0;
  for (int i = 1; i <= n_enemy; ++i) {
    if (e.dol_face[enemy[i]] != 1) continue;
    if (e.dol_stones[enemy[i]] >= 2) return false;
    ++atari;
  }
  if (atari >= 2) return false;
  // Taking a lone stone in atari reopens its side, so that side no longer counts as a wall.
  if (atari == 1) --walls;
  if (walls == 4) {
    if (n_own == 0) return true;
    int s = 0;
    // P is a liberty of each own neighbour, hence the minus one. Chains with 2 and 1 liberties
    // give s = 1, which is true at once; two chains with 2 each give s = 2 and pass only if the
    // other liberty is shared.
    for (int i = 1; i <= n_own; ++i) s += e.dol_face[own[i]] - 1;
    if (s < 2) return true;
    if (!(s == 2 && n_own >= 2 && e.dol_face[own[1]] <= 2)) return false;
    // With P taken, every own chain must be left with the same liberty.
    e.pan[x][y] = oc;
    int fx = 0, fy = 0;
    get_one_face(e, own[1], &fx, &fy);
    bool same = true;
    for (int i = 2; i <= n_own && same; ++i) {
      int ox = 0, oy = 0;
      get_one_face(e, own[i], &ox, &oy);
      same = ox == fx && oy == fy;
    }
    e.pan[x][y] = 0;
    return same;
  }
  if (walls == 3) {
    if (n_own == 0) return true;
    // The 1 stands for the open side Q. A chain that also touches Q has counted it again, so the
    // loop below takes one off: two chains of 2 liberties, both on Q, go from t = 3 to 1.
    int t = 1;
    for (int i = 1; i <= n_own; ++i) t += e.dol_face[own[i]] - 1;
    if (t == 1) return true;
    if (t > 3) return false;
    int qx = 0, qy = 0;
    if (first_empty_neighbour(e, x, y, kDx, kDy, &qx, &qy)) {
      // The three neighbours of Q other than P.
      for (int i = 1; i <= n_own; ++i) {
        bool holds = false;
        for (int k = 0; k < 4; ++k) {
          int nx = qx + kDx[k], ny = qy + kDy[k];
          if (nx == x && ny == y) continue;
          holds = holds || (e.pan[nx][ny] != 0 && e.dol_pan[nx][ny] == own[i]);
        }
        if (holds) --t;
      }
    }
    return t == 1;
  }
  return false;
}

// Records a single kill point for a chain of two or more stones whose last liberty is also that of
// the lone enemy stone beside it. The point is the one empty neighbour of that liberty.
void mark_single_stone_escape(GoEngine& e, int d) {
  if (e.dol_stones[d] < 2 || e.dol_face[d] != 1 || e.dol_status[d] != 2) return;
  if (e.dol_dansu[d][0] != 1) return;
  int en = e.dol_dansu[d][1];
  if (e.dol_stones[en] != 1) return;
  int lx = 0, ly = 0, ex = 0, ey = 0;
  get_one_face(e, d, &lx, &ly);
  get_one_face(e, en, &ex, &ey);
  if (lx != ex || ly != ey) return;
  // From here ex, ey hold the empty point next to the shared liberty, no longer the enemy stone's
  // liberty.
  if (empty_neighbours(e, lx, ly, &ex, &ey) != 1) return;
  int ec = e.color_of_dol[en];
  // The enemy stone is extended on trial, so every path below must reach the recover at the end;
  // an early return would leave it on the board.
  fmake_do(e, ex, ey, en, ec, kSlotQuickEscapeFirst);
  if (libs_at(e, ex, ey) >= 2) {
    e.found_count = 0;
    dol_side_enemy_cross(e, d);
    bool weak_other = false;
    for (int i = 1; i <= e.found_count; ++i) {
      int g = e.found_list[i];
      // The kill point is dropped if another enemy chain around d has fewer than three liberties,
      // or if a friend beside the last liberty has two or more.
      if (g != en && e.dol_face[g] < 3) weak_other = true;
    }
    if (!weak_other) {
      int c = e.color_of_dol[d];
      bool strong_friend = false;
      for (int i = 0; i < 4; ++i) {
        int nx = lx + kDx[i], ny = ly + kDy[i];
        if (e.pan[nx][ny] == c && libs_at(e, nx, ny) >= 2) strong_friend = true;
      }
      if (!strong_friend) {
        DolRecord* r = e.dol_ptr(d);
        r->kill_count = 1;
        r->kill_x[1] = ex;
        r->kill_y[1] = ey;
      }
    }
  }
  recover(e, ex, ey, kSlotQuickEscapeFirst);
}

int back_attack_at(GoEngine& e, int c, int x, int y) {
  if (x >= 100) {
    x = 10;
    y = 10;
  }
  PointCensus k = take_census(e, c, x, y);
  return back_attack(e, k.walls, k.n_own, k.own, k.n_enemy, k.enemy, c, x, y);
}

// Looks first for a status 4 enemy two points away in a straight line with the point between
// empty, then, on an edge, for one a knight's move away.
bool facing_alive_enemy(GoEngine& e, int x, int y, int c) {
  auto alive_enemy = [&](int px, int py) {
    return on_board(px, py) && e.pan[px][py] == -c && e.dol_status[e.dol_pan[px][py]] == 4;
  };
  for (int i = 0; i < 4; ++i) {
    int fx = x + 2 * kDx[i], fy = y + 2 * kDy[i];
    if (!on_board(fx, fy)) continue;
    if (e.pan[x + kDx[i]][y + kDy[i]] == 0 && alive_enemy(fx, fy)) return true;
  }
  // Knight's moves along each edge through (x, y), both ways along it.
  struct Edge {
    bool on;
    int ix, iy;  // step off the edge
    int ax, ay;  // step along the edge
  };
  const Edge edges[4] = {{x == 1, 1, 0, 0, 1}, {x == 19, -1, 0, 0, 1},
                         {y == 1, 0, 1, 1, 0}, {y == 19, 0, -1, 1, 0}};
  for (const Edge& g : edges) {
    if (!g.on) continue;
    // From (1,5) going up in y: (1,6) must be empty, (2,6) must hold c, and the enemy is looked
    // for on (2,7). A corner point runs this for both of its edges.
    for (int sgn = -1; sgn <= 1; sgn += 2) {
      int sx = sgn * g.ax, sy = sgn * g.ay;
      int nx = x + sx, ny = y + sy;
      if (!on_board(nx, ny) || e.pan[nx][ny] != 0) continue;
      if (e.pan[nx + g.ix][ny + g.iy] != c) continue;
      if (alive_enemy(nx + g.ix + sx, ny + g.iy + sy)) return true;
    }
  }
  return false;
}

}  // namespace tavik
