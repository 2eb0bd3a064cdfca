// Stand-in bodies of the move-choice measures called by the trial-stone planes.
#include "choice/standin_influence.h"

#include <cmath>

#include "board/core.h"

namespace tavik {

// Compares a safety with the largest chain safety in the found set.
double safety_balance(GoEngine& e, float s) {
  if (e.found_count == 0) return 0.0;
  float m = 0.0f;
  for (int k = 1; k <= e.found_count; ++k) {
    const float v = e.dol_ptr(e.found_list[k])->safety;
    if (v > m) m = v;
  }
  const float diff = std::fabs(s - m);
  return diff <= 0.1 ? 1 - 10 * diff : 0.0;
}

// How much the stone on (x,y) is in contact with enemy stones of equal safety.
double contact_danger(GoEngine& e, int x, int y) {
  const int c = e.pan[x][y];
  const float s = e.dol_ptr(e.dol_pan[x][y])->safety;
  e.found_count = 0;
  side_dol_cross(e, -c, x, y);
  if (e.found_count > 0) return safety_balance(e, s);
  side_dol_diag(e, -c, x, y);
  if (e.found_count > 0) return 0.8 * safety_balance(e, s) + 0.2;
  side_dol_jump(e, -c, x, y);
  if (e.found_count > 0) return 0.3;
  side_dol_jump_diag(e, -c, x, y);
  if (e.found_count > 0) return 0.25;
  return 0.0;
}

namespace {

// Whether an own group around (x,y) is found, and the largest safety among them.
bool own_mals_around(GoEngine& e, int x, int y, float* best) {
  e.found_count = 0;
  side_mal_jump_diag(e, e.cur_side, x, y);
  *best = 0.0f;
  for (int k = 1; k <= e.found_count; ++k) {
    const float v = e.mal_ptr(e.found_list[k])->saf;
    if (k == 1 || v > *best) *best = v;
  }
  return e.found_count > 0;
}

}  // namespace

// Turns the own and opponent gains of the trial stone just taken back from
// (x,y) into its move value.
void late_game_gain_weight(GoEngine& e, int x, int y, float weight, float /*danger*/,
                           float /*liberty_safeties*/[], float* out) {
  float* g = e.late_weights;
  if (e.pan[x][y] != 0) {
    g[0] = g[1] = 0.0f;
  } else if (x < 2 || x > 18 || y < 2 || y > 18) {
    float best = 0.0f;
    if (e.move_number >= 230 || g[1] < 3.5) {
      g[0] = g[1] = 0.0f;
    } else if (own_mals_around(e, x, y, &best) && best > 0.1) {
      g[1] = weight * g[1] * 0.3;
      g[0] = 0.0f;
    } else {
      g[0] = g[1] = 0.0f;
    }
  } else if (g[0] + g[1] >= 4) {
    // Stand-in: large gains are scaled by the weight only.
    g[0] *= weight;
    g[1] *= weight;
  } else {
    float w = weight;
    if (e.move_number > 270) {
      w = 0.0f;
    } else if (e.move_number > 200) {
      w = (270 - e.move_number) * w * 0.014;
    }
    float best = 0.0f;
    const float k = own_mals_around(e, x, y, &best) && best < 0.02 ? best * w * 50 : w;
    g[1] = k * g[1] * 0.65;
    g[0] = g[0] * k * 0.55;
  }
  *out = g[0] + g[1];
}

}  // namespace tavik
