// Stand-in for the move-choice factor that the move safety evaluation reads; see the function.
#pragma once
#include "choice/stone_safety.h"

#include "board/engine.h"

namespace tavik {


}  // namespace tavik
