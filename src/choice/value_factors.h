// The local factors near the end of the per-point combiner: whether a contact
// stone lives, cross-cuts, ataris beside the point, tiger's-mouth gaps, the
// reply to the last move, a capture to play instead, a capture that leaves a
// false eye, nearly dead enemy groups and the liberty-link bonus.
#pragma once

#include "board/engine.h"

namespace tavik {

// Whether a cur_side contact stone on (x,y) among enemy chains lives.
bool contact_stone_lives(GoEngine& e, int x, int y);

// 0.65 when (x,y) plays into a cross-cut shape, else 1.0.
double crosscut_factor(GoEngine& e, int x, int y);

// 1.15 when (x,y) is next to an enemy chain in atari, or to an own one that the stone saves.
double atari_contact_factor(GoEngine& e, int x, int y);

// The factor (at most 1.0) of the tiger's-mouth gap the stone on (x,y) leaves to weak enemy groups.
double hogu_gap_factor(GoEngine& e, int x, int y);

// The factor (1.0 to 2.0) of (x,y) as the answer to the opponent's last move;
// value, shape_value and third_value are the point's value, connection term and end term.
double last_move_reply_factor(GoEngine& e, int x, int y, int value, int shape_value, int third_value);

// Whether the own chain in atari beside (x,y) is better saved by capturing the enemy chain that ataris it.
bool capture_instead_test(GoEngine& e, int x, int y);

// The factor (0.8 to 1.0) of a capture on (x,y) that leaves only a false eye.
double capture_eye_factor(GoEngine& e, int x, int y);

// The factor (0.4 to 1.0) of a move next to enemy groups that are nearly dead already.
double dead_enemy_factor(GoEngine& e, int x, int y);

// The bonus of closing a strong enemy chain's liberty between two unlinked own chains.
double liberty_link_bonus(GoEngine& e, int x, int y);

}  // namespace tavik
