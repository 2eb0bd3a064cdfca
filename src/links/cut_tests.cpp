#include "links/cut_tests.h"

#include "board/points.h"
#include "board/queries.h"
#include "tactics/hogu_points.h"

namespace tavik {

namespace {

// The sixteen (stone, point) pairs around a point that the near tests look at:
// the stone's offset, then the offset of the empty point tried next to it.
struct NearPair {
  int sx, sy, qx, qy;
};
constexpr NearPair kNearPairs[16] = {
    {-1, 0, -1, -1}, {-1, 0, -1, 1},   // a stone to the west: the points north and south of it
    {1, 0, 1, -1},   {1, 0, 1, 1},     // to the east
    {0, -1, -1, -1}, {0, -1, 1, -1},   // to the north: the points west and east of it
    {0, 1, -1, 1},   {0, 1, 1, 1},     // to the south
    {-1, -1, -1, 0}, {-1, -1, 0, -1},  // north-west: the west and north neighbours of the point
    {-1, 1, -1, 0},  {-1, 1, 0, 1},    // south-west: west and south
    {1, -1, 1, 0},   {1, -1, 0, -1},   // north-east: east and north
    {1, 1, 1, 0},    {1, 1, 0, 1},     // south-east: east and south
};

// The push or cut at Q = P + (dx,dy) of a stone P of colour c with L liberties.
int cut_block(GoEngine& e, int x, int y, int dx, int dy, int c, int flag, int L, bool weak) {
  // The two directions across the push: north then south for a push west or
  // east, west then east for a push north or south.
  const int s1x = dx != 0 ? 0 : -1, s1y = dx != 0 ? -1 : 0;
  const int s2x = -s1x, s2y = -s1y;
  const int qx = x + dx, qy = y + dy;  // the point pushed into
  const int rx = qx + dx, ry = qy + dy;  // the point beyond it
  const int bx = x - dx, by = y - dy;  // the point behind the stone

  const int own_q = count_safe_cross(e, qx, qy, c);
  if (own_q >= 3 || (own_q == 2 && count_safe_cross(e, qx, qy, -c) == 0)) return 0;
  if (flag == 1) {
    if (e.pan[bx][by] == -c && count_safe_cross(e, x, y, c) < 2) return 0;
    const int k = count_safe_square3(e, bx, by, c);
    if (k == 1) return 0;
    if (k == 2 && count_safe_square3(e, bx, by, -c) >= 5 && !(e.pan[x][y] == c && L >= 4)) return 0;
  }

  // Pincer: enemy stones on both sides of Q, R off the first line.
  const bool r_inside = dx < 0 ? x >= 4 : dx > 0 ? x <= 16 : dy < 0 ? y >= 4 : y <= 16;
  const int side1 = e.pan[qx + s1x][qy + s1y], side2 = e.pan[qx + s2x][qy + s2y];
  if (r_inside && side1 == -c && side2 == -c) {
    const int r = e.pan[rx][ry];
    if (r == c) return 2;
    if (r == 0) {
      const int g1 = cut_side_grade(e, weak, rx + s1x, ry + s1y, c);
      const int g2 = cut_side_grade(e, weak, rx + s2x, ry + s2y, c);
      if (g1 == 2 || g2 == 2) return 2;
      if (g1 == 1 || g2 == 1) return 1;
    }
    if (count_safe_square3_plus(e, rx, ry, -c) < 3 && L >= 4 &&
        libs_at(e, qx + s1x, qy + s1y) < 5 && libs_at(e, qx + s2x, qy + s2y) < 5)
      return 1;
    if (L < 4) return 0;
    if (e.pan[rx + s1x][ry + s1y] == c && libs_at(e, rx + s1x, ry + s1y) >= 3) return 1;
    if (e.pan[rx + s2x][ry + s2y] == c && libs_at(e, rx + s2x, ry + s2y) >= 3) return 1;
    return 0;
  }

  // Hane on one side: an enemy stone beside Q on side t, Q open on side u,
  // an enemy stone beside P on side u. Side s1 is tried first.
  for (int form = 0; form < 2; ++form) {
    const int tx = form == 0 ? s1x : s2x, ty = form == 0 ? s1y : s2y;
    const int ux = -tx, uy = -ty;
    if (e.pan[qx + tx][qy + ty] != -c || e.pan[qx + ux][qy + uy] != 0 ||
        e.pan[x + ux][y + uy] != -c)
      continue;
    const int hane_libs = libs_at(e, qx + tx, qy + ty);
    int k = count_safe_square3(e, qx, qy, -c);
    if (k >= 3 && e.pan[rx][ry] == c) --k;
    if (e.pan[x + tx][y + ty] == -c) --k;
    if (hane_libs < 3) --k;
    if (k < 3) return 2;
    if (k == 3) {
      if (hane_libs > 3) return 1;
      return count_safe_cross(e, rx + tx, ry + ty, -c) > 2 ? 1 : 2;
    }
    if (k == 4) {
      if (count_safe_cross(e, qx, qy, -c) > 1) return 0;
      return count_safe_square3(e, rx + ux, ry + uy, -c) <=
                     count_safe_square3(e, rx + ux, ry + uy, c) + 1
                 ? 1
                 : 0;
    }
    return 0;
  }

  // Both sides of Q open, enemy stones on both sides of P.
  if (side1 == 0 && side2 == 0 && e.pan[x + s1x][y + s1y] == -c &&
      e.pan[x + s2x][y + s2y] == -c) {
    const int k = count_safe_square3(e, qx, qy, -c);
    return k < 4 ? 2 : k == 4 ? 1 : 0;
  }
  return 0;
}

// The worst push or cut next to the stone (x,y), milder by one where the
// answer would make an empty triangle.
int stone_cut_risk_with(GoEngine& e, int x, int y, int c, int flag) {
  if (!on_board(x, y) || e.pan[x][y] == 0 || on_line1(x, y)) return 0;
  int best = 0;
  for (int i = 0; i < 4; ++i) {  // east, west, south, north
    const int qx = x + kSlotX[i], qy = y + kSlotY[i];
    int r = cut_point_test(e, x, y, qx, qy, c, flag);
    if (r >= 1 && count_empty_triangles(e, qx, qy, c) >= 1) --r;
    if (r == 2) return 2;
    if (r > best) best = r;
  }
  return best;
}

}  // namespace

// Whether colour -c can push in or cut at the empty neighbour (x2,y2) of the
// stone (x,y) of the side being cut, c.
int cut_point_test(GoEngine& e, int x, int y, int x2, int y2, int c, int flag) {
  if (!on_board(x, y) || !on_board(x2, y2) || e.pan[x][y] == 0) return 0;
  if (on_line1(x, y) || on_line1(x2, y2)) return 0;
  const int dol = e.dol_pan[x][y];
  const int L = e.dol_face[dol];
  if (L == 1) return 0;
  // A stone of a larger group with three or more liberties needs no closure
  // test behind it.
  if (e.mal_stones[e.mal_pan[x][y]] >= 2 && L >= 3) flag = 0;

  // Cutting next to a cutter's group that is as good as dead is no cut.
  e.found_count = 0;
  side_mal_diag(e, -c, x2, y2);
  for (int i = 1; i <= e.found_count; ++i) {
    const int m = e.found_list[i];
    if (m >= 1 && m <= e.real_malnumber && e.mal_ptr(m)->saf < 0.1) return 0;
  }

  const bool weak = L <= 2 && e.hogu_face[dol] <= 2;
  if (e.pan[x2][y2] != 0) return 0;
  if (!orthogonal_neighbours(x, y, x2, y2)) return 0;
  return cut_block(e, x, y, x2 - x, y2 - y, c, flag, L, weak);
}

// How firmly colour c holds the point (x,y) beside a cut: 0 not at all .. 2 firmly.
int cut_side_grade(GoEngine& e, int weak, int x, int y, int c) {
  if (!on_board(x, y)) return 0;
  const int t = e.pan[x][y];
  if (t == -c && libs_at(e, x, y) >= 2) return 0;
  if (t == c && libs_at(e, x, y) >= 3) return weak ? 1 : 2;
  int score = 0, pressing = 0, pressing_libs = 0;
  for (int i = 0; i < 4; ++i) {  // W, E, N, S
    const int nx = x + kJoinX[i], ny = y + kJoinY[i];
    const int p = e.pan[nx][ny];
    if (p == 0) continue;
    const int libs = libs_at(e, nx, ny);
    if (p == -c && libs >= 3) {
      ++pressing;
      pressing_libs = libs;
    } else if (p == c) {
      score += libs >= 4 ? 2 : libs == 3 ? 1 : 0;
    }
  }
  if (pressing >= 3) return 0;
  if (pressing == 0 || (pressing == 1 && pressing_libs <= 4)) ++score;
  if (weak) return score >= 2 ? 1 : 0;
  return score >= 2 ? 2 : score == 1 ? 1 : 0;
}

// The worst push or cut next to the stone (x,y) of colour c, an empty triangle
// of the answer making it one grade milder.
int stone_cut_risk(GoEngine& e, int x, int y, int c) { return stone_cut_risk_with(e, x, y, c, 1); }

// As stone_cut_risk, without the extra closure tests behind the stone.
int stone_cut_risk_b(GoEngine& e, int x, int y, int c) {
  return stone_cut_risk_with(e, x, y, c, 0);
}

// The first cut of colour -c that may work next to the stones of colour c around (x,y).
int cut_point_near(GoEngine& e, int x, int y, int c) {
  for (const NearPair& p : kNearPairs) {
    const int sx = x + p.sx, sy = y + p.sy;
    if (!on_board(sx, sy) || e.pan[sx][sy] != c) continue;
    const int r = cut_point_test(e, sx, sy, x + p.qx, y + p.qy, c, 1);
    if (r >= 1) return r;
  }
  return 0;
}

// Ages the cut-point list and adds the cuts that work next to the stones of
// colour c around (x,y); clears *flag when one is added.
void mark_cut_points_near(GoEngine& e, int x, int y, int c, int xs[], int ys[], float values[],
                          int* flag) {
  for (int i = 1; i <= xs[0]; ++i) values[i] -= 13.0;
  for (const NearPair& p : kNearPairs) {
    const int sx = x + p.sx, sy = y + p.sy;
    if (!on_board(sx, sy) || e.pan[sx][sy] != c) continue;
    if (cut_point_test(e, sx, sy, x + p.qx, y + p.qy, c, 1) >= 2) {
      add_cut_point(e, x + p.qx, y + p.qy, xs, ys, values);
      *flag = 0;
    }
  }
}

// Lists the cut point (x,y) with value 7.0, or raises its value by 20.0 when listed.
void add_cut_point(GoEngine& /*e*/, int x, int y, int xs[], int ys[], float values[]) {
  bool listed = false;
  for (int i = 1; i <= xs[0]; ++i)
    if (xs[i] == x && ys[i] == y) {
      values[i] += 20.0;
      listed = true;
    }
  if (listed || xs[0] >= kCutPointCap - 1) return;
  const int n = ++xs[0];
  xs[n] = x;
  ys[n] = y;
  values[n] = 7.0f;
}

// How many empty triangles a stone of colour c at (x,y) would make (0..12).
int count_empty_triangles(GoEngine& e, int x, int y, int c) {
  if (!on_board(x, y)) return 0;
  int n = 0;
  // The four 2x2 squares through (x,y): the horizontal neighbour a, the
  // vertical neighbour b and the diagonal point d between them.
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sy = -1; sy <= 1; sy += 2) {
      const int a = e.pan[x + sx][y], b = e.pan[x][y + sy], d = e.pan[x + sx][y + sy];
      if (d == 0 && a == c && b == c) ++n;
      if (b == 0 && a == c && d == c) ++n;
      if (a == 0 && d == c && b == c) ++n;
    }
  return n;
}

// The sum of the cut risks of the chain's stones, stopping once it exceeds 1.
int dol_cut_risk_sum(GoEngine& e, int dol) {
  const int c = e.color_of_dol[dol];
  const DolRecord* r = e.dol_ptr(dol);
  int sum = 0;
  for (int i = 1; i <= e.dol_stones[dol] && sum <= 1; ++i)
    sum += stone_cut_risk_b(e, r->stone_x[i], r->stone_y[i], c);
  return sum;
}

}  // namespace tavik
