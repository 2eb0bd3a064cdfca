// The cell accessors through which the cut and cut-defence shapes read their
// window, named as the shapes are written: P the board value, D the chain,
// L, N, H, S, ST, V2 that chain's liberties, stones, liberties with tiger's
// mouths, safety, status and second value, O8, O4, E8, E4 the strong-stone
// counts, OC, EC the strength classes, T the answer-capture exchange and CE,
// CV the cut valuations recorded into the rule's map.
#pragma once

#include "board/engine.h"
#include "shapes/split_values.h"
#include "shapes/window.h"
#include "shapes/window_trials.h"

namespace tavik {

struct CutNotation {
  GoEngine& e;
  const ShapeWindow* w;
  int o;   // the own colour of the window
  int en;  // the enemy colour
  int (*map)[20];
  CutPlanes planes;  // what the valuations take as own and enemy planes

  int P(int c) const { return w->pan[c]; }
  bool on(int c) const { return w->pan[c] > -10; }
  int D(int c) const { return w->dol[c]; }
  // Whether d names a chain record (off-board cells hold a large id).
  static bool real(int d) { return d > 0 && d < kDolCap; }
  int L(int c) const { return real(D(c)) ? e.dol_face[D(c)] : 0; }
  int N(int c) const { return real(D(c)) ? e.dol_stones[D(c)] : 0; }
  int H(int c) const { return real(D(c)) ? e.hogu_face[D(c)] : 0; }
  float S(int c) const { return real(D(c)) ? e.dol_ptr(D(c))->safety : 0.0f; }
  int ST(int c) const { return real(D(c)) ? e.dol_status[D(c)] : 0; }
  float V2(int c) const { return real(D(c)) ? e.dol_value2[D(c)] : 0.0f; }
  int O8(int c) const { return w->own8[c]; }
  int O4(int c) const { return w->own4[c]; }
  int E8(int c) const { return w->enemy8[c]; }
  int E4(int c) const { return w->enemy4[c]; }
  int OC(int c) const { return w->own_class[c]; }
  int EC(int c) const { return w->enemy_class[c]; }
  int X(int c) const { return w->x[c]; }
  int Y(int c) const { return w->y[c]; }
  bool T(int a, int b, int c, int k) const {
    return answer_capture_test(e, *w, a / 10, a % 10, b / 10, b % 10, c / 10, c % 10, k);
  }
  void CE(int cell, int A, int B, float wt) const {
    window_cut_value_empty(e, map, *w, cell / 10, cell % 10, planes, A, B, o, wt);
  }
  void CV(int cell, int A, int B, float wt) const {
    window_cut_value(e, map, *w, cell / 10, cell % 10, planes, A, B, o, wt);
  }
};

// What the reading of a cut at the centre, answered on 54, found.
struct CutRead {
  bool works;   // the cutter captures one of the two chains
  float value;  // 100 times the smaller second value of the chains on 65 and 45
};
// The cutter m plays the centre and its opponent answers on 54; the cut
// works when a chase from the centre captures, or when a stone on 64 (then
// 44) captures the chain beside it and the other chain then falls too.
// With last_try, a cut that neither side stone could test also works when
// the chain on 65 is short of liberties, unsafe and captured. Every trial
// stone is taken back.
CutRead read_cut_exchange(const CutNotation& n, int m, bool last_try);

// The score of a cut that the reading did not settle, with m the cutter and
// scale 1 for the cutting side, 2 for the defending side: high when the cut
// chains stand firm. Sets *ended when a side stone's capture settles the cut
// with a full valuation (already recorded).
int cut_score(const CutNotation& n, int m, int scale, bool* ended);

// The valuation that a tail shape gives the cut of A and B at the centre.
using CentreCut = void (*)(const CutNotation& n, int A, int B, float w);
// The shapes that every cut window tries after its cutting shapes: a lone
// enemy stone on 65 between own stones on 66 and 67 along the edge, and the
// hanging pair 66-44 beside the own stone on 46; the cuts at the centre are
// valued by centre_cut, those beside it by CV.
void cut_tail_shapes(const CutNotation& n, CentreCut centre_cut);

}  // namespace tavik
