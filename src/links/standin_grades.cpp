#include "links/standin_grades.h"

#include "links/link_row.h"

namespace tavik {

// The links of the chain on (x,y) to every chain; the stand-in reads the ordinary link row.
void trial_stone_link_row(GoEngine& e, int x, int y, int /*colour*/, float row[]) {
  const int d = e.dol_pan[x][y];
  if (d <= 0 || d >= kDolCap || e.pan[x][y] == 0) return;
  dol_link_row(e, d, row);
}

}  // namespace tavik
