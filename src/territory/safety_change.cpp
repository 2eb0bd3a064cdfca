// The safety-change values of a trial stone: the own loss and enemy gain of
// every chain's safety change, and the scale of a move value next to nearly
// dead groups.
#include "board/core.h"
#include "territory/territory_maps.h"

namespace tavik {

namespace {

// A chain safety, capped at 0.965, on the scale where the top counts in full.
float safety_scale(float s) {
  if (s > 0.965f) s = 0.965f;
  return s < 0.6f ? 0.3f * s : s - 0.42f;
}

// A safety change banded so that large changes count less and less, up to 0.195.
float banded_change(float c) {
  if (c > 0.25f) return 0.195f;
  if (c > 0.2f) return 0.18f + 0.3f * (c - 0.2f);
  if (c > 0.15f) return 0.15f + 0.6f * (c - 0.15f);
  return c;
}

// The larger of a group's safety and its own safety.
float mal_figure(const GoEngine& e, int m) {
  const MalRecord* r = e.mal_ptr(m);
  return r->saf > r->p_saf ? r->saf : r->p_saf;
}

}  // namespace

// The own loss and the enemy gain of the chain safety changes that a trial stone made.
void chain_safety_change_value(GoEngine& e, int /*x*/, int /*y*/, int merged_index, const int* merge_list,
                               const float* before, float* own_loss, float* enemy_gain) {
  float own = 0.0f, enemy = 0.0f;
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
    if (e.dol_stones[d] <= 0) continue;
    bool merged = false;
    for (int k = 1; k <= merge_list[0] && !merged; ++k) merged = merge_list[k] == d;
    const float b = safety_scale(before[merged ? merged_index : d]);
    const float a = safety_scale(e.dol_ptr(d)->safety);
    if (e.color_of_dol[d] == e.cur_side) {
      own += banded_change(b - a) * e.dol_value[d];
    } else {
      enemy += banded_change(a - b) * e.dol_value[d];
    }
  }
  *own_loss = own * 500;
  *enemy_gain = enemy * 500;
}

// The value scaled down where the groups next to (x,y) are nearly dead.
double near_mal_safety_scale(GoEngine& e, int x, int y, float value) {
  const int c = e.cur_side;
  e.found_count = 0;
  side_mal_jump_diag(e, c, x, y);
  if (e.found_count > 0) {
    float s = 0.0f;
    for (int k = 1; k <= e.found_count; ++k)
      if (mal_figure(e, e.found_list[k]) > s) s = mal_figure(e, e.found_list[k]);
    if (s < 0.1f) value = s * value * 10;
  }
  e.found_count = 0;
  side_mal_cross(e, -c, x, y);
  const int touching = e.found_count;
  side_mal_diag(e, -c, x, y);
  const int diagonal = e.found_count;
  side_mal_jump(e, -c, x, y);
  if (e.found_count == 0) return value;
  float best = 0.0f;
  for (int k = 1; k <= e.found_count; ++k) {
    const float f = mal_figure(e, e.found_list[k]) + (k <= touching ? 0.0f : k <= diagonal ? 0.04f : 0.075f);
    if (f > best) best = f;
  }
  if (best < 0.03f) return 0.0;
  if (best >= 0.23f) return value;
  return (best - 0.03f) * value * 5;
}

}  // namespace tavik
