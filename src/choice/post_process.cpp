// The reshaping of the combined map before the candidates are taken.
#include "choice/post_process.h"

#include "board/board.h"
#include "board/points.h"
#include "board/queries.h"
#include "tactics/hogu.h"

namespace tavik {

namespace {

// Whether (x,y) is on the board and holds a stone of colour.
bool stone_of(const GoEngine& e, int x, int y, int colour) { return on_board(x, y) && e.pan[x][y] == colour; }

// The corner a cell belongs to (0..3 for x and y of 1..9 / 11..19), -1 on line 10.
int quadrant_of(int x, int y) {
  if (x == 10 || y == 10) return -1;
  return (x > 10 ? 2 : 0) + (y > 10 ? 1 : 0);
}

// Which corners hold a joseki value of at least 10 (indices as quadrant_of).
void jung_corners(const MoveMap jung, bool counts[4]) {
  for (int q = 0; q < 4; ++q) counts[q] = false;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int q = quadrant_of(x, y);
      if (q >= 0 && jung[x][y] >= 10) counts[q] = true;
    }
}

// Whether some empty point of the square of half-width r around (x,y) held a joseki value above 99.
bool near_jung(const GoEngine& e, const MoveMap j, int x, int y, int r) {
  for (int i = x - r; i <= x + r; ++i)
    for (int k = y - r; k <= y + r; ++k)
      if (empty_point(e, i, k) && j[i][k] > 99) return true;
  return false;
}

// Whether a weak group of either colour next to (x,y) has area where the map already holds a joseki value.
bool weak_group_holds_jung(GoEngine& e, const MoveMap b, int x, int y) {
  e.found_count = 0;
  side_mal_diag(e, 1, x, y);
  side_mal_diag(e, -1, x, y);
  for (int i = 1; i <= e.found_count; ++i) {
    const int m = e.found_list[i];
    if (!valid_mal(m)) continue;
    const MalRecord* r = e.mal_ptr(m);
    if (r->saf >= 0.8f) continue;
    for (int px = 1; px <= 19; ++px)
      for (int py = 1; py <= 19; ++py)
        if (r->zone[px][py] == 2 && b[px][py] > 100) return true;
  }
  return false;
}

}  // namespace

// Raises contact moves against a lone enemy stone by 1.3 (1.15 when its group holds more stones).
void apply_contact_boost(GoEngine& e, MoveMap map) { boost_contact_points(e, map, 1.3f); }

// Raises by factor every third-to-seventeenth-line contact point beside a lone enemy stone.
void boost_contact_points(GoEngine& e, MoveMap map, float factor) {
  for (int x = 3; x <= 17; ++x)
    for (int y = 3; y <= 17; ++y)
      if (e.pan[x][y] == 0 && e.strong8_both[x][y] == 1) boost_contact_point(e, x, y, map, factor);
}

// Raises the point (x,y) by factor when it touches a lone enemy stone that an own stone flanks.
void boost_contact_point(GoEngine& e, int x, int y, MoveMap map, float factor) {
  const int s = e.cur_side;
  const int o = -s;
  if ((s == 1 ? e.strong4_white[x][y] : e.strong4_black[x][y]) != 1) return;
  int sx = 0, sy = 0;
  if (e.pan[x - 1][y] == o && e.pan[x + 2][y] != s && x > 3 && e.strong8_both[x - 3][y] > 0) {
    sx = x - 1, sy = y;
  } else if (e.pan[x + 1][y] == o && e.pan[x - 2][y] != s && x < 17 && e.strong8_both[x + 3][y] > 0) {
    sx = x + 1, sy = y;
  } else if (e.pan[x][y - 1] == o && e.pan[x][y + 2] != s && y > 3 && e.strong8_both[x][y - 3] > 0) {
    sx = x, sy = y - 1;
  } else if (e.pan[x][y + 1] == o && e.pan[x][y - 2] != s && y < 17 && e.strong8_both[x][y + 3] > 0) {
    sx = x, sy = y + 1;
  } else {
    return;
  }
  const int d = e.dol_pan[sx][sy];
  if (!valid_dol(d) || e.dol_stones[d] != 1) return;
  bool flanked = false;
  if (sx == x) {
    flanked = (x >= 4 && e.pan[x - 2][y] == s) || (x < 17 && e.pan[x + 2][y] == s) ||
              (x > 3 && e.pan[x - 2][sy] == s) || (x <= 16 && e.pan[x + 2][sy] == s);
  } else {
    flanked = (y >= 4 && e.pan[x][y - 2] == s) || (y < 17 && e.pan[x][y + 2] == s) ||
              (y > 3 && e.pan[sx][y - 2] == s) || (y <= 16 && e.pan[sx][y + 2] == s);
  }
  if (!flanked) return;
  const int m = e.mal_dol[d];
  // The factor is a 32-bit float and the product is taken in float, so 1000 x 1.3 gives 1300.
  const float f = valid_mal(m) && e.mal_stones[m] >= 2 ? static_cast<float>((factor + 1.0) * 0.5) : factor;
  map[x][y] = static_cast<int>(static_cast<float>(map[x][y]) * f);
}

// Whether a move at (x,y) beside a safe two-liberty enemy chain invites a double counter-atari.
bool counter_atari_veto(GoEngine& e, int x, int y) {
  const int s = e.cur_side;
  if (!on_board(x, y) || e.pan[x][y] == s) return false;
  int enemy = 0;
  bool own_near = false, several = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (!on_board(nx, ny)) return;
    if (e.pan[nx][ny] == s) own_near = true;
    if (e.pan[nx][ny] == -s) {
      const int d = e.dol_pan[nx][ny];
      if (enemy != 0 && enemy != d) several = true;
      enemy = d;
    }
  });
  if (own_near || several || enemy == 0) return false;
  if (e.dol_face[enemy] != 2 || e.dol_status[enemy] != 4) return false;
  bool veto = false;
  each_dol_stone(e, enemy, [&](int ex, int ey) {
    static constexpr int kDx[4] = {1, 1, -1, -1};
    static constexpr int kDy[4] = {1, -1, 1, -1};
    for (int i = 0; i < 4 && !veto; ++i) {
      const int px = ex + kDx[i], py = ey + kDy[i];
      if (!empty_point(e, px, py) || is_hogu(e, s, px, py)) continue;
      e.found_count = 0;
      side_dol_cross_libs(e, s, px, py, 2);
      if (e.found_count == 2) veto = true;
    }
  });
  return veto;
}

// Clears the end values on the band between two corners that hold joseki values.
void clear_end_between_jung(GoEngine& e, MoveMap jung, MoveMap end) {
  (void)e;
  bool q[4];
  jung_corners(jung, q);
  // Corners: 0 is x 1..9 / y 1..9, 1 is x 1..9 / y 11..19, 2 is x 11..19 / y 1..9, 3 the last.
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if ((q[0] && q[1] && x <= 8) || (q[0] && q[2] && y <= 8) || (q[1] && q[3] && y >= 12) ||
          (q[2] && q[3] && x >= 12))
        end[x][y] = 0;
    }
}

// Damps by 0.9 the end values of every corner that holds a joseki value.
void damp_end_near_jung(GoEngine& e, MoveMap jung, MoveMap end) {
  (void)e;
  bool q[4];
  jung_corners(jung, q);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int k = quadrant_of(x, y);
      if (k >= 0 && q[k]) end[x][y] = static_cast<int>(end[x][y] * 0.9);
    }
}

// Lets the choice map (holding the joseki values) take the combined values corner by corner.
void merge_by_quadrant(GoEngine& e, MoveMap b, MoveMap a) {
  MoveMap j = {};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) j[x][y] = b[x][y];
  bool strong[4] = {};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int q = quadrant_of(x, y);
      if (q >= 0 && j[x][y] >= 77) strong[q] = true;
    }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int q = quadrant_of(x, y);
      if (q >= 0 && !strong[q]) b[x][y] = a[x][y];
    }
  auto on_line = [](int x, int y, int l1, int l2, int l3) {
    return x == l1 || x == l2 || x == l3 || y == l1 || y == l2 || y == l3;
  };
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const bool near3 = near_jung(e, j, x, y, 1);
      const bool near5 = near_jung(e, j, x, y, 2);
      double v = -1.0;
      if (on_line(x, y, 9, 10, 11)) {
        if (e.near8_map[x][y] <= 1) continue;
        if ((!near5 && b[x][y] < 101) || e.strong8_both[x][y] > 2) v = a[x][y];
        else if ((!near3 && b[x][y] < 101) || e.strong8_both[x][y] > 1) v = 0.7 * a[x][y];
        else v = 0.5 * a[x][y];
      } else if (on_line(x, y, 8, 12, 12)) {
        if (e.move_number <= 18 || e.near8_map[x][y] <= 1 || near3 || b[x][y] >= 101) continue;
        if (weak_group_holds_jung(e, b, x, y)) continue;
        v = near5 ? 0.5 * a[x][y] : 0.8 * a[x][y];
      } else if (on_line(x, y, 7, 13, 13)) {
        if (e.move_number <= 25 || near5 || b[x][y] >= 101 || e.near8_map[x][y] <= 1) continue;
        if (weak_group_holds_jung(e, b, x, y)) continue;
        v = 0.6 * a[x][y];
      } else {
        continue;
      }
      const int iv = static_cast<int>(v);
      if (iv > b[x][y]) b[x][y] = iv;
    }
  for (int x = 7; x <= 13; ++x)
    for (int y = 7; y <= 13; ++y) b[x][y] = a[x][y];
  for (int i = 1; i <= 19; ++i) {
    if (b[i][10] < 78) b[i][10] = a[i][10];
    if (b[10][i] < 78) b[10][i] = a[10][i];
  }
}

// Clears occupied and illegal points and the values of points that are only the opponent's tiger's mouths.
void hogu_eye_point_damp(GoEngine& e, MoveMap map) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, e.cur_side)) map[x][y] = 0;
      else map[x][y] = eye_point_filter(e, x, y, map[x][y]);
    }
}

// The value of (x,y) after the tiger's-mouth filter: 0 where the engine may not play or the point is the opponent's eye shape.
int eye_point_filter(GoEngine& e, int x, int y, int value) {
  const int s = e.cur_side;
  if (is_illegal_point(e, x, y, s)) return 0;
  if (value < 100 || e.point_mark[x][y] >= 100 || e.reason_map1[x][y] > 0 || e.reason_map2[x][y] > 0)
    return value;
  if (!is_hogu(e, -s, x, y)) return value;
  int open = 0, ex = 0, ey = 0;
  bool held = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (!on_board(nx, ny)) return;
    if (e.pan[nx][ny] == 0) {
      ++open;
      ex = nx, ey = ny;
    } else if (e.pan[nx][ny] == -s && dol_group_saf(e, e.dol_pan[nx][ny]) > 0.45f) {
      held = true;
    }
  });
  if (open != 1) return value;
  int own = (x == 1 || x == 19 ? 1 : 0) + (y == 1 || y == 19 ? 1 : 0);
  bool enemy_by_open = false;
  each_neighbour(ex, ey, [&](int nx, int ny) {
    if (stone_of(e, nx, ny, s)) ++own;
    if (stone_of(e, nx, ny, -s)) enemy_by_open = true;
  });
  if (own <= 1 || (own == 2 && !enemy_by_open && !held)) return 0;
  return value;
}

}  // namespace tavik
