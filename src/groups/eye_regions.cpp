#include "groups/eye_regions.h"
#include "groups/eye_helpers.h"

#include "board/board.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/point_control.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_reads.h"

namespace tavik {

namespace {

// The four diagonals in the order of the eye tests.
constexpr int kEyeDiag[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// The diagonal count of an eye test: -12 when it ends early, else 0 with the sums.
struct DiagCount {
  bool is_false;
  int base, h, p;
};

// The hogu and control answers of a diagonal point, from the board or from a memo.
struct FreshDiagonals {
  GoEngine& e;
  // The false-eye test tells a count of 4 from more: the count goes on to 5.
  static constexpr int kFalseAt = 5;
  // Whether the opponent of c has a hogu on (x,y).
  bool hogu(int x, int y, int c) const { return is_hogu(e, -c, x, y); }
  // Whether the opponent of c controls (x,y).
  bool controlled(int x, int y, int c) const { return point_controlled(e, x, y, c); }
};

// The same answers, each worked out once and then read from the memo.
struct MemoDiagonals {
  GoEngine& e;
  DiagEyeMemo& memo;
  // Only the eye test reads these answers, and it finds the point false once
  // the count reaches 4: the diagonals after that cannot change it.
  static constexpr int kFalseAt = 4;
  // Whether the opponent of c has a hogu on (x,y).
  bool hogu(int x, int y, int c) const {
    signed char& m = memo.hogu[c == 1 ? 0 : 1][x][y];
    if (m == 0) m = is_hogu(e, -c, x, y) ? 2 : 1;
    return m == 2;
  }
  // Whether the opponent of c controls (x,y).
  bool controlled(int x, int y, int c) const {
    signed char& m = memo.controlled[c == 1 ? 0 : 1][x][y];
    if (m == 0) m = point_controlled(e, x, y, c, memo) ? 2 : 1;
    return m == 2;
  }
};

// The diagonal count of the eye test of (x,y) for colour c.
template <class Diagonals>
DiagCount diagonal_count(GoEngine& e, int x, int y, int c, const Diagonals& diag) {
  DiagCount r{false, 0, 0, 0};
  const int strong = strong_enemy_diagonals(e, x, y, c);
  if (strong >= 2) {
    r.is_false = true;
    return r;
  }
  r.base = strong == 1 ? 2 : 0;
  for (int i = 0; i < 4; ++i) {
    const int dx = x + kEyeDiag[i][0], dy = y + kEyeDiag[i][1];
    if (!on_board(dx, dy)) continue;
    if (e.pan[dx][dy] == c && e.dol_status[e.dol_pan[dx][dy]] == 4) continue;
    if (diag.hogu(dx, dy, c))
      r.h += 2;
    else if (e.diag_hogu_only != 1 && diag.controlled(dx, dy, c))
      r.p += 1;
    if (r.h + r.p + r.base >= Diagonals::kFalseAt) {
      r.is_false = true;
      return r;
    }
  }
  return r;
}

// The diagonal count with the answers read from the board.
DiagCount diagonal_count(GoEngine& e, int x, int y, int c) {
  return diagonal_count(e, x, y, c, FreshDiagonals{e});
}

// Appends a false eye point; a full list takes no more.
void record_false_eye(GoEngine& e, int x, int y) {
  if (e.false_eye_count >= kEyePointCap - 1) return;
  ++e.false_eye_count;
  e.false_eye_x[e.false_eye_count] = x;
  e.false_eye_y[e.false_eye_count] = y;
}

// Own stones beside (x,y) plus its edge sides.
int own_sides(const GoEngine& e, int x, int y, int c) {
  int k = edge_count(x, y);
  each_neighbour(x, y, [&](int nx, int ny) {
    if (on_board(nx, ny) && e.pan[nx][ny] == c) ++k;
  });
  return k;
}

// A point of the edge frame: a steps along the edge from the cell, line l.
struct EdgeFrame {
  int edge;  // 0: x = 1, 1: x = 19, 2: y = 1, 3: y = 19
  int x, y, dir;
  int px(int a, int l) const {
    switch (edge) {
      case 0: return l;
      case 1: return 20 - l;
      default: return x + a * dir;
    }
  }
  int py(int a, int l) const {
    switch (edge) {
      case 2: return l;
      case 3: return 20 - l;
      default: return y + a * dir;
    }
  }
};

}  // namespace

void add_eye_point(GoEngine& e, int x, int y) {
  const int n = e.eye_points1[0];
  if (n >= kEyePointCap - 1) return;
  e.eye_points1[n + 1] = x;
  e.eye_points1[kEyePointCap + n] = y;
  e.eye_points1[0] = n + 1;
}

// Strong enemy stones on the diagonals of (x,y) for colour c, the edge counting one.
int strong_enemy_diagonals(GoEngine& e, int x, int y, int c) {
  const int need = e.eye_read_mode < 2 ? 4 : 3;
  int n = 0;
  for (const auto& d : kEyeDiag) {
    const int dx = x + d[0], dy = y + d[1];
    if (on_board(dx, dy) && e.pan[dx][dy] == -c && e.dol_status[e.dol_pan[dx][dy]] >= need) ++n;
  }
  if (x == 1 || x == 19 || y == 1 || y == 19) ++n;
  return n;
}

// Whether (x,y) is a real, doubtful or false eye of the colour; writes eye_pan.
int false_eye_test(GoEngine& e, int x, int y, int c, int record, int walls) {
  if (!on_board(x, y)) return kEyeFalse;
  const DiagCount d = diagonal_count(e, x, y, c);
  if (d.is_false) {
    e.eye_pan[x][y] = 0;
    return kEyeFalse;
  }
  const int s = d.h + d.p + d.base;
  auto recorded_false = [&]() {
    if (record == 1) record_false_eye(e, x, y);
    e.eye_pan[x][y] = 1;
    return kEyeFalse;
  };
  if (s == 3 && d.p == 3 && walls != 100) {
    if (e.eye_read_mode == 2) {
      if (walls > 2) {
        e.eye_pan[x][y] = 2;
        return kEyeDoubtful;
      }
      return recorded_false();
    }
    if (e.eye_read_mode == 1 || walls > 1) {
      e.eye_pan[x][y] = 2;
      return kEyeDoubtful;
    }
    return recorded_false();
  }
  if (s == 3) {
    e.eye_pan[x][y] = 2;
    return kEyeDoubtful;
  }
  if (s < 2) {
    e.eye_pan[x][y] = 4;
    return kEyeReal;
  }
  if (s == 2) {
    e.eye_pan[x][y] = 3;
    return kEyeReal;
  }
  if (s == 4) return recorded_false();
  e.eye_pan[x][y] = 0;
  return kEyeFalse;
}

namespace {

// The eye test of diag_eye_test with the diagonal answers from diag.
template <class Diagonals>
int diag_eye_test_with(GoEngine& e, int x, int y, int c, const Diagonals& diag) {
  if (!on_board(x, y)) return kEyeFalse;
  const DiagCount d = diagonal_count(e, x, y, c, diag);
  if (d.is_false) return kEyeFalse;
  if (e.diag_hogu_only == 1) return d.base + d.h < 4 ? kEyeReal : kEyeFalse;
  const int s = d.h + d.p + d.base;
  if (s == 3 && d.p == 3) {
    const int k = own_sides(e, x, y, c);
    if (e.eye_read_mode == 2) return k > 2 ? kEyeDoubtful : kEyeFalse;
    if (e.eye_read_mode == 1 || k > 1) return kEyeDoubtful;
    return kEyeFalse;
  }
  if (s == 3) return kEyeDoubtful;
  return s < 3 ? kEyeReal : kEyeFalse;
}

}  // namespace

// The same eye test without writes.
int diag_eye_test(GoEngine& e, int x, int y, int c) {
  return diag_eye_test_with(e, x, y, c, FreshDiagonals{e});
}

// diag_eye_test with eye_read_mode 0, the diagonal answers kept in the memo.
int diag_eye_test(GoEngine& e, int x, int y, int c, DiagEyeMemo& memo) {
  const EyeReadModeZero plain(e);
  return diag_eye_test_with(e, x, y, c, MemoDiagonals{e, memo});
}

// The eye test of a point beside a chain lifted off the board for reading.
int captured_area_eye_test(GoEngine& e, int x, int y, int c) {
  if (!on_board(x, y)) return kEyeFalse;
  const int strong = strong_enemy_diagonals(e, x, y, c);
  if (strong >= 2) return kEyeFalse;
  auto lifted = [&](int px, int py) { return e.pan[px][py] == 0 && e.dol_pan[px][py] != 0; };
  int t = strong == 1 ? 2 : 0;
  for (const auto& d : kEyeDiag) {
    const int dx = x + d[0], dy = y + d[1];
    if (!on_board(dx, dy)) continue;
    if (lifted(dx, y) || lifted(x, dy)) continue;
    if (e.pan[dx][dy] == c && e.dol_status[e.dol_pan[dx][dy]] == 4) continue;
    if (is_hogu(e, -c, dx, dy))
      t += 2;
    else if (point_controlled(e, dx, dy, c))
      t += 1;
  }
  if (t > 2) return t == 3 ? kEyeDoubtful : kEyeFalse;
  return kEyeReal;
}

// The walls of an eye-space point of the group.
int eye_wall_count(GoEngine& e, int x, int y, int mal) {
  const int c = e.color_of_mal[mal];
  if (!on_board(x, y) || e.pan[x][y] != 0 || enemy_beside(e, x, y, c)) return 0;
  int k = 0, m = 0;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (!on_board(nx, ny) || e.pan[nx][ny] != c) return;
    ++k;
    const int g = e.mal_pan[nx][ny];
    if (g == mal) {
      ++m;
    } else if (valid_mal(g) && g != 0 && (e.mal_stones[g] < 5 || e.point_word1 == 1) &&
               e.mal_ptr(mal)->mal_link[g] > 0.45f) {
      ++m;
    }
  });
  if (k >= 1) {
    k = m == 0 ? 0 : k + edge_count(x, y);
  } else {
    k = edge_count(x, y);
  }
  if (k == 0 && mal <= e.real_malnumber) {
    const int enemy8 = c == 1 ? e.strong8_white[x][y] : e.strong8_black[x][y];
    if (e.mal_ptr(mal)->ext_value < 0.1f && e.point_word1 == 1 && e.eye_read_mode == 1 && enemy8 <= 1)
      k = 1;
  }
  return k;
}

// The eye weight of one cell of the group's eye space.
int eye_cell_weight(GoEngine& e, int x, int y, int mal) {
  const int c = e.color_of_mal[mal];
  e.lone_stone_flag = 0;
  const int k = eye_wall_count(e, x, y, mal);
  if (k == 0) return 0;
  const int r = false_eye_test(e, x, y, c, 1, k);
  if (r == kEyeFalse) return 0;
  if (r == kEyeDoubtful) {
    add_eye_point(e, x, y);
    for (const auto& d : kEyeDiag) {
      const int dx = x + d[0], dy = y + d[1];
      if (!on_board(dx, dy) || e.pan[dx][dy] != -c) continue;
      const int dol = e.dol_pan[dx][dy], s = e.dol_status[dol];
      if (s != 0 && s != 4) add_unique_to_list(e.eye_threat_dols, dol);
    }
  }
  const bool real = r == kEyeReal;
  if (real && k == 1 && on_line1(x, y) && edge_eye_pincer_test(e, x, y, mal)) return 1;
  if (real && k == 2 && e.eye_pan[x][y] == 3) {
    auto own = [&](int px, int py) { return on_board(px, py) && e.pan[px][py] == c; };
    if ((own(x - 1, y) && own(x + 1, y)) || (own(x, y - 1) && own(x, y + 1))) return 4;
    if ((x == 1 && own(2, y)) || (x == 19 && own(18, y)) || (y == 1 && own(x, 2)) ||
        (y == 19 && own(x, 18)))
      return 4;
    if (!on_line1(x, y)) return 3;
    if (count_safe_square3(e, x, y, c) >= 3) return 4;
    return edge_count(x, y) == 2 ? 4 : 3;
  }
  switch (k) {
    case 1:
      return real ? 2 : 1;
    case 2:
      return real ? 4 : 2;
    case 3:
      if (real) {
        if (e.lone_stone_flag == 1) e.lone_stone_bonus += 4;
        return 8;
      }
      if (e.lone_stone_flag == 0 && open_side_diag_controlled(e, x, y, mal)) e.fixable_eye_flag = 1;
      return 4;
    default:
      if (e.lone_stone_flag == 1) e.lone_stone_bonus += 4;
      return real ? 12 : 8;
  }
}

// Whether a first-line point is pinched by two strong enemy stones on the second line.
bool edge_eye_pincer_test(GoEngine& e, int x, int y, int mal) {
  const int en = -e.color_of_mal[mal];
  auto strong = [&](int px, int py) {
    return on_board(px, py) && e.pan[px][py] == en && e.dol_status[e.dol_pan[px][py]] == 4 &&
           libs_at(e, px, py) >= 3;
  };
  auto pinched = [&](int ax, int ay, int bx, int by, int fx1, int fy1, int fx2, int fy2) {
    return strong(ax, ay) && strong(bx, by) && empty_point(e, fx1, fy1) && empty_point(e, fx2, fy2);
  };
  if (x == 1 && y >= 3 && y <= 17 && pinched(2, y - 2, 2, y + 2, 1, y - 2, 1, y + 2)) return true;
  if (x == 19 && y >= 3 && y <= 17 && pinched(18, y - 2, 18, y + 2, 19, y - 2, 19, y + 2)) return true;
  if (y == 1 && x >= 3 && x <= 17 && pinched(x - 2, 2, x + 2, 2, x - 2, 1, x + 2, 1)) return true;
  if (y == 19 && x >= 3 && x <= 17 && pinched(x - 2, 18, x + 2, 18, x - 2, 19, x + 2, 19)) return true;
  return false;
}

// Whether an open side of (x,y) is flanked by a point the enemy controls.
bool open_side_diag_controlled(GoEngine& e, int x, int y, int mal) {
  const int c = e.color_of_mal[mal];
  const int sides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& s : sides) {
    const int sx = x + s[0], sy = y + s[1];
    if (!empty_point(e, sx, sy)) continue;
    const int qx = s[1] != 0 ? 1 : 0, qy = s[0] != 0 ? 1 : 0;  // across the side
    for (int k = -1; k <= 1; k += 2) {
      const int fx = sx + k * qx, fy = sy + k * qy;
      if (!on_board(fx, fy)) continue;
      bool candidate = false;
      if (e.pan[fx][fy] == -c) {
        const int d = e.dol_pan[fx][fy];
        const bool safe = e.dol_status[d] == 4 && e.dol_face[d] >= 3;
        candidate = !safe && e.dol_status[d] != 0;
      } else if (e.pan[fx][fy] == 0) {
        candidate = is_hogu_point(e, c, fx, fy);
      }
      if (candidate && point_controlled(e, fx, fy, c)) return true;
    }
  }
  return false;
}

// The weight of a first-line cell raised by 2 where the edge extends the eye space.
int edge_eye_extension_bonus(GoEngine& e, int x, int y, int mal, int w) {
  if (w < 2) return w;
  const int c = e.color_of_mal[mal];
  const MalRecord* r = e.mal_ptr(mal);
  const int edges[4] = {x == 1, x == 19, y == 1, y == 19};
  for (int edge = 0; edge < 4; ++edge) {
    if (!edges[edge]) continue;
    const int along = edge < 2 ? y : x;
    for (int dir = 1; dir >= -1; dir -= 2) {
      if (dir == 1 ? along > 16 : along < 4) continue;
      const EdgeFrame f{edge, x, y, dir};
      auto at = [&](int a, int l) { return e.pan[f.px(a, l)][f.py(a, l)]; };
      auto libs = [&](int a, int l) { return libs_at(e, f.px(a, l), f.py(a, l)); };
      auto enemy_saf = [&](int a, int l) {
        return enemy_strength(e, e.dol_ptr(e.dol_pan[f.px(a, l)][f.py(a, l)])->safety);
      };
      if (at(0, 2) != c || at(1, 2) != 0 || at(1, 1) != 0) continue;
      const int ix = f.px(-1, 1), iy = f.py(-1, 1);
      const float inf = on_board(ix, iy) ? e.force_map[ix][iy] : 0.0f;
      if (!(c == 1 ? inf > 0.35f : inf < -0.35f)) continue;
      if (r->zone[f.px(3, 2)][f.py(3, 2)] != 0) continue;
      // The shape holds: the stones further along decide.
      if (at(2, 2) == -c) return libs(2, 2) >= 3 ? w : w + 2;
      if (at(2, 2) == c) return libs(2, 2) == 1 ? w : w + 2;
      if (at(1, 3) == c && libs(1, 3) >= 2) return w + 2;
      if (at(2, 1) == c && libs(2, 1) >= 2) return w + 2;
      if (at(2, 1) == -c) return enemy_saf(2, 1) <= 0.75f ? w + 2 : w;
      if (at(3, 2) == c) return w + 2;
      if (at(3, 2) == -c) return enemy_saf(3, 2) <= 0.77f ? w + 2 : w;
      if (at(2, 3) == c && libs(2, 3) >= 2) return w + 2;
      if (at(3, 1) != -c) return w + 2;
      return enemy_saf(3, 1) <= 0.77f || at(1, 3) == 0 ? w + 2 : w;
    }
  }
  return w;
}

// Walks the region of candidate cells reached from (x,y) and weighs every cell.
int walk_eye_region(GoEngine& e, int x, int y, int mal) {
  const int c = e.color_of_mal[mal];
  e.region_map[x][y] = 101;
  int sum = 0;
  const int order[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
  for (const auto& o : order) {
    const int nx = x + o[0], ny = y + o[1];
    if (on_board(nx, ny) && e.region_map[nx][ny] == 99) sum += walk_eye_region(e, nx, ny, mal);
  }
  int w = eye_cell_weight(e, x, y, mal);
  if (w >= 8) {
    int walls = edge_count(x, y);
    for (const auto& d : kEyeDiag) {
      const int dx = x + d[0], dy = y + d[1];
      if (!on_board(dx, dy)) continue;
      if (e.pan[dx][dy] == c || is_hogu_edge(e, c, dx, dy)) ++walls;
    }
    if (walls >= 3) {
      const int n = w < 12 ? 1 : 2;
      e.region_eye_cells += n;
      e.mal_eye_cells += n;
    }
  }
  if (w == 0) e.eye_pan[x][y] = 0;
  if (e.eye_read_mode != 2) w = edge_eye_extension_bonus(e, x, y, mal, w);
  if (on_line1(x, y) && w >= 1) e.region_on_edge = 1;
  const int around[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  int weak = 0;
  for (const auto& a : around) {
    const int nx = x + a[0], ny = y + a[1];
    if (!on_board(nx, ny) || e.pan[nx][ny] != c) continue;
    const int d = e.dol_pan[nx][ny];
    if (e.dol_status[d] <= 2 && e.dol_face[d] <= 2) weak = d;
  }
  if (weak != 0) {
    e.region_weak_dol_value += w;
    e.region_weak_dol = weak;
  }
  e.eye_weight_map[x][y] = w;
  return w + sum;
}

// Lowers the values of regions that hold attackable doubtful eye points.
void doubtful_point_region_cut(GoEngine& e, int mal, int* region_value, const int* region_index) {
  const int c = e.color_of_mal[mal];
  auto label = [&](int x, int y) { return region_index[21 * x + y]; };
  for (int k = 1; k <= eye_point_count(e); ++k) {
    const int px = eye_point_x(e, k), py = eye_point_y(e, k);
    if (!on_board(px, py) || e.eye_weight_map[px][py] < 2) continue;
    bool found = false, big = false;
    auto mark_big = [&](int d) {
      if (e.dol_value2[d] >= 20.0f || e.dol_stones[d] >= 4) big = true;
    };
    int chains[kFoundCap];
    e.found_count = 0;
    side_dol_cross_libs(e, c, px, py, 1);
    chains[0] = e.found_count;
    for (int i = 1; i <= e.found_count; ++i) chains[i] = e.found_list[i];
    for (int i = 1; i <= chains[0] && !found; ++i) {
      if (e.eye_read_mode == 1 && is_pe_stone(e, chains[i])) continue;
      found = true;
      mark_big(chains[i]);
    }
    e.found_count = 0;
    side_dol_cross_libs(e, c, px, py, 2);
    chains[0] = e.found_count;
    for (int i = 1; i <= e.found_count; ++i) chains[i] = e.found_list[i];
    for (int i = 1; i <= chains[0] && !found; ++i) {
      const int d = chains[i];
      int lx[2] = {0, 0}, ly[2] = {0, 0};
      two_liberties(e, d, lx, ly);
      const int j = lx[0] == px && ly[0] == py ? 1 : 0;
      const int ax = lx[j], ay = ly[j];
      if (!on_board(ax, ay) || is_hogu_edge(e, c, ax, ay)) continue;
      if (!fmake_do(e, ax, ay, 1, -c, kSlotTrialSeqFirst + 1)) continue;
      if (is_illegal_point(e, px, py, c)) {
        found = true;
      } else if (fmake_do(e, px, py, d, c, kSlotTrialSeqFirst + 2)) {
        const int en = e.dol_pan[ax][ay], own = e.dol_pan[px][py];
        const int elibs = e.dol_face[en];
        if (elibs >= 3) {
          found = true;
        } else if (elibs == 1) {
          found = is_pe_stone(e, en) && e.eye_read_mode != 1;
        } else if (elibs == 2) {
          if (e.dol_face[own] == 1) {
            found = false;
          } else if (e.dol_face[own] == 2) {
            int ox[2] = {0, 0}, oy[2] = {0, 0};
            two_liberties(e, own, ox, oy);
            for (int s = 0; s < 2 && !found; ++s)
              if (e.eye_weight_map[ox[s]][oy[s]] >= 4 && !is_hogu_edge(e, c, ox[1 - s], oy[1 - s]))
                found = true;
          } else {
            found = face2_alive(e, en);
          }
        }
        recover(e, px, py, kSlotTrialSeqFirst + 2);
      }
      recover(e, ax, ay, kSlotTrialSeqFirst + 1);
      if (found) mark_big(d);
    }
    if (!found) continue;
    bool flagged = false;
    for (const auto& d : kEyeDiag) {
      const int dx = px + d[0], dy = py + d[1];
      if (!empty_point(e, dx, dy) || e.eye_pan[dx][dy] > 3 || e.eye_weight_map[dx][dy] < 2) continue;
      if (is_region(label(dx, dy)) && region_value[label(dx, dy)] >= 6) flagged = true;
    }
    if (!flagged && !big) continue;
    int around = 0;
    each_neighbour(px, py, [&](int nx, int ny) {
      if (on_board(nx, ny)) around += e.eye_weight_map[nx][ny];
    });
    int cut = e.eye_weight_map[px][py] - (around < 4 ? around : 4);
    cut = cut < 0 ? 0 : cut > 4 ? 4 : cut;
    const int r = label(px, py);
    if (is_region(r)) {
      region_value[r] -= cut;
      if (region_value[r] < 0) region_value[r] = 0;
    }
  }
}

}  // namespace tavik
