// The capture-threat pass of the think.
#include "choice/capture_threat.h"

#include <algorithm>
#include <cstring>

#include "board/board.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/weight_curves.h"
#include "links/pair_links.h"
#include "tactics/hogu.h"
#include "tactics/hogu_face.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {
namespace {

constexpr int kStoneSlot = kSlotTrial;

// The safety of the group of a chain, 0 for a chain outside the real groups.
float group_saf(const GoEngine& e, int d) {
  const int m = d >= 1 && d < kDolCap ? e.mal_dol[d] : 0;
  return m >= 1 && m < kMalInvalidFrom ? e.mal_ptr(m)->saf : 0.0f;
}

// Copies the found set into ids (count in ids[0]).
void take_found(const GoEngine& e, int ids[]) {
  ids[0] = std::min(e.found_count, kFoundCap - 1);
  std::memcpy(ids + 1, e.found_list + 1, sizeof(int) * ids[0]);
}

// Raises the map cell to v (truncated) when it holds less.
void raise_to(int& cell, double v) {
  if (cell < v) cell = static_cast<int>(v);
}

// The capture value of the threatened chain e2 by its stones and the weight.
double threat_capture_value(const GoEngine& e, int t, float weight) {
  const int n = e.dol_stones[t];
  double f;
  if (n >= 4) f = 1.0;
  else if (n == 3) f = weight * 0.4 + 0.6;
  else f = e.dol_ptr(t)->status_cache < 1 ? weight * 0.9 + 0.1 : weight * 0.65 + 0.35;
  const double v2 = e.dol_value2[t];
  const double v1 = e.dol_value[t];
  const double val = n == 1 ? (v2 + v1) * 0.5 : n == 2 ? 0.65 * v2 + 0.35 * v1 : n == 3 ? 0.8 * v2 + 0.2 * v1 : v2;
  return val * f;
}

// The safety gain of the engine's groups around the chain when it is captured (three or more groups).
double threat_group_gain(GoEngine& e, int t) {
  e.found_count = 0;
  e.found_list[++e.found_count] = 0;
  dol_side_enemy_mals_square_add(e, t);
  if (e.found_count < 3) return 0.0;
  int ids[kFoundCap];
  take_found(e, ids);
  double s = 0.0;
  for (int i = 1; i <= ids[0]; ++i)
    if (ids[i] >= 1 && ids[i] < kMalCap) s += e.mal_ptr(ids[i])->saf + 0.05;
  if (s > 1.0) s = 1.0;
  const double w0 = weight_curve_43(e, static_cast<float>(s));
  double gain = 0.0;
  for (int i = 1; i <= ids[0]; ++i) {
    if (ids[i] < 1 || ids[i] >= kMalCap) continue;
    const MalRecord* r = e.mal_ptr(ids[i]);
    gain = std::max(gain, (w0 - weight_curve_43(e, r->saf)) * r->size * 5.0);
  }
  return gain;
}

}  // namespace

// The weight of a threat by the best safety of the own groups near the stone.
float capture_threat_weight(float best) { return best <= 0.5f ? static_cast<float>(best * 1.4 + 0.3) : 1.0f; }

// Raises capture_value_map and final_map2 at every point by the capture threats a stone there makes.
void capture_threat_prepass(GoEngine& e) {
  const int own = e.cur_side;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, own) || is_hogu_edge(e, -own, x, y)) continue;
      int flag = 0;
      if (e.trial_strength[x][y] > 0.85f) {
        flag = 1;
      } else {
        e.found_count = 0;
        side_dol_cross_libs(e, -own, x, y, 1);
        if (e.found_count == 0) continue;
        flag = 2;
      }
      if (!fmake_do(e, x, y, 1, own, kStoneSlot)) continue;
      const int c = e.dol_pan[x][y];
      e.found_count = 0;
      dol_side_own_jump_diag(e, c);
      int near[kFoundCap];
      take_found(e, near);
      float best = 0.0f;
      bool linked = false;
      for (int i = 1; i <= near[0]; ++i) {
        const int f = near[i];
        if (f == c && e.dol_stones[c] == 1) continue;
        const float s = group_saf(e, f);
        if (s > 0.6f && dol_pair_link(e, f, c) > 0.9f) linked = true;
        best = std::max(best, s);
      }
      const float weight = capture_threat_weight(best);
      if (linked) {
        note_capture_value(e, x, y, own);
        read_capture_threat(e, x, y, own, weight);
      } else if (e.trial_strength[x][y] > 0.9f || flag == 2) {
        read_capture_threat(e, x, y, own, weight);
      }
      recover(e, x, y, kStoneSlot);
    }
}

// Raises capture_value_map at (x,y) to the worth of colour's nearly dead chains that the stone there joins.
void note_capture_value(GoEngine& e, int x, int y, int colour) {
  const int c = e.dol_pan[x][y];
  e.found_count = 0;
  side_dol_jump_diag(e, colour, x, y);
  int ids[kFoundCap];
  take_found(e, ids);
  for (int i = 1; i <= ids[0]; ++i) {
    const int f = ids[i];
    const int m = e.mal_dol[f];
    if (f == c || m < 1 || m >= kMalInvalidFrom || !(e.mal_ptr(m)->saf < 0.15f)) continue;
    raise_to(e.capture_value_map[x][y], e.dol_value2[f] * 100.0);
  }
}

// With the trial stone on (x,y) in the one-stone slot: raises final_map2 there
// to the worth of the enemy chains a second stone would capture, by weight.
void read_capture_threat(GoEngine& e, int x, int y, int colour, float weight) {
  recover(e, x, y, kStoneSlot);
  e.found_count = 0;
  side_dol_cross(e, colour, x, y);
  int O[kFoundCap];
  take_found(e, O);
  e.found_count = 0;
  side_dol_jump_diag(e, -colour, x, y);
  for (int i = 1; i <= O[0]; ++i)
    if (e.dol_face[O[i]] < 4) dol_side_enemy_cross(e, O[i]);
  int E[kFoundCap];
  take_found(e, E);
  if (!fmake_do(e, x, y, 1, colour, kStoneSlot)) return;
  const int c = e.dol_pan[x][y];
  for (int i = 1; i <= E[0]; ++i) {
    const int t = E[i];
    const float ts = group_saf(e, t);
    if (e.dol_status[t] < 3 || !(ts > 0.2f) || e.dol_stones[t] < 1 || e.dol_face[t] > 3) continue;
    bool ok = true;
    if (e.dol_stones[t] <= 2 && e.dol_ptr(t)->status_cache == 0 && e.dol_value[t] <= 7.0f) {
      ok = false;
      e.found_count = 0;
      dol_area_own_mals_jump_diag(e, c);
      for (int k = 1; k <= e.found_count; ++k) {
        const int m = e.found_list[k];
        if (m >= 1 && m < kMalCap && e.mal_ptr(m)->saf > 0.05f) ok = true;
      }
    }
    if ((e.dol_face[c] == 2 || e.dol_face[c] == 3) && find1hoguface(e, c, 4) >= 4) ok = false;
    if (!ok) continue;
    const double sw = ts > 0.45f ? 1.0 : ts > 0.15f ? (ts - 0.15) * 3.33 : 0.0;
    mark_related_dols(e, t);
    search_dol(e, t, colour, 1, 0);
    if (e.search_result != -7) continue;
    const double cap = std::max(threat_capture_value(e, t, weight), threat_group_gain(e, t));
    raise_to(e.final_map2[x][y], cap * sw * 100.0);
  }
}

}  // namespace tavik
