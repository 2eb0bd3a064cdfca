// Stand-ins for the group services that the think calls while group building,
// eyes and life, and group safety are being built. Each keeps its caller's
// contract in the simplest form: every chain is a group of its own, a group's
// safety is the stone-weighted liberty safety of its chains, and no eye,
// life or link reading is done.
#pragma once
#include "groups/weight_curves.h"
#include "groups/safety_parts.h"
#include "groups/safety_corrections.h"
#include "groups/move_safety.h"
#include "groups/mal_size.h"
#include "groups/mal_build.h"
#include "groups/life_by_eyes.h"
#include "groups/final_safety.h"
#include "groups/eye_space.h"
#include "groups/attack_target.h"

#include "board/engine.h"
#include "board/capacity.h"

namespace tavik {























}  // namespace tavik
