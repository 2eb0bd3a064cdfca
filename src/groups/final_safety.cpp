/*
 * Raises the safety of weak groups by the weakness of the enemies around them, by floors, by the
 * escape value of an endangered chain and by a dead enemy chain next to them. The pass copies
 * every group's safety into a snapshot, runs final_safety on each group and hands the results to
 * the chains. The trial form goes through the same raises but returns the difference before the
 * results are stored. The found set, the face list and the side to move are shared engine state
 * that most walks overwrite, so lists needed later are copied to locals first.
 */
#include "groups/final_safety.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trace.h"
#include "board/trial.h"
#include "groups/mal_attack.h"
#include "groups/mal_build.h"
#include "groups/small_dol_eyes.h"
#include "links/cut_tests.h"
#include "links/pair_links.h"
#include "links/life_value.h"
#include "links/empty_cut.h"
#include "tactics/hogu.h"
#include "tactics/status.h"
#include "tactics/race_value.h"
#include "tactics/search_weights.h"
#include "tactics/search_entry.h"

namespace tavik {
namespace {

// The breakpoints and addends of the weakness of an enemy group.
struct WeaknessRow {
  // hi, mid and lo are falling safety limits, c and d the weakness at mid and at lo. The three
  // slopes meet only while c = (hi - mid) * 0.3 and d = (mid - lo) + c, so a changed limit needs
  // both addends worked out again. For kOneChain that is 0.25 * 0.3 = 0.075 and 0.25 + 0.075 =
  // 0.325.
  double hi, mid, lo, c, d;
};

// The more chains a group has, the lower its limits, so at equal safety it counts as less weak:
// safety 0.45 gives 0.06 for one chain, 0.015 for two and 0 for more.
constexpr WeaknessRow kOneChain = {0.65, 0.4, 0.15, 0.075, 0.325};
constexpr WeaknessRow kOneChainTrial = {0.6, 0.35, 0.1, 0.075, 0.325};
constexpr WeaknessRow kTwoChains = {0.5, 0.3, 0.1, 0.06, 0.26};
constexpr WeaknessRow kManyChains = {0.4, 0.25, 0.1, 0.045, 0.195};

// How weak a group of safety s is, by its row.
double weakness(const WeaknessRow& w, double s) {
  // The slope steepens as safety falls. With kOneChain, 0.7 gives 0, 0.5 gives 0.045, 0.3 gives
  // 0.175 and 0 gives the maximum of 0.625.
  if (s > w.hi) return 0;
  if (s > w.mid) return (w.hi - s) * 0.3;
  if (s > w.lo) return (w.mid - s) + w.c;
  return 2 * (w.lo - s) + w.d;
}

// The first chain of a group.
int first_dol(const GoEngine& e, int m) { return e.mal_ptr(m)->mal_dols[1]; }

// Whether enemy chain D is dead: its group has no ext, no eye space and few
// liberties, it touches a safe group other than m and no friend of it is alive.
bool dead_enemy_dol(GoEngine& e, int m, int d) {
  // A chain without a valid group is never called dead, which also keeps the record lookup below
  // within real groups. The walks here replace the found set, so callers must hold their own copy
  // of the chains they loop over.
  const int owner = e.mal_dol[d];
  if (!valid_mal(owner)) return false;
  const MalRecord* r = e.mal_ptr(owner);
  if (!(r->ext_value < 0.01 && r->eye_space < 1.0 && r->face_sum < 5)) return false;
  dol_side_enemy_mals_cross(e, d);
  bool safe_neighbour = false;
  for (int i = 1; i <= e.found_count; ++i) {
    const int g = e.found_list[i];
    // The group m being judged cannot serve as the safe neighbour, since its own safety is what
    // the answer will raise.
    if (g >= 1 && g <= e.real_malnumber && g != m && e.mal_ptr(g)->p_saf > 0.6) safe_neighbour = true;
  }
  if (!safe_neighbour) return false;
  // The second walk must start from an empty found set, or the enemy groups of the first walk
  // would be tested as friends.
  e.found_count = 0;
  dol_area_own_mals_jump_diag(e, d);
  for (int i = 1; i <= e.found_count; ++i) {
    const int g = e.found_list[i];
    // One friend within reach above 0.05 is enough to keep the chain alive; the chain's own group
    // is left out of the test.
    if (g >= 1 && g < kMalInvalidFrom && g != owner && e.mal_ptr(g)->p_saf > 0.05) return false;
  }
  return true;
}

// The grade of an escape move at (x,y) for a chain of colour c with l
// liberties, read on the trial board; k is the cut figure of the point.
int escape_grade(GoEngine& e, int c, int x, int y, int l, int k) {
  // A strong cut with a safe friend near returns a flat 4 and skips the enemy count. Otherwise
  // each safe friend adds 2 to a base of 2 to 6, so the grade has no fixed upper limit.
  e.found_count = 0;
  side_mal_jump_diag(e, c, x, y);
  int safe_groups = 0;
  for (int i = 1; i <= e.found_count; ++i)
    if (e.mal_ptr(e.found_list[i])->saf > 0.15) ++safe_groups;
  if (k >= 2 && safe_groups > 0) return 4;

  int s = 0;
  e.found_count = 0;
  side_dol_jump_diag(e, -c, x, y);
  // The inner walk over an enemy chain's friends reuses the found set, so the enemy chains are
  // copied out before the loop.
  int enemies[kFoundCap], n = e.found_count;
  for (int i = 1; i <= n; ++i) enemies[i] = e.found_list[i];
  for (int i = 1; i <= n; ++i) {
    const int en = enemies[i];
    // t estimates the enemy chain's liberties, one more when its dol_dansu list is not empty.
    // Chains that start at 5 or are lifted to it by friends add nothing to s.
    int t = e.dol_face[en] + (e.dol_dansu[en][0] > 0 ? 1 : 0);
    bool helped = false;
    if (t < 5) {
      e.found_count = 0;
      dol_side_own_jump(e, en);
      for (int j = 1; j <= e.found_count; ++j) {
        const int f = e.found_list[j];
        if (f == en || e.dol_stones[f] <= 0 || e.dol_face[f] <= 2) continue;
        helped = true;
        // A friend that is almost surely linked lends its liberties less the two counted as spent
        // on the link. A looser friend adds at most 1, and only when the enemy chain itself has
        // more than 2 liberties.
        if (dol_pair_link_edge(e, en, f) > 0.95) {
          t += e.dol_face[f] - 2;
        } else if (e.dol_face[en] > 2) {
          bool hogu = false;
          if (e.dol_face[f] == 3) {
            e.point_list.count = 0;
            collect_dol_faces(e, f);
            for (int q = 1; q <= e.point_list.count; ++q)
              hogu = hogu || is_hogu_edge(e, e.color_of_dol[f], e.point_list.x[q], e.point_list.y[q]);
          }
          if (e.dol_face[f] >= 4 || hogu) t += 1;
        }
      }
    }
    if (t < 5) {
      // The shorter the enemy is against l, the more it scores, with 1 extra when no friend with
      // over 2 liberties stands by. With l = 2 and an unhelped enemy at t = 1, s is 2 + 1 = 3,
      // which grades 5 before the safe friends are added.
      s += t <= l - 2 ? 3 : t == l - 1 ? 2 : t == l ? 1 : 0;
      if (!helped && t <= l) s += 1;
    }
  }
  int a;
  if (l < 4)
    a = s >= 4 ? 6 : s == 3 ? 5 : s == 2 ? 4 : s == 1 ? 3 : 2;
  else
    a = s >= 5 ? 6 : s == 4 ? 5 : s == 3 ? 4 : s == 2 ? 3 : 2;
  return a + 2 * safe_groups;
}

// The group's liberty score, through the kept scores when they are given.
int neighbour_score(GoEngine& e, int m, NeighbourScores* scores) {
  return scores == nullptr ? mal_neighbour_dol_check(e, m) : mal_neighbour_score(e, m, *scores);
}

// The final safety of group m against the snapshot, or in trial form the
// raise only; see final_make_mal_safety and its trial twin. The groups'
// liberty scores come through scores when it is given.
double final_safety(GoEngine& e, int m, float snap[], bool trial, float* out, NeighbourScores* scores = nullptr) {
  // The result goes to *out in the normal form and is the return value in the trial form; the
  // normal form's return value carries no meaning.
  MalRecord* rm = e.mal_ptr(m);
  if (e.mal_stones[m] <= 0) debug_trace("final safety of group %d without stones", m);
  const bool one_chain = e.mal_dol_count[m] == 1;
  const int dm = one_chain ? first_dol(e, m) : 0;
  // The raise of a chain with status 2 is not worked out in trial form: the one last stored in
  // saf_penalty stands in for it.
  if (trial && one_chain && e.dol_status[dm] == 2) return rm->saf_penalty;
  const int F = neighbour_score(e, m, scores);
  double r = snap[m];
  if (trial && r > 0.45) return 0.0;
  double kill = 0;
  const double ext_m = rm->ext_value;
  // A group above 0.45 takes no raise from its neighbours, but still goes on to the dead-chain
  // test at the end, which can lift it to 0.5.
  bool skip_to_t = false;
  if (r > 0.45) {
    *out = float(r);
    rm->saf_penalty = 0;
    skip_to_t = true;
  }

  if (!skip_to_t) {
    // R is the ceiling for the raise from weak enemies: 0.15 above r for the weakest groups,
    // otherwise halfway to 0.45. So 0.05 may reach 0.2 and 0.25 may reach 0.35; both rules give
    // 0.3 at 0.15.
    double R = r <= 0.15 ? r + 0.15 : r + (0.45 - r) * 0.5;
    if (R > 1.0) R = 1.0;

    mal_side_enemy_mals_diag(e, m);
    // The first c1 entries are direct neighbours and are all kept; groups found only by the wider
    // walk count just when their snapshot safety is below 0.35. The copy in list is needed because
    // the liberty scores read in the loop replace the found set.
    const int c1 = e.found_count;
    mal_side_enemy_mals_jump2(e, m);
    int list[kFoundCap], n = 0;
    for (int i = 1; i <= e.found_count; ++i)
      if (i <= c1 || snap[e.found_list[i]] < 0.35) list[++n] = e.found_list[i];
    // This changes the record, not r, which was already taken from the snapshot. The low value is
    // what the lone-stone step and the safe-group count of escape_grade then read for this group.
    if (!trial && one_chain && e.color_of_mal[m] == -e.cur_side && e.dol_status[dm] == 2 &&
        e.dol_ptr(dm)->save_count >= 1)
      rm->saf = 0.05f;

    for (int i = 1; i <= n; ++i) {
      const int g = list[i];
      const MalRecord* rg = e.mal_ptr(g);
      const int Fe = neighbour_score(e, g, scores);
      const int chains = e.mal_dol_count[g];
      const int dg = chains == 1 ? first_dol(e, g) : 0;
      const int st = chains == 1 ? e.dol_status[dg] : 4;

      // A sure kill is looked for only in enemies that have almost no ext, are at least 4
      // liberties behind, and form several chains or one chain whose status does not already show
      // it capturable.
      const bool stake_shape = chains >= 2 || (trial ? st > 2 : (st == 4 || (st == 3 && rm->aghr_life == 0)));
      if (rg->ext_value < 0.003 && rg->trial_delta < 0.002 && rg->gung <= 7 && Fe <= F - 4 && stake_shape) {
        mal_side_enemy_mals_diag(e, g);
        bool short_friend = false;
        // The walk from g finds the groups facing it. If one of them has no more than 3 liberties
        // beyond g's score, the race is too close to count as a kill.
        for (int j = 1; j <= e.found_count; ++j)
          if (mal_face_sum(e, e.found_list[j]) <= Fe + 3) short_friend = true;
        if (!short_friend) {
          e.point_list.count = 0;
          collect_mal_face_squares(e, g);
          // The prize is three points a stone plus the open points around it, and must reach 15.
          // With 4 stones, 6 points, Fe = 3 and F = 8, t is 18 and v is 8 * 0.03 + 0.5 = 0.74 plus
          // ext_m. Only the best kill is kept, as a floor applied after the loop.
          const int t = 3 * e.mal_stones[g] + e.point_list.count;
          if (t >= 15) {
            double v = (t - Fe + F - 15) * 0.03 + ext_m + 0.5;
            if (v > 1.0) v = 1.0;
            if (v > kill) kill = v;
          }
        }
      }
      if (chains == 1) {
        const bool read_with_m = e.dol_read_mal[dg] == m;
        // A single chain whose low status was read together with m is skipped, so that capture
        // does not raise m a second time here.
        if (e.dol_stones[dg] <= 0 || (st < 3 && read_with_m) ||
            (!trial && st == 3 && read_with_m && rm->aghr_life == 1))
          continue;
      }
      // Size counts up to 15 and is cut for a chain with a low status, so A runs from 0 to 12.
      double z = rg->size_weight < 15 ? double(rg->size_weight) : 15.0;
      if (chains == 1) z *= st == 0 ? 0 : st <= 2 ? 0.3 : st == 3 ? 0.6 : 1.0;
      const double A = 0.8 * z;

      const double s = snap[g];
      const WeaknessRow& row1 = chains <= 1 ? (trial ? kOneChainTrial : kOneChain) : chains == 2 ? kTwoChains : kManyChains;
      const double w1 = weakness(row1, s);
      double q = rg->p_saf;
      // A single chain's own safety can lift q above its group's p_saf. Both forms reach 0.4 at a
      // safety of 1, where kManyChains gives no weakness at all.
      if (chains == 1) {
        const double f = e.dol_ptr(dg)->safety;
        double raised;
        if (trial)
          raised = f - 0.6;
        else
          raised = f > 0.95 ? 2 * (f - 0.95) + 0.3 : f > 0.7 ? f - 0.65 : f > 0.6 ? (f - 0.6) * 0.5 : 0.0;
        if (raised > q) q = raised;
      }
      const double w = 0.7 * w1 + 0.3 * weakness(kManyChains, q);

      double B = A;
      // B is the pressure by liberties alone. An enemy with 2 or fewer keeps the full A; otherwise
      // it shrinks as the enemy's score nears or passes F, again from 6 liberties up, and again
      // when its snapshot safety is above 0.4.
      if (Fe > 2) {
        const double by_faces = Fe > F + 2 ? 0 : Fe == F + 2 ? 0.1 : Fe == F + 1 ? 0.2 : Fe == F ? 0.3
                                : Fe == F - 1 ? 0.4 : Fe == F - 2 ? 0.5 : 0.6;
        B = A * by_faces;
        if (Fe >= 11)
          B *= 0.3;
        else if (Fe >= 8)
          B *= 0.5;
        else if (Fe >= 6)
          B *= 0.75;
        if (s > 0.7)
          B *= 1 - s;
        else if (s > 0.4)
          B *= (0.7 - s) * 2.3 + 0.3;
      }
      const double G = 0.2 * B + A * w;
      if (r < R) {
        // G moves r towards R and 5 or more closes the whole gap: from 0.05 with R = 0.2, G = 2.5
        // gives 0.125. Once r is at R, further enemies in the list change nothing here.
        r = r + (R - r) * (G < 5 ? G : 5) * 0.2;
        if (r < R && F >= 5) {
          // A group with 5 or more liberties closes part of the remaining gap too. With F = 8, A =
          // 5 and w = 0.4, H is 0.03 * 4 * 2 = 0.24. Values above 0.3 are flattened without a
          // jump: 0.5 becomes 0.4 and 0.7 becomes 0.5.
          double H = 0.03 * (F < 14 ? (F - 4) * A * w : 10 * A * w);
          if (H > 0.7)
            H = (H - 0.7) * 0.25 + 0.5;
          else if (H > 0.3)
            H = (H - 0.3) * 0.5 + 0.3;
          if (H > 1.0) H = 1.0;
          r = r + (R - r) * H;
        }
      }
    }

    // A ko stone among the enemy groups.
    double near = 0;
    // near and the loops below read saf from the records, not the snapshot; during the pass,
    // groups with a lower number already hold their new value there.
    for (int i = 1; i <= n; ++i)
      if (e.mal_ptr(list[i])->saf > near) near = e.mal_ptr(list[i])->saf;
    for (int i = 1; i <= n; ++i) {
      const int g = list[i];
      if (e.mal_dol_count[g] != 1) continue;
      const int dg = first_dol(e, g);
      if (e.dol_stones[dg] != 1 || !is_pe_stone(e, dg)) continue;
      dol_side_enemy_mals_cross(e, dg);
      double a = 0;
      for (int j = 1; j <= e.found_count; ++j)
        if (e.found_list[j] != m && e.mal_ptr(e.found_list[j])->saf > a) a = e.mal_ptr(e.found_list[j])->saf;
      // The ko is worth more the safer the best other group touching the stone is: 0.4 gives 0.1,
      // and above 0.5 it stays at 0.15. Like a kill, it is a floor and is not added to r.
      const double v = a > 0.5 ? 0.15 : a > 0.2 ? (a - 0.2) * 0.5 : 0.0;
      if (v > kill) kill = v;
    }

    if (e.mal_dol_count[m] >= 2 || (e.dol_status[first_dol(e, m)] >= 2 && near < 0.2)) {
      // The floor falls as the strongest enemy gets safer: 0.2 up to near = 0.15, then 0.05 at
      // near = 0.3. Past 0.35 it is negative and has no effect on a safety of zero or more.
      const double floor = near < 0.15 ? 0.2 : 0.35 - near;
      if (floor > r) r = floor;
    }
    if (kill > r) r = kill;

    // A chain in danger that can escape.
    if (one_chain && e.dol_status[dm] == 2 && snap[m] < 0.2) {
      const double esc = dol_escape_value(e, dm);
      // A crosscut backed by a safe chain makes the escape worth more than its plain value; a lone
      // stone gets the least.
      const double shape = dol_safe_crosscut(e, dm) ? 1.2 : e.mal_stones[m] < 2 ? 0.6 : 0.7;
      const double c = trial ? 0.0 : esc * shape;
      e.found_count = 0;
      dol_side_enemy_mals_cross_add(e, dm);
      const int groups = e.found_count;
      double mn = 2.0, pmin = 2.0;
      for (int j = 1; j <= groups; ++j) {
        const MalRecord* rg = e.mal_ptr(e.found_list[j]);
        const double v = rg->saf + 0.04 * rg->face_sum;
        if (v < mn) mn = v;
        if (rg->p_saf < pmin) pmin = rg->p_saf;
      }
      const double press = trial ? 0.0 : 0.05 * mn;
      double v = 0;
      if (groups >= 2) {
        v = ext_m - press > 0 ? ext_m - press : 0.0;
        // Two or more enemy groups around the chain turn ext beyond the pressure into safety, at
        // most 0.16. The cut by the weakest enemy's p_saf runs from none at 0.3 down to 0.3 at 0.6
        // and above.
        v = v <= 0.04 ? 4 * v : 0.16;
        if (pmin > 0.6)
          v *= 0.3;
        else if (pmin > 0.3)
          v *= (0.6 - pmin) * 2.333 + 0.3;
        v *= shape;
      } else if (groups == 1) {
        e.found_count = 0;
        dol_side_enemy_cross(e, dm);
        if (e.found_count > 2 && e.dol_face[dm] == 1) {
          v = ext_m - press > 0 ? ext_m - press : 0.0;
          v = v <= 0.04 ? 2 * v : 0.08;
        }
      }
      double raise = (c > v ? c : v) + snap[m];
      // Escape alone cannot bring the group above 0.2. It is measured from the snapshot, so it
      // competes with the raises above instead of adding to them.
      if (raise > 0.2) raise = 0.2;
      if (raise > r) r = raise;
    }

    // A lone stone off the edge.
    if (e.mal_stones[m] == 1 && rm->edge_single == 0) {
      // Unlike the steps before, this is added on top of r. With saf = 0.2 and trial_delta = 0.04
      // it gives 0.06 * 0.4 = 0.024.
      double v = rm->trial_delta <= 0.1 ? 0.1 - rm->trial_delta : 0.0;
      if (rm->saf < 0.5) v = 2 * rm->saf * v;
      r += v;
    }
    // The trial form must leave here, before *out, saf_penalty and the dead-chain test, which
    // write the group's record.
    if (trial) return r - snap[m];
    *out = float(r);
    // Kept as the raise over the snapshot, which is the value a later trial returns for a chain
    // with status 2.
    rm->saf_penalty = float(r - snap[m]);
  }

  // A dead enemy chain next to the group.
  if (!(*out < 0.5 && rm->aghr_life == 0 && ext_m < 0.03)) return 0;
  // The chains are copied because dead_enemy_dol overwrites the found set on each call; numbers
  // above real_dolnumber are dropped.
  mal_side_enemy_dols_diag(e, m);
  int dols[kFoundCap], nd = 0;
  for (int i = 1; i <= e.found_count; ++i)
    if (e.found_list[i] <= e.real_dolnumber) dols[++nd] = e.found_list[i];
  // The raise is taken from the snapshot again, so saf_penalty holds the whole difference and not
  // just this last step.
  auto raise_to = [&](float v) {
    *out = v;
    rm->dead_neighbour_raise = 1;
    rm->saf_penalty = v - snap[m];
  };
  // A single chain not at status 4 is lifted to 0.2 at most; other groups can reach 0.5.
  if (one_chain && e.dol_status[dm] != 4) {
    const int st = e.dol_status[dm];
    if (st >= 2 && *out < 0.2) {
      for (int i = 1; i <= nd && *out < 0.195; ++i)
        if (dead_enemy_dol(e, m, dols[i])) {
          raise_to(0.2f);
          break;
        }
    }
    // The last chance of 0.2 is for a chain with little room. A free side point worth 5 or more
    // counts 2 and one worth 4 counts 1; a total above 1 ends the search without a raise.
    if (*out < 0.2 && ext_m < 0.005 && st >= 2) {
      const int colour = e.color_of_dol[dm];
      e.point_list.count = 0;
      find_dol_free_side_point(e, dm, 100);
      int lx[kPointListCap], ly[kPointListCap];
      const int nl = e.point_list.count;
      for (int i = 1; i <= nl; ++i) lx[i] = e.point_list.x[i], ly[i] = e.point_list.y[i];
      int count = 0;
      for (int i = 1; i <= nl; ++i) {
        const int f = make_face1(e, colour, lx[i], ly[i]);
        count += f >= 5 ? 2 : f == 4 ? 1 : 0;
        if (count > 1) return 0;
      }
      e.found_count = 0;
      dol_side_own_jump_diag(e, dm);
      for (int i = 1; i <= e.found_count; ++i) {
        const int f = e.found_list[i];
        // A weak friend beside the chain sets count to 3, which rules the raise out.
        if (f != dm && dol_group_saf(e, f) < 0.1) count = 3;
      }
      if (count < 2) {
        e.point_list.count = 0;
        collect_dol_face_squares(e, dm);
        // p adds the open squares to the stones of the chains in dol_dansu, doubled when their
        // status_cache is set. Three squares and one such stone give 5: enough for the raise when
        // count is 0, too much when it is 1.
        int p = e.point_list.count;
        for (int i = 1; i <= e.dol_dansu[dm][0] && i <= kDansuCap; ++i) {
          const int a = e.dol_dansu[dm][i];
          p += e.dol_stones[a] * (e.dol_ptr(a)->status_cache != 0 ? 2 : 1);
        }
        if ((count == 0 && p < 6) || (count == 1 && p < 5)) raise_to(0.2f);
      }
    }
  } else {
    for (int i = 1; i <= nd; ++i) {
      // The limit lies just under 0.5, so the loop ends after the first raise or at once for a
      // group already there.
      if (*out >= 0.495) return 0;
      if (dead_enemy_dol(e, m, dols[i])) {
        if (*out < 0.5) raise_to(0.5f);
      }
    }
  }
  return 0;
}

}  // namespace

// The capturing-race liberty score of group m, from the kept scores when it
// was read on this board, with the found set and the face list that reading left.
int mal_neighbour_score(GoEngine& e, int m, NeighbourScores& s) {
  // A number outside the tables is read directly and never kept.
  if (m < 0 || m >= kMalCap) return mal_neighbour_dol_check(e, m);
  // A hit must leave the engine as a fresh reading would, because callers may use the found set or
  // face list afterwards. Nothing here notices a changed board: known has to be cleared whenever
  // stones or groups change.
  if (s.known[m] == 1) {
    const int nf = s.found[m][0];
    e.found_count = nf;
    for (int i = 1; i <= nf; ++i) e.found_list[i] = s.found[m][i];
    const int np = s.points[m][0];
    // A kept count of -1 means the reading listed no points, so the face list is left alone.
    if (np >= 0) {
      e.point_list.count = np;
      for (int i = 1; i <= np; ++i) {
        e.point_list.x[i] = s.points[m][2 * i - 1];
        e.point_list.y[i] = s.points[m][2 * i];
      }
    }
    return s.score[m];
  }
  // The reading lists points only through the liberty walk, which sets the
  // count without reading it: a count still unset after it tells that the
  // reading listed nothing and left the face list as it was.
  constexpr int kUnlisted = -1;
  const int prior = e.point_list.count;
  e.point_list.count = kUnlisted;
  const int v = mal_neighbour_dol_check(e, m);
  const int np = e.point_list.count;
  // The count is put back when nothing was listed, so the marker never reaches a caller.
  if (np == kUnlisted) e.point_list.count = prior;
  const int nf = e.found_count;
  // A reading too large for the tables is returned but not stored, and the next call reads it
  // again.
  if (nf < 0 || nf > NeighbourScores::kFound || np < kUnlisted || np > NeighbourScores::kPoints) return v;
  s.found[m][0] = static_cast<std::int16_t>(nf);
  for (int i = 1; i <= nf; ++i) s.found[m][i] = static_cast<std::int16_t>(e.found_list[i]);
  // Slot 0 holds the count and the pairs follow from slot 1, x before y, matching the replay
  // above.
  s.points[m][0] = static_cast<std::int8_t>(np);
  for (int i = 1; i <= np; ++i) {
    s.points[m][2 * i - 1] = static_cast<std::int8_t>(e.point_list.x[i]);
    s.points[m][2 * i] = static_cast<std::int8_t>(e.point_list.y[i]);
  }
  s.score[m] = v;
  // Set last, after score and both lists are complete.
  s.known[m] = 1;
  return v;
}

// Raises every weak group against one snapshot of all safeties.
void final_mal_safety_pass(GoEngine& e) {
  // All safeties are copied before the first write, so a group's starting value and the snapshot
  // values of its enemies do not depend on the group order. Empty groups stay at 0.
  float snap[kMalCap] = {};
  for (int m = 1; m <= e.malnumber && m < kMalInvalidFrom; ++m)
    snap[m] = e.mal_stones[m] > 0 ? e.mal_ptr(m)->saf : 0.0f;
  for (int m = 1; m <= e.malnumber && m < kMalInvalidFrom; ++m) {
    if (e.mal_stones[m] <= 0) continue;
    float out = snap[m];
    final_make_mal_safety(e, m, snap, &out);
    e.mal_ptr(m)->saf = out;
  }
  // The chains get their group's value only after every group is done.
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d)
    if (e.dol_stones[d] > 0 && valid_mal(e.mal_dol[d])) e.dol_ptr(d)->mal_safety = e.mal_ptr(e.mal_dol[d])->saf;
}

// out := the group's final safety against the snapshot.
void final_make_mal_safety(GoEngine& e, int mal, float snapshot[], float* out) {
  *out = snapshot[mal];
  final_safety(e, mal, snapshot, false, out);
}

// The raise that the final pass would give the group on the current board.
double final_make_mal_safety_trial(GoEngine& e, int mal, float snapshot[]) {
  float unused = 0;
  return final_safety(e, mal, snapshot, true, &unused);
}

// The trial raise with the groups' liberty scores read through the kept ones:
// the trial form writes nothing but the found set and the face list, so the
// board and the groups stand still from one group's raise to the next.
double final_make_mal_safety_trial(GoEngine& e, int mal, float snapshot[], NeighbourScores& scores) {
  // The trial form returns before it writes its out argument, so a dummy is enough.
  float unused = 0;
  return final_safety(e, mal, snapshot, true, &unused, &scores);
}

// How much a chain in danger gains from escaping through its saving moves (0..0.15).
double dol_escape_value(GoEngine& e, int dol) {
  const int c = e.color_of_dol[dol];
  const double cr = chain_capture_race_value(e, dol);
  // The floor for the result grows with the race value: 10 gives 0.04, 25 gives 0.1, 35 gives
  // 0.125 and above 45 it stays at 0.15. With ext below 0.02 it shrinks in proportion, so ext =
  // 0.01 halves it.
  double base = cr > 45 ? 0.15 : cr < 25 ? cr * 0.004 : (cr - 25) * 0.0025 + 0.1;
  const int m = e.mal_dol[dol];
  const double ext = valid_mal(m) ? e.mal_ptr(m)->ext_value : 0.0;
  if (ext < 0.02) base = ext * base * 50;

  e.found_count = 0;
  const DolRecord* r = e.dol_ptr(dol);
  if (r->save_count <= 0) return 0.0;
  const int mover = e.cur_side;
  // The chain's colour is set as the side to move for the readings below. Any new exit from the
  // loop must put mover back first; the early return above comes before the change.
  e.cur_side = c;
  const bool opponent_to_move = mover == -c;
  double result = 0;
  int sx[kDolMoveCap], sy[kDolMoveCap];
  const int ns = r->save_count < kDolMoveCap ? r->save_count : kDolMoveCap - 1;
  for (int i = 1; i <= ns; ++i) sx[i] = r->save_x[i], sy[i] = r->save_y[i];
  for (int i = 1; i <= ns; ++i) {
    const int x = sx[i], y = sy[i];
    // When the enemy moves next, a saving point counts only if it is also one of the chain's
    // killing points.
    if (opponent_to_move) {
      bool killing = false;
      for (int k = 1; k <= r->kill_count && k < kDolMoveCap; ++k)
        killing = killing || (r->kill_x[k] == x && r->kill_y[k] == y);
      if (!killing) continue;
    }
    // The escape move must touch a stone of the chain's colour; a move dropped here or above does
    // not bring in the base value either.
    if (count_colour_cross(e, x, y, c) <= 0) continue;
    const int L = make_face1(e, c, x, y);
    const int k = empty_cut_test_quick(e, x, y, c);
    const int l = e.dol_face[dol];
    // The move must gain two liberties for a chain with fewer than 3, or one liberty if it also
    // cuts. l is read before the stone is played, and escape_grade compares the enemies with that
    // old count.
    if ((L >= l + 2 && l < 3) || (L >= l + 1 && k > 0)) {
      if (fmake_do(e, x, y, dol, c, kSlotTrial)) {
        // Playing the stone can merge the chain under another number; the number is then read from
        // the point just played.
        const int now = e.dol_stones[dol] > 0 ? dol : e.dol_pan[x][y];
        e.found_count = 0;
        dol_side_enemy_diag(e, now);
        double w = 0;
        for (int j = 1; j <= e.found_count; ++j) {
          const int en = e.found_list[j];
          const double v = dol_life_value(e, en);
          const double worth = e.dol_value[en] < 15 ? double(e.dol_value[en]) : 15.0;
          // Each enemy chain touched adds up to 15, in full up to a life value of 0.7 and nothing
          // above 0.95; at 0.85 it adds 0.4 of its worth.
          w += worth * (v > 0.95 ? 0 : v > 0.7 ? (0.95 - v) * 4 : 1.0);
        }
        // Must be graded before recover, as it reads the neighbours with the stone on the board.
        const int a = escape_grade(e, c, x, y, l, k);
        recover(e, x, y, kSlotTrial);
        if (a > 2) {
          double v;
          // The grade and the cut decide how much of w counts. With w = 20, k = 0 and a = 4, v is
          // 11, or 8.25 when the enemy moves next; without empty triangles that gives about 0.073
          // or 0.055.
          if (k >= 2 || (k == 1 && a >= 5) || a >= 6)
            v = w;
          else if (k == 1 || a > 4)
            v = w * 0.75;
          else if (a < 4)
            v = w * 0.4;
          else
            v = w * 0.55;
          if (opponent_to_move) v *= 0.75;
          if (count_empty_triangles(e, x, y, e.cur_side) > 0) v *= e.cur_side == c ? 0.6 : 0.75;
          result = v > 30 ? 0.15 : v > 15 ? (v - 15) * 0.00333 + 0.1 : v * 0.00667;
        }
      }
    }
    if (result < base) result = base;
  }
  e.cur_side = mover;
  return result;
}

// Whether a stone of the chain crosscuts two enemy groups against a safe chain of its own.
bool dol_safe_crosscut(GoEngine& e, int dol) {
  const int c = e.color_of_dol[dol];
  static constexpr int kDx[4] = {-1, 1, -1, 1}, kDy[4] = {-1, -1, 1, 1};
  bool found = false;
  each_dol_stone(e, dol, [&](int x, int y) {
    for (int i = 0; i < 4 && !found; ++i) {
      const int px = x + kDx[i], py = y + kDy[i];
      // The diagonal partner must be of the chain's colour and have status 4. The two points
      // between them share their coordinates with on-board points, so they need no test of their
      // own.
      if (!on_board(px, py) || e.pan[px][py] != c || e.dol_status[e.dol_pan[px][py]] != 4) continue;
      // Both points between must hold enemy stones of different groups; two stones of one group
      // are not a cut.
      if (e.pan[px][y] == -c && e.pan[x][py] == -c && e.mal_pan[px][y] != e.mal_pan[x][py]) found = true;
    }
  });
  return found;
}

}  // namespace tavik
