#include "links/standin_safety.h"

#include "board/points.h"
#include "links/liberty_safety.h"

namespace tavik {


// Whether the colour's stone at (x,y) can be cut (stand-in: two touching enemy chains).
int empty_cut_test_quick(GoEngine& e, int x, int y, int colour) {
  if (!empty_point(e, x, y)) return 0;
  int seen[5], n = 0;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (!on_board(nx, ny) || e.pan[nx][ny] != -colour || libs_at(e, nx, ny) < 2) return;
    const int d = e.dol_pan[nx][ny];
    if (!list_holds(seen, n, d)) seen[++n] = d;
  });
  return n >= 2 ? 1 : 0;
}


// The groups' point values at (x,y) (stand-in: none).
void point_mal_gain(GoEngine& /*e*/, int /*x*/, int /*y*/, int /*colour*/, float* out_own, float* out_enemy) {
  *out_own = 0.0f;
  *out_enemy = 0.0f;
}

}  // namespace tavik
