// Fixed-depth reads of chains with one, two or three liberties: each plays a
// fixed pattern of attacks and answers as trial stones and takes them back.
#pragma once

#include "board/board.h"
#include "board/engine.h"
#include "board/trial.h"
#include "tactics/board_key.h"

namespace tavik {

// The legal test and then fmake_do at (x, y): false, with nothing played, when
// the point is no legal point for colour; else true, the stone played unless
// fmake_do refuses it for want of room (then the caller reads on as after a
// refused stone). fmake_do makes the same tests of the point first, so the
// legal test is made again only where it refuses.
inline bool play_where_legal(GoEngine& e, int x, int y, int keep, int colour, int slot) {
  return fmake_do(e, x, y, keep, colour, slot) || !is_illegal_point(e, x, y, colour);
}
// Does the two-liberty chain d survive every attack of the five-ply pattern?
bool face2_alive(GoEngine& e, int d);
// face2_alive with the board as it stands already stamped (nullptr: stamp it
// here, into fresh when one is given). The first read on a stamp keeps the
// print of the chains in it; a stamp serves only reads that find the chains
// as that first read found them (the same chain count, and every chain with
// the same stones, stone order and status), as reads between which only
// trial stones are played and taken back do.
bool face2_alive_on(GoEngine& e, int d, BoardStamp* stamp, BoardStamp* fresh = nullptr);
// face2_alive as a search leaf asks it (tactics/search_targets.cpp): the
// board it stamps is handed to the target pass of the node below the leaf.
bool leaf_face2_alive(GoEngine& e, int d);
// Two-ply form: does the two-liberty chain d survive one attack?
bool Is_face2_alive(GoEngine& e, int d);
// d, with two liberties, extends on one of them, (x, y), in `slot`: its
// liberties then, told without the stone where it joins d first, captures
// nothing and takes no chain into the atari lists but d, with the face list
// and found set left as the played and taken back stone leaves them (the
// found set written only when d stays in atari). 0 when it cannot be told:
// then nothing is written that the stone would not write.
int libs_after_extension(GoEngine& e, int d, int x, int y, int slot);
// After the stone on (x, y) in `slot` left d with two liberties: was d the
// chain the stone counted last, so that the face list holds d's liberties in
// the order two_liberties lists them? A stone that captures nothing counts
// its own chain last, and that is d when the stone joined d; one that
// captures counts again the chains beside the captured stones, in the order
// of the recount list, and nothing after them writes the face list.
inline bool lists_own_liberties(const GoEngine& e, int d, int x, int y, int slot) {
  const int n = e.recount_count;
  const int last = e.slot_captured_count[slot] == 0 ? e.dol_pan[x][y] : n > 0 ? e.recount_list[n] : 0;
  return last == d;
}
// Does the three-liberty chain d survive every attack on a liberty?
bool face3(GoEngine& e, int d);
// Does the chain d in atari escape, by a capture or by extending?
bool face1_face(GoEngine& e, int d);
// Does the small chain d in atari live by attacking an enemy chain of two
// liberties next to (x, y)?
bool gondol3_at(GoEngine& e, int x, int y, int d);
// Chain d plays (x2, y2) against the two-liberty enemy chain en: is en then
// caught, the recapture of d's stones included?
bool gondol3(GoEngine& e, int x1, int y1, int x2, int y2, int d, int en);
// Is an enemy chain in atari next to (x, y) still lost after extending there?
bool atari_extension_fails(GoEngine& e, int x, int y, int d);
// False when a weak enemy chain near d dies by the two- or three-liberty read.
// A two-liberty read stamps the board, into taken when one is given (which is
// left as it was when no such read is made).
bool enemy_neighbours_alive(GoEngine& e, int d, BoardStamp* taken = nullptr);

}  // namespace tavik
