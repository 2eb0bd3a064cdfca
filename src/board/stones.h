// The steps shared by game stones and trial stones (board core only).
#pragma once

#include "board/atari.h"
#include "board/engine.h"
#include "board/points.h"

namespace tavik::stones {

// Game stones, plain trial stones, and the weighted trial stones of the search.
enum class Kind { kGame, kTrial, kWeighted };

// Whether a stone of colour at (x,y) would open a chain of its own (no neighbour of its colour).
inline bool opens_chain(const GoEngine& e, int x, int y, int colour) {
  const int* pan = &e.pan[0][0];
  const int cell = cell_of(x, y);
  return pan[cell - 21] != colour && pan[cell + 21] != colour && pan[cell - 1] != colour && pan[cell + 1] != colour;
}
// Whether a stone of colour at (x,y) would open a chain and no chain id is left for it.
inline bool no_chain_id_left(const GoEngine& e, int x, int y, int colour) {
  // The tables are seldom full: that is asked first.
  return (e.dolnumber >= kDolCap - 1 || !link_slot_left(e)) && opens_chain(e, x, y, colour);
}
// atari_journal_has_room, written out for the trial stones.
inline bool journal_has_room(const GoEngine& e) {
  return e.trial_depth < kSlotCount && e.atari_log_count <= kAtariLogCap - kAtariLogPerStone;
}
// Puts a stone of colour on (x,y), joins its own neighbours, opens a chain
// when it has none, and counts the liberties of the stone's chain. When the
// stone joins a chain that was in atari and jump is given, the enemy chains
// around the joined chain are read into it in the same walk.
void place(GoEngine& e, int x, int y, int keep, int colour, Kind kind, EnemyJumpSet* jump = nullptr);
// Joins the stone at (x,y) to the chain at (nx,ny); the survivor of a merge
// is chosen by kind (game and weighted: smaller id; trial: higher status),
// keep first. Trial stones add the worth figures of an absorbed chain to the
// survivor's; weighted ones also apply the weight rules of joins and merges.
void join(GoEngine& e, int x, int y, int nx, int ny, int keep, Kind kind);
// Takes liberties from the enemy chains next to (x,y), removes those left
// without any, recounts their captors and updates the atari lists. slot < 0:
// a game stone (capture counts, ko record); else the trial slot. A weighted
// trial also saves the recounted chains' weights and lowers the weight of
// those that come out with three or more liberties.
// A jump set read by place is used by the atari lists when no chain was captured.
void capture(GoEngine& e, int x, int y, int slot, bool weighted = false, const EnemyJumpSet* jump = nullptr);
// save_atari_lists: opens the slot's part of the atari-list journal.
inline void open_atari_epoch(GoEngine& e, int slot) {
  e.slot_atari_mark[slot] = e.atari_log_count;
  e.slot_outer_mark[slot] = e.atari_epoch_mark;
  e.atari_epoch_mark = e.atari_log_count;
  ++e.trial_depth;
}
// data_save for a valid slot: the neighbour chains of (x,y) into the slot,
// each once, and the slot's part of the atari-list journal.
void save_slot(GoEngine& e, int x, int y, int slot);
// A plain trial stone into a valid slot, on a point it may take: the slot
// save, place, then capture with the enemy chains place read around a chain
// it brought out of atari. The stone is always played (true).
bool play_trial(GoEngine& e, int x, int y, int keep, int colour, int slot);
// A weighted trial stone into the slot: place and capture of the weighted
// kind, each chain read afresh.
void play_weighted_trial(GoEngine& e, int x, int y, int keep, int colour, int slot);

}  // namespace tavik::stones
