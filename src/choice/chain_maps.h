// The chain attack and defence map: the saving moves of the engine's chains
// in danger and the killing moves of the enemy chains in danger become move
// values, weighted by what is at stake and by each move as a stone.
#pragma once

#include "board/engine.h"

namespace tavik {

// Fills K with the saving and killing values of the chains in danger (R is the rec map read for weak groups).
void chain_attack_defence_maps(GoEngine& e, MoveMap k, MoveMap r);

// Adds into K the values of the saving moves of own chain d.
void save_chain_values(GoEngine& e, int d, MoveMap k, MoveMap r, float w);

// Adds into K the values of the killing moves of enemy chain d.
void kill_chain_values(GoEngine& e, int d, MoveMap k, MoveMap r, float w);

// 0..1: how much the saving move (x,y) of own chain d is worth as a move when its group is already lost.
float saving_move_factor(GoEngine& e, int d, int x, int y);

// Damps a saving move that serves one own chain when another of its saving moves was raised by the chase values.
void damp_single_save_points(GoEngine& e, MoveMap k);

// a := the larger of a and b at every playing point.
void merge_max(GoEngine& e, MoveMap a, MoveMap b);

}  // namespace tavik
