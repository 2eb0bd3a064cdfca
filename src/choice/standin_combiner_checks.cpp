#include "choice/standin_combiner_checks.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Whether (x,y) touches a strong enemy chain of colour -c; the stand-in answers no.
bool contact_with_strong_enemy(GoEngine& e, int x, int y, int c) { return false; }

// Checks the end value of (x,y); the stand-in keeps the value.
void end_point_check(GoEngine& e, int x, int y, float weight, float* value) {}

// Scales the value of (x,y) by the ataris around it; the stand-in keeps it.
void liberty_atari_factor(GoEngine& e, int x, int y, int conn, float* value) {}

// Scales the value of (x,y) by its diagonal shape; the stand-in keeps it.
void diagonal_shape_factor(GoEngine& e, int x, int y, float* value) {}

// Applies the fixed values of (x,y); the stand-in keeps the value.
void apply_fix_val(GoEngine& e, int x, int y, float* value) {}

}  // namespace tavik
