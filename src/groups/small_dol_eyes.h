// The eye shape of small chains: the eyes a captor gains by taking a chain,
// the status of small chains by their eye shape, and the tests of whether a
// weak chain may be left alone or a trial stone links to a group.
#pragma once

#include "board/engine.h"

namespace tavik {

// The eye gain of capturing the chain: a with the captor to move, b with the
// owner to move; returns the base (0..4) scaled by the chain's status (the
// base alone, a and b untouched, with flag 1).
int dol_eye_gain(GoEngine& e, int dol, int* a, int* b, int flag);
// The status 0..4 of a small chain judged by its size and eye shape.
int small_dol_status(GoEngine& e, int dol);
// The eye-shape value of a one-stone chain in a few fixed shapes (2.0 when none applies).
float small_dol_eye_shape(GoEngine& e, int dol);
// The eye-shape value of a chain from its enemy neighbours and killing moves.
float dol_eye_shape_value(GoEngine& e, int dol);
// Whether every enemy group next to the chain is dead (also when there is none).
bool neighbour_mals_dead(GoEngine& e, int dol);
// Whether the weak chain may be left alone when (x,y) is played.
bool weak_dol_point_test(GoEngine& e, int dol, int x, int y);
// Whether a trial stone on (x,y) links to the group: 2 linked, 1 doubtful, 0 not.
int trial_stone_links_mal(GoEngine& e, int mal, int colour, int x, int y);
// The stricter form of trial_stone_links_mal.
int trial_stone_links_mal2(GoEngine& e, int mal, int colour, int x, int y);
// Whether the chain on (x,y) has two or more liberties and status 3 or more.
bool dol_settled_at(GoEngine& e, int x, int y);
// The eye weights on the chain's liberties (halved for a weak chain; 0 in atari lists).
int dol_liberty_eye_weight(GoEngine& e, int dol);
// Whether a stone of the chain has three or four neighbours of its colour.
bool dol_has_packed_stone(GoEngine& e, int dol);

}  // namespace tavik
