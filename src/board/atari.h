// Atari (dansu) lists: for each chain, the enemy chains in atari that stand
// next to it or next to their one liberty; the chain's side can capture each
// of them with one move. Kept current after every game and trial stone; a
// list holds kDansuCap chains at most.
#pragma once

#include "board/engine.h"

namespace tavik {

// Brings the atari lists up to date after a stone at (x,y) and its captures.
void SetupDansu(GoEngine& e, int x, int y);
// Puts the chain a (in atari) into the list of every enemy chain next to it or to its liberty.
void spread_dansu(GoEngine& e, int a);
// Puts chain a into the list of each enemy chain on the neighbours of (x,y).
void spread_dansu_face(GoEngine& e, int x, int y, int a);
// Puts the enemy chains in atari on the diagonals of (x,y) and two steps away in line into d's list.
void add_near_dansu(GoEngine& e, int x, int y, int d);
// Takes chain a out of the lists of the enemy chains next to it or one empty point away.
void drop_dansu(GoEngine& e, int a);
// Appends a to owner's list unless it is there or the list is full.
void add_dansu(GoEngine& e, int owner, int a);
// Removes a from owner's list (the last entry takes its place).
void remove_dansu(GoEngine& e, int owner, int a);
// Journals chain d's atari list as it stands, the first time the newest trial
// stone changes it (nothing while no trial stone stands on the board).
void keep_atari_list(GoEngine& e, int d);

}  // namespace tavik
