// The connection map: for every empty point where a stone of the side to move
// could strengthen a weak group, the safety gain it brings by connecting
// groups, and the share of that gain that falls to the mover's own groups.
#pragma once

#include "board/engine.h"

namespace tavik {

// Adds weight times the connection gain of every evaluated point to conn and
// stores its own share (0..1) in connf; below level 5 only the points near
// weak groups, between two own groups and on recorded killing and saving
// moves are evaluated.
void make_conn_map(GoEngine& e, MoveMap conn, float weight, float connf[20][20]);

}  // namespace tavik
