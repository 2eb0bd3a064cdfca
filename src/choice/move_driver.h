// The engine's own move, as the game object asks for it.
#pragma once

#include "api/game_view.h"

namespace tavik {

// Chooses and plays the engine's move for the side after cur_side: the first
// stone of a game on (4,4) or (4,3) by the clock's seconds, later the move of
// the think. Afterwards either pass_flag is 1 and nothing was placed, or the
// move is the last entry of the move history.
void play_computer_move(GoGameView& view);

// Copies the engine board, points 1..19, into the current view's board mirror.
void copy_board_out();

}  // namespace tavik
