// Point and weight helpers of the capture/escape search loop and its candidates.
#pragma once

#include "board/engine.h"
#include "board/points.h"
#include "tactics/search_points.h"

namespace tavik {

// Whether a stone of chain d stands next to (x,y).
inline bool touches_dol(const GoEngine& e, int d, int x, int y) {
  bool t = false;
  each_neighbour(x, y, [&](int nx, int ny) { t = t || holds_dol(e, nx, ny, d); });
  return t;
}

// Whether (x,y) holds a stone of colour.
inline bool holds_colour(const GoEngine& e, int x, int y, int colour) { return on_board(x, y) && e.pan[x][y] == colour; }

// The highest chain id whose relevance weight a search keeps aside.
inline int last_weighed_dol(const GoEngine& e) { return e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1; }

// Copies the relevance weights of chains 1..dolnumber aside.
inline void save_dol_weights(const GoEngine& e, int saved[]) {
  for (int d = 1; d <= last_weighed_dol(e); ++d) saved[d] = e.dol_weight[d];
}

// Puts the weights copied aside back (the same chains as when they were saved).
inline void restore_dol_weights(GoEngine& e, const int saved[], int last) {
  for (int d = 1; d <= last; ++d) e.dol_weight[d] = saved[d];
}

}  // namespace tavik
