// Stand-in for the cutting-point test of an empty point. What it does not do
// yet: judge any cut; no point cuts.
#pragma once

#include "board/engine.h"

namespace tavik {

// How strongly the empty point (x,y) cuts the chains of colour c: 2 sure, 1 possible, 0 none; the stand-in answers 0.
int empty_cut_test(GoEngine& e, int x, int y, int c);

}  // namespace tavik
