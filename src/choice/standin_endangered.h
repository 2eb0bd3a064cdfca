// Stand-in for the endangered-group search. What it does not do yet: judge any
// group's danger or find a rescue.
#pragma once

#include "board/engine.h"

namespace tavik {

// The group in most danger after the opponent's last move, or 0; the stand-in finds none.
int find_endangered_mal(GoEngine& e);

}  // namespace tavik
