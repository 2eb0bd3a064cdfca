// Atari points of a group: own chains of two liberties that the opponent can
// put in atari from a safe stone, spoiling the group's eye space there.
#pragma once

#include "board/engine.h"

namespace tavik {

// Lists the atari points of the group's chains and the friendly chains around it.
void find_mal_atari_points(GoEngine& e, int mal);
// Lists the atari points of the group's own chains, with fewer tests.
void find_mal_atari_points_simple(GoEngine& e, int mal);
// Rewrites the eye weights, eye codes and region values for every listed atari point.
void adjust_eye_weights_for_ataris(GoEngine& e, int mal, int* region_value, const int* region_index);
// The eye weight lost when the enemy ataris at A and the chain must fill B (0 below 2).
int sum_eye_weights_around(GoEngine& e, int ax, int ay, int bx, int by);
// Whether a single own stone in atari can recapture the atari stone (a ko or a snapback).
bool lone_stone_recapture_test(GoEngine& e, int dol, int enemy_dol);
// Whether the chain put in atari at A escapes cheaply by its liberty B.
bool atari_escape_test(GoEngine& e, int mal, int dol, int ax, int ay, int bx, int by);
// Whether the chain is large or (x,y) touches two other chains.
bool touches_two_other_dols(GoEngine& e, int x, int y, int dol);
// Whether a diagonal of (x,y) is a heavy eye cell that is doubtful or threatened.
bool diag_weight_flag_test(GoEngine& e, int x, int y, int dol);
// Doubles a small eye weight (adds 4 to a large one) and raises its region alike.
void double_eye_weight(GoEngine& e, int x, int y, int* region_value, const int* region_index);
// Halves a small eye weight (takes 4 from a large one) and lowers its region alike.
void halve_eye_weight(GoEngine& e, int x, int y, int* region_value, const int* region_index);
// Whether (x1,y1) is already listed as an atari point.
bool atari_point_listed(const GoEngine& e, int x, int y);
// Appends an atari point and its remaining liberty; a full list takes no more.
bool add_atari_point(GoEngine& e, int x1, int y1, int x2, int y2);

}  // namespace tavik
