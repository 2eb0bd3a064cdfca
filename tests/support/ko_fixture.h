// A ko on the first lines for the move choice tests: white has just taken the
// black stone on (3,2) with (2,2), and black, to play, may not retake at once.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "board/board.h"
#include "support/diagram.h"

namespace tavik::test {

// The ko position with black to play.
inline std::unique_ptr<GoEngine> fresh_ko() {
  auto e = new_position(R"(
      . X O .
      X . X O
      . X O .
  )", at(1, 1));
  e->cur_side = 1;
  EXPECT_TRUE(play_move(*e, 2, 2));
  e->cur_side = 1;
  return e;
}

}  // namespace tavik::test
