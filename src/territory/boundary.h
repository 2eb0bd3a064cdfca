// The boundary map of the se refinement: runs of empty points fenced off by
// one colour's stones and influence, the erasure of such marks around a
// well-supported stone, and how firmly a trial stone hangs on to a safe group.
#pragma once

#include "board/engine.h"

namespace tavik {

// Marks in map the runs of empty points inside one colour's influence that
// start from its stones: +1 / -1 for runs its stones or the edge close, +-0.5
// for open runs. The caller clears the interior first.
void make_boundary_map(GoEngine& e, FloatMap map);

// Removes or halves the marks of the other colour around a stone of colour at
// (x,y) whose support is above 0.65.
void erase_boundary_marks(GoEngine& e, FloatMap map, int x, int y, int colour, float support);

// The gentler variant of erase_boundary_marks that scales the marks down.
void soften_boundary_marks(GoEngine& e, FloatMap map, int x, int y, int colour, float support);

// How firmly a stone of colour at (x,y) would hang on to a safe group of its
// colour, 0..1; 0 where colour cannot play. The board is unchanged on return.
float trial_stone_support(GoEngine& e, int x, int y, int colour);

// The same figure for the chain already standing on (x,y).
float stone_support(GoEngine& e, int x, int y, int colour);

// max(current, f x v), where f rises from 0 at a group safety of 0.15 to 1 above 0.35.
float support_max(GoEngine& e, int dol, float v, float current);

}  // namespace tavik
