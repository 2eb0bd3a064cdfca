// The W3 rules other than the block: the open point near weak groups, the
// stone that leaves cutting points, the capture of a chain that holds an own
// chain in atari, the wedge between two strong own chains, the press against
// an enemy stone, and the line codes that no evaluator runs.
#include <algorithm>

#include "board/liberty.h"
#include "board/queries.h"
#include "board/trial.h"
#include "groups/safety_parts.h"
#include "groups/weight_curves.h"
#include "links/cut_tests.h"
#include "shapes/w3_evaluator.h"
#include "shapes/w3_notation.h"
#include "tactics/hogu.h"
#include "tactics/search.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

// A window offset (a, b) from the centre.
struct Offset {
  int a, b;
};
// The four diagonal neighbours of the centre in the order the open point visits them.
constexpr Offset kDiagonals[] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}};

// The weight of a group of safety s near the open point: nothing for a safe
// group, most for one of safety 0.2 to 0.3.
float open_point_weight(float s) {
  if (s > 0.85f) return 0.0f;
  if (s > 0.6f) return (0.85f - s) * 1.6f;
  if (s > 0.3f) return (0.6f - s) * 2.0f + 0.4f;
  if (s > 0.2f) return 1.0f;
  return 5.0f * s;
}

// The territory figure of the open point, compressed above 5, 10 and 20.
float compressed_jip(float j) {
  if (j <= 5.0f) return j;
  if (j <= 10.0f) return (j - 5.0f) * 0.6f + 5.0f;
  if (j <= 20.0f) return (j - 10.0f) * 0.3f + 8.0f;
  return 11.0f;
}

// The open point's value compressed above 2500 and 4000.
float compressed_open_value(float v) {
  if (v > 4000.0f) return (v - 4000.0f) * 0.3f + 3400.0f;
  if (v > 2500.0f) return (v - 2500.0f) * 0.6f + 2500.0f;
  return v;
}

// Groups of both colours found by sideMal5 at the cell's point.
void groups_near(const W3Cells& s, int a, int b) {
  sideMal5(s.e, 1, s.X(a, b), s.Y(a, b));
  sideMal5(s.e, -1, s.X(a, b), s.Y(a, b));
}

// Whether a group of colour k found by side_mal_jump_diag at the centre has a safety above t.
bool healthy_near(const W3Cells& s, int k, float t) {
  s.e.found_count = 0;
  side_mal_jump_diag(s.e, k, s.X(0, 0), s.Y(0, 0));
  for (int i = 1; i <= s.e.found_count; ++i)
    if (s.saf(s.e.found_list[i]) > t) return true;
  return false;
}

// The cutting points that a stone of colour m at the centre leaves around it.
struct CutPointScore : W3Cells {
  bool is(int m, int a, int b) const { return pan(a, b) == m; }
  int m4(int m, int a, int b) const { return m == c ? own4(a, b) : enemy4(a, b); }
  int opp4(int m, int a, int b) const { return m == c ? enemy4(a, b) : own4(a, b); }
  int opp8(int m, int a, int b) const { return m == c ? enemy8(a, b) : own8(a, b); }
  float group_saf(int a, int b) const { return saf(M(D(a, b))); }
  int cut_test(int m, int a, int b) const { return cut_point_test(e, X(0, 0), Y(0, 0), X(a, b), Y(a, b), m, 1); }

  // The score 0..2 of the side s (1 right, -1 left) of the stone; the own
  // stone (first) goes straight to the cut test beside an open corner.
  int side(int m, int s, bool first) const {
    int r = 0;
    bool straight_to_cut = false;
    if (is(-m, s, 1) && empty(s, 0) && group_saf(s, 1) > 0.15f) {
      if (is(m, 2 * s, 0) || (is(m, s, -1) && is(-m, 0, -1))) return 2;
      if ((empty(2 * s, 0) && m4(m, 2 * s, 0) > 0) ||
          (empty(s, -1) && is(-m, 0, -1) && m4(m, s, -1) > 0 && empty(2 * s, 0)))
        r = 1;
      if (first && empty(s, -1) && !is(-m, 0, -1)) straight_to_cut = true;
    }
    if (!straight_to_cut && is(-m, 0, -1) && is(-m, s, 0) && empty(s, -1) && group_saf(0, -1) > 0.15f &&
        group_saf(s, 0) > 0.15f) {
      if ((is(m, s, -2) && libs(D(s, -2)) > 2) || (is(m, 2 * s, -1) && libs(D(2 * s, -1)) > 2)) return 2;
      if (opp8(m, s, -1) < 3 && libs(D(s, 0)) + libs(D(0, -1)) < 7) r = 1;
    }
    const int t = cut_test(m, s, 0);
    return t >= r ? t : r;
  }

  // The score 0..2 below the stone; beside the own stone the enemy chain
  // that would be cut needs two liberties.
  int lower(int m, bool first) const {
    int r = 0;
    if (opp4(m, 0, -1) >= 1 && opp8(m, 0, -1) >= 2 && m4(m, 0, -1) <= 1 && empty(0, -1)) {
      const auto held = [&](int s) { return is(-m, s, 0) && (!first || libs(D(s, 0)) >= 2) && is(m, s, -1); };
      if (is(m, 0, -2) || held(-1) || held(1)) return 2;
      if (empty(0, -2) && m4(m, 0, -2) > 0) r = 1;
    }
    const int t = cut_test(m, 0, -1);
    return t >= r ? t : r;
  }

  // The total of the three sides with a trial stone of colour m at the centre.
  int total(int m, bool first) const {
    const int x = X(0, 0), y = Y(0, 0);
    const bool played = fmake_do(e, x, y, 1, m, 26);
    const int t = side(m, 1, first) + side(m, -1, first) + lower(m, first);
    if (played) recover(e, x, y, 26);
    return t;
  }
};

// Whether the point (x,y) is among the saving moves of the chain.
bool in_save_list(const GoEngine& e, int d, int x, int y) {
  const DolRecord* r = e.dol_ptr(d);
  for (int k = 1; k <= r->save_count; ++k)
    if (r->save_x[k] == x && r->save_y[k] == y) return true;
  return false;
}

// How many stones of chain d touch chain a.
int stones_touching(const GoEngine& e, int d, int a) {
  const DolRecord* r = e.dol_ptr(d);
  int n = 0;
  for (int k = 1; k <= e.dol_stones[d]; ++k) {
    const int x = r->stone_x[k], y = r->stone_y[k];
    if (e.dol_pan[x + 1][y] == a || e.dol_pan[x - 1][y] == a || e.dol_pan[x][y + 1] == a || e.dol_pan[x][y - 1] == a)
      ++n;
  }
  return n;
}

// The capture of the two-liberty enemy chain on (0, -1) whose only atari
// victim is a dead own chain.
void capture_holding_chain(const W3Cells& s) {
  GoEngine& e = s.e;
  const int c = s.c;
  if (!(s.enemy(0, -1) && s.enemy(-1, -1) && s.empty(-1, 0))) return;
  if (!(s.empty(-1, 1) || (s.own(-1, 1) && s.libs(s.D(-1, 1)) > 1))) return;
  const int d = s.D(0, -1);
  if (s.libs(d) != 2 || e.dol_dansu[d][0] != 1) return;
  const int a = e.dol_dansu[d][1];
  if (a < 1 || a >= kDolCap || s.status(a) != 0) return;
  const int md = s.M(d);
  if (!(s.saf(md) > 0.18f)) return;
  if (!(s.status(d) == 4 || (s.status(d) == 3 && e.dol_ptr(d)->kill_count == 0))) return;
  if (is_hogu_edge(e, -c, s.X(0, 0), s.Y(0, 0))) return;
  const int n = stones_touching(e, d, a);
  dol_side_enemy_mals_jump(e, d);
  const int n1 = e.found_count;
  dol_side_enemy_mals_jump_diag(e, d);
  int groups[kFoundCap];
  const int n2 = std::min(e.found_count, kFoundCap - 1);
  for (int i = 1; i <= n2; ++i) groups[i] = e.found_list[i];
  const int x = s.X(0, 0), y = s.Y(0, 0);
  const bool played = fmake_do(e, x, y, 1, c, 26);
  if (n < 2 && make_face1(e, -c, s.X(-1, 0), s.Y(-1, 0)) == 1) {
    float ext = 0.0f, eye = 6.0f, smax = 0.0f, tmax = 0.0f, pmax = 0.0f;
    int life = 1;
    for (int i = 1; i <= n2; ++i) {
      const MalRecord& g = s.mal(groups[i]);
      ext += g.ext_value;
      life += g.life_code;
      eye += g.eye_space;
      smax = std::max(smax, g.saf);
      tmax = std::max(tmax, g.trial_delta);
      pmax = std::max(pmax, g.saf_penalty);
    }
    const float joined = static_cast<float>(safety_from_parts(e, ext, ext, life, eye, 0.0f)) + tmax + pmax;
    if (joined > smax) smax = joined;
    const float k = static_cast<float>(weight_curve_45(e, smax));
    const float se = s.saf(md);
    float v = static_cast<float>(weight_curve_12(e, se)) * s.mal(md).size_weight + 2.0f * s.stones(d);
    for (int i = 1; i <= n2; ++i) {
      const MalRecord& g = s.mal(groups[i]);
      if (!(g.saf < smax)) continue;
      const float w = std::max(g.p_size, 2.0f * e.mal_stones[groups[i]]);
      float t = (k - static_cast<float>(weight_curve_45(e, g.saf))) * w * 4.0f;
      if (i > n1) t *= 0.5f;
      v += t;
    }
    const float gate = se < 0.07f ? 0.0f : se < 0.2f ? (se - 0.07f) * 7.6f : 1.0f;
    s.keep(v * gate * 100.0f, true);
  }
  if (played) recover(e, x, y, 26);
}

// The first-line capture of the two-liberty enemy stone beside an own chain
// that the capture saves.
void capture_on_first_line(const W3Cells& s) {
  if (!(s.enemy(1, 0) && s.own(1, 1) && s.on(-1, 0) && s.off(0, -1) && s.enemy8(-1, 0) == 0 &&
        s.own8(-1, 0) == 0 && s.libs(s.D(1, 0)) == 2))
    return;
  const int o = s.D(1, 1);
  if (s.libs(o) < 2) return;
  if (s.status(o) != 4 && (s.status(o) < 2 || !in_save_list(s.e, o, s.X(0, 0), s.Y(0, 0)))) return;
  const float sf = s.saf(s.M(o));
  float u = s.e.dol_value[s.D(1, 0)] + 5.0f;
  if (sf < 0.2f) u = sf * u * 5.0f;
  float v = static_cast<float>(weight_curve_22(s.e, sf)) * s.mal(s.M(o)).size + u;
  if (s.libs(o) >= 4)
    v *= 0.7f;
  else if (s.libs(o) == 3)
    v *= 0.85f;
  else if (s.libs(o) == 2 && s.empty(1, 2))
    v *= 1.2f;
  s.keep(v * 100.0f, true);
}

// The stones of the press: own stones at the centre and on (0, 1), the enemy's on (0, -1).
struct PressStones {
  const W3Cells& s;
  int keep_enemy;
  bool centre = false, above = false, below = false;
  void play() {
    centre = fmake_do(s.e, s.X(0, 0), s.Y(0, 0), 1, s.c, 26);
    above = fmake_do(s.e, s.X(0, 1), s.Y(0, 1), 1, s.c, 27);
    below = fmake_do(s.e, s.X(0, -1), s.Y(0, -1), keep_enemy, -s.c, 28);
  }
  void take_back() {
    if (below) recover(s.e, s.X(0, -1), s.Y(0, -1), 28);
    if (above) recover(s.e, s.X(0, 1), s.Y(0, 1), 27);
    if (centre) recover(s.e, s.X(0, 0), s.Y(0, 0), 26);
  }
};

// The search result of chain d with colour k moving first; a chain that the
// trial stones captured counts as captured.
int search_result_of(GoEngine& e, int d, int k) {
  if (!searchable_dol(e, d)) return kSearchDies;
  mark_related_dols(e, d);
  search(e, d, k, 1, 0);
  return e.search_result;
}

}  // namespace

// The open point beside an own stone two lines away, valued by the weak
// groups around it and the territory there.
void shape3_rule_1(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map) {
  const W3Cells s{{e, w, colour}, map};
  if (!(s.own8(0, 0) == 0 && s.enemy8(0, 0) == 0 && s.own(0, 2) && s.own8(1, 1) == 1 && s.own8(-1, 1) == 1 &&
        s.own8(1, -1) == 0 && s.own8(-1, -1) == 0 && s.enemy8(0, 1) == 0))
    return;
  const int m0 = s.M(s.D(0, 2));
  e.found_count = 0;
  groups_near(s, 0, 0);
  const int n1 = e.found_count;
  for (const Offset& d : kDiagonals)
    if (s.enemy8(d.a, d.b) == 0 && s.inside(d.a, d.b, 2, 18)) groups_near(s, d.a, d.b);
  const int n2 = e.found_count;
  for (const Offset& d : kDiagonals) {
    const int a = 2 * d.a, b = 2 * d.b;
    if (s.own8(a, b) == 0 && s.enemy8(a, b) == 0 && s.inside(a, b, 2, 18)) groups_near(s, a, b);
  }
  const int n3 = e.found_count;
  float sum = 0.0f, best_own = 0.0f, best_enemy = 0.0f;
  for (int i = 1; i <= n3; ++i) {
    const int m = e.found_list[i];
    const MalRecord& g = s.mal(m);
    float wt = open_point_weight(g.saf);
    if (m != m0) wt *= 0.65f;
    if (i > n1) wt *= i <= n2 ? 0.6f : 0.35f;
    sum += wt * g.p_size;
    const float w2 = wt * g.size_weight;
    float& best = e.color_of_mal[m] != colour ? best_enemy : best_own;
    best = std::max(best, w2);
  }
  if (best_enemy + best_own > sum) sum = best_enemy + best_own;
  const int x = s.X(0, 0), y = s.Y(0, 0);
  const float j = compressed_jip(e.jip_sum[x][y]);
  float v = j * sum * 10.0f;
  const auto line = [](int k) { return std::min(k, 20 - k); };
  const int l = std::min(line(x), line(y));
  if (l <= 2)
    v *= 0.7f;
  else if (l <= 4)
    v *= 0.8f;
  s.keep(compressed_open_value(v), false);
}

// A stone at the centre that would leave cutting points on three sides: for
// the own stone beside an own chain, and for the enemy's stone beside an
// enemy chain, while the groups around are healthy.
void shape3_rule_3(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map) {
  const CutPointScore s{{{e, w, colour}, map}};
  const int x = s.X(0, 0), y = s.Y(0, 0);
  if (s.own(0, 1) && s.status(s.D(0, 1)) > 0 && s.enemy8(0, 0) > 1 && s.own4(0, 0) + s.enemy4(0, 0) < 4 &&
      s.inside(0, 0, 2, 18)) {
    const int t = s.total(colour, true);
    if (healthy_near(s, -colour, 0.2f) && t >= 3) {
      e.point_mark[x][y] = 10;
      s.keep(t >= 4 ? 1800.0f : 1300.0f, true);
    }
  }
  if (s.enemy(0, 1) && s.status(s.D(0, 1)) >= 2 && s.own8(0, 0) >= 2 && s.own4(0, 0) + s.enemy4(0, 0) <= 3 &&
      s.empty(0, 0) && s.inside(0, 0, 2, 18)) {
    const int t = s.total(-colour, false);
    if (healthy_near(s, colour, 0.2f) && healthy_near(s, -colour, 0.15f)) {
      if (t >= 4) {
        e.point_mark[x][y] = 10;
        s.keep(1500.0f, true);
      } else if (t == 3) {
        s.keep(1100.0f, true);
      }
    }
  }
}

// The capture of the enemy chain that holds an own chain in atari, and the
// first-line capture that saves an own chain.
void shape3_rule_4(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map) {
  const W3Cells s{{e, w, colour}, map};
  capture_holding_chain(s);
  capture_on_first_line(s);
}

// The wedge at the enemy stone's shoulder between two strong own chains.
void shape3_rule_5(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map) {
  const W3Cells s{{e, w, colour}, map};
  if (!(s.enemy(1, -1) && s.own(2, 0) && s.own(0, -2) && s.libs(s.D(2, 0)) >= 5 && s.libs(s.D(0, -2)) >= 5 &&
        s.own8(0, 0) == 0 && s.enemy8(0, 0) == 1 && s.status(s.D(1, -1)) >= 3))
    return;
  const int me = s.M(s.D(1, -1)), ma = s.M(s.D(0, -2)), mb = s.M(s.D(2, 0));
  if (s.saf(me) < 0.05f && s.saf(ma) > 0.9f && s.saf(mb) > 0.9f) return;
  if (!s.inside(0, 0, 3, 17)) return;
  const auto part = [&](int m) { return static_cast<float>(weight_curve_41(e, s.saf(m))) * s.mal(m).size_weight; };
  float v = (1.35f * e.trial_move_value[s.X(0, 0)][s.Y(0, 0)] + 0.6f * (part(mb) + part(ma) + part(me))) * 100.0f;
  if (s.own(2, 1)) v *= 1.1f;
  if (s.own(-1, 0)) v *= 1.1f;
  if (s.own8(-1, 1) >= 2)
    v *= 0.4f;
  else if (s.own8(-1, 1) == 1)
    v *= 0.65f;
  s.keep(v, true);
}

// The press at the centre against the enemy stone on (-1, 0) beside the own
// stone on (-1, -1), confirmed by reading both chains.
void shape3_rule_6(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map) {
  const W3Cells s{{e, w, colour}, map};
  if (!(s.enemy(1, -1) && s.own(-1, -1) && s.enemy(-1, 0) && s.on(0, 2) && s.own4(0, 0) == 0 &&
        s.enemy4(0, 0) == 1))
    return;
  const int d1 = s.D(-1, -1), d2 = s.D(-1, 0);
  const int m1 = s.M(d1), m2 = s.M(d2), me = s.M(s.D(1, -1));
  e.found_count = 0;
  side_dol_cross(e, colour, s.X(0, -1), s.Y(0, -1));
  for (int i = 1; i <= e.found_count; ++i)
    if (e.dol_face[e.found_list[i]] < 3) return;
  if (!(s.status(d1) > 2 && s.status(d2) > 2 && (s.libs(d1) > 3 || (s.libs(d1) == 3 && s.hogu(d1) > 3)))) return;
  if (!(s.libs(d2) < 4 || (s.libs(d2) == 4 && s.hogu(d2) < 5))) return;
  if (!(s.force(2, 1) > -0.1f || (s.on(0, 3) && s.force(0, 3) > -0.1f))) return;
  if (s.own(1, -2) || s.enemy8(0, -2) >= 3 || (s.enemy8(0, -2) == 2 && !s.enemy(1, -2))) return;
  if (s.enemy8(0, 1) != 1 || !(s.own8(0, 1) == 0 || s.saf(m2) > 0.2f)) return;
  if (!(s.saf(m1) > 0.7f || s.saf(m2) < s.saf(m1))) return;
  if (!(s.saf(me) < 0.5f || (s.saf(m2) < 0.45f && s.mal(m2).face_sum < s.mal(m1).face_sum) ||
        (e.mal_dol_count[m2] == 1 && s.force(1, 2) > 0.0f)))
    return;
  PressStones stones{s, d2};
  if (s.libs(d2) > 3 && s.libs(d1) < 4) {
    stones.play();
    const int r = search_result_of(e, d1, -colour);
    stones.take_back();
    if (r != kSearchLives) return;
  }
  stones.play();
  const int r = search_result_of(e, d2, colour);
  const float f = r == kSearchDies ? 1.0f : r == kSearchLives ? (e.dol_face[d2] < 3 ? 0.5f : 0.4f) : 0.7f;
  stones.take_back();
  const float s2 = s.saf(m2) > 0.35f && e.mal_dol_count[m2] == 1 ? s.saf(m2) - 0.15f : s.saf(m2);
  const float v = std::max({static_cast<float>(weight_curve_20(e, s.saf(m1))) * s.mal(m1).size,
                            static_cast<float>(weight_curve_41(e, s2)) * s.mal(m2).size,
                            static_cast<float>(weight_curve_41(e, s.mal(me).p_saf)) * s.mal(me).size});
  s.keep((v + e.jip_sum[s.X(0, 1)][s.Y(0, 1)]) * f * 100.0f, true);
}

// Small codes 1 to 4 of a point on the third or the second line by the
// strong stones around it and the enemy stones beside it; no evaluator
// calls it.
void shape3_line_codes(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map) {
  const W3Cells s{{e, w, colour}, map};
  if (!(s.on(0, 1) && s.on(-2, 0) && s.on(2, 0) && s.own8(0, 0) <= 2)) return;
  const bool side_enemy = s.enemy(1, 0) || s.enemy(-1, 0);
  int code = 0;
  if (s.on(0, 2) && s.off(0, 3)) {
    // Third line: an open extension, a block of the enemy's slide toward the
    // edge, a contact, or a point beside enemy strength.
    if (s.own8(0, 0) == 0 && s.enemy8(0, 0) == 0 && s.enemy8(2, 0) == 0 && s.enemy8(-2, 0) == 0)
      code = 4;
    else if (s.own8(0, 0) >= 1 && (s.enemy(1, 1) || s.enemy(-1, 1)))
      code = 3;
    else if (s.own8(0, 0) >= 1 && side_enemy)
      code = 2;
    else if (s.enemy8(0, 0) >= 1)
      code = 1;
  } else if (s.off(0, 2)) {
    // Second line: a block beside an own stone above, a hane under an enemy
    // stone, or a quiet open point.
    if (side_enemy && s.own(0, -1))
      code = 3;
    else if (s.own8(0, 0) >= 1 && (s.enemy(1, -1) || s.enemy(-1, -1)))
      code = 2;
    else if (s.own8(0, 0) == 0 && s.enemy8(0, 0) == 0)
      code = 1;
  }
  if (code > 0) s.keep(static_cast<float>(code), false);
}

}  // namespace tavik
