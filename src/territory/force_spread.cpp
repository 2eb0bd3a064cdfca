// The spread of one stone: a kernel that falls off with distance, fixed values
// between a low stone and its edge, and the shadows of the stones in its way,
// which the ring walk of the visible-stone collector picks out.
#include <cmath>
#include <cstdlib>

#include "board/points.h"
#include "territory/force.h"
#include "territory/force_internal.h"

namespace tavik {

namespace {

// Spread by Manhattan distance 0..13; from 14 on it is 0.25 / (d - 4).
constexpr float kSpreadByDistance[14] = {1.0f,  0.76f, 0.58f, 0.45f, 0.36f, 0.28f, 0.2f,
                                         0.13f, 0.08f, 0.06f, 0.05f, 0.04f, 0.035f, 0.03f};

// The fixed values between a stone on line 5, 4, 3 or 2 (counted from its near
// edge) and that edge, on lines 4..1: on the stone's own row, and beside it.
struct EdgeValue {
  float on, beside;
};
constexpr EdgeValue kEdgeValues[6][5] = {
    {},
    {},
    {{}, {1.25f, 1.0f}},                                          // stone on line 2
    {{}, {1.25f, 1.0f}, {1.25f, 1.0f}},                           // line 3
    {{}, {0.9f, 0.6f}, {1.0f, 0.65f}, {1.1f, 0.8f}},              // line 4
    {{}, {0.35f, 0.25f}, {0.5f, 0.35f}, {0.65f, 0.5f}, {0.9f, 0.7f}},  // line 5
};

// The spread of a stone at a point a lines across and b lines along from it,
// before the edge values and the colour: the falloff by Manhattan distance,
// full on the diagonals and down by up to 7/16 along a line.
constexpr float spread_kernel_value(int a, int b) {
  const int d = a + b;
  const int g = a > b ? a - b : b - a;
  float v = d < 14 ? kSpreadByDistance[d] : 0.25f / (d - 4);
  if (g < 8) {
    v = v * (16 - g) / 16;
  } else {
    v = v / 2;
  }
  return v;
}

// The kernel of spread_kernel_value for every offset on the board, [a][b].
struct SpreadKernel {
  float v[19][19];
  constexpr SpreadKernel() : v{} {
    for (int a = 0; a < 19; ++a)
      for (int b = 0; b < 19; ++b) v[a][b] = spread_kernel_value(a, b);
  }
};
constexpr SpreadKernel kSpreadKernel{};

// The kernel times black's scale 0.16, by the offset across (a) and the
// offset along plus 18 (t), so that a row of the board is one run of the table.
struct BlackSpreadRows {
  float v[19][37];
  constexpr BlackSpreadRows() : v{} {
    for (int a = 0; a < 19; ++a)
      for (int t = 0; t < 37; ++t)
        v[a][t] = static_cast<float>(kSpreadKernel.v[a][t < 18 ? 18 - t : t - 18] * 0.16);
  }
};
constexpr BlackSpreadRows kBlackSpreadRows{};

// Writes the edge values for a stone on (x,y) that stands on line `line`
// counted from the x edge (along_x) or the y edge, times scale.
void set_edge_values(GoEngine& e, int x, int y, int line, bool along_x, double scale) {
  const int pos = along_x ? x : y;
  const int row = along_x ? y : x;
  int sign;
  if (pos == line) {
    sign = 1;  // toward line 1
  } else if (pos == 20 - line) {
    sign = -1;  // toward line 19
  } else {
    return;
  }
  for (int t = line - 1; t >= 1; --t) {
    const int p = sign > 0 ? t : 20 - t;
    const EdgeValue& v = kEdgeValues[line][t];
    for (int r = row - 1; r <= row + 1; ++r) {
      const float value = r == row ? v.on : v.beside;
      if (along_x) {
        e.oriented_force[p][r] = value * scale;
      } else {
        e.oriented_force[r][p] = value * scale;
      }
    }
  }
}

}  // namespace

// Writes into oriented_force the spread of a stone of colour cur_side on (x,y).
void spread_force(GoEngine& e, int x, int y) {
  // Every value is the kernel or an edge value times the colour's scale.
  const double scale = e.cur_side * 0.16;
  if (e.cur_side == 1 || e.cur_side == -1) {
    // White's scale is black's negated, and so is every rounded value.
    const float sign = static_cast<float>(e.cur_side);
    for (int i = 1; i <= 19; ++i) {
      const float* row = kBlackSpreadRows.v[std::abs(i - x)] + 18 - y;
      for (int j = 1; j <= 19; ++j) e.oriented_force[i][j] = sign * row[j];
    }
  } else {
    for (int i = 1; i <= 19; ++i) {
      const float* row = kSpreadKernel.v[std::abs(i - x)];
      for (int j = 1; j <= 19; ++j) e.oriented_force[i][j] = row[std::abs(j - y)] * scale;
    }
  }
  for (int line = 5; line >= 2; --line) {
    set_edge_values(e, x, y, line, true, scale);
    set_edge_values(e, x, y, line, false, scale);
  }
}

// Writes the older one-line profile of a stone on the given line into
// profile[1..19]: falloff by distance, fixed values between the stone and a near edge.
void spread_force_old(GoEngine& /*e*/, int line, float profile[20]) {
  for (int i = 1; i <= 19; ++i) {
    const int d = std::abs(i - line);
    profile[i] = d < 14 ? kSpreadByDistance[d] : 0.25f / (d - 4);
  }
  int near = 0;
  int sign = 1;
  if (line >= 2 && line <= 5) {
    near = line;
  } else if (line >= 15 && line <= 18) {
    near = 20 - line;
    sign = -1;
  }
  if (near == 0) return;
  for (int t = near - 1; t >= 1; --t) profile[sign > 0 ? t : 20 - t] = kEdgeValues[near][t].on;
}

// Appends (x,y) to the re-spread list unless it is full; true when appended.
bool append_respread(GoEngine& e, int x, int y) {
  if (e.respread_count + 1 >= kRespreadCap) return false;
  ++e.respread_count;
  e.respread_x[e.respread_count] = x;
  e.respread_y[e.respread_count] = y;
  return true;
}

namespace {

// A listed stone E as the visibility test sees it from the source S: E, the
// step from E to S, E's own product with that step and the distance between
// E and S.
struct ListedStone {
  int x, y, to_sx, to_sy, own;
  float to_s;
};

// The listed stone on (ex,ey) as seen from the source (x,y).
ListedStone listed_from(int x, int y, int ex, int ey) {
  const int to_sx = x - ex, to_sy = y - ey;
  return {ex, ey, to_sx, to_sy, ex * to_sx + ey * to_sy,
          std::sqrt(static_cast<float>(to_sx * to_sx + to_sy * to_sy))};
}

// try_respread_stone with the listed stones as seen from (x,y) in listed[1..respread_count].
int judge_respread_stone(GoEngine& e, int x, int y, int cx, int cy, int ring, int max_count,
                         int black_seen, int white_seen, const ListedStone listed[]) {
  const int c = e.pan[cx][cy];
  if (ring <= 2) return append_respread(e, cx, cy) ? c : 0;
  if (e.respread_count == 0) {
    append_respread(e, cx, cy);  // the first far stone is kept but not counted
    return 0;
  }
  if (e.respread_count >= max_count) return 0;

  float p = 1.0f / (std::abs(x - cx) + std::abs(y - cy));
  // No factor below is larger than 1 in size, so once the share is down to
  // the limit the stone stays hidden.
  const bool late = e.move_number > 10;
  if (late && std::fabs(p) <= 0.015) return 0;
  for (int k = 1; k <= e.respread_count; ++k) {
    const ListedStone& l = listed[k];
    // A listed stone that sees the candidate and the source at less than a right
    // angle (a positive dot product) leaves the share as it is: on this board h
    // then stays below 0.706, so f is 1.
    if (cx * l.to_sx + cy * l.to_sy > l.own) continue;
    const int ex = l.x;
    const int ey = l.y;
    const int to_c2 = (cx - ex) * (cx - ex) + (cy - ey) * (cy - ey);
    const float d1 = std::sqrt(static_cast<float>(to_c2));
    const float d2 = l.to_s;
    // Q: the point at distance d1 from the listed stone on its way to the source.
    const float qx = ex + l.to_sx * d1 / d2;
    const float qy = ey + l.to_sy * d1 / d2;
    const float dx = cx - qx;
    const float dy = cy - qy;
    const int scaled = static_cast<int>(10000 * (dx * dx + dy * dy));
    // sin of half the angle at the listed stone between the candidate and the source.
    const float h = std::sqrt(static_cast<float>(scaled)) / (200 * d1);
    float f;
    if (h < 0.707) {
      continue;  // f is 1: the share stays as it is
    } else if (h < 0.924) {
      f = 1 - (h - 0.707) * 0.5 / 0.217;
    } else {
      f = (1 - h) * 6.6;
    }
    if (to_c2 < 2.5 && f < 0.99) f *= 0.66;
    p *= f;
    // Past the last listed stone a share down to the limit fails the test below.
    if (late && std::fabs(p) <= 0.015) return 0;
  }
  if (c > 0) {
    p -= 0.003 * black_seen;
  } else {
    p -= 0.003 * white_seen;
  }
  if (late && p <= 0.015) return 0;
  return append_respread(e, cx, cy) ? c : 0;
}

}  // namespace

// Judges whether the stone on (cx,cy), met on the given ring around (x,y), is
// visible past the stones already listed; appends it when it is and returns
// its colour, else 0.
int try_respread_stone(GoEngine& e, int x, int y, int cx, int cy, int ring, int max_count,
                       int black_seen, int white_seen) {
  ListedStone listed[kRespreadCap];
  for (int k = 1; k <= e.respread_count; ++k)
    listed[k] = listed_from(x, y, e.respread_x[k], e.respread_y[k]);
  return judge_respread_stone(e, x, y, cx, cy, ring, max_count, black_seen, white_seen, listed);
}

// Fills the re-spread list with the stones visible from (x,y).
void collect_respread_stones(GoEngine& e, int x, int y, int max_count, int max_ring) {
  e.respread_count = 0;
  int black_seen = 0;
  int white_seen = 0;
  // The listed stones as the visibility test sees them from (x,y), kept as they are listed.
  ListedStone listed[kRespreadCap];
  auto visit = [&](int cx, int cy, int r) {
    if (e.pan[cx][cy] == 0) return;
    const int before = e.respread_count;
    const int got =
        judge_respread_stone(e, x, y, cx, cy, r, max_count, black_seen, white_seen, listed);
    if (e.respread_count > before) listed[e.respread_count] = listed_from(x, y, cx, cy);
    if (got == 1) ++black_seen;
    if (got == -1) ++white_seen;
  };
  auto lo = [](int v) { return v < 1 ? 1 : v; };
  auto hi = [](int v) { return v > 19 ? 19 : v; };
  for (int r = 1; r <= max_ring; ++r) {
    if (y - r >= 1)
      for (int i = lo(x - r + 1); i <= hi(x + r); ++i) visit(i, y - r, r);
    if (x + r <= 19)
      for (int j = lo(y - r + 1); j <= hi(y + r); ++j) visit(x + r, j, r);
    if (y + r <= 19)
      for (int i = hi(x + r - 1); i >= lo(x - r); --i) visit(i, y + r, r);
    if (x - r >= 1)
      for (int j = hi(y + r - 1); j >= lo(y - r); --j) visit(x - r, j, r);
    if (e.respread_count >= max_count) break;
  }
}

namespace {

// Which neighbour of the source the blocker is: its shadow darkens further.
// An orthogonal neighbour ahead of the source in the shadow's own direction
// darkens every cell of its shadow, one elsewhere only the cells beyond the source.
enum class Near { kNone, kDiagonal, kOrthogonalAhead, kOrthogonal };

// The points of a shadow: the source S, the blocker B, the forward and lateral
// coordinates of B and S, and the forward steps that stay on the board.
struct ShadowFrame {
  int sx, sy, bx, by;
  int b_fwd, b_lat, s_lat, lat_diff, fwd_diff;
  int fwd_lo, fwd_hi;
  float base;
};

// Multiplies the cell at forward step fwd and lateral point lat by f, and a
// cell behind a neighbouring blocker once more.
template <bool AlongX, int Sign, Near N>
inline void shade_cell(FloatMap& plane, const ShadowFrame& s, int fwd, int lat, float f) {
  const int p = s.b_fwd + Sign * fwd;
  const int i = AlongX ? p : lat;
  const int j = AlongX ? lat : p;
  plane[i][j] *= f;
  if constexpr (N == Near::kDiagonal) {
    plane[i][j] *= 0.701;
  } else if constexpr (N == Near::kOrthogonalAhead) {
    plane[i][j] *= 0.601;
  } else if constexpr (N == Near::kOrthogonal) {
    if ((i - s.sx) * (s.bx - s.sx) + (j - s.sy) * (s.by - s.sy) > 0) plane[i][j] *= 0.601;
  }
}

// The side column of ring r at lateral distance r on the given side of the
// blocker, for the drift d of the shadow's line.
template <bool AlongX, int Sign, Near N, int Side>
inline void shade_side_column(FloatMap& plane, const ShadowFrame& s, int r, int d, float step) {
  constexpr int corner_side = AlongX ? 1 : -1;
  const int lat = s.b_lat + Side * r;
  if (lat < 1 || lat > 19) return;
  int last = Side == corner_side ? r : r - 1;
  int first = -Side * d;
  if (first < -r) first = -r;
  if (first < s.fwd_lo) first = s.fwd_lo;
  if (last > s.fwd_hi) last = s.fwd_hi;
  for (int fwd = first; fwd <= last; ++fwd)
    shade_cell<AlongX, Sign, N>(plane, s, fwd, lat, s.base - (fwd + Side * d + 1) * step);
}

// The shadow behind the blocker, ring by ring out to limit - 1: the row at
// forward step r and the two side columns at lateral distance r. The ranges
// keep every cell on the board, and no cell is met twice.
template <bool AlongX, int Sign, Near N>
void shade_behind(FloatMap& plane, const ShadowFrame& s, int limit) {
  constexpr int corner_side = AlongX ? 1 : -1;
  const int b_lat = s.b_lat;
  // Past the last forward step on the board and both side columns off it, a
  // ring has no cell left.
  int last_ring = s.fwd_hi;
  if (b_lat - 1 > last_ring) last_ring = b_lat - 1;
  if (19 - b_lat > last_ring) last_ring = 19 - b_lat;
  if (limit - 1 < last_ring) last_ring = limit - 1;
  for (int r = 1; r <= last_ring; ++r) {
    const float step = s.base / (2 * r + 1);
    // r * lat_diff / fwd_diff rounded half up: the quotient of small integers
    // lies at least 1 / (2 fwd_diff) from any other half.
    const int k = (2 * r * s.lat_diff + s.fwd_diff) / (2 * s.fwd_diff);
    const int d = b_lat > s.s_lat ? k : -k;  // drift of the line from the source through B
    if (r <= s.fwd_hi) {  // fwd_lo is 0 or less
      // The corner on the corner side is left to its side column.
      int lat_lo = corner_side > 0 ? b_lat - r : b_lat - r + 1;
      int lat_hi = corner_side > 0 ? b_lat + r - 1 : b_lat + r;
      if (lat_lo < 1) lat_lo = 1;
      if (lat_hi > 19) lat_hi = 19;
      const int centre = b_lat + d;
      for (int lat = lat_lo; lat <= lat_hi; ++lat)
        shade_cell<AlongX, Sign, N>(plane, s, r, lat, std::abs(lat - centre) * step);
    }
    shade_side_column<AlongX, Sign, N, 1>(plane, s, r, d, step);
    shade_side_column<AlongX, Sign, N, -1>(plane, s, r, d, step);
  }
}

// shade_behind for the direction and the kind of neighbour.
template <Near N>
void shade_behind_for(FloatMap& plane, const ShadowFrame& s, int limit, bool along_x, int sign) {
  if (along_x) {
    if (sign > 0) {
      shade_behind<true, 1, N>(plane, s, limit);
    } else {
      shade_behind<true, -1, N>(plane, s, limit);
    }
  } else if (sign > 0) {
    shade_behind<false, 1, N>(plane, s, limit);
  } else {
    shade_behind<false, -1, N>(plane, s, limit);
  }
}

// Multiplies oriented_force behind the blocker B = (bx,by) as seen from the
// source S = (sx,sy). The forward direction runs along x (along_x) or y with
// the given sign; the far corner on the +lateral side belongs to the +lateral
// side for the x kernels, the one on the -lateral side to the -lateral side
// for the y kernels.
void cast_shadow(GoEngine& e, int sx, int sy, int bx, int by, int limit, bool along_x, int sign) {
  ShadowFrame s;
  s.sx = sx;
  s.sy = sy;
  s.bx = bx;
  s.by = by;
  s.b_fwd = along_x ? bx : by;
  const int s_fwd = along_x ? sx : sy;
  s.b_lat = along_x ? by : bx;
  s.s_lat = along_x ? sy : sx;
  s.fwd_diff = std::abs(s.b_fwd - s_fwd);
  s.lat_diff = std::abs(s.b_lat - s.s_lat);
  if (s.fwd_diff == 0) return;  // no direction to shadow in

  // An enemy stone shadows a little more than a friendly one.
  s.base = e.pan[sx][sy] == e.pan[bx][by] ? 0.891f : 0.851f;
  const int adx = std::abs(bx - sx);
  const int ady = std::abs(by - sy);
  // The forward steps that stay on the board; cells off the board are left out.
  s.fwd_lo = sign > 0 ? 1 - s.b_fwd : s.b_fwd - 19;
  s.fwd_hi = sign > 0 ? 19 - s.b_fwd : s.b_fwd - 1;
  if (adx == 1 && ady == 1) {
    shade_behind_for<Near::kDiagonal>(e.oriented_force, s, limit, along_x, sign);
  } else if (adx + ady == 1 && sign * (s.b_fwd - s_fwd) > 0) {
    // Every cell of the shadow lies beyond the source: its forward step is 0 or more.
    shade_behind_for<Near::kOrthogonalAhead>(e.oriented_force, s, limit, along_x, sign);
  } else if (adx + ady == 1) {
    shade_behind_for<Near::kOrthogonal>(e.oriented_force, s, limit, along_x, sign);
  } else {
    shade_behind_for<Near::kNone>(e.oriented_force, s, limit, along_x, sign);
  }
}

}  // namespace

// Darkens oriented_force behind the stone on (bx,by), which lies mainly in the
// +x direction from the spreading stone on (sx,sy).
void shadow_toward_plus_x(GoEngine& e, int sx, int sy, int bx, int by, int limit) {
  cast_shadow(e, sx, sy, bx, by, limit, true, 1);
}

// Darkens oriented_force behind the stone on (bx,by), which lies mainly in the
// -x direction from the spreading stone on (sx,sy).
void shadow_toward_minus_x(GoEngine& e, int sx, int sy, int bx, int by, int limit) {
  cast_shadow(e, sx, sy, bx, by, limit, true, -1);
}

// Darkens oriented_force behind the stone on (bx,by), which lies mainly in the
// +y direction from the spreading stone on (sx,sy).
void shadow_toward_plus_y(GoEngine& e, int sx, int sy, int bx, int by, int limit) {
  cast_shadow(e, sx, sy, bx, by, limit, false, 1);
}

// Darkens oriented_force behind the stone on (bx,by), which lies mainly in the
// -y direction from the spreading stone on (sx,sy).
void shadow_toward_minus_y(GoEngine& e, int sx, int sy, int bx, int by, int limit) {
  cast_shadow(e, sx, sy, bx, by, limit, false, -1);
}

// Darkens oriented_force behind the stone on (bx,by), as seen from the stone on
// (sx,sy), with the kernel of the direction in which it lies.
void shadow_from(GoEngine& e, int sx, int sy, int bx, int by, int limit) {
  const int adx = std::abs(bx - sx);
  const int ady = std::abs(by - sy);
  if (bx != sx && ady / adx < 1) {
    if (bx > sx) {
      shadow_toward_plus_x(e, sx, sy, bx, by, limit);
    } else {
      shadow_toward_minus_x(e, sx, sy, bx, by, limit);
    }
  } else if (by > sy) {
    shadow_toward_plus_y(e, sx, sy, bx, by, limit);
  } else {
    shadow_toward_minus_y(e, sx, sy, bx, by, limit);
  }
}

// Writes the spread of a stone of colour cur_side on (x,y) into oriented_force
// and lets every stone of the re-spread list shadow it.
void spread_shadowed_by_list(GoEngine& e, int x, int y) {
  spread_force(e, x, y);
  for (int k = 1; k <= e.respread_count; ++k)
    shadow_from(e, x, y, e.respread_x[k], e.respread_y[k], kShadowLimit);
}

}  // namespace tavik
