// Stand-ins for two chain measures of chain connectivity that the eye readers
// of the group building call, keeping their arguments and ranges.
#pragma once

#include "board/engine.h"

namespace tavik {

// Whether a chain in atari can be saved: 0 it counts as lost in full, 1 partly, 2 not at all.
int atari_dol_status(GoEngine& e, int dol, int colour);
// The chain's life value 0..1.
float dol_life_value(GoEngine& e, int dol);

}  // namespace tavik

namespace tavik {

// How strongly the empty point cuts the chains of colour c: 2 sure, 1 possible, 0 none.
int empty_cut_test(GoEngine& e, int x, int y, int colour);

}  // namespace tavik
