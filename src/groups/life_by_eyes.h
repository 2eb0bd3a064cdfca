// Life by eyes: a group's eye space in points, its first life code graded
// from that space, and the full eye reading that plays the group's regions
// and weak enemy chains against each other as alternate moves.
//
// Life codes: 4 or more alive even when the enemy moves first, 3 alive only
// when the owner moves first, 2 and below one eye or none; 6 two big eye areas.
#pragma once

#include "board/engine.h"

namespace tavik {

// The group's eye space in points from the eye value planes and the weak enemy chains inside.
float mal_space_value(GoEngine& e, int mal);
// The group's first life code 0..9 (and up) graded from its eye space.
int mal_space_grade(GoEngine& e, int mal);
// The group's life code by its eye regions and the weak enemy chains inside.
int mal_life_by_eyes(GoEngine& e, int mal);

// The entry (a, b) of a region of value v with a weak part: a when the owner
// moves first there, b when the enemy does; odd marks a region of odd count.
struct EyeEntry {
  int a, b;
  bool odd;
};
// The region's entry by the first table (enemy first) or the second (owner first).
EyeEntry region_eye_entry(int value, int weak, bool second, bool six_counts);
// The eye points one side keeps when the entries, sorted by a - b, are taken
// in turn with the owner (or the enemy) first; entries past the first 30 do not count.
int alternate_eye_count(const int* A, const int* B, const int* D, int n, bool owner_first);
// The life code from the enemy-first count s1 and the owner-first count s2.
int life_code_from_counts(int s1, int s2, int mode);

// Whether the cell (its weight at least 4) is the point on which its region's eye count turns.
bool eye_point_critical(GoEngine& e, int x, int y, const int* labels, const int* values);
// Whether adding 4 at the cell completes an eye count of its region.
bool eye_point_completes(GoEngine& e, int x, int y, const int* labels, const int* values);
// Moves the cell's eye weight to the regions of its empty neighbours and doubtful diagonals.
void move_eye_weight(GoEngine& e, int x, int y, int mal, int* values, const int* labels);
// Adds the eye weight of an empty point (at most 4) to the sum.
void add_eye_weight(GoEngine& e, int x, int y, int* sum);
// As add_eye_weight, with small weights discounted outside reading mode 1.
void add_eye_weight_by_mode(GoEngine& e, int x, int y, int* sum);
// Whether a strong stone of colour stands beside (x,y) or on an open diagonal.
bool near_strong_stone(GoEngine& e, int x, int y, int colour);
// Moves two eye points of region r from the owner-first to the enemy-first count.
void shift_region_share(GoEngine& e, int k, int r, int* A, int* B, int* D);
// Labels the region reached from (x,y) with k; returns its largest local weight sum.
int label_eye_region(GoEngine& e, int x, int y, int k, int* labels);
// Whether a region worth exactly 6 counts as one eye for the group.
bool six_region_counts(GoEngine& e, int mal);
// Breaks the regions the enemy can spoil with a living stone (reading mode 2).
void break_eye_regions(GoEngine& e, int mal, int* values, const int* labels, int regions);
// Whether a neighbour of (x,y) in another region reaches 6 with its weight.
bool next_region_reaches_six(GoEngine& e, int x, int y, int k, const int* values, const int* labels);
// Whether the chain on (x,y) lives as a strong chain.
bool survives_as_strong(GoEngine& e, int x, int y);
// Adds the entries of weak enemy chains that share a killing or saving move and marks them used.
void pair_enemy_dols(GoEngine& e, int* flag, int* used, int* count, int* A, int* B, int* D);
// Whether two weak chains share a killing move.
bool share_kill_move(GoEngine& e, int a, int b);
// Whether two weak chains share a saving move.
bool share_save_move(GoEngine& e, int a, int b);
// Whether the dead chains inside (at most 5 stones) all sit around one empty point.
bool dead_stones_one_point(GoEngine& e, int colour);
// Lists the killing moves of the weak enemy chains inside the group.
void collect_enemy_kill_points(GoEngine& e);
// Whether the chain stands alone inside the given group, out of touch with every friend.
bool is_isolated_dol(GoEngine& e, int dol, int mal);

}  // namespace tavik
