// Stand-in for the marking of urgent groups. What it does not do yet: mark
// any group urgent or clear any attack flag.
#pragma once

#include "board/engine.h"

namespace tavik {

// Marks the urgent groups and their attack moves; the stand-in marks none.
void mark_urgent_mals(GoEngine& e);

}  // namespace tavik
