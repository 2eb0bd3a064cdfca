// Second-line blocks: an empty second-line point beside a safe enemy
// second-line stone, with a stable own stone beyond it, is worth what the enemy
// could still gain along the edge past the point.
#include <algorithm>

#include "endgame/side_values.h"
#include "legacy/old_point_passes.h"

namespace tavik {
namespace {

using EdgePotential = double (*)(GoEngine&, int, int);

// One block shape: the line of the point, the range along it, the step away
// from the edge (i), the step towards the enemy stone (a) and the edge potential.
struct BlockCase {
  bool on_x;  // the line is x = line (else y = line)
  int line, lo, hi;
  int ix, iy, ax, ay;
  EdgePotential potential;
};

constexpr BlockCase kCases[8] = {
    {true, 2, 5, 18, 1, 0, 0, -1, side_ext_value_x1_up},
    {true, 2, 2, 15, 1, 0, 0, 1, side_ext_value_x1_down},
    {true, 18, 5, 18, -1, 0, 0, -1, side_ext_value_x19_up},
    {true, 18, 2, 15, -1, 0, 0, 1, side_ext_value_x19_down},
    {false, 2, 5, 18, 0, 1, -1, 0, side_ext_value_y1_up},
    {false, 2, 2, 15, 0, 1, 1, 0, side_ext_value_y1_down},
    {false, 18, 5, 18, 0, -1, -1, 0, side_ext_value_y19_up},
    {false, 18, 2, 15, 0, -1, 1, 0, side_ext_value_y19_down},
};

}  // namespace

// Adds at the empty second-line point (x,y) what the enemy stone beside it could still gain along the edge.
void second_line_block_value(GoEngine& e, int x, int y, MoveMap map, float w) {
  if (e.pan[x][y] != 0) return;
  const int s = e.cur_side, en = -s;
  const IntMap& s8own = s == 1 ? e.strong8_black : e.strong8_white;
  const IntMap& s4e = s == 1 ? e.strong4_white : e.strong4_black;
  const IntMap& s8e = s == 1 ? e.strong8_white : e.strong8_black;
  if ((s == 1 || s == -1) && (s8own[x][y] != 0 || s4e[x][y] > 1)) return;
  for (const BlockCase& k : kCases) {
    if ((k.on_x ? x : y) != k.line) continue;
    const int along = k.on_x ? y : x;
    if (along < k.lo || along > k.hi) continue;
    if (e.strong4_both[x + k.ix][y + k.iy] != 0) continue;
    if (e.pan[x - k.ix + k.ax][y - k.iy + k.ay] != 0 || e.pan[x - k.ix + 2 * k.ax][y - k.iy + 2 * k.ay] != 0) continue;
    const int ex = x + k.ax, ey = y + k.ay;
    if (e.pan[ex][ey] != en || e.dol_status[e.dol_pan[ex][ey]] < 3) continue;
    double v = k.potential(e, along, en);
    const int ox = x + 2 * k.ax, oy = y + 2 * k.ay;
    if (e.pan[ox][oy] != s || e.dol_face[e.dol_pan[ox][oy]] < 4) continue;
    const int n = s8e[x + 2 * k.ix][y + 2 * k.iy] + s8e[x + k.ix - k.ax][y + k.iy - k.ay];
    const float wn = n >= 1 ? static_cast<float>(w / (n + 1)) : w;
    const double safe = std::min(0.5f, e.mal_ptr(e.mal_dol[e.dol_pan[ox][oy]])->saf);
    if (e.strong4_both[x + 2 * k.ix + k.ax][y + 2 * k.iy + k.ay] == 0) v *= 2;
    map[x][y] = static_cast<int>(map[x][y] + safe * v * wn * 40);
  }
}

// Second-line block values at every point, the weight rising with the move number up to move 100.
void old_scaled_point_pass(GoEngine& e, MoveMap map, float weight) {
  const float w = e.move_number > 100 ? weight * 2 : static_cast<float>(e.move_number * weight * 0.02);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) second_line_block_value(e, x, y, map, w);
}

}  // namespace tavik
