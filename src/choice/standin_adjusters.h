// Stand-in for the component adjusters of the combiner. What it does not do
// yet: any shape test; every factor is 1.0 and every value stays as it is.
#pragma once

#include "board/engine.h"

namespace tavik {

// The factor of the second and third escape values at (x,y); the stand-in gives 1.0.
double contact_escape_factor(GoEngine& e, int x, int y, int colour);

// Rewrites the value by the wedge shapes around (x,y); the stand-in keeps it.
void wedge_bonus(GoEngine& e, int x, int y, int* value);

// Rewrites the value by the contact with strong enemy stones around (x,y); the stand-in keeps it.
void strong_contact_factor(GoEngine& e, int x, int y, int* value);

// Rewrites the value by the pushes along the second line around (x,y); the stand-in keeps it.
void second_line_push_factor(GoEngine& e, int x, int y, int* value);

// Rewrites the value by the clamps and peeps around (x,y); the stand-in keeps it.
void clamp_factor(GoEngine& e, int x, int y, int* value);

// Rewrites the value by the hane and cut shapes around (x,y); the stand-in keeps it.
void hane_cut_factor(GoEngine& e, int x, int y, int* value);

// Rewrites the value by the wedges into one-point jumps around (x,y); the stand-in keeps it.
void jump_wedge_check(GoEngine& e, int x, int y, int* value);

// Rewrites the value by the bamboo joints around (x,y); the stand-in keeps it.
void bamboo_joint_bonus(GoEngine& e, int x, int y, int* value);

}  // namespace tavik
