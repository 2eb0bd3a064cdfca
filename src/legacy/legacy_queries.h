// The neighbourhood queries of the older document's evaluator: the chains
// or groups of a colour at and around a point, the enemies pressing on a
// group or chain, counts of strong stones, liberty lists, the liberties a
// stone would have, and whether a chain can reach friends. Found ids go into
// the work area's found set, points into its point list; the caller empties
// the set first when it wants a fresh answer.
#pragma once

#include "legacy/legacy_doc.h"

namespace tavik {

// Appends the id to the found set unless it is there (or the set is full).
void legacy_add_found(LegacyGoDoc& d, int id);
// The chains of colour c on (x,y) and its four neighbours.
void legacy_found_chains_at(LegacyGoDoc& d, int c, int x, int y);
// The same, only chains with exactly libs liberties.
void legacy_found_chains_with_libs(LegacyGoDoc& d, int c, int x, int y, int libs);
// The chains of colour c on (x,y), on its neighbours, and on the diagonal
// points beside each empty neighbour.
void legacy_found_chains_around(LegacyGoDoc& d, int c, int x, int y);
// The same points, adding group ids.
void legacy_found_groups_around(LegacyGoDoc& d, int c, int x, int y);
// The chains of colour c on the neighbours, and around each empty neighbour.
void legacy_found_chains_reach(LegacyGoDoc& d, int c, int x, int y);
// The chains of colour c on the neighbours, and at each empty neighbour.
void legacy_found_chains_near(LegacyGoDoc& d, int c, int x, int y);
// The enemy groups that touch the group or stand around its empty neighbours (a fresh set).
void legacy_enemy_groups_near(LegacyGoDoc& d, int g);
// The enemy chains that touch the group or stand around its empty neighbours (a fresh set).
void legacy_enemy_chains_near_group(LegacyGoDoc& d, int g);
// Adds the enemy chains that touch the chain or one of its empty neighbours.
void legacy_enemy_chains_near_chain(LegacyGoDoc& d, int chain);
// The enemy chains on the neighbours of the chain's stones and around its
// empty neighbours (a fresh set).
void legacy_enemies_around_chain(LegacyGoDoc& d, int chain);
// The chains of colour c on the neighbours of the chain's stones and at its
// empty neighbours (a fresh set).
void legacy_colour_around_chain(LegacyGoDoc& d, int chain, int c);
// The number of stones on the board.
int legacy_stone_count(const LegacyGoDoc& d);
// Stones of colour c with 2 liberties or more in the 3x3 block around (x,y).
int legacy_count_strong_3x3(const LegacyGoDoc& d, int x, int y, int c);
// Stones of colour c with 2 liberties or more on (x,y) and its four neighbours.
int legacy_count_strong_cross(const LegacyGoDoc& d, int x, int y, int c);
// Puts up to n of the chain's liberties into the point list; returns how
// many; the list's count is left at the chain's liberty count.
int legacy_collect_some_liberties(LegacyGoDoc& d, int chain, int n);
// Puts (x,y) into the point list as entry n+1 unless one of entries 1..n holds it.
void legacy_add_point_counted(LegacyGoDoc& d, int x, int y, int* n);
// The liberties a stone of colour c at (x,y) would have after taking the
// enemy chains in atari next to it; 2 off the board, 3 on a taken point.
int legacy_trial_liberties(LegacyGoDoc& d, int c, int x, int y);
// Floods from (x,y) over the visit map (100 not visited) and sets its cell 0
// to 7 when the chain, of the colour opposite to group g, reaches another
// group of its own colour without crossing g, a living group of g's colour
// or points that g's colour holds firmly.
void legacy_reach_friend(LegacyGoDoc& d, int x, int y, int chain, int g);

}  // namespace tavik
