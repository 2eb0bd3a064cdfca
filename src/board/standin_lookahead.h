// Stand-in for the ko-stone query of the board core that the candidate
// look-ahead asks; it keeps the query's contract in full (it is small), and
// goes when the board core's own query is merged.
#pragma once

#include "board/engine.h"

namespace tavik {

// Whether the stone on (x,y) is an enemy ko stone of colour whose only liberty is (lx,ly).
bool hajrh(GoEngine& e, int x, int y, int lx, int ly, int colour);

}  // namespace tavik
