// The territory count: who owns what on the board, how settled the result is,
// and the owner marks the host reads.
#pragma once

#include "board/engine.h"

namespace tavik {

// Counts the territory of both colours from the group safeties, the chains'
// status and the force map: black_house, white_house, house_margin (for
// cur_side, with the game's komi for white), result_certainty, the owner
// marks and the dead marks of the chains. Group safeties are as before on return.
void count_house(GoEngine& e, int mode);

}  // namespace tavik
