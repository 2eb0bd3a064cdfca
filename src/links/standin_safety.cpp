#include "links/standin_safety.h"

#include "board/points.h"
#include "links/liberty_safety.h"

namespace tavik {


// Recomputes one chain's link row (stand-in: unchanged).
void update_dol_links(GoEngine& /*e*/, int /*dol*/) {}

// The listed chains take the links of the chain on (x,y) and link to each other at 1.0.
void join_dol_links(GoEngine& e, int x, int y, int list[]) {
  const int s = e.dol_pan[x][y];
  if (s <= 0) return;
  for (int i = 1; i <= list[0] && i < kFoundCap; ++i) {
    const int d = list[i];
    if (d <= 0 || d == s) continue;
    for (int j = 0; j < kDolCap; ++j) {
      e.dol_ptr(d)->link[j] = e.dol_ptr(s)->link[j];
      e.dol_ptr(j)->link[d] = e.dol_ptr(j)->link[s];
    }
  }
  for (int i = 1; i <= list[0] && i < kFoundCap; ++i)
    for (int k = 1; k <= list[0] && k < kFoundCap; ++k)
      if (list[i] > 0 && list[k] > 0) e.dol_ptr(list[i])->link[list[k]] = 1.0f;
}

// Weakens the links broken by a three-way cut (stand-in: none).
void three_way_cut_links(GoEngine& /*e*/, int /*x*/, int /*y*/, int /*colour*/) {}

// Weakens the links broken by a diagonal cut (stand-in: none).
void diagonal_cut_links(GoEngine& /*e*/, int /*x*/, int /*y*/, int /*colour*/) {}

// Weakens the links broken by a jump cut (stand-in: none).
void jump_cut_links(GoEngine& /*e*/, int /*x*/, int /*y*/, int /*colour*/) {}

// Links two older chains through a new trial stone (stand-in: none).
void side_connect(GoEngine& /*e*/, int /*x*/, int /*y*/) {}

// Raises or recomputes the links around a chain in danger (stand-in: none).
void relink_around_urgent_dol(GoEngine& /*e*/, int /*dol*/) {}

// Chain safety from liberty safety (stand-in: the liberty safety itself).
void combine_dol_safety(GoEngine& e, float values[], float out[]) {
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) out[d] = values[d];
}

// Every chain's safety from the liberty safeties (stand-in: the values themselves).
void set_dol_safety(GoEngine& e, float values[]) {
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d)
    if (e.dol_stones[d] > 0) e.dol_ptr(d)->safety = values[d];
}


}  // namespace tavik
