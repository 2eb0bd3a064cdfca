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

// How firmly a stone of the group's colour on (x,y) would connect to the group.
// Stand-in: 1.0 when the trial stone joins a chain of the group, else 0.5; 0
// where the colour cannot play. No link row is read yet.
float trial_point_mal_link(GoEngine& e, int x, int y, int mal);

// The link strength of the chain of colour on (x,y). Stand-in: 0.5.
float dol_color(GoEngine& e, int x, int y, int colour);

// The cutting-point grade of the empty (x,y) against colour: 0 none, 1 a cut,
// 2 or more a cut of two strong chains. Stand-in: 0, no cut is read yet.
int empty_cut_test(GoEngine& e, int x, int y, int colour);

// The link 0..1 from chain dol to every chain (out[j], its own entry 1.0).
// Stand-in: the chain's stored link row; no link is read anew.
void dol_link_row(GoEngine& e, int dol, float* out);

}  // namespace tavik
