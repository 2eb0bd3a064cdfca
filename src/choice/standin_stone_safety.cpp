#include "choice/standin_stone_safety.h"

#include "board/board.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// The safety factor of a stone of colour on (x,y): 0.0 where it is illegal, else 1.0 in the stand-in.
double stone_safety_factor(GoEngine& e, int x, int y, int colour) { return is_illegal_point(e, x, y, colour) ? 0.0 : 1.0; }

}  // namespace tavik
