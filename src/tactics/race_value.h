// Two small valuations of a fight: what capturing an urgent chain short of
// liberties does to the enemy chains around it, and how much of an atari's
// value survives when the enemy chain put in atari may simply run.
#pragma once

#include "board/engine.h"

namespace tavik {

// The capture-race value of an urgent chain (status 2, or a ko stone of
// status 3) of one or two liberties: the room of the enemy chains around it
// weighed by their groups; 4.1 where the race does not apply.
float chain_capture_race_value(GoEngine& e, int dol);
// The share 0..1 of a move's value that survives the enemy chains of two
// liberties it puts in atari on the empty point (x,y): 1.0 when none or the
// atari is known to work, 0.0 when the chain just extends beside the stone.
float not_simple_dansu(GoEngine& e, int x, int y);

}  // namespace tavik
