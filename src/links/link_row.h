// One chain's row of the link matrix: how strongly the chain is connected to
// every other chain, from the link shape rules, the ko floor, the pair
// connection measures and the status caps of both chains.
#pragma once

#include "board/engine.h"

namespace tavik {

// row[1..top] := the links of chain dol to every chain (1.0 for itself, 0.0
// for the other colour), capped by the statuses of both chains, top being
// link_row_top (the highest chain id ever opened); row[0] and the entries
// above top are not touched and no chain record is written.
void dol_link_row(GoEngine& e, int dol, float row[]);

// Whether the stone on (x,y) belongs with group mal: one of the listed chains
// (count in entry 0) is in the group, or its chain links above 0.85 to a chain of the group.
bool point_linked_to_mal(GoEngine& e, int x, int y, int mal, const int list[]);

}  // namespace tavik
