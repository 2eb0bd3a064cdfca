// The steps shared by game stones and trial stones (board core only).
#pragma once

#include "board/engine.h"

namespace tavik::stones {

enum class Kind { kGame, kTrial };

// Whether a stone of colour at (x,y) would open a chain of its own (no neighbour of its colour).
bool opens_chain(const GoEngine& e, int x, int y, int colour);
// Whether a stone of colour at (x,y) would open a chain and no chain id is left for it.
bool no_chain_id_left(const GoEngine& e, int x, int y, int colour);
// Puts a stone of colour on (x,y), joins its own neighbours, opens a chain
// when it has none, and counts the liberties of the stone's chain.
void place(GoEngine& e, int x, int y, int keep, int colour, Kind kind);
// Joins the stone at (x,y) to the chain at (nx,ny); the survivor of a merge
// is chosen by kind (game: smaller id; trial: higher status), keep first.
void join(GoEngine& e, int x, int y, int nx, int ny, int keep, Kind kind);
// Takes liberties from the enemy chains next to (x,y), removes those left
// without any, recounts their captors and updates the atari lists. slot < 0:
// a game stone (capture counts, ko record); else the trial slot.
void capture(GoEngine& e, int x, int y, int slot);

}  // namespace tavik::stones
