// Stand-in for the move choice. What it does not do yet: the position
// analysis, the move maps and the selection. After the first move of a game
// its think only counts the territory and passes.
#include "choice/standin_move.h"

#include "api/game.h"
#include "board/core.h"
#include "choice/standin_count.h"
#include "platform/local_clock.h"
#include "territory/force.h"

namespace tavik {
namespace {

// The think of the stand-in: counts the territory for the owner marks and passes.
void think(GoEngine& e) {
  count_house(e, 0);
  e.think_initialised = 1;
  e.pass_flag = 1;
}

}  // namespace

// Chooses and plays the engine's move for the side after cur_side: the first
// stone of a game on (4,4) or (4,3) by the clock's seconds, later a pass.
void play_computer_move(GoGameView& view) {
  GoEngine& e = *view.view_engine;
  e.pass_flag = 0;
  e.cur_side = -e.cur_side;
  if (e.move_number == 0) {
    e.chosen_x = 4;
    e.chosen_y = local_now().second < 31 ? 4 : 3;
  } else {
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) e.point_mark[x][y] = 0;
    think(e);
  }
  if (e.pass_flag) return;
  const int x = e.chosen_x;
  const int y = e.chosen_y;
  if (stone_refusal(e, x, y, e.cur_side) != kStatusOk) {
    e.pass_flag = 1;
    return;
  }
  e.move_number += 1;
  e.move_x[e.move_number] = x;
  e.move_y[e.move_number] = y;
  make_dol(e, x, y, 1);
  final_re_force(e, x, y, e.cur_side);
  e.move_pan[x][y] = e.move_number;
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
