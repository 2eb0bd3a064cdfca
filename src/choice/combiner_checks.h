// The late corrections of a point's combined value: the endgame damping of a
// stone that only fills an own shape, the liberty-atari divisor, the damping
// beside a strong enemy diagonal shape, and the fixed values of three atari
// shapes.
#pragma once

#include "board/engine.h"

namespace tavik {

// Whether (x,y) touches a settled enemy chain (of colour -c) among two
// chains of one side, so that the endgame floor does not apply.
bool contact_with_strong_enemy(GoEngine& e, int x, int y, int c);

// Damps the value of a cur_side stone on (x,y) that only fills an own wall or
// corner shape; weight (the connection value) softens the damping.
void end_point_check(GoEngine& e, int x, int y, float weight, float* value);

// Lowers the value of (x,y) when the enemy then gains by playing at a liberty
// of an own two-liberty chain; conn is not read.
void liberty_atari_factor(GoEngine& e, int x, int y, int conn, float* value);

// Whether the point D is the diagonal shape point of a strong shape of colour s.
bool diagonal_shape_test(GoEngine& e, int x, int y, int s);

// Damps the value of (x,y) for each diagonal point that holds a strong enemy shape point.
void diagonal_shape_factor(GoEngine& e, int x, int y, float* value);

// Replaces the value of (x,y) by the fixed figure of an atari shape there.
void fix_val(GoEngine& e, int x, int y, float* value);

// Passes the value of (x,y) through the fixed atari figures.
void apply_fix_val(GoEngine& e, int x, int y, float* value);

}  // namespace tavik
