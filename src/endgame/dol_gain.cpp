/*
 * Measures what a move by the side to move gains for the weak chains around it. It sums their
 * stakes, plays a trial stone, recomputes the safeties, sums again and returns the difference
 * times about 100, never below 0. Own chains add to the sum and enemy chains subtract. The work is
 * done on the shared engine, so boosted worths, liberty estimates, local maps and the chain status
 * are saved first and put back afterwards, in an order that matters.
 */
#include "endgame/dol_gain.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/attack_target.h"
#include "groups/weight_curves.h"
#include "links/chain_safety.h"
#include "links/link_row.h"
#include "links/liberty_safety.h"
#include "tactics/hogu_face.h"
#include "territory/force.h"

namespace tavik {
namespace {

// The weak chains of one measurement: a count in entry 0, chains 1..49.
constexpr int kWeakCap = 50;

// The largest safety among the groups of the found set; 0.0 when it is empty.
float largest_found_saf(const GoEngine& e) {
  float best = 0.0f;
  for (int i = 1; i <= e.found_count; ++i)
    if (e.mal_ptr(e.found_list[i])->saf > best) best = e.mal_ptr(e.found_list[i])->saf;
  return best;
}

// The stake of weak chain d with the safety list V: its safety with the support of
// well-linked safe partners, corrected, then ramped.
double stake_ramp(GoEngine& e, int d, float V[], const int W[]) {
  float row[kDolCap + 1] = {};
  float s = V[d];
  dol_link_row(e, d, row);
  for (int k = 1; k <= e.dolnumber && k < kDolCap; ++k) {
    if (k == d || e.dol_stones[k] <= 0 || e.color_of_dol[k] != e.color_of_dol[d]) continue;
    if (!(V[k] > 0.8f && row[k] > 0.2f)) continue;
    // The link counts weakly up to 0.5 and steeply above it: 0.5 gives 0.3 and 1.0 gives 1.0,
    // which the next line lifts to 1.2.
    float t = row[k] <= 0.5f ? 0.6f * row[k] : 0.3f + 1.4f * (row[k] - 0.5f);
    if (t > 0.98f) t = 1.2f * t;
    for (int i = 1; i <= W[0]; ++i)
      if (W[i] == k) {
        t = 1.3f * t;
        break;
      }
    // The factor 1 - s makes each further partner help less. With s 0.5, V[k] 0.9 and t 0.3, the
    // support is 3 * 0.1 * 0.5 * 0.3 = 0.045.
    s = s + 3 * (V[k] - 0.8f) * (1 - s) * t;
  }
  float adjusted = s;
  adjust_dol_safety(e, d, s, V, &adjusted);
  s = adjusted;
  // The two slopes join at 0.8, where both give 0.15; at or below 0.5 the chain has no stake.
  if (s > 0.8f) return s - 0.65;
  if (s > 0.5f) return 0.5 * (s - 0.5);
  return 0.0;
}

}  // namespace

void trial_move_dol_gain(GoEngine& e, int x, int y, int dol, const float values[], float* out) {
  *out = 0.0f;
  const int c = e.cur_side;
  if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, c)) return;
  e.point_list.count = 0;
  add_point_faces2(e, x, y);
  e.found_count = 0;
  side_mal_jump_diag(e, c, x, y);
  const int a = e.found_count;
  const float A = largest_found_saf(e);
  e.found_count = 0;
  side_mal_jump_diag(e, -c, x, y);
  const int b = e.found_count;
  const float B = largest_found_saf(e);
  // Nothing is measured where the only groups near the point are one side's almost dead ones, with
  // either no group or a single safe one of the other side.
  if (b >= 1 && B < 0.03f && (a == 0 || (a == 1 && A > 0.8f))) return;
  if (a >= 1 && A < 0.03f && (b == 0 || (b == 1 && B > 0.8f))) return;
  // The safety list and the group weights, for every chain id and the id of a lone trial stone.
  float V[kDolCap + 1] = {};
  float S[kDolCap + 1] = {};
  // Leaves room in the arrays for one id past the last chain, which a lone trial stone takes.
  const int n0 = e.dolnumber < kDolCap - 1 ? e.dolnumber : kDolCap - 2;
  for (int d = 1; d <= n0; ++d) {
    V[d] = values[d];
    S[d] = static_cast<float>(weight_curve_23(e, e.mal_ptr(e.mal_dol[d])->saf));
  }
  V[n0 + 1] = 0.0f;
  S[n0 + 1] = 1.0f;
  // The weak list.
  int W[kWeakCap] = {0};
  e.found_count = 0;
  if (dol >= 1) dol_side_enemy_cross(e, dol);
  // The found set is not emptied between the two queries, so it joins the enemies touching dol
  // with those near the point.
  side_dol_jump_diag(e, -e.color_of_dol[dol], x, y);
  for (int i = 1; i <= e.found_count && W[0] < kWeakCap - 1; ++i) {
    const int d = e.found_list[i];
    if (e.dol_ptr(d)->safety < 0.97f || e.dol_face[d] <= 2) W[++W[0]] = d;
  }
  // The worth boost, undone at the end.
  float saved_value[kWeakCap];
  const float saved_target = e.dol_value[dol];
  for (int i = 1; i <= W[0]; ++i) {
    // Undoing the boost relies on W naming each chain once, since a second entry would save an
    // already raised worth.
    saved_value[i] = e.dol_value[W[i]];
    e.dol_value[W[i]] *= 1.3f;
  }
  e.dol_value[dol] = 2 * saved_target;
  double before = 0.0;
  for (int i = 1; i <= W[0]; ++i) {
    const int d = W[i];
    const double term = soft_cap13(e, e.dol_value[d]) * S[d] * stake_ramp(e, d, V, W);
    before += e.color_of_dol[d] == c ? term : -term;
  }
  float worth = 0.0f;
  // Gathered while the board is still untouched; it becomes the worth of the joined chain in the
  // second sum.
  listed_adjacent_dol_worth(e, x, y, c, W, S, &worth);
  const int keep = adjacent_listed_dol(e, x, y, c, W);
  double after = 0.0;
  if (fmake_do(e, x, y, keep, c, kSlotPointValue)) {
    const int N = e.dol_pan[x][y];
    const int saved_status = e.dol_status[N];
    if (e.dol_stones[N] == 1) e.dol_status[N] = e.dol_face[N] == 1 ? 0 : 4;
    LocalIntBuffer s4b = {}, s8b = {}, s4w = {}, s8w = {}, s4 = {}, s8 = {};
    LocalFloatBuffer force = {}, black_sum = {}, white_sum = {};
    save_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
    int saved_hogu[kWeakCap];
    for (int i = 1; i <= W[0]; ++i) {
      saved_hogu[i] = e.hogu_face[W[i]];
      if (e.dol_stones[W[i]] > 0) e.hogu_face[W[i]] = find1hoguface(e, W[i], 10);
    }
    const int saved_hogu_n = e.hogu_face[N];
    if (e.dol_stones[N] == 1) e.hogu_face[N] = find1hoguface(e, N, 10);
    for (int i = 1; i <= W[0]; ++i)
      if (e.dol_stones[W[i]] > 0) V[W[i]] = dol_face_safety(e, W[i]);
    if (e.dol_stones[N] == 1 && N <= kDolCap) V[N] = dol_face_safety(e, N);
    spread_face_safety(e, V);
    for (int i = 1; i <= W[0]; ++i) {
      const int d = W[i];
      // A captured chain drops out. If an enemy chain had a term of 2, the sum rises from -2 to 0
      // and the gain is about 200.
      if (e.dol_stones[d] <= 0) continue;
      const double g = stake_ramp(e, d, V, W);
      if (d == N) {
        after += worth * g;
        continue;
      }
      const double term = soft_cap13(e, e.dol_value[d]) * S[d] * g;
      after += e.color_of_dol[d] == c ? term : -term;
    }
    // N goes first. If N is also a listed chain, its saved number was taken after the refresh, and
    // the loop then restores the original one.
    e.hogu_face[N] = saved_hogu_n;
    for (int i = 1; i <= W[0]; ++i) e.hogu_face[W[i]] = saved_hogu[i];
    recover(e, x, y, kSlotPointValue);
    restore_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
    // The id of a lone trial stone starts fresh for the next chain that opens on it.
    e.dol_status[N] = saved_status;
  } else {
    // A move that cannot be played counts as no change and gives 0.
    after = before;
  }
  for (int i = 1; i <= W[0]; ++i) e.dol_value[W[i]] = saved_value[i];
  e.dol_value[dol] = saved_target;
  double r = (after - before) * 100.0;
  if (r < 0) r = 0;
  *out = static_cast<float>(r * 0.999);
}

}  // namespace tavik
