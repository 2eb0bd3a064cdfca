// Stand-ins for the eye and status readers of group building, for the callers
// in chain connectivity and tactical reading. They keep the contracts of the
// real readers (arguments, ranges, what they leave untouched) with simple
// rules; see each function for what it does not do yet. They are replaced in
// place once group building is built.
#pragma once

#include "board/engine.h"

namespace tavik {

// The eye gain that capturing the chain would give its captor, scaled by the
// chain's status unless flag is 1; a and b are the gains with the captor and
// with the owner to move.
int dol_eye_gain(GoEngine& e, int dol, int* a, int* b, int flag);

// The eye-shape value of a small chain: 0 when it offers no eye shape, up to 1.0.
float dol_eye_shape_value(GoEngine& e, int dol);

// The eye-shape value of a one-stone chain in fixed shapes; 1.0 when no shape applies.
float small_dol_eye_shape(GoEngine& e, int dol);

// The status 0 (lost) .. 4 (safe) of a chain judged by its stone and liberty counts.
int small_dol_status(GoEngine& e, int dol);

// How closely enemy chains of the group press on (x,y): 0 (none near) .. 3 (in contact).
int enemy_contact_grade(GoEngine& e, int mal, int x, int y);

// The eye-space value of an empty point for a colour; 0 when occupied or touched by an enemy.
float eye_point_value(GoEngine& e, int x, int y, int colour);

// Whether an eye point of the colour is real (-11), doubtful (-10) or false (-12)
// by the control of its diagonals; writes the point's eye_pan cell.
int false_eye_test(GoEngine& e, int x, int y, int colour, int flag, int mode);

}  // namespace tavik
