/*
 * Prices a candidate on the trial board in two ways: by what it gains when a middling link between
 * two groups is supposed joined or cut, and by how far it shrinks enemy frameworks. For the pairs,
 * the group links are saved, rewritten for one supposition, passed through the move safety core
 * and finally restored, and the largest gain becomes the value. The core's totals for the
 * candidate itself must already be in the engine, since they are the yardstick for the supposed
 * runs. The framework part reads the trial fields of the group records and changes no links.
 */
#include "groups/pair_values.h"

#include "board/points.h"
#include "board/queries.h"
#include "groups/move_safety_core.h"
#include "groups/weight_curves.h"
#include "links/pair_links.h"
#include "territory/territory_maps.h"
#include "territory/mal_extension.h"

namespace tavik {
namespace {

// The saved link of group a to group b.
float prev_link(const GoEngine& e, int a, int b) { return e.mal_ptr(a)->mal_link_prev[b]; }

// Sets the link of groups a and b both ways.
void set_link(GoEngine& e, int a, int b, double v) {
  e.mal_ptr(a)->mal_link[b] = float(v);
  e.mal_ptr(b)->mal_link[a] = float(v);
}

// The links related to the pair (p, k) follow the pair's supposed link:
// raised (join) or lowered (cut) from the saved copy.
void relate_pair_links(GoEngine& e, int p, int k, bool join) {
  // Joining doubles a link up to 1, so 0.3 becomes 0.6; cutting stretches the part above a half,
  // so 0.7 becomes 0.4 and 0.5 or less becomes 0.
  auto f = [join](double v) {
    if (join) return v * 2 < 1 ? v * 2 : 1.0;
    return (v - 0.5) * 2 > 0 ? (v - 0.5) * 2 : 0.0;
  };
  const int groups = e.malnumber < kMalInvalidFrom ? e.malnumber : kMalInvalidFrom - 1;
  for (int pass = 0; pass < 2; ++pass) {
    const int X = pass == 0 ? p : k, Y = pass == 0 ? k : p;
    for (int j = 1; j <= groups; ++j) {
      if (e.mal_stones[j] <= 0 || j == p || j == k) continue;
      const double xj = prev_link(e, X, j);
      // Group j follows when its link to X is middling and no stronger than the way round through
      // Y: with X-Y at 0.6 and Y-j at 0.7 the limit is 0.42, so a link of 0.4 follows and 0.5 does
      // not.
      if (!(xj > 0.15 && xj < 0.8 && xj <= prev_link(e, X, Y) * prev_link(e, Y, j))) continue;
      // Tests and new values come from the saved copy while writes go to the live links, so a link
      // reached twice is not doubled twice.
      set_link(e, X, j, f(xj));
      for (int i = 1; i <= groups; ++i) {
        if (e.mal_stones[i] <= 0 || i == j || i == p || i == k) continue;
        if (prev_link(e, X, i) > 0.2 && prev_link(e, i, X) * xj >= prev_link(e, i, j))
          set_link(e, i, j, f(prev_link(e, i, j)));
      }
    }
  }
}

// The recheck threshold from the safest-looking enemy chains around the new chain.
int recheck_threshold(GoEngine& e, int x, int y, int new_dol) {
  dol_side_enemy_jump_diag(e, new_dol);
  double s = 1.0, g = 1.0;
  for (int i = 1; i <= e.found_count; ++i) {
    const int d = e.found_list[i];
    if (e.dol_ptr(d)->safety < s) s = e.dol_ptr(d)->safety;
    if (dol_group_saf(e, d) < g) g = dol_group_saf(e, d);
  }
  // With no enemy chain found, a point off the first line gets the loosest threshold, -500, while
  // a first-line point keeps the 1.0 starts and gets -150.
  if (e.found_count == 0 && x >= 2 && x <= 18 && y >= 2 && y <= 18) s = g = 0;
  if (s < 0.8 || g < 0.45) return -500;
  if (s < 0.86 || g < 0.6) return -400;
  if (s < 0.93 || g < 0.75) return -300;
  if (s < 0.97 || g < 0.85) return -200;
  return -150;
}

// A framework loss held below 0.15.
double compress_loss(double a) {
  if (a > 0.2) return 0.15;
  // Above 0.1 the slope halves, so 0.16 gives 0.13, and the cap of 0.15 is met at 0.2 without a
  // jump.
  if (a > 0.1) return (a - 0.1) * 0.5 + 0.1;
  return a;
}

}  // namespace

// out := the candidate's value against pairs of weak groups.
void mal_safety_ft1(GoEngine& e, int x, int y, int new_dol, int old_status[], float base[],
                    float face_safety[], float* out, StabilityMemo* stability) {
  const int mover = e.cur_side;
  const int groups = e.malnumber < kMalInvalidFrom ? e.malnumber : kMalInvalidFrom - 1;
  const int ri = e.recheck_index >= 0 && e.recheck_index <= 30 ? e.recheck_index : 0;
  // Read before the pair calls, because the loop below reads the same field as the outcome of each
  // supposed run.
  const double base_total = e.safety_trial_total;
  double fb1 = base_total, fb2 = base_total, best = 0, rmin = 0;

  // The trial safety of the new chain's group, or of the best-linked group of a new single stone.
  double A = 0;
  if (e.dol_stones[new_dol] >= 2) {
    const int g = e.mal_dol[new_dol];
    if (valid_mal(g)) A = e.mal_ptr(g)->trial_saf_table[ri];
  } else {
    for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
      if (d == new_dol || e.dol_stones[d] <= 0 || e.color_of_dol[d] != mover) continue;
      if (!(dol_link_at(e, new_dol, d) > 0.8) || !valid_mal(e.mal_dol[d])) continue;
      const double v = e.mal_ptr(e.mal_dol[d])->trial_saf_table[ri];
      if (v > A) A = v;
    }
  }
  save_mal_links(e);
  MoveMap scratch_map = {};
  // The pair calls share the trial board: only group links change between them.
  PairCallMemo pairs;
  // The memo's fields have no initial values, so it must be cleared before the first pair call.
  pairs.clear();

  int list[kFoundCap];
  for (int side = 0; side < 2; ++side) {
    const bool enemy = side == 0;
    e.found_count = 0;
    side_mal_jump_diag(e, enemy ? -mover : mover, x, y);
    const int n = e.found_count;
    // The found list is shared by the engine's searches, so the groups are copied out before
    // further calls can refill it.
    for (int i = 1; i <= n; ++i) list[i] = e.found_list[i];
    for (int i = 1; i <= n; ++i) {
      const int p = list[i];
      const MalRecord* rp = e.mal_ptr(p);
      if (!(rp->p_saf < 0.5) || (!enemy && !(rp->trial_saf < 0.8))) continue;
      for (int k = 1; k <= groups; ++k) {
        if (k == p || e.mal_stones[k] <= 0) continue;
        const double L = e.mal_ptr(p)->mal_link[k];
        if (enemy ? !(L > 0.25 && L < 0.75) : !(L > 0.3 && L < 0.8)) continue;
        restore_mal_links(e);
        // An enemy link of 0.4 is supposed to be 0.8, an own link of 0.7 to be 0.4.
        const double L2 = enemy ? (2 * L < 1 ? 2 * L : 1.0) : ((L - 0.5) * 2 > 0 ? (L - 0.5) * 2 : 0.0);
        relate_pair_links(e, p, k, enemy);
        set_link(e, p, k, L2);
        float r = 0;
        eval_move_safety_core(e, x, y, new_dol, k, p, old_status, base, face_safety, 1, scratch_map, &r, stability, &pairs);
        // The lower the supposed value r, the more the pair is worth: a core result of 300 and r
        // of -100 give 250.
        double w = 0.5 * e.safety_trial_result - r;
        if (enemy) {
          if (e.safety_trial_total < fb1) fb1 = e.safety_trial_total;
        } else {
          if (e.safety_trial_total < fb2) fb2 = e.safety_trial_total;
          if (r < rmin) rmin = r;
          w *= weakest_enemy_mal_factor(e, new_dol);
          // The safer the mover's chain already is, the less an own cut counts: A of 0.45 gives
          // 0.7, and from 0.6 on the factor stays at 0.4.
          if (A > 0.6)
            w *= 0.4;
          else if (A > 0.3)
            w *= 1 - 2 * (A - 0.3);
        }
        if (w > best) best = w;
      }
    }
  }

  if (fb1 < 0) fb1 = 0;
  if (fb2 < 0) fb2 = 0;
  const double hi = fb1 > fb2 ? fb1 : fb2, lo = fb1 > fb2 ? fb2 : fb1;
  // Without a core total the pair factor leaves the core value as it is.
  e.final_shape_weight[0] = base_total != 0 ? float((0.6 * base_total + 0.15 * hi + 0.25 * lo) / base_total) : 1.0f;
  // rmin stays 0 when no own cut came out negative, and as every threshold is negative, a mark of
  // 2 then drops to 1.
  if (rmin > recheck_threshold(e, x, y, new_dol) && e.recheck_mark == 2) e.recheck_mark = 1;
  restore_mal_links(e);
  *out = float(best);
}

// The value of reducing the frameworks of the enemy groups around the candidate.
void enemy_ext_loss_value(GoEngine& e, int x, int y, int new_dol, float face_safety[], float* out_a,
                          float* out_b) {
  *out_a = 0.0f;
  *out_b = 0.0f;
  const int opp = -e.cur_side;
  double s = face_safety[new_dol];
  if (e.dol_stones[new_dol] == 1) s *= 0.9;
  double best = 0;
  for (int j = 1; j <= e.dolnumber && j < kDolCap; ++j) {
    if (j == new_dol || e.dol_stones[j] <= 0) continue;
    const double L = dol_link_at(e, new_dol, j), fj = face_safety[j];
    if (!(L > 0.1 && fj > 0.75)) continue;
    double v;
    if (L <= 0.97) {
      double l2 = L;
      const int g = e.mal_dol[j];
      const double w = valid_mal(g) ? e.mal_ptr(g)->face_sum * 0.05 + e.mal_ptr(g)->saf : 2.0;
      // A weak group's link is bent down, yet both halves meet at 0.5 and still reach 1 at a full
      // link: below 0.8, a link of 0.5 counts as 0.3.
      if (w < 0.8)
        l2 = L <= 0.5 ? L * 0.6 : (L - 0.5) * 1.4 + 0.3;
      else if (w < 1.1)
        l2 = L <= 0.5 ? L * 0.8 : (L - 0.5) * 1.2 + 0.4;
      v = l2 * (fj - 0.75) * 3.2;
    } else {
      v = (fj - 0.75) * 4;
    }
    if (v > best) best = v;
  }
  // The best linked chain closes its share of the gap to full safety: 0.6 with a best of 0.5 gives
  // 0.8, which the next line maps to 0.3.
  double q = s + (1 - s) * best;
  q = q > 0.94 ? 1.0 : q >= 0.74 ? (q - 0.74) * 5 : 0.0;
  if (count_safe_cross(e, x, y, opp) == 0 && count_safe_square3(e, x, y, opp) == 1) q *= 1.15;
  if (x == 1 || x == 19 || y == 1 || y == 19) return;

  e.found_count = 0;
  sideMal5(e, opp, x, y);
  int list[kFoundCap];
  const int n = e.found_count;
  for (int i = 1; i <= n; ++i) list[i] = e.found_list[i];
  double a_sum = 0, b_sum = 0, a_top = 0, b_top = 0;
  for (int i = 1; i <= n; ++i) {
    const int g = list[i];
    MalRecord* r = e.mal_ptr(g);
    if (e.mal_dol_count[g] == 1 && e.dol_status[r->mal_dols[1]] < 3) continue;
    if (r->attack_after_trial < 0.1) continue;
    const double e0 = r->ext_value;
    double e1 = mal_extension_moves(e, g, 0);
    // Capped so that the loss e0 - e1 cannot turn negative.
    if (e1 > e0) e1 = e0;
    const double l1 = e0 - 1.8 * e1 > 0 ? e0 - 1.8 * e1 : 0.0;
    double M = 1;
    // The boost is for groups short of eye space with little penalty: at a penalty of 0, M equals
    // t, which is 2.5 for no eye space and 1.5 for 2, where both formulas meet.
    if (!(r->eye_space >= 4 || r->trial_delta >= 0.02 || r->saf_penalty > 0.15)) {
      const double t = r->eye_space >= 2 ? 2 - 0.25 * r->eye_space : (2 - r->eye_space) * 0.5 + 1.5;
      M = (t - 1) * (0.15 - r->saf_penalty) * 6.66667 + 1;
    }
    if (e0 < 0.1)
      M *= 1.7;
    else if (e0 < 0.2)
      M *= (0.2 - e0) * 7 + 1;
    const double a1 = compress_loss(0.8 * M * l1);
    // The second part holds what the first left over: with M at 1, e0 at 0.2 and e1 at 0.05, a1 is
    // 0.088 and a2 is 0.12 less that, 0.032. It uses a1 before the pressure adjustment.
    const double a2 = compress_loss(0.8 * M * (e0 - e1) - a1);
    float a1_pressed = float(a1);
    surrounding_mal_pressure(e, g, &a1_pressed);
    const double c = weight_curve_17(e, r->saf);
    const double G = r->stake_size * r->attack_after_trial * 500;
    const double ta = c * q * a1_pressed * G, tb = c * q * a2 * G;
    a_sum += ta;
    b_sum += tb;
    // Rescales a term from the stake to the group's own size; the largest such term is a floor
    // under the sum, and a zero stake gives 0 instead of a division by zero.
    const double ratio = r->stake_size != 0 ? r->size / r->stake_size : 0.0;
    if (ta * ratio > a_top) a_top = ta * ratio;
    if (tb * ratio > b_top) b_top = tb * ratio;
  }
  *out_a = float(a_sum > a_top ? a_sum : a_top);
  *out_b = float(b_sum > b_top ? b_sum : b_top);
}

// How much a cut counts by the weakest enemy group around the chain (0..1).
double weakest_enemy_mal_factor(GoEngine& e, int dol) {
  dol_side_enemy_mals_square(e, dol);
  double m = 1.0;
  for (int i = 1; i <= e.found_count; ++i) {
    const int g = e.found_list[i];
    if (g < 1 || g > e.real_malnumber) continue;
    double s = e.mal_ptr(g)->saf;
    if (e.mal_dol_count[g] == 1) {
      const double v = e.dol_value2[e.mal_ptr(g)->mal_dols[1]];
      // A cheap single-chain group is drawn towards 1 so that it hardly lowers the minimum: safety
      // 0.4 at value 5 counts as 0.7, and at value 0 as 1.
      if (v < 10) s = s + (10 - v) * (1 - s) * 0.1;
    }
    if (s < m) m = s;
  }
  // With no group counted m stays 1 and the cut has full weight; lower down the factor falls off,
  // 0.6 giving 0.75 and 0.35 or less giving 0.
  if (m > 0.8) return 1.0;
  if (m > 0.65) return m + 0.2;
  if (m > 0.5) return 2 * (m - 0.5) + 0.55;
  if (m > 0.35) return (m - 0.35) * 3.7;
  return 0.0;
}

}  // namespace tavik
