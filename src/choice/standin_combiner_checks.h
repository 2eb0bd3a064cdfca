// Stand-in for the endgame, atari and fixed-value checks of the combiner. What
// it does not do yet: any check; the value stays as it is.
#pragma once

#include "board/engine.h"

namespace tavik {

// Whether (x,y) touches a strong enemy chain of colour -c; the stand-in answers no.
bool contact_with_strong_enemy(GoEngine& e, int x, int y, int c);

// Checks the end value of (x,y); the stand-in keeps the value.
void end_point_check(GoEngine& e, int x, int y, float weight, float* value);

// Scales the value of (x,y) by the ataris around it; the stand-in keeps it.
void liberty_atari_factor(GoEngine& e, int x, int y, int conn, float* value);

// Scales the value of (x,y) by its diagonal shape; the stand-in keeps it.
void diagonal_shape_factor(GoEngine& e, int x, int y, float* value);

// Applies the fixed values of (x,y); the stand-in keeps the value.
void apply_fix_val(GoEngine& e, int x, int y, float* value);

}  // namespace tavik
