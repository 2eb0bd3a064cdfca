#include "links/standin_atari_status.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Whether the small chain in atari escapes the attack of colour: 0 counts its loss in full, 1 partly, 2 not at all; the stand-in answers 0.
int atari_dol_status(GoEngine& e, int dol, int colour) { return 0; }

}  // namespace tavik
