#include "board/trial.h"

#include "board/atari.h"
#include "board/board.h"
#include "board/points.h"
#include "board/stones.h"

namespace tavik {

namespace {

// Whether a slot number names one of the save slots.
bool valid_slot(int slot) { return slot >= 0 && slot < kSlotCount; }

// Closes the journal of the newest trial stone without putting anything back:
// its records stay with the stone below it.
void close_atari_epoch(GoEngine& e, int slot) {
  if (e.trial_depth > 0) --e.trial_depth;
  e.atari_epoch_mark = e.slot_outer_mark[slot];
  if (e.trial_depth == 0) e.atari_log_count = 0;
}

// restore_atari_lists, written out in the take-back.
[[gnu::always_inline]] inline void put_back_atari_lists(GoEngine& e, int slot) {
  const int mark = e.slot_atari_mark[slot];
  const int last = e.dolnumber;  // the lists put back change no chain id
  for (int p = e.atari_log_count - 1; p >= mark; --p) {
    const AtariLogEntry& r = e.atari_log[p];
    const int d = r.dol;
    // A trial stone changes only the lists of chains that stood on the board
    // before it, whose stone counts the take-back has put back, and of the
    // chain it opened, whose id it gives back.
    if (d > last) continue;
    unpack_atari_list(r.list, e.dol_dansu[d]);
  }
  if (mark < e.atari_log_count) e.atari_log_count = mark;
  close_atari_epoch(e, slot);
}

// restore of the stone of colour c on (x,y) into a valid slot, written out in recover.
[[gnu::always_inline]] inline void take_back_stone(GoEngine& e, int x, int y, int c, int slot) {
  // The stone opened its chain when the chain holds it alone: a chain it
  // joined holds two stones or more.
  const bool opened = e.dol_stones[e.dol_pan[x][y]] == 1;
  e.pan[x][y] = 0;
  e.dol_pan[x][y] = 0;
  if (opened) {
    e.dol_stones[e.dolnumber] = 0;
    --e.dolnumber;
  }
  // A chain the stone absorbed gets its stones back; the one that absorbed
  // still holds its own. A merge leaves the absorbed chain no stones, and no
  // later step of the stone gives an own chain any. A stone that merged
  // nothing absorbed no chain, and its slot tells so.
  const SlotSave& save = e.slot_save[slot];
  if (e.slot_merged[slot] != 0) [[unlikely]] {
    for (int j = 0; j < 4 && save.ids[j] >= 0; ++j) {
      const int s = save.ids[j];
      const int saved = save.stones[j];
      if (e.color_of_dol[s] == c && saved >= 1 && e.dol_stones[s] == 0) {
        const DolRecord* r = e.dol_ptr(s);
        for (int k = 1; k <= saved && k < kStoneCap; ++k) e.dol_pan[r->stone_x[k]][r->stone_y[k]] = s;
      }
    }
  }
  for (int j = 0; j < 4; ++j) {
    const int s = save.ids[j];
    if (s < 0) break;
    e.dol_face[s] = save.faces[j];
    e.dol_stones[s] = save.stones[j];
    e.dol_value[s] = save.value[j];
    e.dol_value2[s] = save.value2[j];
  }
  put_back_atari_lists(e, slot);
}

// restore, written out in recover.
[[gnu::always_inline]] inline void take_back(GoEngine& e, int x, int y, int slot) {
  const int c = e.pan[x][y];
  if (c == 0 || !valid_slot(slot)) {
    debug_trace("error in restore: no stone at (x=%d, y=%d)", x, y);
    return;
  }
  take_back_stone(e, x, y, c, slot);
}

// Marks the slot as holding no stone, so that its take-back changes nothing; false.
bool refused(GoEngine& e, int slot) {
  e.slot_played[slot] = 0;
  return false;
}

}  // namespace

bool fmake_do(GoEngine& e, int x, int y, int keep, int colour, int slot) {
  if (!valid_slot(slot)) {
    debug_trace("error in fmake_do: slot %d", slot);
    return false;
  }
  // A refused stone leaves the slot unplayed; a played one marks it in its save.
  if (!on_board(x, y) || e.pan[x][y] != 0) {
    debug_trace("error in fmake_do: point (x=%d, y=%d)", x, y);
    return refused(e, slot);
  }
  if (closed_point(e, x, y, colour)) return refused(e, slot);  // is_illegal_point on an empty point
  if (!stones::journal_has_room(e)) {
    debug_trace("error in fmake_do: trial stones nested too deep");
    return refused(e, slot);
  }
  if (stones::no_chain_id_left(e, x, y, colour)) {
    debug_trace("error in fmake_do: chain ids used up");
    return refused(e, slot);
  }
  // The point and the slot are checked: the save, board and capture steps run as they are.
  return stones::play_trial(e, x, y, keep, colour, slot);
}

bool fmake_do_twin(GoEngine& e, int x, int y, int keep, int colour, int slot) {
  return fmake_do(e, x, y, keep, colour, slot);
}

void recover(GoEngine& e, int x, int y, int slot) {
  if (!valid_slot(slot) || !on_board(x, y)) {
    debug_trace("error in recover: point (x=%d, y=%d) slot %d", x, y, slot);
    return;
  }
  if (e.slot_played[slot] == 0) return;
  e.slot_played[slot] = 0;
  const int c = e.pan[x][y];
  if (c == 0) {
    debug_trace("error in recover: no stone at (x=%d, y=%d)", x, y);
    close_atari_epoch(e, slot);
    return;
  }
  // Only a capture recounts chains: without one the slot's recount record is
  // not read.
  const int n = e.slot_captured_count[slot];
  if (n != 0) {
    const SlotRecord* rec = e.slot_ptr(slot);
    for (int i = 1; i <= kRecountCap && rec->recount_ids[i] != 0; ++i)
      e.dol_face[rec->recount_ids[i]] = rec->recount_faces[i];
  }
  take_back_stone(e, x, y, c, slot);
  if (n > 4) debug_trace("error in recover: %d captured chains", n);
  for (int k = 1; k <= n && k <= 4; ++k) {
    const int c = e.slot_captured[slot][k];
    const int colour = e.color_of_dol[c];
    each_dol_stone(e, c, [&](int sx, int sy) {
      e.dol_pan[sx][sy] = c;
      e.pan[sx][sy] = colour;
    });
  }
}

void fmake_dol_core(GoEngine& e, int x, int y, int keep, int colour, int /*slot*/) {
  if (!on_board(x, y) || e.pan[x][y] != 0) {
    debug_trace("error in fmake_dol_core: point (x=%d, y=%d)", x, y);
    return;
  }
  stones::place(e, x, y, keep, colour, stones::Kind::kTrial);
}

void fmerge_dol(GoEngine& e, int x, int y, int nx, int ny, int keep) {
  stones::join(e, x, y, nx, ny, keep, stones::Kind::kTrial);
}

void fchange_side(GoEngine& e, int x, int y, int slot, int /*colour*/) {
  if (!valid_slot(slot)) return;
  stones::capture(e, x, y, slot);
}

void data_save(GoEngine& e, int x, int y, int slot) {
  if (!valid_slot(slot)) return;
  stones::save_slot(e, x, y, slot);
}

void restore(GoEngine& e, int x, int y, int slot) { take_back(e, x, y, slot); }

bool atari_journal_has_room(const GoEngine& e) { return stones::journal_has_room(e); }

void save_atari_lists(GoEngine& e, int slot) { stones::open_atari_epoch(e, slot); }

void restore_atari_lists(GoEngine& e, int slot) { put_back_atari_lists(e, slot); }

namespace {
// Copies a count and its 1-based x and y entries.
void copy_moves(int count, const int xs[], const int ys[], int& to_count, int to_x[], int to_y[]) {
  const int n = count < kDolMoveCap ? count : kDolMoveCap - 1;
  to_count = n;
  for (int i = 1; i <= n; ++i) {
    to_x[i] = xs[i];
    to_y[i] = ys[i];
  }
}
}  // namespace

void save_dol_move_lists(GoEngine& e, int d) {
  if (!valid_dol(d)) return;
  DolRecord* r = e.dol_ptr(d);
  copy_moves(r->kill_count, r->kill_x, r->kill_y, r->kill_backup, r->kill_backup_x, r->kill_backup_y);
  copy_moves(r->save_count, r->save_x, r->save_y, r->save_backup, r->save_backup_x, r->save_backup_y);
}

void restore_dol_move_lists(GoEngine& e, int d) {
  if (!valid_dol(d)) return;
  DolRecord* r = e.dol_ptr(d);
  copy_moves(r->kill_backup, r->kill_backup_x, r->kill_backup_y, r->kill_count, r->kill_x, r->kill_y);
  copy_moves(r->save_backup, r->save_backup_x, r->save_backup_y, r->save_count, r->save_x, r->save_y);
}

}  // namespace tavik
