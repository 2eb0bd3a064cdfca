/*
 * Values the answer to an enemy stone on (4,1) below an own stone on (4,2). The liberties of the
 * enemy chain pick one of two readings, whose outcome leads on to holds(), then take(), or
 * straight to the valuation. They leave their verdict in r and k: r is 1 when (5,1) stands as the
 * move and 2 when another point is chosen, and k is 1 when the enemy chain can be taken. The final
 * value adds marks behind the block to the weight of the own group. Every trial stone is taken
 * back before the value is raised.
 */
#include "endgame/border_moves.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "board/trial.h"
#include "groups/weight_curves.h"

namespace tavik {

namespace {

struct Block {
  GoEngine& e;
  const BorderWindow& b;
  const SideView& v;
  int own, O, E;
  int tx, ty;  // the block at (5,1)
  int r = 0, k = 0;

  void play(int colour, int rr, int l, int slot, int keep) const {
    fmake_do(e, v.px(rr, l), v.py(rr, l), keep, colour, slot);
  }
  void back(int rr, int l, int slot) const { recover(e, v.px(rr, l), v.py(rr, l), slot); }
  // Looked up afresh after trial stones, because the stone on (5,1) may belong to another chain or
  // be gone; 0 then stands for no chain.
  int at_t() const { return e.pan[tx][ty] != 0 ? e.dol_pan[tx][ty] : 0; }
  int libs(int d) const { return d > 0 ? e.dol_face[d] : 0; }
  int mark(int rr, int l) const { return b.own_mark[side_cell(rr, l)]; }

  // Whether two or more enemy chains on (3,1) and its neighbours are short of liberties.
  bool short_enemies() const {
    // The list is emptied first so that chains found by an earlier query are not counted.
    e.found_count = 0;
    side_dol_cross(e, -own, v.px(3, 1), v.py(3, 1));
    int n = 0;
    for (int i = 1; i <= e.found_count; ++i)
      if (e.dol_face[e.found_list[i]] < 3) ++n;
    return n >= 2;
  }

  // Decides r and k; the step numbers of the reading are the labels of its outcome.
  enum Next { kHolds, kTake, kCap };
  Next two_liberties() {
    if (e.dol_stones[E] >= 2) return k = 1, kTake;
    const bool thin = libs(O) == 2 || (libs(O) == 3 && (v.safety(O) < 0.87f || (v.O(5, 2) && v.own4(6, 2) < 2)));
    if (thin) {
      int res;
      if (v.own4(5, 2) >= 2) {
        play(own, 5, 1, 26, O);
        res = v.search_dol_ex(O, -own, 2);
        back(5, 1, 26);
      } else {
        play(own, 5, 1, 26, O);
        play(-own, 5, 2, 27, 1);
        // E is a single stone here whose two liberties are (3,1) and (5,1), so this stone fills
        // the last one and captures it.
        play(own, 3, 1, 28, O);
        res = v.search_dol_ex(at_t(), -own, 2);
        back(3, 1, 28);
        back(5, 2, 27);
        back(5, 1, 26);
      }
      if (res == 7) return kHolds;
      return r = 2, kCap;
    }
    if (v.O(2, 1)) return kHolds;
    if (v.enemy4(3, 1) < 3) return k = 1, kTake;
    if (short_enemies()) return k = 1, kTake;
    play(own, 5, 1, 26, O);
    // The enemy runs out along the edge; the block is good only if the own chain on (5,1) is not
    // lost after that.
    play(-own, 3, 1, 27, 1);
    const int res = v.search_dol_ex(at_t(), -own, 1);
    back(3, 1, 27);
    back(5, 1, 26);
    if (res == -7) return r = 2, kCap;
    return kHolds;
  }

  Next more_liberties() {
    const bool open52 = v.empty(5, 2) && v.enemy4(5, 2) == 0;
    if ((v.O(6, 2) && open52) || (v.O(5, 3) && open52 && (libs(v.dol(5, 3)) >= 4 || e.hogu_face[O] >= 3)) ||
        (libs(O) >= 4 && (v.own_class(5, 2) >= 1 || v.O(5, 2))))
      return kHolds;
    if (v.O(5, 2) || v.own_class(5, 2) >= 1) {
      play(own, 5, 1, 26, O);
      const int res = v.search_dol_ex(O, -own, 1);
      back(5, 1, 26);
      if (res == 7) return kHolds;
      return r = 2, kCap;
    }
    // A chain of two liberties or fewer cannot hold the block.
    if (libs(O) <= 2) return r = 2, kCap;
    // Taken before the trial stones, which can change the liberties of O. Chains with two or fewer
    // have already left, so the other case is exactly three.
    const bool wide = libs(O) >= 4;
    play(own, 5, 1, 26, O);
    play(-own, 5, 2, 27, 1);
    // With four liberties the block must live; with three the enemy's push at (5,2) must not.
    const int res = wide ? v.search(at_t(), own, 1) : v.search(v.dol_now(5, 2), own, 1);
    back(5, 2, 27);
    back(5, 1, 26);
    if (wide) return res == 7 ? kHolds : (r = 2, kCap);
    return res == 7 ? (r = 2, kCap) : kHolds;
  }

  Next holds() {
    r = 1;
    play(own, 5, 1, 26, O);
    // An enemy chain that came in with two liberties has one left now. Longer ones keep at least
    // two, since a single stone takes one away, and need the reading.
    if (libs(E) < 2) {
      if (e.dol_stones[E] >= 2 || !is_pe_stone(e, E))
        k = 1;
      else if (short_enemies())
        k = 1;
    } else if (v.search(E, own, 1) == -7) {
      k = 1;
    }
    back(5, 1, 26);
    return k == 1 ? kTake : kCap;
  }

  // Tests the capture against the enemy's best reply: its last liberty, or else the liberty that
  // leaves it the most liberties, the later point winning a tie. If the own stone on (5,1) is then
  // lost, k falls back to 0 and r becomes at least 1, so the move stays a plain block.
  void take() {
    play(own, 5, 1, 26, O);
    int px = 0, py = 0;
    if (libs(E) == 1) {
      get_one_face(e, E, &px, &py);
    } else {
      const int n = find_dol_free_side_point(e, E, 101);
      int xs[kPointListCap], ys[kPointListCap];
      for (int i = 1; i <= n; ++i) xs[i] = e.point_list.x[i], ys[i] = e.point_list.y[i];
      int best = -1;
      for (int i = 1; i <= n; ++i) {
        const int f = make_face1(e, -own, xs[i], ys[i]);
        if (f >= best) best = f, px = xs[i], py = ys[i];
      }
    }
    fmake_do(e, px, py, E, -own, 27);
    if (v.search_dol_ex(at_t(), -own, 1) == -7) {
      k = 0;
      if (r == 0) r = 1;
    }
    recover(e, px, py, 27);
    back(5, 1, 26);
  }
};

}  // namespace

// With s 2 a mark of 250 becomes 200, with s 3 it becomes 100, and with s 0 it stays uncapped.
double border_capped_mark(double m, int s) {
  const double cap = s == 3 ? 100 : s == 2 ? 200 : s == 1 ? 400 : 0;
  return cap > 0 && m > cap ? cap : m;
}

void border_rule_2(GoEngine& e, BorderWindow& b, float /*weight*/) {
  const SideView v{e, nullptr, b.w, e.cur_side};
  if (!(v.E(4, 1) && v.O(4, 2) && v.empty(5, 1) && v.empty(6, 1) && v.enemy4(5, 1) <= 1 &&
        b.own_mark[side_cell(6, 1)] >= 200))
    return;
  const MalRecord* og = e.mal_ptr(v.mal(4, 2));
  if (!(og->saf > 0.5f || og->p_saf > 0.35f) || !(v.saf(v.mal(4, 1)) > 0.5f)) return;
  Block k{e, b, v, v.own, v.dol(4, 2), v.dol(4, 1), v.px(5, 1), v.py(5, 1)};
  if (e.dol_face[k.E] < 2) return;
  Block::Next next = e.dol_face[k.E] == 2 ? k.two_liberties() : k.more_liberties();
  if (next == Block::kHolds) next = k.holds();
  if (next == Block::kTake) k.take();
  // The cap class: how much of the territory behind the block its shape already holds.
  int s = 0;
  const int own = v.own;
  // With r at 2 the shape is given no credit: s stays 0, so mark and group weight count in full.
  if (k.r != 2) {
    if (v.O(5, 2)) {
      if ((e.dol_face[k.E] < 3 && v.enemy4(6, 1) == 0) || v.O(6, 2) || v.own_class(6, 2) >= 1) {
        s = 3;
      } else {
        k.play(-own, 5, 1, 26, k.O);
        k.play(own, 6, 1, 27, 1);
        // The enemy takes (5,1) first; if the own answer on (6,1) is not lost, part of the
        // territory already holds.
        if (v.search(v.dol_now(6, 1), -own, 1) != -7) s = 1;
        k.back(6, 1, 27);
        k.back(5, 1, 26);
      }
    } else if (v.O(6, 2)) {
      s = e.dol_face[k.E] < 3 ? 3 : e.hogu_face[k.E] < 4 ? 2 : 1;
    }
  }
  double m;
  if (v.own8(6, 2) == 0 && v.enemy8(6, 2) == 0)
    m = k.mark(6, 2) > k.mark(6, 3) ? k.mark(6, 2) : k.mark(6, 3);
  else if (v.empty(6, 2))
    m = k.mark(6, 2);
  else
    m = k.mark(6, 1);
  if (v.own8(7, 1) == 0 && v.enemy8(7, 1) == 0) {
    if (!v.on(9, 1) || v.own8(8, 1) != 0 || v.enemy8(8, 1) != 0) {
      if (v.on(8, 1)) m += 0.5 * k.mark(8, 2);
    } else {
      m += k.mark(9, 2);
    }
  }
  m = border_capped_mark(m, s);
  const double w = weight_curve_22(e, og->saf) * og->size * 60;
  // The more the shape holds, the less the group's weight counts. With w 300 and an uncapped m of
  // 250, s 3 gives 100, s 2 gives 120 + 200 = 320, s 1 gives 210 + 250 = 460 and s 0 gives 550.
  double V = s == 3 ? m : s == 2 ? 0.4 * w + m : s == 1 ? 0.7 * w + m : w + m;
  int tr = 5, tl = 1;
  if (k.k == 1) {
    // Reached with r at 0 or 1 only: take() sets r to 1 whenever it clears k from 0, so the branch
    // below always has r at 2.
    V += 100 * e.dol_value2[k.E];
  } else if (k.r != 1) {
    const int lo = e.dol_face[k.O];
    if (v.empty(5, 2)) {
      // Two liberties count as short only for a single stone.
      const bool short_o = lo < 3 && !(lo == 2 && e.dol_stones[k.O] >= 2);
      if (short_o || v.own4(6, 2) != 0)
        tr = 5, tl = 2;
      else
        tr = 6, tl = 2;
    } else if (v.empty(6, 3)) {
      tr = 6, tl = 3;
    } else if (v.O(6, 3)) {
      tr = 7, tl = 2;
    } else {
      tr = 6, tl = 2;
    }
  }
  v.raise(tr, tl, V);
}

}  // namespace tavik
