// Group building: chains that are linked strongly enough form groups (mals);
// each group gets its zone map, its links to the other groups, a seed safety
// carried over from the chains and its liberty figure.
#pragma once

#include "board/engine.h"

namespace tavik {

// A chain joins an earlier chain's group when its link to that chain is at least this.
inline constexpr float kMalJoinLink = 0.8f;

// Forgets every group: no group has stones or chains, no point or chain belongs
// to one, and the per-think marks of the group records are cleared.
void clear_mal_tables(GoEngine& e);

// Rebuilds the groups from the chains on the board: joins the chains, records
// real_dolnumber and real_malnumber, builds every zone, stores every liberty
// figure, fills the group links and seeds the group safeties.
void rebuild_mals(GoEngine& e);

// Puts chain d into a group: it joins (and merges) the groups of the earlier
// chains it is linked to at 0.8 or more, or opens a new group.
void make_mal(GoEngine& e, int d);

// Joins chain d to the group of the earlier chain j (absorbing d's own group
// into it when d already has one); true when d is in j's group afterwards.
// An earlier chain without a group has nothing to join: d stays as it is.
bool merge_into_mal(GoEngine& e, int d, int j);

// Builds the zone map of group m (its stones, the empty area around them, the
// nearby stones of both colours) and counts its open zone points.
void make_mal_zone(GoEngine& e, int m);

// How firmly groups a and b are connected, 0..1 (1 for a group with itself).
float mal_connection_value(GoEngine& e, int a, int b);

// Fills the link rows of all groups, with one indirect step through a third group.
void fill_mal_connections(GoEngine& e);

// Seeds every group's safety from the group safety its first chain carried
// over from the previous think.
void seed_mal_safety(GoEngine& e);

// The liberty figure of group m: 2 plus the liberties above 2 of its chains,
// or its stones plus 2 when that is not positive; 4 for a scratch record or an empty id.
int mal_face_sum(GoEngine& e, int m);

// The strength of group m from its liberty figure, room to extend and eye space.
float mal_strength(GoEngine& e, int m);

}  // namespace tavik
