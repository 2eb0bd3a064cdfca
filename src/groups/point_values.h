// Defence and attack values of an empty point as a vital point of a group,
// read from the eye data the group's last eye reading left in the engine.
#pragma once

#include "board/engine.h"

namespace tavik {

// The defence value of (x,y) for the group's owner c: 2 and up for a useful
// point, 0..2 for one that only touches the group, -10 where c may not play.
int dkhjrsa(GoEngine& e, int mal, int x, int y, int c);
// The attack value of (x,y) for the attacker a (the group's opponent), -10 where a may not play.
int eye_point_trial_value(GoEngine& e, int mal, int x, int y, int a);

// 15 on a 2-2 point beside the group's 3-3 stone that a strong enemy stone
// two points further along the edge makes vital, else 0.
int corner_2_2_vital(GoEngine& e, int mal, int x, int y);
// The base value of a point (always 0).
int point_base_value(GoEngine& e, int mal, int x, int y);
// The eye weights of the doubtful eye points diagonal to (x,y) when the point is controlled.
int diag_doubtful_weight(GoEngine& e, int x, int y, int mal);
// The value of fixing a false eye at (x,y) by its walls: 0, 1, 2, 4, 6 for 0..4 walls.
int fixed_eye_value(GoEngine& e, int x, int y, int mal);
// The value of the false eye points that a stone at (x,y) helps to fix.
int false_eye_fix_value(GoEngine& e, int x, int y, int mal);
// The eye weight (0..12) an own stone beside the eye point (x,y) would give it.
int eye_weight_with_stone(GoEngine& e, int x, int y, int mal);
// The worth (0..20) of linking to the group of chain dol.
float linked_mal_worth(GoEngine& e, int dol);
// The most a stone at (x,y) gains by linking the group to another own group.
float ally_mal_link_value(GoEngine& e, int mal, int x, int y);
// The value of saving the own chain dol by playing (x,y), from its other liberties' eye weights.
int own_dol_save_value(GoEngine& e, int dol, int x, int y);
// The pressure of a stone at (x,y) on an enemy eye cell diagonal to it: 0..4.
int eye_pressure_value(GoEngine& e, int mal, int x, int y);
// The eye gain base of capturing chain dol (dol_eye_gain with flag 1).
int dol_eye_gain_base(GoEngine& e, int dol);
// The eyes a captor gains by taking the weak chain dol, by its status cache and size.
int enemy_dol_capture_gain(GoEngine& e, int dol);

}  // namespace tavik
