// Calls of a 10x10 4-4 corner rule on positions written in the rules' own
// notation ("K (4,9) X (3,6)", the key stone on (4,4) implied), each run once
// with black and once with white as the key colour, on one engine per test
// program file.
#pragma once

#include <vector>

#include "corner44_7x7_case.h"

namespace tavik::test {

// The engine the cases of one test file run on, made once.
inline GoEngine& corner10_scratch() {
  static const auto e = new_engine();
  return *e;
}

// Runs every case on rule for both key colours.
inline void run_corner10(PatternRule rule, const std::vector<Corner43Case>& cases) {
  for (const Corner43Case& t : cases) run_corner44(corner10_scratch(), rule, t);
}

}  // namespace tavik::test
