/*
 * Values endgame points on the second and third lines where own and enemy stones face each other
 * along the side. The estimates rest on tables kept by the engine, how often trial stones reached
 * a point and what a move there was worth, so these must be filled before side_rule_5 runs. Each
 * shape joins such a figure with the worth of the groups involved and raises one point. Sums are
 * built in small units and multiplied by 100 at the end.
 */
#include <initializer_list>

#include "endgame/side_window.h"

#include "board/queries.h"
#include "groups/weight_curves.h"

namespace tavik {

namespace {

// How often the enemy's trial stone reached the point.
float enemy_trials(const SideView& v, int r, int l) {
  // The counts are split by colour: for own == 1 the enemy is White.
  const int x = v.px(r, l), y = v.py(r, l);
  return v.own == 1 ? v.e.trial_count_white[x][y] : v.e.trial_count_black[x][y];
}

float trial_value(const SideView& v, int r, int l) { return v.e.trial_move_value[v.px(r, l)][v.py(r, l)]; }

// Whether the enemy groups around the point leave it open: none, or one with some safety.
bool enemy_open(const SideView& v, int r, int l) {
  // This overwrites the engine's shared found list, so a caller cannot keep earlier search results
  // across the call.
  GoEngine& e = v.e;
  e.found_count = 0;
  sideMal5(e, -v.own, v.px(r, l), v.py(r, l));
  if (e.found_count == 0) return true;
  for (int i = 1; i <= e.found_count; ++i)
    if (v.saf(e.found_list[i]) > 0) return true;
  return false;
}

double max3(double a, double b, double c) {
  const double m = a > b ? a : b;
  return m > c ? m : c;
}

// What an own and an enemy group stand to win and lose together.
double pair_term(const SideView& v, int mo, int me) {
  // With both curves at 0.5, size weights 3 and 4 and sizes 10 and 6, the candidates are 3.5, 5
  // and 3, so the own group alone decides and the term is 5.
  const double a = weight_curve_22(v.e, v.saf(mo)), b = weight_curve_41(v.e, v.saf(me));
  return max3(v.size_weight(mo) * a + v.size_weight(me) * b, a * v.size(mo), b * v.size(me));
}

// The count curve; below 6 it is low (5) or the count itself.
double count_curve(double c, bool low_floor) {
  // The pieces meet at 10 and at 5: 12 gives 8.6, 8 gives 6.8, and 4 gives 5 with low_floor but 4
  // without.
  if (c > 10) return 8 + (c - 10) * 0.3;
  if (c > 5) return 5 + (c - 5) * 0.6;
  return low_floor ? 5 : c;
}

bool firm(const SideView& v, int d) { return v.libs(d) >= 4 && v.status(d) >= 3; }

// An own second-line stone under an enemy fourth-line stone: the shoulder at (6,3).
void under_fourth_line(const SideView& v, int r) {
  const int m = v.mal(r, 2);
  // A trial value of 5 with a group of size 6 at curve 0.5 makes 7 + 3 = 10, so 1000 points. The
  // factor 1.3 applies where (8,3) is the last cell along the side.
  double V = trial_value(v, 6, 3) * 1.4 + v.size(m) * weight_curve_20(v.e, v.saf(m));
  if (v.on(8, 3) && !v.on(9, 3)) V *= 1.3;
  v.raise(6, 3, V * 100);
}

}  // namespace

void side_rule_5(GoEngine& e, MoveMap map, SideWindow& w, float /*weight*/) {
  const SideView v{e, map, w, e.cur_side};
  if (v.O(3, 3) && v.E(5, 4) && v.on(7, 3) && firm(v, v.dol(3, 3)) && firm(v, v.dol(5, 4))) {
    const double pv = pair_term(v, v.mal(3, 3), v.mal(5, 4));
    // The enemy must have reached (6,2), one step past the point, often enough in the trials. A
    // count of 8 at (5,2) and a pair term of 5 give (0.1 * 6.8 * 5 + 8) * 100 = 1140.
    if (v.both8(5, 2) == 0 && v.own8(6, 2) == 0 && v.enemy8(6, 2) <= 1 && v.empty(3, 2) && enemy_trials(v, 6, 2) >= 4.0f &&
        enemy_open(v, 5, 2)) {
      const double c = enemy_trials(v, 5, 2);
      v.raise(5, 2, (0.1 * count_curve(c, true) * pv + c) * 100);
    }
    // The same idea one step further along. It needs an own stone on (3,2) where the case above
    // needs that cell empty, so the two never both fire.
    if (v.both8(5, 2) == 0 && v.own8(6, 2) == 0 && v.empty(7, 2) && v.O(3, 2) && enemy_trials(v, 7, 2) >= 4.0f) {
      if (enemy_open(v, 6, 2)) {
        const double c = enemy_trials(v, 6, 2);
        v.raise(6, 2, (0.1 * count_curve(c, true) * pv + c) * 100);
      }
    }
  }
  if (v.O(3, 3) && v.E(6, 4) && v.both8(5, 3) == 1 && v.on(8, 3) && firm(v, v.dol(3, 3)) && firm(v, v.dol(6, 4)) &&
      v.own8(6, 2) == 0 && v.enemy4(3, 2) == 0 && v.empty(7, 2) && enemy_trials(v, 7, 2) >= 4.0f && enemy_open(v, 6, 2)) {
    // Here c is a trial value, not a count, so the curve has no floor: c = 4 with a pair term of 5
    // gives (2 + 4.8) * 100 = 680.
    const double c = trial_value(v, 6, 2);
    v.raise(6, 2, (0.1 * count_curve(c, false) * pair_term(v, v.mal(3, 3), v.mal(6, 4)) + 1.2 * c) * 100);
  }
  if (v.O(3, 3) && v.E(6, 3) && v.on(7, 3) && firm(v, v.dol(3, 3)) && firm(v, v.dol(6, 3)) && v.both8(5, 2) == 1 &&
      !v.O(5, 4) && v.own8(6, 2) == 0 && v.enemy4(3, 2) == 0 && enemy_trials(v, 6, 2) >= 4.0f && enemy_open(v, 5, 2)) {
    const double c = trial_value(v, 5, 2);
    v.raise(5, 2, (0.1 * count_curve(c, false) * pair_term(v, v.mal(3, 3), v.mal(6, 3)) + 1.2 * c) * 100);
  }
  if (v.E(5, 4) && v.on(7, 3) && v.enemy8(6, 2) == 0 && v.empty(6, 4) && v.own8(7, 3) == 0) {
    // own8(5,3) must be 1 for the stone on (4,2) and 0 for the one on (3,2), so at most one call
    // is made.
    if (v.O(4, 2) && v.enemy4(4, 2) == 0 && v.own8(5, 3) == 1) under_fourth_line(v, 4);
    if (v.O(3, 2) && v.enemy4(3, 2) == 0 && v.own8(5, 3) == 0) under_fourth_line(v, 3);
  }
  if (v.E(4, 2) && v.O(4, 4) && !v.E(5, 4) && (v.O(6, 4) || v.O(7, 4)) && v.enemy8(4, 3) == 1 && v.own8(4, 2) == 0 &&
      v.enemy4(6, 2) == 0 && v.own8(6, 2) == 0 && v.on(8, 3)) {
    const int me = v.mal(4, 2), mo = v.mal(4, 4);
    if (v.saf(me) > 0.1f) {
      const double a = weight_curve_20(e, v.saf(mo));
      double b = weight_curve_20(e, v.saf(me));
      // Both cuts fall on the enemy's factor alone and stack to 0.7 * 0.75 = 0.525 when own stones
      // are near (7,2).
      if (v.own8(7, 2) >= 1) b *= 0.7;
      b *= 0.75;
      const double best = max3(v.size_weight(me) * b + v.size_weight(mo) * a, a * v.size(mo), b * v.size(me));
      v.raise(5, 2, (trial_value(v, 5, 2) + best) * 100);
    }
  }
}

}  // namespace tavik
