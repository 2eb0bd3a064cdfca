// Stand-in for the chain status pass: reads no chain and changes nothing yet.
// The marks beside short enemy chains are complete.
#include "tactics/standin_status.h"

#include "board/points.h"

namespace tavik {

// Refreshes the tactical status of the chains near the last two moves; the stand-in changes nothing.
void update_dol_status(GoEngine& /*e*/, int /*n*/) {}

// Reads the tactical status of the chain; the stand-in keeps it.
void read_dol_status(GoEngine& /*e*/, int /*dol*/, int /*mode*/, int /*flag*/) {}

// Keeps only playable killing and saving moves; the stand-in keeps the lists.
void prune_dol_move_lists(GoEngine& /*e*/) {}

// Re-reads the weak chains near the last two moves; the stand-in reads none.
void reread_dols_near_last_moves(GoEngine& /*e*/) {}

// Marks with 5 every empty point next to an enemy chain of two or fewer liberties.
void mark_points_near_short_enemies(GoEngine& e) {
  const int enemy = -e.cur_side;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      bool near = false;
      each_neighbour(x, y, [&](int nx, int ny) {
        if (e.pan[nx][ny] == enemy && enemy != 0 && e.dol_face[e.dol_pan[nx][ny]] <= 2) near = true;
      });
      if (near) e.point_mark[x][y] = 5;
    }
}

}  // namespace tavik
