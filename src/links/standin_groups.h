// Stand-ins for the chain worth services that the group sizes read, until the
// chain worth and status Parts are built in this folder. They keep the
// interfaces and give neutral answers; see each function for what it does not do yet.
#pragma once

#include "board/engine.h"

namespace tavik {

// Whether the chain, short of liberties, can escape (0), may escape (1) or is
// lost (2) when colour moves. Stand-in: 0, no capture-and-escape read yet.
int atari_dol_status(GoEngine& e, int dol, int colour);

// How much of a lone weak chain's area its group may count, 0.25..1.
// Stand-in: 1.0, the area counts in full.
float dol_worth_factor(GoEngine& e, int dol);

// What the friendly groups linked to the chain would lose if its liberty area
// were taken, with values[] per group and own the chain's group value.
// Stand-in: 0, no loss is read.
float dol_area_value(GoEngine& e, int dol, float values[], float own);

}  // namespace tavik
