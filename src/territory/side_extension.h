// Side-extension values: how much a stone of a group's colour on a point would
// extend the group, from the room and the enemy influence at the point and
// around it, corrected for the edge, enemy stones, cutting points, the
// group's own stones and the other groups of its colour nearby.
#pragma once

#include "board/engine.h"

namespace tavik {

// The strong stones of colour c on the 4 neighbours of (x,y).
inline int strong4_of(const GoEngine& e, int c, int x, int y) {
  return c == 1 ? e.strong4_black[x][y] : e.strong4_white[x][y];
}
// The strong stones of colour c on the 8 neighbours of (x,y).
inline int strong8_of(const GoEngine& e, int c, int x, int y) {
  return c == 1 ? e.strong8_black[x][y] : e.strong8_white[x][y];
}

// How much a stone of group mal's colour at (x,y) would extend the group, 0..1.2 or so.
float side_extension_value(GoEngine& e, int mal, int x, int y);
// The room that the single point (x,y) offers group mal (0 next to the group's stones).
float extension_point_value(GoEngine& e, int mal, int x, int y);
// The twins that the chain-safety readings use for a point next to a chain:
// other line and edge factors, and their own final curve.
float side_extension_value_b(GoEngine& e, int mal, int x, int y);
float extension_point_value_b(GoEngine& e, int mal, int x, int y);

// Whether (x,y) holds a stone of the group's colour, or touches a stone of the group.
bool extension_step_blocked(GoEngine& e, int mal, int x, int y);
// Whether the group has a stone in the 3x3 square around (x,y).
bool mal_near_point(GoEngine& e, int mal, int x, int y);
// The same test with the point first.
bool point_near_mal(GoEngine& e, int x, int y, int mal);
// Whether the group has a stone two steps from (x,y) in line.
bool mal_two_steps_from(GoEngine& e, int x, int y, int mal);

// Scales a value by the enemy chains that touch (x,y): weak ones raise it, strong ones cut it.
void enemy_contact_factor(GoEngine& e, int colour, int x, int y, float* value);
// Scales a value by the enemy stone on (x,y), by its chain's liberties.
void enemy_stone_factor(GoEngine& e, int colour, int x, int y, float* value);
// Scales a value by the enemy stone on (x,y) beside a second- or third-line point.
void edge_enemy_stone_factor(GoEngine& e, int colour, int x, int y, float* value);
// Scales a diagonal value by the enemy chains that touch (x,y).
void diagonal_contact_factor(GoEngine& e, int colour, int x, int y, float* value);
// Scales a diagonal value by the enemy stone on (x,y), or by the enemy chains touching it.
void diagonal_point_factor(GoEngine& e, int colour, int x, int y, float* value);
// Scales a value down by the other groups of the colour near (x,y) that the group is linked to.
void linked_mal_factor(GoEngine& e, int x, int y, int mal, float* value);
// Compresses a point value: above 3 it rises at half speed, above 5 it is 4.
void compress_point_value(GoEngine& e, int colour, float* value);

}  // namespace tavik
