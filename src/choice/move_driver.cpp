// The computer move driver: the colour to play, the first move by the clock,
// the think, and the stone on the board.
#include "choice/move_driver.h"

#include "api/game.h"
#include "board/board.h"
#include "choice/check.h"
#include "choice/think.h"
#include "platform/local_clock.h"
#include "territory/force.h"

namespace tavik {

// Chooses and plays the engine's move for the side after cur_side.
void play_computer_move(GoGameView& view) {
  GoEngine& e = *view.view_engine;
  e.pass_flag = 0;
  e.cur_side = -e.cur_side;
  if (e.move_number == 0) {
    e.chosen_x = 4;
    e.chosen_y = local_now().second <= 30 ? 4 : 3;
  } else {
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) e.point_mark[x][y] = 0;
    think(e);
  }
  if (e.pass_flag) return;
  const int x = e.chosen_x;
  const int y = e.chosen_y;
  // The engine never plays a stone the board would refuse; the think keeps
  // such points out of its choice, and what still reaches here is a pass.
  if (!is_playable_move(e, x, y)) {
    e.pass_flag = 1;
    return;
  }
  e.move_number += 1;
  e.move_x[e.move_number] = x;
  e.move_y[e.move_number] = y;
  e.move_pan[x][y] = e.move_number;
  make_dol(e, x, y, 1);
  final_re_force(e, x, y, e.cur_side);
  copy_board_out();
}

// Copies the engine board, points 1..19, into the current view's board mirror.
void copy_board_out() {
  GoGameView* v = current_view();
  if (v == nullptr || v->view_engine == nullptr) return;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) v->board_mirror[x][y] = v->view_engine->pan[x][y];
}

}  // namespace tavik
