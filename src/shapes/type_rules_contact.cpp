// The contact type rules: a move beside a contact pair of an enemy and an own
// stone, pressing on the enemy stone or guarding ours against the same
// press, with the cap, eligibility and recording that the contact rules share.
#include <algorithm>

#include "board/board.h"
#include "board/queries.h"
#include "board/trial.h"
#include "choice/stone_safety.h"
#include "groups/mal_size.h"
#include "groups/weight_curves.h"
#include "links/chain_worth.h"
#include "links/cut_tests.h"
#include "shapes/type_cells.h"
#include "shapes/type_contact.h"
#include "shapes/type_map.h"
#include "shapes/window_trials.h"
#include "tactics/hogu.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {
namespace {

// Whether (x,y) is among the chain's saving moves (or killing moves).
bool listed_move(const DolRecord* d, bool killing, int x, int y) {
  const int n = killing ? d->kill_count : d->save_count;
  for (int k = 1; k <= n && k < kDolMoveCap; ++k)
    if (killing ? (d->kill_x[k] == x && d->kill_y[k] == y) : (d->save_x[k] == x && d->save_y[k] == y)) return true;
  return false;
}

// Colour k moving first captures chain d.
bool captured_by(GoEngine& e, int d, int k) {
  mark_related_dols(e, d);
  search_dol_ex(e, d, k, 1, 0);
  return e.search_result == -7;
}

// The exchange at c and 65 read for chain d: p plays c, the other side
// answers at 65 and p reads d; search_result is 0 when the answer is illegal.
void exchange_read(GoEngine& e, const ShapeWindow& w, int p, int d) {
  const int cx = w.x[55], cy = w.y[55], ax = w.x[65], ay = w.y[65];
  const bool played = fmake_do(e, cx, cy, 1, p, 28);
  if (!is_illegal_point(e, ax, ay, -p)) {
    const bool answered = fmake_do(e, ax, ay, 1, -p, 29);
    mark_related_dols(e, d);
    search_dol_ex(e, d, p, 1, 0);
    if (answered) recover(e, ax, ay, 29);
  } else {
    e.search_result = 0;
  }
  if (played) recover(e, cx, cy, 28);
}

// The fight value v merged with the territory t at c: with a working read
// the smaller adds 0.3 of itself.
float merge_with_territory(float v, float t, bool read_works) {
  return read_works ? std::max(v, t) + 0.3f * std::min(v, t) : std::max(v, t);
}

// Whether the guard of our stone on 56 against the enemy's push from 66
// belongs at c itself rather than at 65 (t seen from our colour).
bool guard_at_centre(const TypeCells& t, int en, int o) {
  const ShapeWindow& w = t.w;
  GoEngine& e = t.e;
  const int le = e.dol_face[en];
  return !t.on(35) && w.own4[55] == 1 && !t.own(57) && (t.enemy(67) || (le >= 3 && w.enemy_class[67] >= 1)) &&
         !t.own(75) && le >= 3 &&
         (t.own(64) ||
          (t.own(74) && w.own4[64] <= 1 && (e.dol_face[o] <= 3 || (t.enemy(75) && t.libs(75) >= 3))));
}

// V scaled by the enemy chains of few liberties around 65.
float crowded_answer_value(GoEngine& e, const ShapeWindow& w, int colour, float v) {
  e.found_count = 0;
  side_dol_cross(e, -colour, w.x[65], w.y[65]);
  for (int i = 1; i <= e.found_count; ++i) {
    const int l = e.dol_face[e.found_list[i]];
    if (l < 3)
      v *= 1.35f;
    else if (l == 3)
      v *= 1.2f;
  }
  return v;
}

// The cap of the press on the enemy stone on 56 beside our stone on 66; -1
// when the pair is not eligible or the cap is below 300.
float press_cap(GoEngine& e, const ShapeWindow& w) {
  const int E = w.dol[56], O = w.dol[66];
  const float cap = contact_cap(e, w, e.mal_dol[O], e.mal_dol[E], weight_curve_38, 1.0f, E);
  return contact_pair_eligible(e, w, O, E, false) && cap >= 300 ? cap : -1.0f;
}

// Shape A of the press: the three empty points around c and our stone
// diagonal to the enemy stone.
void press_shape_a(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map) {
  const TypeCells t{e, w, colour};
  const int E = w.dol[56], O = w.dol[66], cx = w.x[55], cy = w.y[55];
  const float cap = press_cap(e, w);
  if (cap < 0) return;
  float V = 0;
  if (t.enemy(64)) {
    int f = 0;
    float v = contact_fight_value(e, colour, 1, w, map, map, &f);
    if (f == 0) {
      if (v > 3 && answer_capture_test(e, w, 5, 5, 6, 5, 5, 6, colour)) {
        v += 0.65f * e.dol_value2[E];
        e.point_mark[cx][cy] = 8;
      } else if (v > 3 && answer_capture_test(e, w, 5, 5, 6, 5, 6, 5, colour)) {
        e.point_mark[cx][cy] = 8;
      } else {
        if (!(v > 3 && t.libs(56) == 3 && t.libs(66) >= 3 && t.enemy(58) && t.empty(57) && !t.enemy(46) &&
              w.own4[57] + w.enemy4[57] == 2))
          return;
        v *= 0.5f;
        if (w.own_class[67] >= 1) v *= 2;
        record_contact_value(e, E, O, std::min(100 * v, cap), map, cx, cy);
        return;
      }
    }
    const float u = trial_pair_escape_value(e, w, 5, 5, 4, 5, 6, 5, colour);
    V = std::min(1.6f / (u + 1.6f) * v * 100, cap);
  } else {
    if (t.enemy(75) && e.dol_ptr(w.dol[75])->safety > 0.8f) return;
    if (t.enemy(74) && e.dol_ptr(w.dol[74])->safety > 0.85f && w.own8[65] < 2) return;
    int f = 0;
    const float v = contact_fight_value(e, colour, 0, w, map, map, &f);
    V = compress_at_cap(100 * (v + contact_extra_value(e, colour, E, O, w, v)), cap);
  }
  record_contact_value(e, E, O, V, map, cx, cy);
}

// Shape B of the press: c and 65 empty with the enemy's stone pressing on 65.
void press_shape_b(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map) {
  const TypeCells t{e, w, colour};
  const int E = w.dol[56], O = w.dol[66], cx = w.x[55], cy = w.y[55];
  const float cap = press_cap(e, w);
  if (cap < 0) return;
  int f = 0;
  float v = contact_fight_value(e, colour, 1, w, map, map, &f);
  const float dvE = e.dol_value2[E];
  if (f == 0) {
    const bool played = fmake_do(e, cx, cy, 1, colour, 28);
    const int ax = w.x[65], ay = w.y[65];
    if (!is_illegal_point(e, ax, ay, -colour)) {
      const bool answered = fmake_do(e, ax, ay, 1, -colour, 29);
      if (captured_by(e, E, colour)) {
        v += 0.65f * dvE;
        e.point_mark[cx][cy] = 8;
      }
      if (answered) recover(e, ax, ay, 29);
    } else {
      e.search_result = 0;
    }
    if (played) recover(e, cx, cy, 28);
    if (e.search_result != -7) return;
  }
  e.point_mark[cx][cy] = 8;
  const float j = e.jip_sum[cx][cy];
  v = merge_with_territory(v, j + std::min(j, dvE), e.search_result == -7);
  const float sg = e.mal_ptr(e.mal_dol[E])->saf;
  if (sg < 0.2f) v = 5 * sg * v;
  if (w.enemy4[65] < 1) v *= (w.enemy8[65] == 1 && t.enemy(54)) ? 0.4f : 0.75f;
  record_contact_value(e, E, O, compress_at_cap(100 * v, cap), map, cx, cy);
}

// Shape C: the same exchange seen from the enemy's side, our stone on 56.
void press_shape_c(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map) {
  const TypeCells t{e, w, colour};
  const int O = w.dol[56], E = w.dol[66], cx = w.x[55], cy = w.y[55];
  const float cap = contact_cap(e, w, e.mal_dol[E], e.mal_dol[O], weight_curve_38, 1.0f, O);
  if (e.dol_status[O] < 3 || e.dol_status[E] < 3 || cap < 300) return;
  ShapeWindow x;
  exchanged_window(w, x);
  int f = 0;
  float v = contact_fight_value(e, -colour, 1, x, map, map, &f);
  if (f == 0) {
    exchange_read(e, w, -colour, O);
    if (e.search_result != -7) return;
  }
  e.point_mark[cx][cy] = 8;
  const float j = e.jip_sum_opp[cx][cy];
  v = merge_with_territory(v, j + std::min(j, e.dol_value2[O]), e.search_result == -7);
  const float sg = e.mal_ptr(e.mal_dol[O])->saf;
  if (sg < 0.2f) v = 5 * sg * v;
  if (w.own4[65] < 1) v *= (w.own8[65] == 1 && t.own(54)) ? 0.4f : 0.75f;
  float V = compress_at_cap(100 * v, cap);
  raise_pair_type_value(e, E, O, V);
  if (guard_at_centre(t, E, O)) {
    raise_type_cell(map, cx, cy, V);
    return;
  }
  raise_type_cell(map, w.x[65], w.y[65], crowded_answer_value(e, w, colour, V));
}

}  // namespace

// The most a contact fight between groups g1 and g2 at c can be worth.
float contact_cap(GoEngine& e, const ShapeWindow& w, int g1, int g2, SafetyCurve curve, float a, int d) {
  const MalRecord* m1 = e.mal_ptr(g1);
  const MalRecord* m2 = e.mal_ptr(g2);
  float cap = 100 * a *
              (1.5f * e.jip_sum[w.x[55]][w.y[55]] + static_cast<float>(curve(e, m1->saf)) * m1->size_weight +
               m2->size_weight);
  const float s = e.dol_ptr(d)->safety;
  if (s < 0.4f) return 0;
  if (s < 0.8f) cap *= (s - 0.4f) * 2.5f;
  return cap;
}

// Whether the fight of own chain o against enemy chain en at c is worth reading.
bool contact_pair_eligible(GoEngine& e, const ShapeWindow& w, int o, int en, bool killing) {
  const int cx = w.x[55], cy = w.y[55];
  if (e.dol_status[en] >= 3 && e.dol_status[o] >= 3) return true;
  if (e.dol_status[o] == 2 && listed_move(e.dol_ptr(o), false, cx, cy)) return true;
  return killing && e.dol_status[en] == 2 && listed_move(e.dol_ptr(en), true, cx, cy);
}

// A fight value above the cap keeps only 0.4 of its excess.
float compress_at_cap(float v, float cap) { return v > cap ? cap + 0.4f * (v - cap) : v; }

// Raises the fight value of the groups of chains en and o to v.
void raise_pair_type_value(GoEngine& e, int en, int o, float v) {
  raise_type_value(e, e.mal_dol[en], v);
  raise_type_value(e, e.mal_dol[o], v);
}

// Records v for both groups and raises the map cell of (x,y) to it.
void record_contact_value(GoEngine& e, int en, int o, float v, MoveMap map, int x, int y) {
  raise_pair_type_value(e, en, o, v);
  raise_type_cell(map, x, y, v);
}

// The window of the same point seen from the opponent.
void exchanged_window(const ShapeWindow& w, ShapeWindow& out) {
  out = w;
  for (int k = 0; k < kWindowCells; ++k) {
    out.own8[k] = w.enemy8[k];
    out.enemy8[k] = w.own8[k];
    out.own4[k] = w.enemy4[k];
    out.enemy4[k] = w.own4[k];
    out.own_class[k] = w.enemy_class[k];
    out.enemy_class[k] = w.own_class[k];
    out.force[k] = -w.force[k];
  }
}

// Presses on an enemy stone that is in contact with one of ours.
void type_rule_enemy_contact(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map, MoveMap scratch) {
  const TypeCells t{e, w, colour};
  const int cx = w.x[55], cy = w.y[55];
  if (t.empty(55) && t.empty(45) && t.empty(65) && t.empty(54) && t.enemy(56) && t.own(66)) {
    press_shape_a(e, colour, w, type_map);
    return;
  }
  if (t.empty(55) && t.empty(65) && t.enemy(56) && t.own(66) && !is_hogu_edge(e, -colour, cx, cy) &&
      (w.enemy4[65] >= 1 || (t.enemy(74) && t.empty(75) && t.empty(64)))) {
    press_shape_b(e, colour, w, type_map);
    return;
  }
  if (t.empty(55) && t.empty(65) && t.own(56) && t.enemy(66) && !is_hogu_edge(e, colour, cx, cy) &&
      (w.own4[65] >= 1 || (t.own(74) && t.empty(75) && t.empty(64))))
    press_shape_c(e, colour, w, type_map);
}

// Guards our stone of a contact pair against the opponent's press.
void type_rule_own_contact(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map, MoveMap scratch) {
  const TypeCells t{e, w, colour};
  if (!(t.empty(55) && t.empty(45) && t.empty(65) && t.empty(54) && t.own(56) && t.enemy(66))) return;
  const int O = w.dol[56], E = w.dol[66], cx = w.x[55], cy = w.y[55];
  float a = count_empty_triangles(e, cx, cy, colour) >= 1 ? 0.58f : 0.9f;
  if (t.enemy(68) && w.enemy8[67] == 2 && w.own_class[57] >= 1) a *= 0.6f;
  const float cap = contact_cap(e, w, e.mal_dol[E], e.mal_dol[O], weight_curve_38, a, E);
  const float T = e.trial_move_value[cx][cy];
  const float q = T <= 7 ? 0.14f * T : 1.0f;
  const float r = std::min(1.0f, 10 * e.mal_ptr(e.mal_dol[O])->saf);
  const float F = (q + r * (1 - q)) * a;
  if (!contact_pair_eligible(e, w, O, E, true) || cap < 300) return;
  ShapeWindow x;
  exchanged_window(w, x);
  if (t.own(64)) {
    int f = 0;
    float v = contact_fight_value(e, -colour, 1, x, type_map, scratch, &f);
    if (f == 1 || (v > 3 && (answer_capture_test(e, w, 5, 5, 6, 5, 5, 6, -colour) ||
                             answer_capture_test(e, w, 5, 5, 6, 5, 6, 5, -colour)))) {
      const float V = compress_at_cap(100 * v * F, cap);
      raise_pair_type_value(e, E, O, V);
      const bool centre = (e.dol_status[O] == 2 && !listed_move(e.dol_ptr(O), false, w.x[65], w.y[65])) ||
                          guard_at_centre(t, E, O);
      raise_type_cell(type_map, centre ? cx : w.x[65], centre ? cy : w.y[65], V);
      return;
    }
    if (!(e.dol_face[O] == 3 && e.dol_face[E] >= 3 && t.own(58) && t.empty(57) && !t.own(46) &&
          w.own4[57] + w.enemy4[57] == 2))
      return;
    v *= 0.5f;
    if (w.enemy_class[67] >= 1) v *= 2;
    const float V = compress_at_cap(100 * v * F, cap);
    raise_pair_type_value(e, E, O, V);
    const int d64 = w.dol[64];
    const bool far = e.dol_stones[d64] >= 2 || (e.dol_face[d64] > 3 && w.own8[64] >= 2);
    // The far point beyond 66 lies off the board near the edge: no point to write.
    if (far && !t.on(67)) return;
    const int k = far ? 67 : 65;
    raise_type_cell(type_map, w.x[k], w.y[k], V);
    return;
  }
  if (t.own(75) || t.own(74)) return;
  int f = 0;
  float v = contact_fight_value(e, -colour, 0, x, type_map, scratch, &f);
  const bool played = fmake_do(e, cx, cy, O, colour, 28);
  const bool taken = captured_by(e, E, colour);
  if (played) recover(e, cx, cy, 28);
  bool big = false;
  if (taken) {
    float u = mal_weakness_factor2(e, e.mal_dol[E]) * (dol_capture_value(e, E) + e.jip_sum[cx][cy]);
    u = u < 17 ? 0.4f * u : u - 10;
    big = u > 5;
    v += u;
  }
  if (f == 0 && v > 3) {
    const float u = trial_pair_escape_value(e, w, 5, 5, 4, 5, 6, 5, -colour);
    v = 0.8f / (u + 0.8f) * v;
  }
  if (t.on(85) && w.own8[75] > 0 && w.enemy8[65] == 1 && e.dol_face[O] >= 3) v *= 0.65f;
  const float V = compress_at_cap(100 * v * F, cap);
  raise_pair_type_value(e, E, O, V);
  if (e.final_map2[cx][cy] < 2 && e.dol_face[E] == 2 && e.hogu_face[E] < 3 && w.enemy_class[65] < 2 &&
      stone_safety_factor(e, w.x[65], w.y[65], colour) > 0.99) {
    raise_type_cell(type_map, w.x[65], w.y[65], V);
    return;
  }
  const bool side = t.on(53) && w.enemy4[54] == 0 && w.enemy8[54] <= 1 && w.own8[54] == 0 && !big &&
                    e.dol_stones[O] >= 2 && e.dol_face[O] >= 3 && e.hogu_face[O] >= 4 && e.dol_ptr(O)->safety > 0.9f;
  raise_type_cell(type_map, side ? w.x[54] : cx, side ? w.y[54] : cy, V);
}

// The extra worth of pressing on enemy chain en at c when a follow-up at 45
// or 46 captures it, at most limit.
float contact_extra_value(GoEngine& e, int colour, int en, int o, const ShapeWindow& w, float limit) {
  const TypeCells t{e, w, colour};
  const float s = e.mal_ptr(e.mal_dol[en])->saf - 0.05f;
  const float f = s > 0.2f ? 1.0f : s <= 0.04f ? 0.0f : 6.2f * (s - 0.04f);
  if (w.enemy_class[46] != 0 || w.own_class[65] < 1 || count_safe_cross(e, w.x[65], w.y[65], colour) < 2 ||
      !t.empty(45) || !t.empty(46) || f <= 0.1f)
    return 0;
  const int cx = w.x[55], cy = w.y[55];
  const int x45 = w.x[45], y45 = w.y[45], x46 = w.x[46], y46 = w.y[46];
  const bool pc = fmake_do(e, cx, cy, o, colour, 28);
  bool p46 = fmake_do(e, x46, y46, o, colour, 29);
  float r = 0;
  if (is_hogu(e, colour, x45, y45)) {
    if (e.dol_face[en] == 1) {
      r = 1.2f * (dol_capture_value(e, en) + e.jip_sum[x46][y46]);
      if (p46) recover(e, x46, y46, 29);
    } else {
      const bool taken = captured_by(e, en, colour);
      if (p46) recover(e, x46, y46, 29);
      r = taken ? dol_capture_value(e, en) + e.jip_sum[x46][y46] : 0.0f;
    }
  } else {
    if (p46) recover(e, x46, y46, 29);
    const bool p45 = fmake_do(e, x45, y45, o, colour, 29);
    const bool taken = captured_by(e, en, colour);
    if (p45) recover(e, x45, y45, 29);
    r = taken ? dol_capture_value(e, en) + e.jip_sum[x45][y45] : 0.0f;
  }
  if (pc) recover(e, cx, cy, 28);
  float u = mal_weakness_factor2(e, e.mal_dol[en]) * r * f;
  u = u < 17 ? 0.4f * u : u - 10;
  u = std::min(u, limit);
  if (u >= 10) e.point_mark[cx][cy] = 8;
  return u;
}

}  // namespace tavik
