// Stand-in for the contact shape factor of the combiner's contact tests, for
// the group life and kill map, until the contact factors are merged. It does
// not judge the stones in contact yet: every empty point gets the neutral 1.0.
#pragma once

#include "board/engine.h"

namespace tavik {

// The multiplier 0..3 of the contact shape at the empty point (x,y); the stand-in gives 1.0.
double contact_shape_factor(GoEngine& e, int x, int y);

}  // namespace tavik
