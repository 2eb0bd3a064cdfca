// Cutting-point tests of an empty point: can the opponent cut or push through
// the stones of a colour there? Answers 2 (the cut works), 1 (it may work) or
// 0 (it does not, or the test does not apply).
#pragma once

#include "board/engine.h"

namespace tavik {

// How well colour -c cuts c's shape at the empty (x,y): edge shapes, a 2x2
// exchange, the cut tests of every c stone next to the point, then the four
// diagonal cross-cuts.
int empty_cut_test(GoEngine& e, int x, int y, int c);
// As empty_cut_test without the diagonal cross-cuts.
int empty_cut_test_quick(GoEngine& e, int x, int y, int c);
// A weak group's safety v raised by the cutting points beside it that
// threaten the enemy groups around them (v above 0.2 comes back unchanged).
float mal_cut_weakness(GoEngine& e, int mal, float v);

}  // namespace tavik
