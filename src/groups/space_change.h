// How a change of eye space changes the safety of the groups around it, and
// the chain values that rest on it: the capture stake and the threat values.
#pragma once

#include "board/engine.h"

namespace tavik {

// The group's safety as it would be with its eye space smaller by loss.
double mal_safety_after_space_loss(GoEngine& e, int mal, float loss);

// The group's safety as it would be with its eye space larger by gain.
double mal_safety_after_space_gain(GoEngine& e, int mal, float gain);

// What losing that much eye space costs the group, on the weighted safety scale (0..1).
double mal_space_loss_value(GoEngine& e, int mal, float loss);

// What gaining that much eye space is worth to the group, on the weighted safety scale (0..1).
double mal_space_gain_value(GoEngine& e, int mal, float gain);

// The weight of a point's trial move value tv: 0.6 at none, 1 from 7 on.
double trial_move_value_weight(double tv);

// The value of (x,y) as eye space of the groups whose zone holds it: what the
// colour's groups gain there and the enemy groups lose.
double zone_point_mal_value(GoEngine& e, int colour, int x, int y, float own_gain, float enemy_loss);

// What the group would lose if (x,y) and the points around it were taken from its eye space.
double point_mal_space_value(GoEngine& e, int mal, int x, int y);

// The net eye-space change for the colour of the two trial stones on (x1,y1) and (x2,y2).
float local_mal_space_change(GoEngine& e, int colour, int x1, int y1, int x2, int y2);

// What capturing the safe chain gives the weak enemy groups around it, each
// weighted by weights[group].
double dol_capture_stake(GoEngine& e, int dol, float weights[]);

// out := the threat the chain's enemy and sharing neighbours add to its worth;
// writes the chain's first worth figure (that plus values[dol]).
void dol_threat_values(GoEngine& e, int dol, float values[], float* out);

}  // namespace tavik
