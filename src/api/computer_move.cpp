// The engine's own move, as the host asks for it.
#include <cstring>

#include "api/game.h"
#include "api/game_texts.h"
#include "choice/move_driver.h"
#include "tactics/status.h"
#include "territory/force.h"

namespace tavik {

// The engine plays its move and returns it through x and y: a stone, (-1,0)
// for a pass after a stone, (0,0) for a pass after a pass.
int GoGame::play_computer(int* x, int* y) {
  if (!begin_computer_move(x, y)) return 0;
  think_computer_move();
  return end_computer_move(x, y);
}

// Checks a request for the engine's move and raises the thinking flag; the
// request is refused before a game, for a missing result pointer and while
// another request runs.
int GoGame::begin_computer_move(int* x, int* y) {
  if (!initialised) {
    set_status(kStatusNotInitialized, kTextNotInitialized);
    return 0;
  }
  if (x == nullptr || y == nullptr) {
    set_status(kStatusBadPointer, kTextBadPointer);
    return 0;
  }
  if (thinking) {
    set_status(kStatusThinking, kTextThinking);
    return 0;
  }
  if (refuse_full_record(0, 0)) return 0;
  thinking = 1;
  *x = -1;
  *y = -1;
  std::memcpy(owner_snapshot, engine.owner_pan, sizeof owner_snapshot);
  set_current_view(&view);
  return 1;
}

// Refreshes the engine after the opponent's move and lets it choose and play
// its move. With no room left in the move history the engine passes.
void GoGame::think_computer_move() {
  GoEngine& e = engine;
  if (e.think_initialised == 1) {
    make_strength_maps(e);
    init_force(e);
    update_dol_status(e, e.move_number);
  }
  if (e.move_number >= kMaxGameMoves) {
    e.pass_flag = 1;
    e.cur_side = -e.cur_side;
    return;
  }
  play_computer_move(view);
}

// Records the engine's move (or pass), returns it and lowers the thinking flag.
// The engine's move, stone or pass, made its colour cur_side; the record
// keeps minus that colour.
int GoGame::end_computer_move(int* x, int* y) {
  const GoEngine& e = engine;
  if (!e.pass_flag) {
    *x = e.move_x[e.move_number];
    *y = e.move_y[e.move_number];
  } else {
    *y = 0;
    const MoveRecordEntry& last = record.back();
    if (last.x == 0 && last.y == 0) *x = 0;
  }
  record_move(-e.cur_side, *x, *y);
  set_text(kTextPlayOk, *x, *y);
  thinking = 0;
  status = kStatusOk;
  return 1;
}

}  // namespace tavik
