// Cuts, blocks and slides near the edges: where two groups meet, a cut, a
// block or a knight's slide decides how much each keeps.
#pragma once

#include "board/engine.h"

namespace tavik {

// Raises the map at the cutting, blocking and sliding points near the edges (2.5 times their local value).
void cut_point_pass(GoEngine& e, MoveMap map);
// Raises the map where 2.5 times the local value (truncated) reaches the map's value.
void merge_cut_values(MoveMap map, const MoveMap local);
// Adds the value of the knight's slide from colour's fourth-line stones to the third line.
void knight_slide_values(GoEngine& e, MoveMap map, int colour, float weight);
// Adds the value of the empty point between two opposing stones on line 3 or 4, under them on line 2 or 3.
void split_point_values(GoEngine& e, MoveMap map, int colour, float weight);
// Adds the value of the block beside colour's stone under an enemy stone, on line 2 or on line 3.
void edge_block_values_2(GoEngine& e, MoveMap map, int colour, float weight);
void edge_block_values_3(GoEngine& e, MoveMap map, int colour, float weight);
// The stake of the contact between two chains: the weaker group's size, weighed by both safeties.
double cut_value(GoEngine& e, int a, int b);
// Raises the value when the enemy groups around the chain on (x, y) are weak (x 3.0 down to 0.994).
void enemy_weakness_scale(GoEngine& e, int x, int y, float* value);

}  // namespace tavik
