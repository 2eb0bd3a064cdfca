#include "shapes/standin_chase.h"

#include "board/points.h"
#include "board/queries.h"

namespace tavik {

// Records nothing yet: no extension point of the chain is looked for.
int giaskly(GoEngine& /*e*/, int /*x*/, int /*y*/, int /*dol*/, int /*colour*/, MoveMap /*map*/,
            float /*value*/) {
  return 0;
}

// The chain's group, or the safest own group around its stones.
int mal_of_dol(GoEngine& e, int dol) {
  if (!valid_dol(dol)) return 0;
  const int m = e.mal_dol[dol];
  if (m >= 1 && m <= kMalLast && dol <= e.real_dolnumber) return m;
  // One placeholder entry, so that only the groups found count.
  e.found_count = 1;
  e.found_list[1] = 0;
  dol_side_own_mals_jump_diag(e, dol);
  float best = -100.0f;
  int found = 0;
  for (int k = 2; k <= e.found_count; ++k) {
    const int g = e.found_list[k];
    if (e.mal_ptr(g)->saf > best) {
      best = e.mal_ptr(g)->saf;
      found = g;
    }
  }
  return found;
}

}  // namespace tavik
