// Small point readers shared by the combiner's factor functions.
#pragma once

#include "board/engine.h"
#include "board/points.h"

namespace tavik {

// The colour on (x,y); 0 off the board.
inline int at_point(const GoEngine& e, int x, int y) { return on_board(x, y) ? e.pan[x][y] : 0; }

// Whether (x,y) is on an edge line (line 1 or 19 of either axis).
inline bool on_edge(int x, int y) { return x == 1 || x == 19 || y == 1 || y == 19; }

// The strong stones of colour on the 4 (or the 8) points around (x,y).
inline int strong4(const GoEngine& e, int c, int x, int y) {
  return c == 1 ? e.strong4_black[x][y] : e.strong4_white[x][y];
}
inline int strong8(const GoEngine& e, int c, int x, int y) {
  return c == 1 ? e.strong8_black[x][y] : e.strong8_white[x][y];
}

// The found set copied into a caller's list, count in entry 0.
inline void copy_found(const GoEngine& e, IdList out) {
  out[0] = e.found_count;
  for (int k = 1; k <= e.found_count; ++k) out[k] = e.found_list[k];
}

// The safety of the group of chain d.
inline double mal_saf(const GoEngine& e, int d) { return e.mal_ptr(e.mal_dol[d])->saf; }

}  // namespace tavik
