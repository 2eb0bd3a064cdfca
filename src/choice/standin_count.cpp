// Stand-in for the territory count of the move choice. What it does not do
// yet: judge dead stones, seki or the value of open areas; its margin only
// gives white the fixed 6 points.
#include "choice/standin_count.h"

#include <cstring>

#include "board/points.h"

namespace tavik {

// Counts the territory of both colours: black_house, white_house, house_margin
// and the owner marks of the empty points.
void count_house(GoEngine& e, int /*mode*/) {
  std::memset(e.owner_pan, 0, sizeof e.owner_pan);
  bool seen[21][21] = {};
  int region_x[362];
  int region_y[362];
  int house[3] = {0, 0, 0};  // by colour + 1
  for (int sx = 1; sx <= 19; ++sx)
    for (int sy = 1; sy <= 19; ++sy) {
      if (e.pan[sx][sy] != 0 || seen[sx][sy]) continue;
      // Gather the empty region around (sx,sy) and the colours that border it.
      int n = 0;
      bool borders_black = false;
      bool borders_white = false;
      region_x[n] = sx;
      region_y[n] = sy;
      ++n;
      seen[sx][sy] = true;
      for (int k = 0; k < n; ++k) {
        each_neighbour(region_x[k], region_y[k], [&](int x, int y) {
          if (!on_board(x, y)) return;
          if (e.pan[x][y] > 0) {
            borders_black = true;
          } else if (e.pan[x][y] < 0) {
            borders_white = true;
          } else if (!seen[x][y]) {
            seen[x][y] = true;
            region_x[n] = x;
            region_y[n] = y;
            ++n;
          }
        });
      }
      if (borders_black == borders_white) continue;
      const int owner = borders_black ? 1 : -1;
      house[owner + 1] += n;
      for (int k = 0; k < n; ++k) e.owner_pan[region_x[k]][region_y[k]] = owner;
    }
  e.black_house = house[2];
  e.white_house = house[0];
  e.house_margin = (e.black_house - e.white_house - 6) * (e.cur_side < 0 ? -1 : 1);
}

// Analyses the position for the count: every chain on the board is one of the position.
void analyse_for_score(GoEngine& e) {
  e.real_dolnumber = e.dolnumber;
  e.real_malnumber = e.malnumber;
}

}  // namespace tavik
