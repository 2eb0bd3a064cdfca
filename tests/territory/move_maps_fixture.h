// Shared set-up of the territory and move-map tests: a position analysed as a
// think leaves it before the move maps run, with one group per chain whose
// figures the test may then set, and a middle-game board.
#pragma once

#include "board/core.h"
#include "support/diagram.h"
#include "support/groups.h"
#include "territory/force.h"
#include "territory/force_fixture.h"

namespace tavik::test {

// Gives every chain a group of its own with the chain's safety as its
// safety and its status by liberties, builds the force model and the
// trial-stone planes, and sets the side to move.
inline void analyse_maps(GoEngine& e, int side, int level = 5) {
  e.level = level;
  e.cur_side = side;
  analyse_force(e);
  int m = 0;
  for (int d = 1; d <= e.dolnumber; ++d) {
    if (e.dol_stones[d] <= 0) continue;
    set_group(e, ++m, {d}, e.dol_ptr(d)->safety);
    e.mal_ptr(m)->size = static_cast<float>(e.dol_stones[d] * 2);
    e.dol_status[d] = e.dol_face[d] >= 3 ? 4 : e.dol_face[d] == 2 ? 2 : 0;
    e.dol_value[d] = e.dol_value2[d] = static_cast<float>(e.dol_stones[d] * 2);
  }
  e.real_dolnumber = e.dolnumber;
  e.candidate_count = 18;
  make_trial_stone_maps(e);
}

// The group of the stone on (x,y).
inline MalRecord& group_at(GoEngine& e, int x, int y) { return *e.mal_ptr(e.mal_pan[x][y]); }

// A middle game of both colours over the whole board.
inline GoEngine& middle_game(int side, int level = 5) {
  GoEngine& e = board(R"(
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
      . . . X X . . . . . . . . . O O . . .
      . . X O O X . . X . . . . O X X O . .
      . . X O . O . . . . . . . . X . O . .
      . . . X O . . . . . . . . . . X O . .
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . O . . . . . . . .
      . . . X . . . . . . . . . . . X . . .
      . . . . . . . . . X . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
      . . . O . . . . . . . . . . . O X . .
      . . . O X . . . . . . . . . O X . . .
      . . X X O . . O . . . X . . O X . . .
      . . . X O . . . . . . . . . . O X . .
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
  )");
  e.move_number = 60;
  analyse_maps(e, side, level);
  return e;
}

}  // namespace tavik::test
