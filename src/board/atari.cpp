#include "board/atari.h"

#include "board/points.h"
#include "board/queries.h"

namespace tavik {

namespace {

// keep_atari_list, written out in the atari-list steps.
[[gnu::always_inline]] inline void keep_list(GoEngine& e, int d) {
  if (e.trial_depth == 0) return;
  const int p = e.atari_logged_at[d];
  if (p >= e.atari_epoch_mark && p < e.atari_log_count && e.atari_log[p].dol == d) return;
  if (e.atari_log_count >= kAtariLogCap) {
    debug_trace("error in keep_atari_list: journal full");
    return;
  }
  AtariLogEntry& r = e.atari_log[e.atari_log_count];
  r.dol = static_cast<std::int16_t>(d);
  pack_atari_list(e.dol_dansu[d], r.list);
  e.atari_logged_at[d] = e.atari_log_count++;
}

// add_dansu, written out in the atari-list steps.
[[gnu::always_inline]] inline void add_to_list(GoEngine& e, int owner, int a) {
  if (!valid_dol(owner)) return;
  int* list = e.dol_dansu[owner];
  if (list_holds(list, list[0], a)) return;
  if (list[0] >= kDansuCap) return;
  keep_list(e, owner);
  list[++list[0]] = a;
}

// Puts chain a into the list of each chain of colour enemy on the neighbours of the cell.
[[gnu::always_inline]] inline void spread_dansu_cell(GoEngine& e, int cell, int a, int enemy) {
  auto side = [&](int n) __attribute__((always_inline)) {
    if ((&e.pan[0][0])[n] == enemy) add_to_list(e, (&e.dol_pan[0][0])[n], a);
  };
  // The steps of kSlotCell, in its order.
  side(cell + 21);
  side(cell - 21);
  side(cell + 1);
  side(cell - 1);
}

// add_near_dansu, written out for the stone's own chain in SetupDansu.
[[gnu::always_inline]] inline void add_near_atari(GoEngine& e, int x, int y, int d) {
  const int enemy = -e.color_of_dol[d];
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  const int cell = cell_of(x, y);
  auto near = [&](int n) __attribute__((always_inline)) {
    if (pan[n] == enemy && e.dol_face[ids[n]] == 1) add_to_list(e, d, ids[n]);
  };
  near(cell + 22);
  near(cell + 20);
  near(cell - 20);
  near(cell - 22);
  if (x <= 17) near(cell + 42);
  if (x >= 3) near(cell - 42);
  // Two steps along y past the edge land on an off-board cell, which reads empty.
  near(cell + 2);
  near(cell - 2);
}

}  // namespace

void SetupDansu(GoEngine& e, int x, int y, const EnemyJumpSet* jump) {
  const int d = e.dol_pan[x][y];
  int seen[5];
  int n = 0;
  const int cell = cell_of(x, y);
  // Each chain in atari on the neighbours once, in the order of kSlotCell
  // (spreading changes no liberty count).
  auto side = [&](int p) __attribute__((always_inline)) {
    if ((&e.pan[0][0])[p] == 0) return;
    const int c = (&e.dol_pan[0][0])[p];
    if (e.dol_face[c] != 1 || list_holds(seen, n, c)) return;
    seen[++n] = c;
    spread_dansu(e, c);
  };
  side(cell + 21);
  side(cell - 21);
  side(cell + 1);
  side(cell - 1);
  if (d == 0) {
    debug_trace("error in SetupDansu: no chain at (x=%d, y=%d)", x, y);
    return;
  }
  add_near_atari(e, x, y, d);
  if (e.dol_stones[d] == 1 && e.dol_face[d] == 1) spread_dansu(e, d);
  if (e.merge_atari_flag == 1 && e.dol_face[d] >= 2) drop_dansu(e, d, jump);
}

void spread_dansu(GoEngine& e, int a) {
  if (!valid_dol(a)) return;
  const int enemy = -e.color_of_dol[a];
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  // The found set is filled here and nowhere else while the lists take a.
  int* found = e.found_list;
  int n = 0;
  // Spreading through a liberty a second time adds nothing, and a chain in
  // atari meets its one liberty from every stone beside it: past it, every
  // empty side is that liberty again or off the board.
  int liberty = -1;
  auto side = [&](int cell) __attribute__((always_inline)) {
    const int v = pan[cell];
    if (v == enemy) {
      const int id = ids[cell];
      if (!list_holds(found, n, id) && n < kFoundCap - 1) found[++n] = id;  // a full set takes no more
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
  if (liberty >= 0) spread_dansu_cell(e, liberty, a, enemy);
  for (int i = 1; i <= n; ++i) add_to_list(e, found[i], a);
}

void spread_dansu_face(GoEngine& e, int x, int y, int a) {
  spread_dansu_cell(e, cell_of(x, y), a, -e.color_of_dol[a]);
}

void add_near_dansu(GoEngine& e, int x, int y, int d) { add_near_atari(e, x, y, d); }

void drop_dansu(GoEngine& e, int a, const EnemyJumpSet* jump) {
  e.found_count = 0;
  if (jump != nullptr && jump->valid) {
    // The found set dol_side_enemy_jump leaves, read with the liberties.
    for (int i = 1; i <= jump->count; ++i) e.found_list[i] = jump->ids[i];
    e.found_count = jump->count;
  } else {
    dol_side_enemy_jump(e, a);
  }
  for (int i = 1; i <= e.found_count; ++i) remove_dansu(e, e.found_list[i], a);
}

void add_dansu(GoEngine& e, int owner, int a) { add_to_list(e, owner, a); }

void remove_dansu(GoEngine& e, int owner, int a) {
  if (!valid_dol(owner)) return;
  int* list = e.dol_dansu[owner];
  for (int i = 1; i <= list[0]; ++i) {
    if (list[i] != a) continue;
    keep_atari_list(e, owner);
    list[i] = list[list[0]];
    if (i == list[0]) list[i] = 0;
    --list[0];
    return;
  }
}

void keep_atari_list(GoEngine& e, int d) { keep_list(e, d); }

}  // namespace tavik
