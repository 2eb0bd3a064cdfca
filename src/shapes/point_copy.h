// Keeping the face list while later queries reuse it.
#pragma once

#include "board/engine.h"

namespace tavik {

// xs, ys (1-based) := the points of the face list; returns their count.
inline int copy_point_list(const GoEngine& e, int xs[], int ys[]) {
  for (int i = 1; i <= e.point_list.count; ++i) {
    xs[i] = e.point_list.x[i];
    ys[i] = e.point_list.y[i];
  }
  return e.point_list.count;
}

}  // namespace tavik
