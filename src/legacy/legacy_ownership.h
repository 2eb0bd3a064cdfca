// The older evaluator's picture of who owns each point: +1 black, -1 white,
// 0 open, from the chains of each colour that stand near an empty point
// (weighed by their liberties or by their strength) and, on a stone, from
// the strength of its chain.
#pragma once

#include "legacy/legacy_doc.h"

namespace tavik {

// Rewrites the ownership of every point; mode 0 weighs chains by their
// liberties, mode 1 by their strength.
void legacy_fill_owner_map(LegacyGoDoc& d, int mode);
// Fills the found set with the chains of colour c near the empty point
// (x,y), ring by ring, and gives the set's size after each ring.
void legacy_near_chains(LegacyGoDoc& d, int stone_count, int x, int y, int c, int* r1, int* r2, int* r3);

}  // namespace tavik
