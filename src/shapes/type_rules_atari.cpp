// The contact atari: an atari next to a chain that leaves the pressing stone
// a single way out, valued by what capturing the chain is worth; and the
// same press by the opponent against our chain.
#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/trial.h"
#include "links/cut_tests.h"
#include "shapes/type_cells.h"
#include "shapes/type_map.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {
namespace {

// Colour p presses at c with a stone that has a single empty neighbour q;
// the other side answers at q and p reads its chain d. The chain's worth
// when captured, nothing when it lives, a third of it when the fight stays
// open; -1 when the shape does not arise. n receives the cut risk of the press.
float press_worth(GoEngine& e, int cx, int cy, int p, int d, int& n) {
  if (!fmake_do(e, cx, cy, 1, p, 28)) return -1;
  n = stone_cut_risk_b(e, cx, cy, p);
  e.point_list.count = 0;
  add_point_faces(e, cx, cy);
  const int qx = e.point_list.x[1], qy = e.point_list.y[1];
  if (n < 1 || e.point_list.count != 1 || is_illegal_point(e, qx, qy, -p)) {
    recover(e, cx, cy, 28);
    return -1;
  }
  fmake_do(e, qx, qy, d, -p, 29);
  mark_related_dols(e, d);
  search_dol_ex(e, d, p, 1, 0);
  const int result = e.search_result;
  recover(e, qx, qy, 29);
  recover(e, cx, cy, 28);
  const float worth = e.dol_value2[d];
  return result == -7 ? worth : result == 7 ? 0.0f : 0.35f * worth;
}

}  // namespace

// Puts an enemy chain in atari where it cannot escape, or stops the same against ours.
void type_rule_contact_atari(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map, MoveMap scratch) {
  const TypeCells t{e, w, colour};
  const int cx = w.x[55], cy = w.y[55];
  if (w.enemy4[55] == 2 && w.own4[55] == 1 && t.enemy(65) && t.libs(65) >= 2 &&
      make_face1(e, e.cur_side, cx, cy) >= 3) {
    int n = 0;
    const float v = press_worth(e, cx, cy, colour, w.dol[65], n);
    if (v >= 0) raise_type_cell(type_map, cx, cy, 100 * (v + std::min(v, n == 1 ? 12.0f : 18.0f)));
    return;
  }
  if (w.own4[55] == 2 && w.enemy4[55] == 1 && t.own(65) && t.libs(65) >= 2 && make_face1(e, -colour, cx, cy) >= 3) {
    int n = 0;
    float v = press_worth(e, cx, cy, -colour, w.dol[65], n);
    if (v < 0) return;
    const float cap = n == 1 ? 12.0f : 20.0f;
    if (v >= cap) v = cap + 0.4f * (v - cap);
    raise_type_cell(type_map, cx, cy, 100 * v);
  }
}

}  // namespace tavik
