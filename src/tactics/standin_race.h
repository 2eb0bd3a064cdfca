// Stand-in for the capture-race discount of a point. What it does not do yet:
// read the two-liberty enemy chains around the point; the discount is neutral.
#pragma once

#include "board/engine.h"

namespace tavik {

// How much of a move's value survives the two-liberty enemy chains around (x,y), 0..1; the stand-in keeps it all.
float not_simple_dansu(GoEngine& e, int x, int y);

}  // namespace tavik
