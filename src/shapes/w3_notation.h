// The cell view through which the W3 rules read their window: cells named by
// their offset (a, b) from the centre, the colours seen from the rule's own
// colour, and the chain and group figures behind the stones.
#pragma once

#include "board/engine.h"
#include "shapes/window.h"
#include "shapes/window_cells.h"

namespace tavik {

struct W3Cells : WindowCells {
  int (*map)[20];  // the rules' value map

  // Whether both coordinates of the cell's point lie in lo..hi.
  bool inside(int a, int b, int lo, int hi) const {
    return X(a, b) >= lo && X(a, b) <= hi && Y(a, b) >= lo && Y(a, b) <= hi;
  }

  // The group of a chain, 0 when there is none.
  int M(int d) const {
    const int m = e.mal_dol[d];
    return m > 0 && m < kMalCap ? m : 0;
  }
  const MalRecord& mal(int m) const { return *e.mal_ptr(m); }

  // Keeps v at the centre: raises the map cell to trunc(v) when it is below v,
  // or with or_equal also when it equals v.
  void keep(float v, bool or_equal) const {
    int& cell_value = map[X(0, 0)][Y(0, 0)];
    const float now = static_cast<float>(cell_value);
    if (now < v || (or_equal && now == v)) cell_value = static_cast<int>(v);
  }
};

}  // namespace tavik
