// The older trial-point evaluator: what a stone of the side to move would do
// to the weak chains around a point, from the change of their weighted safety.
#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/attack_target.h"
#include "groups/weight_curves.h"
#include "legacy/old_engine.h"
#include "links/chain_safety.h"
#include "links/liberty_safety.h"
#include "links/link_row.h"
#include "tactics/hogu.h"
#include "tactics/hogu_face.h"
#include "territory/force.h"

namespace tavik {

namespace {

// The largest group safety among the groups of colour c found around (x,y); the count in *n.
float group_max_saf(GoEngine& e, int c, int x, int y, int* n) {
  // The finder fills the shared found list, so the count goes back to zero before each colour is
  // gathered.
  e.found_count = 0;
  side_mal_jump_diag(e, c, x, y);
  *n = e.found_count;
  // Starting from 0 means that no groups at all also yields 0, which is why callers look at *n
  // before they read a low result as weakness.
  float best = 0.0f;
  for (int i = 1; i <= e.found_count; ++i) best = std::max(best, e.mal_ptr(e.found_list[i])->saf);
  return best;
}

// Raises the liberty safety s of chain w by the safe chains of its colour it links to.
double linked_safety(GoEngine& e, int w, double s, const float row[], const float fv[], const int weak[],
                     bool always_boost) {
  for (int j = 1; j <= e.dolnumber && j < kDolCap; ++j) {
    if (e.dol_stones[j] <= 0 || e.color_of_dol[j] != e.color_of_dol[w] || j == w) continue;
    if (!(fv[j] > 0.8) || !(row[j] > 0.2)) continue;
    const double l = row[j];
    // Both slopes give 0.3 at a link of 0.5. A link of 0.4 gives 0.24 and one of 0.75 gives 0.65;
    // a nearly solid link gets a further step up.
    double c = l > 0.5 ? 0.3 + 1.4 * (l - 0.5) : 0.6 * l;
    if (c > 0.98) c *= 1.2;
    if (always_boost || list_holds(weak, weak[0], j)) c *= 1.3;
    // Each helper closes part of the remaining gap to 1, so s = 0.5 with c = 0.3 and fv = 0.9
    // becomes 0.545. For links and safeties up to 1 the share is at most 3 x 1.56 x 0.2 = 0.936,
    // so s stays below 1 if it began there.
    s = s + 3 * c * (fv[j] - 0.8) * (1 - s);
  }
  return s;
}

}  // namespace

// The value of a stone of the side to move at (x,y) for the weak chains around it.
void trial_point_value_old(GoEngine& e, int x, int y, int dol, const float face_values[], float* out) {
  *out = 0.0f;
  const int c = e.cur_side;
  if (!on_board(x, y) || e.pan[x][y] != 0 || is_illegal_point(e, x, y, c)) return;
  const int mouth = is_hogu(e, c, x, y) ? 1 : is_hogu(e, -c, x, y) ? 2 : 0;
  e.point_list.count = 0;
  add_point_and_faces(e, x, y);

  int own_n = 0, enemy_n = 0;
  const float own_max = group_max_saf(e, c, x, y, &own_n);
  const float enemy_max = group_max_saf(e, -c, x, y, &enemy_n);
  // Leaves the value at 0 when the one side here is nearly dead and the other is absent or a
  // single safe group, for example enemies at 0.02 beside one own group at 0.9.
  if (enemy_n >= 1 && enemy_max < 0.03 && (own_n == 0 || (own_n == 1 && own_max > 0.8))) return;
  if (own_n >= 1 && own_max < 0.03 && (enemy_n == 0 || (enemy_n == 1 && enemy_max > 0.8))) return;

  static_assert(kDolCap * (3 * sizeof(float)) < 16 * 1024, "the per-call tables stay small");
  // Tables indexed by chain id. fv is a working copy because the trial below rewrites it; g1 is
  // fixed before the stone, so both sums share the same group weights.
  float fv[kDolCap] = {}, g1[kDolCap] = {}, row[kDolCap] = {};
  for (int j = 1; j <= e.dolnumber && j < kDolCap; ++j) {
    fv[j] = face_values[j];
    g1[j] = static_cast<float>(weight_curve_23(e, e.mal_ptr(e.mal_dol[j])->saf));
  }

  // The weak chains: the target and its adjacent enemies, then the chains around the point.
  e.found_count = 0;
  if (dol != 0) {
    add_found_id(e, dol);
    dol_side_enemy_cross(e, dol);
  }
  side_dol_jump_diag(e, 1, x, y);
  side_dol_jump_diag(e, -1, x, y);
  // Slot 0 holds the count and the ids start at 1, the layout that linked_safety relies on when it
  // passes weak[0] to list_holds.
  int weak[kFoundCap] = {};
  for (int i = 1; i <= e.found_count && weak[0] < kFoundCap - 1; ++i) {
    const int w = e.found_list[i];
    if (e.dol_ptr(w)->safety < 0.97 || e.dol_face[w] <= 2) weak[++weak[0]] = w;
  }
  const int nw = weak[0];

  float saved_target = 0.0f;
  float saved_value[kFoundCap];
  // Must be read before the loop below, which may raise this same chain by 1.3. The target then
  // counts exactly double, not 2.6 times.
  if (dol != 0) saved_target = e.dol_value[dol];
  for (int i = 1; i <= nw; ++i) {
    saved_value[i] = e.dol_value[weak[i]];
    e.dol_value[weak[i]] *= 1.3f;
  }
  if (dol != 0) e.dol_value[dol] = 2 * saved_target;

  auto term_of = [&](int w, double s_adj) {
    return soft_cap13(e, e.dol_value[w]) * g1[w] * weight_curve_24(e, static_cast<float>(s_adj));
  };
  double before = 0.0;
  for (int i = 1; i <= nw; ++i) {
    const int w = weak[i];
    dol_link_row(e, w, row);
    const double s = linked_safety(e, w, fv[w], row, fv, weak, false);
    float adjusted = 0.0f;
    adjust_dol_safety(e, w, static_cast<float>(s), fv, &adjusted);
    // Own chains add and enemy chains subtract, here and in the second sum, so that after - before
    // is a gain for the side to move.
    before += e.color_of_dol[w] == c ? term_of(w, adjusted) : -term_of(w, adjusted);
  }
  float adjacent = 0.0f;
  // Taken while the neighbouring chains are still separate. In the second sum it replaces the
  // value and group weight of the chain that the stone has joined.
  listed_adjacent_dol_worth(e, x, y, c, weak, g1, &adjacent);

  // The trial stone.
  const int keep = adjacent_listed_dol(e, x, y, c, weak);
  const int new_id = e.dolnumber + 1 < kDolCap ? e.dolnumber + 1 : 0;
  const int status_of_new = e.dol_status[new_id];
  // When the stone cannot be placed, the raised chain values are the one change made so far, so
  // they are put back before leaving.
  if (!fmake_do(e, x, y, keep, c, kSlotPointValue)) {
    for (int i = 1; i <= nw; ++i) e.dol_value[weak[i]] = saved_value[i];
    if (dol != 0) e.dol_value[dol] = saved_target;
    return;
  }
  const int t = e.dol_pan[x][y];
  const bool single = e.dol_stones[t] == 1;
  if (single) e.dol_status[t] = e.dol_face[t] == 1 ? 0 : 4;
  LocalIntBuffer s4b = {}, s8b = {}, s4w = {}, s8w = {}, s4 = {}, s8 = {};
  LocalFloatBuffer force = {}, black_sum = {}, white_sum = {};
  save_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);

  int saved_hogu[kFoundCap];
  for (int i = 1; i <= nw; ++i) {
    const int w = weak[i];
    saved_hogu[i] = e.hogu_face[w];
    // The stored count belongs to the board without the stone, so it is taken afresh for chains
    // still standing, before their face safety is worked out from the new position.
    if (e.dol_stones[w] > 0) e.hogu_face[w] = find1hoguface(e, w, 10);
  }
  const int saved_hogu_t = e.hogu_face[t];
  if (single) e.hogu_face[t] = find1hoguface(e, t, 10);
  for (int i = 1; i <= nw; ++i)
    if (e.dol_stones[weak[i]] > 0) fv[weak[i]] = dol_face_safety(e, weak[i]);
  if (single) fv[t] = dol_face_safety(e, t);
  spread_face_safety(e, fv);

  // 1.1 lies above any normal safety and marks that the stone's own chain has not been met in the
  // weak list; the test against 1.05 after the loop then computes it separately.
  double after = 0.0, s_t = 1.1;
  for (int i = 1; i <= nw; ++i) {
    const int w = weak[i];
    if (e.dol_stones[w] <= 0) continue;  // captured, or absorbed into the stone's chain
    dol_link_row(e, w, row);
    const double s = linked_safety(e, w, fv[w], row, fv, weak, false);
    float adjusted = 0.0f;
    adjust_dol_safety(e, w, static_cast<float>(s), fv, &adjusted);
    const double g2 = weight_curve_24(e, adjusted);
    if (w == t) {
      s_t = adjusted;
      after += adjacent * g2;
    } else {
      after += e.color_of_dol[w] == c ? term_of(w, adjusted) : -term_of(w, adjusted);
    }
  }
  if (s_t > 1.05) {
    dol_link_row(e, t, row);
    s_t = linked_safety(e, t, dol_face_safety(e, t), row, fv, weak, true);
  }

  // Everything back as it was.
  e.hogu_face[t] = saved_hogu_t;
  // Has to follow the line for t: if t is itself a weak chain, saved_hogu_t was read after its
  // refresh, and this loop brings back the older count.
  for (int i = 1; i <= nw; ++i) e.hogu_face[weak[i]] = saved_hogu[i];
  recover(e, x, y, kSlotPointValue);
  restore_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
  for (int i = 1; i <= nw; ++i) e.dol_value[weak[i]] = saved_value[i];
  if (dol != 0) e.dol_value[dol] = saved_target;
  if (single && t == new_id) e.dol_status[t] = status_of_new;

  double v = (after - before) * weight_curve_27(e, static_cast<float>(s_t)) * 450;
  if (mouth != 0) v *= 0.35;
  // Above 1000 just 70% of the excess counts, so 2000 becomes 1700. A loss is cut to 0 below.
  if (v > 1000) v = 1000 + (v - 1000) * 0.7;
  if (v < 0) v = 0;
  *out = static_cast<float>(v * 0.999);
}

}  // namespace tavik
