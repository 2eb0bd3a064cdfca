// The candidate check that ends every think with a candidate list: the margin
// corrections, the safety walk over the best candidates and the decision
// between the best move, a neutral point and a pass.
#pragma once

#include "board/engine.h"

namespace tavik {

// Whether the board takes a stone of cur_side on (x,y): on the board, empty,
// no suicide and no immediate ko retake.
bool is_playable_move(GoEngine& e, int x, int y);

// Sorts and corrects the candidate list, walks the best candidates through
// the safety check and decides: the move in slot 1, or pass_flag set.
void check_candidates(GoEngine& e, int vals[], int xs[], int ys[]);

// The urgent rules' selection: the best points of the map, the atari
// extension and final shape passes, then the candidate check.
void select_urgent(GoEngine& e, int vals[], int xs[], int ys[], MoveMap map, MoveMap group_map);

// Lowers candidates on ground that is already own or the enemy's when the
// margin makes those points matter less.
void margin_bonus(GoEngine& e, int xs[], int ys[], int vals[]);

// When the engine is comfortably ahead, swaps in the defence of a group that
// the last move threatens, or the attack on the group of the last move.
void margin_adjust(GoEngine& e, int xs[], int ys[], int vals[]);

// Whether the engine is winning by its margin and the certainty of the result.
bool is_winning(GoEngine& e);

// From move 141 on, sets the pass pre-flag when no empty point of the map has a value of 1 or more.
void set_no_move_flag(GoEngine& e, MoveMap map);

}  // namespace tavik
