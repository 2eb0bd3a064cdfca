/*
 * Builds a group record straight from the chain records already in the engine, copying their
 * stones into lists that count from 1.
 */
#include "support/groups.h"

namespace tavik::test {

void set_group(GoEngine& e, int m, std::initializer_list<int> chains, float saf) {
  MalRecord* r = e.mal_ptr(m);
  e.mal_stones[m] = 0;
  e.mal_dol_count[m] = 0;
  for (int d : chains) {
    // Colour comes from the chains, so an empty list leaves color_of_mal[m] as it was.
    e.color_of_mal[m] = e.color_of_dol[d];
    e.mal_dol[d] = m;
    r->mal_dols[++e.mal_dol_count[m]] = d;
    const DolRecord* dr = e.dol_ptr(d);
    for (int k = 1; k <= e.dol_stones[d]; ++k) {
      const int n = ++e.mal_stones[m];
      r->mal_stone_x[n] = dr->stone_x[k];
      r->mal_stone_y[n] = dr->stone_y[k];
      e.mal_pan[dr->stone_x[k]][dr->stone_y[k]] = m;
    }
  }
  r->saf = saf;
  if (e.malnumber < m) e.malnumber = m;
  if (e.real_malnumber < m) e.real_malnumber = m;
}

}  // namespace tavik::test
