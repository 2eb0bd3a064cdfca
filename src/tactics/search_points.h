// Small point and chain helpers shared by the search move rules.
#pragma once

#include "board/engine.h"
#include "board/points.h"

namespace tavik {

// Whether (x,y) holds a stone of chain d.
inline bool holds_dol(const GoEngine& e, int x, int y, int d) {
  return on_board(x, y) && e.pan[x][y] != 0 && e.dol_pan[x][y] == d;
}

// The largest gain of the chain's liberty-gain list, at least floor.
inline int largest_face_gain(const GoEngine& e, int d, int floor) {
  const DolRecord* r = e.dol_ptr(d);
  int m = floor;
  for (int i = 1; i <= r->increase_face_count && i < kFaceGainCap; ++i)
    if (r->increase_face_gain[i] > m) m = r->increase_face_gain[i];
  return m;
}

}  // namespace tavik
