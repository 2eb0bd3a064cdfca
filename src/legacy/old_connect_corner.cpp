// Connection values of a point between own chains, and the cut of two enemy
// chains that touch a point from two sides of a corner.
#include <algorithm>

#include "board/board.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "legacy/old_planes.h"
#include "legacy/old_point_passes.h"
#include "links/pair_links.h"
#include "tactics/hogu.h"

namespace tavik {
namespace {

// How much a safe own chain d lends a connection: (saf - 0.12) x 5, at most 1.
double lending(GoEngine& e, int d) {
  return std::min(1.0, (e.mal_ptr(e.mal_dol[d])->saf - 0.12) * 5);
}

bool in_kill_list(GoEngine& e, int d, int x, int y) {
  const DolRecord* r = e.dol_ptr(d);
  for (int i = 1; i <= r->kill_count; ++i)
    if (r->kill_x[i] == x && r->kill_y[i] == y) return true;
  return false;
}


}  // namespace

// What a stone of colour c at (x,y) is worth for joining the weak own groups around it.
int connect_point_value(GoEngine& e, int x, int y, int c) {
  const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  e.found_count = 0;
  side_dol_cross(e, c, x, y);
  const int a1 = e.found_count;
  for (const auto& s : steps) {
    const int qx = x + s[0], qy = y + s[1];
    if (!empty_point(e, qx, qy)) continue;
    side_dol_cross(e, c, qx, qy);
    const int tx = s[0] == 0 ? 1 : 0, ty = s[0] == 0 ? 0 : 1;
    for (int sg : {-1, 1}) {
      const int sx = qx + sg * tx, sy = qy + sg * ty, bx = sx + s[0], by = sy + s[1];
      if (e.pan[sx][sy] == 0 && on_board(bx, by) && e.pan[bx][by] == c) add_found_id(e, e.dol_pan[bx][by]);
    }
  }
  const int a2 = e.found_count;
  for (const auto& s : steps)
    if (empty_point(e, x + s[0], y + s[1])) side_dol_diag(e, c, x + s[0], y + s[1]);
  int own[49];
  const int a3 = old_copy_found(e, own, 49);
  const int n1 = std::min(a1, a3), n2 = std::min(a2, a3);
  double best = 0;
  for (int i = 1; i <= n1; ++i)
    if (e.dol_status[own[i]] == 4 && e.mal_ptr(e.mal_dol[own[i]])->saf > 0.15f) best = std::max(best, lending(e, own[i]));
  e.found_count = 0;
  side_dol_jump_diag(e, -c, x, y);
  int enemy[29];
  const int ne = old_copy_found(e, enemy, 29);
  for (int i = 1; i <= ne; ++i) {
    const int en = enemy[i];
    dol_side_enemy_mals_cross(e, en);
    bool safe_own = false;
    for (int k = 1; k <= e.found_count; ++k) safe_own |= e.mal_ptr(e.found_list[k])->saf > 0.155f;
    if (safe_own && e.dol_status[en] <= 3 && in_kill_list(e, en, x, y)) best = 1.0;
  }
  if (best < 0.9 && !is_illegal_point(e, x, y, c) && fmake_do(e, x, y, 1, c, kSlotTrialSeqFirst + 2)) {
    const int n = e.dol_pan[x][y];
    for (int i = 1; i <= n2 && best < 0.9; ++i) {
      const int d = own[i];
      if (e.dol_status[d] != 4 || e.mal_ptr(e.mal_dol[d])->saf <= 0.15f) continue;
      float l = bamboo_link(e, d, n);
      if (l < 0.95f) l = dol_pair_shape_link(e, d, n);
      if (l < 0.95f) l = jump_link(e, d, n);
      if (l < 0.95f) l = jump_link(e, n, d);
      if (l < 0.95f) l = diagonal_link(e, d, n);
      if (l > 0.95f) best = std::max(best, lending(e, d));
    }
    recover(e, x, y, kSlotTrialSeqFirst + 2);
  }
  if (best <= 0.1) return 0;
  int result = 0;
  for (int i = 1; i <= a3; ++i) {
    const int d = own[i];
    const MalRecord* g = e.mal_ptr(e.mal_dol[d]);
    const bool near = i <= n2;
    if (e.dol_status[d] > 1 && g->saf < 0.15f)
      result = static_cast<int>(result + (0.17 - g->saf) * g->size * best * (near ? 8 : 3.2));
    else if (e.dol_status[d] <= 1)
      result = static_cast<int>(result + (near ? 1.0 : 0.4) * g->size * best);
  }
  return result;
}

// Adds into final_map1 at (x,y) the smaller stake of cutting a three-liberty chain a from its weakest partner beside b.
void corner_cut_stake(GoEngine& e, int x, int y, int a, int b, float weight) {
  auto stake = [&](int d) {
    return static_cast<float>((1 - e.dol_ptr(d)->safety) * e.dol_value[d] * weight * 100);
  };
  for (int side = 0; side < 2; ++side) {
    const int first = side == 0 ? a : b, other = side == 0 ? b : a;
    if (e.dol_face[first] != 3) continue;
    int j = 0;
    float low = 1.0f;
    for (int k = 1; k <= e.dolnumber; ++k)
      if (k != a && k != b && e.dol_stones[k] > 0 && dol_link_at(e, k, other) > 0.1f && e.dol_ptr(k)->safety < low)
        low = e.dol_ptr(k)->safety, j = k;
    if (j == 0) continue;
    e.final_map1[x][y] = static_cast<int>(e.final_map1[x][y] + std::min(stake(first), stake(j)));
  }
}

// Adds into final_map1 at the empty point (x,y) the values of cutting the two enemy chains that touch it from a corner.
void corner_cut_value(GoEngine& e, int x, int y, int c, float weight) {
  const int en = -c;
  const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  int chains[4], n = 0;
  for (const auto& s : steps)
    if (e.pan[x + s[0]][y + s[1]] == en) chains[n++] = e.dol_pan[x + s[0]][y + s[1]];
  if (n != 2 || chains[0] == chains[1]) return;
  const int a = chains[0], b = chains[1];
  if (e.dol_stones[a] != 1 && e.dol_face[a] > 3) return;
  // Enemy points, the corner point, the three own points in order (offsets from (x,y)).
  static constexpr int kCorners[4][6][2] = {
      {{-1, 0}, {0, 1}, {-1, 1}, {1, -1}, {1, 0}, {0, -1}},
      {{1, 0}, {0, 1}, {1, 1}, {-1, -1}, {-1, 0}, {0, -1}},
      {{-1, 0}, {0, -1}, {-1, -1}, {1, 1}, {1, 0}, {0, 1}},
      {{1, 0}, {0, -1}, {1, -1}, {-1, 1}, {-1, 0}, {0, 1}},
  };
  for (const auto& k : kCorners) {
    if (e.pan[x + k[0][0]][y + k[0][1]] != en || e.pan[x + k[1][0]][y + k[1][1]] != en) continue;
    const int cx = x + k[2][0], cy = y + k[2][1];
    if (e.pan[cx][cy] != 0 || !on_board(cx, cy) || is_hogu(e, en, cx, cy)) continue;
    int own = 0;
    for (int i = 3; i < 6 && own == 0; ++i)
      if (e.pan[x + k[i][0]][y + k[i][1]] == c) own = e.dol_pan[x + k[i][0]][y + k[i][1]];
    if (own == 0 || e.dol_face[own] < 4 || e.dol_status[own] != 4) continue;
    corner_cut_stake(e, x, y, a, b, weight);
  }
}

}  // namespace tavik
