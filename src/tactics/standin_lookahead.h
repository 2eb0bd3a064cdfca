// Stand-in for the territory value of a small shape that the candidate
// look-ahead reads. What it does not do yet: the deep form (lifting the
// stones and re-spreading the force); every call takes the cheap form from
// the trial-stone values of the points.
#pragma once

#include "board/engine.h"

namespace tavik {

// The signed territory value for colour of the stones on up to three points ((0,0) adds nothing).
float jip_ft(GoEngine& e, int x1, int y1, int x2, int y2, int x3, int y3, int colour, float weight);

}  // namespace tavik
