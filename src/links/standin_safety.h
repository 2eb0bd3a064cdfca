// Stand-ins for chain connectivity services that group safety calls before
// their builders' routines are merged: each keeps the contract with a simpler
// rule, see each function.
#pragma once
#include "links/standin_link_matrix.h"
#include "links/life_value.h"

#include "board/engine.h"

namespace tavik {

// Recomputes one chain's link row. Stand-in: the links stay as they are.
void update_dol_links(GoEngine& e, int dol);
// After a connecting trial stone the listed chains take the link row and
// column of the chain on (x,y) and are linked to each other at 1.0.
void join_dol_links(GoEngine& e, int x, int y, int list[]);
// Weakens the links that an enemy cut at a three-way point breaks. Stand-in: none.
void three_way_cut_links(GoEngine& e, int x, int y, int colour);
// The same for a diagonal L shape. Stand-in: none.
void diagonal_cut_links(GoEngine& e, int x, int y, int colour);
// The same for one-space-jump shapes. Stand-in: none.
void jump_cut_links(GoEngine& e, int x, int y, int colour);
// Links two older chains through a new trial stone on (x,y). Stand-in: none.
void side_connect(GoEngine& e, int x, int y);
// Raises or recomputes the links around a chain in danger. Stand-in: none.
void relink_around_urgent_dol(GoEngine& e, int dol);
// out[d] := chain safety from liberty safety values[d] and links.
// Stand-in: the liberty safety itself, without links or liberty bonus.
void combine_dol_safety(GoEngine& e, float values[], float out[]);
// Every chain's safety from the liberty safeties. Stand-in: values[d] itself.
void set_dol_safety(GoEngine& e, float values[]);

}  // namespace tavik
