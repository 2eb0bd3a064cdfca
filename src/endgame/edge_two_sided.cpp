// The two-sided edge shapes: two opposing stones on the same line, valued from both sides.
#include <algorithm>

#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "endgame/edge_shapes.h"
#include "groups/weight_curves.h"
#include "tactics/hogu.h"

namespace tavik {
namespace {

// The chain on (a, l) of the frame.
int dol_at(const GoEngine& e, const EdgeFrame& f, int a, int l) { return e.dol_pan[f.x(a, l)][f.y(a, l)]; }

// The far-zone test: a small group of the colour not held by own must reach
// the point beyond it with its zone, when that point is on the board.
bool far_zone_ok(GoEngine& e, const EdgeFrame& f, int own, int dA, int dB, int b_far, int a_far, int line) {
  const int cA = e.color_of_dol[dA];
  const int cB = e.color_of_dol[dB];
  if (cA == own) {
    const int m = e.mal_dol[dB];
    if (e.mal_stones[m] < 4 && b_far >= 1 && b_far <= 19 && e.mal_ptr(m)->zone[f.x(b_far, line)][f.y(b_far, line)] == 0)
      return false;
  }
  if (cB == own) {
    const int m = e.mal_dol[dA];
    if (e.mal_stones[m] < 4 && a_far >= 1 && a_far <= 19 && e.mal_ptr(m)->zone[f.x(a_far, line)][f.y(a_far, line)] == 0)
      return false;
  }
  return true;
}

// The one-point gap valued on line `line` (2 for line-3 stones, 3 for line-4 stones).
void one_point_gap(GoEngine& e, const EdgeFrame& f, int X, int dA, int dB, MoveMap map, float vA, float vB, float wk,
                   int line) {
  const int own = e.cur_side;
  if (!settled_dol(e, dA, 0.15f) || !settled_dol(e, dB, 0.15f)) return;
  if (!far_zone_ok(e, f, own, dA, dB, X + 5, X - 7, line)) return;
  double s = group_bonus(e, weight_curve_16, dA) + group_bonus(e, weight_curve_16, dB);
  int ma = 0;
  if (e.color_of_dol[dA] != own) {
    s = capped_add(s + vA, vB, 4, 7);
    ma = X - 2;
  } else {
    s = capped_add(s + vB, vA, 4, 7);
    ma = X;
  }
  if (e.strong8_both[f.x(ma, line)][f.y(ma, line)] >= 2) s *= 0.7;
  write_max(map, f, X - 1, line, s * wk);
}

// The shape test and call of a two-sided generator over the four edges.
using TwoSidedValue = void (*)(GoEngine&, const EdgeFrame&, int, int, int, MoveMap, float, float, float);
struct TwoSided {
  int line;     // the line of A and B
  int gap;      // B at X, A at X - gap
  int from, to;  // the scan range
  int sa_off, sb_off;
  TwoSidedValue value;
  float k;
};

// Whether the shape's own cell tests hold at X.
bool two_sided_cells(const GoEngine& e, const EdgeFrame& f, int gen, int X) {
  switch (gen) {
    case 3: return f.at(e, X - 1, 2) == 0 && f.at(e, X, 2) == 0;
    case 4: return f.at(e, X - 1, 2) == 0 && e.strong4_both[f.x(X - 1, 2)][f.y(X - 1, 2)] == 0;
    case 5:
      return e.strong4_both[f.x(X - 2, 2)][f.y(X - 2, 2)] == 0 && e.strong4_both[f.x(X - 1, 2)][f.y(X - 1, 2)] == 0;
    case 6: return f.at(e, X - 1, 3) == 0 && e.strong8_both[f.x(X - 1, 3)][f.y(X - 1, 3)] == 2;
    case 7:
      return e.strong4_both[f.x(X - 2, 3)][f.y(X - 2, 3)] == 0 && e.strong4_both[f.x(X - 1, 3)][f.y(X - 1, 3)] == 0;
  }
  return false;
}

void run_two_sided(GoEngine& e, MoveMap map, float w, int gen, const TwoSided& g) {
  const float wk = w * g.k;
  for (const EdgeFrame& f : kEdgeFrames4)
    for (int X = g.from; X <= g.to; ++X) {
      const int a = f.at(e, X - g.gap, g.line);
      if (a == 0 || f.at(e, X, g.line) != -a) continue;
      if (!two_sided_cells(e, f, gen, X)) continue;
      const int dA = dol_at(e, f, X - g.gap, g.line);
      const int dB = dol_at(e, f, X, g.line);
      const float vA = static_cast<float>(f.down(e, X + g.sa_off, a));
      const float vB = static_cast<float>(f.up(e, X + g.sb_off, -a));
      g.value(e, f, X, dA, dB, map, vA, vB, wk);
    }
}

// The result code of one side's hane read (see end_edge_val_3); -2 when a trial stone was refused.
int hane_code(GoEngine& e, const EdgeFrame& f, int dS, int dT, float vS, int q_a, int p_a, int mine_a, int other_a) {
  const int cS = e.color_of_dol[dS];
  const int cT = e.color_of_dol[dT];
  const int qx = f.x(q_a, 2), qy = f.y(q_a, 2);
  if (vS < 0.5f && e.pan[qx][qy] == cS) return -1;
  const int mx = f.x(mine_a, 2), my = f.y(mine_a, 2);      // the hane point below this side's stone
  const int ox = f.x(other_a, 2), oy = f.y(other_a, 2);    // the point below the other stone
  const int px = f.x(p_a, 3), py = f.y(p_a, 3);            // the point beside this side's stone on line 3
  const bool first = fmake_do_twin(e, mx, my, dT, cT, kSlotTrial);
  const bool second = first && fmake_do_twin(e, qx, qy, dS, cS, kSlotTrialSeqFirst + 1);
  int r = -2;
  if (second) {
    if (e.pan[px][py] != cS && !is_hogu(e, cS, px, py)) {
      const int dq = e.dol_pan[qx][qy];
      if (e.dol_stones[dS] == 1 && dq > 0 && e.dol_stones[dq] == 1) {
        r = 3;
      } else if (!is_hogu(e, cT, ox, oy)) {
        if (e.strong8_both[qx][qy] == 1) {
          const int libs = e.dol_face[dS];
          r = (libs == 2 || (libs == 3 && e.dol_ptr(dS)->safety < 0.85f)) ? 1 : 0;
        } else {
          r = 0;
        }
      } else {
        r = 2;
      }
    } else {
      r = is_hogu(e, cT, ox, oy) ? 2 : 0;
    }
  }
  recover(e, qx, qy, kSlotTrialSeqFirst + 1);
  recover(e, mx, my, kSlotTrial);
  return r;
}

// The enemy side's part of the hane value.
double enemy_part(double v, double b, int r) {
  switch (r) {
    case 3: return (b + v) * 1.7;
    case 2: return b + v;
    case 1: return std::min(0.75 * v, 30.0);
    case 0: return std::min(0.5 * v, 20.0);
    default: return std::min(b, 20.0);
  }
}

// The own side's part of the hane value.
double own_part(double v, double b, int r) {
  const double t = std::min(v, 25.0);
  switch (r) {
    case 3: return std::min(t * 1.7, 25.0) + b * 1.7;
    case 2: return t + b;
    case 1: return std::min(0.75 * t, 30.0);
    case 0: return std::min(0.5 * t, 20.0);
    default: return std::min(b, 20.0);
  }
}

}  // namespace

void end_edge_val_4(GoEngine& e, const EdgeFrame& f, int X, int dA, int dB, MoveMap map, float vA, float vB, float wk) {
  one_point_gap(e, f, X, dA, dB, map, vA, vB, wk, 2);
}

void end_edge_val_6(GoEngine& e, const EdgeFrame& f, int X, int dA, int dB, MoveMap map, float vA, float vB, float wk) {
  one_point_gap(e, f, X, dA, dB, map, vA, vB, wk, 3);
}

void end_edge_val_5(GoEngine& e, const EdgeFrame& f, int X, int dA, int dB, MoveMap map, float vA, float vB, float wk) {
  const int own = e.cur_side;
  if (!settled_dol(e, dA, 0.15f) || !settled_dol(e, dB, 0.15f)) return;
  if (!far_zone_ok(e, f, own, dA, dB, X + 4, X - 7, 2)) return;
  double s = group_bonus(e, weight_curve_16, dA) + group_bonus(e, weight_curve_16, dB);
  int pa = 0;
  if (e.color_of_dol[dA] != own) {
    s = capped_add(s + vA + 3, vB, 5, 8);
    pa = X - 2;
  } else {
    s = capped_add(s + vB + 3, vA, 5, 8);
    pa = X - 1;
  }
  write_max(map, f, pa, 2, s * wk);
}

void end_edge_val_7(GoEngine& e, const EdgeFrame& f, int X, int dA, int dB, MoveMap map, float vA, float vB, float wk) {
  const int own = e.cur_side;
  const int cA = e.color_of_dol[dA];
  const int cB = e.color_of_dol[dB];
  const int p1 = f.at(e, X - 3, 2);
  const int p4 = f.at(e, X, 2);
  if (p1 == cB || p4 == cA) return;
  if (!settled_dol(e, dA, 0.15f) || !settled_dol(e, dB, 0.15f)) return;
  if (!far_zone_ok(e, f, own, dA, dB, X + 5, X - 8, 3)) return;
  double s = group_bonus(e, weight_curve_16, dA) + group_bonus(e, weight_curve_16, dB);
  if (cA != own)
    s = capped_add(s + vA, vB, 4, 7);
  else
    s = capped_add(s + vB, vA, 4, 7);
  s *= wk;
  const float safA = e.dol_ptr(dA)->safety;
  const float safB = e.dol_ptr(dB)->safety;
  // The point: P1 (X-3, 2), P2 (X-2, 3), P3 (X-1, 3), P4 (X, 2).
  int pa = 0, pl = 0;
  auto P = [&](int n) {
    static constexpr int kA[5] = {0, -3, -2, -1, 0};
    static constexpr int kL[5] = {0, 2, 3, 3, 2};
    pa = X + kA[n], pl = kL[n];
  };
  if (cA != own) {
    if (p4 != cB) {
      if (p1 == cA) P(3);
      else if (safB + 0.1f < safA) P(3);
      else P(2);
    } else {
      P(e.strong4_both[f.x(X - 3, 2)][f.y(X - 3, 2)] != 0 ? 2 : 1);
    }
  } else {
    if (p1 == cA) P(e.strong4_both[f.x(X, 2)][f.y(X, 2)] != 0 ? 3 : 4);
    else if (p4 != cB) P(safA + 0.1f < safB ? 2 : 3);
    else P(2);
  }
  write_max(map, f, pa, pl, s);
}

void end_edge_val_3(GoEngine& e, const EdgeFrame& f, int X, int dA, int dB, MoveMap map, float vA, float vB, float wk) {
  const int own = e.cur_side;
  const int cA = e.color_of_dol[dA];
  const int cB = e.color_of_dol[dB];
  if (!settled_dol(e, dA, 0.3f) || !settled_dol(e, dB, 0.3f)) return;
  if (strong4_of(e, cB, f.x(X - 1, 2), f.y(X - 1, 2)) != 0) return;
  if (strong4_of(e, cA, f.x(X, 2), f.y(X, 2)) != 0) return;
  if (vA < 0.5f && vB < 0.5f) return;
  // A's side: B's hane at P2 (X-1, 2), A's answer at QA (X-2, 2); P1 (X-2, 3); P3 (X, 2).
  const int rA = hane_code(e, f, dA, dB, vA, X - 2, X - 2, X - 1, X);
  if (rA == -2) return;
  // B's side, the mirror image: A's hane at P3, B's answer at QB (X+1, 2); P4 (X+1, 3); P2.
  const int rB = hane_code(e, f, dB, dA, vB, X + 1, X + 1, X, X - 1);
  if (rB == -2) return;
  const double bA = group_bonus(e, weight_curve_16, dA);
  const double bB = group_bonus(e, weight_curve_16, dB);
  const bool own_b = cB == own;
  const double E = own_b ? enemy_part(vA, bA, rA) : enemy_part(vB, bB, rB);
  const double O = own_b ? own_part(vB, bB, rB) : own_part(vA, bA, rA);
  const int own_code = own_b ? rB : rA;
  double s = E + O;
  if (own_code == 1) s *= 0.8;
  if (own_code == 0) s *= 0.6;
  s *= wk;
  const int p1 = f.at(e, X - 2, 3);
  const int p4 = f.at(e, X + 1, 3);
  int pa = 0;  // P2 is (X-1, 2), P3 is (X, 2)
  if (own_b) {
    if (rA == -1) pa = X;
    else if (rA >= 1) pa = X - 1;
    else if (p1 == 0) pa = X;
    else if (rB != 3) pa = X - 1;
    else pa = vA >= 3.0f ? X - 1 : X;
  } else {
    if (rB == -1 || (rB == 0 && p4 == 0)) pa = X - 1;
    else if (e.dol_face[dA] > 2) pa = X;
    else pa = count_safe_square3(e, f.x(X - 1, 2), f.y(X - 1, 2), cA) <= 1 ? X - 1 : X;
  }
  write_max(map, f, pa, 2, s);
}

void end_edge_gen_3(GoEngine& e, MoveMap map, float w) {
  run_two_sided(e, map, w, 3, {3, 1, 3, 18, -2, 1, end_edge_val_3, 75.0f});
}
void end_edge_gen_4(GoEngine& e, MoveMap map, float w) {
  run_two_sided(e, map, w, 4, {3, 2, 4, 18, -2, 0, end_edge_val_4, 75.0f});
}
void end_edge_gen_5(GoEngine& e, MoveMap map, float w) {
  run_two_sided(e, map, w, 5, {3, 3, 5, 19, -3, 0, end_edge_val_5, 75.0f});
}
void end_edge_gen_6(GoEngine& e, MoveMap map, float w) {
  run_two_sided(e, map, w, 6, {4, 2, 4, 18, -2, 0, end_edge_val_6, 50.0f});
}
void end_edge_gen_7(GoEngine& e, MoveMap map, float w) {
  run_two_sided(e, map, w, 7, {4, 3, 5, 18, -3, 0, end_edge_val_7, 50.0f});
}

}  // namespace tavik
