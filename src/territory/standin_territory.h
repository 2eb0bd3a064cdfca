// Stand-ins for the boundary map, its erasure around a stone and the support
// of a trial stone, which the se map and its move trial read. They keep the
// interfaces and contracts in a simple form; see each function for what it
// does not do yet.
#pragma once
#include "territory/boundary.h"

#include "board/engine.h"

namespace tavik {




}  // namespace tavik
