#include <initializer_list>

#include "endgame/side_window.h"

#include "board/queries.h"
#include "groups/weight_curves.h"

namespace tavik {

namespace {

// The endgame gain of the shape: the weight of the enemy group and the territory behind it.
double gain_term(const SideView& v) {
  GoEngine& e = v.e;
  const float s = v.saf(e.mal_dol[v.dol(2, 2)]);
  const double f = s < 0.3f ? 0 : s < 0.5f ? (s - 0.3) * 5 : 1;
  double t = 0;
  if (v.empty(8, 2))
    t = e.jip_sum_opp[v.px(8, 2)][v.py(8, 2)];
  else if (v.empty(7, 2))
    t = e.jip_sum_opp[v.px(7, 2)][v.py(7, 2)];
  return (t + 1) * f * 200;
}

// Adds the weight of the first own group around the cell to the value.
void support_bonus(const SideView& v, int r, int l, double& V) {
  GoEngine& e = v.e;
  e.found_count = 0;
  side_mal_diag(e, v.own, v.px(r, l), v.py(r, l));
  if (e.found_count == 0) return;
  const int m = e.found_list[1];
  V += weight_curve_11(e, v.saf(m)) * v.size(m) * 60;
}

// The points of the shapes of 1c and 1d.
void low_points(const SideView& v, double V) {
  if (v.enemy8(4, 1) == 1 && v.own8(4, 1) == 0) v.raise(5, 2, V);
  if (v.empty(3, 1) && v.empty(3, 2) && v.E(4, 1) && v.O(5, 2) && v.empty(4, 2)) v.raise(6, 1, V);
}

// An own third-line stone on (5,3) or (4,3) behind the enemy's second-line extension.
void wall_on_third_line(const SideView& v) {
  double V = gain_term(v);
  const bool side_a = v.own8(7, 1) == 0 && v.enemy8(7, 2) == 0 && v.own8(8, 3) >= 1;
  if (v.O(5, 3) && !v.E(4, 3) && v.O(3, 3) && side_a) {
    support_bonus(v, 5, 3, V);
    if (v.enemy8(4, 1) == 1 && v.own8(4, 1) == 0) {
      const bool high = v.e.dol_stones[v.dol(2, 2)] == 1 && v.O(2, 3) && v.enemy8(1, 2) <= 2 && !v.E(1, 2);
      v.raise(3, high ? 2 : 1, V);
    }
    if (v.O(3, 1)) {
      if (v.E(3, 2) && v.empty(4, 1) && v.empty(4, 2) && v.empty(5, 2)) v.raise(4, 2, V);
      if (v.E(3, 2) && v.E(4, 1) && v.O(4, 2) && v.empty(5, 2)) v.raise(6, 1, V);
    }
  }
  if (v.O(5, 3) && v.O(4, 3) && side_a) {
    support_bonus(v, 5, 3, V);
    if (v.enemy8(4, 1) == 1 && v.own8(4, 1) == 0) v.raise(4, 2, V);
    if (v.empty(3, 1) && v.empty(3, 2) && v.E(4, 1) && v.O(4, 2) && v.empty(5, 2)) v.raise(3, 1, V);
    if (v.O(3, 1) && v.E(3, 2) && v.E(4, 1) && v.O(4, 2) && v.empty(5, 2)) v.raise(6, 1, V);
  }
  if (v.O(6, 3) && v.empty(5, 3) && v.O(4, 3) && v.O(3, 3) && side_a) {
    support_bonus(v, 4, 3, V);
    low_points(v, V);
  }
  const bool far = v.own8(7, 3) >= 1 && v.empty(6, 3) && v.empty(5, 3) && v.O(4, 3) && v.O(3, 3) && v.own8(9, 3) >= 1;
  if (far && v.own8(7, 1) == 0 && v.enemy8(7, 3) == 0) {
    support_bonus(v, 4, 3, V);
    low_points(v, V);
  }
  if (far && v.own8(7, 1) == 1 && v.enemy8(7, 3) == 1) {
    support_bonus(v, 4, 3, V);
    // The enemy's first-line stone on (4,1) beside own (5,2) and (6,1): the connection at (4,2) ataris it.
    if (v.empty(3, 1) && v.empty(3, 2) && v.E(4, 1) && v.O(5, 2) && v.empty(4, 2) && v.O(6, 1) && v.E(6, 2))
      v.raise(4, 2, V);
  }
}

// An own third-line stone on (3,3) with the third line open beyond it.
void open_third_line(const SideView& v) {
  double V = gain_term(v);
  const bool open3 = v.empty(6, 3) && v.empty(5, 3) && v.empty(4, 3);
  if (v.O(7, 3) && open3 && v.own8(7, 1) == 0 && v.enemy8(7, 2) == 0 && v.own8(9, 3) >= 1) {
    support_bonus(v, 3, 3, V);
    if (v.enemy8(4, 1) == 1 && v.own8(4, 1) == 0) v.raise(4, 2, V);
    if (v.empty(3, 1) && v.empty(3, 2) && v.E(4, 1) && v.O(4, 2) && v.empty(5, 2)) v.raise(6, 2, V);
  }
  const bool side_b = v.own8(8, 1) == 0 && v.enemy8(8, 2) == 0 && v.own8(8, 3) >= 1;
  if (v.O(6, 3) && v.empty(5, 3) && v.empty(4, 3) && side_b) {
    support_bonus(v, 3, 3, V);
    if (v.enemy8(4, 1) == 1 && v.own8(4, 1) == 0 && v.empty(6, 1) && v.empty(6, 2)) v.raise(4, 2, V);
    if (v.empty(3, 1) && v.empty(3, 2) && v.E(4, 1) && v.O(4, 2) && v.empty(5, 2) && v.empty(6, 1) && v.empty(6, 2))
      v.raise(6, 2, V);
    if (v.empty(3, 1) && v.empty(3, 2) && v.E(4, 1) && v.O(4, 2) && v.empty(5, 2) && v.E(6, 1) && v.O(6, 2))
      v.raise(3, 1, V);
  }
  if (v.O(7, 3) && open3 && side_b) {
    support_bonus(v, 3, 3, V);
    if (v.enemy8(4, 1) == 1 && v.own8(4, 1) == 0 && v.empty(6, 1) && v.empty(6, 2)) v.raise(6, 2, V);
    if (v.empty(3, 1)) {
      if (v.empty(3, 2) && v.empty(4, 1) && v.empty(4, 2) && v.empty(5, 2) && v.E(6, 1) && v.O(6, 2)) v.raise(4, 2, V);
      // The enemy's first-line stones on (4,1) and (6,1) under own (4,2) and (6,2): the descent at (3,1), as above.
      if (v.empty(3, 2) && v.E(4, 1) && v.O(4, 2) && v.empty(5, 2) && v.E(6, 1) && v.O(6, 2)) v.raise(3, 1, V);
    }
  }
}

}  // namespace

void side_rule_6(GoEngine& e, MoveMap map, SideWindow& w, float /*weight*/) {
  const SideView v{e, map, w, e.cur_side};
  if (!(v.E(5, 1) && v.E(2, 2) && v.on(9, 1) && v.empty(2, 1))) return;
  if (v.on(9, 2)) {
    e.found_count = 0;
    side_mal_jump_diag(e, -v.own, v.px(9, 2), v.py(9, 2));
    for (int i = 1; i <= e.found_count; ++i)
      if (v.saf(e.found_list[i]) > 0.15f) return;
  }
  const float s22 = v.saf(v.mal(2, 2));
  if (s22 > 0.5f && ((v.O(5, 3) && v.saf(v.mal(5, 3)) > 0.4f) || (v.O(4, 3) && v.saf(v.mal(4, 3)) > 0.4f)))
    wall_on_third_line(v);
  if (v.O(3, 3) && v.saf(v.mal(3, 3)) > 0.4f && s22 > 0.5f) open_third_line(v);
}

}  // namespace tavik
