// Stand-ins for the group safety services that the group sizes and the group
// carry-over read, until group safety is built in this folder. The curves
// compute their pieces as the curve family defines them (double arithmetic on
// the widened float, breakpoints tested from the lowest upward or the highest
// downward as the curve says); they share no table yet.
#pragma once
#include "groups/weight_curves.h"
#include "groups/space_change.h"
#include "groups/safety_parts.h"

#include "board/engine.h"

namespace tavik {




}  // namespace tavik
