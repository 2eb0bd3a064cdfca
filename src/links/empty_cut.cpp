#include "links/empty_cut.h"

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "links/cut_tests.h"
#include "tactics/hogu.h"
#include "tactics/hogu_face.h"

namespace tavik {

namespace {

// The liberties of the chain on (x,y).
int libs_on(const GoEngine& e, int x, int y) { return e.dol_face[e.dol_pan[x][y]]; }

// Whether (x,y) holds colour c with a chain of at least n liberties.
bool holds_with_libs(const GoEngine& e, int x, int y, int c, int n) {
  return on_board(x, y) && e.pan[x][y] == c && libs_on(e, x, y) >= n;
}

// A first-line point next to a c stone of 3+ liberties, with two enemy chains
// of 2+ liberties around it: 1 when the cut may work there, else 0.
int edge_shape(GoEngine& e, int x, int y, int c) {
  const bool inner = (x == 1 && holds_with_libs(e, 2, y, c, 3)) || (x == 19 && holds_with_libs(e, 18, y, c, 3)) ||
                     (y == 1 && holds_with_libs(e, x, 2, c, 3)) || (y == 19 && holds_with_libs(e, x, 18, c, 3));
  if (!inner) return 0;
  e.found_count = 0;
  side_dol_diag(e, -c, x, y);
  int strong = 0;
  for (int i = 1; i <= e.found_count; ++i) strong += e.dol_face[e.found_list[i]] >= 2;
  return strong >= 2 ? 1 : 0;
}

// The 2x2 exchange: two strong cutter stones around the point and a cutter
// chain of two liberties with no capture at hand; 2 when a neighbour lets both
// colours in, else 0.
int exchange_2x2(GoEngine& e, int x, int y, int c) {
  if (count_safe_square3(e, x, y, -c) != 2) return 0;
  e.found_count = 0;
  side_dol_cross(e, -c, x, y);
  bool short_chain = false;
  for (int i = 1; i <= e.found_count; ++i) {
    const int d = e.found_list[i];
    if (e.dol_face[d] == 2 && e.dol_dansu[d][0] == 0) short_chain = true;
  }
  if (!short_chain) return 0;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kJoinX[i], ny = y + kJoinY[i];  // W, E, N, S
    if (empty_point(e, nx, ny) && count_safe_cross(e, nx, ny, -c) >= 1 && count_safe_cross(e, nx, ny, c) >= 1)
      return 2;
  }
  return 0;
}

// The first cut test of a c stone next to the point, in the order E, W, S, N, that reports a cut.
int stone_side_cuts(GoEngine& e, int x, int y, int c) {
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kSlotX[i], ny = y + kSlotY[i];  // E, W, S, N
    if (!on_board(nx, ny) || e.pan[nx][ny] != c) continue;
    const int r = cut_point_test(e, nx, ny, x, y, c, 0);
    if (r >= 1) return r;
  }
  return 0;
}

// Steps 1 to 5 of the cut test; -1 when none of them decides.
int cut_test_steps(GoEngine& e, int x, int y, int c) {
  if (!empty_point(e, x, y)) return 0;
  const bool first_line = x == 1 || x == 19 || y == 1 || y == 19;
  if (first_line) {
    if (edge_shape(e, x, y, c) == 1) return 1;
    return 0;
  }
  if (is_hogu_edge(e, -c, x, y)) return 0;
  if (exchange_2x2(e, x, y, c) == 2) return 2;
  const int r = stone_side_cuts(e, x, y, c);
  return r >= 1 ? r : -1;
}

// Whether a stone of the chain's colour on each of its two liberties reaches 4
// liberties: the number of liberties where it does (0, 1 or 2).
int strong_extensions(GoEngine& e, int a) {
  find_dol_free_side_point(e, a, 2);
  const int n = e.point_list.count < 2 ? e.point_list.count : 2;
  int lx[2] = {0, 0}, ly[2] = {0, 0};
  for (int i = 0; i < n; ++i) {
    lx[i] = e.point_list.x[i + 1];
    ly[i] = e.point_list.y[i + 1];
  }
  int strong = 0;
  for (int i = 0; i < n; ++i) strong += make_face1(e, e.color_of_dol[a], lx[i], ly[i]) >= 4;
  return strong;
}

// One diagonal cross-cut: c on the diagonal point (dx,dy), -c on the two
// points (bx,by), (ex,ey) between it and (x,y), and the two opposite
// neighbours (p1, p2) of (x,y). The cut grade, or -1 when the shape decides nothing.
int cross_cut(GoEngine& e, int dx, int dy, int bx, int by, int ex, int ey, int p1x, int p1y, int p2x,
              int p2y, int c) {
  if (!on_board(dx, dy) || e.pan[dx][dy] != c) return -1;
  if (!on_board(bx, by) || e.pan[bx][by] != -c || !on_board(ex, ey) || e.pan[ex][ey] != -c) return -1;
  const int a = e.dol_pan[dx][dy], b = e.dol_pan[bx][by], ee = e.dol_pan[ex][ey];
  const int la = e.dol_face[a];
  if (la < 2) return -1;
  if (e.dol_face[b] < 3 && e.dol_face[ee] < 3) return 2;
  const int h = find1hoguface(e, a, 10);
  const int t = (holds_with_libs(e, p1x, p1y, c, 3) || holds_with_libs(e, p2x, p2y, c, 3)) ? 1 : 0;
  if (la != 2 || h > la) {
    if (e.dol_face[b] <= la && find1hoguface(e, b, 10) <= h) return t + 1;
    if (e.dol_face[ee] <= la && find1hoguface(e, ee, 10) <= h) return t + 1;
    return t == 1 ? 1 : -1;
  }
  const int strong = strong_extensions(e, a);
  if (strong == 0) return -1;
  const bool loose = e.dol_face[b] > 3 || e.dol_face[ee] > 3 || find1hoguface(e, b, 4) > 3 ||
                     find1hoguface(e, ee, 4) > 3;
  if (strong == 2) {
    if (loose) return t == 1 ? 1 : -1;
    return t + 1;
  }
  return (t == 1 && !loose) ? 1 : -1;
}

}  // namespace

// How well colour -c cuts c's shape at the empty (x,y): 2 works, 1 may work, 0 not.
int empty_cut_test(GoEngine& e, int x, int y, int c) {
  const int r = cut_test_steps(e, x, y, c);
  if (r >= 0) return r;
  // NW, SW, NE, SE: the horizontal point between first, then the vertical one.
  const int shapes[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  for (const auto& s : shapes) {
    const int sx = s[0], sy = s[1];
    const int g = cross_cut(e, x + sx, y + sy, x + sx, y, x, y + sy, x - sx, y, x, y - sy, c);
    if (g >= 0) return g;
  }
  return 0;
}

// As empty_cut_test, without the diagonal cross-cuts.
int empty_cut_test_quick(GoEngine& e, int x, int y, int c) {
  const int r = cut_test_steps(e, x, y, c);
  return r >= 0 ? r : 0;
}

// A weak group's safety raised by the cutting points beside it that threaten the enemy groups there.
float mal_cut_weakness(GoEngine& e, int mal, float v) {
  if (v > 0.2f) return v;
  if (!valid_mal(mal)) return v;
  const int c = e.color_of_mal[mal];
  const MalRecord* r = e.mal_ptr(mal);
  static constexpr float kByStones[5] = {0.1f, 0.08f, 0.06f, 0.04f, 0.02f};
  float sum = 0.0f;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (r->zone[x][y] != 2) continue;
      const int g = empty_cut_test(e, x, y, c);
      if (g < 1) continue;
      e.point_list.count = 0;
      add_point_faces2(e, x, y);
      float f = -1.0f;
      for (int i = 1; i <= e.point_list.count; ++i) {
        const int px = e.point_list.x[i], py = e.point_list.y[i];
        if (r->zone[px][py] != 0) continue;
        const float force = static_cast<float>(c) * e.force_map[px][py];
        if (force > f) f = force;
      }
      f += 1.2f;
      if (f > 1.0f) f = 1.0f;
      e.found_count = 0;
      side_mal_diag(e, -c, x, y);
      for (int i = 1; i <= e.found_count; ++i) {
        const int stones = e.mal_stones[e.found_list[i]];
        const int k = stones <= 3 ? (stones < 1 ? 0 : stones - 1) : (stones < 6 ? 3 : 4);
        float add = f * kByStones[k];
        if (g == 1) add *= 0.5f;
        sum += add;
      }
    }
  if (sum > 0.2f) sum = 0.15f;
  else if (sum > 0.1f) sum = (sum - 0.1f) * 0.5f + 0.1f;
  const float out = v + sum;
  return out > 0.2f ? 0.2f : out;
}

}  // namespace tavik
