// Stand-ins for reading services that group safety calls before their
// builders' routines are merged: each keeps the contract (arguments, what it
// writes) with a simpler rule, see each function.
#pragma once

#include "board/engine.h"

namespace tavik {

// Capture and escape search of the chain with mover first; the result in
// search_result (7 lives, -7 captured, -1 ko, 0 undecided).
// Stand-in: no reading; a chain in atari with its opponent to move is
// captured, any other chain lives. Nothing else is written.
void search_dol(GoEngine& e, int dol, int mover, int mode, int flag);

// Sets the chain's status from reads.
// Stand-in: no reading; the status stays as it is.
void read_dol_status(GoEngine& e, int dol, int mode, int flag);

// Rebuilds the chain weights for the next capture read of the chain.
// Stand-in: every weight is cleared; no chain is marked related.
void mark_related_dols(GoEngine& e, int dol);

// The capture-race value of a chain short of liberties.
// Stand-in: 4.1, the value of a chain for which the race does not apply.
float chain_capture_race_value(GoEngine& e, int dol);

}  // namespace tavik
