// The chain status pass after the opponent's move and its helpers.
//
// Stand-in until the tactical reading is built: it reads no chain yet, so the
// statuses and the killing and saving lists keep what they hold. The marks
// beside short enemy chains are complete.
#pragma once

#include "board/engine.h"

namespace tavik {

// Refreshes the tactical status of the chains near the last two moves before
// the engine thinks about move n. The stand-in changes nothing.
void update_dol_status(GoEngine& e, int n);

// Reads the tactical status of the chain (and with flag 1 its killing and
// saving moves). The stand-in reads nothing and keeps the status.
void read_dol_status(GoEngine& e, int dol, int mode, int flag);

// Keeps only playable killing and saving moves of the chains in danger. The
// stand-in keeps the lists as they are.
void prune_dol_move_lists(GoEngine& e);

// Re-reads the weak, unsearched chains near the last two moves. The stand-in
// reads none.
void reread_dols_near_last_moves(GoEngine& e);

// Marks with 5 every empty point next to an enemy chain (of cur_side's
// opponent) of two or fewer liberties.
void mark_points_near_short_enemies(GoEngine& e);

}  // namespace tavik
