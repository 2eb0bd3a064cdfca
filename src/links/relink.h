// Corrections of the link matrix that only the chains' fate or a third chain
// shows: the enemy chains around a chain in danger are linked through it, two
// chains firmly linked to a third are linked to each other, a safe chain is
// linked to a neighbour that a capture or a cut-protecting shape protects,
// and the links through a new trial stone.
#pragma once

#include "board/engine.h"

namespace tavik {

// Links the enemy chains around every chain in danger (ids in increasing order).
void relink_urgent_dols(GoEngine& e);

// Links the enemy chains around a chain of status 0, 1 or 2 through it:
// strongly when it cannot be saved, as far as its saving moves allow when it can.
void relink_around_urgent_dol(GoEngine& e, int dol);

// Links every two chains of a colour that are both well linked to a third,
// from the matrix as it stood before the pass.
void indirect_links(GoEngine& e);

// The second-line links of every chain with stones.
void relink_safe_dols(GoEngine& e);

// Links a safe chain at 0.85 to an own chain sharing one of its liberties
// where an enemy stone would be captured or a cut-protecting shape holds.
void second_line_links(GoEngine& e, int dol);

// Links the older chains through the trial stone on (x,y).
void side_connect(GoEngine& e, int x, int y);

// Links every pair of live chains up to id real of one colour through the
// trial chain n, reading each pair's links as the pair comes in id order.
void connect_every_pair(GoEngine& e, int n, int real, bool crowded);

// The same links, found among the chains linked to n above 0.1 only, which
// are the only ones a pair can be linked through. False, with nothing
// changed, when two of those chains or n share a link slot: a pair's write
// could then reach what a later pair reads.
bool connect_linked_pairs(GoEngine& e, int n, int real, bool crowded);

// The listed chains (count in entry 0) take the row and column of the chain
// on (x,y) and are linked to each other at 1.0, both ways.
void join_dol_links(GoEngine& e, int x, int y, int list[]);

// The safety of a stone of colour on (x,y), read with the capture search
// (stones in slots 28 and 29, both taken back).
float trial_stone_safety(GoEngine& e, int x, int y, int colour);

}  // namespace tavik
