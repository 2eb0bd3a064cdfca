// Eye space in points: the eye value of single points for a colour or a
// group, the eye space of a whole group, the eyes its capture of weak enemy
// chains would bring, its capture potential, and the space left after the
// enemy takes the group's vital point.
#pragma once

#include "board/engine.h"
#include "groups/eye_regions.h"

namespace tavik {

// The eye-space value of the empty point (x,y) for colour (0 when occupied or false).
double eye_point_value(GoEngine& e, int x, int y, int colour);
// eye_point_value with the diagonal answers of its eye test kept in the memo,
// for a routine that values many points of one unchanged board.
double eye_point_value(GoEngine& e, int x, int y, int colour, DiagEyeMemo& memo);
// The eye-space value of (x,y) as seen by the group, its atari points and isolation counted.
double mal_eye_point_value(GoEngine& e, int x, int y, int mal);
// The eye space of the group in points, with edge and corner terms and the capture gain.
double mal_eye_space_value(GoEngine& e, int mal);
// The older eye space of the group from the eye value planes.
double mal_eye_space_value_old(GoEngine& e, int mal);
// The eye points the group can expect from capturing the weak enemy chains around it.
int mal_capture_eye_gain(GoEngine& e, int mal);
// The group's capture potential 0..0.15 from the worth of the weak enemy chains around it.
float mal_capture_potential(GoEngine& e, int mal);
// The eye space left after the enemy plays the group's most important point (value - 6 without anti points).
double mal_vital_point_trial(GoEngine& e, int mal, float value);
// The saving move of the weak enemy chains around the group that matters most; (0,0) when none.
void best_enemy_save_point(GoEngine& e, int mal, int* x, int* y);
// The group's eye space with an enemy stone on (x,y), everything put back afterwards.
float eye_space_after_enemy_move(GoEngine& e, int x, int y, int mal);

}  // namespace tavik
