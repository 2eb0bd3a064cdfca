// The window builders of the shape evaluators: each fills the window of one
// point in the eight orientations and calls its dispatcher after each.
#include "shapes/window.h"

#include <cstdlib>

#include "board/points.h"
#include "shapes/cut_stone_read.h"

namespace tavik {

namespace {

// Fills the window of (x0,y0) in each orientation where open says a rule can
// get past its board tests and hands it to run; in the others closed does
// what the failing rules would still have done.
template <class Open, class Closed, class Run>
void fill_open_orientations(const GoEngine& e, const StrengthPlanes& sp, int x0, int y0, const WindowInit& init,
                            Open open, Closed closed, Run run) {
  ShapeWindow w;
  mark_unread_cells(w, init);
  for (int k = 1; k <= 8; ++k) {
    if (!open(k)) {
      closed();
      continue;
    }
    fill_window_points(e, sp, x0, y0, k, init, w);
    run(w);
  }
}

}  // namespace

// W1 window: the cut and push-through rules with the value and aux maps,
// the window filled only in the orientations where a rule can get past its
// board tests; every rule plays on an empty centre, so a stone's window is not filled.
void build_shape_window(GoEngine& e, int colour, int x0, int y0, const StrengthPlanes& sp, MoveMap value_map,
                        MoveMap aux_map) {
  if (window_pan(e, x0, y0, 1, 55) != 0) return;
  const std::uint32_t outer = begin_shape_window(e);
  fill_open_orientations(
      e, sp, x0, y0, kInitW1, [&](int k) { return shape_rules_open(e, colour, x0, y0, k); },
      [&] { shape_rules_closed(e, colour, x0, y0); },
      [&](const ShapeWindow& w) { run_shape_rules(e, colour, w, value_map, aux_map); });
  end_shape_window(e, outer);
}

// W2 window: the look-ahead shape rules with their value map, the window
// filled only in the orientations where a rule can get past its board tests.
void build_shape_window2(GoEngine& e, int colour, int x0, int y0, const StrengthPlanes& sp, MoveMap value_map) {
  // Every rule needs an own stone on one of the centre's eight neighbours.
  if (!on_board(x0, y0) || e.pan[x0][y0] != 0) return;
  bool near = false;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) near = near || e.pan[x0 + dx][y0 + dy] == colour;
  if (!near) return;
  const std::uint32_t outer = begin_shape_window(e);
  fill_open_orientations(
      e, sp, x0, y0, kInitW2, [&](int k) { return shape_rules2_open(e, colour, x0, y0, k); },
      [&] { shape_rules2_closed(e, colour, x0, y0); },
      [&](const ShapeWindow& w) { run_shape_rules2(e, colour, w, value_map); });
  end_shape_window(e, outer);
}

// W3 window: the endgame and urgent shape rules with their value map. Each
// rule first asks for a stone within two lines of the centre ((0, 2) for the
// first, (2, 0) and (2, -1) for the farthest blocks) and reads nothing before,
// except the block, which with no stone around values the centre 0 and keeps
// that only where final_map3 holds less there: without such a stone and
// with final_map3 not below 0 at the centre the window is not filled.
void build_shape_window3(GoEngine& e, int colour, int x0, int y0, const StrengthPlanes& sp, MoveMap value_map) {
  if (on_board(x0, y0) && e.final_map3[x0][y0] >= 0) {
    bool stone_near = false;
    for (int x = x0 - 2; x <= x0 + 2; ++x)
      for (int y = y0 - 2; y <= y0 + 2; ++y)
        stone_near = stone_near || (on_board(x, y) && e.pan[x][y] != 0);
    if (!stone_near) return;
  }
  for_each_orientation(e, sp, x0, y0, kInitW3,
                       [&](const ShapeWindow& w) { run_shape_rules3(e, colour, w, value_map); });
}

// Urgent-tactic window: the local shapes that may decide the move at once;
// the push needs an enemy stone on the centre with the last move diagonally
// beside it, and only such a window is filled.
void scan_local_window(GoEngine& e, int colour, int x0, int y0, const StrengthPlanes& sp, MoveMap scratch) {
  if (window_pan(e, x0, y0, 1, 55) != -colour) return;
  const int n = e.move_number;
  if (std::abs(e.move_x[n] - x0) != 1 || std::abs(e.move_y[n] - y0) != 1) return;
  for_each_orientation(e, sp, x0, y0, kInitLocal,
                       [&](const ShapeWindow& w) { local_shape_hooks(e, colour, w, scratch); });
}

// Comment window: the comment rules of the mode around one reference point.
void comment_window_symmetries(GoEngine& e, int mode, int x0, int y0, const StrengthPlanes& sp, MoveMap map) {
  for_each_orientation(e, sp, x0, y0, kInitComment,
                       [&](const ShapeWindow& w) { comment_rules_dispatch(e, mode, w, map); });
}

// Type window: the contact and cutting type rules of an empty point (mode 0)
// or a stone (mode 1), which look only at centres off the first line; both
// stone rules look at an enemy stone, so an own stone's window is not filled.
// Each empty-point rule asks for a stone on 44, 54, 56 or 65 before it does
// anything: an orientation without one is not filled, and these cells show
// the centre's eight neighbours in the eight orientations, so an empty point
// with no stone beside it is not looked at further.
void type_window_symmetries(GoEngine& e, int mode, int colour, int x0, int y0, const StrengthPlanes& sp,
                            MoveMap type_map, MoveMap scratch) {
  if (x0 < 2 || x0 > 18 || y0 < 2 || y0 > 18) return;
  if (mode != 0 && e.pan[x0][y0] != -colour) return;
  const auto run = [&](const ShapeWindow& w) { type_rules_dispatch(e, mode, colour, w, type_map, scratch); };
  if (mode != 0) return for_each_orientation(e, sp, x0, y0, kInitType, run);
  bool stone_near = false;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) stone_near = stone_near || (e.pan[x0 + dx][y0 + dy] != 0 && (dx | dy) != 0);
  if (!stone_near) return;
  const auto stone = [&](int k, int cell) {
    const int p = window_pan(e, x0, y0, k, cell);
    return p == 1 || p == -1;
  };
  fill_open_orientations(
      e, sp, x0, y0, kInitType,
      [&](int k) { return stone(k, 44) || stone(k, 54) || stone(k, 56) || stone(k, 65); }, [] {}, run);
}

// Final-check window: the final shape rules of candidate k.
void final_shape_window(GoEngine& e, int colour, int x0, int y0, const StrengthPlanes& sp, int xs[], int ys[],
                        int values[], int k) {
  for_each_orientation(e, sp, x0, y0, kInitFinal,
                       [&](const ShapeWindow& w) { final_shape_rules(e, colour, w, xs, ys, values, k); });
}

}  // namespace tavik
