// The type map: for every legal point the best value that the local fighting
// rules (contacts, cuts, connections, ataris, edge shapes) give a move there,
// with the rules' shared write convention.
#pragma once

#include "board/engine.h"
#include "shapes/window.h"

namespace tavik {

// Fills the map with the fighting value of every legal point for colour (+1 or -1).
void make_type_map(GoEngine& e, int colour, MoveMap map);

// Raises the cell of (x,y) to v truncated toward zero when v is strictly
// larger than the cell.
void raise_type_cell(MoveMap map, int x, int y, float v);

// Raises the fight value that a contact rule recorded for group m.
void raise_type_value(GoEngine& e, int m, float v);

// The type rules of one window; each reads the window of its centre and
// raises cells of the type map (or of the scratch map).
// Presses on an enemy stone that is in contact with one of ours.
void type_rule_enemy_contact(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map, MoveMap scratch);
// Guards our stone of a contact pair against the opponent's press.
void type_rule_own_contact(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map, MoveMap scratch);
// Values the point between an enemy and an own stone standing diagonally.
void type_rule_diagonal_contact(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map,
                                MoveMap scratch);
// Cuts an enemy group into pieces, or stops the enemy's cut of ours.
void type_rule_split_enemy(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map, MoveMap scratch);
// Connects or cuts a diagonal pair (written into the scratch map).
void type_rule_diagonal_connect(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map,
                                MoveMap scratch);
// Puts an enemy chain in atari where it cannot escape, or stops the same against ours.
void type_rule_contact_atari(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map, MoveMap scratch);
// The fixed edge and push shapes.
void type_rule_shape_values(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map, MoveMap scratch);
// Completes or defends a crosscut.
void type_rule_cross_cut(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map, MoveMap scratch);
// Moves beside an enemy edge stone that let our nearly dead group live or gain ground.
void type_rule_edge_stone(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map, MoveMap scratch);
// The point diagonal to an isolated enemy stone between our stones.
void type_rule_diagonal_reach(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map,
                              MoveMap scratch);

// Raises the map cell of (x,y) by how much living there matters to the nearly
// dead group of chain d, scaled by f.
void edge_rescue_value(GoEngine& e, int d, int x, int y, float f, MoveMap map);
// The worth of chain a when cut off from its group apart from chain b:
// what its nearby own chains are worth, with their share of the group's
// size beyond its own stones, and at least its own worth.
double separated_dol_value(GoEngine& e, int a, int b);
// The same leaving out both b and c.
double separated_dol_value2(GoEngine& e, int a, int b, int c);
// The largest positive trial count of colour on the points around (x,y), else 0.
float best_trial_count_near_point(GoEngine& e, int colour, int x, int y);

}  // namespace tavik
