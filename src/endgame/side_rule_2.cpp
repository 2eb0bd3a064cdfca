/*
 * Handles cuts around a stone wedged on the third line, for both colours, and the slide under a
 * third-line stone, as attack and as defence. Each part matches a local pattern, checks chain
 * status or group safety, and then plays trial stones on the real board to read the result. Every
 * trial must be taken back in reverse order before the part returns, because the following parts
 * read the same board. Only positions that survive the reading are given a value.
 */
#include "endgame/side_window.h"

#include <initializer_list>

#include "board/liberty.h"
#include "board/queries.h"
#include "groups/space_change.h"
#include "links/cut_tests.h"
#include "shapes/group_lookups.h"
#include "shapes/type_map.h"

namespace tavik {

namespace {

// How much the wedged stone's weakness adds to what the cut is worth.
double wedge_weakness(double s) {
  // The pieces meet at 0.6 with 0.4; safety 0.4 gives 1.1 and 0 gives 2.5.
  if (s > 0.8) return 0;
  if (s > 0.6) return (0.8 - s) * 2;
  return (0.6 - s) * 3.5 + 0.4;
}

// An own stone wedged between enemy stones on the third line, over an enemy second-line stone.
void own_wedge(const SideView& v, float weight) {
  GoEngine& e = v.e;
  const int own = v.own;
  if (!(v.E(4, 3) && v.O(5, 3) && v.E(6, 3) && v.E(5, 2) && v.both8(5, 2) == 4 && v.enemy4(6, 2) == 2 &&
        v.enemy4(4, 2) == 2 && v.empty(6, 2) && v.empty(4, 2)))
    return;
  // All four chains must have status 4 before any trial is played.
  for (int d : {v.dol(5, 3), v.dol(4, 3), v.dol(5, 2), v.dol(6, 3)})
    if (v.status(d) != 4) return;
  if (!(v.saf(v.mal(5, 3)) > 0.2f && v.saf(v.mal(5, 2)) > 0.45f)) return;
  // Either cut holds when the own stone can escape after the enemy's answer.
  bool holds[2];
  for (int side = 0; side < 2; ++side) {
    // Side 0 cuts at (4,2) and the enemy answers at (6,2); side 1 is the mirror image.
    const int ro = side == 0 ? 4 : 6, re = side == 0 ? 6 : 4;
    v.trial(own, ro, 2, 26, v.dol(5, 3));
    v.trial(-own, re, 2, 27, v.dol(5, 2));
    // Read while both trial stones stand, through dol_now, because the cutting stone's chain
    // exists only during the trial.
    holds[side] = v.search_dol(v.dol_now(ro, 2), own, 2) >= 0;
    v.take_back(re, 2, 27);
    v.take_back(ro, 2, 26);
  }
  // If one cut fails, the enemy can answer there, so the pattern is worth nothing unless both
  // hold.
  if (!holds[0] || !holds[1]) return;
  double m = separated_dol_value(e, v.dol(4, 3), v.dol(6, 3));
  const double m2 = separated_dol_value(e, v.dol(6, 3), v.dol(4, 3));
  // The smaller of the two separations counts, so the estimate does not rest on winning the better
  // half.
  if (m2 < m) m = m2;
  const int ms = v.mal(5, 3);
  // The alternative is the relief of the own wedged group plus the value of the enemy chain below
  // it; the larger estimate wins.
  const double val = wedge_weakness(v.saf(ms)) * v.size(ms) + e.dol_value[v.dol(5, 2)];
  if (val > m) m = val;
  const double V = m * weight * 100;
  // The cut goes next to the chain with the higher dol_value2, and to (4,2) on a tie.
  if (e.dol_value2[v.dol(4, 3)] >= e.dol_value2[v.dol(6, 3)])
    v.raise(4, 2, V);
  else
    v.raise(6, 2, V);
}

// An enemy stone wedged between own stones on the third line, over an own second-line stone.
void enemy_wedge(const SideView& v, float weight) {
  GoEngine& e = v.e;
  const int own = v.own;
  if (!(v.E(5, 3) && v.O(6, 3) && v.O(4, 3) && v.O(5, 2) && v.both8(6, 1) == 1 && v.both8(4, 1) == 1)) return;
  for (int d : {v.dol(5, 3), v.dol(5, 2), v.dol(6, 3), v.dol(4, 3)})
    if (v.status(d) != 4) return;
  const float s = v.saf(v.mal(5, 3));
  if (!(s > 0.2f && v.saf(v.mal(5, 2)) > 0.45f)) return;
  // The enemy's push at (4,2) must capture the own stone on (4,3) once the own side is closed.
  v.trial(own, 7, 2, 26, v.dol(6, 3));
  v.trial(own, 6, 1, 27, v.dol(6, 3));
  v.trial(-own, 4, 2, 28, v.dol(5, 3));
  const int first = v.search(v.dol_now(4, 3), -own, 1);
  // The board is restored before the result is tested, so the early return leaves no trial stone
  // behind.
  v.take_back(4, 2, 28);
  v.take_back(6, 1, 27);
  v.take_back(7, 2, 26);
  if (first != -7) return;
  v.trial(-own, 6, 2, 26, v.dol(5, 3));
  v.trial(own, 4, 2, 27, v.dol(5, 2));
  // The second push, at (6,2) with the own answer at (4,2), sets the urgency: -7 gives 1.0, and 7
  // gives 0.4 or 0 depending on the pushing stone's own search. Other results keep 0.4.
  double f = 0.4;
  const int r = v.search(v.dol_now(6, 3), -own, 1);
  if (r == -7)
    f = 1.0;
  else if (r == 7)
    f = v.search(v.dol_now(6, 2), -own, 1) == 7 ? 0.4 : 0.0;
  v.take_back(4, 2, 27);
  v.take_back(6, 2, 26);
  if (!(f > 0.1)) return;
  double m = separated_dol_value2(e, v.dol(6, 3), v.dol(4, 3), v.dol(5, 2));
  const double m2 = separated_dol_value2(e, v.dol(4, 3), v.dol(6, 3), v.dol(5, 2));
  if (m2 < m) m = m2;
  const int ms = v.mal(5, 3);
  const double val = wedge_weakness(s) * v.size(ms) + e.dol_value[v.dol(5, 2)];
  if (val > m) m = val;
  double V = f * m * weight * 70;
  // Half of the excess counts, so 2500 becomes 2000.
  if (V > 1500) V = 1500 + (V - 1500) * 0.5;
  if (v.own8(7, 2) == 1 && v.enemy8(7, 2) >= 1) {
    v.raise(7, 2, V);
    return;
  }
  bool any = false;
  for (int d : {v.dol(6, 3), v.dol(4, 3)}) {
    const int n = find_dol_free_side_point(e, d, 101);
    // Entries run from 1 to n, so n must stay below kPointListCap.
    int xs[kPointListCap], ys[kPointListCap];
    // point_list is shared engine state; the copy keeps the loop independent of whatever the
    // queries inside it do to the list.
    for (int i = 1; i <= n; ++i) xs[i] = e.point_list.x[i], ys[i] = e.point_list.y[i];
    const int L = v.libs(d);
    for (int i = 1; i <= n; ++i) {
      const int x = xs[i], y = ys[i];
      // The two cutting points are left to the fallback below.
      if ((x == v.px(6, 2) && y == v.py(6, 2)) || (x == v.px(4, 2) && y == v.py(4, 2))) continue;
      if (count_empty_triangles(e, x, y, own) != 0) continue;
      const int t = make_face1(e, own, x, y);
      // A protecting move must add at least two to the chain's liberties, or one if it reaches
      // four and has a safe cross. With L = 3, a count of 5 passes and 4 needs the cross; with L =
      // 2, a count of 3 fails.
      if (t >= L + 2 || (t >= 4 && t == L + 1 && count_safe_cross(e, x, y, -own) >= 1)) {
        v.raise_map(x, y, V);
        any = true;
      }
    }
  }
  // The fixed points below serve only when neither chain had a fitting free point.
  if (any) return;
  if (v.O(7, 3) && v.O(8, 3) && v.both8(7, 1) == 0) {
    if (v.O(9, 2))
      v.raise(8, 2, V);
    else
      v.raise_map(v.px(6, 2), v.py(6, 2), V);
  } else if (count_empty_triangles(e, v.px(7, 2), v.py(7, 2), own) >= 1 && make_face1(e, own, v.px(7, 2), v.py(7, 2)) < 3) {
    // An empty triangle with fewer than three at (7,2) is too poor a shape, so the direct point is
    // taken.
    v.raise_map(v.px(6, 2), v.py(6, 2), V);
  } else if (v.own8(7, 2) < 4) {
    v.raise_map(v.px(7, 2), v.py(7, 2), V);
  } else {
    v.raise_map(v.px(6, 2), v.py(6, 2), V);
  }
}

// The slide under a lone third-line stone, from the colour that slides (me the
// lone stone's group, mo the slider's); defence reverses the colours.
void slide(const SideView& v, bool defence) {
  GoEngine& e = v.e;
  // Flipping the colour here and in the helpers lets one set of tests serve both calls; U is the
  // sliding side and T the side being undercut.
  const int us = defence ? -v.own : v.own;  // the colour sliding in
  auto U = [&](int r, int l) { return defence ? v.E(r, l) : v.O(r, l); };
  auto T = [&](int r, int l) { return defence ? v.O(r, l) : v.E(r, l); };
  auto us8 = [&](int r, int l) { return defence ? v.enemy8(r, l) : v.own8(r, l); };
  auto them8 = [&](int r, int l) { return defence ? v.own8(r, l) : v.enemy8(r, l); };
  auto them4 = [&](int r, int l) { return defence ? v.own4(r, l) : v.enemy4(r, l); };
  auto them_class = [&](int r, int l) { return defence ? v.own_class(r, l) : v.enemy_class(r, l); };
  auto us_class = [&](int r, int l) { return defence ? v.enemy_class(r, l) : v.own_class(r, l); };
  if (!(T(4, 3) && them_class(1, 2) == 0 && (U(2, 3) || U(2, 2)) && them8(3, 2) == 1 && them4(5, 2) == 0 &&
        !T(7, 2) && us8(4, 2) == 0 && v.empty(5, 4)))
    return;
  const int lone = v.mal(4, 3);
  // The third-line stone takes precedence when both (2,3) and (2,2) are occupied.
  const int slider = U(2, 3) ? v.mal(2, 3) : v.mal(2, 2);
  const float sl = v.saf(lone), ss = v.saf(slider);
  // The slider must be safer than the lone stone's group, or above 0.75 on its own.
  if (!(sl > 0.4f && (ss > sl || ss > 0.75f))) return;
  if (!defence && v.infl(5, 5) <= 0 && v.enemy8(5, 5) > 0 && v.own8(5, 5) <= v.enemy8(5, 5)) return;
  // Own strength at (5,5) that at least matches the enemy's makes the defence unnecessary.
  if (defence && v.own8(5, 5) > 0 && v.enemy8(5, 5) <= v.own8(5, 5)) return;
  // At move 50 the fixed part is 500 + 700 = 1200, before the lost space is added.
  double V = 10.0 * e.move_number + mal_space_loss_value(e, lone, 10.0f) * v.size(lone) * 100 + 700;
  if (ss < 0.2f) V += (0.2 - ss) * v.size_weight(slider) * 500;
  if (defence) V *= 0.6;
  // The slide at (5,2), the enemy's block at (4,2), the push at (5,3) and the enemy's hane at (5,4).
  auto reading = [&]() {
    v.trial(us, 5, 2, 26);
    v.trial(-us, 4, 2, 27);
    v.trial(us, 5, 3, 28);
    v.trial(-us, 5, 4, 29);
    const int r = v.search_dol(v.dol_now(5, 2), us, 1);
    v.take_back(5, 4, 29);
    v.take_back(5, 3, 28);
    v.take_back(4, 2, 27);
    v.take_back(5, 2, 26);
    return r == 7;
  };
  // The attacker slides to (5,2), while the defender blocks nearer the corner at (3,2).
  const int target_r = defence ? 3 : 5;
  if (T(6, 3) && v.mal(6, 3) == lone) {
    // Enough support at (5,4) replaces the reading; otherwise the slide must succeed in it. With
    // the looser jump to (7,3), the reading is always required.
    if (us_class(5, 4) < 1 && !reading()) return;
    v.raise(target_r, 2, V);
  } else if (v.empty(6, 3) && T(7, 3) && v.mal(7, 3) == lone && us_class(5, 4) < 1) {
    if (reading()) v.raise(target_r, 2, V);
  }
}

}  // namespace

void side_rule_2(GoEngine& e, MoveMap map, SideWindow& w, float weight) {
  const SideView v{e, map, w, e.cur_side};
  own_wedge(v, weight);
  enemy_wedge(v, weight);
  slide(v, false);
  // The defence runs the same routine with the roles exchanged, at 0.6 of the value.
  slide(v, true);
}

}  // namespace tavik
