// The group life and kill map: where groups are attacked, killed, defended or
// saved, and the room of nearly dead own groups.
#pragma once

#include "board/engine.h"

namespace tavik {

// Fills the life and death values of every group into the map (added, not cleared).
void make_mal_life_map(GoEngine& e, MoveMap map);

// Adds the values of the group's state (attack flag and life grade) into the map.
void mal_state_values(GoEngine& e, int mal, MoveMap map);

// Values the attack moves of an enemy group to watch (attack flag 1).
void enemy_mal_attack1_values(GoEngine& e, int mal, float attack_size, float weight, MoveMap scratch);

// Values the defence moves of an own group to watch (attack flag 1).
void own_mal_attack1_values(GoEngine& e, int mal, float attack_size, float weight, MoveMap scratch);

// Values the killing moves of an enemy group in danger (life grade 5..7).
void enemy_mal_kill_values(GoEngine& e, int mal, float attack_size, int grade, float factor, MoveMap scratch);

// Values the saving moves of an own group in danger (life grade 5..7).
void own_mal_save_values(GoEngine& e, int mal, float attack_size, int grade, float factor, MoveMap scratch);

// Adds the values of the empty points of the group's zone.
void mal_zone_life_values(GoEngine& e, int mal, MoveMap map);

// Whether a stone of the group's colour at (x,y) leaves a two-liberty chain
// beside a tiger's mouth short of liberties.
bool save_move_short_liberty(GoEngine& e, int x, int y, int mal);

// How closely enemy chains of the group press on (x,y): 0 (none near) .. 3 (in contact).
int enemy_contact_grade(GoEngine& e, int mal, int x, int y);

}  // namespace tavik
