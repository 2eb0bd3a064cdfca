// A move map printed back as text, for the driver tests.
#pragma once

#include <string>

#include "joseki/jung_map.h"

namespace tavik::test {

// The cells of a move map that hold a value, as "(x,y)=v" joined by blanks.
inline std::string cells(const MoveMap m) {
  std::string s;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (m[x][y] != 0) s += (s.empty() ? "(" : " (") + std::to_string(x) + "," + std::to_string(y) + ")=" +
                             std::to_string(m[x][y]);
  return s;
}

}  // namespace tavik::test
