// Final shape rules 1 to 4: the point beside a two-liberty own stone, the weak
// knight's move, moves between and next to enemy stones, and the raise beside
// a safe enemy stone.
#include "board/liberty.h"
#include "board/queries.h"
#include "board/trial.h"
#include "groups/weight_curves.h"
#include "shapes/final_shape.h"
#include "tactics/hogu.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {
namespace {

// What the cut read of rule 1 answers when the own stone leaves a tiger's mouth at the cut.
constexpr int kReadStopped = 1000;

// Own stone at the candidate, enemy cut beside the two-liberty stone, read the
// cutting stone with the own side first: -7 when it is captured, kReadStopped
// when the own stone leaves a tiger's mouth at the cutting point.
int cut_read(const FinalCells& f, int keep) {
  GoEngine& e = f.e;
  const int cx = f.X(0, 0), cy = f.Y(0, 0);
  const int px = f.X(-1, 0), py = f.Y(-1, 0);
  fmake_do(e, cx, cy, keep, f.c, 26);
  if (is_hogu_edge(e, f.c, px, py)) {
    recover(e, cx, cy, 26);
    return kReadStopped;
  }
  fmake_do(e, px, py, 1, -f.c, 27);
  int result = 0;
  const int d = e.dol_pan[px][py];
  if (e.pan[px][py] == -f.c) {
    mark_related_dols(e, d);
    search_dol(e, d, f.c, 1, 0);
    result = e.search_result;
  }
  recover(e, px, py, 27);
  recover(e, cx, cy, 26);
  return result;
}

// The cut read for the top candidates of the level only; kReadStopped for the others.
int gated_cut_read(const FinalCells& f, int keep) { return f.gate() ? cut_read(f, keep) : kReadStopped; }

// Whether the rule stops after the cut read: the cutting stone is captured, or no read was made.
bool cut_stops(int result) { return result == -7 || result == kReadStopped; }

// The opening stops of rule 1 on the two-liberty stone P; true when the rule stops.
bool rule1_opening_stops(const FinalCells& f, int p) {
  if (!(f.value2(p) >= 8.0f)) return true;
  if (f.own_class(-1, 0) >= 1 && f.own4(-1, 0) >= 2) return true;
  if (f.status(p) < 2) return true;
  return f.off(-2, 0);
}

// The stops of rule 1 when the enemy stone is short of liberties and the
// candidate is already a saving move; true when the rule stops.
bool rule1_saving_stops(const FinalCells& f, int p, int e_dol, int q) {
  if (!(f.libs(e_dol) <= 3 && f.final2(0, 0) >= 400)) return false;
  if (f.status(q) >= 3 && f.status(p) >= 3) return true;
  if (f.status(q) == 2 && f.in_save(q, 0, 0)) return true;
  return f.status(p) == 2 && f.in_save(p, 0, 0);
}

// With an own stone at (-2, 1): the diagonal point (-1, -1) instead, when it
// saves P and the candidate does not. The rule stops after this test.
void rule1_saving_diagonal(const FinalCells& f, int p) {
  if (!(f.status(f.D(-2, 1)) == 2 && f.enemy8(-1, -1) == 0 && f.empty(-1, -1) && f.e.dol_ptr(p)->save_count > 0))
    return;
  if (f.in_save(p, -1, -1) && !f.in_save(p, 0, 0)) f.move_to(-1, -1);
}

// The (-2, -1) test: true when the rule stops.
bool rule1_open_corner_stops(const FinalCells& f) {
  if (f.own(-2, -1)) return true;
  if (f.empty(-2, -1)) {
    f.clear_found();
    side_dol_jump_diag(f.e, -f.c, f.X(-2, -1), f.Y(-2, -1));
    if (f.e.found_count == 0) return true;
  }
  return false;
}

// Whether the tiger's-mouth liberties of P make it firm.
bool firm_two_liberty_stone(const FinalCells& f, int p) {
  return f.hogu(p) >= 5 || (f.hogu(p) == 4 && f.safety(p) > 0.95f);
}

// Rule 1, part A: the own stone (1, 0) behind the candidate.
void rule1_part_a(const FinalCells& f, int p, int e_dol, int q) {
  if (rule1_opening_stops(f, p)) return;
  if (!f.own(1, -1)) {
    if (f.enemy_class(2, -1) >= 1) return;
    if (f.enemy(1, -1) && f.libs(f.D(1, -1)) >= 3) return;
    if (f.enemy(2, -1) && f.libs(f.D(2, -1)) >= 3) return;
  }
  if (f.own4(-1, 0) >= 2 && f.enemy4(-1, 0) == 0) return;
  if (make_face1(f.e, f.c, f.X(-1, 0), f.Y(-1, 0)) < 3) return;
  if (rule1_saving_stops(f, p, e_dol, q)) return;
  const bool support = (f.own_class(1, -1) >= 1 && f.own4(1, -1) >= 2) || (f.own(1, -1) && f.libs(q) >= 3);
  if (f.off(0, -2)) {
    if (!cut_stops(gated_cut_read(f, q))) f.move_to(-1, 0);
    return;
  }
  const bool on3 = f.on(0, -3), far_on = f.on(-3, 0);
  if (on3 && far_on) {
    if (support) f.move_to(-1, 0);
    return;
  }
  if (on3 && !far_on) {
    if (f.libs(q) < 3 || f.enemy8(0, -1) != 0 || f.enemy4(-1, -2) > 1) return;
    if (!f.own(1, -1) && f.own_class(1, -1) < 1) return;
    f.move_to(-1, 0);
    return;
  }
  if (!on3 && !far_on) {
    if (f.libs(q) < 5 || f.enemy8(-1, -1) != 0 || f.enemy8(1, -1) != 0) return;
    f.move_to(-1, 0);
    return;
  }
  // Third line from the edge behind, open towards (-3, 0).
  if (f.own(-2, 1) && !f.enemy(-2, 0)) {
    rule1_saving_diagonal(f, p);
    return;
  }
  if (f.enemy8(-1, -1) == 0 && f.libs(q) >= 4 && firm_two_liberty_stone(f, p) && rule1_open_corner_stops(f))
    return;
  if (support) f.move_to(-1, 0);
  if (f.hogu(p) >= 3) {
    const int r = gated_cut_read(f, q);
    if (cut_stops(r)) return;
    if (r == 7) f.move_to(-1, 0);
  }
  if (f.libs(q) < 5 || f.hogu(q) < 6 || f.enemy8(0, -1) != 0) return;
  f.move_to(-1, 0);
}

// Rule 1, part B: the own stone (1, -1) diagonally behind the candidate.
void rule1_part_b(const FinalCells& f, int p, int e_dol, int q) {
  if (rule1_opening_stops(f, p)) return;
  if (rule1_saving_stops(f, p, e_dol, q)) return;
  if (f.off(0, -2)) {
    if (!cut_stops(gated_cut_read(f, q))) f.move_to(-1, 0);
    return;
  }
  const bool on3 = f.on(0, -3), far_on = f.on(-3, 0);
  if (on3 && far_on) {
    if (f.enemy8(-1, -1) != 0 || f.libs(q) < 4) return;
    if (f.own4(-1, -1) == 0 && !(f.force(-2, -2) > 0.7f)) return;
    if (f.own_class(1, 0) != 0) return;
    if (f.enemy4(1, 0) >= 1) f.move_to(-1, 0);
    return;
  }
  if (on3 && !far_on) {
    if (f.libs(q) < 4 || f.enemy8(0, -1) != 0 || f.own8(0, -2) < 2) return;
    f.move_to(-1, 0);
    return;
  }
  if (!on3 && !far_on) {
    if (f.libs(q) < 4 || f.enemy8(-1, -1) != 0) return;
    f.move_to(-1, 0);
    return;
  }
  if (f.own(-2, 1) && !f.enemy(-2, 0)) {
    rule1_saving_diagonal(f, p);
    return;
  }
  if (f.enemy8(-1, -1) == 0 && f.empty(1, 0) && f.libs(q) >= 4 && firm_two_liberty_stone(f, p) &&
      rule1_open_corner_stops(f))
    return;
  if (f.enemy8(-1, -1) == 0 && f.libs(q) >= 4 && f.enemy4(1, 0) >= 1) f.move_to(-1, 0);
  if (f.hogu(p) < 3) {
    if (f.libs(q) < 4 || f.own_class(1, 0) != 0) return;
    if (f.enemy4(1, 0) >= 1) f.move_to(-1, 0);
    return;
  }
  const int r = gated_cut_read(f, q);
  if (cut_stops(r)) return;
  if (r == 7) f.move_to(-1, 0);
  if (f.own_class(1, 0) >= 1) return;
  if (f.enemy4(1, 0) >= 1) f.move_to(-1, 0);
}

// Rule 3's support test: no firm own chain near (0, -2) backs the enemy, the
// ground there is the enemy's, and every own chain touching the enemy stone
// (0, 1) other than d0 is safe.
bool rule3_support(const FinalCells& f, int d0) {
  GoEngine& e = f.e;
  if (f.on(0, -2) && f.enemy8(0, -1) == 1) {
    f.clear_found();
    side_dol_jump_diag(e, f.c, f.X(0, -2), f.Y(0, -2));
    for (int i = 1; i <= e.found_count; ++i) {
      const int d = e.found_list[i];
      if (f.safety(d) > 0.94f || f.saf(f.M(d)) > 0.1f) return false;
    }
    if (f.on(0, -3) && f.force(2, -2) > -0.6f) return false;
    if (f.on(0, -4) && f.force(0, -4) > -0.3f) return false;
  }
  f.clear_found();
  dol_side_enemy_cross(e, f.D(0, 1));
  for (int i = 1; i <= e.found_count; ++i) {
    const int d = e.found_list[i];
    if (d != d0 && f.status(d) <= 3) return false;
  }
  return true;
}

// Rule 3's weight of a group by its size: 0 up to 5, 1 above 25.
float size_share(const FinalCells& f, int m) {
  const float s = f.e.mal_ptr(m)->size_weight;
  if (s > 25.0f) return 1.0f;
  if (s <= 5.0f) return 0.0f;
  return (s - 5.0f) * 0.05f;
}

// Rule 3, parts A and B: true when the rule stops.
bool rule3_parts_ab(const FinalCells& f) {
  if (!(f.point_mark(0, 0) <= 99 && f.reason2(0, 0) == 0 && f.on(-3, 0) && f.empty(0, -1) && f.enemy(0, 1) &&
        f.enemy(-1, 1) && f.enemy(1, 0)))
    return false;
  const int d10 = f.D(1, 0), d01 = f.D(0, 1);
  if (!(f.libs(d10) >= 4 && f.atari(d01) == 0 && f.status(d01) == 4)) return false;
  const bool loose = f.safety(d10) <= 0.97f && f.libs(d10) < 5;
  // Part A.
  if (f.own(-2, 1) && f.own8(-1, 0) == 1 && !loose && f.enemy4(-1, 0) == 1 && f.libs(d01) == 2 &&
      rule3_support(f, f.D(-2, 1))) {
    f.move_to(-2, 0);
    return true;
  }
  // Part B.
  if (f.enemy(-2, 1) && f.own(-3, 1) && f.own8(-2, 0) == 1 && f.own8(0, -1) == 0 && f.empty(-3, 0) && !loose &&
      f.libs(d01) == 3 && f.enemy8(-1, 0) == 3 && rule3_support(f, f.D(-3, 1))) {
    f.move_to(-3, 0);
    return true;
  }
  return false;
}

// Rule 3, part C: the enemy stone (0, 1) with two liberties between own
// stones; true when the rule stops. May set the local factor.
bool rule3_part_c(const FinalCells& f, float& factor) {
  if (!(f.enemy(0, 1) && f.own(1, 1) && f.own(0, 2) && f.enemy(1, 2) && f.empty(1, 0))) return false;
  const int ed = f.D(0, 1), o1 = f.D(1, 1), o2 = f.D(0, 2);
  if (f.libs(ed) != 2) return false;
  if (f.in_danger(ed) && f.in_kill(ed, 0, 0) && !f.in_kill(ed, 1, 0)) return true;
  if (f.in_danger(o1) && f.in_save(o1, 0, 0) && !f.in_save(ed, 1, 0)) return true;
  const bool marked = f.in_danger(o2) && f.stones(o2) >= 2 && f.in_save(o2, 0, 0) && !f.in_save(ed, 1, 0);
  if (!marked && f.enemy8(1, 0) == 1 && (f.enemy8(0, -1) == 0 || (f.enemy8(0, -1) == 1 && f.enemy(-1, 0))) &&
      f.on(-4, 0) && !f.own(1, -1) && !f.own(2, 0) && !f.own(2, 1) &&
      (f.enemy8(2, 0) != 0 || (f.own8(2, 1) < 3 && f.own8(2, 0) < 3 && f.own8(2, -1) < 2)) &&
      f.saf(f.M(o2)) >= 0.15f) {
    f.move_to(1, 0);
    return true;
  }
  if (f.own8(0, 0) == 1 && f.enemy8(0, 0) == 1 && f.enemy8(-1, 1) == 1 && f.status(ed) == 4 && f.stones(o1) == 1 &&
      f.saf(f.M(o2)) > 0.15f) {
    factor = 0.9f;
    f.trace("final_shape 3");
  }
  return false;
}

// Rule 3, part D: the enemy stone (1, 0) with two liberties against the own
// stone (2, 0); the local factor falls with what that stone's group is worth.
void rule3_part_d(const FinalCells& f, float& factor) {
  GoEngine& e = f.e;
  if (!(f.enemy4(0, 0) == 1 && f.enemy(1, 0) && f.libs(f.D(1, 0)) == 2 && f.own(2, 0) && f.empty(1, 1) &&
        f.enemy4(1, 1) == 1 && f.own8(1, 1) <= 1))
    return;
  const int m1 = f.M(f.D(1, 0)), m2 = f.M(f.D(2, 0));
  const float ext = e.mal_ptr(m1)->ext_value;
  const float g = ext > 0.2f ? 1.0f : ext <= 0.05f ? 0.0f : (ext - 0.05f) * 6.67f;
  float v = static_cast<float>(weight_curve_11(e, f.saf(m2))) * size_share(f, m2) * g;
  if (f.own(1, -1) && f.libs(f.D(1, -1)) <= 2 && f.own_class(0, -1) == 0) v = 1.3f * v;
  f.clear_found();
  if (f.on(0, -1)) side_mal_cross(e, f.c, f.X(0, -1), f.Y(0, -1));
  if (e.found_count >= 1) {
    const int m3 = e.found_list[1];
    v = v - 0.5f * static_cast<float>(weight_curve_11(e, f.saf(m3))) * size_share(f, m3) * g;
    if (v < 0.0f) v = 0.0f;
  }
  if (v > 0.5f) v = (v + 0.5f) * 0.5f;
  const float lowered = 1.0f - 0.7f * v;
  if (lowered < factor) factor = lowered;
  f.trace("final_shape 3");
}

// Scales the candidate's value by the liberties L of the chain beside it: by
// low when L is at most 3, by mid at 4, by high from 5.
void scale_by_liberties(const FinalCells& f, int L, float low, float mid, float high) {
  f.value_x(L <= 3 ? low : L == 4 ? mid : high);
}

// Rule 3, parts E, F and G: a move between two enemy stones.
void rule3_parts_efg(const FinalCells& f) {
  GoEngine& e = f.e;
  bool to_f = false;
  if (f.point_mark(0, 0) <= 99 && f.own(0, 1) && f.enemy(1, 0) && f.enemy(-1, 0) && f.empty(0, -1) &&
      !f.enemy(0, -2) && f.libs(f.D(0, 1)) <= 4 && f.libs(f.D(1, 0)) >= 4 && f.libs(f.D(-1, 0)) >= 4 &&
      (f.enemy(1, -1) || f.enemy_class(1, -1) >= 1)) {
    if (f.enemy(-1, -1) || f.enemy_class(-1, -1) >= 1) {
      f.cap_at(0.8f);
    } else if (f.on(-1, -1) && count_safe_square3(e, f.X(-1, -1), f.Y(-1, -1), e.cur_side) != 0) {
      to_f = true;
    } else {
      f.cap_at(0.9f);
    }
    if (!to_f) {
      if (f.own(0, -2)) {
        const int L = f.libs(f.D(0, -2));
        if (L <= 2) f.value_x(0.7f);
        else if (L == 3) f.value_x(0.8f);
        else if (L == 4) f.value_x(0.9f);
      }
      f.trace("final_shape 3");
    }
  }
  // Part F.
  if (!(f.point_mark(0, 0) <= 99 && f.enemy(-1, 0) && f.enemy(1, -1) && f.empty(0, -1) &&
        f.libs(f.D(-1, 0)) >= 4 && f.libs(f.D(1, -1)) >= 3 && (f.enemy(-1, -1) || f.enemy_class(-1, -1) >= 1)))
    return;
  if (f.own(1, 0) && f.own8(0, 1) <= 1) {
    const int L = f.libs(f.D(1, 0));
    if (f.enemy(-1, 1)) {
      f.trace("final_shape 3");
      scale_by_liberties(f, L, 0.6f, 0.7f, 0.8f);
    } else if (f.own8(-2, 1) == 0) {
      scale_by_liberties(f, L, 0.8f, 0.85f, 0.9f);
      f.trace("final_shape 3");
    }
  }
  // Part G.
  if (!f.own(0, 1)) return;
  if (f.own8(1, 0) > 2 || (f.own8(1, 0) == 2 && !f.own(1, 1))) return;
  f.trace("final_shape 3");
  const int L = f.libs(f.D(0, 1));
  if (f.own8(2, 0) == 0) scale_by_liberties(f, L, 0.6f, 0.7f, 0.8f);
  else scale_by_liberties(f, L, 0.8f, 0.85f, 0.9f);
}

}  // namespace

// Replaces the candidate by the point beside a two-liberty own stone that
// touches an enemy stone, when the cut there would not work for the enemy.
void final_shape_1(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k) {
  const FinalCells f{{e, w, colour}, xs, ys, values, k};
  const int p = f.D(-1, 1), ed = f.D(0, 1);
  const bool common = f.empty(-1, 0) && f.empty(0, -1) && f.own(-1, 1) && f.libs(p) == 2 && f.enemy(0, 1) &&
                      f.hogu(ed) >= 4 && f.libs(ed) >= 3;
  if (!common) return;
  if (f.own(1, 0)) {
    rule1_part_a(f, p, ed, f.D(1, 0));
    return;
  }
  if (f.own(1, -1)) rule1_part_b(f, p, ed, f.D(1, -1));
}

// Lowers the factor of a knight's move from a lone own stone that touches an enemy stone.
void final_shape_2(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k) {
  const FinalCells f{{e, w, colour}, xs, ys, values, k};
  const bool shape = f.own(1, -2) && f.stones(f.D(1, -2)) == 1 && f.enemy(0, -2) && f.libs(f.D(0, -2)) >= 3 &&
                     f.enemy8(1, -3) <= 2;
  const bool backed = f.own8(1, -3) == 2 && (f.own(1, -4) || f.own(0, -4));
  float factor = 1.0f;
  if (f.own8(0, 0) == 0 && f.enemy8(0, 0) == 0) {
    if (shape) factor = backed ? 0.6f : 0.8f;
  } else if (f.empty(0, 0) && f.empty(1, 0) && f.empty(0, -1) && f.empty(1, -1) && shape && backed) {
    factor = 0.75f;
  }
  if (factor < 0.95f) {
    if (factor < f.weight()) f.weight() = factor;
    f.trace("final_shape 2");
  }
}

// Moves between and next to enemy stones: moves the candidate to a better
// point, lowers its factor or scales its value.
void final_shape_3(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k) {
  const FinalCells f{{e, w, colour}, xs, ys, values, k};
  if (rule3_parts_ab(f)) return;
  float factor = 1.0f;
  if (rule3_part_c(f, factor)) return;
  rule3_part_d(f, factor);
  if (factor < f.weight() && factor < 0.99f) f.weight() = factor;
  rule3_parts_efg(f);
}

// Raises the value of a move beside a safe enemy stone; caps a loose link of two own chains.
void final_shape_4(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k) {
  const FinalCells f{{e, w, colour}, xs, ys, values, k};
  if (f.enemy(-1, 1) && f.own(0, 1) && f.own(-1, 2) && f.enemy(0, 2) && f.own8(0, 0) == 1 && f.enemy8(0, 0) <= 2 &&
      f.enemy8(-1, 0) == 1 && f.enemy8(-2, 1) == 1 && f.status(f.D(-1, 1)) == 4 && f.stones(f.D(0, 1)) == 1 &&
      f.saf(f.M(f.D(-1, 2))) > 0.15f) {
    f.trace("final_shape 4");
    const bool low = f.within_line(3);
    if (f.own(-2, 2)) f.value_x(low ? 1.12f : 1.08f);
    else if (f.stones(f.D(0, 2)) == 1) f.value_x(low ? 1.07f : 1.05f);
  }
  const int d1 = f.D(0, 1), d2 = f.D(-2, 1);
  if (f.own(0, 1) && f.own(-2, 1) && f.empty(-1, 0) && f.empty(-2, 0) && f.empty(-1, 1) && f.link(d1, d2) < 0.8f &&
      f.libs(d1) >= 4 && f.libs(d2) >= 4) {
    if (!f.enemy(0, -1) && f.enemy8(0, 0) >= 2) return;
    if (f.own(1, -1) && f.enemy8(0, 0) >= 1) return;
    if (f.on(0, 3) && f.enemy8(-1, 1) == 0) f.cap_at(0.7f);
  }
}

}  // namespace tavik
