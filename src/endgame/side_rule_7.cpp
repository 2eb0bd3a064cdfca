/*
 * Values close fighting moves near the edge, from first-line ataris up to one fifth-line point, by
 * matching exact stone patterns and then checking the strength of the groups involved. The pattern
 * functions run one after another on the same SideView, and each returns early when its pattern
 * does not hold. Some of them play trial stones and read ahead; these stones must be taken back,
 * last one first, before anything else uses the board. The neighbour searches share e.found_count
 * and e.found_list, so a result has to be used before the next search.
 */
#include "endgame/side_window.h"

#include <initializer_list>

#include "board/queries.h"
#include "groups/weight_curves.h"
#include "shapes/group_lookups.h"
#include "shapes/type_map.h"

namespace tavik {

namespace {

// An own stone cutting the enemy's second line: the first-line ataris on either side.
void second_line_cut(const SideView& v) {
  GoEngine& e = v.e;
  // Below level 2 the whole shape is skipped, while first_line_atari drops only its reading there.
  if (e.level < 2) return;
  if (!(v.O(5, 2) && v.E(5, 1) && v.E(4, 2) && v.E(6, 2) && v.E(3, 2) && v.E(7, 2) && v.own8(5, 1) == 1 &&
        v.enemy8(5, 1) == 3 && v.on(3, 1) && v.on(7, 1)))
    return;
  for (int d : {v.dol(5, 2), v.dol(4, 2), v.dol(5, 1), v.dol(6, 2)})
    if (v.status(d) != 4) return;
  if (!(v.saf(e.mal_dol[v.dol(4, 2)]) > 0.6f && v.saf(e.mal_dol[v.dol(6, 2)]) > 0.6f)) return;
  const double a = separated_dol_value2(e, v.dol(4, 2), v.dol(6, 2), v.dol(5, 1)) * 100;
  const double b = separated_dol_value2(e, v.dol(6, 2), v.dol(4, 2), v.dol(5, 1)) * 100;
  // The smaller of the two separation values counts. If either (3,1) or (7,1) is occupied, it is
  // halved and the flat value F drops from 1000 to 600, for both ataris alike.
  double val = a < b ? a : b;
  double F = 1000;
  if (!v.empty(3, 1) || !v.empty(7, 1)) val *= 0.5, F = 600;
  for (int r : {4, 6}) {
    const int d = v.dol(r, 2);
    e.found_count = 0;
    dol_side_enemy_cross(e, d);
    // A neighbouring chain is weak when its group's saf is below 0.5. Only then is the atari
    // played and read: a result other than 7 earns val, while a result of 7, or no weak chain,
    // leaves the flat F.
    bool weak = false;
    for (int i = 1; i <= e.found_count; ++i)
      if (v.saf(e.mal_dol[e.found_list[i]]) < 0.5f) weak = true;
    if (weak) {
      v.trial(v.own, r, 1, 29);
      const int out = v.search_dol(d, v.own, 1);
      // The stone comes off before the result is acted on, so the second pass of the loop starts
      // from the real position.
      v.take_back(r, 1, 29);
      if (out != 7) {
        v.raise(r, 1, val);
        continue;
      }
    }
    v.raise(r, 1, F);
  }
}

// The first-line atari under an own second-line stone; the value stays on the scale of chain worth.
void first_line_atari(const SideView& v) {
  GoEngine& e = v.e;
  if (!(v.O(3, 2) && v.E(3, 1) && v.E(4, 2) && v.E(5, 2) && v.empty(4, 1) && v.empty(5, 1) && v.on(2, 1) &&
        v.libs(v.dol(3, 1)) == 2))
    return;
  if (v.empty(2, 1) && v.empty(1, 1) && v.E(1, 2) && v.E(2, 2)) return;
  for (int d : {v.dol(3, 2), v.dol(4, 2), v.dol(3, 1)})
    if (v.status(d) != 4 || !(v.saf(e.mal_dol[d]) > 0.6f)) return;
  const int d31 = v.dol(3, 1), d42 = v.dol(4, 2);
  // Kept as the rule has it: the chain on (4,2) is left out twice.
  double val = separated_dol_value2(e, d31, d42, d42);
  const double w = e.dol_value[d31] + e.dol_value[d42];
  if (w < val) val = w;
  // Whatever exceeds d2 counts at 0.4 only: with d2 = 7 a value of 12 becomes 7 + 5 * 0.4 = 9.
  const double d2 = e.dol_value2[d31];
  if (val > d2) val = d2 + (val - d2) * 0.4;
  if (e.level >= 2) {
    v.trial(v.own, 4, 1, 29);
    const int r = v.search_dol_ex(d42, v.own, 1);
    v.take_back(4, 1, 29);
    // A reading of -7 credits the chain on (4,2) in full, and 0 or -1 at 0.4, both on top of d2:
    // worths of 10 and 7 give 17 or 11. The reading can lift val but never lower it.
    double c = 0;
    if (r == -7) c = e.dol_value2[d42] + d2;
    if (r == 0 || r == -1) c = e.dol_value2[d42] * 0.4 + d2;
    if (r <= 0 && c > val) val = c;
  }
  v.raise(4, 1, val);
}

// The eye-space factor of a group with little room.
double room_factor(const MalRecord* g) { return g->eye_space < 7 ? g->eye_space * 0.1 + 0.3 : 1.0; }

// The wedge on the second line between an own and an enemy stone.
void second_line_wedge(const SideView& v) {
  GoEngine& e = v.e;
  // With no own stone counted around (5,1), the two own neighbours of (4,2) must be (3,2) and
  // (4,3). That is why (4,3) can stand for the own group further down.
  if (!(v.empty(5, 3) && v.own8(5, 1) == 0 && v.enemy8(5, 1) == 0 && v.on(2, 2) && v.on(8, 2) && v.own4(4, 2) == 2))
    return;
  const int en = v.enemy4(6, 2);
  if (!(en >= 1 && v.own4(6, 2) == 0)) return;
  // 0 means no chain was found; it carries over to me and ends the function at the check on the
  // group numbers.
  const int d = v.E(6, 3) ? v.dol(6, 3) : v.E(7, 2) ? v.dol(7, 2) : 0;
  const int me = d > 0 ? e.mal_dol[d] : 0, mo = v.mal(4, 3);
  if (me < 1 || mo < 1 || !(v.saf(me) > 0.45f)) return;
  const double k = en < 2 ? 5.5 : 7.0;
  const MalRecord* go = e.mal_ptr(mo);
  const MalRecord* ge = e.mal_ptr(me);
  // A group of size 10 with curve 0.5 and eye space 3 gives 0.5 * 10 * 0.7 * 0.6 = 2.1. An enemy
  // group of size 8 with curve 0.5 and ample room adds 2.8, and with en at 2 the total is (2.1 + 7
  // + 2.8) * 100 = 1190.
  const double a = weight_curve_22(e, go->saf) * go->size * 0.7 * room_factor(go);
  const double b = weight_curve_22(e, ge->saf) * ge->size * (v.E(7, 2) && v.enemy4(6, 2) == 1 ? 0.5 : 0.7) * room_factor(ge);
  double V = (a + k + b) * 100;
  // The more the influence at (8,2) leans to the own side, the less the wedge is worth; at -0.2 or
  // below it keeps its full value.
  const float i = v.infl(8, 2);
  if (i > 0.1f)
    V *= 0.5;
  else if (i > -0.05f)
    V *= 0.65;
  else if (i > -0.2f)
    V *= 0.8;
  v.raise(5, 2, V);
}

// The hane between own second-line stones under an enemy third-line stone.
void second_line_hane(const SideView& v) {
  GoEngine& e = v.e;
  // The named stones already fill the own counts of 2 at (3,2) and (5,1), so one more own stone
  // counted beside either cell breaks the pattern.
  if (!(v.O(6, 2) && v.O(4, 2) && v.O(2, 3) && v.E(5, 3) && v.own8(3, 2) == 2 && v.own8(5, 1) == 2 &&
        v.enemy4(3, 2) == 0 && v.enemy8(5, 1) == 0 && v.status(v.dol(5, 3)) == 4))
    return;
  const int d = v.dol(6, 2);
  double val;
  const int e43 = v.enemy8(4, 3);
  if (v.E(4, 3)) {
    val = e.dol_value2[d] * 100, val = val < 700 ? 700 : val;
  } else if (e43 >= 3) {
    val = e.dol_value2[d] * 100, val = val < 600 ? 600 : val;
  } else if (e43 == 2) {
    val = e.dol_value2[d] * 75, val = val < 450 ? 450 : val;
  } else {
    val = 300;
  }
  // The cap comes before the bonuses, so the final value can reach 1500. A chain value of 5 beside
  // an enemy stone on (4,3) makes 500, is lifted to 700, and ends at 1200 with hogu_face below 4.
  if (val > 1000) val = 1000;
  const int h = e.hogu_face[d], L = v.libs(d);
  if (h < 4)
    val += 500;
  else if (h == 4)
    val += L < 4 ? 400 : 300;
  else if (h == 5)
    val += L <= 3 ? 300 : L == 4 ? 200 : 100;
  v.raise(5, 2, val);
}

// Whether the found set holds a group other than m.
bool found_other(const GoEngine& e, int m) {
  for (int i = 1; i <= e.found_count; ++i)
    if (e.found_list[i] != m) return true;
  return false;
}

// The first part of the block on the third line: the cut at (6,3) into a large enemy group.
void third_line_cut(const SideView& v) {
  GoEngine& e = v.e;
  if (!(v.on(9, 3) && v.O(5, 3) && v.O(4, 3) && v.O(3, 4) && v.E(5, 2) && v.E(4, 2) && v.E(3, 3) && v.E(2, 3) &&
        v.enemy8(3, 2) == 3 && v.own8(3, 2) == 1 && v.empty(5, 1) && v.empty(6, 2) && v.empty(7, 3) && v.empty(7, 2) &&
        v.own8(5, 4) == 2 && v.own8(8, 3) == 0 && v.enemy8(4, 5) == 0))
    return;
  const MalRecord* g = e.mal_ptr(e.mal_dol[v.dol(5, 2)]);
  // Eye space must lie from 20 to 32, both ends included. An attack_flag of 2 or more is accepted
  // only together with a life_grade of at least 8.
  if (g->ext_value < 0.045f && g->eye_space >= 20 && g->eye_space <= 32 && v.libs(v.dol(3, 4)) >= 3 &&
      (g->attack_flag < 2 || g->life_grade >= 8))
    v.raise(6, 3, 2500);
}

// The second part: the push at (5,2) under a large enemy group with little room.
void second_line_push(const SideView& v) {
  GoEngine& e = v.e;
  if (!(v.on(6, 3) && v.O(4, 3) && v.O(3, 4) && v.O(2, 4) && v.E(4, 2) && v.E(3, 3) && v.E(2, 3) &&
        v.enemy8(3, 2) == 3 && v.own8(3, 2) == 1 && v.enemy8(1, 2) == 3 && v.enemy8(5, 2) == 1 && v.enemy4(4, 4) == 0 &&
        v.own8(5, 3) == 1))
    return;
  const int me = e.mal_dol[v.dol(4, 2)];
  const MalRecord* g = e.mal_ptr(me);
  if (!(g->ext_value < 0.12f && g->saf > 0.3f && g->size >= 20 && g->eye_space <= 34)) return;
  const int d33 = v.dol(3, 3);
  if (!(v.libs(d33) <= 3 && v.status(d33) == 4)) return;
  // A single own chain found around (2,2) ends the push.
  e.found_count = 0;
  side_dol_jump_diag(e, v.own, v.px(2, 2), v.py(2, 2));
  if (e.found_count > 0) return;
  // This search leaves chain numbers in found_list and the next one group numbers, so the loops
  // check status and saf respectively. The group on (4,3) is exempt from the 0.7 bar, while the
  // one on (3,4) has to meet it in any case.
  mal_side_enemy_dols_diag(e, me);
  for (int i = 1; i <= e.found_count; ++i)
    if (v.status(e.found_list[i]) < 4) return;
  mal_side_enemy_mals_jump(e, me);
  for (int i = 1; i <= e.found_count; ++i)
    if (e.found_list[i] != v.mal(4, 3) && v.saf(e.found_list[i]) < 0.7f) return;
  if (v.saf(v.mal(3, 4)) < 0.7f) return;
  const double tv = e.trial_move_value[v.px(5, 2)][v.py(5, 2)];
  // A trial value of 6 and a group of size 24 make 27, worth 2700 with an eye space of 24 but 1890
  // with 28.
  double V = (tv * 0.5 + g->size) * (g->eye_space <= 24 ? 100 : 70);
  // The influence beyond the shape picks the further tests. Above -0.2 and up to 0.3 there are
  // none, and V stays as it is.
  const float i = v.infl(8, 3);
  bool read_ok = false;
  if (i > 0.3f) {
    if (v.own8(8, 3) >= 1 && v.own8(8, 2) == 0) return;
  } else if (i <= -0.2f) {
    // The two counts overlap on the second line, so one enemy stone on (7,2) or (8,2) can already
    // bring the sum to 2.
    if (i < -0.6f && v.enemy8(7, 3) + v.enemy8(7, 1) >= 2) {
      if (!(g->eye_space <= 26)) return;
      // Plays own (5,2), enemy (5,3) and own (4,4), then reads the chain of the trial stone on
      // (5,3), which dol_now looks up while it is on the board. Only -7 lets the push stand, and
      // then at full V.
      v.trial(v.own, 5, 2, 27);
      v.trial(-v.own, 5, 3, 28);
      v.trial(v.own, 4, 4, 29);
      read_ok = v.search_dol(v.dol_now(5, 3), v.own, 1) == -7;
      v.take_back(4, 4, 29);
      v.take_back(5, 3, 28);
      v.take_back(5, 2, 27);
      if (!read_ok) return;
    } else {
      V *= 0.75;
      if (g->eye_space >= 26) return;
      e.found_count = 0;
      if (v.on(9, 3)) side_mal_jump_diag(e, -v.own, v.px(9, 3), v.py(9, 3));
      float best = -1;
      for (int k = 1; k <= e.found_count; ++k)
        if (v.saf(e.found_list[k]) > best) best = v.saf(e.found_list[k]);
      // Finding no enemy group near (9,3) passes; if some are found, the strongest needs a saf
      // above 0.6.
      if (e.found_count >= 1 && best <= 0.6f) return;
    }
  }
  mal_side_own_mals_diag(e, me);
  if (found_other(e, me)) return;
  // The earlier check allows three liberties at most. With exactly three, an own stone on (3,2)
  // must make the reading come out at -7; with fewer no reading is done.
  if (v.libs(d33) > 2) {
    v.trial(v.own, 3, 2, 27);
    const int out = v.search_dol(d33, v.own, 1);
    v.take_back(3, 2, 27);
    if (out != -7) return;
  }
  v.raise(5, 2, V);
}

// The fifth-line point above an own third-line stone.
void fifth_line_point(const SideView& v) {
  // The counts of 2 at (4,3) and of 1 at (7,3), (9,3) and (5,5) are used up by the named own
  // stones, so any further counted stone there breaks the pattern.
  if (!(v.O(3, 3) && v.O(4, 4) && v.O(2, 4) && v.O(8, 3) && v.E(2, 3) && v.E(1, 3) && v.both8(4, 3) == 2 &&
        v.both8(7, 3) == 1 && v.own8(9, 3) == 1 && v.enemy8(8, 3) == 0 && v.both8(5, 5) == 1 && v.both8(8, 5) == 0 &&
        v.own8(1, 2) == 0))
    return;
  v.raise(8, 5, v.enemy8(9, 3) < 1 ? 1800 : 2500);
}

}  // namespace

void side_rule_7(GoEngine& e, MoveMap map, SideWindow& w, float /*weight*/) {
  const SideView v{e, map, w, e.cur_side};
  second_line_cut(v);
  first_line_atari(v);
  second_line_wedge(v);
  second_line_hane(v);
  if (v.on(1, 3)) {
    third_line_cut(v);
    second_line_push(v);
  }
  fifth_line_point(v);
}

}  // namespace tavik
