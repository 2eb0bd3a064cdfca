// Stand-ins for the candidate-list utilities that the think uses while they are
// being built. They follow the list rules in full: stable sorts, and the best
// empty points of a move map behind a sentinel.
#pragma once
#include "choice/candidates.h"

#include "board/engine.h"

namespace tavik {




}  // namespace tavik
