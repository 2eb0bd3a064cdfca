// Chain links of the older evaluator: the connection shapes between two
// chains of one colour (a shared liberty the enemy cannot take, a bamboo
// joint, a diagonal, an uncuttable one-point jump, a hanging connection),
// the link table built from them and from shared points, and the rules
// that decide whether a one-point jump can be cut.
#pragma once

#include "legacy/legacy_doc.h"

namespace tavik {

// Rewrites the link of every pair of chains: 1.0 for a connection shape,
// else from the ownership of the points both chains reach; joins the enemy
// chains that surround a weak chain and halves the links of chains in atari.
void legacy_make_chain_links(LegacyGoDoc& d);
// 1.0 when the two chains (of one colour) are connected by a shape, else 0.0.
float legacy_chain_link_value(LegacyGoDoc& d, int a, int b);
// 1.0 when the chains share a liberty that the enemy cannot take.
float legacy_shared_liberty_link(LegacyGoDoc& d, int a, int b);
// Whether the held point (x,y) touches both chains.
bool legacy_point_joins_chains(LegacyGoDoc& d, int x, int y, int a, int b);
// 1.0 for a bamboo joint between the chains.
float legacy_bamboo_link(const LegacyGoDoc& d, int a, int b);
// 1.0 for a diagonal step with both shared points empty.
float legacy_diagonal_link(const LegacyGoDoc& d, int a, int b);
// 1.0 for a hanging connection from two side-by-side stones of a toward b
// that the enemy cannot cut.
float legacy_hanging_link(const LegacyGoDoc& d, int a, int b);
// 1.0 when a one-point jump from a stone of a to a stone of b cannot be cut, else 0.0.
float legacy_jump_link(LegacyGoDoc& d, int a, int b);
// Whether the empty point is protected for the colour: enough of its stones
// beside it and no strong enemy stone.
bool legacy_point_protected(const LegacyGoDoc& d, int x, int y, int c);

}  // namespace tavik
