/*
 * Looks up chain worths and picks the strongest neighbour from the engine's shared found list, so
 * either search discards a list its caller is still reading.
 */
#include "shapes/standin_side_services.h"

#include "board/queries.h"

namespace tavik {

// A chain number of 0 or less gives 0.0 without indexing dol_value.
double separated_dol_value(GoEngine& e, int a, int /*b*/) { return a > 0 ? e.dol_value[a] : 0.0; }

double separated_dol_value2(GoEngine& e, int a, int /*b*/, int /*c*/) { return a > 0 ? e.dol_value[a] : 0.0; }

int strongest_mal_near(GoEngine& e, int colour, int x, int y) {
  e.found_count = 0;
  side_mal_diag(e, colour, x, y);
  int best = 0;
  float s = 0.0f;
  for (int i = 1; i <= e.found_count; ++i) {
    const int m = e.found_list[i];
    // On a tie the earlier entry stays: 0.5, 0.7, 0.7 selects the second.
    if (e.mal_ptr(m)->saf > s) best = m, s = e.mal_ptr(m)->saf;
  }
  return best;
}

int strongest_dol_near(GoEngine& e, int colour, int x, int y) {
  e.found_count = 0;
  side_dol_diag(e, colour, x, y);
  int best = 0;
  float s = 0.0f;
  for (int i = 1; i <= e.found_count; ++i) {
    const int d = e.found_list[i];
    // A chain with safety 0 cannot win, so the result may be 0 despite a filled list.
    if (e.dol_ptr(d)->safety > s) best = d, s = e.dol_ptr(d)->safety;
  }
  return best;
}

}  // namespace tavik
