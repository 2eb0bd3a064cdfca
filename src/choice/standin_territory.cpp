// Stand-in bodies of the candidate utilities called by the jip and se maps.
#include "choice/standin_territory.h"

namespace tavik {

// Raises the pass pre-flag late in the game when the map offers nothing.
void set_no_move_flag(GoEngine& e, MoveMap map) {
  if (e.move_number < 141) return;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] == 0 && map[x][y] >= 1) return;
  e.pass_flag = 1;
}

// Ranks the best empty points of the map.
void take_top_candidates(GoEngine& e, MoveMap map, int* vals, int* xs, int* ys) {
  const int n = e.candidate_count;
  vals[0] = 100000;
  for (int k = 1; k <= n; ++k) {
    vals[k] = -10000;
    xs[k] = 0;
    ys[k] = 0;
  }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int v = map[x][y];
      if (e.pan[x][y] != 0 || v < -300 || n < 1 || v <= vals[n]) continue;
      int k = n;
      while (k > 1 && v > vals[k - 1]) {
        vals[k] = vals[k - 1];
        xs[k] = xs[k - 1];
        ys[k] = ys[k - 1];
        --k;
      }
      vals[k] = v;
      xs[k] = x;
      ys[k] = y;
    }
}

}  // namespace tavik
