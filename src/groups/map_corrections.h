// Corrections of the kill and pierce maps, the area values of half-settled
// groups, and two factors of an examined candidate.
#pragma once

#include "board/engine.h"

namespace tavik {

// Lowers the kill map where a chain's killing or saving moves are worth less
// than its best one, or where saving a chain is not also a vital move of the
// flagged group around it.
void add_kill_values(GoEngine& e, MoveMap kill, MoveMap mal_life);

// Moves shape-type value onto the pierce points that reach the same groups.
void adjust_pierce_map(GoEngine& e, MoveMap pierce, MoveMap type);

// Raises the map to the area values of half-settled groups of both colours.
void weak_mal_area_values(GoEngine& e, MoveMap map);

// Lowers the examined candidate's recheck factor when an enemy chain beside
// the chain is short of liberties at points worth playing.
void weak_dol_liberty_factor(GoEngine& e, int dol);

// Lowers the value of candidate k on (x,y) in vals when its gain lies in the
// points around it rather than on the point.
void candidate_ring_check(GoEngine& e, int x, int y, int k, int vals[], MoveMap map);

}  // namespace tavik
