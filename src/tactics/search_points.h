// Small point and chain helpers shared by the search move rules.
#pragma once

#include "board/engine.h"
#include "board/points.h"

namespace tavik {

// Whether (x,y) holds a stone of chain d.
inline bool holds_dol(const GoEngine& e, int x, int y, int d) {
  return on_board(x, y) && e.pan[x][y] != 0 && e.dol_pan[x][y] == d;
}

// The largest gain of the chain's liberty-gain list, at least floor; the list
// is kept sorted by gain, largest first.
inline int largest_face_gain(const GoEngine& e, int d, int floor) {
  const DolRecord* r = e.dol_ptr(d);
  if (r->increase_face_count < 1) return floor;
  return r->increase_face_gain[1] > floor ? r->increase_face_gain[1] : floor;
}

}  // namespace tavik
