// Keeping the found set of a neighbourhood query while later queries reuse it.
#pragma once

#include "board/engine.h"

namespace tavik {

// list := the ids of the found set (count in entry 0), at most cap - 1 of them.
inline void copy_found(const GoEngine& e, int list[], int cap = kFoundCap) {
  list[0] = 0;
  for (int i = 1; i <= e.found_count && list[0] < cap - 1; ++i) list[++list[0]] = e.found_list[i];
}

}  // namespace tavik
