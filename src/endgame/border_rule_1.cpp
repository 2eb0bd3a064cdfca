/*
 * Values two first-line moves around an own stone on (5,2) facing an enemy stone on (6,2): one at
 * (6,1) while that point is empty, one at (5,1) once the enemy stands on (6,1). The two conditions
 * exclude each other, so at most one of them raises the map for a window. Both put trial stones on
 * the real board, read the chains, take the stones back in reverse order and only then compute a
 * value. A reading of 7 is taken as the chain living, -7 as it being lost.
 */
#include "endgame/border_moves.h"

#include "board/trial.h"
#include "board/liberty.h"
#include "tactics/hogu_face.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

// A trial stone on window point (r,l), keeping the named chain's id.
struct Trials {
  GoEngine& e;
  const SideView& v;
  void play(int colour, int r, int l, int slot, int keep) const {
    fmake_do(e, v.px(r, l), v.py(r, l), keep, colour, slot);
  }
  void back(int r, int l, int slot) const { recover(e, v.px(r, l), v.py(r, l), slot); }
};

int larger(int a, int b) { return a > b ? a : b; }

// The hane under an enemy second-line stone, at (6,1).
void hane_under(GoEngine& e, const BorderWindow& b, const SideView& v) {
  if (!(v.O(5, 2) && v.E(6, 2) && v.empty(5, 1) && v.empty(6, 1) && v.empty(7, 1) && !v.O(7, 2))) return;
  const int* om = b.own_mark;
  const int* em = b.enemy_mark;
  if (em[side_cell(7, 1)] < 100 || !(v.saf(v.mal(5, 2)) > 0.5f) || !(v.saf(v.mal(6, 2)) > 0.5f)) return;
  const int O = v.dol(5, 2), E = v.dol(6, 2);
  const Trials t{e, v};
  const int own = v.own;
  // Does the enemy's hane at (5,1) work?
  bool f = false;
  if (v.own_class(4, 2) == 0 && v.empty(4, 1) && om[side_cell(4, 1)] >= 300) {
    t.play(-own, 5, 1, 26, E);
    t.play(own, 4, 1, 27, O);
    t.play(-own, 6, 1, 28, E);
    // With E down to one liberty f stays false. Otherwise E must live first, and f is set only if
    // the own stone on (4,1) is then lost.
    if (e.dol_face[E] != 1) {
      const bool lives = e.dol_face[E] >= 4 || find1hoguface(e, E, 4) >= 4 || v.search_dol_ex(E, own, 1) == 7;
      if (lives) f = v.search_dol_ex(v.dol_now(4, 1), -own, 1) == -7;
    }
    t.back(6, 1, 28);
    t.back(4, 1, 27);
    t.back(5, 1, 26);
  }
  const int marks = larger(em[side_cell(7, 1)], em[side_cell(8, 2)]);
  bool a = false;
  int base;
  const bool e82 = v.E(8, 2);
  // With two liberties or fewer on E the full marks count and no answer is read, so a stays false.
  if (e.dol_face[E] <= 2) {
    base = marks;
  } else if (v.enemy_class(7, 2) >= 1 &&
             ((e82 && (e.dol_face[E] >= 4 || find1hoguface(e, E, 5) >= 4)) ||
              (!e82 && (e.dol_face[E] >= 5 || find1hoguface(e, E, 5) >= 5)))) {
    t.play(own, 6, 1, 26, O);
    t.play(-own, 7, 1, 27, E);
    t.play(own, 5, 1, 28, O);
    // In this branch the trial decides only a, whether O falls after the exchange; the base is 100
    // either way.
    a = e.dol_face[O] == 1 || (e.dol_face[O] <= 3 && v.search_dol_ex(O, -own, 1) == -7);
    t.back(5, 1, 28);
    t.back(7, 1, 27);
    t.back(6, 1, 26);
    base = 100;
  } else {
    t.play(own, 6, 1, 26, O);
    t.play(-own, 7, 1, 27, E);
    t.play(own, 5, 1, 28, O);
    bool g = false;
    if (e.dol_face[O] == 1) {
      a = true;
    } else {
      const int libs = e.dol_face[O];
      const bool ataris = e.dol_dansu[O][0] > 0;
      const int D = v.dol_now(7, 1);
      bool test = false;
      // Clear cases skip the reading: four liberties, or three with an entry in dol_dansu, pass at
      // once; two with no entry and a find1hoguface result of at most 2 fail at once.
      if ((libs >= 3 && ataris) || libs >= 4 || find1hoguface(e, O, 4) >= 4)
        test = true;
      else if (!(libs == 2 && !ataris && find1hoguface(e, O, 4) <= 2))
        test = v.search_dol_ex(O, -own, 1) == 7;
      // The full marks need both results: O holds out and the enemy stone on (7,1) is lost.
      if (test && D > 0) g = v.search_dol_ex(D, own, 1) == -7;
    }
    t.back(5, 1, 28);
    t.back(7, 1, 27);
    t.back(6, 1, 26);
    base = g ? marks : 100;
  }
  const int m = larger(om[side_cell(3, 2)], om[side_cell(4, 1)]);
  int value = !v.empty(4, 1) ? base : border_hane_value(base, m, f, e.move_number, e.mal_ptr(e.mal_dol[O])->eye_space);
  if (e.dol_dansu[E][0] > 0 && e.mal_ptr(e.mal_dol[e.dol_dansu[E][1]])->saf > 0.2f) value = static_cast<int>(value * 0.5);
  // When O would fall after the exchange the move is dropped, whatever value was computed.
  if (!a) v.raise(6, 1, value);
}

// The block of an enemy stone that has descended to the first line, at (5,1).
void block_descent(GoEngine& e, const BorderWindow& b, const SideView& v) {
  if (!(v.O(5, 2) && v.E(6, 2) && v.E(6, 1) && v.empty(5, 1) && v.empty(4, 1) && v.empty(4, 2))) return;
  const int* om = b.own_mark;
  if (om[side_cell(4, 1)] < 100 || !(v.saf(v.mal(5, 2)) > 0.5f) || !(v.saf(v.mal(6, 2)) > 0.5f)) return;
  const int O = v.dol(5, 2), E = v.dol(6, 2);
  const Trials t{e, v};
  const int own = v.own;
  bool skip = v.own_class(4, 2) >= 1 && e.dol_face[O] >= 3 &&
              (v.O(3, 2) || (v.O(4, 3) && (v.O(3, 3) || e.dol_face[O] >= 4)));
  if (!skip) {
    const float ts = e.trial_strength[v.px(5, 1)][v.py(5, 1)];
    // Only a doubtful block is read: strength up to 0.84, or up to 0.88 when the new stone has at
    // most three liberties. If O is then lost, the rule gives no value.
    if (ts <= 0.84f || (ts <= 0.88f && make_face1(e, own, v.px(5, 1), v.py(5, 1)) <= 3)) {
      t.play(own, 5, 1, 26, O);
      skip = v.search_dol_ex(O, -own, 1) == -7;
      t.back(5, 1, 26);
    }
  }
  if (skip) return;
  t.play(-own, 5, 1, 26, E);
  t.play(own, 4, 1, 27, O);
  const int D = v.dol_now(4, 1);
  bool h = D > 0 && v.search_dol_ex(D, -own, 1) == -7;
  // The second reading is needed only if the stone on (4,1) is a chain of its own; otherwise O has
  // just been read.
  if (!h && e.dol_face[O] <= 3 && D != O) h = v.search_dol_ex(O, -own, 1) == -7;
  t.back(4, 1, 27);
  t.back(5, 1, 26);
  bool c = false;
  if (e.dol_face[E] <= 4) {
    t.play(own, 5, 1, 26, O);
    c = v.search_dol_ex(E, own, 1) == -7;
    t.back(5, 1, 26);
  }
  v.raise(5, 1, border_block_value(om[side_cell(3, 1)], om[side_cell(4, 1)], !v.empty(3, 1), h, c));
}

}  // namespace

// With f, base 100 and m 300 give 400, which at move 50 shrinks to 200 * 0.5 + 200 = 300; after
// move 100 nothing is scaled. Without f, m counts for at most 100: base 300 and m 250 give 400,
// the part above 200 is halved to make 300, and an eye space of 26 or less adds 100 again.
int border_hane_value(int base, int m, bool f, int move_number, float eye_space) {
  int v;
  if (f) {
    v = 2 * (base + 200) < m + base ? 2 * (base + 200) : m + base;
    if (v >= 200 && move_number <= 100) v = static_cast<int>((v - 200) * move_number * 0.01 + 200);
    return v;
  }
  v = m < 100 ? base + m : base + 100;
  if (v >= 200) v = static_cast<int>((v - 200) * 0.5 + 200);
  if (eye_space <= 26 && v >= 90) v += 100;
  return v;
}

// An occupied (3,1) takes mark41 uncapped. Otherwise mark31 is capped at 800 when h is set and at
// 200 when not, so a mark of 900 gives 800 or 200; a capture doubles the result.
int border_block_value(int mark31, int mark41, bool occupied31, bool h, bool c) {
  int v = occupied31 ? mark41 : h ? (mark31 < 800 ? mark31 : 800) : (mark31 < 200 ? mark31 : 200);
  return c ? 2 * v : v;
}

void border_rule_1(GoEngine& e, BorderWindow& b, float /*weight*/) {
  const SideView v{e, nullptr, b.w, e.cur_side};
  hane_under(e, b, v);
  block_descent(e, b, v);
}

}  // namespace tavik
