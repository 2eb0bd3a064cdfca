#include "links/stone_support.h"

#include <algorithm>
#include <cstring>

#include "board/core.h"
#include "board/points.h"
#include "links/chain_safety.h"
#include "links/liberty_safety.h"
#include "links/trial_link_rows.h"
#include "tactics/hogu_points.h"
#include "territory/side_extension.h"

namespace tavik {

namespace {

int last_dol(const GoEngine& e) { return e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1; }

// The group of a chain that existed when the groups were built, 0 for none.
int real_group(const GoEngine& e, int d) {
  if (d <= 0 || d > e.real_dolnumber || !valid_dol(d)) return 0;
  const int m = e.mal_dol[d];
  return m >= 1 && m <= kMalLast ? m : 0;
}

// The group safety a linked chain lends: its group's safety, scaled for a weak link.
float linked_group_safety(const GoEngine& e, int m, float r) {
  const float s = e.mal_ptr(m)->saf;
  return r < 0.5f ? 2.0f * r * s : s;
}

// The weakest group safety of the chains in the found set, from 1.0.
float weakest_found_group(const GoEngine& e) {
  float mn = 1.0f;
  for (int i = 1; i <= e.found_count; ++i) {
    const int m = real_group(e, e.found_list[i]);
    if (m > 0) mn = std::min(mn, e.mal_ptr(m)->saf);
  }
  return mn;
}

// The scratch group of the chain safety, of colour c, asked for the extension value at (x,y).
// The scratch record is given back as it was, so the read leaves no trace.
float scratch_extension(GoEngine& e, int c, int x, int y, bool clear_first) {
  const int colour = e.color_of_mal[kMalScratch2];
  const int first = e.mal_ptr(kMalScratch2)->mal_dols[1];
  const float record0 = e.dol_ptr(0)->mal_safety;
  e.color_of_mal[kMalScratch2] = c;
  if (clear_first) {
    e.mal_ptr(kMalScratch2)->mal_dols[1] = 0;
    e.dol_ptr(0)->mal_safety = 1.0f;
  }
  const float v = side_extension_value_b(e, kMalScratch2, x, y);
  e.color_of_mal[kMalScratch2] = colour;
  e.mal_ptr(kMalScratch2)->mal_dols[1] = first;
  e.dol_ptr(0)->mal_safety = record0;
  return v;
}

}  // namespace

float stone_support_factor(float m, float mn, float ext) {
  if (m >= 0.15f) return 1.0f;
  float k = m * 6.67f;
  if (mn < 0.4f) k += (1.0f - k) * (0.4f - mn) * 2.5f;
  if (ext >= 0.2f) return 1.0f;
  return k + (1.0f - k) * ext * 5.0f;
}

float stone_safety_at(GoEngine& e, int x, int y) {
  if (!on_board(x, y) || e.pan[x][y] == 0) return 1.0f;
  const int d = e.dol_pan[x][y];
  float row[kDolCap];
  trial_dol_link_row(e, x, y, d, 0, row);
  float m = 0.0f;
  const int own = real_group(e, d);
  if (e.dol_stones[d] >= 2 && own > 0 && e.mal_ptr(own)->saf > 0.0f) m = e.mal_ptr(own)->saf;
  const int last = last_dol(e);
  for (int j = 1; j <= last; ++j) {
    if (j == d || e.dol_stones[j] <= 0 || row[j] <= 0.2f) continue;
    const int g = real_group(e, j);
    if (g > 0) m = std::max(m, linked_group_safety(e, g, row[j]));
  }
  e.found_count = 0;
  side_dol_jump_diag(e, -e.cur_side, x, y);
  if (e.dol_stones[d] >= 2) dol_side_enemy_diag(e, d);
  const float mn = weakest_found_group(e);
  const float ext = scratch_extension(e, e.pan[x][y], x, y, false);
  return stone_support_factor(m, mn, ext);
}

void find_dolm_safety1_d(GoEngine& e, int x, int y, float* out1, float* out2, float values[]) {
  if (!empty_point(e, x, y)) debug_trace("error in find_dolm_safety1");
  const int side = e.cur_side;
  const bool played = fmake_do(e, x, y, 1, side, kSlotTrial);
  const int d0 = on_board(x, y) ? e.dol_pan[x][y] : 0;
  const int last = last_dol(e);
  float vals[kDolCap];
  std::memcpy(vals, values, sizeof(float) * (last + 1));
  float s = 0.0f, m = 0.0f;
  if (d0 > 0 && e.pan[x][y] != 0) {
    e.found_count = 0;
    dol_side_enemy_cross(e, d0);
    side_dol_jump_diag(e, 1, x, y);
    side_dol_jump_diag(e, -1, x, y);
    // Each reading of a safety fills the found set anew: the chains around
    // the stone are read from a copy of the set, so every one of them is read.
    FoundCopy around;
    copy_found(e, around);
    FaceSafetyRun face_safety(e);
    for (int i = 1; i <= around.n; ++i) vals[around.id[i]] = face_safety(around.id[i]);
    // Of the spread, the stone's chain, the chains its correction reads and
    // those its row links above 0.2 are read, each at 0.4 of its value.
    LazySpread spread(e, vals);
    float corrected = 0.0f;
    adjust_dol_safety(e, d0, spread.value(d0), spread, &corrected);
    float row[kDolCap];
    trial_dol_link_row(e, x, y, d0, 0, row);
    s = e.dol_stones[d0] > 0 ? corrected * 0.4f : corrected;
    s = s > 0.38f ? 0.4f : s > 0.28f ? (s - 0.28f) * 2.0f + 0.2f : s * 0.7142857142857143f;
    const int own = real_group(e, d0);
    if (e.dol_stones[d0] >= 2 && s > 0.2f) {
      if (own > 0 && e.mal_ptr(own)->saf > 0.0f) m = e.mal_ptr(own)->saf;
      s += (s - 0.2f) * (1.0f - s) * 4.0f;
    }
    for (int j = 1; j <= last; ++j) {
      if (j == d0 || e.dol_stones[j] <= 0) continue;
      const float r = row[j];
      if (r <= 0.2f) continue;
      const float v = spread.value(j) * 0.4f;
      if (v <= 0.2f) continue;
      s += (v - 0.2f) * (1.0f - s) * (r > 0.98f ? 5.0f : 4.25f * r);
      const int g = real_group(e, j);
      if (g > 0) m = std::max(m, linked_group_safety(e, g, r));
    }
    if (e.dol_stones[d0] >= 2 && s > 0.92f)
      s = own > 0 && e.mal_ptr(own)->saf > 0.85f && s > 0.96f ? 0.88f : 0.92f;
  }
  if (played) recover(e, x, y, kSlotTrial);
  const float ext = scratch_extension(e, side, x, y, true);
  auto line = [&](int a, int b) { return x == a || x == b || y == a || y == b; };
  if (x >= 6 && x <= 14 && y >= 6 && y <= 14) {
    s += (1.0f - s) * ext * 0.12f;
  } else {
    const float base = line(3, 17) ? 0.14f : line(4, 16) ? 0.12f : line(2, 18) ? 0.1f : 0.06f;
    const float spread = base == 0.06f ? 0.1f : 0.18f;
    s += (1.0f - s) * base;
    s += (1.0f - s) * ext * spread;
  }
  e.found_count = 0;
  if (on_board(x, y)) side_dol_jump_diag(e, -side, x, y);
  const float mn = weakest_found_group(e);
  float t = s * 0.5f;
  t += (1.0f - t) * ext;
  const float f = stone_support_factor(m, mn, ext);
  *out1 = s * f;
  *out2 = std::max(t, 0.75f * s) * f;
}

}  // namespace tavik
