// Stand-in for the link row of a trial stone, for the group life and kill
// map, until the link rows across a trial stone are merged. It does not give
// a lone trial stone its provisional status from its liberties, nor count
// the adjacent enemy chains: it reads the plain row of the chain on the point.
#pragma once

#include "board/engine.h"

namespace tavik {

// Fills row with the links of the chain on (x,y), where the caller has just tried a stone of colour.
void trial_stone_link_row(GoEngine& e, int x, int y, int colour, float row[]);

}  // namespace tavik
