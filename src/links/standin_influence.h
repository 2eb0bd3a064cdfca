// Stand-in for the chain-safety services that the influence code reads: the
// local chain-safety refresh after a stone. It keeps
// their interfaces and contracts in the simplest form; it does not read links
// or the area around a chain yet.
#pragma once

#include "board/engine.h"
#include "links/liberty_safety.h"

namespace tavik {

// After a stone on (x,y): every chain's safety goes back to the caller's saved
// values, then the chains on and next to the point get a fresh safety.
// Stand-in: the fresh safety is the liberty safety; links are not read.
void find_dolm_safety1(GoEngine& e, int x, int y, float liberty_safeties[], float safeties[]);

// The variant of the local refresh used by a trial stone applied to the force planes.
void find_dolm_safety1_b(GoEngine& e, int x, int y, float liberty_safeties[], float safeties[]);

// The variant of the local refresh used after the engine's own stone: the
// chains on and next to the point get a fresh safety.
void find_dolm_safety1_c(GoEngine& e, int x, int y, float liberty_safeties[]);


}  // namespace tavik
