#include "choice/standin_adjusters.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// The factor of the second and third escape values at (x,y); the stand-in gives 1.0.
double contact_escape_factor(GoEngine& e, int x, int y, int colour) { return 1.0; }

// Rewrites the value by the wedge shapes around (x,y); the stand-in keeps it.
void wedge_bonus(GoEngine& e, int x, int y, int* value) {}

// Rewrites the value by the contact with strong enemy stones around (x,y); the stand-in keeps it.
void strong_contact_factor(GoEngine& e, int x, int y, int* value) {}

// Rewrites the value by the pushes along the second line around (x,y); the stand-in keeps it.
void second_line_push_factor(GoEngine& e, int x, int y, int* value) {}

// Rewrites the value by the clamps and peeps around (x,y); the stand-in keeps it.
void clamp_factor(GoEngine& e, int x, int y, int* value) {}

// Rewrites the value by the hane and cut shapes around (x,y); the stand-in keeps it.
void hane_cut_factor(GoEngine& e, int x, int y, int* value) {}

// Rewrites the value by the wedges into one-point jumps around (x,y); the stand-in keeps it.
void jump_wedge_check(GoEngine& e, int x, int y, int* value) {}

// Rewrites the value by the bamboo joints around (x,y); the stand-in keeps it.
void bamboo_joint_bonus(GoEngine& e, int x, int y, int* value) {}

}  // namespace tavik
