// The board update of the older document's work area: placing stones,
// joining and capturing chains with the ko record, recounting liberties,
// taking a stone off again, and the legality tests.
#pragma once

#include "legacy/legacy_doc.h"

namespace tavik {

// Places a stone, joins it to its chains (keep survives a merge), takes off
// the enemy chains left without liberties and writes the ko record; a stone
// left without liberties is taken off again. False, with nothing changed,
// when the work area has no room for it.
bool legacy_play_stone(LegacyGoDoc& d, int x, int y, int keep, int colour);
// The same, but a stone left without liberties stays on the board.
bool legacy_set_stone(LegacyGoDoc& d, int x, int y, int keep, int colour);
// Whether a stone of the colour at (x,y) finds room in the chain tables:
// a chain id when it joins nothing, stone list entries when it merges.
bool legacy_stone_has_room(const LegacyGoDoc& d, int x, int y, int colour);
// Joins the new stone at (x,y) to the chain on its neighbour (nx,ny).
void legacy_join_stone(LegacyGoDoc& d, int x, int y, int nx, int ny, int keep);
// Takes a liberty from each enemy chain next to the new stone at (x,y) and
// removes those left without any.
void legacy_capture(LegacyGoDoc& d, int x, int y);
// Takes the chain off the board and lists the chains around it for a recount.
void legacy_capture_chain(LegacyGoDoc& d, int chain);
// Lists a chain whose liberties must be counted again.
void legacy_add_recount(LegacyGoDoc& d, int chain);
// The chain's liberties, left in the point list.
int legacy_count_liberties(LegacyGoDoc& d, int chain);
// Adds the chain's liberties to the point list.
void legacy_collect_liberties(LegacyGoDoc& d, int chain);
// Adds a point to the point list unless it is there.
void legacy_add_point(LegacyGoDoc& d, int x, int y);
// Takes the stone on (x,y) off the board and splits the rest of its chain
// into the pieces that still hang together. False, with nothing changed,
// when the chain ids cannot hold the pieces.
bool legacy_remove_stone(LegacyGoDoc& d, int x, int y);
// Whether a stone of the colour at (x,y) is refused: the point is taken, or
// the stone would have no liberty and capture nothing.
bool legacy_is_illegal_point(const LegacyGoDoc& d, int x, int y, int colour);
// 1 when a stone of the colour at (x,y) would retake a ko at once, else 0.
int legacy_ko_test(const LegacyGoDoc& d, int x, int y, int colour);
// Whether the chain is a lone stone in atari whose capture would start a ko.
bool legacy_is_ko_stone(const LegacyGoDoc& d, int chain);
// Whether an editing mode accepts a stone of the colour at (x,y).
bool legacy_point_allowed(const LegacyGoDoc& d, int mode, int x, int y, int colour);

}  // namespace tavik
