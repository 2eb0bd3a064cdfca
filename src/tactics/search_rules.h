// The candidate rules of a capture/escape search node: corrections of the
// point-by-point scores where they miss the shape (atari on the stone just
// played, empty triangles, stones that protect an enemy chain, capturing
// races, own-eye fills, extra defences at the root, counter-attacks). They
// change only the node's candidate table and play their trial stones in
// their own two save slots.
#pragma once

#include "board/engine.h"

namespace tavik {

// The position of (x,y) in the candidate table (the first match), 0 when absent.
int find_candidate(const GoEngine& e, int x, int y);
// Raises the candidate on (x,y) to at least v, or appends it with v (a full table takes no more).
void raise_or_add_candidate(GoEngine& e, int x, int y, int v);
// Raises the value of the atari on a two-liberty chain just played that cannot escape it.
void boost_atari_on_last_stone(GoEngine& e);
// Lowers the defender's moves that make an empty triangle and offers the point beyond.
void avoid_empty_triangle(GoEngine& e, int dol);
// Scales candidate k of an empty triangle by the danger it answers and the enemy chains beyond it.
void scale_shape_candidate(GoEngine& e, int k, int danger, int n);
// Offers the liberties of weak stones that protect an enemy chain next to the target.
void attack_protecting_stones(GoEngine& e, int dol);
// Offers the moves that win a capturing race of the target against its enemy neighbours.
void add_race_moves(GoEngine& e, int dol);
// Raises or adds the race move (x,y) against chain c by the race margin n.
void add_race_move(GoEngine& e, int x, int y, int c, int n);
// Caps at 18 the moves that fill the side's own eye.
void cap_own_eye_fill(GoEngine& e, int dol, int side);
// Adds the extra defences of the root of a deeper search and marks the node as done.
void add_root_extra_moves(GoEngine& e, int dol, MoveMap visited);
// Moves the flagged candidates below the top two up by the rules of deep nodes.
void reweight_deep_moves(GoEngine& e, int dol, int n, int max_depth, MoveMap visited);
// Promotes the counter-attack and race-defence moves on the enemy chains beside the target.
void promote_counter_attack_moves(GoEngine& e, int dol);
// Damps the later top candidates that share the liberties of one of the two most urgent chains.
void damp_shared_liberty_moves(GoEngine& e);
// Puts (x,y) with value v among the first ten candidates by value.
void insert_top_candidate(GoEngine& e, int x, int y, int v);

}  // namespace tavik
