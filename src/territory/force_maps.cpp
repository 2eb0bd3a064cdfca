// The force maps: stone forces, the force value of a point from the two force
// sums, and the two rebuilds of the sums from the stones on the board.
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
