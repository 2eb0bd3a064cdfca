// The older move-choice code over the live engine: map merges and point
// factors, pair values of groups and chains, the local obstacle cost map and
// its stone sums, the corner sequence book with the older computer move, the
// trial-point rating family and the older group evaluators. Nothing in play
// calls it; each routine leaves the engine as it found it apart from the maps
// and scratch sets it names.
#pragma once

#include "board/engine.h"

namespace tavik {

struct GoGameView;

// A 20x20 copy of the board (cell [x][y], +1 black, -1 white, 0 empty) read by
// the corner sequence book.
using CornerBoard = int[20][20];

// --- map merges and point factors ---
// Every point: a := the larger of a and b plus half the smaller (integer halving).
void merge_max_half_min(GoEngine& e, MoveMap a, MoveMap b);
// Every point: a := the larger of a and b plus 0.3 of the smaller, truncated.
void merge_max_03_min(GoEngine& e, MoveMap a, MoveMap b);
// Every point: a := the larger of a and b plus 0.7 of the smaller, truncated.
void merge_max_07_min(GoEngine& e, MoveMap a, MoveMap b);
// Merges the combined map c into the pattern map p by 7x7 corner windows and
// the centre bands; records which corner windows held pattern values.
void merge_by_corner_7x7(GoEngine& e, MoveMap p, MoveMap c);
// Raises the value of a first-line point by 1.2 per diagonal two-liberty stone shape of the mover.
void first_line_diagonal_factor(GoEngine& e, int x, int y, int* value);
// Raises the value of a point touching two or more weak enemy chains of colour -c.
void weak_enemy_neighbour_factor(GoEngine& e, int x, int y, int c, int* value);

// --- pair values of groups and chains ---
// What the groups of chains a and b stand to lose together (weighted sizes).
double old_mal_pair_value(GoEngine& e, int a, int b);
// Each group's weighted size times the other group's safety, plus 2.
double old_mal_pair_cross_value(GoEngine& e, int a, int b);
// How weak the flanks of chains a and b are, by chain safety and group size.
double old_flank_weakness_value(GoEngine& e, int a, int b);
// The stake of a cut of enemy chain en between own chains l and d.
double old_cut_groups_value(GoEngine& e, int en, int l, int d);
// Cross-weighted sizes of the groups of a and b, as a ratio factor.
double old_mal_pair_ratio(GoEngine& e, int a, int b);
// A factor from the liberties and link of chains a and b, damped for a weak group of d0.
double old_chain_pair_value(GoEngine& e, int d0, int a, int b);
// v scaled by 1.2 minus the safety of b times the liberty standing of a's group.
double old_lone_chain_discount(GoEngine& e, int a, int b, float v);
// How isolated chain d stands among safe enemy chains: 1 when not, down to 0.
double old_chain_isolation_factor(GoEngine& e, int d);

// --- local obstacle cost map and stone sums ---
// Fills the 9x9 window of map around (x,y) with the cost for influence to
// reach the point, every stone of two or more liberties blocking.
void obstacle_cost_map(GoEngine& e, int x, int y, IntMap map);
// The same for the side colour, only the opponent's stones blocking.
void enemy_obstacle_cost_map(GoEngine& e, int x, int y, int colour, IntMap map);
// The weight of a chain with l liberties in the stone sums.
float liberty_weight(GoEngine& e, int l);
// The cost-weighted sums of the black and the white stones within four lines of (x,y).
void cost_weighted_stone_sums(GoEngine& e, int x, int y, float* black, float* white);
// The support 0..1 of colour at (x,y) from its nearby stones, damped near the edge.
double cost_weighted_support(GoEngine& e, int x, int y, int colour);

// --- corner sequence book and the older computer move ---
// Lists the book's answers for the corner sequence in progress on board.
void corner_book(GoEngine& e, int xs[], int ys[], int values[], const CornerBoard board);
// Writes the book's answers for the current board into map.
void corner_book_map(GoEngine& e, MoveMap map);
// The older think: settles the key group or picks the move that saves or kills it.
int think_old(GoEngine& e);
// The older computer move: runs the older think and plays its move for the engine's side.
int play_computer_move_old(GoGameView* view);

// --- trial-point rating ---
// The value of a stone of the side to move at (x,y) for the weak chains around it.
void trial_point_value_old(GoEngine& e, int x, int y, int dol, const float face_values[], float* out);
// The factor (1.0 or more) of a point that cuts two enemy chains diagonally.
void cross_cut_point_factor(GoEngine& e, int x, int y, int dol, int colour, const float face_values[],
                            float* out);
// Rates the liberties of chain d and their neighbours, damped (factor x 0.8).
void rate_points_near_dol(GoEngine& e, int d, int weight, MoveMap map, float factor);
// Rates the liberties of chain d and their neighbours.
void rate_points_near_dol_full(GoEngine& e, int d, int weight, MoveMap map, float factor);
// Rates the zone points of group m, damped (factor x 0.8).
void rate_points_near_mal_damped(GoEngine& e, int m, int weight, MoveMap map, float factor);
// Rates the zone points of group m.
void rate_points_near_mal(GoEngine& e, int m, int weight, MoveMap map, float factor);

// --- chain liberty terms under a trial stone ---
// What an enemy stone at (x,y) takes from chain d and gives to the enemy chains around it.
double trial_attack_dol_gain(GoEngine& e, int d, int x, int y);
// What an own stone at (x,y) gives to chain d and takes from the enemy chains around it.
double trial_defend_dol_gain(GoEngine& e, int d, int x, int y);
// 1: chain d cross-cuts a weak valuable enemy chain; 2: it is linked from an own chain; else 3.
int old_dol_cut_link_class(GoEngine& e, int d);

// --- older group passes ---
// True when group m still has an extension, capture, trial or eye-space resource.
bool old_mal_has_resources(GoEngine& e, int m);
// Rates the points around the weak enemy chains next to a group without resources.
void old_mal_neighbour_values(GoEngine& e, int m, MoveMap map, float weight);
// Rates the points around the chains of a weak group by the enemies that press them.
void old_weak_mal_values(GoEngine& e, int m, MoveMap map, float factor);
// The escape, eye move and extension values of group m.
void old_mal_move_passes(GoEngine& e, int m, MoveMap map, float factor);
// Adds in to out on the empty zone points of group m.
void add_map_on_mal_zone(GoEngine& e, int m, MoveMap out, MoveMap in);
// Adds the cut, edge-contact and quiet-point values on the zone points of group m.
void old_mal_zone_point_passes(GoEngine& e, int m, MoveMap map);
// Values moves against a large, fairly safe but unsettled opponent group m.
void old_mal_trial_values(GoEngine& e, int m, MoveMap map, float weight);
// The older chain and group value map, compressed at the top.
void make_old_mal_map(GoEngine& e, MoveMap map);
// Raises the map where a backed stone of the side to move enters the opponent's territory.
void old_territory_entry_values(GoEngine& e, MoveMap map, float w);
// The older shape, cut, contact and group-fight values, merged into map.
void make_old_shape_map(GoEngine& e, MoveMap map);
// The older point-rule, third-line contact and chain liberty values, added into map.
void make_old_rule_map(GoEngine& e, MoveMap map);
// The older attack values (shapes, chases, cuts, wedges, weak-chain searches), merged into map.
void make_old_attack_map(GoEngine& e, MoveMap map);
// Values the liberties of every chain on the board, for both sides.
void old_mal_map_pass(GoEngine& e, MoveMap map, float factor);
// Liberty values of the chains of own group m.
void old_own_mal_dol_pass(GoEngine& e, int m, MoveMap map, float factor);
// Liberties of own chain d where a stone gains liberties and presses a weak enemy chain.
void old_own_dol_liberty_values(GoEngine& e, int d, MoveMap map, float factor);
// Liberty values of the short chains of enemy group m.
void old_enemy_mal_dol_pass(GoEngine& e, int m, MoveMap map, float factor);
// Liberties of enemy chain d where an attacking stone helps a weak own chain and survives.
void old_enemy_dol_liberty_values(GoEngine& e, int d, MoveMap map, float factor);
// Values the points around group m by the change of group safety a stone there makes.
void make_conn_map_old(GoEngine& e, int m, MoveMap map, float w);
// Extension trials of every group, own groups boosted beside weak enemy groups.
void old_mal_extension_pass(GoEngine& e, MoveMap map, float w);
// Values the zone points of group m by how well a stone there extends the group.
void old_mal_extension_trials(GoEngine& e, int m, MoveMap map, float w);
// The raw extension value of a stone of colour c at (x,y) for group m.
double old_extension_point_value(GoEngine& e, int x, int y, int m, int c);
// Counts the safe stones of colour c around (x,y) (chains of 2+ liberties) and sums their weights.
int neighbour_strength_face(GoEngine& e, int x, int y, int c, float* sum);
// The same with the liberties counted with tiger's mouths.
int neighbour_strength_hogu(GoEngine& e, int x, int y, int c, float* sum);
// Weight of an orthogonal neighbour chain by its liberties.
double face_weight_orth(GoEngine& e, int d);
// Weight of a diagonal neighbour chain by its tiger's-mouth liberties.
double face_weight_diag(GoEngine& e, int d);
// Weight of an orthogonal neighbour chain by its tiger's-mouth liberties.
double hogu_weight_orth(GoEngine& e, int d);
// Weight of a diagonal neighbour chain by its tiger's-mouth liberties.
double hogu_weight_diag(GoEngine& e, int d);
// Eye-space values of every group.
void old_eye_space_pass(GoEngine& e, MoveMap map);
// Rewards the contested points of group m's eye area by its eye space; the largest eye weight met.
float old_eye_space_point_values(GoEngine& e, int m, MoveMap map, float w);
// Eye move values of every group of two or more stones.
void old_eye_move_pass(GoEngine& e, MoveMap map);
// Reads the zone points of an unsettled group m for eyes and shares out a value by its stake.
void old_eye_move_values(GoEngine& e, int m, MoveMap map, float w);

}  // namespace tavik
