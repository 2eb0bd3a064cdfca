// The urgent rules for the endangered group.
#include "choice/urgent_rules.h"

#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "choice/found_copy.h"
#include "board/queries.h"
#include "board/trial.h"
#include "choice/candidates.h"
#include "choice/chain_maps.h"
#include "endgame/side_window.h"
#include "groups/mal_attack.h"
#include "groups/mal_build.h"
#include "groups/move_safety.h"
#include "groups/safety_parts.h"
#include "groups/attack_values.h"
#include "groups/escape_maps.h"
#include "groups/weight_curves.h"
#include "links/cut_tests.h"
#include "links/pair_links.h"
#include "shapes/standin_shape_rules.h"
#include "shapes/w1_evaluator.h"

#include "shapes/type_map.h"
#include "shapes/w3_evaluator.h"
#include "tactics/hogu.h"
#include "tactics/search.h"
#include "tactics/search_weights.h"
#include "territory/force.h"
#include "territory/territory_maps.h"

namespace tavik {

namespace {

// Decides whether an endangered group calls for a direct answer instead of the general move
// choice. The think tries the rules in a set order on one choice map. A rule first checks the
// group, its neighbours and their chains, then fills the map; apart from defence4 and defence8 it
// also holds the best value against a limit. A rule that fails late can leave values in the map,
// and later rules may take maxima over them. Neighbour scans share the engine's found list, so the
// rules copy a result they need across further scans.
constexpr int kSlotTrial = 26;

// Whether groups m and k share an area point (zone code 2 in both).
bool shared_zone(const GoEngine& e, int m, int k) {
  const MalRecord* a = e.mal_ptr(m);
  const MalRecord* b = e.mal_ptr(k);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (a->zone[x][y] == 2 && b->zone[x][y] == 2) return true;
  return false;
}

// Whether some other large group linked to m at least `link` shares m's area.
bool linked_group_shares_zone(const GoEngine& e, int m, float link, bool stake_or_psaf) {
  for (int k = 1; k <= e.malnumber && k < kMalCap; ++k) {
    if (k == m || e.mal_stones[k] < 1) continue;
    const MalRecord* r = e.mal_ptr(k);
    if (e.mal_ptr(m)->mal_link[k] < link) continue;
    const bool big = stake_or_psaf ? (r->stake_size >= 10.0f || r->p_saf > 0.05f) : r->size >= 10.0f;
    if (big && shared_zone(e, m, k)) return true;
  }
  return false;
}

// Whether any stone of group m is at cut risk above limit.
bool group_cut_risk(GoEngine& e, int m, int limit) {
  bool risk = false;
  each_mal_stone(e, m, [&](int x, int y) {
    if (!risk && stone_cut_risk(e, x, y, e.color_of_mal[m]) > limit) risk = true;
  });
  return risk;
}

// Whether the own chains next to an enemy group (outside m) are safe enough for the attack; thresholds by the three pairs.
bool walls_hold(GoEngine& e, int group, int m, float s0, float s1, float q1, float s2, float q2) {
  // The scan takes chains of the colour opposite to the group. defence5 passes an enemy group and
  // so tests own chains, while attack4 passes an own group and tests the opponent's chains other
  // than m.
  mal_side_enemy_dols_diag(e, group);
  int list[kFoundCap];
  copy_found(e, list);
  for (int i = 1; i <= list[0]; ++i) {
    const int d = list[i];
    if (e.mal_dol[d] == m) continue;
    if (!(e.dol_status[d] > 2 || e.dol_stones[d] > 2)) continue;
    const float s = e.dol_ptr(d)->safety;
    const float q = dol_group_saf(e, d);
    // A chain of lower safety needs a safer group behind it. With attack4's limits a chain at 0.86
    // needs a group value of 0.6 and one at 0.90 needs 0.45; from 0.92 on the group no longer
    // matters.
    if (s < s0 || (s < s1 && q < q1) || (s < s2 && q < q2)) return false;
  }
  return true;
}

// The working maps of a rule, zeroed when the rule starts.
struct RuleMaps {
  // The map a marks points with 1 that zone_point_pass may also use outside m's zone; the others
  // hold values per point.
  MoveMap h, p, k, r, t, esc, a;
};

// The cut-adjusted escape value of (x,y) with share s.
void cut_adjusted_escape(GoEngine& e, int x, int y, MoveMap esc, double share) {
  // The cut is looked for with the stone in place, and the stone is taken back before the value
  // changes. With share 0.4 a value of 500 becomes 200 at result 1 and 0 from result 2 on. Where
  // the trial fails, the value stays.
  if (!fmake_do(e, x, y, 1, e.cur_side, kSlotTrial)) return;
  const int c = cut_point_near(e, x, y, -e.cur_side);
  recover(e, x, y, kSlotTrial);
  if (c >= 2) esc[x][y] = 0;
  else if (c == 1) esc[x][y] = static_cast<int>(share * esc[x][y]);
}

// The type filter: a positive type value counts unless a nearly dead group of m's enemies stands beside.
void type_filter(GoEngine& e, int m, int x, int y, const MoveMap t, MoveMap choice) {
  if (t[x][y] <= 0) return;
  e.found_count = 0;
  side_mal_diag(e, -e.color_of_mal[m], x, y);
  for (int i = 1; i <= e.found_count; ++i)
    if (valid_mal(e.found_list[i]) && e.mal_ptr(e.found_list[i])->saf <= 0.1f) return;
  if (t[x][y] > choice[x][y]) choice[x][y] = t[x][y];
}

// The point pass of attack3 and defence5 over m's area and the marked points; returns the greatest value written.
int zone_point_pass(GoEngine& e, int m, RuleMaps& w, MoveMap choice, double esc_share, double esc_weight, double blend) {
  int best = 0;
  const MalRecord* r = e.mal_ptr(m);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] == 0 && r->zone[x][y] == 2) {
        type_filter(e, m, x, y, w.t, choice);
        cut_adjusted_escape(e, x, y, w.esc, esc_share);
        choice[x][y] = std::max(choice[x][y], static_cast<int>(esc_weight * w.esc[x][y]));
        choice[x][y] = std::max({choice[x][y], w.p[x][y], w.k[x][y]});
        // The blend comes last, after the maxima of type, escape, shape and kill values. With 600
        // from those, a trial value of 12, a share of 0.5 and h not above 1200, the point gets
        // 1200 + 0.5 * 600 = 1500.
        choice[x][y] = rule_blend(choice[x][y], std::max(100.0 * e.trial_move_value[x][y], static_cast<double>(w.h[x][y])), blend);
        best = std::max(best, choice[x][y]);
      } else if (w.a[x][y] == 1) {
        choice[x][y] = std::max(choice[x][y], w.k[x][y]);
        best = std::max(best, choice[x][y]);
      }
    }
  return best;
}

}  // namespace

// The rule blend of a point: the larger of v and f plus share b of the smaller.
int rule_blend(int v, double f, double b) {
  const double hi = v > f ? v : f, lo = v > f ? f : v;
  return static_cast<int>(hi + b * lo);
}

// Whether the attack read's best value M decides defence7 for a group of size S.
bool race_read_decides(int best, float size) {
  const double s = size;
  // The larger the best value, the less it must be per unit of size. For size 60 a best value of
  // 2600 misses the first test, which asks for 2700, but passes the second, which asks for 2500
  // and 2400.
  return (best >= 2000 && best >= 45 * s) || (best >= 2500 && best >= 40 * s) || (best >= 3300 && best >= 35 * s) ||
         (best >= 4000 && best >= 30 * s) || best >= 5000;
}

// Whether the jip values shared with a weak but larger own partner decide the defence of weak own group m.
bool defence4(GoEngine& e, int m, MoveMap choice) {
  if (!live_mal(e, m)) return false;
  mal_side_enemy_mals_diag(e, m);
  // One opponent neighbour of safety below 0.8 ends the rule, which looks for help through own
  // groups alone.
  for (int i = 1; i <= e.found_count; ++i)
    if (valid_mal(e.found_list[i]) && e.mal_ptr(e.found_list[i])->saf < 0.8f) return false;
  const MalRecord* rm = e.mal_ptr(m);
  if (rm->p_saf > 0.1f || rm->saf > 0.45f || e.mal_stones[m] >= 5) return false;
  e.found_count = 0;
  mal_side_own_mals_jump(e, m);
  int list[kFoundCap];
  copy_found(e, list);
  if (list[0] == 0) return false;
  bool strong = false;
  int partner = 0;
  for (int i = 1; i <= list[0]; ++i) {
    const int g = list[i];
    if (g == m || !live_mal(e, g)) continue;
    const MalRecord* rg = e.mal_ptr(g);
    if (rg->mal_link[m] <= 0.45f) continue;
    if (rg->saf > 0.8f) strong = true;
    // The partner must be weaker than m by more than 0.07 and much larger: with 3 stones in m it
    // needs p_size above 3.3 * 5 = 16.5. If several qualify, the last in the list is used. A
    // different linked group above 0.8 must be present as well.
    if (rg->p_saf < 0.15f && rg->saf < 0.4f && rg->saf < rm->saf - 0.07f && rg->p_size > 3.3f * (e.mal_stones[m] + 2) &&
        (rg->eye_space > 6.0f || rg->p_saf > 0.05f))
      partner = g;
  }
  if (!strong || partner == 0) return false;
  MoveMap jip = {}, rec = {};
  make_jip_map(e, jip, rec);
  const MalRecord* rp = e.mal_ptr(partner);
  // The values replace what was in the map, and no limit is checked afterwards: reaching this
  // point already decides for the rule.
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (rm->zone[x][y] == 2 && rp->zone[x][y] == 2) choice[x][y] = jip[x][y];
  return true;
}

// Whether the attack on weak enemy group m by its zone's escape, shape and kill values decides the move.
bool attack3(GoEngine& e, int m, MoveMap choice) {
  if (!live_mal(e, m) || e.color_of_mal[m] == e.cur_side) return false;
  const MalRecord* rm = e.mal_ptr(m);
  if (rm->life_grade >= 5 || rm->ext_value > 0.12f || rm->saf - rm->saf_penalty > 0.15f || rm->trial_delta > 0.01f)
    return false;
  // Slot 0 tells whether there is an extension point, and the first one sits in slot 1. If another
  // group of m's colour with some p_saf stands near it, m could link up there, so the attack is
  // dropped.
  if (rm->ext_point_x[0] >= 1) {
    e.found_count = 0;
    side_mal_jump_diag(e, e.color_of_mal[m], rm->ext_point_x[1], rm->ext_point_y[1]);
    for (int i = 1; i <= e.found_count; ++i) {
      const int g = e.found_list[i];
      if (g != m && valid_mal(g) && e.mal_ptr(g)->p_saf > 0.01f) return false;
    }
  }
  mal_side_enemy_mals_diag(e, m);
  int around[kFoundCap];
  copy_found(e, around);
  int b[kFoundCap];
  b[0] = 0;
  for (int i = 1; i <= around[0]; ++i) {
    const int g = around[i];
    if (!live_mal(e, g)) continue;
    const MalRecord* rg = e.mal_ptr(g);
    // The face sum lifts the figure a little: safety 0.60, penalty 0.05 and a face sum of 8 give
    // 0.55 + 0.08 = 0.63. From 0.7 a neighbour is strong enough to leave out; below 0.5 it must
    // pass the checks that follow.
    const float v = rg->saf - rg->saf_penalty + 0.01f * rg->face_sum;
    if (v >= 0.7f) continue;
    if (v < 0.5f) {
      const int d = single_dol(e, g);
      if (d != 0) {
        // A nearly lost stone of little value, or a chain of low status with no saving move
        // listed, is passed over, so it does not block the attack.
        if ((e.dol_stones[d] == 1 && e.dol_ptr(d)->status_cache < 2 && e.dol_value2[d] <= 10.0f) ||
            (e.dol_status[d] < 2 && e.dol_ptr(d)->save_count == 0))
          continue;
        if (e.dol_status[d] < 3) return false;
      }
      if (rg->saf < 0.4f) return false;
    }
    b[++b[0]] = g;
  }
  if (b[0] == 0) return false;
  mal_side_enemy_dols_diag(e, m);
  int walls[kFoundCap];
  copy_found(e, walls);
  for (int i = 1; i <= walls[0]; ++i) {
    const int d = walls[i];
    if (!list_holds(b, b[0], e.mal_dol[d])) continue;
    const float s = e.dol_ptr(d)->safety, q = dol_group_saf(e, d);
    // The safer the chain, the less its group must give: 0.87 needs 0.65, 0.89 needs 0.57, and
    // from 0.94 on the group is not asked.
    if (s < 0.86f || (s < 0.88f && q < 0.65f) || (s < 0.9f && q < 0.57f) || (s < 0.92f && q < 0.5f) ||
        (s < 0.94f && q < 0.45f))
      return false;
  }
  int weakness = 0;
  for (int i = 1; i <= b[0]; ++i) {
    const float s = e.mal_ptr(b[i])->saf;
    // Two groups below 0.55 reach the limit with 3 + 3 = 6, as do three between 0.55 and 0.7,
    // while one of each kind gives 5 and passes.
    weakness += s < 0.55f ? 3 : s < 0.7f ? 2 : 0;
  }
  if (weakness >= 6) return false;
  for (int i = 1; i <= b[0]; ++i)
    if (group_cut_risk(e, b[i], 0)) return false;
  if (linked_group_shares_zone(e, m, 0.2f, false)) return false;
  RuleMaps w = {};
  for (int i = 1; i <= b[0]; ++i)
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y)
        if (e.mal_ptr(b[i])->zone[x][y] == 2) w.a[x][y] = 1;
  husu_end(e, w.h, 2.0f);
  eval_shape_moves(e, e.cur_side, w.p);
  chain_attack_defence_maps(e, w.k, w.r);
  make_type_map(e, e.cur_side, w.t);
  make_esc_map(e, w.esc);
  return zone_point_pass(e, m, w, choice, 0.35, 2.0, 0.5) > 1500;
}

// Whether the attack on enemy group m through the zone of its one weak own neighbour decides the move.
bool attack4(GoEngine& e, int m, MoveMap choice) {
  if (!live_mal(e, m) || e.color_of_mal[m] == e.cur_side || !solid_mal(e, m)) return false;
  const MalRecord* rm = e.mal_ptr(m);
  if (rm->ext_value < 0.1f) return false;
  mal_side_enemy_mals_diag(e, m);
  int around[kFoundCap];
  copy_found(e, around);
  int weak = 0;
  for (int i = 1; i <= around[0]; ++i) {
    const int g = around[i];
    if (!live_mal(e, g)) continue;
    const int d = single_dol(e, g);
    // This holds for each live neighbour, not just the weak one sought below: a group of one chain
    // with status under 4 ends the rule.
    if (d != 0 && e.dol_status[d] < 4) return false;
    const MalRecord* rg = e.mal_ptr(g);
    if (!(rg->saf > 0.15f && rg->saf < 0.4f && rg->ext_value < 0.07f && rg->p_saf < 0.1f && rg->trial_delta > 0.25f &&
          rm->face_sum < 16 && rg->face_sum <= rm->face_sum + 3))
      continue;
    if (!walls_hold(e, g, m, 0.84f, 0.88f, 0.6f, 0.92f, 0.45f)) return false;
    if (weak != 0) return false;
    weak = g;
  }
  if (weak == 0 || group_cut_risk(e, weak, 1)) return false;
  // The move safety core reads each group's attack figure: give it this think's, as the general path does.
  for (int k = 1; k <= e.malnumber && k < kMalCap; ++k)
    if (e.mal_stones[k] >= 1) e.mal_ptr(k)->attack = mal_attack_value(e, k);
  RuleMaps w = {};
  husu_end(e, w.h, 2.0f);
  eval_shape_moves(e, e.cur_side, w.p);
  // The links are saved once and put back before each evaluated point, so that one evaluation does
  // not carry into the next. The last restore and fill_mal_connections come before the kill and
  // type maps, so these start from the saved links and not from the last point's.
  save_dol_links(e);
  init_force(e);
  float base[kMalCap] = {};
  for (int k = 1; k <= e.malnumber && k < kMalCap; ++k)
    base[k] = e.mal_stones[k] >= 1 ? static_cast<float>(mal_link_safety(e, k, 0, e.mal_ptr(k)->p_saf)) : 0.0f;
  MoveMap safety = {};
  const MalRecord* rw = e.mal_ptr(weak);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || rw->zone[x][y] != 2 || is_illegal_point(e, x, y, e.cur_side)) continue;
      restore_dol_links(e);
      float out = 0.0f;
      eval_move_safety_pass(e, x, y, &out, base);
      safety[x][y] = static_cast<int>(out);
    }
  restore_dol_links(e);
  fill_mal_connections(e);
  chain_attack_defence_maps(e, w.k, w.r);
  make_type_map(e, e.cur_side, w.t);
  int best = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || rw->zone[x][y] != 2) continue;
      choice[x][y] = std::max({choice[x][y], w.t[x][y], safety[x][y], w.p[x][y], w.k[x][y]});
      choice[x][y] = rule_blend(choice[x][y], std::max(100.0 * e.trial_move_value[x][y], static_cast<double>(w.h[x][y])), 0.3);
      best = std::max(best, choice[x][y]);
    }
  return best > 1500;
}

// Whether the shape, kill and type values beside dead enemy groups decide the defence of own group m.
bool defence5(GoEngine& e, int m, MoveMap choice) {
  if (!live_mal(e, m) || e.color_of_mal[m] != e.cur_side || !solid_mal(e, m)) return false;
  const MalRecord* rm = e.mal_ptr(m);
  if (rm->life_grade >= 5 && rm->life_grade <= 7) return false;
  mal_side_enemy_mals_diag(e, m);
  int around[kFoundCap];
  copy_found(e, around);
  bool found = false;
  for (int i = 1; i <= around[0]; ++i) {
    const int g = around[i];
    if (!live_mal(e, g)) continue;
    const MalRecord* rg = e.mal_ptr(g);
    if (rg->saf >= 0.4f) continue;
    // A neighbour between 0.1 and 0.4 is weak but not dead, which ends the rule; those from 0.4 up
    // have been passed over already.
    if (rg->saf > 0.1f || rg->ext_value > 0.07f) return false;
    if (rg->ext_value > 0.03f && !walls_hold(e, g, m, 0.86f, 0.9f, 0.6f, 0.94f, 0.45f)) return false;
    if (e.dol_status[rg->mal_dols[1]] > 1) found = true;
  }
  if (!found) return false;
  for (int i = 1; i <= around[0]; ++i)
    if (live_mal(e, around[i]) && e.mal_ptr(around[i])->saf <= 0.1f && group_cut_risk(e, around[i], 0)) return false;
  if (linked_group_shares_zone(e, m, 0.4f, false)) return false;
  RuleMaps w = {};
  for (int i = 1; i <= around[0]; ++i) {
    if (!live_mal(e, around[i]) || e.mal_ptr(around[i])->saf > 0.1f) continue;
    // This scan reuses the found list, which is why around holds a copy. The loop marks the zones
    // of the groups that surround the dead ones.
    mal_side_enemy_mals_diag(e, around[i]);
    int owns[kFoundCap];
    copy_found(e, owns);
    for (int j = 1; j <= owns[0]; ++j)
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y)
          if (valid_mal(owns[j]) && e.mal_ptr(owns[j])->zone[x][y] == 2) w.a[x][y] = 1;
  }
  husu_end(e, w.h, 2.0f);
  eval_shape_moves(e, e.cur_side, w.p);
  chain_attack_defence_maps(e, w.k, w.r);
  make_type_map(e, e.cur_side, w.t);
  eval_side_shapes(e, w.t, 1.0f);
  eval_shape_moves3(e, e.cur_side, w.t);
  make_esc_map(e, w.esc);
  return zone_point_pass(e, m, w, choice, 0.4, 1.0, 0.3) > 800;
}

// Whether a counter-attack on weaker enemy neighbours decides the defence of own group m.
bool defence6(GoEngine& e, int m, MoveMap choice) {
  if (!live_mal(e, m) || e.color_of_mal[m] != e.cur_side || !solid_mal(e, m)) return false;
  const MalRecord* rm = e.mal_ptr(m);
  if (rm->life_grade >= 5 && rm->life_grade <= 7) return false;
  const int es = static_cast<int>(rm->eye_space);
  // Every 6 points of eye space add one step, up to 4, and a higher step lets larger groups be
  // ignored below. With eye space 13 the step is 2, so a lone stone falls under 1 + 2 <= 3 and a
  // pair does not.
  const int k = es >= 24 ? 4 : es >= 18 ? 3 : es >= 12 ? 2 : es >= 6 ? 1 : 0;
  const int fm = rm->face_sum;
  mal_side_enemy_mals_diag(e, m);
  int around[kFoundCap];
  copy_found(e, around);
  int targets[kFoundCap];
  targets[0] = 0;
  for (int i = 1; i <= around[0]; ++i) {
    const int g = around[i];
    if (!live_mal(e, g)) continue;
    const MalRecord* rg = e.mal_ptr(g);
    const int fe = rg->face_sum;
    if (rg->saf >= 0.4f && rg->saf < 0.48f && fe <= fm) return false;
    if (rg->saf >= 0.48f && rg->saf < 0.55f && fe <= fm - 2 && fe <= 7) return false;
    if (rg->saf >= 0.4f) continue;
    const int d = single_dol(e, g);
    if (d != 0 && e.dol_status[d] >= 1 && e.dol_status[d] <= 3 && e.dol_ptr(d)->kill_count >= 1 && e.dol_value2[d] >= 6.5f)
      return false;
    if (rg->ext_value > 0.03f) return false;
    if (d != 0 && e.dol_status[d] <= 1) continue;
    if (rg->size_weight <= 13.0f && e.mal_stones[g] + k <= 3) continue;
    // A target must trail m in face sum, and by more as its own grows: up to 5 by one, up to 8 by
    // two, up to 11 by three. With 10 for m, a neighbour of 8 is taken and one of 9 ends the rule.
    if ((fe <= 5 && fe <= fm - 1) || (fe <= 8 && fe <= fm - 2)) {
      targets[++targets[0]] = g;
    } else {
      if (fe > 11 || fe > fm - 3) return false;
      targets[++targets[0]] = g;
    }
  }
  if (targets[0] == 0) return false;
  if (linked_group_shares_zone(e, m, 0.3f, true)) return false;
  RuleMaps w = {};
  eval_shape_moves(e, e.cur_side, w.p);
  chain_attack_defence_maps(e, w.k, w.r);
  make_type_map(e, e.cur_side, w.t);
  eval_side_shapes(e, w.t, 1.0f);
  eval_shape_moves3(e, e.cur_side, w.t);
  int best = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      bool in = false;
      for (int i = 1; i <= targets[0] && !in; ++i) in = e.mal_ptr(targets[i])->zone[x][y] == 2;
      if (!in) continue;
      choice[x][y] = std::max({choice[x][y], w.p[x][y], w.k[x][y], w.t[x][y]});
      best = std::max(best, choice[x][y]);
    }
  // The floor of 2000 is what counts for sizes below 50; beyond that the size decides, so a group
  // of 60 needs more than 2400.
  return best >= 2000 && best > 40.0 * rm->size;
}

// Whether the attack read of a race of weak groups around m decides the move (the whole map is its values).
bool defence7(GoEngine& e, int m, MoveMap choice) {
  if (!live_mal(e, m)) return false;
  const MalRecord* rm = e.mal_ptr(m);
  if (!(rm->ext_value < 0.005f && rm->saf < 0.4f && rm->p_saf < 0.06f && rm->attack_flag == 0 && rm->gung <= 13.0f &&
        rm->trial_delta < 0.01f && rm->p < 0.01f && rm->face_sum < 11))
    return false;
  int marks[kMalCap];
  // The marks are changed for the attack reads and restored right after them, before the verdict,
  // so both outcomes leave the records as they were.
  for (int k = 0; k < kMalCap; ++k) marks[k] = e.mal_ptr(k)->read_mark;
  int set[kFoundCap];
  set[0] = 0;
  set[++set[0]] = m;
  e.mal_ptr(m)->read_mark = 1;
  mal_side_enemy_mals_jump(e, m);
  int around[kFoundCap];
  copy_found(e, around);
  for (int i = 1; i <= around[0] && set[0] < kFoundCap - 1; ++i) {
    const int g = around[i];
    if (!live_mal(e, g)) continue;
    MalRecord* rg = e.mal_ptr(g);
    if (!(rg->ext_value < 0.02f && rg->saf < 0.4f && rg->p_saf < 0.1f && rg->attack_flag == 0 && rg->gung <= 13.0f &&
          rg->trial_delta < 0.03f && rg->p < 0.05f && rg->face_sum < rm->face_sum))
      continue;
    const int d = single_dol(e, g);
    if (d != 0 && !(e.dol_status[d] == 4 || (e.dol_status[d] == 3 && e.dol_stones[d] >= 2))) continue;
    rg->read_mark = 1;
    set[++set[0]] = g;
  }
  // The reads share one local map, so a rejected result leaves choice untouched.
  MoveMap local = {};
  for (int i = 1; i <= set[0]; ++i) read_mal_attack(e, set[i], local, 1.0f);
  for (int k = 0; k < kMalCap; ++k) e.mal_ptr(k)->read_mark = marks[k];
  int best = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) best = std::max(best, local[x][y]);
  if (!race_read_decides(best, rm->size)) return false;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) choice[x][y] = local[x][y];
  return true;
}

// Whether one cut or connection beside the opponent's last stone decides the move (the map holds only it).
bool defence8(GoEngine& e, int m, MoveMap choice) {
  (void)m;
  const int s = e.cur_side;
  // The map is cleared before the first check, so even a rejection wipes the values earlier rules
  // left.
  fill_value_map(e, choice, 0);
  const int n = e.move_number;
  if (n < 1 || n >= kMoveCap) return false;
  const int lx = e.move_x[n], ly = e.move_y[n];
  if (!on_board(lx, ly) || e.pan[lx][ly] == 0) return false;
  const int d = e.dol_pan[lx][ly];
  if (e.dol_status[d] < 4) return false;
  static constexpr int kDx[4] = {1, -1, 0, 0};
  static constexpr int kDy[4] = {0, 0, 1, -1};
  int passed = 0, px = 0, py = 0;
  for (int i = 0; i < 4; ++i) {
    const int x = lx + kDx[i], y = ly + kDy[i];
    if (!empty_point(e, x, y) || is_hogu_edge(e, -s, x, y)) continue;
    const int fx = x + kDx[i], fy = y + kDy[i];
    // Either the cut test reaches 2, or an opponent stone stands straight across while exactly two
    // own stones touch the point.
    const bool cut = cut_point_test(e, lx, ly, x, y, -s, 0) >= 2 ||
                     (on_board(fx, fy) && e.pan[fx][fy] == -s && count_colour_cross(e, x, y, s) == 2);
    if (!cut) continue;
    e.found_count = 0;
    side_mal_diag(e, s, x, y);
    if (e.found_count <= 1) continue;
    e.found_count = 0;
    // These four scans add to one list, so chains of both colours around the point and around d
    // are checked together.
    side_dol_jump_diag(e, 1, x, y);
    side_dol_jump_diag(e, -1, x, y);
    dol_side_enemy_jump(e, d);
    dol_side_own_jump(e, d);
    int chains[kFoundCap];
    copy_found(e, chains);
    bool ok = true;
    for (int j = 1; j <= chains[0] && ok; ++j) {
      const int c = chains[j];
      if (e.dol_stones[c] < 1 || e.dol_status[c] != 2) continue;
      const DolRecord* r = e.dol_ptr(c);
      const bool own = e.color_of_dol[c] == s;
      bool listed = false;
      // A move already listed as saving the own chain or killing the opponent's needs no search.
      // Otherwise the stone is tried and the chain read: an own chain must give 7, an opponent's
      // chain -7.
      for (int k = 1; k <= (own ? r->save_count : r->kill_count) && k < kDolMoveCap; ++k)
        if ((own ? r->save_x[k] : r->kill_x[k]) == x && (own ? r->save_y[k] : r->kill_y[k]) == y) listed = true;
      if (listed) continue;
      if (!fmake_do(e, x, y, c, s, kSlotTrial)) {
        ok = false;
        break;
      }
      mark_related_dols(e, c);
      search(e, c, own ? -s : e.color_of_dol[c], 1, 0);
      ok = own ? e.search_result == 7 : e.search_result == -7;
      recover(e, x, y, kSlotTrial);
    }
    if (!ok) continue;
    ++passed;
    px = x, py = y;
  }
  // With two or more good points there is no single answer, so the rule gives way. A single point
  // must still pass a read of the chain its stone forms, where -7 rejects it.
  if (passed != 1 || !fmake_do(e, px, py, 1, s, kSlotTrial)) return false;
  const int c = e.dol_pan[px][py];
  mark_related_dols(e, c);
  search(e, c, -s, 2, 0);
  const int result = e.search_result;
  recover(e, px, py, kSlotTrial);
  if (result == -7) return false;
  double v = 0.0;
  e.found_count = 0;
  side_mal_diag(e, 1, px, py);
  side_mal_diag(e, -1, px, py);
  for (int i = 1; i <= e.found_count; ++i) {
    const int g = e.found_list[i];
    if (!valid_mal(g)) continue;
    const MalRecord* r = e.mal_ptr(g);
    const double wc = e.color_of_mal[g] == s ? weight_curve_41(e, r->saf) : weight_curve_22(e, r->saf);
    // The greatest group value counts, not the sum. A trial value of 8 and a group of size 10 with
    // weight 0.5 give 1200 + 500 = 1700.
    v = std::max(v, 100.0 * r->size * wc);
  }
  choice[px][py] = static_cast<int>(150.0 * e.trial_move_value[px][py] + v);
  return true;
}

}  // namespace tavik
