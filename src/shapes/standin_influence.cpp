// Stand-in body of the group lookup used by the stone strength factors.
#include "links/chain_worth.h"
#include "shapes/standin_influence.h"

#include "board/core.h"
#include "links/liberty_safety.h"

namespace tavik {

namespace {

// Whether the id can be a group of the analysis.
bool analysed_mal(int m) { return m >= 1 && m < kMalInvalidFrom; }

}  // namespace

// The group behind the chain, or the spare group record filled with its worth.
int mal_of_dol_or_spare(GoEngine& e, int dol) {
  int m = e.mal_dol[dol];
  if (analysed_mal(m)) return m;
  // The first member is a placeholder, so that only the groups found count.
  e.found_count = 1;
  e.found_list[1] = 0;
  dol_side_own_mals_jump_diag(e, dol);
  float best = -100.0f;
  m = 0;
  for (int k = 2; k <= e.found_count; ++k) {
    const int g = e.found_list[k];
    if (e.mal_ptr(g)->saf > best) {
      best = e.mal_ptr(g)->saf;
      m = g;
    }
  }
  if (analysed_mal(m)) return m;
  MalRecord* spare = e.mal_ptr(kMalScratch);
  const float worth = dol_worth(e, dol, 0);
  // The record keeps no size before the surrounding term apart from size.
  spare->p_size = worth;
  spare->size_weight = worth;
  spare->size = worth;
  return kMalScratch;
}

}  // namespace tavik
