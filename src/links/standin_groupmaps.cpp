#include "links/standin_groupmaps.h"

#include "board/points.h"
#include "links/link_row.h"

namespace tavik {

// Fills row with the links of the chain on (x,y); the stand-in reads the plain chain row.
void trial_stone_link_row(GoEngine& e, int x, int y, int /*colour*/, float row[]) {
  if (!on_board(x, y) || e.dol_pan[x][y] <= 0) return;
  dol_link_row(e, e.dol_pan[x][y], row);
}

}  // namespace tavik
