// Map merges and point factors of the older map drivers.
#include <algorithm>

#include "board/points.h"
#include "board/queries.h"
#include "legacy/old_engine.h"

namespace tavik {

namespace {

// Every point: a := the larger of a and b plus share x the smaller, truncated.
void merge_larger_plus_share(MoveMap a, MoveMap b, double share) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int u = a[x][y], v = b[x][y];
      a[x][y] = u > v ? static_cast<int>(u + share * v) : static_cast<int>(v + share * u);
    }
}

// The four 7x7 corner windows: first row and first column of each.
constexpr int kCornerRow[4] = {1, 13, 1, 13};
constexpr int kCornerCol[4] = {1, 1, 13, 13};

}  // namespace

// Every point: a := the larger of a and b plus half the smaller (integer halving).
void merge_max_half_min(GoEngine& /*e*/, MoveMap a, MoveMap b) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int u = a[x][y], v = b[x][y];
      a[x][y] = u > v ? u + v / 2 : v + u / 2;
    }
}

// Every point: a := the larger of a and b plus 0.3 of the smaller, truncated.
void merge_max_03_min(GoEngine& /*e*/, MoveMap a, MoveMap b) { merge_larger_plus_share(a, b, 0.3); }

// Every point: a := the larger of a and b plus 0.7 of the smaller, truncated.
void merge_max_07_min(GoEngine& /*e*/, MoveMap a, MoveMap b) { merge_larger_plus_share(a, b, 0.7); }

// Merges the combined map c into the pattern map p by corner windows and centre bands.
void merge_by_corner_7x7(GoEngine& e, MoveMap p, MoveMap c) {
  for (int& f : e.corner_pattern_flags) f = 0;
  bool hit[4] = {};
  for (int k = 0; k < 4; ++k) {
    int count = 0;
    for (int x = kCornerRow[k]; x < kCornerRow[k] + 7; ++x)
      for (int y = kCornerCol[k]; y < kCornerCol[k] + 7; ++y)
        if (p[x][y] >= 77) ++count;
    hit[k] = count > 0;
    if (count == 0)
      for (int x = kCornerRow[k]; x < kCornerRow[k] + 7; ++x)
        for (int y = kCornerCol[k]; y < kCornerCol[k] + 7; ++y) p[x][y] = c[x][y];
  }
  auto damped = [&](int x, int y) {
    return (hit[0] && x <= 9 && y <= 9) || (hit[1] && x >= 11 && y <= 9) || (hit[2] && x <= 9 && y >= 11) ||
           (hit[3] && x >= 11 && y >= 11);
  };
  // One cell of a band: on a dividing line the larger of p and the
  // thresholded combined value, inside the band the combined value, damped
  // beside a corner window that held pattern values.
  auto band_cell = [&](int x, int y, bool dividing_line) {
    if (dividing_line) {
      const int v = c[x][y] < 3500 ? 0 : c[x][y];
      if (v > p[x][y]) p[x][y] = v;
    } else {
      p[x][y] = damped(x, y) ? static_cast<int>(c[x][y] * 0.7) : c[x][y];
    }
  };
  for (int x = 7; x <= 13; ++x)
    for (int y = 1; y <= 19; ++y) band_cell(x, y, x == 7 || x == 13);
  for (int x = 1; x <= 19; ++x)
    for (int y = 7; y <= 13; ++y) band_cell(x, y, y == 7 || y == 13);
  for (int k = 0; k < 4; ++k) e.corner_pattern_flags[k] = hit[k] ? 1 : 0;
}

// Raises the value of a first-line point by 1.2 per diagonal two-liberty stone shape of the mover.
void first_line_diagonal_factor(GoEngine& e, int x, int y, int* value) {
  if (e.strong8_both[x][y] != 1) return;
  const int s = e.cur_side;
  auto shape = [&](int dx, int dy, int ax, int ay, int bx, int by) {
    if (e.pan[dx][dy] == s && e.dol_face[e.dol_pan[dx][dy]] == 2 && e.pan[ax][ay] == s && e.pan[bx][by] == s)
      *value = static_cast<int>(*value * 1.2);
  };
  if (x == 1) {
    shape(2, y - 1, 3, y, 3, y + 1);
    shape(2, y + 1, 3, y, 3, y - 1);
  }
  if (x == 19) {
    shape(18, y - 1, 17, y, 17, y + 1);
    shape(18, y + 1, 17, y, 17, y - 1);
  }
  if (y == 1) {
    shape(x - 1, 2, x, 3, x + 1, 3);
    shape(x + 1, 2, x, 3, x - 1, 3);
  }
  if (y == 19) {
    shape(x - 1, 18, x, 17, x + 1, 17);
    shape(x + 1, 18, x, 17, x - 1, 17);
  }
}

// Raises the value of a point touching two or more weak enemy chains of colour -c.
void weak_enemy_neighbour_factor(GoEngine& e, int x, int y, int c, int* value) {
  int list[5] = {};
  constexpr int kOrder[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (const auto& d : kOrder) {
    const int nx = x + d[0], ny = y + d[1];
    if (e.pan[nx][ny] == -c && c != 0) add_unique_to_list(list, e.dol_pan[nx][ny]);
  }
  if (list[0] == 0) return;
  double f = 1.0;
  int n = 0;
  for (int i = 1; i <= list[0]; ++i) {
    const float s = e.dol_ptr(list[i])->safety;
    if (s < 0.75) {
      f += 0.8 - s;
      ++n;
    }
  }
  if (n >= 2) *value = static_cast<int>(*value * std::min(f, 1.6));
}

}  // namespace tavik
