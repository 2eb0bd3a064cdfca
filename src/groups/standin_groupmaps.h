// Stand-ins for the two vital-point scores of a group's eye reading, until
// the scores of the defence and attack values of a point are merged. They do
// not weigh eyes, false eyes, linked chains or captures yet: an occupied or
// unplayable point scores -10, every other point the plain 2 of a point that
// only touches the group.
#pragma once

#include "board/engine.h"

namespace tavik {

// The defence value of (x,y) for the group of colour c.
int dkhjrsa(GoEngine& e, int mal, int x, int y, int c);

// The attack value of (x,y) against the group for the attacker a.
int eye_point_trial_value(GoEngine& e, int mal, int x, int y, int a);

}  // namespace tavik
