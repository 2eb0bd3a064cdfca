// Stand-in for the link row of a trial stone, for the vital-point candidates
// of the group reads. What it does not do yet: give a lone trial stone its
// provisional status from its liberties while the row is read; the row is the
// ordinary link row of the chain on the point.
#pragma once

#include "board/engine.h"

namespace tavik {

// row[1..] := the links of the chain on (x,y), where the caller has just placed
// a trial stone of colour, to every chain; nothing else changes.
void trial_stone_link_row(GoEngine& e, int x, int y, int colour, float row[]);

}  // namespace tavik
