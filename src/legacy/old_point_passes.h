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

}  // namespace tavik
