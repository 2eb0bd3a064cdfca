#include "api/host_api.h"

#include <mutex>
#include <new>

#include "api/game.h"
#include "api/game_texts.h"

namespace tavik {
namespace {

// Every request holds this lock, except while the engine thinks: then the
// thinking flag keeps the requests that would change the game away.
std::mutex library_lock;
GoGame* the_game = nullptr;

using Guard = std::lock_guard<std::mutex>;

}  // namespace

// Starts a game, creating the game object on the first call; refused while
// the engine thinks and for settings out of range.
int host_init_game(int handicap, int komi, int level, int undo_pair) {
  Guard guard(library_lock);
  if (the_game == nullptr) {
    try {
      the_game = new GoGame;
    } catch (const std::bad_alloc&) {
      the_game = nullptr;
      return 0;
    }
  }
  if (!the_game->init_game_params(handicap, komi, level, undo_pair)) return 0;
  the_game->reset_game();
  return 1;
}

// Plays the opponent's stone, or a pass for (0,0).
int host_put_stone(int x, int y) {
  Guard guard(library_lock);
  return the_game ? the_game->put_stone(x, y) : 0;
}

// The engine plays its move and returns it through x and y. The think runs
// without the lock, so that the host can ask whether it still runs.
int host_play_computer(int* x, int* y) {
  std::unique_lock<std::mutex> lock(library_lock);
  GoGame* g = the_game;
  if (g == nullptr || !g->begin_computer_move(x, y)) return 0;
  lock.unlock();
  g->think_computer_move();
  lock.lock();
  return g->end_computer_move(x, y);
}

// The opponent passes.
int host_pass() {
  Guard guard(library_lock);
  return the_game ? the_game->pass_move() : 0;
}

// Takes back one or two record entries.
int host_undo() {
  Guard guard(library_lock);
  return the_game ? the_game->undo_moves() : 0;
}

// The number of record entries.
int host_get_total_points() {
  Guard guard(library_lock);
  return the_game ? the_game->get_total_points() : 0;
}

// The colour on (x,y), or -1 off the board.
int host_get_pan(int x, int y) {
  Guard guard(library_lock);
  return the_game ? the_game->get_pan(x, y) : 0;
}

// The owner of (x,y), or -1 off the board.
int host_get_owner(int x, int y) {
  Guard guard(library_lock);
  return the_game ? the_game->get_owner(x, y) : 0;
}

// 1 while the engine thinks.
int host_is_thinking() {
  Guard guard(library_lock);
  return the_game ? the_game->thinking : 0;
}

// Destroys the game object; refused while the engine thinks.
int host_release() {
  Guard guard(library_lock);
  if (the_game == nullptr) return 0;
  if (the_game->thinking) {
    the_game->set_status(kStatusThinking, kTextThinking);
    return 0;
  }
  delete the_game;
  the_game = nullptr;
  return 1;
}

// The last status text, or a fixed text without a game object. The host gets
// its own thread's copy of the text: it stays as it is, whatever other threads
// do and after the game is released, until this thread asks again.
const char* host_err_string() {
  thread_local char copy[kStatusTextCap];
  Guard guard(library_lock);
  format_status(copy, sizeof copy, "%s", the_game ? the_game->status_text : kTextNotCalled);
  return copy;
}

// The game object's status code, 0 without a game object.
int get_status_code() {
  Guard guard(library_lock);
  return the_game ? the_game->status : 0;
}

// The library's game object, null before the first start and after a release.
GoGame* current_game() {
  Guard guard(library_lock);
  return the_game;
}

}  // namespace tavik
