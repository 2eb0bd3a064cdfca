#include "choice/standin_safety.h"

#include "board/points.h"

namespace tavik {

// The safety factor of a stone of colour at (x,y) (stand-in: 1.0 on an empty point).
double stone_safety_factor(GoEngine& e, int x, int y, int /*colour*/) { return empty_point(e, x, y) ? 1.0 : 0.0; }

}  // namespace tavik
