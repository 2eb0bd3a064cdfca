#include "tactics/quick_capture.h"

#include <cstring>

#include "board/core.h"
#include "tactics/board_key.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_reads.h"

namespace tavik {

namespace {

constexpr int kSecondExtension = kSlotQuickEscapeFirst;    // try_extend_second
constexpr int kExtensionSlot = kSlotQuickEscapeFirst + 1;  // try_escape_at
constexpr int kAttackSlot = kSlotQuickEscapeFirst + 2;     // escape_after_attack
static_assert(kAttackSlot == kSlotQuickEscapeLast);

// Is (x, y) on the second line and not on the first?
bool second_line(int x, int y) {
  return !on_line1(x, y) && (x == 2 || x == 18 || y == 2 || y == 18);
}

// After the first extension at (x, y): does the neighbour (nx, ny) give the
// chain a route out?
int route_value(GoEngine& e, int x, int y, int nx, int ny, int colour, int dol, int mode) {
  if (is_empty_on_board(e, nx, ny)) {
    if (!try_extend_second(e, nx, ny, colour, dol, mode)) return 0;
    return is_hogu_simple(e, colour, nx, ny) ? 2 : 1;
  }
  if (e.pan[nx][ny] != -colour || libs_at(e, nx, ny) != 1) return 0;
  // An enemy chain in atari: a route when one side of the step stays open.
  int px = ny - y, py = nx - x;  // a step across the line from (x, y) to N
  for (int sgn = -1; sgn <= 1; sgn += 2) {
    int sx = sgn * px, sy = sgn * py;
    if (is_empty_on_board(e, x + sx, y + sy) && e.pan[nx + sx][ny + sy] != -colour) return 1;
  }
  return 0;
}

// Escape points of chain d: its liberties, in listing order, at which an
// extension escapes (mode 0), at most three. Returns how many.
int find_escape_points(GoEngine& e, int d, int ex[3], int ey[3]) {
  int c = e.color_of_dol[d];
  FaceCopy libs;
  copy_faces(e, d, 200, libs);
  int saved_side = e.cur_side;
  int k = 0;
  for (int i = 1; i <= libs.n && k < 3; ++i) {
    if (!try_escape_at(e, libs.x[i], libs.y[i], c, d, 0)) continue;
    ex[k] = libs.x[i];
    ey[k] = libs.y[i];
    ++k;
  }
  e.cur_side = saved_side;
  return k;
}

// Whether the escape reads of one chain can play their stones whatever went
// before: room for three more trial stones in the journal, and chain ids and
// link slots for two new chains. Then the escape points are those of the
// stones on the board alone.
bool escape_reads_have_room(const GoEngine& e) {
  return e.trial_depth + 3 < kSlotCount && e.atari_log_count + 3 * kAtariLogPerStone <= kAtariLogCap &&
         e.dolnumber + 3 < kDolCap - 1 && (e.link_slot_free_count >= 3 || e.link_slots_opened + 4 < kLinkSlotCap);
}

// Binds the escape memo to the board as it stands; false when no memo may
// answer on it (a mark on a point, atari lists too long, or no room).
bool bind_escape_memo(GoEngine& e) {
  EscapeMemo& m = e.escape_memo;
  if (!escape_reads_have_room(e)) return false;
  BoardStamp stamp;
  stamp_board(e, stamp);
  if (!stamp.usable) return false;
  if (m.board != 0 && m.dolnumber == e.dolnumber && same_stamp(m.stamp, stamp)) return true;
  if (++m.last_board == 0) {
    // Every serial is given: the entries go, and the count starts again.
    for (EscapeMemo::Entry& a : m.at) a.board = 0;
    m.last_board = 1;
  }
  m.board = m.last_board;
  m.stamp = stamp;
  m.dolnumber = e.dolnumber;
  return true;
}

// find_escape_points of a chain of two to four liberties on the board the
// escape memo is bound to: the points found before on the same stones with
// the liberties listed in the same order, else read and kept.
int kept_escape_points(GoEngine& e, int d, int ex[3], int ey[3]) {
  EscapeMemo& m = e.escape_memo;
  EscapeMemo::Entry& a = m.at[d];
  const DolRecord* r = e.dol_ptr(d);
  const int first = 21 * r->stone_x[1] + r->stone_y[1];
  const int n = find_dol_free_side_point(e, d, 200);
  if (n < 1 || n > EscapeMemo::kLibs) return find_escape_points(e, d, ex, ey);
  std::int16_t libs[EscapeMemo::kLibs];
  for (int i = 0; i < n; ++i) libs[i] = static_cast<std::int16_t>(21 * e.point_list.x[i + 1] + e.point_list.y[i + 1]);
  if (a.board == m.board && a.first == first && a.libs_n == n &&
      std::memcmp(a.libs, libs, sizeof(libs[0]) * n) == 0) {
    for (int i = 0; i < a.escapes; ++i) {
      ex[i] = a.escape[i] / 21;
      ey[i] = a.escape[i] % 21;
    }
    return a.escapes;
  }
  const int k = find_escape_points(e, d, ex, ey);
  a.first = static_cast<std::int16_t>(first);
  a.libs_n = static_cast<std::int8_t>(n);
  std::memcpy(a.libs, libs, sizeof(libs[0]) * n);
  a.escapes = static_cast<std::int8_t>(k);
  for (int i = 0; i < k; ++i) a.escape[i] = static_cast<std::int16_t>(21 * ex[i] + ey[i]);
  a.board = m.board;
  return k;
}

}  // namespace

bool is_empty_on_board(GoEngine& e, int x, int y) { return on_board(x, y) && e.pan[x][y] == 0; }

bool is_colour_on_board(GoEngine& e, int x, int y, int colour) {
  return on_board(x, y) && e.pan[x][y] == colour;
}

bool try_escape_at(GoEngine& e, int x, int y, int colour, int dol, int mode) {
  int l0 = e.dol_face[dol];
  if (mode == 1) {
    for (int i = 0; i < 4; ++i) {
      int nx = x + kJoinX[i], ny = y + kJoinY[i];
      if (e.pan[nx][ny] != colour) continue;
      int g = e.dol_pan[nx][ny];
      if (g != dol && e.dol_danger[g] == 1) return true;
    }
  }
  // Own stones next to the liberty (the liberty itself is empty).
  int own = count_colour_cross(e, x, y, colour);
  if (on_line1(x, y)) {
    if (own < 2) return false;
  } else if (second_line(x, y)) {
    if (own <= 1 && !(mode == 0 ? l0 >= 3 : l0 >= 2)) return false;
  }
  if (!play_where_legal(e, x, y, dol, colour, kExtensionSlot)) return false;
  int l = libs_at(e, x, y);
  bool answer;
  // An extension that does not raise the liberties is never an escape.
  if (l <= l0) {
    answer = false;
  } else if (mode == 0 && l >= 6) {
    answer = true;
  } else if (mode == 1 && l >= 5) {
    answer = true;
  } else {
    int k = (mode == 0 && l == 5) ? 1 : 0;
    k += route_value(e, x, y, x, y + 1, colour, dol, mode);
    k += route_value(e, x, y, x, y - 1, colour, dol, mode);
    if (k < 2) k += route_value(e, x, y, x - 1, y, colour, dol, mode);
    if (k < 2) k += route_value(e, x, y, x + 1, y, colour, dol, mode);
    answer = k >= 2;
  }
  recover(e, x, y, kExtensionSlot);
  return answer;
}

bool try_extend_second(GoEngine& e, int x, int y, int colour, int dol, int mode) {
  int l1 = e.dol_face[dol];
  if (on_line1(x, y)) return false;
  if (!play_where_legal(e, x, y, dol, colour, kSecondExtension)) return false;
  int l = libs_at(e, x, y);
  bool answer = false;
  if (l - l1 >= 1) {
    int bar = second_line(x, y) ? (mode == 1 ? 5 : 6) : (mode == 1 ? 4 : 5);
    answer = l >= bar;
  }
  recover(e, x, y, kSecondExtension);
  return answer;
}

bool escape_after_attack(GoEngine& e, int ax, int ay, int ex, int ey, int dol) {
  int c = e.color_of_dol[dol];
  if (!play_where_legal(e, ax, ay, dol, -c, kAttackSlot)) return false;
  bool r = try_escape_at(e, ex, ey, c, dol, 1);
  recover(e, ax, ay, kAttackSlot);
  return r;
}

bool two_liberty_escape(GoEngine& e, int dol, int x1, int y1, int x2, int y2) {
  int c = e.color_of_dol[dol];
  if (!is_hogu_simple(e, c, x1, y1) && !escape_after_attack(e, x1, y1, x2, y2, dol)) return false;
  if (!is_hogu_simple(e, c, x2, y2) && !escape_after_attack(e, x2, y2, x1, y1, dol)) return false;
  int dx = x1 - x2, dy = y1 - y2;
  if (!((dx == 1 || dx == -1) && (dy == 1 || dy == -1))) return true;
  int c1x = x1, c1y = y2, c2x = x2, c2y = y1;
  if (e.pan[c1x][c1y] == 0 && !is_hogu_simple(e, c, c1x, c1y) &&
      !escape_after_attack(e, c1x, c1y, x1, y1, dol) && !escape_after_attack(e, c1x, c1y, x2, y2, dol))
    return false;
  if (e.pan[c2x][c2y] != 0 || is_hogu_simple(e, c, c2x, c2y)) return true;
  if (escape_after_attack(e, c2x, c2y, x1, y1, dol)) return true;
  return escape_after_attack(e, c2x, c2y, x2, y2, dol);
}

void mark_adjacent_danger(GoEngine& e, int x, int y, int dol) {
  int c = e.color_of_dol[dol];
  for (int i = 0; i < 4; ++i) {
    int nx = x + kSlotX[i], ny = y + kSlotY[i];
    if (e.pan[nx][ny] != c) continue;
    int d2 = e.dol_pan[nx][ny];
    if (d2 == dol || e.dol_danger[d2] != 0) continue;
    e.dol_danger[dol] = 2;
    e.dol_danger[d2] = 2;
  }
}

void set_dol_capture_status(GoEngine& e, int dol) {
  if (e.dol_stones[dol] == 0) {
    e.dol_status[dol] = 0;
    return;
  }
  int l = e.dol_face[dol];
  int c = e.color_of_dol[dol];
  if ((l == 1 && !face1_face(e, dol)) || (l == 2 && !face2_alive(e, dol))) {
    e.dol_status[dol] = 0;
    return;
  }
  if (l + (e.cur_side == c ? 1 : 0) >= 5) {
    e.dol_status[dol] = 2;
    return;
  }
  int ex[3], ey[3];
  int k = find_escape_points(e, dol, ex, ey);
  int status = 2;
  if (k == 0) {
    status = 1;
  } else if (k == 1) {
    if (l < 4) status = is_hogu(e, c, ex[0], ey[0]) ? 2 : 1;
  } else if (k == 2 && l < 3) {
    if (!is_hogu(e, c, ex[0], ey[0]) && !is_hogu(e, c, ex[1], ey[1])) {
      mark_adjacent_danger(e, ex[0], ey[0], dol);
      mark_adjacent_danger(e, ex[1], ey[1], dol);
      status = two_liberty_escape(e, dol, ex[0], ey[0], ex[1], ey[1]) ? 2 : 1;
    }
  }
  e.dol_status[dol] = status;
}

void set_all_dol_danger_flags(GoEngine& e, int dol) {
  // Escape points of the chains left undecided by the first pass.
  int esc_x[kDolCap][2];
  int esc_y[kDolCap][2];
  int last = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  // The escape points are read once per board and chain: the passes of many
  // targets on one board ask for the same ones.
  const bool kept = bind_escape_memo(e);
  for (int d = 1; d <= last; ++d) {
    int c = e.color_of_dol[d];
    if (e.dol_weight[d] < 1 || d == dol) {
      e.dol_danger[d] = 1;
      continue;
    }
    if (e.dol_stones[d] == 0) {
      e.dol_danger[d] = 0;
      continue;
    }
    int n = e.dol_face[d];
    if (n == 1) {
      e.dol_danger[d] = 2;
      continue;
    }
    if (n >= 5) {
      e.dol_danger[d] = 1;
      continue;
    }
    int ex[3], ey[3];
    int k = kept ? kept_escape_points(e, d, ex, ey) : find_escape_points(e, d, ex, ey);
    bool f = e.dol_dansu[d][0] != 0 && !face1_face(e, e.dol_dansu[d][1]);
    int danger = 1;
    if (k == 0) {
      danger = 2;
    } else if (k == 1) {
      if (!(f && n >= 3)) danger = is_hogu_edge(e, c, ex[0], ey[0]) ? 1 : 2;
    } else if (k == 2 && !f && n < 4) {
      danger = (is_hogu_edge(e, c, ex[0], ey[0]) || is_hogu_edge(e, c, ex[1], ey[1])) ? 1 : 0;
      for (int i = 0; i < 2; ++i) {
        esc_x[d][i] = ex[i];
        esc_y[d][i] = ey[i];
      }
    }
    e.dol_danger[d] = danger;
  }
  if (valid_dol(dol)) e.dol_danger[dol] = 2;
  auto undecided = [&](int d) {
    return d != dol && e.dol_weight[d] >= 1 && e.dol_stones[d] > 0 && e.dol_danger[d] == 0;
  };
  for (int d = 1; d <= last; ++d) {
    if (!undecided(d)) continue;
    mark_adjacent_danger(e, esc_x[d][0], esc_y[d][0], d);
    mark_adjacent_danger(e, esc_x[d][1], esc_y[d][1], d);
  }
  for (int d = 1; d <= last; ++d) {
    if (!undecided(d)) continue;
    e.dol_danger[d] =
        two_liberty_escape(e, d, esc_x[d][0], esc_y[d][0], esc_x[d][1], esc_y[d][1]) ? 1 : 2;
  }
}

}  // namespace tavik
