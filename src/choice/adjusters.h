// The component adjusters of the per-point combiner: local shape tests that
// raise or lower the escape, connection and killing values of a point where a
// stone makes good shape against enemy stones, pushes against strong ones or
// lets the enemy wedge in.
#pragma once

#include "board/engine.h"

namespace tavik {

// The factor of the second and third escape values at (x,y); colour is not read (own is cur_side).
double contact_escape_factor(GoEngine& e, int x, int y, int colour);

// Raises the value of (x,y) where the stone wedges between an enemy stone and own stones on its flanks.
void wedge_bonus(GoEngine& e, int x, int y, int* value);

// Lowers the value of (x,y) where the stone pushes against strong enemy stones.
void strong_contact_factor(GoEngine& e, int x, int y, int* value);

// Lowers the value of a second-line point that pushes along a strong enemy wall.
void second_line_push_factor(GoEngine& e, int x, int y, int* value);

// Lowers the value of (x,y) where the enemy clamps or peeps at the stone.
void clamp_factor(GoEngine& e, int x, int y, int* value);

// Lowers the value of (x,y) where the enemy's hane or cut beside it works.
void hane_cut_factor(GoEngine& e, int x, int y, int* value);

// Lowers the value of (x,y) where the enemy wedges into its one-point jump to an own stone.
void jump_wedge_check(GoEngine& e, int x, int y, int* value);

// Raises the value of (x,y) where the stone makes a bamboo joint of two weakly linked own chains.
void bamboo_joint_bonus(GoEngine& e, int x, int y, int* value);

// The clamp factor of the diagonal point D beside enemy chain en, facing own chain od.
double clamp_point_value(GoEngine& e, int x, int y, int en, int od);

// Reads the clamp of the point (x,y) with the enemy side along x: whether the enemy chain en then lives.
float clamp_read_x(GoEngine& e, int x, int y, int dx, int dy, int en, float f);

// As clamp_read_x with the enemy side along y.
float clamp_read_y(GoEngine& e, int x, int y, int dx, int dy, int en, float f);

// Reads the enemy's wedge at a after a stone on (x,y), own answering at b:
// lowers the value when chain j or the stone's chain is then caught.
void wedge_read(GoEngine& e, int x, int y, int ax, int ay, int bx, int by, int j, int* value);

}  // namespace tavik
