// Test positions for the chain connectivity tests: the shared diagram
// fixtures, with the strong-stone planes counted as influence keeps them
// (the influence code is a stand-in that does not count them yet).
#pragma once

#include <memory>
#include <string_view>

#include "board/engine.h"
#include "support/diagram.h"
#include "support/engine_compare.h"

namespace tavik::test {

// Counts, for every point, the stones of each colour on its four and eight
// neighbours whose chains have two liberties or more.
inline void count_strong_planes(GoEngine& e) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      int b4 = 0, w4 = 0, b8 = 0, w8 = 0;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          if (dx == 0 && dy == 0) continue;
          const int p = e.pan[x + dx][y + dy];
          if (p == 0 || e.dol_face[e.dol_pan[x + dx][y + dy]] < 2) continue;
          (p == 1 ? b8 : w8) += 1;
          if (dx == 0 || dy == 0) (p == 1 ? b4 : w4) += 1;
        }
      e.strong4_black[x][y] = b4;
      e.strong4_white[x][y] = w4;
      e.strong4_both[x][y] = b4 + w4;
      e.strong8_black[x][y] = b8;
      e.strong8_white[x][y] = w8;
      e.strong8_both[x][y] = b8 + w8;
    }
}

// A fresh engine holding the diagram, as the position analysis leaves it for
// these readers: every chain counts as a real one and the planes are counted.
inline std::unique_ptr<GoEngine> strong_position(std::string_view diagram, At origin = at(1, 1)) {
  auto e = new_position(diagram, origin);
  e->real_dolnumber = e->dolnumber;
  count_strong_planes(*e);
  return e;
}

// Adds the diagram's stones and counts the planes again.
inline void add_stones(GoEngine& e, std::string_view diagram, At origin) {
  place(e, diagram, origin);
  e.real_dolnumber = e.dolnumber;
  count_strong_planes(e);
}

}  // namespace tavik::test
