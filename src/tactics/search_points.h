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

// Whether the board point (x,y) has the two walls a tiger's mouth of colour c
// needs (is_hogu_edge): stones of c beside it or edges of the board; no
// point off the board has them.
inline bool two_walls_of(const GoEngine& e, int c, int x, int y) {
  if (!on_board(x, y)) return false;
  const int* pan = &e.pan[0][0];
  const int p = cell_of(x, y);
  const int walls = (pan[p + 21] == c) + (pan[p - 21] == c) + (pan[p + 1] == c) + (pan[p - 1] == c) +
                    (x == 1 || x == 19) + (y == 1 || y == 19);
  return walls >= 2;
}

}  // namespace tavik
