// The tactical status of every chain: 0 dead (captured even when it moves
// first), 1 in danger (its defence reaches only a ko or stays open), 2 urgent
// (whichever side moves first decides), 3 a ko or an unclear attack, 4 safe;
// read by an attack and a defence search, refreshed after the opponent's move
// around the last two moves, with the killing and saving lists kept playable.
#pragma once

#include "board/engine.h"

namespace tavik {

// Reads the chain's status with the capture search at mode (0: the quick
// capture reading); with flag 1 also its killing and saving lists.
void read_dol_status(GoEngine& e, int dol, int mode, int flag);
// A small urgent chain in atari is safe when the enemy's capture leaves a
// chain of two or more stones that the owner then captures (a snapback).
void snapback_status_check(GoEngine& e, int dol);
// Refreshes the statuses after the opponent's move n: the chains of the last
// two moves and those gathered around them; before move 11 every chain is safe.
void update_dol_status(GoEngine& e, int n);
// Reads the weak chains near the last two moves that this pass has not read yet.
void reread_dols_near_last_moves(GoEngine& e);
// Keeps only the killing and saving moves that are still playable; safe and
// dead chains keep none.
void prune_dol_move_lists(GoEngine& e);
// Marks with 5 every empty point next to an enemy chain (of cur_side's
// opponent) of two or fewer liberties.
void mark_points_near_short_enemies(GoEngine& e);

// Older forms that no live path calls.
// The chain's status after colour plays (x,y): 0 on a killing move of the
// enemy, 4 on a saving move of its own, else its status.
int dol_status_after_move(GoEngine& e, int x, int y, int colour, int dol);
// The older refresh after move n: the last move's chain and its neighbours only.
void update_dol_status_old(GoEngine& e, int n);
// Fills the map with the saving (own chains) or killing (enemy chains) moves
// of every chain in danger, valued by its worth.
void half_dead_dol_moves(GoEngine& e, MoveMap map);

}  // namespace tavik
