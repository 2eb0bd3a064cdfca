// The boards of the W2 and W3 rule tests: one engine for every case, set up
// from a diagram with every chain safe in a group of its own, and the window
// of black at a point in the first orientation.
#pragma once

#include <memory>
#include <string_view>

#include "board/engine.h"
#include "shapes/window.h"
#include "support/diagram.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik::test {

// Two fights of cuts and crosscuts, with chains of two liberties and stones
// in atari, for the tests that compare a fast window or map with a plain one.
inline constexpr const char* kCutFightRows[] = {
    R"(
    . X O . . . . .
    X O . O . X . .
    . X O X . O . .
    . . X . O . . .
    . O . X . X O .
    . . . . O . . .
    . . . . . . . .)",
    R"(
    . . . . . . . .
    . X O . O . . .
    . O X . X O . .
    . . . X O . . .
    . X O O X . X .
    . . X . . O . .
    . . . . . . . .)",
};

// The diagram's stones (X black, O white) from origin in the one engine of
// the tests, black to play: every chain safe (status 4, safety 0.6, second
// value 30), a group of its own of safety saf with size and size weight 10.
inline GoEngine& shape_board(std::string_view rows, At origin, float saf) {
  static std::unique_ptr<GoEngine> shared = new_engine();
  GoEngine& e = *shared;
  clear_engine(e);
  e.cur_side = -1;
  e.level = 1;
  place(e, rows, origin);
  int m = 0;
  for (int d = 1; d <= e.dolnumber; ++d) {
    if (e.dol_stones[d] <= 0) continue;
    e.dol_status[d] = 4;
    e.dol_ptr(d)->safety = 0.6f;
    e.dol_value2[d] = 30.0f;
    set_group(e, ++m, {d}, saf);
    e.mal_ptr(m)->size = e.mal_ptr(m)->size_weight = 10.0f;
  }
  e.real_dolnumber = e.dolnumber;
  e.cur_side = 1;
  e.candidate_count = 18;
  make_strength_maps(e);
  return e;
}

// Black's window at c in the first orientation: cell (a, b) shows (c.x + a, c.y + b).
inline ShapeWindow shape_window(GoEngine& e, At c, const StrengthTests& tests, const WindowInit& init) {
  StrengthPlanes sp;
  build_strength_planes(e, 1, tests, sp);
  ShapeWindow w;
  fill_shape_window(e, sp, c.x, c.y, 1, init, w);
  return w;
}

}  // namespace tavik::test
