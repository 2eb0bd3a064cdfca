#include "board/atari.h"

#include "board/atari_steps.h"
#include "board/points.h"
#include "board/queries.h"

namespace tavik {

void SetupDansu(GoEngine& e, int x, int y, const EnemyJumpSet* jump) { atari_steps::setup_atari_lists(e, x, y, jump); }

void spread_dansu(GoEngine& e, int a) {
  if (!valid_dol(a)) return;
  const int enemy = -e.color_of_dol[a];
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  // The found set is filled here and nowhere else while the lists take a.
  int n = 0;
  // Spreading through a liberty a second time adds nothing, and a chain in
  // atari meets its one liberty from every stone beside it: past it, every
  // empty side is that liberty again or off the board.
  int liberty = -1;
  auto side = [&](int cell) __attribute__((always_inline)) {
    const int v = pan[cell];
    if (v == enemy) {
      const int id = ids[cell];
      if (!list_holds(e.found_list, n, id) && n < kFoundCap - 1) e.found_list[++n] = id;  // a full set takes no more
    } else if (v == 0 && liberty < 0 && cell_on_board(cell)) {
      liberty = cell;
    }
  };
  each_dol_stone(e, a, [&](int x, int y) {
    const int cell = cell_of(x, y);
    // The steps of kSlotCell, in its order.
    side(cell + 21);
    side(cell - 21);
    side(cell + 1);
    side(cell - 1);
  });
  e.found_count = n;
  // The walk changes no list, so the lists take a through the liberty first,
  // then from the chains found, as when the liberty is spread where it is met.
  atari_steps::JournalRun run(e);
  if (liberty >= 0) {
    auto lib_side = [&](int cell) __attribute__((always_inline)) {
      if (pan[cell] == enemy) atari_steps::add_in_run(e, run, ids[cell], a);
    };
    // The steps of kSlotCell, in its order.
    lib_side(liberty + 21);
    lib_side(liberty - 21);
    lib_side(liberty + 1);
    lib_side(liberty - 1);
  }
  for (int i = 1; i <= n; ++i) atari_steps::add_in_run(e, run, e.found_list[i], a);
  run.finish(e);
}

void spread_dansu_face(GoEngine& e, int x, int y, int a) {
  atari_steps::spread_dansu_cell(e, cell_of(x, y), a, -e.color_of_dol[a]);
}

void add_near_dansu(GoEngine& e, int x, int y, int d) {
  if (valid_dol(d)) atari_steps::add_near_atari(e, x, y, d);
}

void drop_dansu(GoEngine& e, int a, const EnemyJumpSet* jump) {
  e.found_count = 0;
  if (jump != nullptr && jump->valid) {
    // The found set dol_side_enemy_jump leaves, read with the liberties.
    for (int i = 1; i <= jump->count; ++i) e.found_list[i] = jump->ids[i];
    e.found_count = jump->count;
  } else {
    dol_side_enemy_jump(e, a);
  }
  const int n = e.found_count;
  atari_steps::JournalRun run(e);
  for (int i = 1; i <= n; ++i) atari_steps::remove_in_run(e, run, e.found_list[i], a);
  run.finish(e);
}

void add_dansu(GoEngine& e, int owner, int a) {
  if (valid_dol(owner)) atari_steps::add_to_list(e, owner, a);
}

void remove_dansu(GoEngine& e, int owner, int a) {
  atari_steps::JournalRun run(e);
  atari_steps::remove_in_run(e, run, owner, a);
  run.finish(e);
}

void keep_atari_list(GoEngine& e, int d) { atari_steps::keep_list(e, d); }

}  // namespace tavik
