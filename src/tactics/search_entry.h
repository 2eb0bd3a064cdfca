// The doors to the capture/escape search that the evaluators call: each checks
// that the chain is real, settles short-liberty cases with the quick ladder
// pre-read, and leaves the answer in search_result (7, -7, 0 or -1) and, with
// flag 1, in the chain's killing or saving lists.
#pragma once

#include "board/engine.h"

namespace tavik {

// Whether chain dol is a chain on the board that can be searched.
bool searchable_dol(const GoEngine& e, int dol);
// Reads whether chain dol can be captured (colour the attacker) or escape
// (colour its owner); an invalid chain leaves search_result as it was.
void search_dol(GoEngine& e, int dol, int colour, int mode, int flag);
// As search_dol; an attack also reads the position where the defender first
// saved a valuable friendly neighbour with two liberties, and a two-liberty
// target counts as captured when the attack on it wins such a neighbour.
void search_dol_ex(GoEngine& e, int dol, int colour, int mode, int flag);

// Older entries that no reader calls.
// Adds to the map the value of attacking or saving the weak chains at every point.
void old_weak_dol_search_map(GoEngine& e, MoveMap map, float factor);
// Sets every chain's class from its status: 2 safe, 1 in play, 0 dead.
void reset_dol_flags_from_status(GoEngine& e);
// Adds to the map the candidate values of one search node around chain dol.
void old_dol_search_values(GoEngine& e, int dol, MoveMap map, float factor);
// The best joined liberty count of the chain on (x,y) with firmly linked chains near dol, else 0.
int joined_liberty_count(GoEngine& e, int dol, int x, int y);

}  // namespace tavik
