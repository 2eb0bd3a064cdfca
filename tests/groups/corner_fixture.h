// A corner position for the life-read tests: black's group around an open
// two-by-five space, walled in by white.
#pragma once

#include <memory>

#include "groups/eyes_fixture.h"

namespace tavik::test {

// Black's corner group (group 1, its zone over the whole diagram) with the empty
// points (1..5, 1..2) as its space; every chain settled, white to move.
inline std::unique_ptr<GoEngine> open_corner() {
  auto e = eye_position(R"(
      . . . . . X O
      . . . . . X O
      X X X X X X O
      O O O O O O O
  )");
  eye_group(*e, 1, at(1, 1), at(7, 4));
  return e;
}

}  // namespace tavik::test
