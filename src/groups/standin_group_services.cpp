// Stand-in for the contact grade of the vital-point candidates; it does not
// yet run the neighbourhood queries of the real test in their order.
#include "groups/standin_group_services.h"

#include "board/points.h"
#include "board/queries.h"

namespace tavik {

// How closely enemy chains of the group press on (x,y).
// Stand-in: 3 for an enemy chain of status 2 or more on the cross or through an
// empty neighbour's diagonals, 2 for any enemy chain one empty point further,
// 1 for an enemy stone within two steps, else 0.
int enemy_contact_grade(GoEngine& e, int mal, int x, int y) {
  if (!on_board(x, y)) return 0;
  const int enemy = -e.color_of_mal[mal];
  e.found_count = 0;
  side_dol_diag(e, enemy, x, y);
  for (int i = 1; i <= e.found_count; ++i)
    if (e.dol_status[e.found_list[i]] >= 2) return 3;
  e.found_count = 0;
  side_dol_jump_diag(e, enemy, x, y);
  if (e.found_count > 0) return 2;
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy) {
      const int ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
      if (ax + ay > 2 || !on_board(x + dx, y + dy)) continue;
      if (e.pan[x + dx][y + dy] == enemy) return 1;
    }
  return 0;
}

}  // namespace tavik
