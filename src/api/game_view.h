// The view block through which the move choice reaches the engine of a game.
#pragma once

#include "board/engine.h"

namespace tavik {

struct GoGameView {
  IntMap board_mirror;     // the engine board, copied after each engine move
  GoEngine* view_engine;   // the engine of the game
};

// The view of the game last reset in this library (null before any reset).
GoGameView* current_view();

// Makes v the library's current view (null forgets it).
void set_current_view(GoGameView* v);

}  // namespace tavik
