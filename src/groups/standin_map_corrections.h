// Stand-in for the kill, pierce and area map corrections. What it does not do
// yet: correct any value.
#pragma once

#include "board/engine.h"

namespace tavik {

// Lowers the kill map at secondary moves; the stand-in changes nothing.
void add_kill_values(GoEngine& e, MoveMap kill, MoveMap mal_life);

// Shifts shape-type values into the pierce map; the stand-in changes nothing.
void adjust_pierce_map(GoEngine& e, MoveMap pierce, MoveMap type);

// May lower the value of candidate k on (x,y) by the ring around it; the stand-in keeps it.
void candidate_ring_check(GoEngine& e, int x, int y, int k, int vals[], MoveMap map);

}  // namespace tavik
