// Stand-ins for the chain worth services that the group sizes read, until the
// chain worth and status Parts are built in this folder. They keep the
// interfaces and give neutral answers; see each function for what it does not do yet.
#pragma once
#include "links/standin_cut_points.h"
#include "links/atari_status.h"
#include "links/link_row.h"

#include "board/engine.h"

namespace tavik {


// How much of a lone weak chain's area its group may count, 0.25..1.
// Stand-in: 1.0, the area counts in full.
float dol_worth_factor(GoEngine& e, int dol);

// What the friendly groups linked to the chain would lose if its liberty area
// were taken, with values[] per group and own the chain's group value.
// Stand-in: 0, no loss is read.
float dol_area_value(GoEngine& e, int dol, float values[], float own);




}  // namespace tavik
