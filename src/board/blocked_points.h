// Ko-stone and blocked-point queries of the board core.
#pragma once

#include "board/engine.h"

namespace tavik {

// Whether the stone on (x,y) is an enemy ko stone of colour's opponent whose
// only liberty is (lx,ly).
bool hajrh(GoEngine& e, int x, int y, int lx, int ly, int colour);
// Whether (x,y) is closed on three or four sides, touches a chain of colour c,
// and the enemy chains that close it are strong (many liberties, or firmly
// linked to each other).
bool blocked_by_strong_enemy(GoEngine& e, int x, int y, int c);

}  // namespace tavik
