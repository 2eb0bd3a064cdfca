// Two older edge generators: the first-line point next to an enemy
// first-line stone under an own line-2 stone, confirmed by reading, and the
// first-line points under two opposing line-2 stones side by side.
#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trace.h"
#include "board/trial.h"
#include "endgame/edge_frame.h"
#include "endgame/unwired.h"
#include "tactics/hogu.h"
#include "tactics/search.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"
#include "tactics/status.h"

namespace tavik {
namespace {

// The save slot of the legality probe of generator 16.
constexpr int kSlotEdgeProbe = 40;

// Whether the chain's group is a lone chain of fewer than 4 stones.
bool small_lone_group(const GoEngine& e, int d) {
  const int m = e.mal_dol[d];
  return m <= 0 || (e.mal_dol_count[m] == 1 && e.mal_stones[m] < 4);
}

// Whether the chain is captured with colour moving first (relevance marked first when asked).
bool captured(GoEngine& e, int d, int colour, int mode, bool mark) {
  if (d <= 0) return false;
  if (mark) mark_related_dols(e, d);
  search_dol(e, d, colour, mode, 0);
  return e.search_result == kSearchDies;
}

// The chain's status as read_dol_status (mode 1, no lists) finds it; its status word is put back.
int read_status_kept(GoEngine& e, int d) {
  if (d <= 0) return 4;
  const int keep = e.dol_status[d];
  read_dol_status(e, d, 1, 0);
  const int s = e.dol_status[d];
  e.dol_status[d] = keep;
  return s;
}

// Whether an own stone stands on P3, or two strong own stones and no strong enemy stone beside it.
bool p3_holds(GoEngine& e, int own, int x, int y) {
  return e.pan[x][y] == own || (strong4_of(e, own, x, y) >= 2 && strong4_of(e, -own, x, y) == 0);
}

}  // namespace

void end_edge_gen_15(GoEngine& e, MoveMap map, float w) {
  const int own = e.cur_side, enemy = -own;
  const float W = 75 * w;
  // A mirrored frame walks towards smaller a: its X = 3..18 are the a = 17..2 of the down cases.
  for (const EdgeFrame& f : kEdgeFrames8)
    for (int X = 3; X <= 18; ++X) {
      if (f.at(e, X - 1, 1) != enemy || f.at(e, X - 1, 2) != own || f.at(e, X, 1) != 0) continue;
      const int E = e.dol_pan[f.x(X - 1, 1)][f.y(X - 1, 1)];
      const int O = e.dol_pan[f.x(X - 1, 2)][f.y(X - 1, 2)];
      const float sv = static_cast<float>(f.up(e, X + 1, own));
      end_jjj(e, f.x(X, 1), f.y(X, 1), f.x(X, 2), f.y(X, 2), f.x(X + 1, 2), f.y(X + 1, 2), E, O, map, sv, W);
    }
}

void end_jjj(GoEngine& e, int p1x, int p1y, int p2x, int p2y, int p3x, int p3y, int E, int O, MoveMap map, float sv,
             float W) {
  const int own = e.cur_side, enemy = -own;
  if (e.dol_status[E] != 4 || small_lone_group(e, E) || small_lone_group(e, O)) return;
  for (int d : {E, O}) {
    const MalRecord* g = e.mal_ptr(e.mal_dol[d]);
    if (g->saf < 0.3f || g->gung < 8.0f) return;
  }
  if (e.pan[p2x][p2y] == enemy) return;
  if (is_hogu_edge(e, enemy, p1x, p1y) || is_hogu_edge(e, own, p1x, p1y)) return;
  // D: the first-line point beyond P1, one step as from P2 to P3.
  const int dx = p1x + (p3x - p2x), dy = p1y + (p3y - p2y);
  const int pd = dx >= 1 && dx <= 19 && dy >= 1 && dy <= 19 ? e.pan[dx][dy] : 0;
  const bool p2_own = e.pan[p2x][p2y] == own;
  const double dvE = e.dol_value2[E];
  if (p2_own || (e.pan[p3x][p3y] == own && pd != enemy)) {
    fmake_do(e, p1x, p1y, O, own, kSlotTrial);
    const bool took = captured(e, E, own, 2, true);
    recover(e, p1x, p1y, kSlotTrial);
    if (e.pan[p3x][p3y] != 0) sv = 8.0f;
    const bool held = p2_own && e.dol_face[O] >= 3 && p3_holds(e, own, p3x, p3y);
    double v;
    if (took) {
      v = sv + std::min(dvE, static_cast<double>(sv));
      if (held) v *= 0.5;
    } else if (held) {
      v = 2.0;
    } else if (p2_own && e.dol_face[E] == 2 && e.dol_face[O] >= 3) {
      v = 4.0;
    } else {
      v = sv;
    }
    return write_max(map, p1x, p1y, v * W);
  }
  // The escape point A of an enemy chain of two liberties, or the capture that gives it more.
  int ax = 0, ay = 0;
  const bool two = e.dol_face[E] == 2;
  if (two) {
    find_dol_free_side_point(e, E, 2);
    for (int i = 1; i <= e.point_list.count && i <= 2; ++i)
      if (e.point_list.x[i] != p1x || e.point_list.y[i] != p1y) ax = e.point_list.x[i], ay = e.point_list.y[i];
    if (e.dol_dansu[E][0] > 0) {
      const int n = make_face1(e, enemy, ax, ay);
      int cx = 0, cy = 0;
      get_one_face(e, e.dol_dansu[E][1], &cx, &cy);
      fmake_do(e, cx, cy, E, enemy, kSlotTrial);
      const int m = e.dol_face[E];
      recover(e, cx, cy, kSlotTrial);
      if (m >= n) ax = cx, ay = cy;
    }
  }
  // A lone enemy stone against an own chain of two liberties.
  if (e.dol_stones[E] == 1 && two && e.dol_face[O] == 2) {
    fmake_do(e, p1x, p1y, O, own, kSlotTrial);
    if (!is_hogu(e, own, p2x, p2y)) {
      fmake_do(e, p2x, p2y, E, enemy, kSlotTrialSeqFirst);
      fmake_do(e, ax, ay, O, own, kSlotTrialSeqFirst + 1);
      const bool lost = captured(e, O, enemy, 2, true);
      recover(e, ax, ay, kSlotTrialSeqFirst + 1);
      recover(e, p2x, p2y, kSlotTrialSeqFirst);
      recover(e, p1x, p1y, kSlotTrial);
      const double v = (0.25 * e.dol_value2[O] + sv) * W;
      return lost ? write_max(map, p2x, p2y, v) : write_max(map, p1x, p1y, v);
    }
    recover(e, p1x, p1y, kSlotTrial);
  }
  // Three readings: can the enemy capture the hane, can the own side capture E, and is E safe anyway.
  constexpr int kSlotEscape = kSlotTrialSeqFirst + 2;
  if (two) fmake_do(e, ax, ay, E, enemy, kSlotEscape);
  int f1 = 0, f2 = 0, f3 = 0;
  fmake_do(e, p1x, p1y, O, own, kSlotTrial);
  if (e.pan[p1x][p1y] == own && captured(e, e.dol_pan[p1x][p1y], enemy, 2, false)) {
    f1 = 1;
  } else if (!is_hogu(e, own, p2x, p2y) && pd == 0 && dx >= 1 && dx <= 19 && dy >= 1 && dy <= 19) {
    fmake_do(e, p2x, p2y, E, enemy, kSlotTrialSeqFirst);
    fmake_do(e, dx, dy, O, own, kSlotTrialSeqFirst + 1);
    f1 = captured(e, O, enemy, 1, true) ? 1 : 0;
    recover(e, dx, dy, kSlotTrialSeqFirst + 1);
    recover(e, p2x, p2y, kSlotTrialSeqFirst);
  }
  fmake_do(e, p2x, p2y, O, own, kSlotTrialSeqFirst);
  f2 = captured(e, E, own, 2, true) ? 1 : 0;
  recover(e, p2x, p2y, kSlotTrialSeqFirst);
  recover(e, p1x, p1y, kSlotTrial);
  if (two) recover(e, ax, ay, kSlotEscape);
  if (e.dol_face[E] > 2) {
    f3 = 1;
  } else if (e.dol_stones[E] == 1 && two && strong4_of(e, enemy, ax, ay) == 3) {
    e.found_count = 0;
    side_dol_cross(e, enemy, ax, ay);
    bool short_other = false;
    for (int i = 1; i <= e.found_count; ++i)
      short_other = short_other || (e.found_list[i] != E && e.dol_face[e.found_list[i]] <= 2);
    f3 = short_other ? 0 : 1;
  }
  const double m2 = sv + std::min(dvE, static_cast<double>(sv));
  if (f3 == 0 && f1 == 0 && f2 == 1) return debug_trace("error in end jjj");
  if (f3 == 1 && f1 == 1) {
    if (e.dol_stones[E] == 1) return write_max(map, p2x, p2y, sv * W);
    return write_max(map, p3x, p3y, sv * W);
  }
  const double v = (f1 == 0 && f2 == 0 && f3 == 0) || f2 == 1 ? m2 : sv;
  write_max(map, p1x, p1y, v * W);
}

bool end_edge_gate_16(GoEngine& e, int A, int B) {
  if (e.dol_status[A] != 4 || e.dol_status[B] != 4 || small_lone_group(e, A) || small_lone_group(e, B)) return false;
  for (int d : {A, B}) {
    const MalRecord* g = e.mal_ptr(e.mal_dol[d]);
    const float need = e.color_of_dol[d] == e.cur_side ? 0.5f : 0.6f;
    if (g->saf < need || g->gung < 10.0f) return false;
  }
  return true;
}

namespace {

// One side of generator 16's shape: chain X on line 2 at along coordinate ax (the other chain
// Y beside it), o the outward step (-1 for A, +1 for B).
struct Gen16Side {
  const EdgeFrame& f;
  int X, Y, cX, cY, ax, o;
  int at(GoEngine& e, int k, int l) const { return f.at(e, ax + k * o, l); }
  bool border(int k) const { return ax + k * o <= 0 || ax + k * o >= 20; }
  int chain(GoEngine& e, int k, int l) const { return e.dol_pan[f.x(ax + k * o, l)][f.y(ax + k * o, l)]; }
};

// The threat to X's side: 1 when the side counts as closed; the side value grows by what a short X is worth.
int side_threat(GoEngine& e, const Gen16Side& s, double* sv, int* t) {
  *t = 0;
  if (s.border(1)) return 1;
  const int c1 = s.at(e, 1, 1);
  if (c1 == s.cX && e.dol_face[s.chain(e, 1, 1)] >= 2) return 1;
  if (c1 == s.cY && e.dol_face[s.chain(e, 1, 1)] == 1) return 1;
  if (e.dol_face[s.X] == 2) {
    *sv += e.dol_value2[s.X];
    *t = 2;
    return 0;
  }
  // The other colour's stone under X.
  const int ux = s.f.x(s.ax, 1), uy = s.f.y(s.ax, 1);
  if (fmake_do(e, ux, uy, s.Y, s.cY, kSlotTrial) && e.dol_face[s.X] == 2) {
    const int st = read_status_kept(e, s.X);
    if (st <= 2) *sv += e.dol_value2[s.X], *t = 1;
    else if (st == 3) *sv += 0.5 * e.dol_value2[s.X];
  }
  recover(e, ux, uy, kSlotTrial);
  return 0;
}

// Whether X's side is closed by the shape beyond it and by reading; *sv may be halved.
int side_closed(GoEngine& e, const Gen16Side& s, int t, double* sv, int bx, int by, int axp, int ayp) {
  // bx, by: the point under B; axp, ayp: the point under A.
  int fx = 0;
  bool to_52 = false;
  const bool applies = t != 2 && s.at(e, 1, 1) == 0;
  if (applies) {
    const int c12 = s.at(e, 1, 2);
    if (c12 == s.cX) {
      const int c21 = s.at(e, 2, 1);
      if (s.border(2) || c21 == s.cX) fx = 1;
      else if (c21 == 0 && t == 0) fx = 1;
      else to_52 = true;
    } else if (c12 == 0) {
      if (s.at(e, 2, 2) == s.cY) to_52 = true;
      else if (((s.at(e, 1, 3) == s.cX && e.dol_face[s.X] >= 3) || s.at(e, 2, 2) == s.cX) && t == 0) fx = 1;
      else to_52 = true;
    } else {
      if (e.dol_face[s.chain(e, 1, 2)] == 1) fx = 1;
      else to_52 = true;
    }
  }
  if (fx == 0 && to_52 && e.dol_face[s.X] >= 4) {
    const int c12 = s.at(e, 1, 2);
    if (c12 == s.cX) {
      const bool strong_y = s.at(e, 2, 1) == s.cY && e.dol_face[s.chain(e, 2, 1)] >= 3;
      if (!(strong_y && e.hogu_face[s.X] == 4)) fx = 1;
    } else if (c12 == 0) {
      if (s.at(e, 2, 2) == s.cX) fx = 1;
    } else if (e.dol_face[s.chain(e, 1, 2)] == 1) {
      fx = 1;
    }
    if (fx == 0 && e.hogu_face[s.X] > 4 && e.mal_ptr(e.mal_dol[s.X])->p_saf > 0.75f) {
      // The other colour takes both first-line points; can X's colour still live beyond?
      const int uyx = s.f.x(s.ax - s.o, 1), uyy = s.f.y(s.ax - s.o, 1);  // under Y
      const int uxx = s.f.x(s.ax, 1), uxy = s.f.y(s.ax, 1);             // under X
      fmake_do(e, uyx, uyy, s.Y, s.cY, kSlotTrial);
      fmake_do(e, uxx, uxy, s.Y, s.cY, kSlotTrialSeqFirst + 2);
      const int px = s.f.x(s.ax + s.o, 1), py = s.f.y(s.ax + s.o, 1);
      if (!is_illegal_point(e, px, py, s.cX)) {
        fmake_do(e, px, py, s.X, s.cX, kSlotEdgeProbe);
        if (e.dol_face[s.Y] > 2 && e.pan[px][py] == s.cX && read_status_kept(e, e.dol_pan[px][py]) == 4) fx = 1;
        recover(e, px, py, kSlotEdgeProbe);
      }
      recover(e, uxx, uxy, kSlotTrialSeqFirst + 2);
      recover(e, uyx, uyy, kSlotTrial);
    }
  }
  if (fx == 0 && e.dol_face[s.X] >= 3 && e.dol_face[s.Y] <= 3) {
    // B's colour under B first, then A's colour under A; Y is read.
    const int cB = s.o > 0 ? s.cX : s.cY, cA = -cB;
    const int dB = s.o > 0 ? s.X : s.Y, dA = s.o > 0 ? s.Y : s.X;
    fmake_do(e, bx, by, dB, cB, kSlotTrial);
    fmake_do(e, axp, ayp, dA, cA, kSlotTrialSeqFirst + 2);
    const int st = read_status_kept(e, s.Y);
    if (st <= 2) fx = 1;
    else if (st == 3) *sv *= 0.5;
    recover(e, axp, ayp, kSlotTrialSeqFirst + 2);
    recover(e, bx, by, kSlotTrial);
  }
  return fx;
}

}  // namespace

double gen16_side_figure(double s) { return s > 6 ? s - 3 : s / 2; }

void end_edge_gen_16(GoEngine& e, MoveMap map, float w) {
  const double W = 30.0 * w;
  const EdgeFrame* pairs[2][2] = {{&kEdgeFrames4[0], &kEdgeFrames4[1]}, {&kEdgeFrames4[2], &kEdgeFrames4[3]}};
  for (auto& pair : pairs)
    for (int a = 2; a <= 19; ++a)
      for (const EdgeFrame* fp : pair) {
        const EdgeFrame& f = *fp;
        const int cA = f.at(e, a - 1, 2), cB = f.at(e, a, 2);
        if (cA == 0 || cB != -cA) continue;
        const int A = e.dol_pan[f.x(a - 1, 2)][f.y(a - 1, 2)], B = e.dol_pan[f.x(a, 2)][f.y(a, 2)];
        if (!end_edge_gate_16(e, A, B) || f.at(e, a - 1, 1) != 0 || f.at(e, a, 1) != 0) continue;
        const int a1x = f.x(a - 1, 1), a1y = f.y(a - 1, 1), b1x = f.x(a, 1), b1y = f.y(a, 1);
        double sA = gen16_side_figure(f.down(e, a - 2, cA)), sB = gen16_side_figure(f.up(e, a + 1, cB));
        const Gen16Side sa{f, A, B, cA, cB, a - 1, -1};
        const Gen16Side sb{f, B, A, cB, cA, a, 1};
        int tA = 0, tB = 0;
        int fA = side_threat(e, sa, &sA, &tA);
        int fB = side_threat(e, sb, &sB, &tB);
        if (fA == 0) fA = side_closed(e, sa, tA, &sA, b1x, b1y, a1x, a1y);
        if (fB == 0) fB = side_closed(e, sb, tB, &sB, b1x, b1y, a1x, a1y);
        double vA = sA * W, vB = sB * W;
        vA = fA == 1 ? 0.0 : std::max(vA, 500.0);
        vB = fB == 1 ? 0.0 : std::max(vB, 500.0);
        if (cA == e.cur_side && fB != 1) write_max(map, b1x, b1y, fA == 1 ? 0.5 * vB : vB + std::min(0.3 * vA, vB));
        if (cB == e.cur_side && fA != 1) write_max(map, a1x, a1y, fB == 1 ? 0.5 * vA : vA + std::min(0.3 * vB, vA));
      }
}

}  // namespace tavik
