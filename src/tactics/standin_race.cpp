#include "tactics/standin_race.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// How much of a move's value survives the two-liberty enemy chains around (x,y), 0..1; the stand-in keeps it all.
float not_simple_dansu(GoEngine& e, int x, int y) { return 1.0f; }

}  // namespace tavik
