// The middle-game position of the benchmarks: 140 stones from a fixed
// pseudo-random sequence of legal moves, with the chain safeties and the
// force and trial-stone planes of a think in place.
#pragma once

#include <memory>

#include "board/core.h"
#include "middle_game.h"
#include "links/liberty_safety.h"
#include "territory/force.h"

namespace tavik::bench {

// The middle game at the given level; with groups, every chain is a group of
// its own with its chain safety, its status by liberties and a worth by its stones.
inline std::unique_ptr<GoEngine> middle_game(int level, bool groups) {
  auto e = std::make_unique<GoEngine>();
  clear_engine(*e);
  e->level = level;
  e->cur_side = -1;
  play_pseudo_random_stones(*e, 12345u, 140);
  for (int d = 1; d <= e->dolnumber; ++d)
    if (e->dol_stones[d] > 0) e->dol_ptr(d)->safety = dol_face_safety(*e, d);
  if (groups) {
    int m = 0;
    for (int d = 1; d <= e->dolnumber && m < kMalInvalidFrom - 1; ++d) {
      if (e->dol_stones[d] <= 0) continue;
      MalRecord* r = e->mal_ptr(++m);
      e->mal_dol[d] = m;
      e->color_of_mal[m] = e->color_of_dol[d];
      e->mal_dol_count[m] = 1;
      r->mal_dols[1] = d;
      r->saf = e->dol_ptr(d)->safety;
      r->size = static_cast<float>(2 * e->dol_stones[d]);
      e->dol_status[d] = e->dol_face[d] >= 3 ? 4 : e->dol_face[d] == 2 ? 2 : 0;
      e->dol_value[d] = e->dol_value2[d] = static_cast<float>(2 * e->dol_stones[d]);
      const DolRecord* dr = e->dol_ptr(d);
      for (int k = 1; k <= e->dol_stones[d]; ++k) {
        r->mal_stone_x[k] = dr->stone_x[k];
        r->mal_stone_y[k] = dr->stone_y[k];
        e->mal_pan[dr->stone_x[k]][dr->stone_y[k]] = m;
      }
      e->mal_stones[m] = e->dol_stones[d];
    }
    e->malnumber = e->real_malnumber = m;
    e->real_dolnumber = e->dolnumber;
    e->candidate_count = 18;
  }
  e->think_initialised = 1;
  init_force(*e);
  make_strength_maps(*e);
  full_re_force(*e);
  if (groups) rebuild_force_sums(*e);
  make_trial_stone_maps(*e);
  return e;
}

}  // namespace tavik::bench
