// The edge shapes of a fourth-line stone against a lower enemy stone further along the edge.
#include <initializer_list>

#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "endgame/edge_shapes.h"
#include "groups/weight_curves.h"
#include "tactics/search.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {
namespace {

// The point (a, l) of a frame as board coordinates.
struct FP {
  int x, y;
};
FP fp(const EdgeFrame& f, int a, int l) { return {f.x(a, l), f.y(a, l)}; }

// The callers below take the chain number for a neighbouring point only after they have found a
// stone there.
int dol_on(const GoEngine& e, FP p) { return e.dol_pan[p.x][p.y]; }
int stone_on(const GoEngine& e, FP p) { return e.pan[p.x][p.y]; }
int s4(const GoEngine& e, FP p) { return e.strong4_both[p.x][p.y]; }
int s8(const GoEngine& e, FP p) { return e.strong8_both[p.x][p.y]; }
void put(MoveMap map, FP p, double v) { write_max(map, p.x, p.y, v); }

// Whether the point is among the chain's killing points.
bool is_kill_point(const GoEngine& e, int d, FP p) {
  const DolRecord* r = e.dol_ptr(d);
  for (int i = 1; i <= r->kill_count && i < kDolMoveCap; ++i)
    if (r->kill_x[i] == p.x && r->kill_y[i] == p.y) return true;
  return false;
}

// The compressed side value of the fourth-line shapes: half up to `knee`, then less the knee's half.
float compress_side(float v, float knee) { return v <= knee ? 0.5f * v : v - 0.5f * knee; }

// Adds t to s, or doubles s when t is larger.
double add_or_double(double s, double t) { return t <= s ? s + t : 2 * s; }

// One series of a fourth-line generator: the shape test and the call at every X of every frame.
struct Series {
  // H has the colour passed to scan and L the opposite one. The initialisers in the generators
  // follow this field order, so {-1, -2, 2, 3, 18} puts H on (X - 1, 4) and L on (X - 2, 2) for X
  // from 3 to 18.
  int h_a, low_a, low_l;  // H on (X + h_a, 4), L on (X + low_a, low_l)
  int from, to;
};

template <class Call>
void scan(GoEngine& e, const Series& s, int own, Call call) {
  for (const EdgeFrame& f : kEdgeFrames8)
    for (int X = s.from; X <= s.to; ++X) {
      if (f.at(e, X + s.h_a, 4) != own || f.at(e, X + s.low_a, s.low_l) != -own) continue;
      call(f, X, e.dol_pan[f.x(X + s.h_a, 4)][f.y(X + s.h_a, 4)],
           e.dol_pan[f.x(X + s.low_a, s.low_l)][f.y(X + s.low_a, s.low_l)]);
    }
}

// The settled tests and bonuses of generators 10 to 12.
bool low_pair_ok(GoEngine& e, int dH, int dL, float v) {
  // The cheap value test comes first, so a side worth less than 1 never reaches the group tests. A
  // lone chain of three stones may count as settled for L, while H needs four.
  return v >= 1.0f && settled_dol(e, dL, 0.15f, 3) && settled_dol(e, dH, 0.15f, 4);
}

// The points, compressed side values and bonuses of generator 11's two series; false when the shape fails.
struct Shape11 {
  FP p1, p2, p3, p4;
  float vh, vl;
  double bH, bL;
  int cH;
};
bool shape_11(GoEngine& e, const EdgeFrame& f, int X, int dH, int dL, float vH, float vL, Shape11* k) {
  k->p1 = fp(f, X - 1, 3), k->p2 = fp(f, X - 1, 2), k->p3 = fp(f, X, 3), k->p4 = fp(f, X, 2);
  for (FP p : {k->p1, k->p2, k->p3, k->p4})
    if (stone_on(e, p) != 0) return false;
  if (!low_pair_ok(e, dH, dL, vH)) return false;
  // With the knee at 8, a side value of 6 becomes 3 and then 3.6, and one of 12 becomes 8 and then
  // 9.6. Both branches give 4 at the knee itself, so the value does not jump there.
  k->vh = compress_side(vH, 8.0f) * 1.2f;
  k->vl = compress_side(vL, 8.0f) * 1.2f;
  k->bH = group_bonus(e, weight_curve_21, dH);
  k->bL = group_bonus(e, weight_curve_16, dL);
  k->cH = e.color_of_dol[dH];
  return true;
}

}  // namespace

// Values the shape when H belongs to the side to move. The value functions of generators 8 and 9
// take dL before dH, those of 10 to 12 take dH first; both are plain ints, so the compiler will
// not catch a swap.
void end_edge_val_8a(GoEngine& e, const EdgeFrame& f, int X, int dL, int dH, MoveMap map, float v, float wk) {
  const FP p1 = fp(f, X - 1, 2);
  if (stone_on(e, p1) != 0 || s8(e, p1) >= 2 || v < 1.0f) return;
  if (!settled_dol(e, dL, 0.13f) || !settled_dol(e, dH, 0.35f)) return;
  // In generators 8 and 9 the curves follow the side to move and not the height: its chain gets
  // curve 16 and the enemy's curve 21. That is why 8b, where H is the enemy's, has them the other
  // way round.
  const double s = group_bonus(e, weight_curve_16, dH) + v + group_bonus(e, weight_curve_21, dL);
  put(map, p1, s * wk);
}

void end_edge_val_8b(GoEngine& e, const EdgeFrame& f, int X, int dL, int dH, MoveMap map, float v, float wk) {
  const FP p1 = fp(f, X - 1, 2), p2 = fp(f, X, 2), p3 = fp(f, X, 3);
  if (stone_on(e, p1) != 0 || s8(e, p1) >= 2 || v < 1.0f) return;
  if (!settled_dol(e, dL, 0.1f) || !settled_dol(e, dH, 0.35f)) return;
  const double s = group_bonus(e, weight_curve_21, dH) + v + group_bonus(e, weight_curve_16, dL);
  // The third-line point is preferred as long as H's colour has no strong stone directly beside
  // it; otherwise the move drops to the second line.
  put(map, strong4_of(e, e.color_of_dol[dH], p3.x, p3.y) == 0 ? p3 : p2, s * wk);
}

void end_edge_val_9a(GoEngine& e, const EdgeFrame& f, int X, int dL, int dH, MoveMap map, float v, float wk) {
  const FP p1 = fp(f, X - 2, 3), p2 = fp(f, X - 1, 2), p3 = fp(f, X, 3);
  if (stone_on(e, p2) != 0 || s4(e, p1) != 0 || v < 1.0f) return;
  if (!settled_dol(e, dL, 0.13f) || !settled_dol(e, dH, 0.35f)) return;
  double s = (group_bonus(e, weight_curve_16, dH) + v + group_bonus(e, weight_curve_21, dL)) * wk;
  // A stone of the mover already on (X, 3) leaves less to gain, so 30 comes down to 21. In 9b the
  // same stone rules the shape out altogether.
  if (stone_on(e, p3) == e.cur_side) s *= 0.7;
  put(map, p2, s);
}

void end_edge_val_9b(GoEngine& e, const EdgeFrame& f, int X, int dL, int dH, MoveMap map, float v, float wk) {
  const FP p1 = fp(f, X - 2, 3), p2 = fp(f, X - 1, 2), p3 = fp(f, X, 3);
  if (stone_on(e, p2) != 0 || s4(e, p1) != 0 || stone_on(e, p3) == e.cur_side || v < 1.0f) return;
  if (!settled_dol(e, dL, 0.1f) || !settled_dol(e, dH, 0.35f)) return;
  const double s = (group_bonus(e, weight_curve_21, dH) + v + group_bonus(e, weight_curve_16, dL)) * wk;
  put(map, strong4_of(e, e.color_of_dol[dH], p3.x, p3.y) == 0 ? p3 : p2, s);
}

// P1 lies directly under H and beside L, and the stone on P3, directly under L, decides the case.
// An empty P3 gives P1, an L stone there gives P2 with L's bonus cut to 0.7, and an H stone there
// leads to the longer choice below.
void end_edge_val_10a(GoEngine& e, const EdgeFrame& f, int X, int dH, int dL, MoveMap map, float v, float wk) {
  const FP p1 = fp(f, X - 1, 3), p2 = fp(f, X, 2), p3 = fp(f, X - 2, 2);
  if (stone_on(e, p1) != 0 || s4(e, p1) >= 3 || stone_on(e, p2) != 0) return;
  if (!low_pair_ok(e, dH, dL, v)) return;
  const double bH = group_bonus(e, weight_curve_20, dH);
  const double bL = group_bonus(e, weight_curve_16, dL);
  const int cH = e.color_of_dol[dH];
  const int cL = -cH;
  const int on_p3 = stone_on(e, p3);
  if (on_p3 == 0) return put(map, p1, (bL + bH + v) * wk);
  if (on_p3 == cL) return put(map, p2, (bH + v + 0.7 * bL) * wk);
  const int D = dol_on(e, p3);
  const double value = (bL + e.dol_value2[D] + bH + v) * wk;
  // D is H's chain under L. Only when it has exactly two liberties and a status below 4 is there a
  // question of protecting it at M; otherwise P1 takes the full value.
  if (e.dol_face[D] != 2 || e.dol_status[D] >= 4) return put(map, p1, value);
  const FP m = fp(f, X - 1, 2), q1 = fp(f, X, 3), q2 = fp(f, X, 4);
  const int mine8 = strong8_of(e, cH, q1.x, q1.y);
  const int theirs8 = strong8_of(e, cL, q1.x, q1.y);
  // M is raised by 1.3 without reading when L has no strong stone around Q1 and H is strong there,
  // or failing that beside Q2.
  if ((mine8 >= 2 && theirs8 == 0) || (mine8 < 2 && strong4_of(e, cH, q2.x, q2.y) >= 2 && theirs8 == 0))
    return put(map, m, value * 1.3);
  // The reading ends with L's cut on Q2, so an occupied Q2 leaves nothing to read and no value is
  // written.
  if (stone_on(e, q2) != 0) return;
  // The reading is spent only when H is worth at least as much as D.
  if (e.dol_value2[dH] < e.dol_value2[D]) return put(map, m, value);
  // Read the hane: H's block at M, L's push at P1, H's block at Q1, L's cut at Q2.
  int played = 0;
  // Each stone is tried only if the one before it was accepted, so played also tells how far the
  // sequence got. Anything short of 4 ends with no value written.
  if (fmake_do_twin(e, m.x, m.y, dH, cH, kSlotTrial)) ++played;
  if (played == 1 && fmake_do_twin(e, p1.x, p1.y, dL, cL, kSlotTrialSeqFirst)) ++played;
  if (played == 2 && fmake_do_twin(e, q1.x, q1.y, dH, cH, kSlotTrialSeqFirst + 1)) ++played;
  if (played == 3 && fmake_do_twin(e, q2.x, q2.y, dL, cL, kSlotTrialSeqFirst + 2)) ++played;
  bool captured = false;
  if (played == 4) {
    mark_related_dols(e, dH);
    search_dol(e, dH, cL, 2, 0);
    captured = e.search_result == kSearchDies;
  }
  // The trial stones come off newest first, and this happens before any return so that the engine
  // is handed back without them.
  recover(e, q2.x, q2.y, kSlotTrialSeqFirst + 2);
  recover(e, q1.x, q1.y, kSlotTrialSeqFirst + 1);
  recover(e, p1.x, p1.y, kSlotTrialSeqFirst);
  recover(e, m.x, m.y, kSlotTrial);
  if (played < 4) return;
  // If H would be captured in the sequence that starts at M, the value goes to P1 instead.
  put(map, captured ? p1 : m, value);
}

// The mover owns L here and H is the enemy's. The stone on Q, directly under L, selects the case,
// and within each case the moves are tried in order of preference, the far point P3 first where it
// is allowed.
void end_edge_val_10b(GoEngine& e, const EdgeFrame& f, int X, int dH, int dL, MoveMap map, float v, float wk) {
  const FP p1 = fp(f, X - 1, 3), p2 = fp(f, X, 2), p3 = fp(f, X + 1, 2), q = fp(f, X - 2, 2), m = fp(f, X - 1, 2);
  if (stone_on(e, p1) != 0 || s4(e, p1) >= 3 || stone_on(e, p2) != 0) return;
  if (!low_pair_ok(e, dH, dL, v)) return;
  const double bH = group_bonus(e, weight_curve_20, dH);
  const double bL = group_bonus(e, weight_curve_16, dL);
  // With the knee at 5, a side value of 4 counts as 2 and one of 9 as 6.5.
  const float v2 = compress_side(v, 5.0f);
  const double base = bL + bH + v2;
  const int cH = e.color_of_dol[dH];
  const int cL = -cH;
  const int libs = e.dol_face[dL];
  // X is at least 3, so the upper bound is the one that bites: P3 is refused from X = 17 on, close
  // to the far corner. L also needs four liberties for so long a move.
  const bool p3_open = stone_on(e, p3) == 0 && X + 1 >= 3 && X + 1 <= 17 && libs >= 4 && s4(e, p3) == 0;
  const int on_q = stone_on(e, q);
  if (on_q == 0) {
    if (p3_open) return put(map, p3, base * wk);
    if (libs > 3 && s4(e, p2) == 0) return put(map, p2, base * wk);
    if (strong4_of(e, cL, q.x, q.y) >= 2 && s4(e, p2) >= 1) return put(map, m, (base + 3.0) * wk);
    // Few liberties for L together with exactly one strong stone beside Q make the plain move at
    // P1 worth half as much again.
    const double k = libs <= 3 && s4(e, q) == 1 ? 1.5 : 1.0;
    return put(map, p1, base * k * wk);
  }
  if (on_q == cH) {
    const int E = dol_on(e, q);
    const double dvE = e.dol_value2[E];
    // A chain E that is cheap or has status 4 leaves the choice at P1 with the full bonuses. For a
    // dearer one H's bonus is cut to 0.6 or 0.5, and P1 is chosen only if it is among E's killing
    // points.
    if (dvE < 20 || e.dol_status[E] == 4) return put(map, p1, (bL + dvE + bH + v2) * wk);
    if (is_kill_point(e, E, p1)) return put(map, p1, (dvE + 0.6 * bH + bL + v2) * wk);
    return put(map, m, (dvE + 0.5 * bH + bL + v2) * wk);
  }
  const FP t = fp(f, X, 3);
  if (p3_open) return put(map, p3, base * wk);
  if (s4(e, t) != 0) {
    if (libs < 4 || s4(e, p2) != 0) return;
    return put(map, p2, base * wk);
  }
  put(map, t, base * wk);
}

void end_edge_val_11a(GoEngine& e, const EdgeFrame& f, int X, int dH, int dL, MoveMap map, float vH, float vL,
                      float wk) {
  Shape11 k;
  if (!shape_11(e, f, X, dH, dL, vH, vL, &k)) return;
  if (count_colour_cross(e, k.p2.x, k.p2.y, 1) != 0 || count_colour_cross(e, k.p2.x, k.p2.y, -1) != 0) return;
  const FP p1 = k.p1, p2 = k.p2, p3 = k.p3, p4 = k.p4;
  const float vh = k.vh, vl = k.vl;
  const double bH = k.bH, bL = k.bL;
  const int cH = k.cH, cL = -k.cH;
  const FP r = fp(f, X - 2, 2), r2 = fp(f, X - 1, 4), r3 = fp(f, X - 3, 2);
  const int on_r = stone_on(e, r);
  if (on_r == cH) {
    const int E = dol_on(e, r);
    const double value = (bL + e.dol_value2[E] + bH + vh) * wk;
    return put(map, e.dol_face[E] == 2 && e.dol_status[E] < 4 ? p2 : p1, value);
  }
  if (on_r == cL) return put(map, p4, (bL + bH + vh) * wk);
  double s = bL + bH + vh;
  const int on_r2 = stone_on(e, r2);
  if (on_r2 == cH) return;
  if (on_r2 == cL) {
    const int d2 = dol_on(e, r2);
    // A chain with status 4 on (X - 1, 4) adds part of L's side value, limited to doubling: s = 4
    // with 0.3 * vl = 6 gives 8, not 10. A chain with another status adds its own worth instead.
    s = e.dol_status[d2] == 4 ? add_or_double(s, 0.3 * vl) : s + e.dol_value2[d2];
    return put(map, p3, s * wk);
  }
  // At X = 3 this point has a = 0, which is the border, so the range test must come before the
  // stone and strength lookups.
  const int on_r3 = r3.x >= 1 && r3.x <= 19 && r3.y >= 1 && r3.y <= 19 ? stone_on(e, r3) : 0;
  if (on_r3 == cH && e.dol_face[dol_on(e, r3)] >= 3) return put(map, p2, (s + e.dol_value2[dol_on(e, r3)]) * wk);
  const int r3_strong = r3.x >= 1 && r3.x <= 19 && r3.y >= 1 && r3.y <= 19 ? s4(e, r3) : 0;
  if (e.dol_ptr(dH)->safety > 0.94f && r3_strong <= 1) return put(map, p2, add_or_double(s, 0.7 * vl) * wk);
  // The move goes to H's column when H is no safer than L, and beside L otherwise. With s = 10 and
  // vl = 20 this gives 17, while the branch above would give 20 because its 14 exceeds s and only
  // doubles it.
  put(map, e.dol_ptr(dH)->safety <= e.dol_ptr(dL)->safety ? p4 : p1, add_or_double(s, 0.35 * vl) * wk);
}

void end_edge_val_11b(GoEngine& e, const EdgeFrame& f, int X, int dH, int dL, MoveMap map, float vH, float vL,
                      float wk) {
  Shape11 k;
  if (!shape_11(e, f, X, dH, dL, vH, vL, &k)) return;
  const FP p1 = k.p1, p2 = k.p2, p3 = k.p3, p4 = k.p4;
  const float vh = k.vh, vl = k.vl;
  const double bH = k.bH, bL = k.bL;
  const int cH = k.cH, cL = -k.cH;
  const FP r = fp(f, X - 2, 2), r2 = fp(f, X - 1, 4);
  const int on_r2 = stone_on(e, r2);
  // An H stone on (X - 1, 4) ends the valuation before R is looked at.
  if (on_r2 == cH) return;
  const int on_r = stone_on(e, r);
  if (on_r == cH) {
    const int E = dol_on(e, r);
    const double dvE = e.dol_value2[E];
    const double value = (bL + dvE + bH + vh) * wk;
    if (dvE < 20 || e.dol_status[E] == 4) {
      if (on_r2 == cL) return put(map, e.dol_value2[dol_on(e, r2)] > 15 || s4(e, p3) != 1 ? p2 : p3, value);
      if (e.dol_status[E] == 4) return;
      if (is_kill_point(e, E, p4)) return put(map, p4, value);
      return put(map, s8(e, p4) < 2 ? p1 : p2, value);
    }
    // From here E is worth at least 20 and can still be captured. P4 is played only if it has no
    // strong stone around it and kills E; failing both, P2 gets the value with half of H's bonus.
    if (s8(e, p4) != 0) return put(map, p2, value);
    if (is_kill_point(e, E, p4)) return put(map, p4, value);
    return put(map, p2, (0.5 * bH + dvE + bL + vh) * wk);
  }
  if (on_r == cL) {
    const double s = (bL + bH + vh) * 0.7 * wk;
    if (on_r2 == cL) {
      if (s4(e, p3) < 2) return put(map, p3, s);
      if (s4(e, p4) != 0) return;
      return put(map, p4, s);
    }
    if (s4(e, p4) >= 1) {
      if (s4(e, p3) == 1) put(map, p3, s);
      return;
    }
    return put(map, p4, s);
  }
  // R is empty from here on, so half of L's side value comes in as well, limited to doubling the
  // sum.
  const double s = add_or_double(bL + bH + vh, 0.5 * vl) * wk;
  if (on_r2 == cL) {
    if (s4(e, p3) < 2) return put(map, p3, s);
    if (s4(e, p4) != 0) return;
    return put(map, p4, s * 0.5);
  }
  put(map, s4(e, p4) >= 1 ? p2 : p4, s);
}

namespace {

// The common value of generator 12's two series, or a negative value when the shape fails.
double val_12(GoEngine& e, const EdgeFrame& f, int X, int dH, int dL, float v, float wk) {
  const FP p1 = fp(f, X - 1, 3), p2 = fp(f, X - 1, 2);
  if (!low_pair_ok(e, dH, dL, v)) return -1;
  if (s4(e, p1) != 0 || s8(e, p2) != 0) return -1;
  // Generator 12 has already dropped points with more than two strong stones around P1; this also
  // drops those where H's colour has exactly two.
  if (strong8_of(e, e.color_of_dol[dH], p1.x, p1.y) == 2) return -1;
  const double bH = group_bonus(e, weight_curve_21, dH);
  const double bL = group_bonus(e, weight_curve_16, dL);
  // A side value of 10 becomes 6 after the knee at 8 and then 7.8, before the bonuses and the
  // weight.
  return (compress_side(v, 8.0f) * 1.3 + bL + bH) * wk;
}

}  // namespace

void end_edge_val_12a(GoEngine& e, const EdgeFrame& f, int X, int dH, int dL, MoveMap map, float v, float wk) {
  const double s = val_12(e, f, X, dH, dL, v, wk);
  if (s < 0) return;
  // With L's colour also on the second line below L, the move goes to the second line; otherwise
  // it stays on the third.
  const bool below_l = stone_on(e, fp(f, X - 3, 2)) == e.color_of_dol[dL];
  put(map, below_l ? fp(f, X - 1, 2) : fp(f, X - 1, 3), s);
}

void end_edge_val_12b(GoEngine& e, const EdgeFrame& f, int X, int dH, int dL, MoveMap map, float v, float wk) {
  const double s = val_12(e, f, X, dH, dL, v, wk);
  if (s < 0) return;
  const FP p1 = fp(f, X - 1, 3), p2 = fp(f, X - 1, 2), p4 = fp(f, X, 2);
  // P4 under H is the first choice but needs all eight points around it free of strong stones.
  // After that the strength around P1 decides between P2 and P1.
  put(map, s8(e, p4) == 0 ? p4 : (s8(e, p1) < 2 ? p2 : p1), s);
}

// Runs the scan twice, first with H as the mover's stone (8a) and then as the enemy's (8b). Both
// write by maximum into the same map, so a point reached by several shapes or frames keeps its
// largest value.
void end_edge_gen_8(GoEngine& e, MoveMap map, float w) {
  const float wk = w * 75.0f;
  for (int own : {e.cur_side, -e.cur_side})
    scan(e, {-1, -2, 2, 3, 18}, own, [&](const EdgeFrame& f, int X, int dH, int dL) {
      if (f.at(e, X - 1, 3) != 0) return;
      const float v = static_cast<float>(f.up(e, X + 1, e.color_of_dol[dH]));
      (own == e.cur_side ? end_edge_val_8a : end_edge_val_8b)(e, f, X, dL, dH, map, v, wk);
    });
}

void end_edge_gen_9(GoEngine& e, MoveMap map, float w) {
  const float wk = w * 75.0f;
  for (int own : {e.cur_side, -e.cur_side})
    scan(e, {-1, -3, 2, 4, 19}, own, [&](const EdgeFrame& f, int X, int dH, int dL) {
      if (f.at(e, X - 2, 3) != 0) return;
      const float v = static_cast<float>(f.up(e, X, e.color_of_dol[dH]));
      (own == e.cur_side ? end_edge_val_9a : end_edge_val_9b)(e, f, X, dL, dH, map, v, wk);
    });
}

void end_edge_gen_10(GoEngine& e, MoveMap map, float w) {
  const float wk = w * 75.0f;
  for (int own : {e.cur_side, -e.cur_side})
    scan(e, {-1, -2, 3, 3, 18}, own, [&](const EdgeFrame& f, int X, int dH, int dL) {
      const float v = static_cast<float>(f.up(e, X, e.color_of_dol[dH]));
      (own == e.cur_side ? end_edge_val_10a : end_edge_val_10b)(e, f, X, dH, dL, map, v, wk);
    });
}

void end_edge_gen_11(GoEngine& e, MoveMap map, float w) {
  const float wk = w * 75.0f;
  for (int own : {e.cur_side, -e.cur_side})
    scan(e, {0, -2, 3, 3, 18}, own, [&](const EdgeFrame& f, int X, int dH, int dL) {
      if (e.strong8_both[f.x(X - 1, 2)][f.y(X - 1, 2)] > 2) return;
      const float vH = static_cast<float>(f.up(e, X, e.color_of_dol[dH]));
      // The two sides are measured away from the gap: H's from X towards larger a, L's from X - 2
      // towards smaller a.
      const float vL = static_cast<float>(f.down(e, X - 2, e.color_of_dol[dL]));
      (own == e.cur_side ? end_edge_val_11a : end_edge_val_11b)(e, f, X, dH, dL, map, vH, vL, wk);
    });
}

void end_edge_gen_12(GoEngine& e, MoveMap map, float w) {
  const float wk = w * 75.0f;
  for (int own : {e.cur_side, -e.cur_side})
    scan(e, {0, -3, 3, 4, 18}, own, [&](const EdgeFrame& f, int X, int dH, int dL) {
      if (e.strong8_both[f.x(X - 1, 3)][f.y(X - 1, 3)] > 2) return;
      const float v = static_cast<float>(f.up(e, X, e.color_of_dol[dH]));
      (own == e.cur_side ? end_edge_val_12a : end_edge_val_12b)(e, f, X, dH, dL, map, v, wk);
    });
}

}  // namespace tavik
