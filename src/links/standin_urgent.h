// Stand-ins for chain services the move choice's danger passes need while
// their own work is being built. What they do not do yet: the capture value
// adds neither the territory near the chain nor the safety gains of the enemy
// groups around it; the link row across a trial stone gives the chain's
// present row without the new stone's status from its liberties.
#pragma once
#include "links/chain_worth.h"

#include "board/engine.h"

namespace tavik {


// After a trial stone at (x,y), the chain's link row into row; the stand-in takes the row as the link shapes give it now.
void trial_dol_link_row(GoEngine& e, int x, int y, int dol, int ignored, float row[]);

}  // namespace tavik
