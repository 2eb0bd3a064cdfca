// The eleven functions that the host calls; each forwards to the library's game.
#include "tavik.h"

#include "api/host_api.h"
#include "platform/export.h"

// Starts a game with a handicap 0..9, a komi 0..9 and a level 1..5.
TAVIK_EXPORT int TavikInitGame(int handicap, int komi, int level, int undo_pair) {
  return tavik::host_init_game(handicap, komi, level, undo_pair);
}

// Plays the opponent's stone on (x,y), or its pass for (0,0).
TAVIK_EXPORT int TavikPutStone(int x, int y) { return tavik::host_put_stone(x, y); }

// The engine plays its move and returns it through x and y.
TAVIK_EXPORT int TavikPlayComputer(int* x, int* y) { return tavik::host_play_computer(x, y); }

// The opponent passes.
TAVIK_EXPORT int TavikPass(void) { return tavik::host_pass(); }

// Takes back the last record entry, or the last two with undo pairs.
TAVIK_EXPORT int TavikUndo(void) { return tavik::host_undo(); }

// The number of record entries.
TAVIK_EXPORT int TavikGetTotalPoints(void) { return tavik::host_get_total_points(); }

// The colour of the stone on (x,y), 0 for an empty point, -1 off the board.
TAVIK_EXPORT int TavikGetPan(int x, int y) { return tavik::host_get_pan(x, y); }

// The owner of (x,y) by the last territory count, -1 off the board.
TAVIK_EXPORT int TavikGetOwner(int x, int y) { return tavik::host_get_owner(x, y); }

// 1 while the engine thinks about its move.
TAVIK_EXPORT int TavikIsThinking(void) { return tavik::host_is_thinking(); }

// Ends the game and frees it.
TAVIK_EXPORT int TavikRelease(void) { return tavik::host_release(); }

// The last status text.
TAVIK_EXPORT const char* TavikGetErrString(void) { return tavik::host_err_string(); }
