// Neutral stand-in bodies of the chain worth services; see the header.
#include "links/standin_groups.h"

#include "board/points.h"
#include "board/trial.h"

namespace tavik {


// Stand-in: a trial stone that joins a chain of the group is linked in full, any other by half.
float trial_point_mal_link(GoEngine& e, int x, int y, int mal) {
  if (!empty_point(e, x, y) || !valid_mal(mal)) return 0.0f;
  const int c = e.color_of_mal[mal];
  if (!fmake_do(e, x, y, 1, c, 30)) return 0.0f;
  const int d = e.dol_pan[x][y];
  bool joined = false;
  each_dol_stone(e, d, [&](int sx, int sy) {
    if ((sx != x || sy != y) && e.mal_pan[sx][sy] == mal) joined = true;
  });
  recover(e, x, y, 30);
  return joined ? 1.0f : 0.5f;
}

// Stand-in: every chain is linked by half.
float dol_color(GoEngine& /*e*/, int /*x*/, int /*y*/, int /*colour*/) { return 0.5f; }



}  // namespace tavik
