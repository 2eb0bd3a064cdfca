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
// Whether every side of the empty point (x,y) on the board is closed to a
// stone of colour: the edge, an enemy chain with two liberties or more, an
// own chain in atari; the sides (x+1,y), (x-1,y), (x,y+1), (x,y-1) in turn.
[[gnu::always_inline]] inline bool closed_point(const GoEngine& e, int x, int y, int colour) {
  auto open = [&](int nx, int ny, bool edge) __attribute__((always_inline)) {
    const int c = e.pan[nx][ny];
    if (c == 0) return !edge;
    const int libs = e.dol_face[e.dol_pan[nx][ny]];
    return c == -colour ? libs < 2 : libs >= 2;
  };
  return !(open(x + 1, y, x == 19) || open(x - 1, y, x == 1) || open(x, y + 1, y == 19) || open(x, y - 1, y == 1));
}
// Whether a stone of colour may not be played at (x,y): off the board,
// occupied, or a suicide. The ko ban is is_pe_forbidden.
inline bool is_illegal_point(GoEngine& e, int x, int y, int colour) {
  return x < 1 || x > 19 || y < 1 || y > 19 || e.pan[x][y] != 0 || closed_point(e, x, y, colour);
}
// Whether a stone of cur_side at (x,y) would retake a ko at once.
bool is_pe_forbidden(GoEngine& e, int x, int y);
// Whether the chain is a single stone in atari whose capture starts a ko.
bool is_pe_stone(GoEngine& e, int d);
// As is_pe_stone, with one of the walling chains safe (status 4, 3+ liberties).
bool is_pe_stone_strong(GoEngine& e, int d);
// Whether (x,y) and its single open neighbour form a ko shape for colour.
bool is_pe_point(GoEngine& e, int x, int y, int colour);

}  // namespace tavik
