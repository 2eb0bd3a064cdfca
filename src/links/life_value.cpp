#include "links/life_value.h"

#include "board/core.h"
#include "links/liberty_safety.h"
#include "links/pair_links.h"
#include "tactics/hogu_points.h"
#include "tactics/search_loop_points.h"
#include "tactics/liberty_reads.h"

namespace tavik {

namespace {

// Own chains near one chain, with their liberty safeties (1-based).
struct NearChains {
  int n = 0;
  int id[kFoundCap];
  float v[kFoundCap];
};

// The position of chain c in the list, 0 when absent.
int near_index(const NearChains& a, int c) {
  for (int i = 1; i <= a.n; ++i)
    if (a.id[i] == c) return i;
  return 0;
}

// Whether the one liberty of the chain in atari touches a stone of d.
bool liberty_touches(GoEngine& e, int c, int d) {
  int x = 0, y = 0;
  get_one_face(e, c, &x, &y);
  return touches_dol(e, d, x, y);
}

// The capture weight of an enemy chain in atari that cannot escape, by its stones.
float capture_weight(const GoEngine& e, int c) {
  return e.dol_stones[c] >= 3 ? 1.0f : e.dol_stones[c] == 2 ? 0.9f : 0.7f;
}

}  // namespace

float dol_life_value(GoEngine& e, int d) {
  if (!valid_dol(d) || e.dol_stones[d] == 0) return 0.1f;

  NearChains a;
  dol_side_own_jump_others(e, d);
  for (int i = 1; i <= e.found_count && a.n < kFoundCap - 1; ++i) a.id[++a.n] = e.found_list[i];
  const int first_n = a.n;
  // The reads below play no stone they do not take back and read no liberty
  // safety: every liberty safety of the value is one read of a single run.
  FaceSafetyRun face_safety(e);
  float fs = face_safety(d);

  // The chance to live by capturing an adjacent enemy chain.
  float c = 0.0f;
  if (e.dol_dansu[d][0] > 0) {
    const int en = e.dol_dansu[d][1];
    if (face1_face(e, en)) c = liberty_touches(e, en, d) ? 0.45f : 0.6f;
    else c = capture_weight(e, en);
  }
  e.found_count = 0;
  dol_side_enemy_cross(e, d);
  FoundCopy enemies;
  copy_found(e, enemies);
  for (int i = 1; i <= enemies.n; ++i) {
    const int en = enemies.id[i];
    if (e.dol_face[en] != 2) continue;
    if (face2_alive(e, en)) c += (1.0f - c) * 0.3f;
    else c += (1.0f - c) * (e.dol_stones[en] == 1 ? 0.4f : 0.55f);
  }
  const int L = e.dol_face[d];
  if (L == 3) c *= 0.8f;
  else if (L <= 2) c *= 0.6f;

  // The near chains grow by the own chains around each of them.
  for (int i = 1; i <= first_n; ++i) {
    dol_side_own_jump_others(e, a.id[i]);
    FoundCopy around;
    copy_found(e, around);
    for (int k = 1; k <= around.n; ++k) {
      const int f = around.id[k];
      if (f != d && near_index(a, f) == 0 && a.n < kFoundCap - 1) a.id[++a.n] = f;
    }
  }
  for (int i = 1; i <= a.n; ++i) a.v[i] = a.id[i] == d ? 0.0f : face_safety(a.id[i]);

  float best = 0.0f;
  bool strong_link = false;
  for (int i = 1; i <= first_n; ++i) {
    const int ch = a.id[i];
    float s = a.v[i];
    if (e.dol_dansu[ch][0] > 0 && !face1_face(e, e.dol_dansu[ch][1])) {
      float k = e.dol_stones[e.dol_dansu[ch][1]] >= 3 ? 1.0f : e.dol_stones[e.dol_dansu[ch][1]] == 2 ? 0.85f : 0.5f;
      if (e.dol_face[ch] == 3) k *= 0.75f;
      else if (e.dol_face[ch] <= 2) k *= 0.4f;
      s = s + k * (1.0f - s);
    }
    dol_side_own_jump_others(e, ch);
    FoundCopy partners;
    copy_found(e, partners);
    const bool strong = dol_pair_link(e, d, ch) > 0.95f;
    if (strong) strong_link = true;
    for (int k = 1; k <= partners.n; ++k) {
      const int f = partners.id[k];
      if (f == d || f == ch) continue;
      const int j = near_index(a, f);
      const float vf = j ? a.v[j] : face_safety(f);
      if (vf <= 0.8f) continue;
      const bool firm = dol_pair_link(e, ch, f) > 0.95f;
      if (strong) s += (1.0f - s) * (vf - 0.8f) * (firm ? 4.0f : 1.6f);
      else if (firm) s += (1.0f - s) * (vf - 0.8f) * 4.0f;
    }
    if (strong) {
      if (s > 0.8f) fs += (1.0f - fs) * (s - 0.8f) * 4.0f;
    } else {
      if (s > 0.8f) fs += (1.0f - fs) * (s - 0.8f) * 1.6f;
      if (s > best) best = s;
    }
  }

  if (e.dol_stones[d] == 1 && !strong_link) {
    if (e.dol_dansu[d][0] == 0) {
      if (best < 0.8f) fs *= 0.9f;
      else if (best < 0.95f) fs *= 1.0f - (0.95f - best) * 0.5f;
    } else if (liberty_touches(e, e.dol_dansu[d][1], d)) {
      fs *= 0.9f;
    }
  }
  return fs + (1.0f - fs) * c;
}

}  // namespace tavik
