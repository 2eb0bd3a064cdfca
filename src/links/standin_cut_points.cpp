#include "links/standin_cut_points.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// How strongly the empty point (x,y) cuts the chains of colour c: 2 sure, 1 possible, 0 none; the stand-in answers 0.
int empty_cut_test(GoEngine& e, int x, int y, int c) { return 0; }

}  // namespace tavik
