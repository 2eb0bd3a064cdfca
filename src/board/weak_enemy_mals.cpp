/*
 * Collects groups into the engine's shared found set in two passes: the enemy chains around the
 * group are first swapped for the groups they lead to, then a scan of the whole board adds more by
 * zone value.
 */
#include "board/weak_enemy_mals.h"

#include "board/board.h"
#include "board/points.h"
#include "board/queries.h"

namespace tavik {

// Resets the found set to the groups of m's colour near m through weak enemy chains and its zone.
void mal_side_weak_enemy_mals(GoEngine& e, int m) {
  if (!valid_mal(m)) {
    debug_trace("error in mal_side_weak_enemy_mals %d", m);
    e.found_count = 0;
    return;
  }
  mal_side_enemy_dols_diag(e, m);
  // The found set is both input and output here, so the chain ids are copied out before zeroing
  // found_count lets group ids overwrite them.
  int enemies[kFoundCap];
  const int n = e.found_count;
  for (int i = 1; i <= n; ++i) enemies[i] = e.found_list[i];
  e.found_count = 0;
  for (int i = 1; i <= n; ++i) {
    const int d = enemies[i];
    if (e.dol_status[d] < 3 || (e.dol_status[d] == 3 && is_pe_stone(e, d))) dol_side_enemy_mals_cross_add(e, d);
  }
  const int c = e.color_of_mal[m];
  const MalRecord* r = e.mal_ptr(m);
  for (int y = 1; y <= 19; ++y)
    for (int x = 1; x <= 19; ++x) {
      if (r->zone[x][y] == 3) {
        if (e.mal_pan[x][y] != 0) add_found_id(e, e.mal_pan[x][y]);
        continue;
      }
      // Group id 0 means no group and must stay out of the set.
      if (e.pan[x][y] != c || e.mal_pan[x][y] == m || e.mal_pan[x][y] == 0) continue;
      bool beside = false;
      each_neighbour(x, y, [&](int nx, int ny) {
        if (on_board(nx, ny) && r->zone[nx][ny] == 2) beside = true;
      });
      if (beside) add_found_id(e, e.mal_pan[x][y]);
    }
}

}  // namespace tavik
