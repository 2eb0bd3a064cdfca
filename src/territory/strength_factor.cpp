// The strength factors by which a stone's spread enters its colour's force sum:
// a safe stone radiates more than its nominal spread, a weak one less.
#include "board/core.h"
#include "shapes/group_lookups.h"
#include "territory/force.h"

namespace tavik {

// How strongly the stone on (x,y) radiates by its chain's safety (0 to 1.4).
double stone_strength_factor(GoEngine& e, int x, int y) {
  const int d = e.dol_pan[x][y];
  float s = e.dol_ptr(d)->safety;
  if (s > 0.6 && e.dol_face[d] == 2) s = (s - 0.6) * 0.75 + 0.6;
  float f;
  if (s > 0.95) {
    f = 2 * (s - 0.95) + 1.3;
  } else if (s > 0.85) {
    f = (s - 0.85) * 2.5 + 1.05;
  } else if (s > 0.7) {
    f = (s - 0.7) * 3.0 + 0.6;
  } else {
    f = s * 0.8;
  }
  return f;
}

namespace {

// Whether the group was built by the analysis of the think (not by a trial stone).
bool trusted_mal(const GoEngine& e, int m) { return m >= 1 && m <= e.real_malnumber; }

// The safety of the stone's group, or of a trusted group next to it, or of the
// colour's own force at the stone when it has no trusted group near.
float stone_group_safety(GoEngine& e, int x, int y) {
  const int m = e.mal_pan[x][y];
  if (trusted_mal(e, m)) return e.mal_ptr(m)->saf;

  const int m2 = own_mal_of_dol(e, e.dol_pan[x][y]);
  if (trusted_mal(e, m2)) {
    const float g0 = e.mal_ptr(m2)->saf;
    const int stones = e.mal_stones[m2];
    float w;
    if (stones <= 1) {
      w = 0.3f;
    } else if (stones == 2) {
      w = 0.24f;
    } else if (stones == 3) {
      w = 0.18f;
    } else if (stones <= 5) {
      w = 0.14f;
    } else {
      w = 0.1f;
    }
    float g = (g0 < 0.2 ? 5 * g0 : g0) * w + g0;
    if (g > 1.0f) g = 1.0f;
    return g;
  }

  const int c = e.pan[x][y];
  const float p = 4 * (c > 0 ? e.black_force_sum[x][y] : -e.white_force_sum[x][y]);
  float q = 0.1f;
  if (e.move_number > 130) {
    e.found_count = 0;
    side_mal_jump_diag(e, c, x, y);
    q = 0.0f;
    for (int k = 1; k <= e.found_count; ++k) {
      const int g = e.found_list[k];
      if (trusted_mal(e, g) && e.mal_ptr(g)->saf > q) q = e.mal_ptr(g)->saf;
    }
    if (q >= 0.1) {
      q = 0.1f;
    } else if (e.move_number <= 180) {
      // Blended back toward 0.1 until move 180.
      const float t = (e.move_number - 130) * 0.02;
      q = (1 - t) * 0.1 + t * q;
    }
  }
  float g = q + p;
  if (g > 0.8) {
    g = 0.6f;
  } else if (g > 0.4) {
    g = 0.4 + (g - 0.4) / 2;
  }
  return g;
}

}  // namespace

// How strongly the stone on (x,y) radiates by its chain's and its group's safety.
double group_strength_factor(GoEngine& e, int x, int y) {
  const float f1 = stone_strength_factor(e, x, y);
  const float g = stone_group_safety(e, x, y);
  float h;
  if (g < 0.04) {
    h = 5 * g;
  } else if (g < 0.2) {
    h = (g - 0.04) * 2.5 + 0.2;
  } else if (g < 0.8) {
    h = g + 0.4;
  } else {
    h = (g - 0.8) * 0.5 + 1.2;
  }
  float r = h * f1;
  if (r > 1.2) r = 1.2 + (r - 1.2) / 2;
  return r;
}

}  // namespace tavik
