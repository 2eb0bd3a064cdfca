// Trial stones: every reader plays its trial stones on the real board into a
// numbered save slot (see slots.h for the owners) and takes each back with
// recover, with the same point and slot, in reverse order of play. Taking a
// stone back restores the board, the chain tables, the liberty counts, the
// worth figures and the atari lists exactly.
//
// Trial stones take their colour from the caller, keep the chain of higher
// status in a merge, and touch neither the move history, the capture counts
// nor the ko record. A trial stone that opens a chain takes the next id and
// gives it back when it is taken back.
//
// slot_played[k] is 1 from the moment the slot state is saved (data_save)
// until recover; a refused trial stone leaves it 0, so that its take-back
// changes nothing.
#pragma once

#include "board/engine.h"

namespace tavik {

// Plays a trial stone of colour at (x,y) into the slot; keep names a chain
// whose id survives any merge (1 when none). Off the board, occupied,
// illegal for colour, or needing a chain id beyond the table: nothing is
// played and the result is false.
bool fmake_do(GoEngine& e, int x, int y, int keep, int colour, int slot);
// The same trial stone as fmake_do (a second entry for other callers).
bool fmake_do_twin(GoEngine& e, int x, int y, int keep, int colour, int slot);
// Takes back the trial stone played at (x,y) into the slot; nothing when the
// slot's stone was refused.
void recover(GoEngine& e, int x, int y, int slot);
// The board and chain step of a trial stone (joins, new chain, liberty count).
void fmake_dol_core(GoEngine& e, int x, int y, int keep, int colour, int slot);
// Joins a trial stone to a neighbour chain; the chain of higher status survives a merge.
void fmerge_dol(GoEngine& e, int x, int y, int nx, int ny, int keep);
// The capture step of a trial stone; the captured chains go into the slot.
void fchange_side(GoEngine& e, int x, int y, int slot, int colour);
// Saves the neighbour chains of (x,y) into the slot, each chain once (a -1
// closes a list of fewer than four), and opens its atari-list journal.
void data_save(GoEngine& e, int x, int y, int slot);
// Takes the trial stone off (x,y) and re-splits the chains it merged.
void restore(GoEngine& e, int x, int y, int slot);
// Whether the atari-list journal has room for one more trial stone.
bool atari_journal_has_room(const GoEngine& e);
// Opens the slot's part of the atari-list journal: from here on, every chain
// whose atari list changes is journalled once, as it stood.
void save_atari_lists(GoEngine& e, int slot);
// Puts back, for every chain on the board, the atari list it had when the
// slot was saved, and closes the slot's part of the journal.
void restore_atari_lists(GoEngine& e, int slot);
// Copies the chain's killing and saving moves into their backups.
void save_dol_move_lists(GoEngine& e, int d);
// Copies the backups of the chain's killing and saving moves back.
void restore_dol_move_lists(GoEngine& e, int d);

}  // namespace tavik
