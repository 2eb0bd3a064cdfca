// Positions for the final shape rules: a diagram with the candidate marked C,
// placed so that C lands on a given board point, black (X) to play, every
// chain safe; and one rule run on the window of the first orientation, where
// the cell (a, b) shows the point (x + a, y + b): a runs along the diagram's
// rows, b down its columns.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "shapes/final_shape.h"
#include "support/diagram.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik::test {

// A position whose candidate point C lies on c.
struct FinalPosition {
  GoEngine* e;
  int cx;
  int cy;
  int chain(int a, int b) const { return chain_at(*e, cx + a, cy + b); }
};

// The one engine that the positions of a test program are set up in, in turn.
inline GoEngine& final_engine() {
  static std::unique_ptr<GoEngine> e = new_engine();
  return *e;
}

// Sets the shared engine to the diagram with its C on the point c; black to play at level 5.
inline FinalPosition final_position(std::string_view diagram, At c) {
  std::string rows;
  int row = 0, c_row = -1, c_col = -1;
  std::istringstream in{std::string(diagram)};
  for (std::string line; std::getline(in, line);) {
    std::string cells;
    for (char ch : line)
      if (ch != ' ' && ch != '\t') cells += ch;
    if (cells.empty()) continue;
    const auto at_c = cells.find('C');
    if (at_c != std::string::npos) {
      c_row = row;
      c_col = static_cast<int>(at_c);
      cells[at_c] = '.';
    }
    rows += cells + "\n";
    ++row;
  }
  EXPECT_GE(c_row, 0) << "the diagram marks no candidate";
  GoEngine& e = final_engine();
  clear_engine(e);
  e.cur_side = -1;
  e.level = 1;
  place(e, rows, at(c.x - c_col, c.y - c_row));
  FinalPosition p{&e, c.x, c.y};
  e.cur_side = 1;
  e.level = 5;
  for (int d = 1; d <= e.dolnumber; ++d) e.dol_status[d] = 4;
  make_strength_maps(e);
  return p;
}

// The candidate after one rule has looked at it.
struct RuleResult {
  int x;
  int y;
  int value;
  float weight;
};

using FinalRule = void (*)(GoEngine&, int, const ShapeWindow&, int[], int[], int[], int);
inline constexpr FinalRule kFinalRules[10] = {final_shape_1, final_shape_2, final_shape_3, final_shape_4,
                                              final_shape_5, final_shape_6, final_shape_7, final_shape_8,
                                              final_shape_9, final_shape_10};

// The window of the first orientation around the candidate, for black.
inline ShapeWindow first_window(GoEngine& e, int cx, int cy) {
  StrengthPlanes sp;
  build_strength_planes(e, 1, kStrengthFinal, sp);
  ShapeWindow w;
  fill_shape_window(e, sp, cx, cy, 1, kInitFinal, w);
  return w;
}

// Runs rule n on candidate k at (cx,cy) with the value and factor given.
inline RuleResult run_final_rule(GoEngine& e, int n, int cx, int cy, int value, int k = 1, float weight = 1.0f,
                                 int start_x = 0, int start_y = 0) {
  const ShapeWindow w = first_window(e, cx, cy);
  int xs[20] = {}, ys[20] = {}, values[20] = {};
  xs[k] = start_x ? start_x : cx;
  ys[k] = start_y ? start_y : cy;
  values[k] = value;
  e.final_shape_weight[k] = weight;
  kFinalRules[n - 1](e, 1, w, xs, ys, values, k);
  return {xs[k], ys[k], values[k], e.final_shape_weight[k]};
}

// The window's stones and strong-stone counts laid out as (a, b), for a failing case.
inline std::string window_text(GoEngine& e, int cx, int cy) {
  const ShapeWindow w = first_window(e, cx, cy);
  std::ostringstream s;
  s << "pan / own8 enemy8 own4 enemy4, rows b = -4..4, columns a = -4..4\n";
  for (int b = -4; b <= 4; ++b) {
    for (int a = -4; a <= 4; ++a) {
      const int k = FinalCells::cell(a, b);
      const int p = w.pan[k];
      s << (p == kOffBoard ? '#' : p == 1 ? 'X' : p == -1 ? 'O' : (a == 0 && b == 0) ? 'C' : '.');
      s << w.own8[k] << w.enemy8[k] << w.own4[k] << w.enemy4[k] << ' ';
    }
    s << '\n';
  }
  return s.str();
}

}  // namespace tavik::test
