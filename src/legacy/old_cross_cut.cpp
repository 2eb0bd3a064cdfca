// Older cross-cut connection values: mending a diagonal link that an enemy stone cuts.
#include <algorithm>

#include "board/board.h"
#include "board/points.h"
#include "board/queries.h"
#include "legacy/old_point_passes.h"

namespace tavik {

namespace {

constexpr int kDiagonals[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// The sum is cut toward zero when stored, so 10 plus 3.7 becomes 13. Points off the board are
// ignored, so callers may pass the neighbours of an edge point.
void add_value(MoveMap map, int x, int y, double v) {
  if (on_board(x, y)) map[x][y] = static_cast<int>(map[x][y] + v);
}

}  // namespace

// Values the point (x,y) where colour c mends a diagonal link cut by an enemy stone.
void old_diagonal_cut_value(GoEngine& e, int x, int y, MoveMap map, int c, float weight) {
  float w = weight;
  double r = 0.01 * (4 - e.strong4_both[x][y]);
  // The searches share found_count and found_list, so the count is cleared before each one and the
  // result is read before the next.
  e.found_count = 0;
  side_dol_cross(e, -c, x, y);
  // Kept because later searches overwrite found_count; it tells a directly found chain from one
  // picked up by the diagonal scan below.
  const bool closed = e.found_count >= 1;
  int d = 0;
  if (e.found_count >= 2) {
    const int f1 = e.found_list[1], f2 = e.found_list[2];
    d = e.dol_ptr(f1)->safety > e.dol_ptr(f2)->safety ? f1 : f2;
  } else if (e.found_count == 1) {
    d = e.found_list[1];
  } else {
    for (const auto& g : kDiagonals)
      if (e.pan[x + g[0]][y + g[1]] == -c && e.pan[x + g[0]][y] == 0 && e.pan[x][y + g[1]] == 0)
        d = e.dol_pan[x + g[0]][y + g[1]];
  }
  if (d != 0) {
    if (e.dol_status[d] == 3) w = static_cast<float>(0.3 * w);
    else if (e.dol_status[d] <= 2) w = 0.0f;
  }
  e.found_count = 0;
  side_dol_cross(e, c, x, y);
  if (e.found_count == 2 && (e.dol_face[e.found_list[1]] <= 2 || e.dol_face[e.found_list[2]] <= 2))
    w = static_cast<float>(1.3 * w);
  e.found_count = 0;
  side_mal_cross(e, c, x, y);
  const int n = std::min(e.found_count, kFoundCap - 1);
  if (n < 2) return;
  int groups[kFoundCap];
  for (int i = 1; i <= n; ++i) groups[i] = e.found_list[i];
  // b: the group with the greatest p_saf above 0; without one, no link toward it is read.
  int b = 0;
  // Starting from 0 with a strict comparison leaves b at 0 when no group has a positive p_saf.
  double best = 0.0;
  for (int i = 1; i <= n; ++i) {
    const double p = e.mal_ptr(groups[i])->p_saf;
    r += p;
    if (p > best) {
      best = p;
      b = groups[i];
    }
  }
  // The cap makes the last branch of the sum below reachable exactly when r is 0.8.
  r = std::min(r, 0.8);
  // The factor is 1 at r = 0.5 and falls to 0.4 at the cap of 0.8.
  if (d == 0 && r > 0.5) w = static_cast<float>(2 * (1 - r) * w);
  double l = 0.0;
  if (n == 2) {
    l = e.mal_ptr(groups[1])->mal_link[groups[2]];
  } else if (b != 0) {
    for (int i = 1; i <= n; ++i)
      if (groups[i] != b && e.mal_ptr(groups[i])->p_saf > 0) l = e.mal_ptr(b)->mal_link[groups[i]];
  }
  double sum = 0.0;
  for (int i = 1; i <= n; ++i) {
    const MalRecord* g = e.mal_ptr(groups[i]);
    const double p = g->p_saf, z = g->size;
    const double k = b == 0 ? 1.0 : groups[i] == b ? 1 - l : 1 - g->mal_link[b];
    // The pieces of h meet: 1.0 up to p = 0.2, 0.4 at 0.4, 0.1 at 0.6 and 0 from 0.7. A group at
    // 0.3 gets 0.7.
    const double h = p < 0.2 ? 1.0 : p < 0.4 ? (0.4 - p) * 3 + 0.4 : p < 0.6 ? (0.6 - p) * 1.5 + 0.1 : p < 0.7 ? 0.7 - p : 0.0;
    // Below the cap, r - p is what the other groups bring plus the small starting term. The
    // coefficient slides from 2 at r = 0.4 to 1.5 at 0.8, and at the cap 0.8 - p takes the place
    // of r - p.
    if (r < 0.4) sum += 2 * (r - p) * z * h * k;
    else if (r < 0.8) sum += ((0.8 - r) * 1.25 + 1.5) * (r - p) * z * h * k;
    else if (p < 0.8) sum += (0.8 - p) * z * h * k * 1.5;
  }
  if (d != 0 && e.dol_ptr(d)->safety > 0.5)
    sum *= 2 * e.mal_ptr(e.mal_dol[d])->saf * (e.dol_ptr(d)->safety - 0.5) + 1;
  const double v = sum * w * 150;
  add_value(map, x, y, v);
  if (d != 0 && closed) return;
  add_value(map, x + 1, y, 0.8 * v);
  add_value(map, x - 1, y, 0.8 * v);
  add_value(map, x, y + 1, 0.8 * v);
  add_value(map, x, y - 1, 0.8 * v);
  if (d != 0 && e.hogu_face[d] > 3) return;
  // Without a cutting chain, the diagonals count only for a link above 0.4; a link of 0.8 gives
  // the full v.
  const double u = d != 0 ? (e.hogu_face[d] == 3 ? 0.75 * v : 1.2 * v) : (l > 0.4 ? (l - 0.4) * v * 2.5 : 0.0);
  constexpr int kShares[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  // A diagonal gets double when the point opposite it across (x,y) holds a stone of c.
  for (const auto& s : kShares)
    add_value(map, x + s[0], y + s[1], e.pan[x - s[0]][y - s[1]] == c ? 2 * u : u);
}

// Values every point where colour c can mend a diagonal link cut by an enemy stone.
void old_point_count_values(GoEngine& e, MoveMap map, int c, float weight) {
  const IntMap& s4 = c == 1 ? e.strong4_black : e.strong4_white;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, e.cur_side) || s4[x][y] < 2) continue;
      bool cut = false;
      for (const auto& g : kDiagonals) {
        const int dx = x + g[0], dy = y + g[1];
        if (e.pan[dx][dy] == -c && e.dol_face[e.dol_pan[dx][dy]] >= 2 && e.pan[dx][y] == c && e.pan[x][dy] == c)
          cut = true;
      }
      if (!cut) continue;
      const bool straight = (e.pan[x - 1][y] == c && e.pan[x + 1][y] == c) || (e.pan[x][y - 1] == c && e.pan[x][y + 1] == c);
      if (s4[x][y] == 2 && straight) continue;
      old_diagonal_cut_value(e, x, y, map, c, weight);
    }
}

}  // namespace tavik
