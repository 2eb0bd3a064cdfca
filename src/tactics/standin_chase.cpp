#include "tactics/standin_chase.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// The candidate value of (x,y) after the enemy's chases of the own chains near a stone there; the stand-in reads no chase.
int chase_value_at(GoEngine& e, int x, int y, int value) { return value; }

}  // namespace tavik
