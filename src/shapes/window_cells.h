// The cell view through which the whole-shape and final rules read their
// window: cells named by their offset (a, b) from the centre (cell
// 10(5 + a) + 5 + b, which under the first orientation shows the point
// (x0 + a, y0 + b)), the colours seen from the rule's own colour, and the
// chain figures behind the stones.
#pragma once

#include "board/engine.h"
#include "shapes/window.h"

namespace tavik {

struct WindowCells {
  GoEngine& e;
  const ShapeWindow& w;
  int c;  // the own colour

  static constexpr int cell(int a, int b) { return 10 * (5 + a) + 5 + b; }
  int pan(int a, int b) const { return w.pan[cell(a, b)]; }
  bool own(int a, int b) const { return pan(a, b) == c; }
  bool enemy(int a, int b) const { return pan(a, b) == -c; }
  bool empty(int a, int b) const { return pan(a, b) == 0; }
  bool off(int a, int b) const { return pan(a, b) == kOffBoard; }
  bool on(int a, int b) const { return !off(a, b); }
  // The board point of the cell (0, 0 off the board).
  int X(int a, int b) const { return w.x[cell(a, b)]; }
  int Y(int a, int b) const { return w.y[cell(a, b)]; }
  int own8(int a, int b) const { return w.own8[cell(a, b)]; }
  int own4(int a, int b) const { return w.own4[cell(a, b)]; }
  int enemy8(int a, int b) const { return w.enemy8[cell(a, b)]; }
  int enemy4(int a, int b) const { return w.enemy4[cell(a, b)]; }
  int own_class(int a, int b) const { return w.own_class[cell(a, b)]; }
  int enemy_class(int a, int b) const { return w.enemy_class[cell(a, b)]; }
  float force(int a, int b) const { return w.force[cell(a, b)]; }

  // The chain on the cell, 0 when there is none; an off-board cell reads as no chain.
  int D(int a, int b) const {
    const int d = w.dol[cell(a, b)];
    return d > 0 && d < kDolCap ? d : 0;
  }
  int libs(int d) const { return e.dol_face[d]; }
  int status(int d) const { return e.dol_status[d]; }
  int stones(int d) const { return e.dol_stones[d]; }
  int hogu(int d) const { return e.hogu_face[d]; }
  float saf(int m) const { return e.mal_ptr(m)->saf; }
};

}  // namespace tavik
