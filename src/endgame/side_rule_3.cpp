/*
 * Values moves in the gap between two stones of one colour along a side: first the invasion of
 * enemy gaps, then the closing of an own one. The board is seen through a SideView, whose cells
 * (r, l) give the place along the side and the line from the edge. side_rule_3 works out one scale
 * k from jip_sum at (5,3), tests the stone pairs in turn and hands k to the function for each
 * shape that matches. The pair tests are separate ifs, so several shapes can raise points in one
 * call.
 */
#include "endgame/side_window.h"

#include <initializer_list>

#include "board/queries.h"
#include "groups/weight_curves.h"

namespace tavik {

namespace {

// The group term of the stones on two window points.
double group_term(const SideView& v, int ra, int la, int rb, int lb) {
  // The points stand for their groups, so two stones of one group count it twice: a curve value of
  // 0.5 and a size weight of 8 give 400 for each point, 800 in all.
  const int a = v.mal(ra, la), b = v.mal(rb, lb);
  return weight_curve_38(v.e, v.saf(a)) * v.size_weight(a) * 100 + weight_curve_38(v.e, v.saf(b)) * v.size_weight(b) * 100;
}

// Enemy stones on (3,3) and (7,4): the invasion of their gap.
void enemy_gap(const SideView& v, double k) {
  const double G = group_term(v, 7, 4, 3, 3);
  const float s13 = v.saf(v.mal(1, 3));
  // The group on (1,3) needs a saf above 0.6 or below 0.12. A value between, such as 0.3, fails
  // here and goes on to the next block.
  if (v.enemy8(2, 3) == 1 && v.enemy8(5, 3) == 0 && v.own8(5, 3) == 0 && v.O(1, 3) && v.own8(3, 3) == 0 &&
      v.enemy8(4, 5) == 1 && v.enemy8(6, 5) == 1 && (s13 > 0.6f || s13 < 0.12f)) {
    v.raise(5, 3, (G + (v.enemy8(7, 2) != 0 ? 2000 : 2500)) * k);
    return;
  }
  // Every path in this block returns, so the last line of the function is reached only when
  // enemy8(2,3) is not 1.
  if (v.enemy8(2, 3) == 1) {
    if (v.enemy8(5, 3) != 0) return;
    if (v.enemy8(7, 2) != 0 || v.own8(5, 3) != 0) return;
    const int a = v.enemy8(4, 4);
    if (a < 2 && v.enemy8(6, 5) < 2 && !(v.enemy8(1, 2) >= 2 && v.own8(2, 2) == 0) &&
        !(v.enemy8(8, 2) >= 1 && v.own8(8, 3) == 0)) {
      if (v.E(5, 5) && a == 1) v.raise(5, 3, (G + 2200) * k);
      return;
    }
    // A count a of 1 gets this far only when enemy8(6,5) is at least 2 or one of the two side
    // tests above held. The four tests below are independent: with a at 1, enemy stones on (3,5)
    // and (6,5) raise both (5,4) and (4,4).
    if (v.own8(4, 5) != 0 || v.own8(6, 4) != 0) return;
    if (v.E(5, 5) && a == 2) v.raise(4, 4, (G + 2200) * k);
    if (v.E(4, 5) && a == 1 && v.enemy8(6, 4) == 1) v.raise(4, 3, (G + 1900) * k);
    if (v.E(3, 5) && a == 1) v.raise(5, 4, (G + 2200) * k);
    if (v.E(6, 5) && a == 1) v.raise(4, 4, (G + 2100) * k);
    return;
  }
  if (v.enemy8(5, 3) == 0 && v.enemy8(5, 5) == 0 && v.own8(5, 4) == 0) v.raise(5, 4, (G + 2000) * k);
}

// Enemy stones on (3,4) and (7,4).
void enemy_high_gap(const SideView& v, double k) {
  if (v.enemy8(5, 5) == 0 && v.own8(5, 4) == 0) {
    v.raise(5, 4, 2500 * k);
    return;
  }
  // Past this test enemy8(5,5) is not 0. The two cases below need different counts at (5,4), so at
  // most one of them fires.
  if (v.own8(5, 4) != 0) return;
  if (v.E(6, 5) && v.enemy8(5, 4) == 1 && v.enemy8(3, 5) == 1 && v.enemy8(3, 3) == 1) v.raise(4, 4, 2400 * k);
  if (v.enemy8(5, 4) == 0 && v.enemy8(5, 5) == 1 && v.enemy8(3, 5) == 1 && v.enemy8(3, 3) == 1 && v.enemy8(7, 3) == 1)
    v.raise(5, 4, 2400 * k);
}

// Enemy stones on (3,3) and (7,3).
void enemy_low_gap(const SideView& v, double k) {
  const int b = v.enemy8(6, 4);
  // Only b == 2 has a fallback: when the counts or the influence at (5,5) fail, (4,4) is still
  // tried with the influence at (4,5). For b == 1 nothing is raised then.
  if (b == 1 && v.enemy8(3, 3) == 1 && v.enemy8(7, 3) == 1 && v.infl(5, 5) > -0.8f)
    v.raise(5, 3, 2500 * k);
  else if (b == 2 && v.enemy8(3, 3) == 1 && v.enemy8(7, 3) == 1 && v.infl(5, 5) > -0.8f)
    v.raise(5, 4, 2400 * k);
  else if (b == 2 && v.infl(4, 5) > -0.8f)
    v.raise(4, 4, 2200 * k);
}

// The wide gaps of blocks 4 to 6: enemy stones on (3,3)/(8,4), (3,4)/(8,4) or (3,3)/(8,3).
void enemy_wide_gap(const SideView& v, double k, int block) {
  const int a = v.enemy8(4, 4), b = v.enemy8(6, 4), c = v.enemy8(3, 3), d = v.enemy8(8, 3);
  // If neither c nor d is 1, both must be at least 2 or nothing is raised. The return holds either
  // way, so this case never reaches the tests below.
  if (a == 1 && b == 0) {
    if (c == 1 && d == 1)
      v.raise(6, 3, 2800 * k);
    else if (c == 1)
      v.raise(5, 3, 2700 * k);
    else if (d == 1)
      v.raise(6, 3, 2700 * k);
    else if (c >= 2 && d >= 2)
      v.raise(block == 4 ? 5 : 6, 3, 2700 * k);
    return;
  }
  if (!((a == 1 && b == 1) || (a == 2 && b == 0))) return;
  if (block != 6 && c != 1 && d != 1) return;
  if (block == 4) {
    // Block 4 can raise two points: a fourth-line one if the enemy has a fifth-line stone here,
    // and a third-line one regardless. With an enemy stone on (5,5) and c == 1 these are (4,4) at
    // 2500 * k and (6,3) at 2700 * k.
    if (v.E(3, 5) || v.E(4, 5) || v.E(5, 5) || v.E(6, 5) || v.E(7, 5) || v.E(8, 5)) {
      if (v.E(5, 5) || v.E(6, 5))
        v.raise(4, 4, 2500 * k);
      else if (v.E(4, 5) || v.E(3, 5))
        v.raise(6, 4, 2500 * k);
      else
        v.raise(5, 4, 2500 * k);
    }
    if (c == 1)
      v.raise(6, 3, 2700 * k);
    else
      v.raise(5, 3, 2700 * k);
  } else if (block == 5) {
    // In blocks 5 and 6 the order of the tests sets the priority, and without an enemy stone
    // between (3,5) and (8,5) nothing is raised.
    if (v.E(4, 5) || v.E(3, 5)) {
      v.raise(6, 4, 2500 * k);
    } else if (v.E(5, 5)) {
      if (c == 1)
        v.raise(4, 4, 2300 * k);
      else
        v.raise(6, 4, 2500 * k);
    } else if (v.E(6, 5)) {
      if (c != 1)
        v.raise(7, 4, 2300 * k);
      else
        v.raise(5, 4, 2500 * k);
    } else if (v.E(7, 5) || v.E(8, 5)) {
      v.raise(5, 4, 2500 * k);
    }
  } else {
    if (v.E(4, 5) || v.E(3, 5) || v.E(5, 5))
      v.raise(6, 4, 2600 * k);
    else if (v.E(6, 5) || v.E(7, 5) || v.E(8, 5))
      v.raise(5, 4, 2600 * k);
  }
}

// Own stones on (3,3) and (7,4): closing the own gap.
void own_gap(const SideView& v, double k) {
  double G = group_term(v, 7, 4, 3, 3);
  // This only affects the first shape below, since the rest of the function returns unless
  // own8(7,2) is 0.
  if (v.own8(7, 2) >= 1) G -= 400;
  const float s13 = v.saf(v.mal(1, 3));
  if (v.own8(2, 3) == 1 && v.own8(5, 3) == 0 && v.enemy8(5, 3) == 0 && v.E(1, 3) && v.enemy8(3, 3) == 0 &&
      v.own8(4, 5) == 1 && v.own8(6, 5) == 1 && (s13 > 0.4f || s13 < 0.15f)) {
    const double V = (G + 2000) * k;
    if (v.own4(3, 5) == 0 && v.enemy4(3, 5) == 0 && v.enemy8(5, 5) == 0)
      v.raise(3, 5, V);
    else if (!v.empty(5, 5))
      v.raise(5, 3, V);
    else
      v.raise(5, 4, V);
    return;
  }
  if (!(v.own8(2, 3) == 1 && v.own8(5, 3) == 0 && v.own8(7, 2) == 0 && v.enemy8(5, 3) == 0)) return;
  if (v.enemy8(7, 2) >= 1) {
    // The found list is shared scratch in the engine: reset the count, search, then read from
    // index 1. Only the first group found is weighed, and (6,3) is raised only when its saf is
    // below 0.15.
    v.e.found_count = 0;
    side_mal_diag(v.e, -v.own, v.px(7, 2), v.py(7, 2));
    if (v.e.found_count == 0) return;
    const int m = v.e.found_list[1];
    if (v.saf(m) >= 0.15f) return;
    v.raise(6, 3, (v.size_weight(m) * 100 + G + 1500) * k);
    return;
  }
  if (v.own8(5, 5) >= 1 || v.own8(3, 5) >= 1 || v.enemy8(4, 3) >= 1) return;
  if (v.enemy4(3, 5) == 0 && v.enemy8(5, 5) == 0) {
    if (v.E(2, 4) || v.E(2, 3))
      v.raise(3, 4, (G + 1800) * k);
    else if (v.E(2, 2))
      v.raise(3, 2, (G + 1800) * k);
    else
      v.raise(3, 5, (G + 1800) * k);
    return;
  }
  // Kept as the rule has it: with two enemy stones around (5,4) the value is not scaled by k.
  if (v.enemy8(5, 4) >= 2)
    v.raise(5, 3, G + 1400);
  else if (v.enemy8(5, 5) >= 1 && v.enemy8(3, 3) == 0)
    v.raise(5, 4, (G + 1500) * k);
  else if (v.enemy8(3, 3) >= 2)
    v.raise(5, 3, (G + 1200) * k);
  else if (v.E(2, 4) || v.E(2, 3))
    v.raise(3, 4, (G + 1500) * k);
  else if (v.E(2, 2))
    v.raise(3, 2, (G + 1600) * k);
  else
    v.raise(5, 4, (G + 1400) * k);
}

}  // namespace

void side_rule_3(GoEngine& e, MoveMap map, SideWindow& w, float weight) {
  const SideView v{e, map, w, e.cur_side};
  const int x = v.px(5, 3), y = v.py(5, 3);
  // The bounds check keeps the array read on the 19 by 19 board; for a point off it j is 0 and the
  // factor below is 0.5.
  const float j = x >= 1 && x <= 19 && y >= 1 && y <= 19 ? e.jip_sum[x][y] : 0.0f;
  // The factor reaches 0.9 at j = 20, so it meets its cap without a jump. With j = 10 and weight
  // 1, k is 0.7 * 0.9 = 0.63, and a base of 2500 becomes 1575.
  const double k = (j <= 20 ? 0.02 * j + 0.5 : 0.9) * weight * 0.9;
  if (v.E(3, 3) && v.E(7, 4) && v.infl(5, 5) > -0.8f) enemy_gap(v, k);
  if (v.E(3, 4) && v.E(7, 4) && v.infl(5, 5) > -0.8f && v.enemy8(5, 3) == 0) enemy_high_gap(v, k);
  if (v.E(3, 3) && v.E(7, 3) && v.enemy8(5, 3) == 0 && v.own8(5, 3) == 0 && v.enemy8(4, 4) == 1) enemy_low_gap(v, k);
  if (v.own8(5, 3) == 0 && v.enemy8(5, 3) == 0 && v.own8(6, 3) == 0 && v.enemy8(6, 3) == 0) {
    if (v.E(3, 3) && v.E(8, 4) && v.infl(5, 5) > -0.8f) enemy_wide_gap(v, k, 4);
    if (v.E(3, 4) && v.E(8, 4) && v.infl(5, 5) > -0.8f) enemy_wide_gap(v, k, 5);
    if (v.E(3, 3) && v.E(8, 3)) enemy_wide_gap(v, k, 6);
  }
  if (v.O(3, 3) && v.O(7, 4)) own_gap(v, k);
}

}  // namespace tavik
