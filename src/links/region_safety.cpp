/*
 * Scores each chain in two passes. The first sums a balance over the nearby points gathered in the
 * engine's shared point list, then bends the result by the chain's own counts and status; the
 * second blends in linked chains and only then writes the safety fields. The shared point and
 * found lists are refilled for each chain, so scoring one chain must finish before the next
 * begins.
 */
#include "links/region_safety.h"

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"

namespace tavik {

namespace {

// A stone balance above 2.0 counts half beyond it.
float compress_diff(float diff) { return diff > 2.0f ? (diff - 2.0f) * 0.5f + 2.0f : diff; }

// Raises r towards 1 by the share k of what is left.
float raise(float r, float k) { return r + (1.0f - r) * k; }

// The raise for a count of liberties (or tiger's-mouth liberties) of 4 or more.
float many_liberty_share(int n) {
  if (n >= 8) return 0.25f;
  if (n == 7) return 0.2f;
  if (n == 6) return 0.15f;
  if (n == 5) return 0.1f;
  if (n == 4) return 0.04f;
  return 0.0f;
}

}  // namespace

float region_point_balance(GoEngine& e, int x, int y, int d) {
  const int c = e.color_of_dol[d];
  static constexpr int kDx[4] = {-1, 1, 0, 0};
  static constexpr int kDy[4] = {0, 0, 1, -1};
  float own = 0.0f, enemy = 0.0f;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kDx[i], ny = y + kDy[i];
    if (!on_board(nx, ny) || e.pan[nx][ny] == 0) continue;
    const int j = e.dol_pan[nx][ny];
    if (j == d) continue;
    const int libs = e.dol_face[j];
    const int h = e.hogu_face[j];
    // Three liberties and five tiger's-mouth liberties give 4, so the stone adds 1.5; a stone with
    // two liberties adds -0.5 and so weakens its own side.
    const float strength = (h > libs && libs >= 3) ? static_cast<float>(libs + h) * 0.5f : static_cast<float>(libs);
    if (e.pan[nx][ny] == c) {
      own += strength - 2.5f;
    } else {
      enemy += strength - 2.5f;
    }
  }
  float r;
  // With no other stones around, this branch gives 0.5 / 4 = 0.125, so open space counts slightly
  // for the chain.
  if (enemy - 0.5f < own) {
    const float diff = compress_diff(own - enemy);
    r = (diff + 0.5f) / ((own > enemy ? own : enemy) + 4.0f);
  } else {
    r = -compress_diff(enemy - own) / (enemy + 4.0f);
  }
  if (r <= 0.0f) return r;
  if (x == 1 || x == 19 || y == 1 || y == 19) r *= 0.65f;
  const IntMap& strong8 = c == 1 ? e.strong8_white : e.strong8_black;
  const IntMap& strong4 = c == 1 ? e.strong4_white : e.strong4_black;
  if (strong8[x][y] == 0) {
    r *= 1.5f;
  } else if (strong4[x][y] == 0) {
    r *= 1.2f;
  }
  return r;
}

float dol_region_safety(GoEngine& e, int d) {
  collect_dol_faces3(e, d);
  const int n = e.point_list.count;
  float pos = 0.0f, neg = 0.0f;
  for (int i = 1; i <= n; ++i) {
    const float b = region_point_balance(e, e.point_list.x[i], e.point_list.y[i], d);
    if (b > 0.0f) {
      pos += b;
    } else {
      neg -= b;
    }
  }
  const int stones = e.dol_stones[d];
  if (stones == 2) {
    pos *= 0.9f;
  } else if (stones >= 3) {
    pos *= 0.83f;
  }
  // The 0.3 keeps the divisor above zero when both sums are 0, which yields 0.5; pos 1.0 and neg
  // 0.4 give about 0.73.
  float r = 0.5f + 0.5f * (pos - neg) / ((pos > neg ? pos : neg) + 0.3f);
  if (pos > 1.5f) r = raise(r, (pos - 1.5f) / pos);

  const int libs = e.dol_face[d];
  if (libs >= 4) {
    r = raise(r, many_liberty_share(libs));
  } else if (libs == 3) {
    r *= 0.92f;
  } else if (libs == 2) {
    r *= 0.68f;
  } else if (libs == 1) {
    r *= 0.45f;
  }
  if (e.dol_status[d] == 0) {
    // Not final: the raises below can still lift a chain of status 0 above zero.
    r = 0.0f;
  } else if (e.dol_status[d] == 1) {
    r *= 0.5f;
  }
  r = raise(r, many_liberty_share(e.hogu_face[d]));
  if (stones >= 3) {
    r = raise(r, 0.1f);
  } else if (stones == 2) {
    r = raise(r, 0.06f);
  }

  e.found_count = 0;
  dol_side_enemy_jump(e, d);
  for (int i = 1; i <= e.found_count; ++i) {
    const int j = e.found_list[i];
    if (e.dol_status[j] != 0) continue;
    // More stones on fewer liberties raise more: five stones with two liberties give m = 3, taking
    // r from 0.4 to 0.91.
    const int m = e.dol_stones[j] - e.dol_face[j];
    r = raise(r, m >= 3 ? 0.85f : m == 2 ? 0.7f : m == 1 ? 0.55f : m == 0 ? 0.4f : 0.25f);
  }
  const int k = n < 15 ? n : 15;
  r = r * 0.85f + static_cast<float>(k) * 0.01f;
  if (k <= 6) {
    if (e.dol_status[d] == 4) {
      r = raise(r, static_cast<float>(7 - k) * 0.1f);
    } else {
      // Six points leave r unchanged (8 / 8), while none cuts it to a quarter.
      r = r * static_cast<float>(k + 2) * 0.125f;
    }
  }
  return r;
}

void dol_safety_value(GoEngine& e) {
  const int last = e.dolnumber < kDolCap - 1 ? e.dolnumber : kDolCap - 1;
  float region[kDolCap];
  for (int d = 1; d <= last; ++d) region[d] = e.dol_stones[d] > 0 ? dol_region_safety(e, d) : 0.0f;
  float lifted[kDolCap];
  for (int d = 1; d <= last; ++d) {
    if (e.dol_stones[d] < 1) continue;
    float s = region[d];
    for (int j = 1; j <= last; ++j) {
      if (j == d || e.dol_stones[j] < 1) continue;
      // The link counts squared: from s = 0.5 and a neighbour at 0.8, a link of 1.0 adds 0.36 but
      // 0.5 adds only 0.09. Reading region, not lifted, keeps a lift from being passed on through
      // a further chain.
      const float c = dol_link_at(e, d, j);
      if (c > 0.2f) s += region[j] * (1.0f - s) * c * c * 0.9f;
    }
    lifted[d] = s;
  }
  for (int d = 1; d <= last; ++d)
    if (e.dol_stones[d] > 0) e.dol_ptr(d)->safety = lifted[d];
}

}  // namespace tavik
