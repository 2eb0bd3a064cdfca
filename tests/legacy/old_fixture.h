// A middle-game fixture for the older evaluators, with the position analysis run.
#pragma once

#include "choice/analysis.h"
#include "support/diagram.h"

namespace tavik::test {

// A fight in the centre: weak chains of both colours, a cut, and groups with zones.
inline GoEngine& fight() {
  GoEngine& e = position(R"(
      . . . . . . . . .
      . . X X O . . . .
      . X O O X O . . .
      . X O . X O . . .
      . . X O O X . . .
      . . . X . X . . .
      . . . . . . O . .
  )", at(6, 6));
  e.cur_side = 1;
  e.level = 3;
  MoveMap jung = {};
  analyse_position(e, jung);
  e.cur_side = 1;
  return e;
}

}  // namespace tavik::test
