/*
 * Prices one window point, (5,3), from three stone patterns around it, each tested separately. The
 * first two weigh the weakness of the enemy group at (5,4) and of the own groups beside it against
 * their sizes; the third gives a flat 2500. SideView::raise keeps the highest proposal in the
 * window, and the board map changes only when the window is merged.
 */
#include "endgame/side_window.h"

#include <initializer_list>

#include "groups/weight_curves.h"

namespace tavik {

namespace {

// The weakness of a group from its safety before the move, or its present safety when that is higher and it was weak.
double weakness_q(const SideView& v, int m) {
  const MalRecord* g = v.e.mal_ptr(m);
  double q = weight_curve_14(v.e, g->p_saf);
  if (g->p_saf < 0.23f) {
    const double now = weight_curve_14(v.e, g->saf);
    if (now > q) q = now;
  }
  return q;
}

double max4(double a, double b, double c, double d) {
  double m = a > b ? a : b;
  m = m > c ? m : c;
  return m > d ? m : d;
}

}  // namespace

void side_rule_8(GoEngine& e, MoveMap map, SideWindow& w, float /*weight*/) {
  const SideView v{e, map, w, e.cur_side};
  if (v.O(4, 3) && v.E(5, 4) && v.O(7, 3) && v.own8(4, 1) == 0 && v.own8(6, 2) == 1 && v.enemy8(4, 1) == 0 &&
      v.enemy8(6, 2) == 0) {
    const int me = v.mal(5, 4), m1 = v.mal(4, 3), m2 = v.mal(7, 3);
    const double qe = weakness_q(v, me), q1 = weakness_q(v, m1), q2 = weakness_q(v, m2);
    // The enemy group counts with its present size_weight, the own groups with p_size. One group's
    // weakness times its size can still beat this sum in max4.
    const double B = qe * v.size_weight(me) + q1 * e.mal_ptr(m1)->p_size + q2 * e.mal_ptr(m2)->p_size;
    v.raise(5, 3, max4(B, qe * v.size(me), q1 * v.size(m1), q2 * v.size(m2)) * 100);
  }
  if (v.O(4, 3) && v.E(5, 4) && v.own8(4, 1) == 0 && v.own8(6, 2) == 0 && v.enemy8(7, 3) == 0 && v.enemy8(6, 2) == 0) {
    const int me = v.mal(5, 4), m1 = v.mal(4, 3);
    const double qe = weakness_q(v, me), q1 = weakness_q(v, m1);
    const double B = qe * v.size_weight(me) + q1 * e.mal_ptr(m1)->p_size;
    const double best = max4(B, qe * v.size(me), q1 * v.size(m1), B);
    // B fills max4's spare fourth place. Stones on (4,3) and (5,4) guarantee that (5,3) is on the
    // board, so px and py are real indices.
    v.raise(5, 3, (best + e.trial_move_value[v.px(5, 3)][v.py(5, 3)]) * 100);
  }
  if (v.O(6, 3) && v.E(6, 4) && v.E(7, 4) && v.E(4, 3) && v.enemy8(3, 3) == 1 && v.enemy8(6, 3) == 2 &&
      v.enemy8(8, 2) == 0 && v.own8(4, 3) == 0 && v.infl(4, 5) > -0.4f)
    v.raise(5, 3, 2500);
}

}  // namespace tavik
