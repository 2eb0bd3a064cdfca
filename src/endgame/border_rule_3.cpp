/*
 * Values the first-line move at (3,1) when it is a listed saving move for the own chain on (3,2)
 * and also makes eye space beside a surrounded enemy chain. The entry function matches that chain
 * on (6,2) or one step further on (7,2), and picks the point around which the eye is measured. The
 * two shapes exclude each other, since (6,2) is enemy in one and own in the other. The measuring
 * is done with the saving stone on the board, so every way out must take it back.
 */
#include "endgame/border_moves.h"

#include "board/liberty.h"
#include "board/queries.h"
#include "board/trial.h"

namespace tavik {

namespace {

struct Pt {
  int r, l;
};

// Whether the first-line saving move at P was a saving move the reading listed for the chain.
bool listed_save(const GoEngine& e, int d, int x, int y) {
  const DolRecord* r = e.dol_ptr(d);
  for (int i = 1; i <= r->save_count && i < kDolMoveCap; ++i)
    if (r->save_x[i] == x && r->save_y[i] == y) return true;
  return false;
}

// Plays the saving move and values the eye space it makes around q; false when the rule ends here.
bool eye_space_form(GoEngine& e, const BorderWindow& b, const SideView& v, int d, Pt q) {
  const int px = v.px(3, 1), py = v.py(3, 1), qx = v.px(q.r, q.l), qy = v.py(q.r, q.l);
  fmake_do(e, px, py, d, v.own, 26);
  e.found_count = 0;
  side_dol_jump_diag(e, -v.own, qx, qy);
  // An enemy chain near q spoils the eye, as does an own chain there with a single liberty below.
  if (e.found_count > 0) {
    recover(e, px, py, 26);
    return false;
  }
  e.found_count = 0;
  side_dol_jump_diag(e, v.own, qx, qy);
  for (int i = 1; i <= e.found_count; ++i)
    if (e.dol_face[e.found_list[i]] == 1) {
      recover(e, px, py, 26);
      return false;
    }
  e.point_list.count = 0;
  add_point_faces2(e, qx, qy);
  const int n = e.point_list.count;
  if (n >= 3) {
    const float dv = e.dol_value2[d];
    // The two formulas meet at dv 8, both giving 1000; below that the second is larger, as with dv
    // 4, where 600 beats 500.
    const int a = static_cast<int>(125 * dv), c = static_cast<int>(100 * dv + 200);
    int value = a > c ? a : c;
    if (v.empty(1, 1) && v.empty(1, 2) && v.enemy_class(1, 2) == 0) {
      const int m = b.enemy_mark[side_cell(1, 1)];
      // Four or more points add the whole enemy mark, three add half: with 600 and a mark of 200
      // that makes 800 or 700. Fewer than three raise nothing.
      if (n >= 4) value += m;
      if (n == 3) value = static_cast<int>(value + m * 0.5);
    }
    v.raise(3, 1, value);
  }
  recover(e, px, py, 26);
  return true;
}

}  // namespace

void border_rule_3(GoEngine& e, BorderWindow& b, float /*weight*/) {
  const SideView v{e, nullptr, b.w, e.cur_side};
  if (!(v.E(2, 2) && v.O(3, 2) && v.empty(3, 1) && v.empty(4, 1) && v.empty(5, 1) && !v.O(1, 1))) return;
  const int d = v.dol(3, 2);
  if (!(e.dol_status[d] == 2 || e.dol_status[d] == 3) || !listed_save(e, d, v.px(3, 1), v.py(3, 1))) return;
  if (!(v.saf(v.mal(2, 2)) > 0.5f)) return;
  if (v.E(6, 2) && v.O(6, 1) && v.O(5, 2) && v.O(7, 2) && v.saf(v.mal(6, 1)) > 0.4f && e.dol_status[v.dol(6, 2)] == 4) {
    const Pt q = v.empty(4, 2) ? Pt{4, 2} : Pt{4, 1};
    if (!eye_space_form(e, b, v, d, q)) return;
  }
  if (v.E(7, 2) && v.O(7, 1) && v.O(6, 2) && v.O(8, 2) && v.saf(v.mal(7, 1)) > 0.4f && e.dol_status[v.dol(7, 2)] == 4) {
    const Pt r = v.empty(5, 2) ? Pt{5, 2} : !v.empty(4, 2) ? Pt{5, 1} : Pt{4, 1};
    eye_space_form(e, b, v, d, r);
  }
}

}  // namespace tavik
