// The record of one group (mal) of chains, rebuilt at every think.
#pragma once

#include "board/capacity.h"

namespace tavik {

// Vital-move list of a group: count in entry 0 of the x list, moves 1..29.
inline constexpr int kVitalMoveCap = 30;
// Extension points of a group: count in entry 0 of the x list.
inline constexpr int kExtPointCap = 300;
// Chains of one group, 1-based.
inline constexpr int kMalDolCap = kStoneCap;

struct MalRecord {
  int mal_stone_x[kStoneCap];  // stones in joining order, count in mal_stones
  int mal_stone_y[kStoneCap];
  int zone[21][21];  // 1 own stone, 2 empty area point, 3 nearby own stone outside, -1 nearby enemy
  float p_size;
  float size;
  float stake_size;
  float size_weight;
  float attack_size;
  float gung;
  float open_zone_count;
  int face_sum;
  int attack_flag;
  int attack_flag_saved;
  int sunsu_shared;
  int husu_shared;
  int mal_dols[kMalDolCap];  // chain ids, count in mal_dol_count
  int sunsu_move_x[kVitalMoveCap];
  int sunsu_move_y[kVitalMoveCap];
  float sunsu_move_value[kVitalMoveCap];
  int husu_move_x[kVitalMoveCap];
  int husu_move_y[kVitalMoveCap];
  float husu_move_value[kVitalMoveCap];
  float p;
  float eye_space;
  float saf;
  float p_saf;
  float saf_first;
  float trial_saf_table[31];
  int life_code;
  int life_grade;
  int eye_class;
  int aghr_life;
  int read_mark;
  int edge_single;
  int dead_neighbour_raise;
  int urgent_flag;
  int attack_target;
  int ext_point_x[kExtPointCap];  // count in entry 0
  int ext_point_y[kExtPointCap];
  float ext_point_value[kExtPointCap];
  float ext_value;
  int anti_point_x[kExtPointCap];  // count in entry 0
  int anti_point_y[kExtPointCap];
  float anti_point_value[kExtPointCap];
  float anti_value;
  float point_value_grid[21][21];
  float trial_delta;
  float saf_penalty;
  float mal_link[kMalCap];
  float mal_link_prev[kMalCap];
  float trial_saf;
  float saf_correction;
  float map_pass_prev;
  float map_pass_value;
  float attack;
  float attack_after_trial;

  // group record and building

  // eyes and life by eyes

  // life grades and the defence and attack reads

  // group safety
  int correction_stamp;  // the correction pass that last wrote saf_correction

  // urgent groups, life and kill map, escape maps

  // endangered groups, urgent rules and candidate passes

  // combiner factors and checks

  // candidate look-ahead and capture-threat pre-pass

  // the think

  // the older computer move
  int think_mark1;     // per-group words of the older think, cleared by its analysis
  int think_mark2;
  int think_mark3;
  float think_value1;
  float think_value2;
  float think_factor;  // 1.0 after the older think's analysis
};

}  // namespace tavik
