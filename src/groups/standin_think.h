// Stand-ins for the group services that the think calls while group building,
// eyes and life, and group safety are being built. Each keeps its caller's
// contract in the simplest form: every chain is a group of its own, a group's
// safety is the stone-weighted liberty safety of its chains, and no eye,
// life or link reading is done.
#pragma once

#include "board/engine.h"
#include "board/capacity.h"

namespace tavik {

// Puts the chain into a group; the stand-in opens a new group for every chain.
void make_mal(GoEngine& e, int dol);

// Builds the zone map of the group; the stand-in builds none.
void make_mal_zone(GoEngine& e, int mal);

// The liberties of the group; the stand-in adds up the liberties of its chains.
int mal_face_sum(GoEngine& e, int mal);

// Fills the link rows between the groups; the stand-in links none.
void fill_mal_connections(GoEngine& e);

// Seeds the safety of every group from the safety its first chain carried from the last think.
void seed_mal_safety(GoEngine& e);

// Gives every group its first size; the stand-in takes its stone count.
void make_mal_size(GoEngine& e);

// The value pass over the groups; the stand-in changes nothing.
void mal_value_pass(GoEngine& e, int mode);

// Refreshes the group sizes after the second safety pass; the stand-in changes nothing.
void refresh_mal_sizes(GoEngine& e);

// The eye space of the group in points; the stand-in finds none.
float mal_space_value(GoEngine& e, int mal);

// The first life code of the group; the stand-in gives 0.
int mal_space_grade(GoEngine& e, int mal);

// The life code of the group by its eyes; the stand-in keeps the code it has.
int mal_life_by_eyes(GoEngine& e, int mal);

// The eye space of the whole group in points; the stand-in finds none.
float mal_eye_space_value(GoEngine& e, int mal);

// The eye space left after the enemy takes the group's vital point; the stand-in leaves it as given.
float mal_vital_point_trial(GoEngine& e, int mal, float eye_space);

// What the weak enemy chains around the group are worth to it (0..0.15); the stand-in gives 0.
float mal_capture_potential(GoEngine& e, int mal);

// The mean safety of the group's chains, weighted by their stones.
float mal_mean_dol_safety(GoEngine& e, int mal);

// The safety of the group from its parts; the stand-in takes the mean safety of its chains.
void make_mal_p_saf(GoEngine& e, int mal);

// The safety of the group with its links; the stand-in reads no links and gives the safety from its parts.
float mal_link_safety(GoEngine& e, int mal, int flag, float p_saf);

// The final safety pass; the stand-in keeps every group's safety and hands it to its chains.
void final_mal_safety_pass(GoEngine& e);

// The safety corrections of the groups; the stand-in corrects nothing.
void apply_safety_corrections(GoEngine& e);

// Lets every group choose the weak enemy group most worth attacking; the stand-in chooses none.
void pick_mal_attack_target(GoEngine& e);

// Values the change of every group's safety that a stone of cur_side on (x,y) makes, as the conn (a), cut (b), escape (c, d) and rec (e, f) figures; the stand-in measures no change.
void eval_move_safety(GoEngine& e, int x, int y, float group_safety[], float* a, float* b, float* c, float* d, float* ee, float* f, MoveMap pierce);

// The weight of a group safety that counts most between 0.18 and 0.3 and nothing above 0.8.
double weight_curve_20(GoEngine& e, float v);

}  // namespace tavik
