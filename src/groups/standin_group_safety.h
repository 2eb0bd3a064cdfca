// Stand-ins for the group safety services that chain connectivity and
// tactical reading call. Each keeps the contract of the real service with a
// simpler rule (see each function); they are replaced in place once group
// safety is built.
#pragma once

#include "board/engine.h"

namespace tavik {

// Writes the chain's first worth figure: its worth plus the threat terms of
// the enemy chains around it; the second worth figure is not written.
void dol_threat_values(GoEngine& e, int chain, float worth[], float* scratch);

// The group's safety as it would be with its eye space smaller by loss.
float mal_safety_after_space_loss(GoEngine& e, int mal, float loss);

}  // namespace tavik
