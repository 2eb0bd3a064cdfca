// Final shape rules 5 to 10: shape corrections next to own stones, first-line
// and second-line shapes, two shapes beside enemy stones, the second-line cut
// and moves near the edge.
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/trial.h"
#include "links/cut_tests.h"
#include "shapes/final_shape.h"
#include "tactics/liberty_reads.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {
namespace {

// Whether any of the candidate's move maps already carries the point.
bool maps_carry_candidate(const FinalCells& f) {
  return f.final1(0, 0) >= 1 || f.final2(0, 0) >= 1 || f.capture_value(0, 0) >= 1 || f.final3(0, 0) >= 1;
}

// Whether a chain of either colour near the candidate is not safe.
bool unsafe_chain_near(const FinalCells& f) {
  GoEngine& e = f.e;
  f.clear_found();
  side_dol_jump_diag(e, 1, f.X(0, 0), f.Y(0, 0));
  side_dol_jump_diag(e, -1, f.X(0, 0), f.Y(0, 0));
  for (int i = 1; i <= e.found_count; ++i)
    if (f.status(e.found_list[i]) != 4) return true;
  return false;
}

// Whether the move maps do not mark the candidate as a reason for itself.
bool quiet_candidate(const FinalCells& f) {
  return f.reason1(0, 0) == 0 && f.final1(0, 0) == 0 && f.final2(0, 0) == 0;
}

// Rule 5, part C: the push between two own stones towards (1, -1).
void rule5_part_c(const FinalCells& f) {
  GoEngine& e = f.e;
  const int s = e.cur_side;
  if (!(f.point_mark(0, 0) <= 99 && f.reason1(0, 0) == 0 && f.pan(0, 1) == s && f.pan(0, -1) == s &&
        f.pan(1, 1) == s && f.empty(1, 0) && f.empty(1, -1) && f.on(3, 0) && e.result_certainty < 0.4f))
    return;
  const int a = f.D(0, 1), b = f.D(0, -1);
  if (maps_carry_candidate(f) || f.own_class(-1, 0) == 1) return;
  if (f.empty(-1, 0) && ((!f.enemy(-2, 0) && f.enemy4(-1, 0) >= 2) ||
                         (f.enemy(-2, 0) && ((f.enemy(-1, -1) && f.own(-2, -1)) || (f.enemy(-1, 1) && f.own(-2, 1))))))
    return;
  if (unsafe_chain_near(f)) return;
  f.clear_found();
  side_dol_jump2_diag(e, s, f.X(0, 0), f.Y(0, 0));
  for (int i = 1; i <= e.found_count; ++i) {
    const int d = e.found_list[i];
    if (d != a && d != b && f.link(d, a) < 0.8f && f.link(d, b) < 0.8f) return;
  }
  f.clear_found();
  side_mal_diag(e, -s, f.X(1, -1), f.Y(1, -1));
  if (e.found_count == 0) return;
  for (int i = 1; i <= e.found_count; ++i)
    if (f.saf(e.found_list[i]) < 0.05f) return;
  const int px = f.X(1, -1), py = f.Y(1, -1);
  f.value_x(1.35f);
  float t = static_cast<float>(e.final_map1[px][py] + f.values[f.k]);
  fmake_do(e, px, py, a, s, 26);
  const int r = stone_cut_risk_b(e, px, py, s);
  const float u = static_cast<float>(f.values[f.k]) * (r >= 2 ? 1.7f : r == 1 ? 1.45f : 1.0f);
  if (u > t) t = u;
  f.clear_found();
  side_dol_jump_diag(e, -s, f.X(0, 0), f.Y(0, 0));
  bool mark = false;
  for (int i = 1; i <= e.found_count; ++i) {
    const int d = e.found_list[i];
    if (f.libs(d) < 4 && f.safety(d) < 0.85f) mark = true;
  }
  recover(e, px, py, 26);
  if (mark && r == 0 && e.final_map1[px][py] <= 1 && e.final_map2[px][py] <= 1) return;
  f.values[f.k] = static_cast<int>(t);
  f.move_to(1, -1);
}

// Rule 5, part D: whether the blocking mark stands against the hane at (1, 0).
bool rule5_part_d_blocked(const FinalCells& f, int a, int b) {
  GoEngine& e = f.e;
  const int s = e.cur_side;
  if (maps_carry_candidate(f)) return true;
  if (f.enemy8(1, 0) == 0 && f.pan(2, 0) == s) return true;
  if (f.status(f.D(-1, -1)) != 4 || f.libs(a) == 1 || f.libs(b) == 1) return true;
  if (unsafe_chain_near(f)) return true;
  if ((f.enemy(1, 2) || f.enemy(-1, 2)) && f.own4(0, 1) == 0) return true;
  if (f.own8(0, 1) == 2 && f.own(-1, 2)) return true;
  if (f.own4(-1, 0) != 1) {
    if (f.own(-2, 0) && f.own(-3, 1) && f.own8(-2, 1) == 3 && f.enemy(-3, 0) && f.status(f.D(-3, 0)) >= 3 &&
        f.on(0, -2)) {
      const int d31 = f.D(-3, 1);
      if (f.off(0, -3) && f.safety(d31) < 0.9f && (f.enemy(1, 1) || f.enemy(2, 1))) return true;
      if (f.on(0, -3) && !(f.libs(d31) > 4 && f.force(-1, 2) >= 0.4f)) return true;
    }
  } else {
    if (f.enemy(-2, 0) || f.enemy(-1, 1) || f.enemy(-2, 1)) return true;
    if ((f.enemy(-2, -1) || (f.own(-2, -1) && f.libs(f.D(-2, -1)) == 1) || f.enemy_class(-2, -1) >= 1) &&
        (f.own(-3, 0) || f.own(-3, 1) || f.own(-4, 0) || f.own(-4, 1)))
      return true;
  }
  if (f.enemy(2, -1) && f.stones(a) == 1) return true;
  if ((f.libs(a) == 2 && f.own_class(1, -1) == 0) || f.libs(b) < 3) return true;
  const int cx = f.X(0, 0), cy = f.Y(0, 0);
  if ((!f.enemy(-1, 1) || f.enemy4(0, 1) > 1) && (!f.enemy(1, -1) || f.enemy4(1, 0) > 1) &&
      (f.trial_value(1, 0) < 6.0f || f.off(3, 0)) && (f.trial_value(0, 1) < 6.0f || f.off(0, 3)) &&
      count_empty_triangles(e, cx, cy, f.c) == 0)
    return true;
  if (f.enemy(-1, -2) && f.empty(-2, 0)) return true;
  return f.xs[f.k] != cx || f.ys[f.k] != cy;
}

// Rule 5, part D: the hane at (1, 0) from the corner of two own chains.
void rule5_part_d(const FinalCells& f) {
  GoEngine& e = f.e;
  const int s = e.cur_side;
  if (!(f.point_mark(0, 0) <= 99 && f.reason1(0, 0) == 0 && f.pan(-1, -1) == -s && f.pan(0, -1) == s &&
        f.pan(-1, 0) == s && f.empty(1, 0) && f.empty(0, 1) && !f.enemy(1, 1) && !f.enemy(-1, 1) &&
        f.enemy4(0, 0) == 0 && f.on(2, 0)))
    return;
  const int a = f.D(0, -1), b = f.D(-1, 0);
  if (rule5_part_d_blocked(f, a, b)) return;
  const int cx = f.X(0, 0), cy = f.Y(0, 0);
  const int px = f.X(1, 0), py = f.Y(1, 0);
  float g = 1.1f;
  if (f.enemy(-2, -1) && f.empty(0, -2) && f.own8(0, -2) == 1) g = 1.3f;
  else if (f.own8(0, -1) == 2 && f.own8(0, -3) >= 1) g = 1.25f;
  if (count_empty_triangles(e, cx, cy, f.c) >= 1) g = 1.35f * g;
  if (count_empty_triangles(e, px, py, f.c) >= 1) g = 0.7f * g;
  if (f.off(0, 4) || f.off(0, -4)) g = 1.25f * g;
  fmake_do(e, px, py, a, s, 26);
  const int r = stone_cut_risk_b(e, px, py, s);
  if (r >= 2) {
    g = 1.7f * g;
  } else if (r == 1) {
    g = 1.45f * g;
  } else if (f.enemy(1, -1)) {
    if (!f.own(1, 1)) g = 1.2f * g;
    else if (f.enemy(2, -1) || !f.enemy(2, 0)) g = 1.3f * g;
    else g = 1.5f * g;
  } else if (f.own(1, 1)) {
    g = 1.1f * g;
  }
  const bool firm = e.pan[px][py] != 0 && e.dol_face[e.dol_pan[px][py]] > 2 && count_empty_triangles(e, px, py, f.c) == 0;
  if (!firm && r == 0 && e.final_map1[px][py] < 2 && e.final_map2[px][py] < 2 && g < 1.23f) {
    recover(e, px, py, 26);
    return;
  }
  recover(e, px, py, 26);
  float t = static_cast<float>(e.final_map1[px][py] + f.values[f.k]);
  const float scaled = static_cast<float>(f.values[f.k]) * g;
  if (scaled > t) t = scaled;
  f.values[f.k] = static_cast<int>(t);
  f.move_to(1, 0);
}

// Rule 5, part F: the step up to (0, 1) beside an own stone pressed by two enemy stones.
void rule5_part_f(const FinalCells& f) {
  GoEngine& e = f.e;
  const int mark = f.point_mark(0, 0);
  if (!(f.enemy(1, 0) && f.own(-1, 0) && f.enemy(-1, 1) && f.on(0, 3) && mark != 6 && mark <= 100 &&
        f.reason1(0, 0) == 0))
    return;
  const int o = f.D(-1, 0), e1 = f.D(-1, 1), e2 = f.D(1, 0);
  f.clear_found();
  side_dol_cross(e, f.c, f.X(0, 0), f.Y(0, 0));
  for (int i = 1; i <= e.found_count; ++i)
    if (f.libs(e.found_list[i]) < 3) return;
  if (!(f.saf(f.M(o)) > 0.7f && f.status(o) >= 3 && f.status(e1) >= 3)) return;
  if (f.libs(o) < 4 && !(f.libs(o) == 3 && f.hogu(o) >= 4)) return;
  if (f.libs(e1) > 4 || (f.libs(e1) == 4 && f.hogu(e1) > 4)) return;
  if (f.force(2, 2) <= -0.1f && (f.off(0, 4) || f.force(0, 4) <= -0.1f)) return;
  if (!f.own(1, -2) && !f.own(1, -1) && f.enemy8(0, -1) < 3 && !(f.enemy8(0, -1) == 2 && !f.enemy(1, -1)) &&
      f.saf(f.M(e2)) < 0.5f && f.enemy8(0, 2) == 1) {
    if (f.own8(0, 2) != 0 && f.saf(f.M(e1)) <= 0.2f) return;
    f.move_to(0, 1);
  }
}

// Rule 5, part G: the knight's move between two own stones two lines away.
void rule5_part_g(const FinalCells& f) {
  if (!(f.own(0, 2) && f.own(2, 2))) return;
  if (!f.empty(1, 2) || f.own8(0, 0) != 0 || f.own8(-1, -1) != 0 || f.off(1, -3)) return;
  if (f.off(4, 0) && f.enemy8(2, 0) == 0 && f.enemy8(2, -1) == 0) return;
  if (f.enemy8(-2, 0) >= 1 && f.own8(-2, 0) >= 1) return;
  if (f.enemy8(0, 2) >= 2 || f.enemy(1, 3) || f.enemy(-1, 2)) return;
  if (f.enemy(-1, 3) && f.own8(-2, 1) >= 1) return;
  if (f.enemy(0, 3) && f.own8(-1, 2) >= 2) return;
  if (f.enemy8(0, 0) == 0) {
    if (f.own8(1, -1) == 0 && f.enemy8(2, 0) == 0) f.move_to(1, -1);
    else if (f.own4(2, 0) == 0 && f.enemy8(1, 0) <= 1 && f.empty(2, 1) && !f.own(3, 1)) f.move_to(1, 0);
  } else if (f.enemy8(0, 0) == 1 && f.enemy(0, -1) && f.enemy8(1, 1) == 0 && f.own4(1, 0) == 0) {
    f.move_to(1, 0);
  }
}

// Rule 5, part H: one line further from the own stones two lines away.
void rule5_part_h(const FinalCells& f) {
  if (!(f.own(0, 2) && f.own(1, 2) && f.own8(0, -1) == 0 && f.own8(-1, 0) == 0 && f.enemy8(0, 0) == 0 &&
        f.on(1, -3) && f.on(0, -3)))
    return;
  if (f.enemy8(-2, 0) >= 1 && f.own8(-2, 0) >= 1) return;
  if (f.enemy8(-2, 1) >= 1 && f.own8(-2, 1) >= 1) return;
  if (f.enemy(-1, 2) || f.enemy8(-1, 0) + f.enemy8(1, 0) >= 2 || f.libs(f.D(0, 2)) < 4) return;
  if (f.own8(1, 0) >= 1 && f.enemy8(1, 0) >= 1) return;
  if (f.enemy4(0, -1) >= 1 && f.enemy8(0, -1) >= 2) return;
  f.move_to(0, -1);
}

// Rule 7, part B: the descent to (0, -1) beside an enemy stone, unless the
// enemy stone is better captured at the candidate or the exchange around the
// descent loses the own chain (0, 1).
void rule7_part_b(const FinalCells& f) {
  GoEngine& e = f.e;
  if (!(f.on(0, -2) && f.own(0, 1) && f.own(1, 1) && f.enemy(-1, 0) && f.empty(1, 0))) return;
  const int o = f.D(0, 1);
  if (!((f.status(o) > 2 || f.libs(o) > 3) && f.own4(0, -1) == 0 && f.enemy4(0, -1) == 0)) return;
  const int ed = f.D(-1, 0);
  const int L = f.libs(ed);
  if (f.in_danger(ed) && f.in_kill(ed, 0, 0) && !f.in_kill(ed, 0, -1)) return;
  if (!((L != 1 || f.atari(ed) == 0) && (f.enemy8(1, -1) == 0 || (f.enemy8(1, -1) == 1 && L > 2)))) return;
  if (f.enemy(2, 0)) {
    const int L2 = f.libs(o);
    if (L2 < 5 && f.own8(1, -1) == 0 && f.enemy8(2, -1) < 2 && L2 <= L && L2 <= f.libs(f.D(2, 0))) {
      struct Stone {
        int a, b, keep, colour, slot;
      };
      const Stone seq[5] = {{0, -1, o, f.c, 26}, {0, 0, 1, -f.c, 27}, {1, 0, o, f.c, 28}, {1, -1, 1, -f.c, 29},
                            {2, -1, o, f.c, 30}};
      for (const Stone& st : seq) fmake_do(e, f.X(st.a, st.b), f.Y(st.a, st.b), st.keep, st.colour, st.slot);
      int result = 0;
      const int ox = f.X(0, 1), oy = f.Y(0, 1);
      if (e.pan[ox][oy] == f.c) {
        const int d = e.dol_pan[ox][oy];
        mark_related_dols(e, d);
        search_dol(e, d, -f.c, 1, 0);
        result = e.search_result;
      }
      for (int i = 4; i >= 0; --i) recover(e, f.X(seq[i].a, seq[i].b), f.Y(seq[i].a, seq[i].b), seq[i].slot);
      if (result == -7) return;
    }
  }
  f.move_to(0, -1);
}

// Rule 7, part E: the liberty of the own stone in atari at (-2, 1) instead,
// or a capped factor when that point is worth little.
void rule7_part_e(const FinalCells& f) {
  GoEngine& e = f.e;
  if (!(f.own(-1, 0) && f.enemy(-2, 0) && f.enemy(-1, 1) && f.own(-2, 1) && f.point_mark(0, 0) <= 99)) return;
  const int lone = f.D(-2, 1);
  if (!(f.libs(lone) == 1 && f.libs(f.D(-1, 0)) == 2 && f.libs(f.D(-1, 1)) >= 2)) return;
  int lx = 0, ly = 0;
  get_one_face(e, lone, &lx, &ly);
  if (!on_board(lx, ly)) return;
  if (make_face1(e, f.c, lx, ly) < 3) return;
  f.trace("final_shape 7");
  const int s = f.status(f.D(-1, 0));
  const float r = static_cast<float>(e.reason_map1[lx][ly]);
  const float v = static_cast<float>(f.values[f.k]);
  const int L1 = f.libs(f.D(-2, 0)), L2 = f.libs(f.D(-1, 1));
  // Caps at cap when the liberty's reason value is at most share of the candidate's value, else moves there.
  auto cap_or_move = [&](float cap, float share) {
    if (r <= share * v) f.cap_at(cap);
    else f.move_to_point(lx, ly);
  };
  if (L1 < 3 && L2 < 3) {
    if (s >= 3) cap_or_move(0.7f, 0.35f);
    else if (s == 2) cap_or_move(0.8f, 0.5f);
  } else if (L1 <= 2 || L2 <= 2) {
    if (s > 2) cap_or_move(0.8f, 0.5f);
    else if (s == 2) cap_or_move(0.85f, 0.65f);
  }
}

}  // namespace

// Shape corrections next to own stones: caps, moves and raised values.
void final_shape_5(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k) {
  const FinalCells f{{e, w, colour}, xs, ys, values, k};
  if (f.off(0, -2) && f.on(0, -1) && f.own(0, 1) && f.own8(0, 0) == 1 && f.enemy8(0, 0) == 0 && f.empty(-2, 0) &&
      f.own(2, 0))
    f.cap_at(0.85f);
  if (f.own(-1, 0) && f.own(3, 0) && f.enemy(-1, -1) && f.enemy(1, -1) && f.on(0, -3) && f.off(0, -4) &&
      f.libs(f.D(-1, 0)) >= 3 && f.own8(0, 0) == 1 && f.enemy8(0, 0) == 2 && f.empty(2, -1) && f.empty(2, 0) &&
      f.empty(2, 1))
    f.move_to(1, 0);
  rule5_part_c(f);
  rule5_part_d(f);
  if (f.on(0, -3) && f.off(0, -4) && f.own(1, 0) && f.own(-3, -1) && f.enemy(1, -1) && f.enemy(2, -1) &&
      f.enemy(-1, -1) && f.point_mark(0, 0) != 6 && f.own8(-1, -1) == 0 && f.enemy8(-1, -1) == 1 &&
      f.own8(2, -2) == 0 && f.enemy8(1, -1) == 2 && f.enemy8(0, 1) == 0)
    f.move_to(-1, 0);
  rule5_part_f(f);
  rule5_part_g(f);
  rule5_part_h(f);
}

// First-line moves, a two-liberty own stone between enemy stones, and the
// saving move of the stone played before the opponent's last.
void final_shape_6(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k) {
  const FinalCells f{{e, w, colour}, xs, ys, values, k};
  const int s = e.cur_side;
  // Part A: the first-line hane under a short own chain.
  if (f.point_mark(0, 0) <= 99 && f.reason1(0, 0) == 0 && f.pan(1, 0) == -s && f.pan(1, 1) == s &&
      f.pan(1, 2) == s && f.off(0, -1) && f.empty(2, 0) && f.own_class(0, 1) == 0 && f.own8(0, 0) == 1 &&
      f.enemy8(0, 0) == 1 && f.force(-1, 1) >= 0.5f) {
    const int o = f.D(1, 1), d30 = f.D(3, 0), d21 = f.D(2, 1);
    if (f.libs(o) <= 3 && f.enemy(3, 0) && f.libs(d30) >= 3 && f.safety(d30) > 0.95f && f.enemy(2, 1) &&
        f.libs(d21) >= 3 && f.safety(d21) > 0.95f) {
      if (f.libs(o) == 2) {
        f.move_to(0, 1);
      } else if (f.libs(o) == 3) {
        const int px = f.X(0, 1), py = f.Y(0, 1);
        fmake_do(e, px, py, 1, -s, 26);
        const bool alive = face2_alive(e, o);
        recover(e, px, py, 26);
        if (!alive) f.move_to(0, 1);
      }
    }
  }
  // Part B: the first-line point under two short own chains.
  if (f.reason1(0, 0) == 0 && f.off(0, -1) && f.empty(1, 1) && f.pan(-1, 0) == -s && f.pan(-1, 1) == s &&
      f.pan(0, 2) == s && f.pan(1, 3) == s && f.own8(1, 1) == 1 && f.enemy8(1, 1) <= 1 && f.pan(0, 3) == -s) {
    const int d10 = f.D(-1, 0), d02 = f.D(0, 2), d11 = f.D(-1, 1), d03 = f.D(0, 3);
    if (f.status(d10) == 4 && f.status(d02) == 4 && f.status(d11) == 4 && f.status(d03) == 4 && f.libs(d02) <= 3 &&
        f.libs(d11) <= 3 && f.hogu(d10) >= 4 && f.libs(d10) >= 3)
      f.move_to(1, 1);
  }
  // Part C: a two-liberty own stone between enemy stones.
  if (f.enemy(0, 1) && f.own(1, 0) && f.enemy(2, -1) && f.own8(-1, 0) == 0 && f.own8(0, -2) == 0 &&
      f.libs(f.D(1, 0)) == 2 && f.libs(f.D(0, 1)) >= 3 && f.status(f.D(2, -1)) == 4 &&
      e.mal_ptr(f.M(f.D(2, -1)))->attack_flag != 2 && e.mal_ptr(f.M(f.D(0, 1)))->attack_flag != 2) {
    f.cap_at(0.75f);
    f.trace("final_shape 6");
  }
  // Part D: near the edge, the saving move of the stone played before the opponent's last.
  if (f.reason1(0, 0) >= 50 && f.within_line(2) && f.point_mark(0, 0) != 12 && e.move_number - 1 >= 1 &&
      e.move_number - 1 < kMoveCap) {
    const int mx = e.move_x[e.move_number - 1], my = e.move_y[e.move_number - 1];
    const int d = on_board(mx, my) ? e.dol_pan[mx][my] : 0;
    if (d >= 1 && f.in_danger(d) && e.dol_ptr(d)->save_count > 0 && e.dol_ptr(d)->kill_count > 0 &&
        f.in_save(d, 0, 0))
      f.weight() = 1.3f;
  }
}

// Second-line and edge shapes.
void final_shape_7(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k) {
  const FinalCells f{{e, w, colour}, xs, ys, values, k};
  const int mark = f.point_mark(0, 0);
  // Part A: on the first line, the point under the own stone (-1, 1).
  if (mark <= 100 && f.off(0, -1) && f.empty(0, 1) && f.empty(-1, 0) && f.own(-1, 1) && f.enemy(-2, 1) &&
      f.enemy(-1, 2) && f.own(0, 2) && !f.enemy(-3, 0) && f.own8(0, 0) == 1 && f.on(2, 0))
    f.move_to(0, 1);
  if (mark <= 100) {
    rule7_part_b(f);
    // Part C: on the second line, the point between the own stones.
    if (quiet_candidate(f) && f.on(0, -1) && f.off(0, -2) && f.own(0, 2) && f.own(-2, 1) && f.own8(-1, 1) < 3 &&
        f.enemy8(-1, 1) == 0 && f.enemy(1, 1) && f.hogu(f.D(1, 1)) > 4 && f.libs(f.D(1, 1)) > 3)
      f.move_to(0, 1);
  }
  // Part D: on the second line, the point beside the own stone instead.
  if (mark <= 99 && quiet_candidate(f) && f.enemy8(-1, -1) == 0 && f.own8(-1, -1) == 0 && f.own8(1, 1) == 0 &&
      f.own(-1, 1) && f.enemy(0, 1) &&
      (f.enemy_class(1, 1) > 0 || (f.enemy(0, 2) && f.enemy(2, 2) && f.libs(f.D(0, 1)) > 3)) && f.on(0, -1) &&
      f.off(0, -2) && f.on(-2, 0) && f.on(4, 0) && f.libs(f.D(0, 1)) > 2 && f.force(2, -1) < -0.5f)
    f.move_to(-1, 0);
  rule7_part_e(f);
  // Part F: on the second line under two enemy stones, a large value is damped.
  if (mark <= 99 && quiet_candidate(f) && f.on(0, -1) && f.off(0, -2) && f.own(1, 1) && f.enemy(0, 1) &&
      f.enemy(-1, 1) && (f.own_class(1, 0) < 1 || f.own4(1, 0) < 2) && f.libs(f.D(0, 1)) > 2 &&
      f.own8(-2, 0) < 1 && !f.enemy(-2, 0) && f.saf(f.M(f.D(1, 1))) >= 0.6f && values[k] > 1200) {
    f.trace("final_shape 6");
    const int L = f.libs(f.D(0, 1));
    const float g = L >= 5 ? 0.5f : L == 4 ? 0.7f : 0.85f;
    values[k] = static_cast<int>(static_cast<float>(values[k] - 1200) * g + 1200.0f);
  }
  // Part G: on the second line, the hane at (1, 0) towards enemy ground.
  if (f.on(0, 1) && f.off(0, 2) && f.on(-4, 0) && f.on(4, -4) && f.own(-1, -1) && f.enemy(1, -1) &&
      f.own4(-2, 0) == 0 && f.enemy4(-2, 0) == 0 && f.own8(0, -1) == 1 && f.enemy8(0, -1) == 1 &&
      f.own8(2, -1) == 0 && f.enemy8(2, -1) == 1 && f.enemy8(1, -3) <= 1 && f.own8(1, -3) == 0 &&
      f.force(-2, 0) > 0.5f && f.force(1, -3) < -0.3f && f.saf(f.M(f.D(-1, -1))) > 0.65f &&
      f.saf(f.M(f.D(1, -1))) > 0.8f) {
    f.move_to(1, 0);
    f.value_x(f.enemy(1, -3) ? 1.3f : 1.15f);
  }
  // Part H: the throw-in point (1, -2) three lines above the first line.
  if (f.own(0, -1) && f.enemy(1, -1) && f.enemy(-1, -1) && f.on(0, -4)) {
    const int hx = f.X(0, -4), hy = f.Y(0, -4);
    const bool first_line = hx == 1 || hx == 19 || hy == 1 || hy == 19;
    if (first_line && f.enemy(0, -2) && f.own(-2, -2) && f.own(-1, -2) && f.own(2, -2) && f.empty(0, -3) &&
        f.enemy8(-2, -2) == 1 && f.enemy8(2, -2) == 1 && f.enemy8(0, 0) == 2 && f.own8(-1, -2) == 2 &&
        f.own8(1, -2) == 1 && f.own8(0, -1) == 1)
      f.move_to(1, -2);
  }
}

// Two shapes beside enemy stones.
void final_shape_8(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k) {
  const FinalCells f{{e, w, colour}, xs, ys, values, k};
  // Part A: on the fourth line, the hane at (1, 0) when the stones behind are firm.
  if (f.on(0, -3) && f.off(0, -4) && f.enemy(0, -1) && f.enemy(-1, -1) && f.own(-2, 0) && f.own(-1, 0) &&
      f.own(1, -1) && f.own8(0, -3) == 0 && f.enemy8(0, -3) == 0 && f.empty(1, 0) && !f.own(2, -1) &&
      f.own_class(2, -1) < 1 && f.own8(1, -2) == 1 && f.enemy8(1, -2) == 1 && f.enemy8(-2, -2) <= 1) {
    f.clear_found();
    side_dol_jump_diag(e, f.colour_of(f.D(-1, -1)), f.X(-2, -2), f.Y(-2, -2));
    if (e.found_count <= 1 && f.own8(-3, -2) >= 1) {
      f.clear_found();
      side_dol_jump_diag(e, f.colour_of(f.D(-1, 0)), f.X(-3, -2), f.Y(-3, -2));
      bool weak = false;
      for (int i = 1; i <= e.found_count; ++i)
        if (f.safety(e.found_list[i]) < 0.9f) weak = true;
      if (!weak) f.move_to(1, 0);
    }
  }
  // Part B: the point (-1, 1) behind the own stone between enemy stones.
  if (!(f.point_mark(0, 0) <= 99 && quiet_candidate(f) && f.enemy(-2, 0) && f.own(-2, -1) && f.own(-1, 0) &&
        f.enemy(-1, -1) && f.enemy(0, -1)))
    return;
  const int a = f.D(-2, 0), b = f.D(0, -1);
  if (f.saf(f.M(a)) < 0.1f && f.saf(f.M(a)) < f.saf(f.M(b))) return;
  if (f.status(f.D(-1, 0)) < 3 || f.status(a) < 3 || f.status(b) < 3 || f.libs(b) < 4) {
    if (f.libs(b) < 3 || f.hogu(b) < 4) return;
  }
  if (f.enemy4(-1, 1) != 0 || f.own8(-1, 1) != 1 || f.own4(1, 0) != 0 || !f.empty(0, 2)) return;
  if (f.own8(2, 0) >= 1 && f.enemy8(1, 0) < 2) return;
  if (f.on(0, -3) && f.off(0, -4) && f.own(-2, -2) && f.enemy8(0, -1) == 2) return;
  f.move_to(-1, 1);
}

// The cut at (3, 0) on the second line, when reading says it captures.
void final_shape_9(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k) {
  const FinalCells f{{e, w, colour}, xs, ys, values, k};
  if (!(f.own(1, 1) && f.enemy(2, 1) && f.own(3, 1) && f.enemy(1, 0) && f.own(2, 0) && f.on(0, -1) && f.off(0, -2)))
    return;
  const int d11 = f.D(1, 1), d21 = f.D(2, 1), d31 = f.D(3, 1);
  if (!(f.status(d11) == 4 && f.status(d21) == 4 && f.status(d31) == 4 && f.enemy8(0, -1) == 1 &&
        f.enemy8(3, -1) == 0 && f.own8(1, -1) == 1 && f.own8(3, -1) == 1))
    return;
  if (!f.gate()) return;
  const int cx = f.X(0, 0), cy = f.Y(0, 0);
  const int tx = f.X(3, 0), ty = f.Y(3, 0);
  const int ux = f.X(1, -1), uy = f.Y(1, -1);
  const bool first_read = f.enemy8(4, 0) < 1 || f.own8(4, -1) != 0;
  // Reads the chain on (a, b), the enemy moving first.
  auto read_chain = [&](int a, int b) {
    const int x = f.X(a, b), y = f.Y(a, b);
    if (e.pan[x][y] != f.c) return 0;
    const int d = e.dol_pan[x][y];
    mark_related_dols(e, d);
    search_dol(e, d, -f.c, 2, 0);
    return e.search_result;
  };
  if (first_read) {
    fmake_do(e, cx, cy, d11, f.c, 26);
    fmake_do(e, tx, ty, f.D(1, 0), -f.c, 27);
    fmake_do(e, ux, uy, d11, f.c, 28);
    const int result = read_chain(3, 1);
    recover(e, ux, uy, 28);
    recover(e, tx, ty, 27);
    recover(e, cx, cy, 26);
    if (result != -7) return;
  }
  fmake_do(e, tx, ty, d31, f.c, 26);
  const int result = read_chain(1, 1);
  recover(e, tx, ty, 26);
  if ((!first_read && result == 7) || (first_read && result != -7)) f.move_to(3, 0);
}

// Moves near the edge.
void final_shape_10(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k) {
  const FinalCells f{{e, w, colour}, xs, ys, values, k};
  const bool third_line = f.on(0, -2) && f.off(0, -3);
  // Part A: on the third line, the point below the candidate.
  if (third_line && f.own(2, 0) && f.enemy(0, 1) && f.own8(1, 0) == 1 && f.enemy8(1, 0) == 1 &&
      f.enemy8(-1, -1) == 0 && f.own8(-1, 0) == 0 && (f.own8(-3, 0) == 0 || f.enemy8(-2, 0) >= 1) && f.on(-3, 0))
    f.move_to(0, -1);
  // Part B: on the third line beside two enemy stones, the point below.
  if (third_line && f.own(1, 0) && f.own(-1, -1) && f.enemy(-2, 0) && f.enemy(-1, 0) && f.point_mark(0, 0) < 100 &&
      f.final2(0, 0) < 2 && f.own8(-1, -1) == 1 && f.own8(0, 2) == 0 && f.empty(1, 1) && !f.enemy(-3, -1) &&
      f.enemy8(1, 1) == 0 && f.enemy8(-1, 0) >= 2 && f.status(f.D(-1, 0)) == 4 && f.libs(f.D(-1, 0)) >= 3)
    f.move_to(0, -1);
  // Part C: away from the edge, the point (0, -1) when both are worth a stone.
  const int cx = f.X(0, 0), cy = f.Y(0, 0);
  if (cx >= 3 && cx <= 17 && cy >= 3 && cy <= 17 && f.trial_value(0, 0) >= 8.0f && f.trial_value(0, -1) >= 8.0f &&
      f.enemy(1, 0) && !f.own(1, 1) && f.empty(0, 1) && f.own(0, 2) && f.own8(0, -1) == 0 &&
      (f.own(-1, 1) || f.own(-1, 2)) && f.enemy8(-1, 1) == 0 && f.enemy4(0, -1) == 0 && !f.enemy(-2, -1)) {
    const int o = f.D(0, 2);
    const float so = f.saf(f.M(o));
    if (f.safety(o) > 0.92f &&
        (so > 0.6f || (so <= 0.6f && (f.saf(f.M(f.D(1, 0))) - 0.1f < so || f.own8(-1, -1) >= 1))))
      f.move_to(0, -1);
  }
  // Part D: on the third line, the diagonal point (1, -1) between enemy stones.
  if (third_line && !f.enemy(1, 1) && f.own(0, 1) && f.enemy(-1, 0) && f.own(2, 1) && f.enemy(2, -1) &&
      f.libs(f.D(2, 1)) >= 3 && f.own8(-1, -1) == 0 && f.enemy8(-1, -1) == 1 && f.empty(-1, 1) &&
      f.own8(2, -1) == 0 && f.enemy8(2, -1) == 1 && f.empty(3, -1))
    f.move_to(1, -1);
  // Part E: the same shape one column over, the point (0, -1).
  if (f.on(-1, -2) && f.off(-1, -3) && !f.enemy(0, 1) && f.own(-1, 1) && f.enemy(-2, 0) && f.own(1, 1) &&
      f.enemy(1, -1) && f.libs(f.D(1, 1)) >= 3 && f.own8(-2, -1) == 0 && f.enemy8(-2, -1) == 1 && f.empty(-2, 1) &&
      f.own8(1, -1) == 0 && f.enemy8(1, -1) == 1 && f.empty(2, -1))
    f.move_to(0, -1);
}

}  // namespace tavik
