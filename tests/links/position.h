// Test positions for the chain connectivity tests: the shared diagram
// fixtures, with the strong-stone planes built as the think builds them.
#pragma once

#include <memory>
#include <string_view>

#include "board/engine.h"
#include "territory/force.h"
#include "support/diagram.h"
#include "support/engine_compare.h"

namespace tavik::test {

// A fresh engine holding the diagram, as the position analysis leaves it for
// these readers: every chain counts as a real one and the planes are counted.
inline std::unique_ptr<GoEngine> strong_position(std::string_view diagram, At origin = at(1, 1)) {
  auto e = new_position(diagram, origin);
  e->real_dolnumber = e->dolnumber;
  make_strength_maps(*e);
  return e;
}

// Adds the diagram's stones and counts the planes again.
inline void add_stones(GoEngine& e, std::string_view diagram, At origin) {
  place(e, diagram, origin);
  e.real_dolnumber = e.dolnumber;
  make_strength_maps(e);
}

}  // namespace tavik::test
