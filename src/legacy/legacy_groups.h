// Groups of the older evaluator: chains joined by links of 0.8 or more,
// with their zone maps, the extension points of a chain, the counts of
// strong neighbouring stones and the group-to-group links.
#pragma once

#include "legacy/legacy_doc.h"

namespace tavik {

// Puts the chain into the groups of the lower chains linked to it at 0.8 or
// more, or into a group of its own.
void legacy_add_chain_to_groups(LegacyGoDoc& d, int chain);
// Puts the chain into j's group, or merges j's group into the chain's. False
// when the group's chain list has no room (nothing changes then).
bool legacy_join_chain_group(LegacyGoDoc& d, int chain, int j);
// The zone of the group: its stones (1), the empty points around it (2),
// and the stones of the chains near it (3 own colour, -1 enemy); the first
// ring of empty points is left in the point list and the chains near it in
// the found set.
void legacy_make_group_zone(LegacyGoDoc& d, int g);
// The chain's liberties, then its extension points, in the point list.
void legacy_chain_extension_points(LegacyGoDoc& d, int chain);
// Adds (x,y), reached along x, and the open points beside it.
void legacy_add_points_beside_x(LegacyGoDoc& d, int x, int y);
// Adds (x,y), reached along y, and the open points beside it.
void legacy_add_points_beside_y(LegacyGoDoc& d, int x, int y);
// The counts of stones with 2 liberties or more on the 4 and the 8 points
// around each point, per colour and for both.
void legacy_make_strong_maps(LegacyGoDoc& d);
// The link of every pair of groups, strengthened once through a third group.
void legacy_make_group_links(LegacyGoDoc& d);
// The link of two groups from the links of their chains, 0..1.
float legacy_group_pair_link(LegacyGoDoc& d, int a, int b);
// Whether a move map (cell 20x+y) holds 400 or more on a board point.
bool legacy_map_has_400(const int32_t map[400]);

}  // namespace tavik
