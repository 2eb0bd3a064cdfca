#include "links/standin_chain_worth.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Recomputes the worth pair of every chain, fast form; the stand-in changes nothing.
void update_dol_values_fast(GoEngine& e) {}

// Recomputes the worth pair of every chain, full form with the atari status; the stand-in changes nothing.
void update_dol_values_full(GoEngine& e) {}

}  // namespace tavik
