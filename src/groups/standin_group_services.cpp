// Stand-ins for the eye and status readers of group building. None of them
// plays trial stones or runs the eye tests of the real readers yet.
#include "groups/standin_group_services.h"

#include "board/points.h"
#include "board/queries.h"
#include "tactics/hogu.h"

namespace tavik {

namespace {

// True when one of the chain's stones has three or four neighbours of its colour.
bool has_packed_stone(GoEngine& e, int dol) {
  const int c = e.color_of_dol[dol];
  const DolRecord* r = e.dol_ptr(dol);
  for (int i = 1; i <= e.dol_stones[dol]; ++i) {
    // The cross holds the stone itself and its neighbours of its colour.
    if (count_colour_cross(e, r->stone_x[i], r->stone_y[i], c) - 1 >= 3) return true;
  }
  return false;
}

}  // namespace

// The eye gain that capturing the chain would give its captor.
// Stand-in: the base comes from the stone count alone (more than 5 stones 4,
// 3 to 5 stones 3, fewer 2); the eye tests of small chains and the liberty
// areas of middle-sized chains are not read.
int dol_eye_gain(GoEngine& e, int dol, int* a, int* b, int flag) {
  const int status = e.dol_status[dol];
  if (flag == 0 && (dol == 0 || status >= 4)) {
    *a = 0;
    *b = 0;
    return 0;
  }
  const int stones = e.dol_stones[dol];
  const int base = stones > 5 ? 4 : stones >= 3 ? 3 : 2;
  if (flag == 1) return base;
  switch (status) {
    case 0:
      *a = base;
      *b = base;
      return 2 * base;
    case 1:
      *a = base;
      *b = base / 2;
      return 3 * base / 2;
    case 2:
      *a = base;
      *b = 0;
      return base;
    case 3:
      *a = base / 2;
      *b = 0;
      return base / 2;
    default:
      *a = 0;
      *b = 0;
      return base;
  }
}

// The eye-shape value of a small chain.
// Stand-in: every chain is taken to offer a full eye shape (1.0).
float dol_eye_shape_value(GoEngine& /*e*/, int /*dol*/) { return 1.0f; }

// The eye-shape value of a one-stone chain in fixed shapes.
// Stand-in: no fixed shape is recognised yet (1.0).
float small_dol_eye_shape(GoEngine& /*e*/, int /*dol*/) { return 1.0f; }

// The status of a chain judged by its stone and liberty counts.
// Stand-in: chains of one or two stones are not read with trial stones and
// count as urgent (2); the status field is left untouched.
int small_dol_status(GoEngine& e, int dol) {
  const int stones = e.dol_stones[dol];
  const int faces = e.dol_face[dol];
  if (stones >= 6) return 4;
  if (stones >= 4) {
    if (stones + faces < 8 && has_packed_stone(e, dol)) return stones + faces == 7 ? 3 : 2;
    return 4;
  }
  if (stones == 3) return faces > 3 ? 3 : 2;
  return 2;
}

// How closely enemy chains of the group press on (x,y).
// Stand-in: 3 for an enemy chain of status 2 or more on the cross or through an
// empty neighbour's diagonals, 2 for any enemy chain one empty point further,
// 1 for an enemy stone within two steps, else 0.
int enemy_contact_grade(GoEngine& e, int mal, int x, int y) {
  if (!on_board(x, y)) return 0;
  const int enemy = -e.color_of_mal[mal];
  e.found_count = 0;
  side_dol_diag(e, enemy, x, y);
  for (int i = 1; i <= e.found_count; ++i)
    if (e.dol_status[e.found_list[i]] >= 2) return 3;
  e.found_count = 0;
  side_dol_jump_diag(e, enemy, x, y);
  if (e.found_count > 0) return 2;
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy) {
      const int ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
      if (ax + ay > 2 || !on_board(x + dx, y + dy)) continue;
      if (e.pan[x + dx][y + dy] == enemy) return 1;
    }
  return 0;
}

// The eye-space value of an empty point for a colour.
// Stand-in: 1.0 for an empty point that no enemy stone touches.
float eye_point_value(GoEngine& e, int x, int y, int colour) {
  if (!on_board(x, y) || e.pan[x][y] != 0) return 0.0f;
  const int enemy = -colour;
  if (e.pan[x - 1][y] == enemy || e.pan[x + 1][y] == enemy || e.pan[x][y - 1] == enemy ||
      e.pan[x][y + 1] == enemy)
    return 0.0f;
  return 1.0f;
}

// Whether an eye point of the colour is real, doubtful or false.
// Stand-in: the diagonals are counted as the real test counts them (a safe
// enemy stone on a diagonal, or the edge, once as a base; an enemy tiger's
// mouth 2; an enemy stone still in a fight 1), but an empty diagonal counts
// as controlled by nobody, the caller's wall count is not read, and no point
// is recorded in a list yet.
int false_eye_test(GoEngine& e, int x, int y, int colour, int /*flag*/, int /*mode*/) {
  if (!on_board(x, y) || e.pan[x][y] != 0) {
    if (on_board(x, y)) e.eye_pan[x][y] = 0;
    return -12;
  }
  const int enemy = -colour;
  const int dx[4] = {1, -1, 1, -1}, dy[4] = {1, 1, -1, -1};
  int safe_enemies = x == 1 || x == 19 || y == 1 || y == 19 ? 1 : 0;
  for (int i = 0; i < 4; ++i) {
    const int px = x + dx[i], py = y + dy[i];
    if (on_board(px, py) && e.pan[px][py] == enemy && e.dol_status[e.dol_pan[px][py]] >= 4)
      ++safe_enemies;
  }
  if (safe_enemies >= 2) {
    e.eye_pan[x][y] = 0;
    return -12;
  }
  const int base = safe_enemies == 1 ? 2 : 0;
  int s = base;
  for (int i = 0; i < 4; ++i) {
    const int px = x + dx[i], py = y + dy[i];
    if (!on_board(px, py)) continue;
    const int p = e.pan[px][py];
    if (p == colour && e.dol_status[e.dol_pan[px][py]] >= 4) continue;
    if (p == 0 && is_hogu(e, enemy, px, py))
      s += 2;
    else if (p == enemy && (e.dol_status[e.dol_pan[px][py]] == 2 ||
                            e.dol_status[e.dol_pan[px][py]] == 3))
      s += 1;
    if (i < 3 && s >= 5) {
      e.eye_pan[x][y] = 0;
      return -12;
    }
  }
  if (s == 3) {
    e.eye_pan[x][y] = 2;
    return -10;
  }
  if (s <= 2) {
    e.eye_pan[x][y] = s == 2 ? 3 : 4;
    return -11;
  }
  e.eye_pan[x][y] = s == 4 ? 1 : 0;
  return -12;
}

}  // namespace tavik
