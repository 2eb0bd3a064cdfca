// Stand-in for the atari status of small chains. What it does not do yet: the
// capture-and-escape read; every chain counts as one whose loss counts in full.
#pragma once

#include "board/engine.h"

namespace tavik {

// Whether the small chain in atari escapes the attack of colour: 0 counts its loss in full, 1 partly, 2 not at all; the stand-in answers 0.
int atari_dol_status(GoEngine& e, int dol, int colour);

}  // namespace tavik
