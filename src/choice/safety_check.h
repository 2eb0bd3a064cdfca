// The blunder check of a candidate: the candidate is played as a trial stone
// of the side to move, the tactical status of its chain and of the chains
// around it is read again, and the value is lowered by what the move risks.
#pragma once

#include "board/engine.h"

namespace tavik {

// The value of the candidate (x,y) after the safety check of a stone of cur_side there: 0 where it is illegal, -1 for a ko retake the engine may not play.
int check_move_safety(GoEngine& e, int x, int y, int value);

// The chain whose status an enemy cut at a liberty of chain d lowers (d itself or a weak own neighbour), 0 for none; *out receives the drop (or 2).
int cut_status_drop(GoEngine& e, int d, int* out);

// The value kept by a candidate the cut-shape pass produced: by the new chain's stones and new status t.
double cut_shape_point_factor(int stones, int t);

// The share g of the status table (new status t <= 3): by the point mark 3, stones and liberties l; *minus is the value taken off first.
double status_share(bool mark3, int stones, int t, int l, int* minus);

// The share g kept at a point marked 1: by stones, new status t and kept status k.
double marked_point_share(int stones, int t, int k);

// The share of its value a candidate marked 1 keeps: by the new chain's stones, liberties, new status t and kept status k.
double marked_point_factor(int stones, int liberties, int t, int k);

// The value after the atari escape read: a large value loses a fixed amount by the status fall, a smaller one a share.
double atari_escape_value(double v, int fall);

}  // namespace tavik
