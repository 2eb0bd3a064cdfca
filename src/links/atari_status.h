// The atari status of a small chain that the capture search found
// capturable: whether taking it really works and leaves the capturing stone
// and its neighbours sound. Answers 2 (the chain is lost), 1 (uncertain) or
// 0 (it escapes, or the question does not apply). The captures are played
// on trial and taken back.
#pragma once

#include "board/engine.h"

namespace tavik {

// The atari status of the one- or two-stone chain in atari; colour is the side asking.
int atari_dol_status(GoEngine& e, int dol, int colour);

// Whether the listed chains (count in entry 0) are all firmly linked to one another.
bool enemies_all_linked(GoEngine& e, const int list[]);

// Whether the listed chains cannot be split at a shared liberty.
bool shared_liberty_test(GoEngine& e, const int list[]);

// How firmly the chains of dol's colour next to the empty (x,y) wall it: 0, 1 or 2.
int wall_strength_at(GoEngine& e, int x, int y, int dol);

}  // namespace tavik
