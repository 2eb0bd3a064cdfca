// Stand-ins for the group services that the territory, rec, jip and se maps
// read: the living-group test of a point, three weighting curves, the zone
// and area values of groups, the safety factor of a new stone and the first
// listed chain next to a point. Each keeps its interface and contract; see
// each function for what it does not do yet.
#pragma once

#include "board/engine.h"

namespace tavik {

// Whether the empty point touches, orthogonally or diagonally through two
// empty points, a chain of colour with three or more liberties in a group
// safer than 0.15.
bool next_to_living_mal(GoEngine& e, int x, int y, int colour);

// A chain safety compressed towards the top (rising, flattening above 0.9).
double weight_curve_24(GoEngine& e, float v);

// A trial strength compressed towards the top (0.45 from 0.85 on).
double weight_curve_27(GoEngine& e, float v);

// How much help a group of safety v needs: largest from 0.2 to 0.35, 0 from 0.8.
double weight_curve_34(GoEngine& e, float v);

// The value of (x,y) as eye space of the groups of the other colour whose
// zone covers it, from the own and enemy point values. Stand-in: 0.
double zone_point_mal_value(GoEngine& e, int colour, int x, int y, float own_gain, float enemy_loss);

// Raises the map to the area values of half-settled groups. Stand-in: the map stays.
void weak_mal_area_values(GoEngine& e, MoveMap map);

// The factor (about 0.75 to 1.24) by which the opponent can weaken a stone of
// colour on (x,y); 0 for an illegal point. Stand-in: 1.0 at every legal point.
double stone_safety_factor(GoEngine& e, int x, int y, int colour);

// The first chain of colour on (x-1,y), (x+1,y), (x,y-1), (x,y+1) that the
// list (a count, then ids) holds; 1 when none does.
int adjacent_listed_dol(GoEngine& e, int x, int y, int colour, int* list);

}  // namespace tavik
