// Stand-in for the value factors of the combiner. What it does not do yet: any
// shape test; every factor is 1.0, every test false and the bonus 0.
#pragma once

#include "board/engine.h"

namespace tavik {

// Whether a contact stone on (x,y) lives; the stand-in answers no.
bool contact_stone_lives(GoEngine& e, int x, int y);

// The crosscut factor of (x,y); the stand-in gives 1.0.
double crosscut_factor(GoEngine& e, int x, int y);

// The atari contact factor of (x,y); the stand-in gives 1.0.
double atari_contact_factor(GoEngine& e, int x, int y);

// The tiger's-mouth gap factor of (x,y); the stand-in gives 1.0.
double hogu_gap_factor(GoEngine& e, int x, int y);

// The factor of a reply to the last move at (x,y); the stand-in gives 1.0.
double last_move_reply_factor(GoEngine& e, int x, int y, int value, int shape_value, int third_value);

// Whether a capture elsewhere does better than (x,y); the stand-in answers no.
bool capture_instead_test(GoEngine& e, int x, int y);

// The eye-capture factor of (x,y); the stand-in gives 1.0.
double capture_eye_factor(GoEngine& e, int x, int y);

// The factor of a move next to dead enemy stones; the stand-in gives 1.0.
double dead_enemy_factor(GoEngine& e, int x, int y);

// The bonus of a move that links liberties; the stand-in gives 0.
double liberty_link_bonus(GoEngine& e, int x, int y);

}  // namespace tavik
