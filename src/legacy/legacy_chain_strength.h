// The first strength (0..1) and status (0 weak, 2 fair, 4 strong) the
// older evaluator gives every chain, from its liberties and the shape of
// the space it can extend into.
#pragma once

#include "legacy/legacy_doc.h"

namespace tavik {

// The first strength and status of every chain on the board.
void legacy_init_chain_strength(LegacyGoDoc& d);
// Sets the strength of a chain with 2 to 4 liberties from the shape of its
// liberties and extension points; 2 strong, 1 fair, 0 weak.
int legacy_chain_shape_strength(LegacyGoDoc& d, int chain);
// What the empty point is worth, 0..3, as a liberty or extension point of a
// chain of colour c.
int legacy_face_point_value(LegacyGoDoc& d, int x, int y, int c);
// A liberty of the chain: the last empty neighbour (in the order x+1, x-1,
// y+1, y-1) of its first stone that has one. False, with x and y left, when
// the chain has no liberty.
bool legacy_find_chain_liberty(const LegacyGoDoc& d, int chain, int* x, int* y);

}  // namespace tavik
