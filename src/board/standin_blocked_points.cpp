#include "board/standin_blocked_points.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Whether (x,y) is closed on three sides next to a chain of colour c by strong enemy chains; the stand-in answers no.
bool blocked_by_strong_enemy(GoEngine& e, int x, int y, int c) { return false; }

}  // namespace tavik
