// Evaluators of the endgame module that no producer of the end map runs: the
// older side, centre, cut, run, jump and wall values, edge generators and
// first-line evaluators. Tests and the older engine code call them. Unless a
// routine says it raises by maximum, it adds its values to the map
// (cell := trunc(cell + value)).
#pragma once

#include "board/engine.h"

namespace tavik {

// ---- side and centre values ----

// Collects into the found set the groups (safety above 0.03) within a shaded
// reach of the point: the window around it with weight 1.5 and the windows
// around its open border points; depth 1 only collects, depth 2 or more does nothing.
void spread_influence_window(GoEngine& e, int x, int y, int depth, float w);
// Runs the jump-gap rules for both colours (the opponent at half weight) and
// the contact rule at every empty inner point.
void eval_point_rules_old(GoEngine& e, MoveMap map, float w);
// The value for colour c of the empty point facing the gap of an enemy one-point jump.
void jump_gap_point_value(GoEngine& e, int x, int y, int c, MoveMap map, float w);
// The value for colour c of the empty point that touches an enemy stone
// diagonally beside an own stone: the stake of both groups against the territory there.
void contact_point_value(GoEngine& e, int x, int y, int c, MoveMap map, float w);
// Adds values at open third-line points near enemy groups, by the opponent's influence.
void eval_third_line_zones(GoEngine& e, MoveMap map, float w);
// The worth of the enemy groups whose area holds the open third-line point.
int third_line_zone_value(GoEngine& e, int x, int y, float inf);
// The same worth at a neighbour of that point along the line (half the factor).
int zone_neighbour_value(GoEngine& e, int x, int y, float inf);

// ---- run, jump and wall values ----

// Values the middle of every open run of third-line points along the four sides.
void eval_side_runs(GoEngine& e, MoveMap map, float w);
// The runs along one side into the local map L (line 3 at x = 3, x = 17, y = 3, y = 17).
void side_run_values_x1(GoEngine& e, MoveMap L, float W);
void side_run_values_x19(GoEngine& e, MoveMap L, float W);
void side_run_values_y1(GoEngine& e, MoveMap L, float W);
void side_run_values_y19(GoEngine& e, MoveMap L, float W);
// The factor of position p of run k: longer on both sides and calmer influence count more.
double run_point_factor(GoEngine& e, const int seg[20], int p, int k, float f);
// Adds values at two-point jumps from groups of one to three stones linked to no other group.
void eval_lone_small_groups(GoEngine& e, MoveMap map, float w);
// The two-point jumps of group m.
void lone_group_jumps(GoEngine& e, int m, MoveMap map, float w);
// The value of group m's jump to P over the middle point M.
void jump_point_value(GoEngine& e, int m, int px, int py, int mx, int my, MoveMap map, float v);
// Adds values at two-space extensions from own walls of two stones.
void eval_wall_extensions(GoEngine& e, MoveMap map, float w);
// The two-space extensions towards the open point (x, y) from the four directions.
void wall_extension_values(GoEngine& e, int x, int y, MoveMap map, float w);

}  // namespace tavik

namespace tavik {

// ---- cut, contact and trial values ----

// Adds the attachment under every lone enemy third-line stone that lies two points from an own safe stone.
void third_line_contact_values(GoEngine& e, MoveMap map, float weight);
// The stake of the attachment against the lone enemy stone d: its group's size less its worth, by its safety.
int contact_stone_value(GoEngine& e, int d, float weight);
// Adds the second-line cuts under enemy third-line stones that touch a third-line stone, for both colours.
void side_cut_values_old(GoEngine& e, MoveMap map, float weight);
// The stake of the cut between own group a and enemy group b beside chain d, over the base value.
double cut_side_value(GoEngine& e, int a, int b, int d, float base);
// Adds the values of quiet empty points diagonal to a lone enemy stone.
void eval_quiet_points_old(GoEngine& e, MoveMap map, float weight);
// The value of the quiet point (x, y) by the own trial counts around it and the enemy group's worth.
void quiet_point_value(GoEngine& e, MoveMap map, int x, int y, float weight);
// Chooses the most urgent atari move on the board into chosen_x, chosen_y; 1 when one was chosen.
int atari_rescue_move(GoEngine& e);
// The older stake of the contact between chains a and b.
double cut_value_old(GoEngine& e, int a, int b);
// Adds values at points that link own chains and cut enemy ones.
void connection_trial_values(GoEngine& e, MoveMap map, float weight);

// ---- trial reading of marked points ----

// Replaces every legal empty point marked 1 in the map by its read value for group g
// times weight x 100; the engine is left as it was.
void trial_read_marked_points(GoEngine& e, int g, MoveMap map, float weight);
// What the own stone on (x, y) and the short sequence after it gain for the local
// chains of both colours, seen from group g; everything the reading changes is put back.
float trial_read_point_value(GoEngine& e, int g, int x, int y);
// The weighted worth of the chains after the groups are built again from the
// marked chains alone (marks[d] != 0); the groups, their links and the chain
// safeties are put back.
float trial_group_reeval(GoEngine& e, const int marks[]);

}  // namespace tavik

namespace tavik {

// ---- edge generators ----

// The first-line point beside an own line-2 stone over an enemy first-line stone, confirmed by end_jjj.
void end_edge_gen_15(GoEngine& e, MoveMap map, float w);
// The figure a side value gives the line-two pair: above 6 it loses 3, else it is halved.
double gen16_side_figure(double s);
// Two opposing stones side by side on line 2: the first-line point under each, valued from both sides.
void end_edge_gen_16(GoEngine& e, MoveMap map, float w);
// Reads the shape of generator 15 (P1 on line 1 beside the enemy chain E, P2 above it, P3 beyond)
// and raises the map at the point the reading picks; sv is the side value, W the weight.
void end_jjj(GoEngine& e, int p1x, int p1y, int p2x, int p2y, int p3x, int p3y, int E, int O, MoveMap map, float sv,
             float W);
// Whether both chains of generator 16 belong to settled groups of enough eye space.
bool end_edge_gate_16(GoEngine& e, int A, int B);

}  // namespace tavik

namespace tavik {

// ---- first-line points against second-line stones ----

// Values the first-line point P = (x, y) of one edge against the second-line stones beside
// and above it: the first of eight small shapes (hane, descent, block, crawl and their mirror
// images) that stands there raises out at P by its value times weight. The limit maps of the
// two colours cap some values. False on a point of another edge or where no shape stands.
bool edge_line2_eval_y1(GoEngine& e, int x, int y, MoveMap out, const MoveMap limit_black,
                        const MoveMap limit_white, float weight);
bool edge_line2_eval_y19(GoEngine& e, int x, int y, MoveMap out, const MoveMap limit_black,
                         const MoveMap limit_white, float weight);
bool edge_line2_eval_x1(GoEngine& e, int x, int y, MoveMap out, const MoveMap limit_black,
                        const MoveMap limit_white, float weight);
bool edge_line2_eval_x19(GoEngine& e, int x, int y, MoveMap out, const MoveMap limit_black,
                         const MoveMap limit_white, float weight);

}  // namespace tavik
