// The jung map: corner joseki, half-board opening shapes and the opening book
// in one move map, and the services the pattern drivers share with it.
#pragma once

#include "board/engine.h"

namespace tavik {

// Fills the jung map (x,y 1..19) with the joseki, fuseki and book values for cur_side.
void make_jung_map(GoEngine& e, MoveMap jung);
// Rewrites strength_map: +100 x safety for groups of cur_side, -100 x safety
// for the opponent's, and for empty points the stronger nearby side.
void fill_strength_map(GoEngine& e);
// The move value of a candidate value v at move m.
double pattern_move_value(float v, int m);
// Writes entries 1..n of the candidate lists into map, each point keeping its
// largest move value (the first of equal ones).
void merge_pattern_candidates(GoEngine& e, int n, const float values[], const int xs[], const int ys[],
                              MoveMap map);

// Puts the book moves (cells of 10000 in book_map) into wide_map, takes the
// corner blocks of corner_map in by quadrant, and keeps every book move 10000.
void merge_jung_maps(GoEngine& e, MoveMap wide_map, MoveMap corner_map, const MoveMap book_map);

}  // namespace tavik
