// Stand-ins for the chain services that the territory and rec maps read: the
// link row of a chain, the final chain safety correction, the capture chances
// of weak chains and the group point values around a point. Each keeps its
// interface and contract in the simplest neutral form; see each function for
// what it does not do yet.
#pragma once
#include "links/standin_safety.h"
#include "links/link_row.h"

#include "board/engine.h"

namespace tavik {


// The final safety of a chain with fewer than 6 liberties from s and the
// other chains' values; at least s. Stand-in: s itself.
void adjust_dol_safety(GoEngine& e, int dol, float s, float* values, float* out);

// Raises the values of the chains that share liberties with weak chains by
// their capture chance. Stand-in: no chance is counted, the values stay.
void add_capture_chance(GoEngine& e, float* values);


}  // namespace tavik
