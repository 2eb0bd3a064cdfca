// Stand-in for the capture value of a chain, which the chase value maps and
// the cutting-point values read. What it does not do yet: weigh the enemy
// groups around the chain; the capture is worth the chain's own second worth figure.
#pragma once
#include "links/chain_worth.h"

#include "board/engine.h"

namespace tavik {


}  // namespace tavik

namespace tavik {

// The support factor of the stone on (x,y): 1.0 when it has enough support,
// lower when it stands isolated among weak own groups. The stand-in answers
// 1.0 and writes no scratch group.
float stone_safety_at(GoEngine& e, int x, int y);

}  // namespace tavik
