// Stand-ins for the group services that the territory, rec, jip and se maps
// read: the living-group test of a point, three weighting curves, the zone
// and area values of groups, the safety factor of a new stone and the first
// listed chain next to a point. Each keeps its interface and contract; see
// each function for what it does not do yet.
#pragma once
#include "groups/weight_curves.h"
#include "groups/space_change.h"
#include "groups/point_control.h"
#include "groups/attack_target.h"
#include "choice/stone_safety.h"

#include "board/engine.h"

namespace tavik {









}  // namespace tavik
