// Group carry-over across the rebuild of the groups, and two neighbour marks.
#pragma once

#include "board/engine.h"

namespace tavik {

// Gives each new group that continues a group of the previous think (same
// stones, every chain from it, not touched by the last two moves) that
// group's slow-changing data; renumbers endangered_mal and fills mal_mark_map.
// old_stones: stone count per previous group id; old_mal_of: previous group id
// per chain; carried_from (per new group id, zeroed by the caller): out, the
// previous id whose data the group received, 0 for none.
void carry_mal_data(GoEngine& e, const int old_stones[], const int old_mal_of[], int carried_from[]);

// Sets dol_read_mal of every chain to the neighbouring enemy group that
// matters most: weak, large groups weigh most, groups the last move touched less.
void chain_best_neighbour_mal(GoEngine& e);

// Marks the single stones on the third or fourth line that stand alone along
// that side (edge_single), clearing the mark of every other group.
void flag_lone_side_stones(GoEngine& e);

}  // namespace tavik
