// The eleven functions that the host calls; each forwards to the library's game.
#include "tavik.h"

#include "api/host_api.h"
#include "platform/export.h"

TAVIK_EXPORT int TavikInitGame(int handicap, int komi, int level, int undo_pair) {
  return tavik::host_init_game(handicap, komi, level, undo_pair);
}

TAVIK_EXPORT int TavikPutStone(int x, int y) { return tavik::host_put_stone(x, y); }

TAVIK_EXPORT int TavikPlayComputer(int* x, int* y) { return tavik::host_play_computer(x, y); }

TAVIK_EXPORT int TavikPass(void) { return tavik::host_pass(); }

TAVIK_EXPORT int TavikUndo(void) { return tavik::host_undo(); }

TAVIK_EXPORT int TavikGetTotalPoints(void) { return tavik::host_get_total_points(); }

TAVIK_EXPORT int TavikGetPan(int x, int y) { return tavik::host_get_pan(x, y); }

TAVIK_EXPORT int TavikGetOwner(int x, int y) { return tavik::host_get_owner(x, y); }

TAVIK_EXPORT int TavikIsThinking(void) { return tavik::host_is_thinking(); }

TAVIK_EXPORT int TavikRelease(void) { return tavik::host_release(); }

TAVIK_EXPORT const char* TavikGetErrString(void) { return tavik::host_err_string(); }
