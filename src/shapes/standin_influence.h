// Stand-in for the group lookup that the stone strength factors use: the group
// behind a chain, or a spare group record when the chain has no trusted group.
// It keeps the interface and contract of the lookup; the other lookups of the
// family (apart, strongest near) are not built yet.
#pragma once

#include "board/engine.h"

namespace tavik {

// The group behind the chain: its own group, else the safest group of its
// colour around its stones, else the spare group kMalScratch with the chain's
// worth as its sizes.
int mal_of_dol_or_spare(GoEngine& e, int dol);

}  // namespace tavik
