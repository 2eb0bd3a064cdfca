// A consistency check of the chain tables, liberty counts and atari lists
// against the board, callable from any test:
//
//   EXPECT_EQ(check_consistency(e), "");
//
// It holds after every game stone and after every trial stone until it is
// taken back:
// - the border is empty in pan, dol_pan and mal_pan;
// - every stone's chain has the stone's colour and lists the stone among its
//   first dol_stones entries; a chain's listed stones are exactly the points
//   carrying its id, distinct and connected, and neighbouring stones of one
//   colour share a chain;
// - dol_face of every chain on the board is its liberty count, counted afresh,
//   and at least 1; captured and absorbed chains (no stones) have no point;
// - every atari list holds distinct enemy chains on the board with exactly one
//   liberty, each next to the list's owner or next to its one liberty; and,
//   when complete_atari_lists is true, every such chain is listed unless the
//   list is full. A list that has once been full may have dropped a chain
//   for good, so a test that lets lists fill up checks completeness only
//   until the first one does.
#pragma once

#include <string>

#include "board/engine.h"

namespace tavik::test {

// "" when the position is consistent, else the first fault found and the board.
std::string check_consistency(const GoEngine& e, bool complete_atari_lists = true);
// Whether some chain on the board has a full atari list.
bool atari_list_full(const GoEngine& e);

}  // namespace tavik::test
