// The group the opponent's last move put in most danger: its rescue when one
// move answers it, the turn to a weak enemy neighbour, and the raised worth
// and size figures around it that steer every later evaluator.
#pragma once

#include "board/engine.h"

namespace tavik {

// The group in most danger after the opponent's last move, or 0; may leave a rescue in chosen_x, chosen_y with urgent_move_flag.
int find_endangered_mal(GoEngine& e);

// The danger a focus group must reach at move n to stand: 45 before move 20, 37 before move 35, then 30.
float endangered_threshold(int n);

// Raises the worth of an own endangered chain, of the enemy chains it can capture and the size figures around it.
void raise_own_dol_stake(GoEngine& e, int m);

// Raises the size figures of an own endangered group of several chains and the worth of the enemy chains beside it.
void raise_own_mal_stake(GoEngine& e, int m);

// Raises the worth of a weak enemy chain and of the own chains that it threatens.
void raise_enemy_dol_stake(GoEngine& e, int m);

// Raises the size figures of a weak enemy group and the worth of the own chains beside it that can be saved.
void raise_enemy_mal_stake(GoEngine& e, int m);

}  // namespace tavik
