// Stand-in for the worth of a chain that the influence code reads. It keeps
// the interface and contract in the simplest form; it does not read the area
// around a chain yet.
#pragma once

#include "board/engine.h"
#include "links/liberty_safety.h"

namespace tavik {

// The points at stake with the chain. Stand-in: its stones and liberties,
// without the open area around it.
float dol_worth(GoEngine& e, int dol, int full);

}  // namespace tavik
