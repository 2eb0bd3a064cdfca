// The second reading of chain safety, used by the status pass after the
// opponent's move: the open region within three steps of a chain weighed for
// and against it, corrected by liberties, tiger's-mouth liberties, status,
// size and capturable enemies, then lifted by the linked chains.
#pragma once

#include "board/engine.h"

namespace tavik {

// Replaces the safety of every chain on the board by its region value lifted by its links.
void dol_safety_value(GoEngine& e);
// The chain's own region value, 0..1.
float dol_region_safety(GoEngine& e, int dol);
// How the stones around the empty point (x,y) favour the chain: positive for it, negative against it.
float region_point_balance(GoEngine& e, int x, int y, int dol);

}  // namespace tavik
