#include "links/chain_safety.h"

#include <xmmintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "board/core.h"
#include "board/points.h"
#include "groups/small_dol_eyes.h"
#include "links/liberty_safety.h"
#include "links/link_row.h"
#include "links/trial_link_rows.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_reads.h"
#include "tactics/liberty_shortcuts.h"

namespace tavik {

namespace {

// The highest chain id the per-chain tables hold.
int last_dol(const GoEngine& e) { return e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1; }

bool live(const GoEngine& e, int d) { return e.dol_stones[d] > 0; }

// The damping of a chain by its weakest counted enemy neighbour.
float enemy_strength_drop(float mn) {
  if (mn > 0.965f) return (mn - 0.965f) * 2.0f + 0.03f;
  if (mn > 0.935f) return mn - 0.935f;
  return 0.0f;
}

// A chain's value v moved by its enemy chains enemies[1..n], read with the
// values before[] they came in with: raised by each weak enemy, then damped
// by the weakest counted one.
float spread_by_enemies(const GoEngine& e, float v, const int enemies[], int n, const float before[]) {
  float mn = 1.0f;
  for (int i = 1; i <= n; ++i) {
    const int en = enemies[i];
    const float u = before[en];
    if (u >= 0.6f || e.dol_value2[en] >= 5.0f) mn = std::min(mn, u);
    if (u < 0.9f) {
      const float w = u >= 0.7f ? 0.9f - u : 0.2f;
      v += v > 0.7f ? w * (1.0f - v) : w * 0.3f;
    }
  }
  const float k = enemy_strength_drop(mn);
  if (v < 0.8f) v -= k;
  else if (v < 0.9f) v -= k * (0.9f - v) * 10.0f;
  return v;
}

// The chains found around the stone on (x,y): the enemies of its chain, then
// the chains of both colours around the point.
void chains_around_stone(GoEngine& e, int x, int y, FoundCopy& out) {
  e.found_count = 0;
  const int d0 = on_board(x, y) ? e.dol_pan[x][y] : 0;
  if (d0 > 0 && live(e, d0)) dol_side_enemy_cross(e, d0);
  if (on_board(x, y)) {
    side_dol_jump_diag(e, 1, x, y);
    side_dol_jump_diag(e, -1, x, y);
  }
  copy_found(e, out);
}

// The enemy chains that chain d finds for the spread, into list[1..]: those
// next to its stones or next to their empty neighbours, in the order, with
// the repeats left out and the cap, of dol_side_enemy_jump; the found set is
// not touched. Returns how many.
int spread_enemies(const GoEngine& e, int d, int list[]) {
  int c = -(valid_dol(d) ? e.color_of_dol[d] : 0);
  if (c == 0) c = 2;
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  int n = 0, last = 0, before = 0;
  auto add = [&](std::ptrdiff_t cell) {
    const int id = ids[cell];
    if (pan[cell] != c || id == last || id == before) return;
    bool listed = false;
    for (int i = 1; i <= n && !listed; ++i) listed = list[i] == id;
    if (!listed && n < kFoundCap - 1) list[++n] = id;
    before = last;
    last = id;
  };
  auto step = [&](std::ptrdiff_t cell, int back) {
    if (pan[cell] == c) {
      add(cell);
    } else if (pan[cell] == 0 && cell_on_board(static_cast<int>(cell))) {
      if (back != 1) add(cell + 1);
      if (back != -1) add(cell - 1);
      if (back != 21) add(cell + 21);
      if (back != -21) add(cell - 21);
    }
  };
  each_dol_stone(e, d, [&](int x, int y) {
    const std::ptrdiff_t cell = cell_of(x, y);
    step(cell + 1, -1);
    step(cell - 1, 1);
    step(cell + 21, -21);
    step(cell - 21, 21);
  });
  return n;
}

// Fresh safety for the found chains around the stone on (x,y): face safety,
// the enemy spread, then the link raise across the stone and the final
// correction for each chain that all (or being the stone's chain) admits.
// The spread values are worked out only for the chains those steps read.
void rework_found(GoEngine& e, int x, int y, const FoundCopy& found, float vals[], bool all) {
  FaceSafetyRun face_safety(e);
  for (int i = 1; i <= found.n; ++i) vals[found.id[i]] = face_safety(found.id[i]);
  LazySpread spread(e, vals);
  const int d0 = on_board(x, y) ? e.dol_pan[x][y] : 0;
  float row[kDolCap];
  // The raise and the correction read neither the effective liberties nor
  // the window the trial frame keeps: one frame serves every row.
  TrialRowSession rows;
  for (int i = 1; i <= found.n; ++i) {
    const int f = found.id[i];
    if (!all && f != d0 && e.level < 2) continue;
    session_dol_link_row(e, rows, x, y, f, row);
    spread.ready_linked(row);
    const float s = link_raised_safety(e, f, spread.value(f), row, vals);
    adjust_dol_safety(e, f, s, spread, &e.dol_ptr(f)->safety);
  }
  close_row_session(e, rows);
}

// The incremental pass after a trial stone, with or without the level condition.
void rework_after_trial(GoEngine& e, int x, int y, float face_before[], float safety_before[], bool all) {
  if (!on_board(x, y) || e.pan[x][y] == 0) debug_trace("error in find_dolm_safety1");
  const int last = last_dol(e);
  for (int j = 1; j <= last; ++j)
    e.dol_ptr(j)->safety = safety_before[j] <= 0.5f ? safety_before[j] : std::max(face_before[j], safety_before[j]);
  float vals[kDolCap];
  std::memcpy(vals, face_before, sizeof(float) * (last + 1));
  FoundCopy found;
  chains_around_stone(e, x, y, found);
  rework_found(e, x, y, found, vals, all);
}

// link_raised_safety: the raise of s by every live chain j other than d
// linked above 0.2 and safer than 0.8, in id order. The chains that pass
// both bars are found four at a time (a lane compares as the float does, and
// one that is not a number passes neither bar).
float raised_by_links(GoEngine& e, int d, float s, const float row[], const float values[]) {
  const int last = last_dol(e);
  auto raise = [&](int j) {
    if (j == d || !live(e, j)) return;
    const float c = row[j], v = values[j];
    if (c > 0.2f && v > 0.8f) s += (v - 0.8f) * (1.0f - s) * (c > 0.98f ? 5.0f : 4.0f * c * c);
  };
  const __m128 link_bar = _mm_set1_ps(0.2f), value_bar = _mm_set1_ps(0.8f);
  int j = 1;
  for (; j + 3 <= last; j += 4) {
    const __m128 both = _mm_and_ps(_mm_cmpgt_ps(_mm_loadu_ps(row + j), link_bar),
                                   _mm_cmpgt_ps(_mm_loadu_ps(values + j), value_bar));
    for (unsigned bits = static_cast<unsigned>(_mm_movemask_ps(both)); bits != 0; bits &= bits - 1)
      raise(j + __builtin_ctz(bits));
  }
  for (; j <= last; ++j) raise(j);
  return s;
}

// The raisers (index k, in id order) whose link from the row links stands
// above 0.2, leaving out the raiser d, in ascending k; at_slot[s] is k + 1
// for the raiser of slot s above 0 (0 for none), and raisers without a slot
// read the row at slot 0 as the plain loop does. Returns how many.
int linked_raisers(const float* links, int d, const int raisers[], const int slots[], int n,
                   const std::int16_t at_slot[], int top_slot, bool slotless, int out[]) {
  int h = 0;
  auto take = [&](int k) {
    if (raisers[k] != d) out[h++] = k;
  };
  const __m128 floor = _mm_set1_ps(0.2f);
  int s = 1;
  for (; s + 3 <= top_slot; s += 4) {
    unsigned mask = static_cast<unsigned>(_mm_movemask_ps(_mm_cmpgt_ps(_mm_loadu_ps(links + s), floor)));
    while (mask != 0) {
      const int k = at_slot[s + __builtin_ctz(mask)] - 1;
      mask &= mask - 1;
      if (k >= 0) take(k);
    }
  }
  for (; s <= top_slot; ++s)
    if (links[s] > 0.2f && at_slot[s] != 0) take(at_slot[s] - 1);
  if (slotless && links[0] > 0.2f)
    for (int k = 0; k < n; ++k)
      if (slots[k] == 0) take(k);
  // The rows scan by slot; the raisers are summed in id order.
  for (int i = 1; i < h; ++i)
    for (int j = i; j > 0 && out[j - 1] > out[j]; --j) std::swap(out[j - 1], out[j]);
  return h;
}

// Chain safety from values (changed in place by the spread) into out; with
// bonus, the protected-liberty bonus is applied; dead ids give 0.
void combine(GoEngine& e, float values[], float out[], bool bonus) {
  spread_face_safety(e, values);
  const int last = last_dol(e);
  // Only a live chain safer than 0.8 raises another, and neither the values
  // nor the chains nor the links change below: those chains are listed once,
  // in id order, with their values and link slots.
  int raisers[kDolCap], slots[kDolCap];
  float raiser_values[kDolCap];
  int n = 0;
  for (int j = 1; j <= last; ++j)
    if (live(e, j) && values[j] > 0.8f) {
      raisers[n] = j;
      slots[n] = e.link_slot[j];
      raiser_values[n++] = values[j];
    }
  // Each row is scanned for its links above 0.2 among the raisers' slots
  // only: the terms below are the ones a loop over every raiser adds.
  std::int16_t at_slot[kLinkSlotCap] = {};
  int top_slot = 0;
  bool slotless = false;
  for (int k = 0; k < n; ++k) {
    if (slots[k] <= 0 || slots[k] >= kLinkSlotCap) {
      slotless = slotless || slots[k] == 0;
      continue;
    }
    at_slot[slots[k]] = static_cast<std::int16_t>(k + 1);
    top_slot = std::max(top_slot, slots[k]);
  }
  int linked[kDolCap];
  for (int d = 1; d <= last; ++d) {
    if (!live(e, d)) {
      out[d] = 0.0f;
      continue;
    }
    float s = values[d];
    // The link of d to another chain j, dol_link_at(e, d, j), from d's row of slots.
    const float* links = e.link_rows[e.link_slot[d]];
    const int h = linked_raisers(links, d, raisers, slots, n, at_slot, top_slot, slotless, linked);
    for (int i = 0; i < h; ++i) {
      const int k = linked[i];
      const float c = links[slots[k]], v = raiser_values[k];
      s += (v - 0.8f) * (1.0f - s) * (c > 0.98f ? 5.0f : 4.0f * c * c);
    }
    float v = s;
    adjust_dol_safety(e, d, s, values, &v);
    out[d] = bonus ? protected_face_bonus(e, d, v) : v;
  }
}

// The weakness of a chain's liberty safety v as a capture chance.
float capture_weakness(float v) {
  if (v < 0.4f) return 0.75f;
  if (v < 0.6f) return (0.6f - v) * 1.25f + 0.5f;
  if (v < 0.8f) return (0.8f - v) * 2.5f;
  return 0.0f;
}

}  // namespace

LazySpread::LazySpread(GoEngine& e, float values[]) : e_(e), values_(values), last_(last_dol(e)) {
  std::memcpy(before_, values, sizeof(float) * (last_ + 1));
  std::memset(known_, 0, sizeof(known_[0]) * ((last_ >> 6) + 1));
  int final_live = last_;
  while (final_live >= 1 && !live(e, final_live)) --final_live;
  if (final_live >= 1) {
    e.found_count = 0;
    dol_side_enemy_jump(e, final_live);
  }
}

float LazySpread::value(int d) {
  if (d < 1 || d > last_) return values_[d];
  std::uint64_t& word = known_[d >> 6];
  const std::uint64_t bit = std::uint64_t{1} << (d & 63);
  if ((word & bit) == 0) {
    word |= bit;
    if (live(e_, d)) values_[d] = spread_one(d);
  }
  return values_[d];
}

void LazySpread::ready_linked(const float row[]) {
  for (int j = 1; j <= last_; ++j)
    if (row[j] > 0.2f) value(j);
}

float LazySpread::spread_one(int d) {
  int found[kFoundCap];
  const int n = spread_enemies(e_, d, found);
  if (n == 0) return before_[d];
  return spread_by_enemies(e_, before_[d], found, n, before_);
}

// A chain's own chance to be captured, by its liberties and status.
float own_capture_chance(GoEngine& e, int d) {
  const int L = e.dol_face[d], st = e.dol_status[d];
  if (L == 1) return !face1_face(e, d) ? 1.0f : st == 0 ? 0.6f : 0.0f;
  if (L == 2) {
    if (st == 0) return 0.5f;
    if (!face2_alive(e, d)) return 0.4f;
    return st <= 2 ? 0.25f : 0.0f;
  }
  if (st == 0) return 0.5f;
  return st == 1 || st == 2 ? 0.25f : 0.0f;
}

// The capture chance chain d spreads to its enemy neighbours, from its own
// chance c and its liberty safety v, damped by how firm the small chain is.
float spread_capture_chance(GoEngine& e, int d, float c, float v) {
  float c2 = c + (1.0f - c) * capture_weakness(v);
  if (c2 > 0.05f) {
    const int st = small_dol_status(e, d);
    if (st == 2) c2 *= 0.85f;
    else if (st == 1) c2 *= 0.6f;
    else if (st <= 0) c2 *= 0.35f;
  }
  return c2;
}

void spread_face_safety(GoEngine& e, float values[]) {
  const int last = last_dol(e);
  float copy[kDolCap];
  std::memcpy(copy, values, sizeof(float) * (last + 1));
  for (int d = 1; d <= last; ++d) {
    if (!live(e, d)) continue;
    e.found_count = 0;
    dol_side_enemy_jump(e, d);
    if (e.found_count == 0) continue;
    values[d] = spread_by_enemies(e, values[d], e.found_list, e.found_count, copy);
  }
}

float link_raised_safety(GoEngine& e, int d, float s, const float row[], const float values[]) {
  return raised_by_links(e, d, s, row, values);
}

namespace {

// adjust_dol_safety with the values read through value(id).
template <class Value>
void adjust_safety_with(GoEngine& e, int d, float s, Value value, float* out) {
  const int L = e.dol_face[d];
  if (L >= 6 || !valid_dol(d) || d == 0) {
    *out = s;
    return;
  }
  const int c = e.color_of_dol[d];
  FaceCopy libs;
  copy_faces(e, d, 10, libs);
  for (int i = 1; i <= libs.n; ++i)
    if (count_safe_cross(e, libs.x[i], libs.y[i], c) >= 3 && is_hogu_edge(e, c, libs.x[i], libs.y[i])) {
      s += (1.0f - s) * 0.3f;
      break;
    }
  if (L != 2 && L != 3 && L != 0) {
    *out = s;
    return;
  }
  float best = 0.0f, second = 0.0f;
  int best_dol = 0;
  for (int i = 1; i <= libs.n; ++i) {
    e.found_count = 0;
    side_dol_cross(e, c, libs.x[i], libs.y[i]);
    float m = 0.0f;
    int holder = 0;
    for (int k = 1; k <= e.found_count; ++k) {
      const int f = e.found_list[k];
      if (f != d && value(f) > 0.0f && value(f) > m) {
        m = value(f);
        holder = f;
      }
    }
    if (m > best) {
      if (holder != best_dol) {
        second = best;
        best = m;
        best_dol = holder;
      }
    } else if (m > second && holder != best_dol) {
      second = m;
    }
  }
  const float t = (second - 0.01f) * (second - 0.01f);
  const float v = t > value(d) ? (t + value(d)) * 0.5f : value(d);
  *out = std::max(v, s);
}

}  // namespace

void adjust_dol_safety(GoEngine& e, int d, float s, float* values, float* out) {
  adjust_safety_with(e, d, s, [values](int f) { return values[f]; }, out);
}

void adjust_dol_safety(GoEngine& e, int d, float s, LazySpread& values, float* out) {
  adjust_safety_with(e, d, s, [&values](int f) { return values.value(f); }, out);
}

void combine_dol_safety(GoEngine& e, float values[], float out[]) { combine(e, values, out, true); }

void update_dol_safety(GoEngine& e) {
  const int last = last_dol(e);
  float values[kDolCap], out[kDolCap];
  values[0] = out[0] = 0.0f;
  FaceSafetyRun face_safety(e);
  for (int d = 1; d <= last; ++d) values[d] = live(e, d) ? face_safety(d) : 0.0f;
  combine(e, values, out, true);
  for (int d = 1; d <= last; ++d)
    if (live(e, d)) e.dol_ptr(d)->safety = out[d];
}

void set_dol_safety(GoEngine& e, float values[]) {
  const int last = last_dol(e);
  float copy[kDolCap], out[kDolCap];
  std::memcpy(copy, values, sizeof(float) * (last + 1));
  combine(e, copy, out, false);
  for (int d = 1; d <= last; ++d)
    if (live(e, d)) e.dol_ptr(d)->safety = out[d];
}

void dol_safety_with_links(GoEngine& e, int d, float values[], float* out) {
  float row[kDolCap];
  dol_link_row(e, d, row);
  const float s = link_raised_safety(e, d, values[d], row, values);
  adjust_dol_safety(e, d, s, values, out);
}

void find_dolm_safety1(GoEngine& e, int x, int y, float face_before[], float safety_before[]) {
  rework_after_trial(e, x, y, face_before, safety_before, false);
}

void find_dolm_safety1_b(GoEngine& e, int x, int y, float face_before[], float safety_before[]) {
  rework_after_trial(e, x, y, face_before, safety_before, true);
}

void find_dolm_safety1_c(GoEngine& e, int x, int y, float face_before[]) {
  const int last = last_dol(e);
  float vals[kDolCap];
  std::memcpy(vals, face_before, sizeof(float) * (last + 1));
  e.found_count = 0;
  const int n = e.respread_count < kRespreadCap ? e.respread_count : kRespreadCap - 1;
  for (int i = 1; i <= n; ++i) {
    const int sx = e.respread_x[i], sy = e.respread_y[i];
    if (on_board(sx, sy) && e.pan[sx][sy] != 0 && e.dol_pan[sx][sy] > 0) add_found_id(e, e.dol_pan[sx][sy]);
  }
  FoundCopy found;
  copy_found(e, found);
  rework_found(e, x, y, found, vals, true);
}

void add_capture_chance(GoEngine& e, float* values) {
  const int last = last_dol(e);
  float copy[kDolCap], chance[kDolCap];
  std::memcpy(copy, values, sizeof(float) * (last + 1));
  for (int d = 1; d <= last; ++d) {
    chance[d] = 0.0f;
    if (!live(e, d)) continue;
    const float c = own_capture_chance(e, d);
    chance[d] = c;
    const float c2 = spread_capture_chance(e, d, c, copy[d]);
    e.found_count = 0;
    dol_side_enemy_jump(e, d);
    FoundCopy enemies;
    copy_found(e, enemies);
    for (int i = 1; i <= enemies.n; ++i) {
      const int en = enemies.id[i];
      values[en] += c2 * (1.0f - values[en]);
    }
  }
  for (int d = 1; d <= last; ++d)
    if (live(e, d)) values[d] = values[d] / (1.0f + chance[d]);
}

}  // namespace tavik
