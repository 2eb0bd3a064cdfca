// The cell view through which the W3 rules read their window: cells named by
// their offset (a, b) from the centre, the colours seen from the rule's own
// colour, and the chain and group figures behind the stones.
#pragma once

#include "board/engine.h"
#include "shapes/window.h"

namespace tavik {

struct W3Cells {
  GoEngine& e;
  const ShapeWindow& w;
  int c;        // the own colour
  int (*map)[20];  // the rules' value map

  // The window cell of offset (a, b): row 5 + a, column 5 + b.
  static int cell(int a, int b) { return 10 * (5 + a) + 5 + b; }
  int pan(int a, int b) const { return w.pan[cell(a, b)]; }
  bool own(int a, int b) const { return pan(a, b) == c; }
  bool enemy(int a, int b) const { return pan(a, b) == -c; }
  bool empty(int a, int b) const { return pan(a, b) == 0; }
  bool on(int a, int b) const { return pan(a, b) != kOffBoard; }
  bool off(int a, int b) const { return pan(a, b) == kOffBoard; }
  int X(int a, int b) const { return w.x[cell(a, b)]; }
  int Y(int a, int b) const { return w.y[cell(a, b)]; }
  int own8(int a, int b) const { return w.own8[cell(a, b)]; }
  int own4(int a, int b) const { return w.own4[cell(a, b)]; }
  int enemy8(int a, int b) const { return w.enemy8[cell(a, b)]; }
  int enemy4(int a, int b) const { return w.enemy4[cell(a, b)]; }
  int own_class(int a, int b) const { return w.own_class[cell(a, b)]; }
  int enemy_class(int a, int b) const { return w.enemy_class[cell(a, b)]; }
  float force(int a, int b) const { return w.force[cell(a, b)]; }
  // Whether both coordinates of the cell's point lie in lo..hi.
  bool inside(int a, int b, int lo, int hi) const {
    return X(a, b) >= lo && X(a, b) <= hi && Y(a, b) >= lo && Y(a, b) <= hi;
  }

  // The chain on the cell, 0 when there is none.
  int D(int a, int b) const {
    const int d = w.dol[cell(a, b)];
    return d > 0 && d < kDolCap ? d : 0;
  }
  int libs(int d) const { return e.dol_face[d]; }
  int status(int d) const { return e.dol_status[d]; }
  int stones(int d) const { return e.dol_stones[d]; }
  int hogu(int d) const { return e.hogu_face[d]; }
  // The group of a chain, 0 when there is none.
  int M(int d) const {
    const int m = e.mal_dol[d];
    return m > 0 && m < kMalCap ? m : 0;
  }
  const MalRecord& mal(int m) const { return *e.mal_ptr(m); }
  float saf(int m) const { return mal(m).saf; }

  // Keeps v at the centre: raises the map cell to trunc(v) when it is below v,
  // or with or_equal also when it equals v.
  void keep(float v, bool or_equal) const {
    int& cell_value = map[X(0, 0)][Y(0, 0)];
    const float now = static_cast<float>(cell_value);
    if (now < v || (or_equal && now == v)) cell_value = static_cast<int>(v);
  }
};

}  // namespace tavik
