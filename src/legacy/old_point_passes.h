// Further per-point passes of the older shape and group values.
#pragma once

#include "board/engine.h"

namespace tavik {

// Values the third-line points under enemy fourth-line stones.
void old_edge_contact_pass(GoEngine& e, MoveMap map, float weight);
// Values an empty third-line point under an enemy fourth-line stone, beside an own fourth-line stone.
void old_edge_contact_value(GoEngine& e, int x, int y, MoveMap map, float weight);
// Values the inner points of every own chain cut off by an enemy stone.
void old_inner_point_pass(GoEngine& e, MoveMap map, float weight);
// Values an empty point beside an own chain that an enemy stone separates from a second own chain.
void old_inner_point_value(GoEngine& e, int x, int y, MoveMap map, float weight);
// Values the points next to enemy chains that hold weak own groups in their grip.
void old_chain_link_pass(GoEngine& e, MoveMap map, float weight);

// Wedge values of both colours at the inner points between two diagonal enemy stones.
void old_side_shape_values(GoEngine& e, MoveMap map, float weight);
// Adds the value of wedging at (x,y) between two diagonal enemy stones, for colour c.
void diagonal_wedge_value(GoEngine& e, MoveMap map, int x, int y, int c, float weight);
// 1.0 when both chains a and b are tactically safe (status 3 or more), else 0.5.
double dol_pair_status_factor(GoEngine& e, int a, int b);

// Values every point where colour c can mend a diagonal link cut by an enemy stone.
void old_point_count_values(GoEngine& e, MoveMap map, int c, float weight);
// Values the point (x,y) where colour c mends a diagonal link cut by an enemy stone.
void old_diagonal_cut_value(GoEngine& e, int x, int y, MoveMap map, int c, float weight);

// A := A + B + C + D at every board point.
void old_add_maps(GoEngine& e, MoveMap a, MoveMap b, MoveMap c, MoveMap d);
// Values every inner point that links strong own stones diagonal to it.
void old_diagonal_link_point_pass(GoEngine& e, MoveMap map, float weight);
// Values an empty point linking strong own stones diagonal to it beside an enemy stone.
void old_diagonal_link_point_value(GoEngine& e, int x, int y, MoveMap map, float weight);
// Values every empty point in the zones of weak enemy groups.
void old_zone_point_pass(GoEngine& e, MoveMap map, float weight);
// Values an empty point in the zones of weak enemy groups near safe own groups.
void old_zone_point_value(GoEngine& e, int x, int y, MoveMap map, float weight);
// Scales a point's value where it touches a lone enemy stone with own stones two lines beside.
void old_lone_stone_contact_scale(GoEngine& e, int* value, int x, int y, float weight);

// Values the moves that might still bring back the own chains that are dead even moving first.
void old_chain_map_values(GoEngine& e, MoveMap map, float weight);
// Values attacks on the liberties of the short enemy chains around dead own chain d.
void old_dead_chain_counter_values(GoEngine& e, int d, MoveMap map, float weight);
// Values second-line extensions of the dead lone own stone d that bring it to life.
void old_lone_stone_extension_values(GoEngine& e, int d, MoveMap map, float weight);
// Values the empty diagonal points of dead own chain d between short enemy chains.
void old_dead_chain_diagonal_values(GoEngine& e, int d, MoveMap map, float weight);

// Adds at every empty point the crossing, split and wedge values of a stone there; marks the points valued with 4.
void old_point_trial_values(GoEngine& e, MoveMap map, int c, float w);
// Adds to t at (x,y) the value of a crossing cut between two friendly and two enemy stones.
void old_crossing_value(GoEngine& e, MoveMap t, int x, int y, int c, float w);
// Adds to t at (x,y) the value of a stone of colour c that separates two enemy chains.
void old_split_point_value(GoEngine& e, int x, int y, MoveMap t, int c, float w);
// Whether (x,y) is shut in by strong enemy stones, the chain at (x2,y2) the stronger of two own chains.
bool old_enclosed_point_test(GoEngine& e, int x, int y, int x2, int y2, int c);
// Values the open third-line jumps away from every stone of group m.
void old_mal_far_points(GoEngine& e, int m, MoveMap map, float w);

// Values wedging a stone of colour c at (x,y) beside one friendly stone, between three enemy chains.
void old_wedge_value(GoEngine& e, MoveMap t, int x, int y, int c, float w);
// Values the wedge at (x,y) played with a supporting stone of colour c behind it.
void old_wedge_pair_value(GoEngine& e, MoveMap t, int x, int y, int c, float w);
// Values extending a friendly stone in atari into the wedge at (x,y); may lift its worth to 10.
void old_atari_wedge_value(GoEngine& e, MoveMap t, int x, int y, int c, float w);

// Values every empty inner point where one own and one enemy stone meet at a right angle; lighter before move 70.
void old_contact_point_pass(GoEngine& e, MoveMap map, float weight);
// Values a contact point (x,y) between one own and one enemy stone at a right angle, and two points behind it.
void old_contact_point_value(GoEngine& e, int x, int y, MoveMap map, float weight);

// --- group-fight map ---
// The cut and push-block values of both sides, summed into map; marks the points where they reach 100 with 2.
void old_group_fight_driver(GoEngine& e, MoveMap map, float weight);
// Adds at the empty point (x,y) the value of cutting an enemy stone off from the own stone behind it.
void old_cut_point_values(GoEngine& e, int x, int y, MoveMap map, float weight);
// How much the enemy can hit back at (x1,y1) after a cut of chain en between own chains d and l; 0 when no threat.
double old_cut_counter_risk(GoEngine& e, int x1, int y1, int x2, int y2, int en, int d, int l);
// The cut factor f lowered for lone unsettled own chains l and d; 0 when either is dead.
double old_cut_status_factor(GoEngine& e, int en, int l, int d, float f);
// The weak mass of the other enemy groups around (x,y) that a cut of chain en also presses.
double old_weak_neighbour_mass(GoEngine& e, int x, int y, int en);
// The cut value v at (x,y) scaled by the enemy group's room there, the liberties and the group safeties.
double old_cut_value_factor(GoEngine& e, int x, int y, int en, int l, int d, float v);
// Values blocking the push of the enemy stone on (x,y), between two strong stones of c, after it fills the point behind.
void old_push_block_trial_values(GoEngine& e, int x, int y, MoveMap map, int c, float weight);
// The factor of a block at (x,y) beside chain b, against chain a of the side to move.
double old_hane_point_factor(GoEngine& e, int x, int y, int a, int b);
// What the pushing chain a's group and the weak groups of b1 and b2 stand to gain.
double old_flank_pair_gain(GoEngine& e, int x, int y, int a, int b1, int b2);
// How far chains b1 and b2 stand apart, lowered for a weak pushing group of a.
double old_flank_separation_value(GoEngine& e, int x, int y, int a, int b1, int b2);
// Values blocking an enemy push between two strong stones of c at (x,y), or ahead of the push head there.
void old_push_block_values(GoEngine& e, int x, int y, MoveMap map, int c, float weight);
// The weight of blocking the push of chain en at (x,y) between chains b1 and b2 of colour c.
double old_push_block_factor(GoEngine& e, int x, int y, int en, int b1, int b2, int c, float weight);
// The value of blocking at the empty point (x,y) the push of chain en between chains b1 and b2.
float old_block_point_value(GoEngine& e, int x, int y, int en, int b1, int b2, float v);
// The value of blocking ahead of the enemy stone on (x,y) that heads the push of chain en.
double old_block_head_value(GoEngine& e, int x, int y, int en, int b1, int b2, float u);
// A bonus of at most 1.5 v for a weak pushing group of chain en and the weak enemy groups beyond the block.
double old_push_weak_group_value(GoEngine& e, int x, int y, int en, int c, float v);

// --- second-line blocks and the upperup pass ---
// Second-line block values at every point, the weight rising with the move number up to move 100.
void old_scaled_point_pass(GoEngine& e, MoveMap map, float weight);
// Adds at the empty second-line point (x,y) what the enemy stone beside it could still gain along the edge.
void second_line_block_value(GoEngine& e, int x, int y, MoveMap map, float w);
// The upperup values of every empty legal inner point, or the diagonal contact value where they are small.
void old_upperup_pass(GoEngine& e, MoveMap map, float weight);
// Values bending around a lone strong enemy stone at (x,y) from the own stone diagonal to it, and the point beside.
void upperup(GoEngine& e, int x, int y, MoveMap u, float w);
// The value of (x,y) beside an own chain whose enemy neighbour stands diagonally to the point; 0 when none.
int diagonal_contact_value(GoEngine& e, int x, int y, float weight);

// --- readers into the final re-evaluation map ---
// Adds into final_map1 the second-line blocks of colour c under its third-line groups touched or approached along the line.
void third_line_shape_values(GoEngine& e, int c, float weight);
// The stake of blocking under own chain a beside the touching enemy chain b.
float third_line_contact_stake(GoEngine& e, int a, int b);
// The same stake where the point beside is crowded.
float third_line_contact_stake_low(GoEngine& e, int a, int b);
// The stake of blocking under the gap between own chain a and the approaching enemy chain b.
float third_line_gap_stake(GoEngine& e, int a, int b);
// Adds into final_map1 at the empty point (x,y) the value of peeping at the enemy one-point jumps beside it.
void jump_peep_value(GoEngine& e, int x, int y, int c, float weight);
// The value of peeping from (x,y) at the empty neighbour (qx,qy); 0 when it is not the middle of an enemy jump.
float jump_peep_term(GoEngine& e, int x, int y, int qx, int qy, int c, float weight);
// Adds into final_map1 at the empty point (x,y) the value of cutting through the enemy knight's moves beside it.
void knight_cut_value(GoEngine& e, int x, int y, int c, float weight);
// What cutting the enemy chains a and b apart is worth; 0 unless both are settled.
float knight_cut_stake(GoEngine& e, int a, int b);
// What a stone of colour c at (x,y) is worth for joining the weak own groups around it.
int connect_point_value(GoEngine& e, int x, int y, int c);
// Adds into final_map1 at the empty point (x,y) the values of cutting the two enemy chains that touch it from a corner.
void corner_cut_value(GoEngine& e, int x, int y, int c, float weight);
// Adds into final_map1 at (x,y) the smaller stake of cutting a three-liberty chain a from its weakest partner beside b.
void corner_cut_stake(GoEngine& e, int x, int y, int a, int b, float weight);
// Reads the first-line pushes beside the safe enemy second-line chains next to the second-line stones of group m.
void first_line_push_scan(GoEngine& e, int m, MoveMap map, float weight);
// Adds at the first-line point p the value of blocking the push of enemy chain dd beside the own group m.
void first_line_push_value(GoEngine& e, int dd, int px, int py, int ax, int ay, int bx, int by, int m, MoveMap map,
                           float weight);
// Adds into final_map1 at (x,y) what a stone of c there captures while it saves an own chain in danger.
void rescue_capture_value(GoEngine& e, int x, int y, int c, float weight);
// Adds into final_map1 at (x,y) the captures that a stone of c there threatens, by the liberties it keeps.
void capture_threat_value(GoEngine& e, int x, int y, int c, float weight);

}  // namespace tavik
