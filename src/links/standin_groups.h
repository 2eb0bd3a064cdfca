// Stand-ins for the chain services that the group sizes read, until their
// owning Parts are built in this folder. They keep the
// interfaces and give neutral answers; see each function for what it does not do yet.
#pragma once
#include "links/empty_cut.h"
#include "links/standin_atari_status.h"
#include "links/link_row.h"

#include "board/engine.h"

namespace tavik {


// How firmly a stone of the group's colour on (x,y) would connect to the group.
// Stand-in: 1.0 when the trial stone joins a chain of the group, else 0.5; 0
// where the colour cannot play. No link row is read yet.
float trial_point_mal_link(GoEngine& e, int x, int y, int mal);

// The link strength of the chain of colour on (x,y). Stand-in: 0.5.
float dol_color(GoEngine& e, int x, int y, int colour);



}  // namespace tavik
