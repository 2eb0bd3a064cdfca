// The evaluation data of a group that is carried from one think to the next.
#pragma once

#include "groups/mal_record.h"

namespace tavik {

// The carried fields of one group of the previous think, staged while the
// groups are renumbered so that ids that swap do not overwrite each other.
struct MalCarry {
  float gung;
  int attack_flag;
  int attack_flag_saved;
  float p;
  float eye_space;
  int life_code;
  int life_grade;
  int aghr_life;
  int sunsu_move_x[kVitalMoveCap];  // count in entry 0 of the x list
  int sunsu_move_y[kVitalMoveCap];
  float sunsu_move_value[kVitalMoveCap];
  int husu_move_x[kVitalMoveCap];
  int husu_move_y[kVitalMoveCap];
  float husu_move_value[kVitalMoveCap];
  float point_value_grid[21][21];
};

}  // namespace tavik
