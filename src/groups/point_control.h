// Point control: whether the opponent of a colour holds or dominates a point,
// so that the colour cannot count it as part of an eye.
#pragma once

#include "board/engine.h"
#include "groups/eye_regions.h"

namespace tavik {

// Whether the opponent of c holds, can safely play or dominates (x,y).
bool point_controlled(GoEngine& e, int x, int y, int c);
// point_controlled with eye_read_mode 0, the pressure grades of the point's
// neighbours kept in the memo of a routine that tests many points of one
// unchanged board.
bool point_controlled(GoEngine& e, int x, int y, int c, DiagEyeMemo& memo);
// How strongly the opponent of c presses on the neighbour (x,y) of a tested point: 0..4.
int neighbour_control_grade(GoEngine& e, int x, int y, int c);
// Whether the enemy chain beside the first-line point (x,y) can push in there safely.
bool edge_enemy_push_safe(GoEngine& e, int dol, int x, int y);
// Whether (x,y) is an empty point beside a living group of colour c.
bool next_to_living_mal(GoEngine& e, int x, int y, int c);

// An enemy chain's safety leaned by the reading mode (lower in mode 1, higher in mode 2).
float enemy_strength(const GoEngine& e, float safety);
// An own chain's safety leaned by the reading mode (higher in mode 1, lower in mode 2).
float own_strength(const GoEngine& e, float safety);

}  // namespace tavik
