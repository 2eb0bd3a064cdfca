// Game stones on the engine board: chains, captures, ko, and the legality tests.
//
// Between game stones the board, the chain tables (dol_pan, dol_stones,
// stone lists, dol_face, color_of_dol), the atari lists and the ko record
// describe the position exactly. Chain ids only grow during a game.
#pragma once

#include "board/engine.h"

namespace tavik {

// Plays a move of the side after cur_side: (0,0) is a pass and only flips
// cur_side; a stone is recorded in the move history and placed with
// make_dol. A stone off the board, on an occupied point, or beyond the move
// history or the chain ids is refused: nothing changes and the result is false.
bool play_move(GoEngine& e, int x, int y);
// Places a game stone of colour cur_side on the empty (x,y): joins its own
// neighbours, removes captured enemy chains, writes the ko record and the
// atari lists. A suicide takes the stone's whole chain off again.
void make_dol(GoEngine& e, int x, int y, int keep);
// Joins the stone at (x,y) to the chain at the neighbour, merging two chains
// when the stone already belongs to another (smaller id survives, keep first).
void merge_dol(GoEngine& e, int x, int y, int nx, int ny, int keep);
// The liberty and capture step after a game stone at (x,y).
void change_side(GoEngine& e, int x, int y);
// Takes a captured chain off the board, listing its captors for a recount.
void remove_dol(GoEngine& e, int d);
// Adds the chain on (x,y) to the recount list unless it is there.
void add_recount_dol(GoEngine& e, int x, int y);
// Whether a stone of colour may not be played at (x,y): off the board,
// occupied, or a suicide. The ko ban is is_pe_forbidden.
bool is_illegal_point(GoEngine& e, int x, int y, int colour);
// Whether a stone of cur_side at (x,y) would retake a ko at once.
bool is_pe_forbidden(GoEngine& e, int x, int y);
// Whether the chain is a single stone in atari whose capture starts a ko.
bool is_pe_stone(GoEngine& e, int d);
// As is_pe_stone, with one of the walling chains safe (status 4, 3+ liberties).
bool is_pe_stone_strong(GoEngine& e, int d);
// Whether (x,y) and its single open neighbour form a ko shape for colour.
bool is_pe_point(GoEngine& e, int x, int y, int colour);

}  // namespace tavik
