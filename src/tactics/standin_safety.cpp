#include "tactics/standin_safety.h"

namespace tavik {

// Capture and escape search of the chain (stand-in: by its liberty count alone).
void search_dol(GoEngine& e, int dol, int mover, int /*mode*/, int /*flag*/) {
  if (dol <= 0 || dol > e.dolnumber || e.dol_stones[dol] <= 0) return;
  e.search_result = (e.dol_face[dol] <= 1 && mover != e.color_of_dol[dol]) ? -7 : 7;
}

// Sets the chain's status from reads (stand-in: unchanged).
void read_dol_status(GoEngine& /*e*/, int /*dol*/, int /*mode*/, int /*flag*/) {}

// Rebuilds the chain weights for the next capture read (stand-in: all cleared).
void mark_related_dols(GoEngine& e, int /*dol*/) {
  for (int d = 0; d < kDolCap; ++d) e.dol_weight[d] = 0;
}

// The capture-race value of a chain short of liberties (stand-in: no race).
float chain_capture_race_value(GoEngine& /*e*/, int /*dol*/) { return 4.1f; }

}  // namespace tavik
