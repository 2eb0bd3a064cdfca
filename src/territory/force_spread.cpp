// The spread of one stone: a kernel that falls off with distance, fixed values
// between a low stone and its edge, and the shadows of the stones in its way,
// which the ring walk of the visible-stone collector picks out.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The square root of the count v taken as a float, rounded as std::sqrt
// rounds it; v is never below 0 here, so the square root instruction serves
// without the error path. The count is turned into a float in the register
// the root is taken in, as static_cast rounds it.
inline float root_of(int v) {
#if defined(__SSE2__)
  return _mm_cvtss_f32(_mm_sqrt_ss(_mm_cvtsi32_ss(_mm_setzero_ps(), v)));
#else
  return std::sqrt(static_cast<float>(v));
#endif
}

// A listed stone E as the visibility test sees it from the source S: E, the
// step from E to S, E's own product with that step and the distance between
// E and S, with E and the step also as floats (every coordinate is exact there).
struct ListedStone {
  int x, y, to_sx, to_sy, own;
  float to_s;
  float fx, fy, f_to_sx, f_to_sy;
};

// The listed stone on (ex,ey) as seen from the source (x,y).
ListedStone listed_from(int x, int y, int ex, int ey) {
  const int to_sx = x - ex, to_sy = y - ey;
  return {ex,
          ey,
          to_sx,
          to_sy,
          ex * to_sx + ey * to_sy,
          std::sqrt(static_cast<float>(to_sx * to_sx + to_sy * to_sy)),
          static_cast<float>(ex),
          static_cast<float>(ey),
          static_cast<float>(to_sx),
          static_cast<float>(to_sy)};
}

// 1 / d for the Manhattan distances d between two points of the padded board.
struct InverseDistances {
  float v[41];
  constexpr InverseDistances() : v{} {
    for (int d = 1; d <= 40; ++d) v[d] = 1.0f / d;
  }
};
constexpr InverseDistances kInverseDistance{};

// The limit of the visibility test past the stones of a colour already seen:
// a share p less seen stones, as the test takes it (float(p - 0.003 seen) in
// double), is down to 0.015 exactly when p is v[seen] or less. The share less
// the stones rises with p, so the shares down to the limit are those up to the
// largest one that is, found here over the bit patterns of the floats from 0 to 1.
struct SeenLimits {
  float v[kRespreadCap];
  constexpr SeenLimits() : v{} {
    for (int seen = 0; seen < kRespreadCap; ++seen) {
      std::uint32_t lo = 0, hi = std::bit_cast<std::uint32_t>(1.0f);  // down at lo, not at hi
      while (hi - lo > 1) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (static_cast<float>(std::bit_cast<float>(mid) - 0.003 * seen) <= 0.015) {
          lo = mid;
        } else {
          hi = mid;
        }
      }
      v[seen] = std::bit_cast<float>(lo);
    }
  }
};
constexpr SeenLimits kSeenLimits{};

// try_respread_stone with the listed stones as seen from (x,y) in
// listed[1..respread_count]; inline in the collector's ring walk, which meets
// most stones of the board.
[[gnu::always_inline]] inline int judge_respread_stone(GoEngine& e, int x, int y, int cx, int cy,
                                                     int ring, int max_count, int black_seen,
                                                     int white_seen, const ListedStone listed[]) {
  const int c = e.pan[cx][cy];
  if (ring <= 2) return append_respread(e, cx, cy) ? c : 0;
  if (e.respread_count == 0) {
    append_respread(e, cx, cy);  // the first far stone is kept but not counted
    return 0;
  }
  if (e.respread_count >= max_count) return 0;

  // The share starts at 1 / d, at least 1/40, above the limit below.
  float p = kInverseDistance.v[std::abs(x - cx) + std::abs(y - cy)];
  // After move 10 a stone stays hidden when its share less the stones of its
  // colour already seen is down to 0.015: when the share is down to the seen
  // limit (earlier no share is).
  const int seen = c > 0 ? black_seen : white_seen;
  const float limit =
      e.move_number > 10 ? kSeenLimits.v[seen] : -std::numeric_limits<float>::infinity();
  // No factor below is larger than 1 in size and the share stays at 0 or
  // above (a factor below 0 leaves it within the limit), so once the share
  // is down to the limit the stone stays hidden.
  if (p <= limit) return 0;
  const float fcx = static_cast<float>(cx);
  const float fcy = static_cast<float>(cy);
  for (int k = 1; k <= e.respread_count; ++k) {
    const ListedStone& l = listed[k];
    // A listed stone that sees the candidate and the source at less than a right
    // angle (a positive dot product) leaves the share as it is: on this board h
    // then stays below 0.706, so f is 1.
    if (cx * l.to_sx + cy * l.to_sy > l.own) continue;
    const int ex = l.x;
    const int ey = l.y;
    const int to_c2 = (cx - ex) * (cx - ex) + (cy - ey) * (cy - ey);
    const float d1 = root_of(to_c2);
    const float d2 = l.to_s;
    // Q: the point at distance d1 from the listed stone on its way to the source.
    const float qx = l.fx + l.f_to_sx * d1 / d2;
    const float qy = l.fy + l.f_to_sy * d1 / d2;
    const float dx = fcx - qx;
    const float dy = fcy - qy;
    const int scaled = static_cast<int>(10000 * (dx * dx + dy * dy));
    // sin of half the angle at the listed stone between the candidate and the source.
    const float h = root_of(scaled) / (200 * d1);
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
    if (p <= limit) return 0;
  }
  if (p <= limit) return 0;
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

// Up to this move the board is sparse enough that the ring walk finds its
// stones from bit masks of the board rather than point by point.
constexpr int kSparseWalkMoves = 60;

// Fills the re-spread list with the stones visible from (x,y).
void collect_respread_stones(GoEngine& e, int x, int y, int max_count, int max_ring) {
  e.respread_count = 0;
  int black_seen = 0;
  int white_seen = 0;
  // The listed stones as the visibility test sees them from (x,y), kept as they are listed.
  ListedStone listed[kRespreadCap];
  auto visit = [&](int cx, int cy, int r) {
    const int before = e.respread_count;
    const int got =
        judge_respread_stone(e, x, y, cx, cy, r, max_count, black_seen, white_seen, listed);
    if (e.respread_count > before) listed[e.respread_count] = listed_from(x, y, cx, cy);
    if (got == 1) ++black_seen;
    if (got == -1) ++white_seen;
  };
  auto lo = [](int v) { return v < 1 ? 1 : v; };
  auto hi = [](int v) { return v > 19 ? 19 : v; };
  if (e.move_number > kSparseWalkMoves) {
    // Every point of each side of a ring in its order, the empty ones passed over.
    for (int r = 1; r <= max_ring; ++r) {
      if (y - r >= 1)
        for (int i = lo(x - r + 1); i <= hi(x + r); ++i)
          if (e.pan[i][y - r] != 0) visit(i, y - r, r);
      if (x + r <= 19)
        for (int j = lo(y - r + 1); j <= hi(y + r); ++j)
          if (e.pan[x + r][j] != 0) visit(x + r, j, r);
      if (y + r <= 19)
        for (int i = hi(x + r - 1); i >= lo(x - r); --i)
          if (e.pan[i][y + r] != 0) visit(i, y + r, r);
      if (x - r >= 1)
        for (int j = hi(y + r - 1); j >= lo(y - r); --j)
          if (e.pan[x - r][j] != 0) visit(x - r, j, r);
      if (e.respread_count >= max_count) break;
    }
    return;
  }
  // On a sparse board the stones alone, bit j of rows[i] and bit i of cols[j]
  // for a stone on (i,j): each side of a ring visits its stones in the same
  // order as the walk over every point.
  std::uint32_t rows[21] = {};
  std::uint32_t cols[21] = {};
  for (int i = 1; i <= 19; ++i) {
    std::uint32_t row = 0;
#if defined(__SSE2__)
    for (int j = 1; j <= 17; j += 4) {
      const __m128i cells = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&e.pan[i][j]));
      const int empty = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(cells, _mm_setzero_si128())));
      row |= static_cast<std::uint32_t>(~empty & 0xF) << j;
    }
    row &= 0xFFFFEu;  // points 1..19
#else
    for (int j = 1; j <= 19; ++j)
      if (e.pan[i][j] != 0) row |= 1u << j;
#endif
    rows[i] = row;
    for (std::uint32_t m = row; m != 0; m &= m - 1) cols[std::countr_zero(m)] |= 1u << i;
  }
  // The bits first..last of m, from the lowest up or from the highest down.
  auto span = [](std::uint32_t m, int first, int last) {
    return first > last ? 0u : m & ((2u << last) - 1) & ~((1u << first) - 1);
  };
  for (int r = 1; r <= max_ring; ++r) {
    if (y - r >= 1)
      for (std::uint32_t m = span(cols[y - r], lo(x - r + 1), hi(x + r)); m != 0; m &= m - 1)
        visit(std::countr_zero(m), y - r, r);
    if (x + r <= 19)
      for (std::uint32_t m = span(rows[x + r], lo(y - r + 1), hi(y + r)); m != 0; m &= m - 1)
        visit(x + r, std::countr_zero(m), r);
    if (y + r <= 19)
      for (std::uint32_t m = span(cols[y + r], lo(x - r), hi(x + r - 1)); m != 0;) {
        const int i = 31 - std::countl_zero(m);
        m &= ~(1u << i);
        visit(i, y + r, r);
      }
    if (x - r >= 1)
      for (std::uint32_t m = span(rows[x - r], lo(y - r), hi(y + r - 1)); m != 0;) {
        const int j = 31 - std::countl_zero(m);
        m &= ~(1u << j);
        visit(x - r, j, r);
      }
    if (e.respread_count >= max_count) break;
  }
}

namespace {

// The most rings of a shadow that can reach the board from a blocker on the
// padded board.
constexpr int kShadowRings = 20;

// The step of ring r of a shadow, base / (2r + 1), for a friendly blocker
// (base 0.891, row 0) and an enemy one (0.851, row 1).
struct ShadowSteps {
  float v[2][kShadowRings + 1];
  constexpr ShadowSteps() : v{} {
    for (int r = 1; r <= kShadowRings; ++r) {
      v[0][r] = 0.891f / (2 * r + 1);
      v[1][r] = 0.851f / (2 * r + 1);
    }
  }
};
constexpr ShadowSteps kShadowSteps{};

// The most lateral distance from the drifting line that a row of ring r meets
// when the drift stays within r: 2r.
constexpr int kRowSpan = 2 * kShadowRings;

// The factors of ring r, worked out once with the same float products: the
// side factor base - m step for m = 0 .. 2r + 1, and the row factor |a| step
// for the lateral distance a = -2r .. 2r (at a + kRowSpan). A shadow whose
// drift stays within its ring (its blocker lies no further to the side than
// ahead, as every shadow of shadow_from) reads only these.
// Each row of factors has three cells of room past its last factor, which a
// run of neighbouring cells reads (and leaves unused) in its last four.
constexpr int kSideWidth = 2 * kShadowRings + 2 + 3;
constexpr int kRowWidth = 2 * kRowSpan + 1 + 3;
struct ShadowFactors {
  float side[2][kShadowRings + 1][kSideWidth];
  float row[2][kShadowRings + 1][kRowWidth];
  constexpr ShadowFactors() : side{}, row{} {
    const float bases[2] = {0.891f, 0.851f};
    for (int f = 0; f < 2; ++f)
      for (int r = 1; r <= kShadowRings; ++r) {
        const float step = kShadowSteps.v[f][r];
        for (int m = 0; m <= 2 * r + 1; ++m) side[f][r][m] = bases[f] - m * step;
        for (int a = -2 * r; a <= 2 * r; ++a) row[f][r][a + kRowSpan] = (a < 0 ? -a : a) * step;
      }
  }
};
constexpr ShadowFactors kShadowFactors{};

// The drift of ring r of a shadow whose blocker lies lat lines to the side of
// its source and fwd lines ahead, lat no larger than fwd: r lat / fwd rounded
// half up, the integer quotient (2 r lat + fwd) / (2 fwd), at [fwd][lat][r].
struct ShadowDrifts {
  unsigned char v[kShadowRings + 1][kShadowRings + 1][kShadowRings + 1];
  constexpr ShadowDrifts() : v{} {
    for (int fwd = 1; fwd <= kShadowRings; ++fwd)
      for (int lat = 0; lat <= fwd; ++lat)
        for (int r = 0; r <= kShadowRings; ++r)
          v[fwd][lat][r] = static_cast<unsigned char>((2 * r * lat + fwd) / (2 * fwd));
  }
};
constexpr ShadowDrifts kShadowDrifts{};

// A shadow: the lateral point b_lat of the blocker, its lateral and forward
// distances from the source, the side toward which the shadow drifts, the
// forward steps fwd_lo..fwd_hi that stay on the board, the plane cell of
// forward step 0 and lateral point 0, and the extra factor that a cell whose
// forward step is extra_fwd_max or less takes behind a blocker next to the source.
struct ShadowFrame {
  int b_lat, lat_diff, fwd_diff, drift_sign;
  int fwd_lo, fwd_hi;
  float* origin;
  float base;
  const float* steps;  // the step of each ring
  // The drift of each ring from kShadowDrifts, read when the drift stays within every ring.
  const unsigned char* drifts;
  // The factor tables of the blocker's kind, read when the drift stays within
  // every ring; else (a blocker further to the side than ahead) the factors
  // are worked out run by run.
  const float (*side)[kSideWidth];
  const float (*row)[kRowWidth];
  int extra_fwd_max;
  double extra;
};

// The cell at forward step fwd and lateral point lat is origin + fwd *
// FwdStride + lat * LatStride: [p][lat] along x, [lat][p] along y, with p =
// b_fwd + sign fwd.
template <bool AlongX, int Sign>
constexpr int kFwdStride = AlongX ? 21 * Sign : Sign;
template <bool AlongX>
constexpr int kLatStride = AlongX ? 1 : 21;

// Multiplies the run of n cells from p on, Stride apart, by the factors
// fac[0], fac[1], ...; with Extra each cell then takes the extra factor.
// Cells apart in memory are taken two at a time; a run of neighbouring cells
// is left to the vectoriser.
template <int Stride, bool Extra>
inline void shade_run(float* __restrict p, int n, const float* __restrict fac, double extra) {
#if defined(__SSE2__)
  if constexpr (Stride == 1 || Stride == -1) {
    // Neighbouring cells four at a time; the last four keep the cells past
    // the run as they are. Along -1 the cells run down in memory, so the four
    // factors are taken in reverse.
    const __m128d ex = _mm_set1_pd(extra);
    for (int t = 0; t < n; t += 4) {
      float* q = Stride > 0 ? p + t : p - t - 3;
      __m128 f = _mm_loadu_ps(fac + t);
      if constexpr (Stride < 0) f = _mm_shuffle_ps(f, f, _MM_SHUFFLE(0, 1, 2, 3));
      const __m128 old = _mm_loadu_ps(q);
      __m128 v = _mm_mul_ps(old, f);
      if constexpr (Extra) {
        const __m128d lo = _mm_mul_pd(_mm_cvtps_pd(v), ex);
        const __m128d hi = _mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(v, v)), ex);
        v = _mm_movelh_ps(_mm_cvtpd_ps(lo), _mm_cvtpd_ps(hi));
      }
      const int left = n - t;
      if (left < 4) {
        const __m128i lane = Stride > 0 ? _mm_setr_epi32(0, 1, 2, 3) : _mm_setr_epi32(3, 2, 1, 0);
        const __m128 in_run = _mm_castsi128_ps(_mm_cmplt_epi32(lane, _mm_set1_epi32(left)));
        v = _mm_or_ps(_mm_and_ps(in_run, v), _mm_andnot_ps(in_run, old));
      }
      _mm_storeu_ps(q, v);
    }
    return;
  }
#endif
  int t = 0;
  if constexpr (Stride != 1 && Stride != -1) {
    for (; t + 1 < n; t += 2) {
      float v0 = p[t * Stride] * fac[t];
      float v1 = p[(t + 1) * Stride] * fac[t + 1];
      if constexpr (Extra) {
        v0 = v0 * extra;
        v1 = v1 * extra;
      }
      p[t * Stride] = v0;
      p[(t + 1) * Stride] = v1;
    }
  }
  for (; t < n; ++t) {
    float v = p[t * Stride] * fac[t];
    if constexpr (Extra) v = v * extra;
    p[t * Stride] = v;
  }
}

// The side factors base - m step of a run of n cells whose first has m = m0,
// from the table when Tabled, else worked out into buf.
template <bool Tabled>
inline const float* side_factors(const ShadowFrame& s, int r, int m0, int n, float step,
                                 float* buf) {
  if constexpr (Tabled) return s.side[r] + m0;
  for (int t = 0; t < n; ++t) buf[t] = s.base - (m0 + t) * step;
  for (int t = n; t < n + 3; ++t) buf[t] = 0.0f;  // read and left unused past the run
  return buf;
}

// The row factors |a| step of a run of n cells whose first lies a0 from the
// line (a0 may be below 0), from the table when Tabled, else worked out into buf.
template <bool Tabled>
inline const float* row_factors(const ShadowFrame& s, int r, int a0, int n, float step,
                                float* buf) {
  if constexpr (Tabled) return s.row[r] + kRowSpan + a0;
  for (int t = 0; t < n; ++t) buf[t] = std::abs(a0 + t) * step;
  for (int t = n; t < n + 3; ++t) buf[t] = 0.0f;  // read and left unused past the run
  return buf;
}

// The side column of a ring r at lateral point lat, forward steps first..last
// clipped to the board, whose first cell has the factor base - m0 step.
template <bool AlongX, int Sign, bool Extra, bool Tabled>
inline void shade_side_column(const ShadowFrame& s, int r, int lat, int first, int last, int m0,
                              float step) {
  constexpr int fs = kFwdStride<AlongX, Sign>;
  if (first < s.fwd_lo) {
    m0 += s.fwd_lo - first;
    first = s.fwd_lo;
  }
  if (last > s.fwd_hi) last = s.fwd_hi;
  if (first > last) return;
  float* p = s.origin + first * fs + lat * kLatStride<AlongX>;
  const int n = last - first + 1;
  float buf[24];
  const float* fac = side_factors<Tabled>(s, r, m0, n, step, buf);
  int dark = 0;  // the cells from first on that take the extra factor
  if constexpr (Extra) {
    // Every shadow of shadow_from darkens its whole column.
    if (s.extra_fwd_max >= last) {
      shade_run<fs, true>(p, n, fac, s.extra);
      return;
    }
    dark = s.extra_fwd_max - first + 1;
    if (dark < 0) dark = 0;
    shade_run<fs, true>(p, dark, fac, s.extra);
  }
  shade_run<fs, false>(p + dark * fs, n - dark, fac + dark, s.extra);
}

// The shadow behind the blocker, ring by ring out to limit - 1: the row at
// forward step r, then the side columns at lateral distance r on the +lateral
// and on the -lateral side. The ranges keep every cell on the board, and no
// cell is met twice. With Extra the cells up to extra_fwd_max take the extra
// factor. The far corner on the +lateral side belongs to the +lateral side for
// the x kernels, the one on the -lateral side to the -lateral side for the y kernels.
template <bool AlongX, int Sign, bool Extra, bool Tabled>
void shade_behind(const ShadowFrame& s, int limit) {
  constexpr int fs = kFwdStride<AlongX, Sign>;
  constexpr int ls = kLatStride<AlongX>;
  constexpr int corner_plus = AlongX ? 1 : 0;
  constexpr int corner_minus = 1 - corner_plus;
  const int b_lat = s.b_lat;
  // Past the last forward step on the board and both side columns off it, a
  // ring has no cell left.
  int last_ring = s.fwd_hi;
  if (b_lat - 1 > last_ring) last_ring = b_lat - 1;
  if (19 - b_lat > last_ring) last_ring = 19 - b_lat;
  if (limit - 1 < last_ring) last_ring = limit - 1;
  // The row of ring r with drift d; fwd_lo is 0 or less, so the row is on the
  // board up to fwd_hi.
  auto row = [&](int r, int d, float step) {
    // The corner on the corner side is left to its side column.
    int lat_lo = b_lat - r + corner_minus;
    int lat_hi = b_lat + r - corner_plus;
    if (lat_lo < 1) lat_lo = 1;
    if (lat_hi > 19) lat_hi = 19;
    float* p = s.origin + r * fs + lat_lo * ls;
    const int n = lat_hi - lat_lo + 1;
    float buf[24];
    const float* fac = row_factors<Tabled>(s, r, lat_lo - (b_lat + d), n, step, buf);
    if (Extra && r <= s.extra_fwd_max) {
      shade_run<ls, true>(p, n, fac, s.extra);
    } else {
      shade_run<ls, false>(p, n, fac, s.extra);
    }
  };
  // Side +1 starts at forward step -d, side -1 at d (never before -r); the
  // factor of forward step fwd is base - (fwd + side d + 1) step. The +1
  // column is on the board up to b_lat + r = 19, the -1 column down to b_lat - r = 1.
  auto plus_column = [&](int r, int d, float step) {
    const int first = -d > -r ? -d : -r;
    shade_side_column<AlongX, Sign, Extra, Tabled>(s, r, b_lat + r, first, r - 1 + corner_plus,
                                                   first + d + 1, step);
  };
  auto minus_column = [&](int r, int d, float step) {
    const int first = d > -r ? d : -r;
    shade_side_column<AlongX, Sign, Extra, Tabled>(s, r, b_lat - r, first, r - 1 + corner_minus,
                                                   first - d + 1, step);
  };
  // k = r * lat_diff / fwd_diff rounded half up, the quotient of (2 r
  // lat_diff + fwd_diff) / (2 fwd_diff): the quotient of small integers lies
  // at least 1 / (2 fwd_diff) from any other half; d = drift_sign k is the
  // drift of the line from the source through B.
  if constexpr (Tabled) {
    // The drift of every ring is in the table, and every cell takes its one
    // factor whatever the order: the rows and the two side columns are shaded
    // in loops of their own, each as far as it stays on the board.
    const int rows = last_ring < s.fwd_hi ? last_ring : s.fwd_hi;
    for (int r = 1; r <= rows; ++r) row(r, s.drift_sign * s.drifts[r], s.steps[r]);
    // The side column away from the drift starts at forward step k, and from
    // the ring where k passes fwd_hi on it is off the board ahead for good (k
    // does not fall): 2 r lat_diff + fwd_diff reaches 2 fwd_diff (fwd_hi + 1) there.
    int away = last_ring;
    if (s.lat_diff > 0 && s.fwd_hi >= 0) {
      const int num = s.fwd_diff * (2 * s.fwd_hi + 1);
      const int den = 2 * s.lat_diff;
      const int past = (num + den - 1) / den;  // the first ring past fwd_hi
      if (past - 1 < away) away = past - 1;
    }
    int plus = last_ring < 19 - b_lat ? last_ring : 19 - b_lat;
    if (s.drift_sign < 0 && away < plus) plus = away;
    for (int r = 1; r <= plus; ++r) plus_column(r, s.drift_sign * s.drifts[r], s.steps[r]);
    int minus = last_ring < b_lat - 1 ? last_ring : b_lat - 1;
    if (s.drift_sign > 0 && away < minus) minus = away;
    for (int r = 1; r <= minus; ++r) minus_column(r, s.drift_sign * s.drifts[r], s.steps[r]);
  } else {
    // The drift kept as the quotient and the remainder ring by ring.
    const int den = 2 * s.fwd_diff;
    int k = 0, rem = s.fwd_diff;
    for (int r = 1; r <= last_ring; ++r) {
      const float step = s.steps[r];
      rem += 2 * s.lat_diff;
      while (rem >= den) {
        rem -= den;
        ++k;
      }
      const int d = s.drift_sign * k;
      if (r <= s.fwd_hi) row(r, d, step);
      if (b_lat + r <= 19) plus_column(r, d, step);
      if (b_lat - r >= 1) minus_column(r, d, step);
    }
  }
}

// shade_behind for the direction of the shadow.
template <bool Extra, bool Tabled = true>
void shade_behind_for(const ShadowFrame& s, int limit, bool along_x, int sign) {
  if (along_x) {
    if (sign > 0) {
      shade_behind<true, 1, Extra, Tabled>(s, limit);
    } else {
      shade_behind<true, -1, Extra, Tabled>(s, limit);
    }
  } else if (sign > 0) {
    shade_behind<false, 1, Extra, Tabled>(s, limit);
  } else {
    shade_behind<false, -1, Extra, Tabled>(s, limit);
  }
}

// shade_behind_for a blocker further to the side than ahead, whose drift can
// pass the ring and whose factors are worked out run by run: only the
// direction kernels called on their own meet it.
[[gnu::noinline, gnu::cold]] void shade_wide_behind_for(const ShadowFrame& s, int limit,
                                                        bool along_x, int sign) {
  if (s.extra != 1.0) {
    shade_behind_for<true, false>(s, limit, along_x, sign);
  } else {
    shade_behind_for<false, false>(s, limit, along_x, sign);
  }
}

// Multiplies oriented_force behind the blocker B = (bx,by) as seen from the
// source S = (sx,sy). The forward direction runs along x (along_x) or y with
// the given sign; the far corner on the +lateral side belongs to the +lateral
// side for the x kernels, the one on the -lateral side to the -lateral side
// for the y kernels.
void cast_shadow(GoEngine& e, int sx, int sy, int bx, int by, int limit, bool along_x, int sign) {
  ShadowFrame s;
  const int b_fwd = along_x ? bx : by;
  const int s_fwd = along_x ? sx : sy;
  s.b_lat = along_x ? by : bx;
  const int s_lat = along_x ? sy : sx;
  s.fwd_diff = std::abs(b_fwd - s_fwd);
  s.lat_diff = std::abs(s.b_lat - s_lat);
  if (s.fwd_diff == 0) return;  // no direction to shadow in
  s.drift_sign = s.b_lat > s_lat ? 1 : -1;

  // An enemy stone shadows a little more than a friendly one.
  const bool friendly = e.pan[sx][sy] == e.pan[bx][by];
  s.base = friendly ? 0.891f : 0.851f;
  s.steps = kShadowSteps.v[friendly ? 0 : 1];
  s.side = kShadowFactors.side[friendly ? 0 : 1];
  s.row = kShadowFactors.row[friendly ? 0 : 1];
  // The forward steps that stay on the board; cells off the board are left out.
  s.fwd_lo = sign > 0 ? 1 - b_fwd : b_fwd - 19;
  s.fwd_hi = sign > 0 ? 19 - b_fwd : b_fwd - 1;
  s.origin = along_x ? &e.oriented_force[b_fwd][0] : &e.oriented_force[0][b_fwd];
  const int adx = std::abs(bx - sx);
  const int ady = std::abs(by - sy);
  if (adx == 1 && ady == 1) {
    // A diagonal neighbour darkens every cell of its shadow further.
    s.extra = 0.701;
    s.extra_fwd_max = limit;
  } else if (adx + ady == 1) {
    // An orthogonal neighbour darkens further the cells beyond the source:
    // every cell when it lies ahead of the source in the shadow's own
    // direction, else the cells of forward step 0 or less (its shadow has no
    // drift, so these are the cells level with B on the side columns).
    s.extra = 0.601;
    s.extra_fwd_max = sign * (b_fwd - s_fwd) > 0 ? limit : 0;
  } else {
    s.extra = 1.0;
    s.extra_fwd_max = 0;
  }
  // With the lateral distance no larger than the forward one the drift of ring
  // r is at most r, and every factor the rings read is in the tables.
  if (s.lat_diff > s.fwd_diff) {
    shade_wide_behind_for(s, limit, along_x, sign);
    return;
  }
  s.drifts = kShadowDrifts.v[s.fwd_diff][s.lat_diff];
  if (s.extra != 1.0) {
    shade_behind_for<true>(s, limit, along_x, sign);
  } else {
    shade_behind_for<false>(s, limit, along_x, sign);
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
