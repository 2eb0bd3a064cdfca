// The end count of the older document: dead marks on chains and groups,
// neutral marks, the two fills that find and write the owner of each empty
// region, the owner queries and the result with its margin.
#pragma once

#include "legacy/legacy_doc.h"

namespace tavik {

// Marks the chain on (x,y) dead, or alive again; its id, or -1 on an empty point.
int legacy_toggle_dead_chain(LegacyGoDoc& d, int x, int y);
// Marks the whole group of the chain on (x,y) dead, or alive again when the
// chain is dead; enemy chains marked dead beside it come alive. The chain
// id, or -1 on an empty point.
int legacy_mark_dead_group(LegacyGoDoc& d, int x, int y);
// The same, with the group found by a flood over its region.
int legacy_mark_dead_region(LegacyGoDoc& d, int x, int y);
// Adds the chains of the chain's colour that the flood from (x,y) reaches
// without crossing an enemy stone.
void legacy_collect_region_chains(LegacyGoDoc& d, int x, int y, int chain);
// Folds the colours that border the empty region of (x,y) into the region
// state (cell 0 of the visit map): -10 none, +1 or -1 one colour, 0 both.
void legacy_region_owner(LegacyGoDoc& d, int x, int y);
// Writes the region state on every point of the region and moves the
// totals from the old marks to the new.
void legacy_assign_region(LegacyGoDoc& d, int x, int y);
// The scores, prisoners, margin and result of the count.
void legacy_count_result(LegacyGoDoc& d);
// Who owns the point after the count: +1, -1 or 0.
int legacy_point_owner(const LegacyGoDoc& d, int x, int y);
// 0 on an empty point, -1 on a stone of a dead chain, else +1.
int legacy_chain_life_at(const LegacyGoDoc& d, int x, int y);
// Flips the neutral mark of an empty point; an occupied point loses it.
void legacy_toggle_neutral_mark(LegacyGoDoc& d, int x, int y);

}  // namespace tavik
