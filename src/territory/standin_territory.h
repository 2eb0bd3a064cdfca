// Stand-ins for the boundary map, its erasure around a stone and the support
// of a trial stone, which the se map and its move trial read. They keep the
// interfaces and contracts in a simple form; see each function for what it
// does not do yet.
#pragma once

#include "board/engine.h"

namespace tavik {

// Marks the runs of empty points fenced off by each colour (+1/+0.5 black,
// -1/-0.5 white) into the map, whose interior the caller cleared.
// Stand-in: marks nothing.
void make_boundary_map(GoEngine& e, FloatMap& map);

// Erases the other colour's marks around a stone of colour on (x,y) with the
// given support; nothing at a support of 0.65 or less. Stand-in: only the
// marks of the 3x3 square around the stone are cleared.
void erase_boundary_marks(GoEngine& e, FloatMap& map, int x, int y, int colour, float support);

// How firmly a stone of colour on (x,y) would hang on to a safe own group
// (0..1); 0 where colour cannot play. Stand-in: read from the groups of the
// own chains next to the point, without a trial stone or link reading.
float trial_stone_support(GoEngine& e, int x, int y, int colour);

}  // namespace tavik
