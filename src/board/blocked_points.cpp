#include "board/blocked_points.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "links/pair_links.h"

namespace tavik {

// Whether the stone on (x,y) is the opponent's ko stone with its one liberty on (lx,ly).
bool hajrh(GoEngine& e, int x, int y, int lx, int ly, int colour) {
  if (!on_board(x, y) || e.pan[x][y] == 0) debug_trace("error in hajrh");
  const int d = on_board(x, y) ? e.dol_pan[x][y] : 0;
  if (e.color_of_dol[d] == colour) return false;
  if (!is_pe_stone(e, d)) return false;
  int x1 = 0, y1 = 0;
  get_one_face(e, d, &x1, &y1);
  return x1 == lx && y1 == ly;
}

namespace {

// The chains of colour on (x,y) and its neighbours, in discovery order, into list (count in entry 0).
void cross_dols(GoEngine& e, int c, int x, int y, int list[]) {
  e.found_count = 0;
  side_dol_cross(e, c, x, y);
  list[0] = e.found_count < 5 ? e.found_count : 5;
  for (int i = 1; i <= list[0]; ++i) list[i] = e.found_list[i];
}

// The liberties of the chain on (x,y).
int libs_on(const GoEngine& e, int x, int y) { return e.dol_face[e.dol_pan[x][y]]; }

// Whether the two enemy chains standing beside the opening along one line are
// strong enough to close it: 1 yes, 0 no, -1 when the pair does not hold two enemy stones.
int beside_pair_strong(const GoEngine& e, int ax, int ay, int bx, int by, int enemy, int own_libs,
                       bool settle_at_four) {
  if (!on_board(ax, ay) || !on_board(bx, by) || e.pan[ax][ay] != enemy || e.pan[bx][by] != enemy) return -1;
  const int s = libs_on(e, ax, ay) + libs_on(e, bx, by);
  if (s >= 5) return 1;
  if (s < 4) return 0;
  if (own_libs < 4) return 1;
  return settle_at_four ? 0 : -1;
}

}  // namespace

// Whether the point is closed on three or four sides by strong enemy chains next to an own chain.
bool blocked_by_strong_enemy(GoEngine& e, int x, int y, int c) {
  const int enemy = -c;
  int own = 0, foe = 0, ox = 0, oy = 0;
  bool faces_own = false;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kJoinX[i], ny = y + kJoinY[i];
    if (!on_board(nx, ny)) continue;
    if (e.pan[nx][ny] == c) ++own;
    else if (e.pan[nx][ny] == enemy) ++foe;
    else {
      ox = nx;
      oy = ny;
      const int px = 2 * x - nx, py = 2 * y - ny;
      faces_own = on_board(px, py) && e.pan[px][py] == c;
    }
  }
  const int edges = (x == 1 || x == 19) + (y == 1 || y == 19);
  const int closed = own + foe + edges;
  if (closed < 3 || own == 0) return false;
  int a[6], b[6];
  cross_dols(e, c, x, y, a);
  cross_dols(e, enemy, x, y, b);
  if (a[0] == 0) return false;
  const int own_libs = e.dol_face[a[1]];
  if (b[0] == 1 || b[0] == 2) {
    if (a[0] >= 2) return false;
  }
  if (closed == 3) {
    if (b[0] == 1) {
      // Beside the opening along x, then along y; one pair holds (x,y) itself.
      if (beside_pair_strong(e, ox - 1, oy, ox + 1, oy, enemy, own_libs, false) == 1) return true;
      return beside_pair_strong(e, ox, oy - 1, ox, oy + 1, enemy, own_libs, true) == 1;
    }
    if (b[0] == 2) {
      const int s = e.dol_face[b[1]] + e.dol_face[b[2]];
      if (s < 8 && (s < 7 || own_libs > 3)) return false;
      if (!faces_own) return false;
      return dol_pair_link(e, b[1], b[2]) > 0.95f;
    }
    return false;
  }
  if (b[0] == 1) {
    const int s = e.dol_face[b[1]];
    if (s >= 5) return true;
    if (s < 4) return false;
    return own_libs < 4;
  }
  if (b[0] == 2) {
    const int s = e.dol_face[b[1]] + e.dol_face[b[2]];
    if (s < 7 && (s < 6 || own_libs > 3)) return false;
    return dol_pair_link(e, b[1], b[2]) > 0.95f;
  }
  return false;
}

}  // namespace tavik
