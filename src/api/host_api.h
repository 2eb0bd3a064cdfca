// The library's one game and the requests of the host on it. Each host
// export forwards to one of these; they are plain C++ so that the tests can
// call them directly.
#pragma once

namespace tavik {

struct GoGame;

// Starts a game, creating the game object on the first call.
int host_init_game(int handicap, int komi, int level, int undo_pair);
// Plays the opponent's stone, or a pass for (0,0).
int host_put_stone(int x, int y);
// The engine plays its move and returns it through x and y.
int host_play_computer(int* x, int* y);
// The opponent passes.
int host_pass();
// Takes back one or two record entries.
int host_undo();
// The number of record entries.
int host_get_total_points();
// The colour on (x,y), or -1 off the board.
int host_get_pan(int x, int y);
// The owner of (x,y), or -1 off the board.
int host_get_owner(int x, int y);
// 1 while the engine thinks.
int host_is_thinking();
// Destroys the game object.
int host_release();
// The last status text.
const char* host_err_string();

// The game object's status code, 0 without a game object.
int get_status_code();

// The library's game object, null before the first start and after a release.
GoGame* current_game();

}  // namespace tavik
