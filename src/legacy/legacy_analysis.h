// The older evaluator's analysis run: chain strengths and statuses, the
// groups, their life codes, safety and support, all from the board.
#pragma once

#include "legacy/legacy_doc.h"

namespace tavik {

// Recomputes every chain's strength and status, the groups, their life
// codes, group safety and group support.
void legacy_group_strength(LegacyGoDoc& d);
// The support pass of the run: chains linked above 0.4 to chains stronger
// than 0.8 gain strength; then their statuses follow their strengths.
void legacy_support_pass(LegacyGoDoc& d);
// The connector pass of the run: weak chains linked to very strong ones are
// raised to 0.85 or 0.57, and to 0.85 between two strong chains that are not
// linked to each other.
void legacy_connector_pass(LegacyGoDoc& d);

}  // namespace tavik
