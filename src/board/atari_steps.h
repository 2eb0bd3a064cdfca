// The steps of the atari lists that the stones of the board core write out
// in place (board core only).
#pragma once

#include "board/atari.h"
#include "board/engine.h"
#include "board/points.h"
#include "board/trace.h"

namespace tavik::atari_steps {

// The journal figures a run of list additions reads, held while the run writes
// only atari lists and journal records (they change none of these figures but count).
struct JournalRun {
  bool keep;  // a trial stone is on the board: first changes are journalled
  int epoch;  // first record of the newest trial stone
  int count;  // records in use, written back by finish
  // Takes the figures from the engine.
  explicit JournalRun(const GoEngine& e)
      : keep(e.trial_depth != 0), epoch(e.atari_epoch_mark), count(e.atari_log_count) {}
  // Writes the record count back to the engine.
  void finish(GoEngine& e) const { e.atari_log_count = count; }
};

// keep_list within a run: journals owner's list unless the newest trial stone has.
[[gnu::always_inline]] inline void keep_in_run(GoEngine& e, JournalRun& run, int owner) {
  if (!run.keep) return;
  const int p = e.atari_logged_at[owner];
  if (p >= run.epoch && p < run.count && e.atari_log[p].dol == owner) return;
  if (run.count >= kAtariLogCap) {
    debug_trace("error in keep_atari_list: journal full");
    return;
  }
  AtariLogEntry& r = e.atari_log[run.count];
  r.dol = static_cast<std::int16_t>(owner);
  pack_atari_list(e.dol_dansu[owner], r.list);
  e.atari_logged_at[owner] = run.count++;
}

// add_to_list within a run: puts chain a into owner's list, journalling the
// list first as keep_list does, and marks owner as holding a list.
[[gnu::always_inline]] inline void add_in_run(GoEngine& e, JournalRun& run, int owner, int a) {
  int* list = e.dol_dansu[owner];
  const int len = list[0];
  if (list_holds(list, len, a)) return;
  if (len >= kDansuCap) return;
  keep_in_run(e, run, owner);
  e.dansu_listed[owner] = 1;
  list[len + 1] = a;
  list[0] = len + 1;
}

// remove_dansu within a run: takes chain a out of owner's list, journalling
// the list first as keep_list does.
[[gnu::always_inline]] inline void remove_in_run(GoEngine& e, JournalRun& run, int owner, int a) {
  if (!valid_dol(owner)) return;
  int* list = e.dol_dansu[owner];
  const int len = list[0];
  for (int i = 1; i <= len; ++i) {
    if (list[i] != a) continue;
    keep_in_run(e, run, owner);
    list[i] = i == len ? 0 : list[len];
    list[0] = len - 1;
    return;
  }
}

// keep_atari_list, written out in the atari-list steps: a run of one.
[[gnu::always_inline]] inline void keep_list(GoEngine& e, int d) {
  JournalRun run(e);
  keep_in_run(e, run, d);
  run.finish(e);
}

// add_dansu, written out in the atari-list steps, for an owner read from the
// chain plane, which holds chain ids only; marks owner as holding a list.
[[gnu::always_inline]] inline void add_to_list(GoEngine& e, int owner, int a) {
  int* list = e.dol_dansu[owner];
  if (list_holds(list, list[0], a) || list[0] >= kDansuCap) return;
  keep_list(e, owner);
  e.dansu_listed[owner] = 1;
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

// SetupDansu, written out in the capture step of a stone. Without
// neighbours_in_atari no chain beside the stone is in atari, and the
// neighbours are not read for one.
[[gnu::always_inline]] inline void setup_atari_lists(GoEngine& e, int x, int y, const EnemyJumpSet* jump,
                                                     bool neighbours_in_atari = true) {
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
  if (neighbours_in_atari) {
    side(cell + 21);
    side(cell - 21);
    side(cell + 1);
    side(cell - 1);
  }
  if (d == 0) {
    debug_trace("error in SetupDansu: no chain at (x=%d, y=%d)", x, y);
    return;
  }
  add_near_atari(e, x, y, d);
  if (e.dol_stones[d] == 1 && e.dol_face[d] == 1) spread_dansu(e, d);
  if (e.merge_atari_flag == 1 && e.dol_face[d] >= 2) drop_dansu(e, d, jump);
}

}  // namespace tavik::atari_steps
