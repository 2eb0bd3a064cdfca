/*
 * Turns level, mode and depth into limits by constant tables and thresholds, and changes nothing
 * in the engine. The width setters write just the current depth's slot of the caller's array and
 * leave it alone when the depth is out of range. count_worth_trying reads the node's candidate
 * values by rank from slot 1 up, so the table must be sorted best first, and slots 1 to 4 must
 * hold meaningful values even when fewer candidates exist.
 */
#include "tactics/search_limits.h"

namespace tavik {

namespace {

// The level clamped into the rows of the tables (1..5).
int level_row(const GoEngine& e) {
  if (e.level < 1) return 1;
  if (e.level > 5) return 5;
  return e.level;
}

// The depth clamped into the search's per-depth tables.
bool valid_depth(int d) { return d >= 0 && d < kSlotCount; }

// Whether the best candidate of the node would retake a ko.
bool best_is_ko(const GoEngine& e) {
  const int n = e.ko_point_count < 31 ? e.ko_point_count : 31;
  for (int i = 1; i <= n; ++i)
    if (e.ko_point_x[i] == e.search_cand.x[1] && e.ko_point_y[i] == e.search_cand.y[1]) return true;
  return false;
}

}  // namespace

int get_level(GoEngine& e) { return e.level; }

int search_max_depth(GoEngine& e, int mode) {
  const int level = get_level(e);
  const int row = level >= 3 ? 2 : (level == 2 ? 1 : 0);
  // Rows are modes (up to 1, 2, from 3) and columns are levels (up to 1, 2, from 3): mode 2 at
  // level 3 reads kDepth[1][2], 12.
  static constexpr int kDepth[3][3] = {{5, 7, 8}, {7, 10, 12}, {8, 14, 16}};
  const int m = mode >= 3 ? 2 : (mode == 2 ? 1 : 0);
  return kDepth[m][row];
}

void set_width_mode1(GoEngine& e, int widths[]) {
  const int d = e.deep;
  if (!valid_depth(d)) return;
  widths[d] = d <= 1 ? 4 : d <= 3 ? 3 : d <= 6 ? 2 : 1;
}

void set_width_mode2(GoEngine& e, int widths[]) {
  const int d = e.deep;
  if (!valid_depth(d)) return;
  // Columns: depths 1, 2, 3, 4, 5, 6, 7-9, 10-11, 12; rows: levels 1..5.
  static constexpr int kWidth[5][9] = {
      {4, 4, 3, 3, 2, 2, 2, 1, 1},
      {5, 4, 3, 3, 3, 2, 2, 1, 1},
      {5, 4, 4, 3, 3, 3, 2, 2, 1},
      {5, 4, 4, 3, 3, 3, 2, 2, 1},
      {5, 4, 4, 3, 3, 3, 2, 2, 2},
  };
  int col = -1;
  if (d >= 1 && d <= 6) col = d - 1;
  else if (d >= 7 && d <= 9) col = 6;
  else if (d >= 10 && d <= 11) col = 7;
  else if (d == 12) col = 8;
  // Depth 0 and depths past 12 have no column and get width 1. Level 4 at depth 8 takes column 6
  // of row 3, a width of 2.
  widths[d] = col < 0 ? 1 : kWidth[level_row(e) - 1][col];
}

void set_width_mode3(GoEngine& e, int widths[]) {
  const int d = e.deep;
  if (!valid_depth(d)) return;
  // Columns: depths 1, 2-3, 4, 5, 6-8, 9, 10-12, 13, 14-16; rows: levels 1, 2, 3-5.
  static constexpr int kWidth[3][9] = {
      {5, 4, 4, 3, 3, 2, 2, 1, 1},
      {5, 4, 4, 4, 3, 3, 2, 2, 1},
      {6, 5, 4, 4, 3, 3, 3, 3, 1},
  };
  int col = -1;
  if (d == 1) col = 0;
  else if (d <= 3 && d >= 2) col = 1;
  else if (d == 4) col = 2;
  else if (d == 5) col = 3;
  else if (d >= 6 && d <= 8) col = 4;
  else if (d == 9) col = 5;
  else if (d >= 10 && d <= 12) col = 6;
  else if (d == 13) col = 7;
  else if (d >= 14 && d <= 16) col = 8;
  const int lv = level_row(e);
  const int row = lv >= 3 ? 2 : lv - 1;
  widths[d] = col < 0 ? 1 : kWidth[row][col];
}

int count_worth_trying(GoEngine& e, int mode, int n) {
  const int* v = e.search_cand.value;
  const int v1 = v[1], v2 = v[2], v3 = v[3], v4 = v[4];
  const int d = e.deep;
  const int level = level_row(e);
  const bool ko = best_is_ko(e);
  if (n > kSearchCandCap - 1) n = kSearchCandCap - 1;

  // This deep, the gaps between the leading values decide alone. With v1 = 900, v2 = 400 and v3 =
  // 100 the second move is tried too; v1 = 1100 exceeds 2.5 times v2, and one move is left.
  if (d >= 11) {
    if (ko && v2 > 50) return 2;
    if (v2 >= 1000) return 2;
    if (v2 >= 500) return v1 <= 2 * v2 ? 2 : 1;
    if (v2 >= 300) {
      if (static_cast<float>(v1) > static_cast<float>(v2) * 2.5f) return 1;
      return v2 > 3 * v3 ? 2 : 1;
    }
    if (v2 >= 100) return v1 > 3 * v2 ? 1 : 0;
    return v1 > 4 * v2 && v1 > 200 ? 1 : 0;
  }

  const float f = mode <= 1 ? 1.0f : mode == 2 ? 0.8f : mode == 3 ? 0.6f : 0.5f;
  int base = 0, floor = 0;
  if (d <= 5) {
    if (ko && v2 > 20) {
      // A ko retake in front lowers the bar for the moves behind it: v1 = 600 and v2 = 120 give
      // min(20, 30) = 20, where 600 / 6 would ask for 100.
      const int a = v2 / 6, b = static_cast<int>(static_cast<float>(v1) * 0.05f);
      base = a < b ? a : b;
    } else {
      base = v1 / 6;
    }
    static constexpr int kFloor[5] = {20, 15, 10, 10, 8};
    floor = kFloor[level - 1];
  } else if (d <= 7) {
    base = (ko && v2 > 20 ? v2 : v1) * 2 / 9;
    static constexpr int kFloor[5] = {30, 20, 14, 14, 11};
    floor = kFloor[level - 1];
  } else {
    base = ko && v2 > 20 ? v2 / 6 : v1 / 3;
    static constexpr int kFloor[5] = {40, 30, 20, 20, 15};
    floor = kFloor[level - 1];
  }
  const int t = static_cast<int>(static_cast<float>(base) * f);

  int count = n;
  for (int k = 1; k <= n; ++k) {
    const int c = v[k];
    if (c >= t && c >= floor) continue;
    bool through;
    // A candidate under the bar may still pass: at depth 1 the first four need just the floor, and
    // down to depth 8 the first two pass on a high value of their own.
    if (d == 1) through = c >= floor && k < 5;
    else if (d <= 5) through = k < 3 && c >= 200;
    else through = k < 3 && c >= 250 && d < 9;
    if (!through) {
      count = k - 1;
      break;
    }
  }

  // Near the root a strong best move must not cut off every reply. At depth 2 in mode 1, values
  // 300, 25, 22 leave a count of 1 against a bar of 50, and v3 >= 20 lifts it to 3.
  int minimum = 0;
  if (d <= 1) {
    if (v4 >= 10) minimum = 4;
    else if (v3 >= 8) minimum = 3;
    else if (v2 >= 6) minimum = 2;
    else if (v1 >= 4) minimum = 1;
  } else if (d == 2) {
    if (v3 >= 20) minimum = 3;
    else if (v2 >= 15) minimum = 2;
    else if (v1 >= 10) minimum = 1;
  } else if (d == 3) {
    if (v2 >= 30) minimum = 2;
    else if (v1 >= 15) minimum = 1;
  } else if (d == 4) {
    if (v2 >= 40) minimum = 2;
    else if (v1 >= 20) minimum = 1;
  }
  return count < minimum ? minimum : count;
}

}  // namespace tavik
