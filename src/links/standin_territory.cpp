// Stand-in bodies of the chain services read by the territory and rec maps.
#include "links/standin_territory.h"

#include "links/pair_links.h"

namespace tavik {

// Fills the link row of a chain from the pairwise shape links.
void dol_link_row(GoEngine& e, int dol, float* out) {
  for (int j = 0; j <= e.dolnumber && j < kDolCap; ++j) {
    if (j == dol) {
      out[j] = 1.0f;
    } else if (j == 0 || e.dol_stones[j] <= 0 || e.color_of_dol[j] != e.color_of_dol[dol]) {
      out[j] = 0.0f;
    } else {
      out[j] = dol_pair_link(e, dol, j);
    }
  }
}

// The final safety of a chain: s itself.
void adjust_dol_safety(GoEngine& /*e*/, int /*dol*/, float s, float* /*values*/, float* out) { *out = s; }

// Adds no capture chance.
void add_capture_chance(GoEngine& /*e*/, float* /*values*/) {}

// The group point values around a point: none.
void point_mal_gain(GoEngine& /*e*/, int /*x*/, int /*y*/, int /*colour*/, float* own, float* enemy) {
  *own = 0.0f;
  *enemy = 0.0f;
}

}  // namespace tavik
