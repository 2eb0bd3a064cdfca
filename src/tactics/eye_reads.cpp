#include "tactics/eye_reads.h"

#include "board/core.h"
#include "board/trace.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"

namespace tavik {

namespace {

// The neighbours are looked at in the order (x+1,y), (x-1,y), (x,y+1), (x,y-1).
constexpr const int (&kDx)[4] = kSlotX;
constexpr const int (&kDy)[4] = kSlotY;

// Has the eye walk already visited (x, y)?
bool visited_has(const EyeVisitList& v, int x, int y) {
  for (int i = 1; i <= v.count; ++i)
    if (v.x[i] == x && v.y[i] == y) return true;
  return false;
}

// Does the chain on (x, y) belong to d (an occupied point)?
bool belongs_to(const GoEngine& e, int x, int y, int d) {
  return e.pan[x][y] != 0 && e.dol_pan[x][y] == d;
}

// The board cell at (x, y), or 0 outside the bordered table.
int cell(const GoEngine& e, int x, int y) {
  if (x < 0 || x > 20 || y < 0 || y > 20) return 0;
  return e.pan[x][y];
}

// One ladder shape around a stone: e the escape step, a the step to the
// other liberty.
struct LadderShape {
  int ex, ey, ax, ay;
};

constexpr LadderShape kLadderShapes[8] = {
    {1, 0, 0, -1}, {0, -1, 1, 0}, {-1, 0, 0, -1}, {0, -1, -1, 0},
    {1, 0, 0, 1},  {0, 1, 1, 0},  {-1, 0, 0, 1},  {0, 1, -1, 0},
};

// Result of a ladder walk that runs into an enemy stone or the edge.
constexpr int kLadderCaught = 100;

// Walks the ladder of one shape from stone (sx, sy) of colour c:
// kLadderCaught, or the step at which a friendly stone stopped the walk (18
// when it ran all 17 steps).
int ladder_walk(const GoEngine& e, int c, int sx, int sy, const LadderShape& s) {
  for (int k = 1; k <= 17; ++k) {
    auto at = [&](int ke, int ka) { return cell(e, sx + ke * s.ex + ka * s.ax, sy + ke * s.ey + ka * s.ay); };
    int a = at(k - 1, k), b = at(k, k - 1);
    int cc = at(k - 1, k + 1), dd = at(k, k), ee = at(k, k - 2), ff = at(k - 2, k + 1);
    if (a == c || b == c) return k;
    if (a == -c || b == -c) return kLadderCaught;
    if (cc == c || dd == c || ee == c) return k;
    if (cc == -c || dd == -c) return kLadderCaught;
    if (ff == c) return k;
    // The walk reaches the edge: D on the edge in the direction e, or C in
    // the direction a.
    int dx = sx + k * (s.ex + s.ax), dy = sy + k * (s.ey + s.ay);
    int cx = sx + (k - 1) * s.ex + (k + 1) * s.ax, cy = sy + (k - 1) * s.ey + (k + 1) * s.ay;
    int d_e = s.ex != 0 ? dx : dy;
    int c_a = s.ax != 0 ? cx : cy;
    if (d_e == 1 || d_e == 19 || c_a == 1 || c_a == 19) return kLadderCaught;
  }
  return 18;
}

// What the neighbour (x, y) of chain d, no ko stone, adds to the capture
// estimate; only list changes.
int charged_point_cost(GoEngine& e, int d, int x, int y, KillChargedList& list) {
  int c = e.color_of_dol[d];
  int v = e.pan[x][y];
  if (v == c) return 0;
  int g = 0, cost_base = 0;
  if (v == -c) {
    g = e.dol_pan[x][y];
  } else {
    bool open = false;
    for (int i = 0; i < 4; ++i) {
      if (!belongs_to(e, x + kDx[i], y + kDy[i], d)) continue;
      int ox = x - kDx[i], oy = y - kDy[i];
      int w = e.pan[ox][oy];
      if (w == -c) g = e.dol_pan[ox][oy];
      else if (w == 0 && on_board(ox, oy)) open = true;
    }
    if (g == 0) return open ? 1 : 0;
    cost_base = -1;
  }
  int n = 0;
  while (list[n] != 0) {
    if (list[n] == g) return 0;
    ++n;
  }
  // A full list charges no further chain.
  if (n >= kKillChargedCap - 1) return 0;
  list[n] = g;
  list[n + 1] = 0;
  return e.dol_face[g] + cost_base;
}

}  // namespace

// Whether chain d has 14 or more liberties, or two eyes among them.
bool alive_with_eye(GoEngine& e, int d) {
  ListedLiberties listed;
  return alive_with_eye(e, d, listed);
}

// alive_with_eye, keeping the liberties it lists in listed.
bool alive_with_eye(GoEngine& e, int d, ListedLiberties& listed) {
  listed.dol = -1;
  if (!valid_dol(d)) {
    debug_trace("error in DolNum in alive with eye");
    return false;
  }
  if (e.dol_stones[d] == 0) debug_trace("ERROR in alive");
  int n = e.dol_face[d];
  if (n >= 14) return true;
  if (n < 2) return false;
  int c = e.color_of_dol[d];
  FaceCopy& libs = listed.faces;
  copy_faces(e, d, n, libs);
  listed.dol = d;
  EyeVisitList visited;
  visited.count = 0;
  int eyes = 0;
  for (int i = 1; i <= libs.n; ++i) {
    int x = libs.x[i], y = libs.y[i];
    if (visited_has(visited, x, y)) continue;
    // A liberty is an empty board point: only its sides tell whether the
    // enemy may play there, and it is asked as an empty point.
    if (!closed_point(e, x, y, -c) && !is_empty_hogu_edge(e, c, x, y)) continue;
    if (make_gruop(e, x, y, visited, d)) ++eyes;
  }
  return eyes >= 2;
}

bool make_gruop(GoEngine& e, int x, int y, EyeVisitList& visited, int d) {
  if (e.pan[x][y] != 0) debug_trace("error in make_gruop");
  if (!eye_point_diagonals_ok(e, x, y, d)) return false;
  if (visited_has(visited, x, y)) return true;
  // A region too large for the walk is no eye.
  if (visited.count >= kEyeVisitCap - 1) return false;
  ++visited.count;
  visited.x[visited.count] = x;
  visited.y[visited.count] = y;
  int c = e.color_of_dol[d];
  bool touch = false;
  for (int i = 0; i < 4; ++i) {
    int nx = x + kDx[i], ny = y + kDy[i];
    int v = e.pan[nx][ny];
    if (v == c && libs_at(e, nx, ny) == 1) return false;
    if (v == -c) touch = true;
  }
  if (touch && legal_for(e, x, y, -c) && !is_hogu_edge(e, c, x, y)) return false;
  for (int i = 0; i < 4; ++i) {
    int nx = x + kDx[i], ny = y + kDy[i];
    if (!on_board(nx, ny)) continue;
    if (!eye_region_neighbour(e, x, y, nx, ny, visited, d)) return false;
  }
  return true;
}

bool eye_region_neighbour(GoEngine& e, int x, int y, int nx, int ny, EyeVisitList& visited, int d) {
  int c = e.color_of_dol[d];
  int v = e.pan[nx][ny];
  if (v == c) return true;
  if (v == 0) return make_gruop(e, nx, ny, visited, d);
  int en = e.dol_pan[nx][ny];
  if (e.dol_dansu[en][0] != 0) return false;
  if (e.dol_face[en] != 2) {
    int stones = e.dol_stones[en];
    if (stones >= 3 || stones == 0) return true;
    for (int k = 1; k <= stones; ++k)
      if (!eye_point_diagonals_ok(e, e.dol_ptr(en)->stone_x[k], e.dol_ptr(en)->stone_y[k], d))
        return false;
    return true;
  }
  int lx[2], ly[2];
  two_liberties(e, en, lx, ly);
  int k = lx[0] == x && ly[0] == y ? 1 : 0;
  return make_gruop(e, lx[k], ly[k], visited, d);
}

bool eye_point_diagonals_ok(GoEngine& e, int x, int y, int d) {
  int bad = on_line1(x, y) ? 1 : 0;
  int mark = 0;
  for (const auto& p : kDiagonal) {
    if (bad_eye_diagonal(e, x + p[0], y + p[1], d, &mark)) {
      ++bad;
      if (bad >= 2) return false;
    }
  }
  if (mark) return true;
  for (int i = 0; i < 4; ++i)
    if (belongs_to(e, x + kDx[i], y + kDy[i], d)) return true;
  return false;
}

bool bad_eye_diagonal(GoEngine& e, int px, int py, int d, int* mark) {
  int c = e.color_of_dol[d];
  int v = e.pan[px][py];
  if (v == -c) {
    int en = e.dol_pan[px][py];
    if (!(e.dol_face[en] == 1 && e.dol_dansu[en][0] == 0)) return true;
    int lx = 0, ly = 0;
    get_one_face(e, en, &lx, &ly);
    if (!legal_for(e, lx, ly, -c)) return false;
    return !is_hogu_edge(e, c, lx, ly);
  }
  if (v == c) {
    int own = e.dol_pan[px][py];
    if (own == d) {
      *mark = 1;
      return false;
    }
    return e.dol_face[own] == 1;
  }
  if (!on_board(px, py)) return false;
  if (!is_hogu_edge(e, c, px, py)) return true;
  for (int i = 0; i < 4; ++i) {
    if (belongs_to(e, px + kDx[i], py + kDy[i], d)) {
      *mark = 1;
      return false;
    }
  }
  return false;
}

int kill(GoEngine& e, int d) {
  if (!valid_dol(d)) {
    debug_trace("error in kill after face");
    return 4;
  }
  if (e.dol_stones[d] == 0) debug_trace("ERROR in kill");
  if (is_pe_stone(e, d)) return 1;
  KillChargedList list;
  list[0] = 0;
  int moves = 0;
  int stones = e.dol_stones[d];
  const DolRecord* r = e.dol_ptr(d);
  for (int k = 1; k <= stones; ++k) {
    for (int i = 0; i < 4; ++i) {
      int nx = r->stone_x[k] + kDx[i], ny = r->stone_y[k] + kDy[i];
      // d is no ko stone here, and the board does not change.
      if (on_board(nx, ny)) moves += charged_point_cost(e, d, nx, ny, list);
    }
  }
  moves -= 1;
  if (stones == 1) moves -= 1;
  int best = 4, top = 0, a = 0;
  for (int i = 0; list[i] != 0; ++i) {
    int g = list[i];
    if (e.dol_urgency[g] >= top) {
      top = e.dol_urgency[g];
      best = e.dol_face[g];
    }
    if (e.dol_face[g] == 1) a += 10;
    if (e.dol_face[g] == 2) a += 1;
  }
  if (stones < 3 && a >= 11 && stones >= 1 && on_line1(r->stone_x[1], r->stone_y[1])) moves -= 1;
  if (stones >= 2) moves += stones - 1;
  return moves > best ? moves : best;
}

int kill_point_cost(GoEngine& e, int d, int x, int y, KillChargedList& list) {
  if (is_pe_stone(e, d)) return 1;
  return charged_point_cost(e, d, x, y, list);
}

int ladder_scan(GoEngine& e, int d, int* x, int* y) {
  if (!valid_dol(d) || e.dol_stones[d] == 0) return 0;
  if (e.dol_face[d] != 2 || e.dol_dansu[d][0] != 0) return 0;
  int c = e.color_of_dol[d];
  bool seen = false;
  const DolRecord* r = e.dol_ptr(d);
  for (int k = 1; k <= e.dol_stones[d]; ++k) {
    int sx = r->stone_x[k], sy = r->stone_y[k];
    if (!in_centre(sx, sy)) continue;
    for (const LadderShape& s : kLadderShapes) {
      int px = sx + s.ex, py = sy + s.ey;
      int ax = sx + s.ax, ay = sy + s.ay;
      if (e.pan[px][py] != 0 || e.pan[ax][ay] != 0) continue;
      int bx = ax - s.ex, by = ay - s.ey;
      if (!(e.pan[bx][by] == -c && libs_at(e, bx, by) >= 3)) continue;
      if (count_safe_neighbours(e, px, py, c) >= 2) continue;
      *x = px;
      *y = py;
      int w = ladder_walk(e, c, sx, sy, s);
      if (w == kLadderCaught) return 2;
      if (w >= 3) seen = true;
    }
  }
  return seen ? 1 : 0;
}

int pre_read_short_dol(GoEngine& e, int d, int colour, int* x, int* y) {
  int n = e.dol_face[d];
  if (n >= 3) return 0;
  int c = e.color_of_dol[d];
  if (colour == -c) {
    if (n == 2) return ladder_scan(e, d, x, y);
    return 0;
  }
  if (n != 1) return 0;
  int lx = 0, ly = 0;
  get_one_face(e, d, &lx, &ly);
  int result = 0;
  if (legal_for(e, lx, ly, c)) {
    fmake_do(e, lx, ly, d, c, kSlotPointValue);
    if (e.dol_face[d] == 2) {
      int px = 0, py = 0;
      result = ladder_scan(e, d, &px, &py);
    }
    recover(e, lx, ly, kSlotPointValue);
  }
  *x = lx;
  *y = ly;
  return result;
}

}  // namespace tavik
