// The middle-game position of the benchmarks: 140 stones from a fixed
// pseudo-random sequence of legal moves, with the chain safeties and the
// planes of a think in place.
#pragma once

#include <memory>

#include "board/core.h"
#include "links/liberty_safety.h"
#include "territory/force.h"

namespace tavik {

// Plays the given number of legal stones, the two sides in turn, at points
// drawn from a fixed pseudo-random sequence of the seed.
inline void play_pseudo_random_stones(GoEngine& e, unsigned seed, int stones) {
  int placed = 0;
  for (int tries = 0; placed < stones && tries < 20000; ++tries) {
    seed = seed * 1103515245u + 12345u;
    const int x = 1 + static_cast<int>((seed >> 8) % 19);
    const int y = 1 + static_cast<int>((seed >> 16) % 19);
    if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, -e.cur_side)) continue;
    if (is_pe_forbidden(e, x, y)) continue;
    if (play_move(e, x, y)) ++placed;
  }
}

// A fresh engine at level 3 holding the 140-stone game of the seed.
inline std::unique_ptr<GoEngine> middle_game(unsigned seed = 12345) {
  auto e = std::make_unique<GoEngine>();
  clear_engine(*e);
  e->level = 3;
  e->cur_side = -1;
  play_pseudo_random_stones(*e, seed, 140);
  for (int d = 1; d <= e->dolnumber; ++d)
    if (e->dol_stones[d] > 0) e->dol_ptr(d)->safety = dol_face_safety(*e, d);
  e->think_initialised = 1;
  init_force(*e);
  make_strength_maps(*e);
  full_re_force(*e);
  make_trial_stone_maps(*e);
  return e;
}

}  // namespace tavik
