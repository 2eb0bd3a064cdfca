// Stand-in for the blocked-point query. What it does not do yet: count the
// closed sides of a point; no point is blocked.
#pragma once

#include "board/engine.h"

namespace tavik {

// Whether (x,y) is closed on three sides next to a chain of colour c by strong enemy chains; the stand-in answers no.
bool blocked_by_strong_enemy(GoEngine& e, int x, int y, int c);

}  // namespace tavik
