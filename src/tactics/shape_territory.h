// The territory value of a shape of up to three stones for a colour, which the
// look-ahead of the move choice asks for the stones it has just played.
#pragma once

#include "board/engine.h"

namespace tavik {

// The signed territory value of the stones on the three points for colour c,
// weighted by f: cheaply from the trial-stone move values at a settled
// position or a low level, else from the change of influence the stones cause
// weighted by the life values of their chains.
float jip_ft(GoEngine& e, int x1, int y1, int x2, int y2, int x3, int y3, int c, float f);

// jip_ft; with reread every chain's life value is read again after the
// influence change, as the plain form does, else a life value read before
// is taken again where nothing it reads has changed since.
float jip_ft_with(GoEngine& e, int x1, int y1, int x2, int y2, int x3, int y3, int c, float f, bool reread);

}  // namespace tavik
