// The escape maps: where the side to move's weak groups get out, and where the
// opponent's weak groups are kept in.
#pragma once

#include "board/engine.h"

namespace tavik {

// Adds the escape values of every group of the side to move into esc.
void make_esc_map(GoEngine& e, MoveMap esc);

// Adds the values of closing in every weak enemy group into esc2.
void make_esc2_map(GoEngine& e, MoveMap esc2);

// Adds the values of the extension points of one own weak group, by weight.
void mal_escape_moves(GoEngine& e, int mal, MoveMap map, float weight);

// Adds the values of closing in one weak enemy group, by weight.
void mal_esc2_moves(GoEngine& e, int mal, MoveMap map, float weight);

// How hard the enemy chains around the extension point (x,y) press on it.
float escape_point_pressure(GoEngine& e, int mal, int x, int y);

// The room the enemy groups around leave the group: 0.4..1, or 0 / 0.35 when
// a neighbour wins a capturing race.
float mal_escape_room(GoEngine& e, int mal);

// 0 when no enemy chain is next to the chain or one diagonal step away,
// otherwise the number next to it plus 1.
int dol_enemy_count(GoEngine& e, int dol);

}  // namespace tavik
