#include "groups/point_control.h"
#include "groups/eye_helpers.h"

#include "board/board.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_reads.h"

namespace tavik {

namespace {

// The chain's status, 0 for an empty point.
int status_at(const GoEngine& e, int x, int y) { return e.dol_status[e.dol_pan[x][y]]; }

// The found set copied into a caller's list, count in entry 0.
void copy_found_list(const GoEngine& e, int list[]) {
  const int n = e.found_count < kFoundCap ? e.found_count : kFoundCap - 1;
  list[0] = n;
  for (int i = 1; i <= n; ++i) list[i] = e.found_list[i];
}

// Walls of a point: edge sides plus orthogonal own stones (of chains with at
// least min_libs liberties).
int point_walls(const GoEngine& e, int x, int y, int c, int min_libs) {
  int n = edge_count(x, y);
  each_neighbour(x, y, [&](int nx, int ny) {
    if (on_board(nx, ny) && e.pan[nx][ny] == c && libs_at(e, nx, ny) >= min_libs) ++n;
  });
  return n;
}

// Whether the point holds a stone of colour whose chain has at least `status`.
bool stone_of_status(const GoEngine& e, int x, int y, int colour, int status) {
  return on_board(x, y) && e.pan[x][y] == colour && status_at(e, x, y) >= status;
}

// The edge shapes of a first-line point with an own stone straight inward,
// written for the edge along a (the first-line point p, inward step in, the
// two directions along the edge s): 1 or 0 when a rule decides, -1 otherwise.
int edge_shape_rule(GoEngine& e, int px, int py, int inx, int iny, int sx, int sy, int c) {
  const int en = -c;
  const int ax = px + inx, ay = py + iny;  // the inward own stone
  if (!on_board(ax, ay) || e.pan[ax][ay] != c) return -1;
  const int a_libs = libs_at(e, ax, ay);
  const float a_saf = e.dol_ptr(e.dol_pan[ax][ay])->safety;
  for (int side = -1; side <= 1; side += 2) {
    const int bx = px + side * sx, by = py + side * sy;  // first-line neighbour
    if (!on_board(bx, by)) continue;
    if (e.pan[bx][by] == en) {
      if (a_libs < 3) return 1;
      return edge_enemy_push_safe(e, e.dol_pan[bx][by], px, py) ? 1 : 0;
    }
    const int qx = bx + inx, qy = by + iny;  // second-line point beside the own stone
    if (e.pan[bx][by] == 0 && on_board(qx, qy) && e.pan[qx][qy] == en) {
      if (a_libs < 3) return 1;
      if (e.eye_read_mode == 2 && e.dol_ptr(e.dol_pan[qx][qy])->safety > a_saf) return 1;
      // The point beyond on the other side along the edge.
      const int fx = px - 2 * side * sx, fy = py - 2 * side * sy;
      if (on_board(fx, fy)) {
        const int f = e.pan[fx][fy];
        if (f == c || (f == en && libs_at(e, fx, fy) >= 2)) return 1;
      } else {
        // Next to the corner: the corner point itself must be empty.
        const int cx = px - side * sx, cy = py - side * sy;
        if (on_board(cx, cy) && e.pan[cx][cy] == 0) return 1;
      }
      return 0;
    }
  }
  return -1;
}

// The near-edge rules of the last stage, for the edge along the first line
// where the coordinate across is line (1 or 19) and inward is the step in.
int near_edge_rule(GoEngine& e, int x, int y, bool along_y, int line, int in, int c) {
  const int en = -c;
  // Coordinates: u is across the edge, v along it.
  const int u = along_y ? x : y, v = along_y ? y : x;
  auto px = [&](int uu, int vv) { return along_y ? uu : vv; };
  auto py = [&](int uu, int vv) { return along_y ? vv : uu; };
  auto strong_enemy = [&](int uu, int vv) {
    return stone_of_status(e, px(uu, vv), py(uu, vv), en, 4);
  };
  const int l1 = line, l2 = line + in, l3 = line + 2 * in;
  if (u != l1 && u != l2) return -1;
  if (strong_enemy(l1, v - 1) || strong_enemy(l1, v + 1) || strong_enemy(l2, v - 1) ||
      strong_enemy(l2, v + 1))
    return 1;
  if (u == l2) {
    if (strong_enemy(l3, v)) return 1;
    const int own4 = c == 1 ? e.strong4_black[x][y] : e.strong4_white[x][y];
    if ((strong_enemy(l3, v - 1) || strong_enemy(l3, v + 1)) && own4 < 2) return 1;
    const int tx = px(l3, v), ty = py(l3, v);
    if (e.pan[tx][ty] != 0) return along_y ? -1 : 0;
    const float f = e.force_map[tx][ty];
    if (c == 1 ? f < -0.1f : f > 0.1f) return 1;
    return along_y ? -1 : 0;
  }
  return -1;
}

}  // namespace

float enemy_strength(const GoEngine& e, float safety) {
  if (e.eye_read_mode == 1) return safety - 0.05f;
  if (e.eye_read_mode == 2) return safety + 0.05f;
  return safety;
}

float own_strength(const GoEngine& e, float safety) {
  if (e.eye_read_mode == 1) return safety + 0.05f;
  if (e.eye_read_mode == 2) return safety - 0.05f;
  return safety;
}

namespace {

// The pressure grades of neighbour points, from the board.
struct FreshGrades {
  GoEngine& e;
  // How strongly the opponent of c presses on (x,y).
  int grade(int x, int y, int c) const { return neighbour_control_grade(e, x, y, c); }
};

// The same grades, each worked out once and then read from the memo.
struct MemoGrades {
  GoEngine& e;
  DiagEyeMemo& memo;
  // How strongly the opponent of c presses on (x,y).
  int grade(int x, int y, int c) const {
    signed char& m = memo.grade[c == 1 ? 0 : 1][x][y];
    if (m == 0) m = static_cast<signed char>(neighbour_control_grade(e, x, y, c) + 1);
    return m - 1;
  }
};

// point_controlled with the neighbour grades from grades.
template <class Grades>
bool point_controlled_with(GoEngine& e, int x, int y, int c, const Grades& grades) {
  const int en = -c;
  const int mode = e.eye_read_mode;
  if (!on_board(x, y)) return false;
  // Corners.
  if ((x == 1 || x == 19) && (y == 1 || y == 19)) {
    const int own8 = c == 1 ? e.strong8_black[x][y] : e.strong8_white[x][y];
    if (e.point_word1 != 2 || own8 != 0) return false;
    e.found_count = 0;
    side_dol_jump(e, en, x, y);
    for (int i = 1; i <= e.found_count; ++i) {
      const int d = e.found_list[i];
      if (e.dol_status[d] == 4 && e.dol_face[d] >= 4) return true;
    }
    return false;
  }
  // Occupied points.
  if (e.pan[x][y] != 0) {
    const int s = status_at(e, x, y);
    const bool enemy = e.pan[x][y] == en;
    if (e.husu_weak_dol_flag == 1 && enemy && s == 2) return false;
    if (mode == 2) return enemy && s == 2;
    return enemy && (s == 2 || s == 3);
  }
  if (is_illegal_point(e, x, y, en) || is_hogu(e, c, x, y)) return false;

  // Own chains touching the point.
  int own[kFoundCap];
  e.found_count = 0;
  side_dol_cross(e, c, x, y);
  copy_found_list(e, own);
  for (int i = 1; i <= own[0]; ++i)
    if (e.dol_status[own[i]] == 0) return true;
  for (int i = 1; i <= own[0]; ++i) {
    const int d = own[i], s = e.dol_status[d];
    if (s < 1 || s > 3) continue;
    if (mode == 1 && s == 3 && e.dol_stones[d] == 1) {
      e.lone_stone_flag = 1;
      return false;
    }
    if (is_kill_move(e, d, x, y)) {
      if (e.dol_stones[d] == 2 && e.dol_face[d] == 1) {
        if (point_walls(e, x, y, c, 2) < 3) return true;
      } else {
        return true;
      }
    }
  }
  bool two_lib = false;
  for (int i = 1; i <= own[0]; ++i) {
    const int d = own[i];
    if (e.dol_face[d] != 2) continue;
    two_lib = true;
    if (e.strong4_both[x][y] <= 1 && (point_walls(e, x, y, c, 0) < 2 || e.dol_dansu[d][0] == 0))
      return true;
  }

  // A dead enemy chain beside the point.
  bool dead_enemy = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (on_board(nx, ny) && e.pan[nx][ny] == en && status_at(e, nx, ny) == 0 && libs_at(e, nx, ny) < 5)
      dead_enemy = true;
  });
  if (dead_enemy) return false;

  // Weak enemy chains within reach.
  e.found_count = 0;
  side_dol_diag(e, en, x, y);
  if (e.found_count == 0) {
    if (e.point_word1 == 1 && count_safe_cross(e, x, y, c) + edge_count(x, y) >= 2) return false;
  } else {
    for (int i = 1; i <= e.found_count; ++i) {
      const int d = e.found_list[i], s = e.dol_status[d];
      if (s != 1 && s != 2) continue;
      if (e.point_word1 == 1) return false;
      if (e.point_word1 == 2) return true;
      if (mode == 1) return false;
      if (mode == 2) return true;
      return is_save_move(e, d, x, y);
    }
  }

  // Edge shapes: a first-line point with an own stone straight inward.
  {
    int r = -1;
    if (y == 1) r = edge_shape_rule(e, x, y, 0, 1, 1, 0, c);
    if (r < 0 && y == 19) r = edge_shape_rule(e, x, y, 0, -1, 1, 0, c);
    if (r < 0 && x == 1) r = edge_shape_rule(e, x, y, 1, 0, 0, 1, c);
    if (r < 0 && x == 19) r = edge_shape_rule(e, x, y, -1, 0, 0, 1, c);
    if (r >= 0) return r == 1;
  }

  // Enemy chains touching the point.
  {
    int touch[kFoundCap];
    e.found_count = 0;
    side_dol_cross(e, en, x, y);
    copy_found_list(e, touch);
    for (int i = 1; i <= touch[0]; ++i)
      if (e.dol_status[touch[i]] < 2) return false;
    for (int i = 1; i <= touch[0]; ++i) {
      const int s = e.dol_status[touch[i]];
      if (s == 2 || s == 3) return is_save_move(e, touch[i], x, y);
    }
    const double limit = mode == 1 ? 0.65 : mode == 2 ? 0.55 : 0.6;
    for (int i = 1; i <= touch[0]; ++i) {
      const int d = touch[i];
      if (e.dol_status[d] < 4) continue;
      double v = e.dol_ptr(d)->safety - 0.05 * e.strong4_both[x][y];
      if (two_lib) v += 0.75;
      if (v > limit) return true;
    }
  }

  // Diagonal enemy stones with both sides empty.
  {
    const int t = (mode == 2 || two_lib) ? 3 : 4;
    for (const auto& dg : kDiagonal) {
      const int dx = x + dg[0], dy = y + dg[1];
      if (stone_of_status(e, dx, dy, en, t) && e.pan[dx][y] == 0 && e.pan[x][dy] == 0) return true;
    }
  }

  // While a small chain is lifted for its eye test: the reach of strong enemy stones.
  if (e.small_dol_reading == 1) {
    e.found_count = 0;
    side_dol_jump(e, en, x, y);
    bool any = false;
    for (int i = 1; i <= e.found_count; ++i)
      if (e.dol_status[e.found_list[i]] >= 3) any = true;
    if (!any) return false;
    e.found_count = 0;
    side_dol_cross(e, en, x, y);
    for (int i = 1; i <= e.found_count; ++i)
      if (e.dol_status[e.found_list[i]] >= 3) return true;
    for (int k = 0; k < 4; ++k) {
      const int sx = kStepX[k], sy = kStepY[k], qx = sy != 0 ? 1 : 0, qy = sy != 0 ? 0 : 1;
      const int gx = x + sx, gy = y + sy;
      if (!on_board(gx, gy) || e.pan[gx][gy] != 0) continue;
      if (!stone_of_status(e, x + 2 * sx, y + 2 * sy, en, 3)) continue;
      auto own_at = [&](int px, int py) { return on_board(px, py) && e.pan[px][py] == c; };
      const bool free_plus = !own_at(x + qx, y + qy) && !own_at(gx + qx, gy + qy);
      const bool free_minus = !own_at(x - qx, y - qy) && !own_at(gx - qx, gy - qy);
      if (free_plus || free_minus) return true;
    }
    for (const auto& dg : kDiagonal) {
      const int dx = x + dg[0], dy = y + dg[1];
      if (!stone_of_status(e, dx, dy, en, 3)) continue;
      const bool side1_own = e.pan[dx][y] == c, side2_own = e.pan[x][dy] == c;
      bool spared = false;
      if (side1_own && on_board(x, dy) && count_safe_cross(e, x, dy, c) >= 1) spared = true;
      if (side2_own && on_board(dx, y) && count_safe_cross(e, dx, y, c) >= 1) spared = true;
      if (!spared) return true;
    }
  }

  // The pressure on the point's neighbours.
  {
    int k = two_lib ? 1 : 0;
    each_neighbour(x, y, [&](int nx, int ny) {
      if (on_board(nx, ny)) k += grades.grade(nx, ny, c);
    });
    if (k >= 4) return true;
    if (k < 2) return false;
  }

  if (is_pe_point(e, x, y, en)) {
    if (mode == 1) return false;
    if (mode == 2) return true;
  }

  // Near the edges.
  int r = near_edge_rule(e, x, y, true, 1, 1, c);
  if (r < 0) r = near_edge_rule(e, x, y, true, 19, -1, c);
  if (r < 0) r = near_edge_rule(e, x, y, false, 1, 1, c);
  if (r < 0) r = near_edge_rule(e, x, y, false, 19, -1, c);
  return r == 1;
}

}  // namespace

// Whether the opponent of c holds, can safely play or dominates (x,y).
bool point_controlled(GoEngine& e, int x, int y, int c) {
  return point_controlled_with(e, x, y, c, FreshGrades{e});
}

// point_controlled with eye_read_mode 0, the neighbour grades kept in the memo.
bool point_controlled(GoEngine& e, int x, int y, int c, DiagEyeMemo& memo) {
  const EyeReadModeZero plain(e);
  return point_controlled_with(e, x, y, c, MemoGrades{e, memo});
}

// How strongly the opponent of c presses on the neighbour (x,y) of a tested point.
int neighbour_control_grade(GoEngine& e, int x, int y, int c) {
  const int en = -c;
  const int p = e.pan[x][y];
  if (p == c) {
    const float s = own_strength(e, e.dol_ptr(e.dol_pan[x][y])->safety);
    return s > 0.7f ? 0 : s <= 0.55f ? 2 : 1;
  }
  if (p == en) {
    const float s = enemy_strength(e, e.dol_ptr(e.dol_pan[x][y])->safety);
    return s > 0.75f ? 3 : s > 0.68f ? 2 : s <= 0.6f ? 0 : 1;
  }
  e.found_count = 0;
  side_dol_cross(e, c, x, y);
  const int o = e.found_count;
  const int own_chain = o >= 1 ? e.found_list[1] : 0;
  if (o >= 2 || (o == 1 && on_line1(x, y))) return 0;
  int m = 30, n = on_line1(x, y) ? 1 : 0, chains = 0, seen[4] = {0, 0, 0, 0};
  float s = 1.0f;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (!on_board(nx, ny) || e.pan[nx][ny] != en) return;
    ++n;
    const int d = e.dol_pan[nx][ny];
    for (int i = 0; i < chains; ++i)
      if (seen[i] == d) return;
    seen[chains++] = d;
    int libs = e.dol_face[d];
    if (libs >= 2 && e.dol_dansu[d][0] > 0) libs += 1;
    if (e.dol_status[d] < 2) libs -= 2;
    if (libs < m) m = libs;
    if (e.dol_ptr(d)->safety < s) s = e.dol_ptr(d)->safety;
  });
  if (n == 1 && chains == 1) {
    if (m <= 2) return 0;
    if (o == 0) {
      const float v = enemy_strength(e, s);
      return v > 0.83f ? 3 : v > 0.78f ? 2 : v > 0.73f ? 1 : 0;
    }
    const float d = enemy_strength(e, s - e.dol_ptr(own_chain)->safety);
    return d > 0.05f ? 3 : d > -0.05f ? 2 : d > -0.15f ? 1 : 0;
  }
  if (n == 0 || (n == 1 && chains == 0)) {
    if (o == 0) {
      double f = c == 1 ? -e.white_force_sum[x][y] - 0.3 * e.black_force_sum[x][y]
                        : 0.3 * e.white_force_sum[x][y] + e.black_force_sum[x][y];
      if (e.eye_read_mode == 1) f -= 0.02;
      if (e.eye_read_mode == 2) f += 0.02;
      return f > 0.1 ? 3 : f > 0.06 ? 2 : f > 0.03 ? 1 : 0;
    }
    const float v = own_strength(e, e.dol_ptr(own_chain)->safety);
    return v > 0.7f ? 0 : v <= 0.55f ? 2 : 1;
  }
  if (o == 1) {
    if (e.dol_face[own_chain] > m && m < 3) return 0;
    const float d = enemy_strength(e, s - e.dol_ptr(own_chain)->safety);
    return d > 0.1f ? 3 : d > 0.0f ? 2 : d > -0.1f ? 1 : 0;
  }
  if (m >= 3 || s > 0.95f) return 4;
  if (m != 2) return 0;
  if (n != 2) return 4;
  return on_line1(x, y) ? 3 : 4;
}

// Whether the enemy chain beside the first-line point (x,y) can push in there safely.
bool edge_enemy_push_safe(GoEngine& e, int dol, int x, int y) {
  if (e.dol_status[dol] != 4) return false;
  if (e.dol_face[dol] < 3 && e.hogu_face[dol] < 3) return false;
  if (e.level < 4 || e.in_life_by_eyes == 0 || e.dol_face[dol] >= 4) return true;
  const int colour = e.color_of_dol[dol];
  const int n = make_face1(e, colour, x, y);
  if (n < 2) return false;
  if (n >= 3) return true;
  if (!fmake_do(e, x, y, dol, colour, kSlotCornerTest)) return false;
  const bool alive = Is_face2_alive(e, e.dol_pan[x][y]);
  recover(e, x, y, kSlotCornerTest);
  return alive;
}

// Whether (x,y) is an empty point beside a living group of colour c.
bool next_to_living_mal(GoEngine& e, int x, int y, int c) {
  if (!empty_point(e, x, y)) return false;
  auto living = [&](int px, int py) {
    if (!on_board(px, py) || e.pan[px][py] != c || libs_at(e, px, py) < 3) return false;
    return dol_group_saf(e, e.dol_pan[px][py]) > 0.15f;
  };
  bool found = false;
  each_neighbour(x, y, [&](int nx, int ny) { found = found || living(nx, ny); });
  if (found) return true;
  for (const auto& dg : kDiagonal) {
    const int dx = x + dg[0], dy = y + dg[1];
    if (living(dx, dy) && e.pan[dx][y] == 0 && e.pan[x][dy] == 0) return true;
  }
  return false;
}

}  // namespace tavik
