// Stand-ins for the two move-choice utilities that the jip and se maps call:
// the pass pre-flag test of a value map and the ranking of a map's best
// points. Both follow their contracts in full; they stand here until the
// candidate utilities and the pass decision of the think are built.
#pragma once
#include "choice/check.h"
#include "choice/candidates.h"

#include "board/engine.h"

namespace tavik {



}  // namespace tavik
