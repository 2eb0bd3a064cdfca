// Group sizes: how many points each group stands for, with and without the
// support of linked friendly groups, the pressure it puts on weak enemy
// groups, and the pull of every figure toward the stone count of weak groups.
#pragma once

#include "board/engine.h"

namespace tavik {

// The own area of group m: its stones and the empty zone points, valued by influence.
float mal_area_value(GoEngine& e, int mal);
// The own area of group m as the second value pass counts it, with the groups
// that share a point, the edge, open space and enemy strength around it.
float mal_area_value_full(GoEngine& e, int mal);
// Whether no orthogonal neighbour of (x,y) is in group m's empty area or holds its stone.
bool is_lone_zone_point(GoEngine& e, int x, int y, int mal);

// The first size of every group: its area and the area of nearby friendly groups it may count.
void make_mal_size(GoEngine& e);
// The value pass (mode 0 first, 1 second): p_size, stake_size, size and size_weight of every group.
void mal_value_pass(GoEngine& e, int mode);
// How much of friendly neighbour b's value group a may count.
float mal_pair_share(GoEngine& e, int a, int b);
// How much of a further friendly group c's value group a may count.
float mal_pair_share_far(GoEngine& e, int a, int c);
// Keeps every group's size as its attack size.
void save_attack_sizes(GoEngine& e);
// Pulls every size figure of a weak group toward its stone count.
void refresh_mal_sizes(GoEngine& e);
// How far the sizes of a weak group of one or two chains are pulled down (1 = not at all).
float mal_weakness_factor(GoEngine& e, int mal);
// The twin of mal_weakness_factor that the shape rules read.
float mal_weakness_factor2(GoEngine& e, int mal);
// The share of the stake around chain d that does not hang on weak enemy
// groups already lost elsewhere than at (x,y); 1.0 for a small stake.
float neighbour_mal_stake(GoEngine& e, int dol, int x, int y);

}  // namespace tavik
