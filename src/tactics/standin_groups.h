// Stand-in for the capture-race measure that the group sizes read, until the
// race Parts are built in this folder.
#pragma once

#include "board/engine.h"

namespace tavik {

// The capture-race value of a chain short of liberties; 4.1 when the race does
// not apply. Stand-in: always 4.1, no race is read yet.
float chain_capture_race_value(GoEngine& e, int dol);

}  // namespace tavik
