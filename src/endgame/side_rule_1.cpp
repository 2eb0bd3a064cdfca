/*
 * Recognises fixed third-line patterns in a side window and raises the answering points. Two
 * patterns start from an own stone at (3,3) facing an enemy at (5,3), the other from an own
 * invader between two enemy stones. Each reads the safety and capped size of the groups involved,
 * turns them into a weakness value, and scales it by the caller's weight. The order matters only
 * at the end: the last pattern may leave the function early because nothing follows it.
 */
#include "endgame/side_window.h"

#include <initializer_list>

namespace tavik {

namespace {

// The weakness with a softer slope for very weak groups: 3.5 s z up to s = 0.2.
double weakness_soft(double s, double z) {
  // Reaches 3.5 * 0.2 = 0.7 at the border, so it joins the flat 0.7 z of the next branch without a
  // jump.
  if (s <= 0.2) return 3.5 * s * z;
  if (s <= 0.3) return 0.7 * z;
  return side_weakness(s, z);
}

// The same with 4.5 s z up to s = 0.15.
double weakness_softer(double s, double z) {
  // At 0.15 this gives 0.675 z, just under the flat 0.7 z that follows.
  if (s <= 0.15) return 4.5 * s * z;
  if (s <= 0.3) return 0.7 * z;
  return side_weakness(s, z);
}

}  // namespace

void side_rule_1(GoEngine& e, MoveMap map, SideWindow& w, float weight) {
  const SideView v{e, map, w, e.cur_side};
  // An enemy invader between two own third-line stones with four liberties each.
  if (v.O(3, 3) && v.E(5, 3) && v.O(7, 3) && v.libs(v.dol(3, 3)) >= 4 && v.libs(v.dol(7, 3)) >= 4) {
    const int m1 = v.mal(3, 3), m2 = v.mal(7, 3);
    const double s1 = v.saf(m1), z1 = side_size_cap(v.size(m1));
    const double s2 = v.saf(m2), z2 = side_size_cap(v.size(m2));
    const double se = v.saf(v.mal(5, 3));
    // The three cases ask for 1, 3 or 4 from both8 at (5,3), so at most one of them applies.
    if (v.both8(5, 3) == 1 && v.enemy8(6, 2) == 1 && v.enemy8(4, 2) == 1) {
      const double f1 = side_weakness(s1, z1);
      // One group's weakness counts in proportion to the other's safety: 0.2 gives a factor of
      // 0.25, and from 0.5 on it stays at 0.55.
      const double g1 = s2 <= 0.5 ? (s2 + 0.05) * f1 : 0.55 * f1;
      const double f2 = side_weakness(s2, z2);
      const double g2 = s1 <= 0.5 ? (s1 + 0.05) * f2 : 0.55 * f2;
      const double V = (g1 + g2) * se * weight * 250;
      const float ds = v.safety(v.dol(5, 3));
      // The invader is pressed on the third line only from a side whose group is safer than it and
      // whose chain is above 0.89; otherwise the move goes underneath at (5,2).
      if (ds < 0.91f && v.E(3, 4) && s1 > se && v.safety(v.dol(3, 3)) > 0.89f)
        v.raise(4, 3, V);
      else if (ds < 0.91f && v.E(7, 4) && s2 > se && v.safety(v.dol(7, 3)) > 0.89f)
        v.raise(6, 3, V);
      else
        v.raise(5, 2, V);
    }
    if (v.both8(5, 3) == 3 && v.enemy8(6, 2) == 2 && v.enemy8(4, 2) == 1 && v.O(5, 2) && v.E(6, 2)) {
      const double f1 = side_weakness(s1, z1);
      const double g1 = s2 <= 0.5 ? (s2 + 0.15) * f1 : 0.65 * f1;
      const double f2 = weakness_soft(s2, z2);
      const double g2 = s1 <= 0.5 ? (s1 + 0.15) * f2 : 0.65 * f2;
      // An enemy stone on (3,4) removes the first group's share; without it that share counts
      // half.
      const double V = v.E(3, 4) ? g2 : 0.5 * g1 + g2;
      v.raise(6, 3, V * weight * 250);
      // The added term grows to 40 * 0.15 = 6 and stays there, so it has no jump at 0.15.
      const double h = weakness_softer(s1, z1) + (s1 <= 0.15 ? 40 * s1 : 6);
      v.raise(4, 2, h * weight * 100);
    }
    if (v.both8(5, 3) == 4 && v.enemy8(4, 2) == 2 && v.enemy8(6, 2) == 2 && v.O(5, 2) && v.O(6, 3) && v.E(4, 2) &&
        v.E(6, 2)) {
      double f = side_weakness(s2, z2);
      // The factor reaches 1 at 0.5, so a safe first group leaves the second group's weakness
      // unreduced.
      if (s1 <= 0.5) f *= s1 + 0.5;
      v.raise(5, 4, f * weight * 150);
    }
  }
  // The enemy's stone under an own third-line stone, with an enemy stone beside it.
  if (v.O(3, 3) && v.E(5, 3) && v.E(3, 4) && v.enemy8(3, 5) < 3 && v.own8(4, 3) == 1 && v.own8(5, 3) == 0 &&
      v.enemy_class(3, 5) == 0 && v.status(v.dol(3, 3)) >= 2 && v.enemy8(5, 3) == 1 && v.enemy8(6, 2) == 1 &&
      v.libs(v.dol(3, 3)) >= 2 && !v.E(3, 2)) {
    const int m = v.mal(3, 3);
    const double s = v.saf(m), z = side_size_cap(v.size(m));
    const double ds = v.safety(v.dol(3, 3));
    double k = weight;
    if (v.E(2, 4)) {
      const double t = s <= 0.5 ? 2 * s : 1;
      // The factor (t + 1) / 2 runs from 0.5 to 1. The chain safety enters here and again below,
      // so with s = 0.3 and ds = 0.9 the weight is multiplied by 0.8 * 0.81 = 0.648.
      k = (t + 1) * weight * 0.5 * ds;
    }
    k *= ds;
    // The pieces meet: 1 at 0.3 and 0.35 at 0.5, falling to 0.15 at full safety.
    const double q = s < 0.3 ? 1 : s < 0.5 ? (0.5 - s) * 3.25 + 0.35 : (1 - s) * 0.4 + 0.15;
    double V = k * q * z * 100;
    if (v.own8(7, 2) >= 1) V *= 1.7;
    // Only the excess is damped, so 4000 becomes 3600.
    if (V > 3000) V = 3000 + (V - 3000) * 0.6;
    v.raise(4, 3, V);
  }
  // An own invader between two enemy third-line stones with four liberties each.
  if (v.E(3, 3) && v.O(5, 3) && v.E(7, 3) && v.libs(v.dol(3, 3)) >= 4 && v.libs(v.dol(7, 3)) >= 4) {
    if (!(v.both8(5, 3) == 2 && v.own8(6, 2) == 1 && v.own8(4, 2) == 1) || !v.E(5, 2)) return;
    const int m1 = v.mal(3, 3), m2 = v.mal(7, 3);
    const double s1 = v.saf(m1), z1 = side_size_cap(v.size(m1));
    const double s2 = v.saf(m2), z2 = side_size_cap(v.size(m2));
    const double f1 = side_weakness(s1, z1);
    const double g1 = s2 <= 0.5 ? (s2 + 0.05) * f1 : 0.55 * f1;
    const double f2 = side_weakness(s2, z2);
    const double c = s1 <= 0.5 ? s1 + 0.05 : 0.55;
    const double V = (c * f2 + g1) * weight * 200;
    // Turns towards the less safe group unless it is very weak, then towards the other: safeties
    // 0.4 and 0.3 give (6,2), while 0.3 and 0.1 give (4,2). Equal safeties also give (4,2).
    if ((s1 > s2 && s2 > 0.15) || (s1 < s2 && s1 < 0.15))
      v.raise(6, 2, V);
    else
      v.raise(4, 2, V);
  }
}

}  // namespace tavik
