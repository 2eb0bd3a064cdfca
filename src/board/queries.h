// Neighbourhood queries: which chains (dols) or groups (mals) of a colour lie
// near a point, a chain or a group, gathered into the engine's found set.
//
// The found set (found_count, found_list[1..]) holds chain ids or group ids,
// each at most once, in the order of discovery. Queries that say "reset"
// empty it first; the others add to it, so a caller can accumulate several.
// Any later query may overwrite it.
//
// Neighbours are visited in the order (x,y+1), (x,y-1), (x+1,y), (x-1,y)
// unless a query says otherwise; that order decides which id is found first.
// A point holding the colour but carrying no chain or group id (0) adds
// nothing. Colour 0 matches no point (it is traced).
//
// A caller's id list is an int array of kFoundCap entries (IdList) with the
// count in entry 0 and the ids from entry 1; a full list takes no more ids.
#pragma once

#include "board/engine.h"

namespace tavik {

// ---- the found set and id lists ----

// Adds an id to the found set unless it is already there.
void add_found_id(GoEngine& e, int id);
// Adds an id to a caller's id list unless it is already there.
void add_unique_to_list(int list[], int id);
// Adds the chain on (x,y) to the caller's list when the point holds colour.
void add_cell_dol_to_list(GoEngine& e, int x, int y, int colour, int list[]);

// ---- point primitives (add to the found set, no reset) ----

// Chains of colour on the point and its four neighbours.
void side_dol_cross(GoEngine& e, int c, int x, int y);
// As side_dol_cross, only chains with exactly n liberties.
void side_dol_cross_libs(GoEngine& e, int c, int x, int y, int n);
// Chains of colour on the point, its neighbours, and the diagonal points
// reached through an empty neighbour.
void side_dol_diag(GoEngine& e, int c, int x, int y);
// Chains of colour next to the point or one empty point away in any direction.
void side_dol_jump(GoEngine& e, int c, int x, int y);
// As side_dol_jump, expanding empty neighbours with side_dol_diag.
void side_dol_jump_diag(GoEngine& e, int c, int x, int y);
// As side_dol_jump, expanding empty neighbours with side_dol_jump_diag.
void side_dol_jump2_diag(GoEngine& e, int c, int x, int y);
// Groups of colour on the point and its four neighbours.
void side_mal_cross(GoEngine& e, int c, int x, int y);
// Groups of colour in the 3x3 square around the point.
void side_mal_square(GoEngine& e, int c, int x, int y);
// Group form of side_dol_diag.
void side_mal_diag(GoEngine& e, int c, int x, int y);
// Group form of side_dol_jump.
void side_mal_jump(GoEngine& e, int c, int x, int y);
// Group form of side_dol_jump_diag.
void side_mal_jump_diag(GoEngine& e, int c, int x, int y);
// Group form of side_dol_jump2_diag: groups up to three steps away.
void sideMal5(GoEngine& e, int c, int x, int y);

// ---- chain wrappers (own = the chain's colour, enemy = the other) ----

// Enemy chains next to the chain (no reset).
void dol_side_enemy_cross(GoEngine& e, int d);
// Resets, gathers the enemy chains next to the chain and returns how many.
int count_dol_side_enemy_cross(GoEngine& e, int d);
// Enemy chains found by side_dol_diag at every stone (no reset).
void dol_side_enemy_diag(GoEngine& e, int d);
// Enemy chains next to the chain or one empty point away (no reset).
void dol_side_enemy_jump(GoEngine& e, int d);
// Resets; enemy chains found by side_dol_jump_diag at every stone.
void dol_side_enemy_jump_diag(GoEngine& e, int d);
// Resets; enemy chains with exactly n liberties next to the chain or to one of its liberties.
void dol_side_enemy_libs(GoEngine& e, int d, int n);
// Enemy chains next to the chain, or reached beyond an empty neighbour (no reset).
void dol_side_enemy_far(GoEngine& e, int d);
// Own chains next to the chain or one empty point away (no reset; the chain itself among them).
void dol_side_own_jump(GoEngine& e, int d);
// Own chains found by side_dol_jump_diag at every stone (no reset).
void dol_side_own_jump_diag(GoEngine& e, int d);
// Resets; own chains next to the chain or one empty point away, the chain itself removed.
void dol_side_own_jump_others(GoEngine& e, int d);
// Resets; the own chains that share a liberty with the chain, the chain itself removed.
void dol_side_shared_face(GoEngine& e, int d);
// The same scan without reset; the chain itself added when missing.
void dol_side_shared_face_self(GoEngine& e, int d);
// Resets; own chains near an enemy chain that is near the chain (near: next to
// or one empty point away), the chain itself removed.
void dol_side_shared_enemy(GoEngine& e, int d);
// Resets; enemy groups next to the chain and on the cross of each liberty.
void dol_side_enemy_mals_cross(GoEngine& e, int d);
// As dol_side_enemy_mals_cross without reset.
void dol_side_enemy_mals_cross_add(GoEngine& e, int d);
// Resets; enemy groups next to the chain and in the 3x3 square of each liberty.
void dol_side_enemy_mals_square(GoEngine& e, int d);
// As dol_side_enemy_mals_square without reset.
void dol_side_enemy_mals_square_add(GoEngine& e, int d);
// Resets; enemy groups next to the chain and found by side_mal_jump at each liberty.
void dol_side_enemy_mals_jump(GoEngine& e, int d);
// Resets; enemy groups next to the chain and found by side_mal_jump_diag at each liberty.
void dol_side_enemy_mals_jump_diag(GoEngine& e, int d);
// Own groups found by side_mal_jump at every stone (no reset).
void dol_side_own_mals_jump(GoEngine& e, int d);
// Own groups found by side_mal_jump_diag at every stone (no reset).
void dol_side_own_mals_jump_diag(GoEngine& e, int d);
// Own groups in the 3x3 squares of every stone and every liberty (no reset).
void dol_area_own_mals_square(GoEngine& e, int d);
// Own groups found by side_mal_jump_diag at every stone and liberty (no reset).
void dol_area_own_mals_jump_diag(GoEngine& e, int d);

// ---- group wrappers (over the group's stone lists; own = color_of_mal) ----

// Resets; enemy groups next to the group and found by side_mal_diag at each liberty.
void mal_side_enemy_mals_diag(GoEngine& e, int m);
// As mal_side_enemy_mals_diag without reset.
void mal_side_enemy_mals_diag_add(GoEngine& e, int m);
// Resets; enemy groups found by side_mal_jump at every stone.
void mal_side_enemy_mals_jump(GoEngine& e, int m);
// Enemy groups next to the group, or beyond two empty points in line that are
// not closed by own stones on both flanks (no reset).
void mal_side_enemy_mals_jump2(GoEngine& e, int m);
// Resets; own groups next to the group's stones and found by side_mal_diag at each liberty.
void mal_side_own_mals_diag(GoEngine& e, int m);
// Own groups found by side_mal_diag at each liberty (no reset).
void mal_side_own_mals_diag_add(GoEngine& e, int m);
// Own groups found by side_mal_jump at each liberty (no reset).
void mal_side_own_mals_jump(GoEngine& e, int m);
// Resets; enemy chains next to the group and on the cross of each liberty.
void mal_side_enemy_dols_cross(GoEngine& e, int m);
// Resets; enemy chains next to the group and found by side_dol_diag at each liberty.
void mal_side_enemy_dols_diag(GoEngine& e, int m);
// As mal_side_enemy_dols_diag, keeping only chains read for this group (or for
// none), unless the group's life code is 3 or it is a trial group.
void mal_side_enemy_dols_for_mal(GoEngine& e, int m);
// Resets; the groups on the points marked 3 (nearby friendly stones) in the group's zone.
void mal_grid_mals(GoEngine& e, int m);

// ---- stone counters (0 off the board) ----

// Neighbours holding colour whose chain has at least 2 liberties.
int count_safe_neighbours(GoEngine& e, int x, int y, int colour);
// As count_safe_neighbours over the point and its 4 neighbours.
int count_safe_cross(GoEngine& e, int x, int y, int colour);
// Points holding colour among the point and its 4 neighbours.
int count_colour_cross(GoEngine& e, int x, int y, int colour);
// Stones of colour with at least 2 chain liberties in the 3x3 square.
int count_safe_square3(GoEngine& e, int x, int y, int colour);
// As count_safe_square3 plus the 4 points two steps away in line.
int count_safe_square3_plus(GoEngine& e, int x, int y, int colour);
// As count_safe_square3 plus the three points beyond each side (5x5 without corners).
int count_safe_square5(GoEngine& e, int x, int y, int colour);
// Stones of either colour with at least 2 chain liberties in the 3x3 square.
int count_safe_square3_any(GoEngine& e, int x, int y);

// ---- lists and single-purpose queries ----

// list := the chains of colour on (x+1,y), (x-1,y), (x,y+1), (x,y-1).
void point_neighbour_dols(GoEngine& e, int x, int y, int colour, int list[]);
// list += the chains of colour on (x,y+1), (x,y-1), (x+1,y), (x-1,y).
void point_neighbour_dols_add(GoEngine& e, int colour, int x, int y, int list[]);
// list += the enemy chains next to the chain or next to one of its liberties.
void dol_enemy_dols_to_list(GoEngine& e, int d, int list[]);
// out := the input chains and the enemy chains near each (next to or one empty point away).
void dol_list_side_enemy_jump(GoEngine& e, int out[], const int in[]);
// list := the chains in the 5x5 square around the point, then the chains of the group.
void point_dols_square5_mal(GoEngine& e, int x, int y, int m, int list[]);
// list := the chains in the 5x5 square around the point, row by row.
void point_dols_square5(GoEngine& e, int x, int y, int list[]);
// Resets; the groups of colour in the 3x3 square around the point.
void point_mals_square3(GoEngine& e, int x, int y, int c);
// Resets; groups of colour on the neighbours, empty neighbours expanded with side_mal_diag.
void point_mals_diag(GoEngine& e, int x, int y, int c);
// Resets; groups of colour on the neighbours, empty neighbours expanded with side_mal_cross.
void point_mals_cross(GoEngine& e, int x, int y, int c);
// list += the groups of colour in the 5x5 square around the point.
void point_mals_square5_to_list(GoEngine& e, int x, int y, int list[], int c);
// The first neighbouring own chain (other than d) with exactly 2 liberties in a group safer than 0.12.
int weak_adjacent_dol(GoEngine& e, int x, int y, int d);
// The neighbouring own chain (other than d) with the fewest liberties (at least 2) in a group safer than 0.12.
int weakest_adjacent_dol(GoEngine& e, int x, int y, int d);
// Whether a stone of group a stands on a point marked 3 in group b's zone.
bool mal_on_mal_grid(GoEngine& e, int a, int b);
// A value damped early in the game (up to 1200; the excess passes undamped).
float stage_damp_value(GoEngine& e, float v);
// 0.2..1.0: how much a point counts when the stones of the side to move around it are nearly dead.
float dead_area_factor(GoEngine& e, int x, int y);
// table[d] := the largest table value of the own chains near the chain and of the listed chains.
void max_near_dol_value(GoEngine& e, int d, const int list[], float table[]);
// Resets; enemy chains next to the group and found by side_dol_jump_diag at each liberty.
void mal_side_enemy_dols_jump_diag(GoEngine& e, int m);
// Resets; own chains found by side_dol_jump_diag at each liberty of the group.
void mal_side_own_dols_jump_diag(GoEngine& e, int m);
// Whether chain b is chain a or lies next to it or one empty point away.
bool own_dol_near(GoEngine& e, int a, int b);
// The group that best supports group m through its link and greater safety; 0 when none.
int best_supporting_mal(GoEngine& e, int m);
// Resets; the enemy chains in the 3x3 square of the chain's first stone and
// on the three points beyond each side of every stone.
void dol_enemy_ring(GoEngine& e, int d);
// Resets; the chains on the points marked -1 (nearby enemy stones) in the group's zone.
void mal_grid_enemy_dols(GoEngine& e, int m);

}  // namespace tavik
