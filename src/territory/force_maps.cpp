// The force maps: stone forces, the force value of a point from the two force
// sums, and the two rebuilds of the sums from the stones on the board.
#include <bit>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "board/points.h"
#include "board/trace.h"
#include "territory/force.h"
#include "territory/force_internal.h"

namespace tavik {

// The force record of the stone on (x,y), found by the move that placed it;
// null when that move number has no record.
MoveForceRecord* stone_force_record(GoEngine& e, int x, int y) {
  const int n = e.move_pan[x][y];
  if (n < 1 || n >= kMoveCap) return nullptr;
  return e.move_rec_ptr(n);
}

// Writes into force_map the force of the stone on (x,y) from its chain's liberties.
void stone_force(GoEngine& e, int x, int y) {
  const int c = e.pan[x][y];
  if (c == 0) return;
  const int libs = libs_at(e, x, y);
  float f;
  if (libs >= 5) {
    f = 1.0f;
  } else if (libs == 4) {
    f = 0.92f;
  } else if (libs == 3) {
    f = 0.62f;
  } else if (libs == 2) {
    f = -0.1f;  // a chain short of liberties counts for the opponent
  } else {
    f = -0.4f;
  }
  e.force_map[x][y] = c * f;
}

// Writes the stone force of every occupied point into the force map.
void init_force(GoEngine& e) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) stone_force(e, x, y);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) e.force_map_neg[x][y] = 0.0f - e.force_map[x][y];
}

namespace {

// Constants of force_at by the region of the point.
struct RegionConstants {
  double m, c, threshold, cap, gain;
};
constexpr RegionConstants kCentre{0.2, 0.01, 0.08, 0.17, 6.0};
constexpr RegionConstants kSide{0.35, 0.025, 0.1, 0.15, 6.67};
constexpr RegionConstants kCorner{0.4, 0.03, 0.1, 0.15, 6.67};

// The constants by the number of a point's coordinates on lines 5 to 15.
constexpr RegionConstants kByMiddles[3] = {kCorner, kSide, kCentre};

// The number of coordinates on lines 5 to 15 of every cell of the padded board.
struct MiddleCounts {
  unsigned char v[21][21];
  constexpr MiddleCounts() : v{} {
    for (int x = 0; x <= 20; ++x)
      for (int y = 0; y <= 20; ++y) v[x][y] = (in_middle(x) ? 1 : 0) + (in_middle(y) ? 1 : 0);
  }
};
constexpr MiddleCounts kMiddleCounts{};

}  // namespace

// The bounds past which force_at halves a value, by the number of middle lines of the point.
ForceLimits force_limits(const GoEngine& e) {
  ForceLimits l;
  l.by_middles[0] = 0.35f;
  if (e.move_number >= 70) {
    l.by_middles[1] = 0.35f;
    l.by_middles[2] = 0.35f;
  } else {
    l.by_middles[1] = (e.move_number * 0.01 + 0.3) * 0.35;
    l.by_middles[2] = e.move_number * 0.005;
  }
  return l;
}

// How strongly black (positive) or white (negative) holds the point, from the two force sums.
double force_at(GoEngine& e, int x, int y) { return force_at(e, x, y, force_limits(e)); }

// force_at with the bounds of force_limits for this move.
double force_at(const GoEngine& e, int x, int y, const ForceLimits& limits) {
  float sb = e.black_force_sum[x][y] + e.opening_bias;
  float sw = e.white_force_sum[x][y] - e.opening_bias;
  if (sb > 0.3) {
    sb = 0.25f;
  } else if (sb > 0.2) {
    sb = 0.2 + (sb - 0.2) / 2;
  }
  if (sw < -0.3) {
    sw = -0.25f;
  } else if (sw < -0.2) {
    sw = -0.2 + (sw + 0.2) / 2;
  }

  const int middles = kMiddleCounts.v[x][y];
  const RegionConstants& k = kByMiddles[middles];

  // The lead of the stronger side over the weaker side's force, damped to 0 as
  // the weaker side's force grows past the threshold.
  const float t = (sb + sw) * k.m;
  float v;
  if (-sw > sb) {
    v = t / (sb + k.c);
    if (sb > k.threshold) {
      double over = sb - k.threshold;
      if (over > k.cap) over = k.cap;
      v *= (k.cap - over) * k.gain;
    }
  } else {
    v = t / (k.c - sw);
    if (sw < -k.threshold) {
      double over = sw + k.threshold;
      if (over < -k.cap) over = -k.cap;
      v *= (over + k.cap) * k.gain;
    }
  }

  const float limit = limits.by_middles[middles];
  if (v > limit) {
    v = limit + (v - limit) / 2;
  } else if (v < -limit) {
    v = -limit + (v + limit) / 2;
  }
  if (v > 1.0f) v = 1.0f;
  if (v < -1.0f) v = -1.0f;
  return v;
}

namespace {

// The constants of force_at for the four cells 1 + 4 run .. 4 + 4 run of a row,
// by whether the row lies on lines 5 to 15 (row) and by run, cell by cell.
struct ForceLane {
  int middles[4];
  double m[4], c[4], threshold[4], cap[4], gain[4];
  float threshold_floor[4];  // the largest float at or below the threshold
};

// The largest float at or below v (v above 0): a float is above v exactly
// when it is above this one, and below -v exactly when it is below its negative.
constexpr float float_at_or_below(double v) {
  float f = static_cast<float>(v);
  if (static_cast<double>(f) > v) f = std::bit_cast<float>(std::bit_cast<std::uint32_t>(f) - 1);
  return f;
}

struct ForceLanes {
  ForceLane v[2][5];
  constexpr ForceLanes() : v{} {
    for (int row = 0; row < 2; ++row)
      for (int run = 0; run < 5; ++run)
        for (int t = 0; t < 4; ++t) {
          const int y = 1 + 4 * run + t;
          const int middles = row + (in_middle(y) ? 1 : 0);
          const RegionConstants& k = kByMiddles[middles];
          ForceLane& l = v[row][run];
          l.middles[t] = middles;
          l.m[t] = k.m;
          l.c[t] = k.c;
          l.threshold[t] = k.threshold;
          l.cap[t] = k.cap;
          l.gain[t] = k.gain;
          l.threshold_floor[t] = float_at_or_below(k.threshold);
        }
  }
};
constexpr ForceLanes kForceLanes{};

}  // namespace

// The bounds of force_at for every cell of a row, by row and run as the lanes.
ForceRowLimits force_row_limits(const ForceLimits& limits) {
  ForceRowLimits l;
  for (int row = 0; row < 2; ++row)
    for (int run = 0; run < 5; ++run)
      for (int t = 0; t < 4; ++t) l.v[row][run][t] = limits.by_middles[kForceLanes.v[row][run].middles[t]];
  return l;
}

#if defined(__SSE2__)
namespace {

// Four lanes of floats as two pairs of doubles.
struct Doubles {
  __m128d lo, hi;
};
inline Doubles widen(__m128 v) { return {_mm_cvtps_pd(v), _mm_cvtps_pd(_mm_movehl_ps(v, v))}; }
inline __m128 narrow(Doubles d) { return _mm_movelh_ps(_mm_cvtpd_ps(d.lo), _mm_cvtpd_ps(d.hi)); }
inline Doubles lanes_of(const double* v) { return {_mm_loadu_pd(v), _mm_loadu_pd(v + 2)}; }
// yes in the lanes of mask, no in the others.
inline __m128 pick(__m128 mask, __m128 yes, __m128 no) {
  return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
}
inline __m128d pick(__m128d mask, __m128d yes, __m128d no) {
  return _mm_or_pd(_mm_and_pd(mask, yes), _mm_andnot_pd(mask, no));
}

}  // namespace
#endif

// The force values of the cells 1..20 of row x into out[1..20], each as
// force_at gives it: the same float and double steps lane by lane, the
// branches any lane takes worked out and the one force_at takes kept (cell
// 20 lies off the board; its value is left unused).
void force_row(const GoEngine& e, int x, const ForceRowLimits& limits, float out[21]) {
#if defined(__SSE2__)
  const int row = in_middle(x) ? 1 : 0;
  const __m128 bias = _mm_set1_ps(e.opening_bias);
  const __m128 sign = _mm_set1_ps(-0.0f);
  const __m128 two_f = _mm_set1_ps(2.0f);
  const __m128 one = _mm_set1_ps(1.0f);
  const __m128d two = _mm_set1_pd(2.0);
  constexpr float kFloor3 = float_at_or_below(0.3);
  constexpr float kFloor2 = float_at_or_below(0.2);
  for (int run = 0; run < 5; ++run) {
    const int j = 1 + 4 * run;
    const ForceLane& k = kForceLanes.v[row][run];
    __m128 sb = _mm_add_ps(_mm_loadu_ps(&e.black_force_sum[x][j]), bias);
    __m128 sw = _mm_sub_ps(_mm_loadu_ps(&e.white_force_sum[x][j]), bias);
    const __m128 sb_over2 = _mm_cmpgt_ps(sb, _mm_set1_ps(kFloor2));
    if (_mm_movemask_ps(sb_over2) != 0) {
      // Above 0.3 the black sum is 0.25, above 0.2 it keeps half its rise past 0.2.
      const __m128d p2 = _mm_set1_pd(0.2);
      Doubles d = widen(sb);
      d.lo = _mm_add_pd(p2, _mm_div_pd(_mm_sub_pd(d.lo, p2), two));
      d.hi = _mm_add_pd(p2, _mm_div_pd(_mm_sub_pd(d.hi, p2), two));
      sb = pick(_mm_cmpgt_ps(sb, _mm_set1_ps(kFloor3)), _mm_set1_ps(0.25f), pick(sb_over2, narrow(d), sb));
    }
    const __m128 sw_under2 = _mm_cmplt_ps(sw, _mm_set1_ps(-kFloor2));
    if (_mm_movemask_ps(sw_under2) != 0) {
      // The white sum alike, below -0.3 and -0.2.
      const __m128d m2 = _mm_set1_pd(-0.2);
      const __m128d p2 = _mm_set1_pd(0.2);
      Doubles d = widen(sw);
      d.lo = _mm_add_pd(m2, _mm_div_pd(_mm_add_pd(d.lo, p2), two));
      d.hi = _mm_add_pd(m2, _mm_div_pd(_mm_add_pd(d.hi, p2), two));
      sw = pick(_mm_cmplt_ps(sw, _mm_set1_ps(-kFloor3)), _mm_set1_ps(-0.25f), pick(sw_under2, narrow(d), sw));
    }
    const Doubles m = lanes_of(k.m), c = lanes_of(k.c);
    const Doubles sum = widen(_mm_add_ps(sb, sw));
    const __m128 t = narrow({_mm_mul_pd(sum.lo, m.lo), _mm_mul_pd(sum.hi, m.hi)});
    const Doubles td = widen(t);
    const __m128 floor = _mm_loadu_ps(k.threshold_floor);
    const __m128 black_weak = _mm_cmpgt_ps(_mm_xor_ps(sw, sign), sb);
    const int black_weak_lanes = _mm_movemask_ps(black_weak);
    // The black sum the weaker: the lead over it, damped past the threshold.
    __m128 v_black_weak = _mm_setzero_ps();
    if (black_weak_lanes != 0) {
      const Doubles sbd = widen(sb);
      const __m128 v = narrow({_mm_div_pd(td.lo, _mm_add_pd(sbd.lo, c.lo)),
                               _mm_div_pd(td.hi, _mm_add_pd(sbd.hi, c.hi))});
      v_black_weak = v;
      const __m128 damp = _mm_cmpgt_ps(sb, floor);
      if ((_mm_movemask_ps(damp) & black_weak_lanes) != 0) {
        const Doubles threshold = lanes_of(k.threshold), cap = lanes_of(k.cap), gain = lanes_of(k.gain);
        Doubles over = {_mm_sub_pd(sbd.lo, threshold.lo), _mm_sub_pd(sbd.hi, threshold.hi)};
        over.lo = pick(_mm_cmpgt_pd(over.lo, cap.lo), cap.lo, over.lo);
        over.hi = pick(_mm_cmpgt_pd(over.hi, cap.hi), cap.hi, over.hi);
        const Doubles vd = widen(v);
        const __m128 damped =
            narrow({_mm_mul_pd(vd.lo, _mm_mul_pd(_mm_sub_pd(cap.lo, over.lo), gain.lo)),
                    _mm_mul_pd(vd.hi, _mm_mul_pd(_mm_sub_pd(cap.hi, over.hi), gain.hi))});
        v_black_weak = pick(damp, damped, v);
      }
    }
    // The white sum the weaker, alike.
    __m128 v_white_weak = _mm_setzero_ps();
    if (black_weak_lanes != 0xF) {
      const Doubles swd = widen(sw);
      const __m128 v = narrow({_mm_div_pd(td.lo, _mm_sub_pd(c.lo, swd.lo)),
                               _mm_div_pd(td.hi, _mm_sub_pd(c.hi, swd.hi))});
      v_white_weak = v;
      const __m128 damp = _mm_cmplt_ps(sw, _mm_xor_ps(floor, sign));
      if ((_mm_movemask_ps(damp) & ~black_weak_lanes & 0xF) != 0) {
        const Doubles threshold = lanes_of(k.threshold), cap = lanes_of(k.cap), gain = lanes_of(k.gain);
        Doubles over = {_mm_add_pd(swd.lo, threshold.lo), _mm_add_pd(swd.hi, threshold.hi)};
        const __m128d neg_lo = _mm_xor_pd(cap.lo, _mm_set1_pd(-0.0));
        const __m128d neg_hi = _mm_xor_pd(cap.hi, _mm_set1_pd(-0.0));
        over.lo = pick(_mm_cmplt_pd(over.lo, neg_lo), neg_lo, over.lo);
        over.hi = pick(_mm_cmplt_pd(over.hi, neg_hi), neg_hi, over.hi);
        const Doubles vd = widen(v);
        const __m128 damped =
            narrow({_mm_mul_pd(vd.lo, _mm_mul_pd(_mm_add_pd(over.lo, cap.lo), gain.lo)),
                    _mm_mul_pd(vd.hi, _mm_mul_pd(_mm_add_pd(over.hi, cap.hi), gain.hi))});
        v_white_weak = pick(damp, damped, v);
      }
    }
    __m128 v = pick(black_weak, v_black_weak, v_white_weak);
    // Past the bound a value keeps half its excess; then it stays within -1..1.
    const __m128 limit = _mm_loadu_ps(limits.v[row][run]);
    const __m128 neg_limit = _mm_xor_ps(limit, sign);
    const __m128 above = _mm_add_ps(limit, _mm_div_ps(_mm_sub_ps(v, limit), two_f));
    const __m128 below = _mm_add_ps(neg_limit, _mm_div_ps(_mm_add_ps(v, limit), two_f));
    v = pick(_mm_cmpgt_ps(v, limit), above, pick(_mm_cmplt_ps(v, neg_limit), below, v));
    v = pick(_mm_cmpgt_ps(v, one), one, v);
    v = pick(_mm_cmplt_ps(v, _mm_xor_ps(one, sign)), _mm_xor_ps(one, sign), v);
    _mm_storeu_ps(out + j, v);
  }
#else
  ForceLimits plain;
  for (int t = 0; t < 3; ++t) plain.by_middles[t] = 0.0f;
  for (int run = 0; run < 5; ++run)
    for (int t = 0; t < 4; ++t) plain.by_middles[kForceLanes.v[0][run].middles[t]] = limits.v[0][run][t];
  for (int run = 0; run < 5; ++run)
    for (int t = 0; t < 4; ++t) plain.by_middles[kForceLanes.v[1][run].middles[t]] = limits.v[1][run][t];
  for (int y = 1; y <= 19; ++y) out[y] = static_cast<float>(force_at(e, x, y, plain));
  out[20] = 0.0f;
#endif
}

// Gives every stone its stone force and every empty point its force value.
void refresh_force_map(GoEngine& e) {
  const ForceLimits limits = force_limits(e);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) {
        stone_force(e, x, y);
      } else {
        e.force_map[x][y] = force_at(e, x, y, limits);
      }
    }
}

// Sets both force sums to 0 at every point of the board.
void clear_force_sums(GoEngine& e) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      e.black_force_sum[x][y] = 0.0f;
      e.white_force_sum[x][y] = 0.0f;
    }
}

// Spreads every stone anew into its record, both force sums and the force map.
void full_re_force(GoEngine& e) {
  forget_kept_spreads(e);
  clear_force_sums(e);
  const int side = e.cur_side;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int c = e.pan[x][y];
      if (c == 0) continue;
      e.cur_side = c;
      collect_respread_stones(e, x, y, kRespreadStones, kRespreadRings);
      const float f = stone_strength_factor(e, x, y);
      spread_shadowed_by_list(e, x, y);
      MoveForceRecord* rec = stone_force_record(e, x, y);
      FloatMap& sum = force_sum_of(e, c);
      for (int i = 1; i <= 19; ++i)
        for (int j = 1; j <= 19; ++j) {
          if (e.pan[i][j] == 0) {
            const float spread = e.oriented_force[i][j];
            const float applied = f * spread;
            if (rec != nullptr) {
              rec->spread[i][j] = spread;
              rec->applied[i][j] = applied;
            }
            sum[i][j] += applied;
          } else if (rec != nullptr) {
            rec->spread[i][j] = 0.0f;
            rec->applied[i][j] = 0.0f;
          }
        }
    }
  refresh_force_map(e);
  e.cur_side = side;
}

// Re-weights every stored spread by its group's strength into the sums and the force map.
void rebuild_force_sums(GoEngine& e) {
  clear_force_sums(e);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int c = e.pan[x][y];
      if (c == 0) continue;
      MoveForceRecord* rec = stone_force_record(e, x, y);
      if (rec == nullptr) continue;
      const float g = group_strength_factor(e, x, y);
      FloatMap& sum = force_sum_of(e, c);
      for (int i = 1; i <= 19; ++i)
        for (int j = 1; j <= 19; ++j) {
          if (e.pan[i][j] != 0) continue;
          rec->applied[i][j] = rec->spread[i][j] * g;
          sum[i][j] += rec->applied[i][j];
        }
    }
  refresh_force_map(e);
}

// Copies the 19x19 points of a per-point plane into a move map.
void copy_plane_to_move_map(const IntMap& plane, MoveMap& map) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) map[x][y] = plane[x][y];
}

// Traces the sum of a move map over the board less the point (x,y) and returns
// 11 divided by it, truncated (0 when the sum is 0).
int debug_map_sum(GoEngine& /*e*/, int x, int y, const float map[20][20]) {
  float total = 0.0f;
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j)
      if (i != x || j != y) total += map[i][j];
  total -= map[x][y];
  debug_trace("total sum of mm[][] is %f\n ", total);
  if (total == 0.0f) return 0;
  const float quotient = 11 / total;
  debug_trace("rk1 = %f\n", quotient);
  return static_cast<int>(quotient);
}

}  // namespace tavik
