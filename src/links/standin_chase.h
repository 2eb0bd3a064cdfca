// Stand-in for the capture value of a chain, which the chase value maps and
// the cutting-point values read. What it does not do yet: weigh the enemy
// groups around the chain; the capture is worth the chain's own second worth figure.
#pragma once

#include "board/engine.h"

namespace tavik {

// What capturing the chain is worth to the side that captures; the stand-in answers dol_value2.
float dol_capture_value(GoEngine& e, int dol);

}  // namespace tavik
