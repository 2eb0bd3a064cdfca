// Chain links of the older evaluator: the connection shapes between two
// chains of one colour (a shared liberty the enemy cannot take, a bamboo
// joint, a diagonal, an uncuttable one-point jump, a hanging connection),
// the link table built from them and from shared points, and the rules
// that decide whether a one-point jump can be cut.
#pragma once

#include "legacy/legacy_doc.h"

namespace tavik {

// 1.0 when a one-point jump from a stone of a to a stone of b cannot be cut, else 0.0.
float legacy_jump_link(LegacyGoDoc& d, int a, int b);
// Whether the empty point is protected for the colour: enough of its stones
// beside it and no strong enemy stone.
bool legacy_point_protected(const LegacyGoDoc& d, int x, int y, int c);

}  // namespace tavik
