// Stand-in bodies of the boundary map and the trial stone support.
#include "territory/standin_territory.h"

#include "board/core.h"
#include "board/points.h"

namespace tavik {

// Marks nothing.
void make_boundary_map(GoEngine& /*e*/, FloatMap& /*map*/) {}

// Clears the other colour's full marks in the 3x3 square around the stone.
void erase_boundary_marks(GoEngine& /*e*/, FloatMap& map, int x, int y, int colour, float support) {
  const double s = support;
  const double w = s > 0.9 ? 1.0 : s > 0.4 ? 2 * (s - 0.4) : 0.0;
  if (w <= 0.5) return;
  const int k = -colour;
  for (int i = x - 1; i <= x + 1; ++i)
    for (int j = y - 1; j <= y + 1; ++j)
      if (k * map[i][j] > 0.48f) map[i][j] = 0.0f;
}

// The support of a stone of colour on (x,y) by the groups of its own neighbours.
float trial_stone_support(GoEngine& e, int x, int y, int colour) {
  if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, colour)) return 0.0f;
  float r = 0.0f;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (!on_board(nx, ny) || e.pan[nx][ny] != colour) return;
    const float s = dol_group_saf(e, e.dol_pan[nx][ny]);
    const float f = s > 0.35f ? 1.0f : s > 0.15f ? 5 * (s - 0.15f) : 0.0f;
    if (f > r) r = f;
  });
  return r;
}

}  // namespace tavik
