// Stand-in for the territory value of a small shape that the candidate
// look-ahead reads. What it does not do yet: the deep form (lifting the
// stones and re-spreading the force); every call takes the cheap form from
// the trial-stone values of the points.
#pragma once
#include "tactics/shape_territory.h"

#include "board/engine.h"

namespace tavik {


}  // namespace tavik
