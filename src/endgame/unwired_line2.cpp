// A first-line point against the second-line stones beside and above it:
// the hane under an enemy stone, the descent under an own stone, the block
// against an enemy first-line stone and the crawl along an own one, each also
// towards the other direction, valued by liberties, a capture read and the
// caller's limits.
#include <algorithm>

#include "board/slots.h"
#include "board/trial.h"
#include "endgame/edge_frame.h"
#include "endgame/unwired.h"
#include "tactics/search.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {
namespace {

// The edge a call works on. For kY1 and kY19 the along coordinate is board x and lines count from
// y = 1 or y = 19; for kX1 and kX19 it is board y and lines count from x = 1 or x = 19.
enum class Member { kY1, kY19, kX1, kX19 };

// The view of one shape: P's along coordinate X, the direction sg (+1, or -1 for the
// mirrored shapes) and the member's mapping of (along, line) to the board.
struct View {
  // The reference is mutable although the methods are const, so the shape functions can place and
  // take back trial stones through a const View.
  GoEngine& e;
  Member m;
  int X, sg;
  // Both limit maps are indexed by board x and y. line2_eval has already sorted them by side to
  // move, so the rules below never ask which colour is black.
  const int (*lim_own)[20];
  const int (*lim_enemy)[20];
  int own;
  // The along coordinate as the rules test it (mirrored shapes read 20 - x).
  int x() const { return sg > 0 ? X : 20 - X; }
  bool point(int d, int l, int* px, int* py) const {
    const int a = X + sg * d;
    switch (m) {
      case Member::kY1: *px = a, *py = l; break;
      case Member::kY19: *px = a, *py = 20 - l; break;
      case Member::kX1: *px = l, *py = a; break;
      case Member::kX19: *px = 20 - l, *py = a; break;
    }
    return *px >= 1 && *px <= 19 && *py >= 1 && *py <= 19;
  }
  // A point off the board reads 0, the same as an empty one, so empty() holds beyond the corner
  // while is_own and is_enemy fail. A rule that needs a real empty point must bound x too.
  int col(int d, int l) const {
    int px, py;
    return point(d, l, &px, &py) ? e.pan[px][py] : 0;
  }
  int chain(int d, int l) const {
    int px, py;
    return point(d, l, &px, &py) ? e.dol_pan[px][py] : 0;
  }
  bool is_own(int d, int l) const { return col(d, l) == own; }
  bool is_enemy(int d, int l) const { return col(d, l) == -own; }
  bool empty(int d, int l) const { return col(d, l) == 0; }
  // Off the board this reads entry 0 of dol_face; the rules below test for a stone on the point
  // before they call it.
  int libs_at(int d, int l) const { return e.dol_face[chain(d, l)]; }
  int s4(int colour, int d, int l) const {
    int px, py;
    return point(d, l, &px, &py) ? strong4_of(e, colour, px, py) : 0;
  }
  bool quiet8(int d, int l) const {
    int px, py;
    if (!point(d, l, &px, &py)) return true;
    return e.strong8_black[px][py] <= 1 && e.strong8_white[px][py] <= 1;
  }
  // The 0 for a point off the board means that std::min with it leaves nothing of a positive
  // value.
  double limit(bool own_map, int d, int l) const {
    int px, py;
    if (!point(d, l, &px, &py)) return 0.0;
    return (own_map ? lim_own : lim_enemy)[px][py];
  }
  // Raises out at [d, l] to the value (unweighted) when the stored value is smaller.
  void raise(MoveMap out, int d, int l, double v) const {
    // These values share the map with the weighted ones of line2_eval but do not scale with its
    // weight. The cast drops the fraction, and a target off the board is ignored.
    int px, py;
    if (point(d, l, &px, &py) && out[px][py] < v) out[px][py] = static_cast<int>(v);
  }
};

// The capture value of chain c of colour k read with stone limit n, in the position of the read.
double capture_value(const View& v, int c, int k, int n) {
  GoEngine& e = v.e;
  const int st = e.dol_stones[c];
  const int x = v.x();
  // Near the corner the points this branch looks at run off the board: at x = 17 [3, 1] would be
  // on 20, at x = 16 only [4, 2] is, so both get their own figures. Two stones at x = 17 are worth
  // 50 + 100 = 150, against 450 outside this branch.
  if (v.col(1, 2) == -k && st <= n && v.col(2, 2) == k) {
    double t;
    if (x == 17) t = 50;
    else if (x == 16) t = v.col(3, 1) == k ? 100 : 150;
    else if (v.col(3, 1) == k) t = v.libs_at(2, 2) >= 4 ? 100 : 150;
    else if (v.col(3, 2) == k || v.col(3, 3) == k) t = 100;
    else t = v.col(4, 2) == k ? 100 : 150;
    if (st == 2) t += 100;
    return t;
  }
  return st == 1 ? 150 : st == 2 ? 450 : 600;
}

// Whether chain c is captured with colour moving first (mode 1, nothing recorded).
bool read_captured(GoEngine& e, int c, int colour) {
  if (c <= 0) return false;
  mark_related_dols(e, c);
  search_dol(e, c, colour, 1, 0);
  // The answer sits in a shared engine field, so it must be taken before another search runs.
  return e.search_result == kSearchDies;
}

// The first component of the hane at a point other than x = 2 or 18, with its limit mark.
double hane_rule_g(const View& v, int de, int dO, bool at2, bool* limited) {
  GoEngine& e = v.e;
  *limited = false;
  // The cases go from many enemy liberties to few. When *limited comes back true, the caller cuts
  // the value to the enemy limit at [1, 1]. In the returns with a comma the flag is set first and
  // the number after the comma is the result.
  const int le = e.dol_face[de];
  const bool enemy_above = v.is_enemy(1, 2) || v.is_enemy(1, 3) || v.is_enemy(2, 2);
  if (e.dol_face[dO] < 2) return 0;
  if (le >= 5) {
    // A deduction that the second component of shape_hane may outweigh. At x = 2 it always becomes
    // 0 there, because a hogu_face below 3 also passes that branch's test for below 4.
    if (e.hogu_face[dO] < 3) return *limited = true, -100;
    if (enemy_above) return *limited = true, 100;
    return 400;
  }
  if (le == 4) {
    if (e.hogu_face[dO] < 3) return *limited = true, -100;
    if (!enemy_above) return *limited = true, 400;
    // x <= 15 keeps [3, 1] at 18 or less, so a point off the board cannot pass as empty and quiet.
    // The 500 is returned without the limit mark.
    if (v.x() <= 15 && v.is_enemy(1, 2) && v.is_enemy(2, 2) && v.empty(3, 1) && v.quiet8(3, 1)) return 500;
    return *limited = true, 100;
  }
  if (le == 3) {
    if (v.is_enemy(1, 2)) {
      if (v.is_own(2, 2)) return e.hogu_face[de] < 4 ? 600 : 200;
      if (v.is_enemy(2, 2)) return e.dol_dansu[de][0] == 0 ? 800 : 200;
      return v.s4(-v.own, 2, 2) >= 3 ? 100 : 700;
    }
    if (v.is_own(1, 2)) return 0;
    if (v.is_enemy(1, 3) || v.is_enemy(2, 2)) return 100;
    return *limited = true, 600;
  }
  if (at2) {
    if (e.hogu_face[de] < 3) return 0;
    return v.is_own(2, 2) ? 600 : 300;
  }
  // Two liberties or fewer remain here. A chain of three stones gives 400 unless an own stone on
  // [2, 2] fixes the value at 600.
  return v.is_own(2, 2) ? 600 : (e.dol_stones[de] + 1) * 100.0;
}

// The read of the hane at x = 18 (own stone at P, can the enemy chain be taken?).
double hane_read_18(const View& v, int px, int py, int de, int dO) {
  GoEngine& e = v.e;
  // The result is stored first so that recover runs on both outcomes; an early return here would
  // leave the trial stone on the board.
  fmake_do_twin(e, px, py, dO, v.own, kSlotTrial);
  const bool took = read_captured(e, de, v.own);
  recover(e, px, py, kSlotTrial);
  if (took) return 600;
  // Counted after recover, so without the trial stone. shape_hane calls this only for more than
  // two liberties, so whatever passes the tests for 5 and 4 below has exactly three.
  const int le = e.dol_face[de];
  const bool at = e.dol_dansu[de][0] >= 1;
  if (v.is_enemy(1, 2)) return at ? 200 : 100;
  if (le >= 5) return at ? 200 : 300;
  if (le == 4) return at ? 300 : 400;
  if (at) return 350;
  if (v.is_enemy(0, 3)) return 450;
  if (v.is_enemy(1, 3)) return 250;
  if (v.is_enemy(0, 4)) return 450;
  return 300;
}

// Shape 1 (or 5): the hane under the enemy stone. False when passed over.
bool shape_hane(const View& v, int px, int py, double* value, bool first_member_rule, bool read_rule_added) {
  GoEngine& e = v.e;
  const int de = v.chain(0, 2), dO = v.chain(-1, 2);
  const int x = v.x();
  const double lim_e = v.limit(false, 1, 1);
  // Here [-2, 1] is off the board, so there is no second component. Returning false makes
  // line2_eval go on to the next shape.
  if (x == 2) {
    if (e.dol_face[dO] < 2) return false;
    bool limited;
    double A = hane_rule_g(v, de, dO, true, &limited);
    if (e.dol_face[dO] < 3 || e.hogu_face[dO] < 4) A = std::max(A - 100, 0.0);
    if (limited) A = std::min(A, lim_e);
    *value = A;
    return true;
  }
  double A;
  if (x == 18) {
    A = e.dol_face[dO] < 2 ? 0.0 : e.dol_face[de] <= 2 ? 500.0 : hane_read_18(v, px, py, de, dO);
    if (read_rule_added) {
      // The read's value with the first component of the other points added, under that one's limit.
      bool limited;
      // If the rule sets the mark, the limit cuts the whole sum, read included: 600 from the read
      // plus 100 under a limit of 350 leaves 350.
      A += hane_rule_g(v, de, dO, false, &limited);
      if (limited) A = std::min(A, lim_e);
    }
  } else {
    bool limited;
    A = hane_rule_g(v, de, dO, false, &limited);
    if (limited) A = std::min(A, lim_e);
  }
  // The second component, limited by the own limit at [-2, 1].
  const double lim_o = v.limit(true, -2, 1);
  const bool own_near = v.is_own(-2, 2) || v.is_own(-2, 3) || v.is_own(-3, 2);
  const int lo = e.dol_face[dO];
  double B = 0;
  bool limited = false;
  if (e.hogu_face[de] < 2) {
    B = 0;
  } else if (lo >= 4) {
    // With four or more own liberties B stays 0 except in this one member's shape; the gain goes
    // into A, which the own limit does not touch. For A = 400, five liberties, hogu_face[de] of 3
    // and no own stone near, A becomes 800, and B brings the total to 1300 where the flag is set.
    if (first_member_rule) B = own_near ? 100 : 500;
    if (lo >= 5) {
      if (e.hogu_face[de] < 3) limited = true;
      else if (own_near) A += 100, limited = true;
      else A += 400;
    } else {
      // x >= 6 keeps [-4, 1] at 2 or more, so it is a real point on the board.
      if (e.hogu_face[de] < 3) limited = true;
      else if (!own_near) A += 400;
      else if (x >= 6 && v.is_own(-2, 2) && v.is_own(-3, 2) && v.empty(-4, 1) && v.quiet8(-4, 1)) A += 500;
      else A += 100, limited = true;
    }
  } else if (lo == 3) {
    limited = true;
    if (v.is_own(-2, 2)) {
      // At x = 3 the point [-3, 2] is off the board and reads as empty, but none of the x
      // conditions holds then, so B is 0.
      if (!v.empty(-3, 2)) B = e.dol_dansu[dO][0] >= 1 ? 100 : 0;
      else B = x == 18 || x == 4 || (x >= 5 && v.s4(v.own, -3, 2) >= 3) ? 100 : 0;
    } else if (v.is_enemy(-2, 2)) {
      B = 0;
    } else {
      B = v.is_own(-2, 3) || v.is_own(-3, 2) ? 100 : 500;
    }
  } else {
    limited = true;
    if (e.hogu_face[dO] >= 3) B = v.is_enemy(-3, 2) ? 600 : (e.dol_stones[dO] + 1) * 150.0;
    else B = x <= 4 && e.dol_dansu[dO][0] >= 1 ? 400 : 200;
  }
  // Only B is cut here; A has already had its own limit.
  if (limited) B = std::min(B, lim_o);
  *value = A + B;
  return true;
}

// Shape 2 (or 6): the descent under the own stone.
double shape_descent(const View& v, int px, int py) {
  GoEngine& e = v.e;
  const int de = v.chain(1, 2), dO = v.chain(0, 2);
  const int x = v.x();
  // The test in line2_eval lets x = 1 through, since [-1, 1] off the board reads as empty. The 0
  // still counts as a valued shape and ends the loop there.
  if (x == 1) return 0;
  const int le = e.dol_face[de], lo = e.dol_face[dO];
  double A;
  const double lim_e = v.limit(false, 2, 1);
  // A rates the enemy stone's side, B below the own side, and the two are added. The fixed figures
  // for x = 18 and 17 come first because [2, 1] or [3, 2] would be off the board.
  if (lo < 2 || !v.empty(2, 1)) A = 0;
  else if (x == 18) A = 50;
  else if (x == 17) A = le <= 3 && v.is_enemy(2, 2) ? 200 : 50;
  else if (le >= 4) A = v.is_enemy(3, 2) || v.is_enemy(2, 3) || v.is_enemy(2, 2) ? 50 : std::min(250.0, lim_e);
  else if (le == 3 && v.is_enemy(2, 2)) {
    // For three liberties and enemy stones on both [2, 2] and [3, 2] A is -100, so the sum can
    // fall below zero when B is 0.
    if (v.is_own(3, 2)) A = v.libs_at(3, 2) == 1 ? 50 : e.hogu_face[de] < 4 ? 500 : 250;
    else if (v.is_enemy(3, 2)) A = -100;
    else A = v.s4(-v.own, 3, 2) >= 3 ? 50 : 200;
  } else if (le == 3 && v.is_own(2, 2)) A = 0;
  else if (le == 3) A = v.is_enemy(2, 3) || v.is_enemy(3, 2) ? 50 : std::min(250.0, lim_e);
  else A = e.hogu_face[de] >= 3 ? 150 : 0;
  double B;
  const double lim_o = v.limit(true, -1, 1);
  if (le < 2) {
    B = 0;
  } else if (x == 2) {
    if (v.is_own(-1, 2) && lo >= 5) {
      B = 100;
    } else {
      // The question is turned round: the enemy stone goes on P, and if the own chain can then be
      // taken, playing there first is worth 600. Otherwise the value grows as own support gets
      // farther away, from 100 up to 400.
      fmake_do_twin(e, px, py, de, -v.own, kSlotTrial);
      const bool lost = read_captured(e, dO, -v.own);
      recover(e, px, py, kSlotTrial);
      if (lost) B = 600;
      else if (v.is_own(-1, 2)) B = 100;
      else if (v.is_own(-1, 3)) B = 200;
      else if (v.is_own(0, 3)) B = 250;
      else if (v.is_own(0, 4)) B = 350;
      else B = 400;
    }
  } else if (lo >= 4) {
    B = v.is_own(-2, 2) || v.is_own(-1, 3) || v.is_own(-1, 2) ? 100 : std::min(300.0, lim_o);
  } else if (lo == 3 && v.is_own(-1, 2)) {
    if (v.is_enemy(-2, 2)) B = v.libs_at(-2, 2) == 1 || e.hogu_face[dO] >= 4 ? 100 : 300;
    else if (v.is_own(-2, 2)) B = e.dol_dansu[dO][0] >= 1 ? 300 : 500;
    else B = 100;
  } else if (lo == 3 && v.is_enemy(-1, 2)) {
    B = 0;
  } else if (lo == 3) {
    B = v.is_own(-1, 3) || v.is_own(-2, 2) ? 100 : std::min(300.0, lim_o);
  } else {
    B = e.hogu_face[dO] >= 3 ? 300 : 0;
  }
  return A + B;
}

// boost(V): V + T while T is at most V, else 2V.
double boost(double V, double T) { return T <= V ? V + T : 2 * V; }

// The value after a read that left L liberties: boosted under a cap of 400 or 600, or, without
// a capture, capped at no_capture.
double read_tail(double V, int L, double T, double no_capture) {
  // The cap comes before the boost, so the result may exceed it. V = 900 and T = 150 give 550 for
  // L = 1 and 750 for L = 2; for L = 0 only no_capture bounds V.
  return L == 1 ? boost(std::min(V, 400.0), T) : L >= 2 ? boost(std::min(V, 600.0), T) : std::min(V, no_capture);
}

// Shape 3 (or 7): the block against the enemy first-line stone.
double shape_block(const View& v, int px, int py, MoveMap out) {
  GoEngine& e = v.e;
  const int de = v.chain(1, 1), dO = v.chain(0, 2);
  const int x = v.x();
  // Both stay 0 when the read is skipped or finds no capture. boost then returns a non-negative V
  // unchanged, so bo can be used without testing L.
  int L = 0;
  double T = 0;
  if (e.dol_face[dO] >= 2 && e.dol_face[de] <= 4) {
    fmake_do_twin(e, px, py, dO, v.own, kSlotTrial);
    // L and T are taken while the trial stone is still on P, so L is the enemy chain's liberty
    // count after the block.
    if (read_captured(e, de, v.own)) L = e.dol_face[de], T = capture_value(v, de, -v.own, 2);
    recover(e, px, py, kSlotTrial);
  }
  auto bo = [&](double V) { return boost(V, T); };
  auto tail = [&](double V) { return read_tail(V, L, T, 600.0); };
  const int lo = e.dol_face[dO];
  if (e.dol_face[de] < 2) return 0;
  if (x == 2) return v.is_own(-1, 2) && lo >= 5 ? bo(100) : bo(200);
  if (v.is_own(-2, 1)) return v.is_own(-1, 2) ? bo(150) : bo(std::min(v.limit(true, -1, 2), 300.0));
  if (lo >= 4) {
    const double V = v.limit(true, -1, 1);
    const bool near = v.is_own(-2, 2) || v.is_own(-1, 2) || (v.is_own(-1, 3) && v.libs_at(-1, 3) >= 3);
    if (!near) return tail(V);
    // x >= 5 keeps [-3, 1] on the board. A limit of 200 becomes 400 here, before the caps of tail.
    if (lo == 4 && x >= 5 && v.is_own(-1, 2) && v.is_own(-2, 2) && v.empty(-3, 1) && v.quiet8(-3, 1))
      return tail(1.5 * V + 100);
    const double c = std::min(V, 200.0);
    return L >= 1 ? bo(c) : c;
  }
  if (lo == 3) {
    const double M = v.limit(true, -1, 1);
    if (v.is_own(-1, 2) && v.is_enemy(-2, 2)) {
      if (v.libs_at(-2, 2) == 1) return L >= 1 ? bo(150) : 300;
      if (e.hogu_face[dO] >= 4) return L == 1 ? bo(300) : bo(600);
      // capture_value gives 50 only for a lone stone at x = 17 and at least 100 otherwise, so this
      // test lets just that case pass on to the raises below.
      if (L == 1 && T > 90) return 350;
      // The value moves to two points farther along while P itself gets 0. x >= 4 keeps [-3, 2] on
      // the board.
      if (x >= 4) {
        v.raise(out, -3, 2, L == 1 ? 100 : 500);
        v.raise(out, -2, 1, L == 1 ? 100 : 500);
      }
      return 0;
    }
    if (v.is_own(-1, 2) && v.is_own(-2, 2)) {
      if (e.dol_dansu[dO][0] >= 1) return L >= 1 ? bo(350) : 350;
      if (L == 1 && T > 90) return 600;
      if (x >= 5) {
        v.raise(out, -4, 2, 200);
        v.raise(out, -3, 1, 200);
      }
      return 0;
    }
    if (v.is_own(-1, 2)) {
      if (v.s4(v.own, -2, 2) >= 3) return bo(250);
      // Of the figures capture_value can give, 50 and 100 fail this test and 150 is the smallest
      // that passes.
      if (L == 1 && T > 130) return std::min(M, 200.0);
      if (L >= 1) v.raise(out, -2, 1, 100);
      if (L == 0) v.raise(out, -2, 2, 200);
      return 0;
    }
    if (v.is_enemy(-1, 2)) return 0;
    if (v.is_own(-1, 3) || v.is_own(-2, 2)) return L >= 1 ? bo(std::min(M, 100.0)) : std::min(M, 200.0);
    // Without a capture the limit may count up to 800 here, not the 600 that tail allows.
    return read_tail(M, L, T, 800.0);
  }
  if (e.hogu_face[dO] < 3) return 0;
  return bo(std::min(v.limit(true, -1, 1), 600.0));
}

// Shape 4 (or 8): the crawl along the own first-line stone under the enemy stone.
double shape_crawl(const View& v, int px, int py, MoveMap out) {
  GoEngine& e = v.e;
  const int de = v.chain(0, 2), dO = v.chain(1, 1);
  const int x = v.x();
  int L = 0;
  double T = 0;
  if (e.dol_face[de] >= 2 && e.dol_face[dO] <= 4) {
    int qx, qy;
    v.point(-1, 1, &qx, &qy);
    // The crawl is read with the enemy's answer on [-1, 1] already played. Both trial stones are
    // on the board at once, so they need different slots and are taken back in reverse order.
    fmake_do_twin(e, px, py, dO, v.own, kSlotTrial);
    const bool second = qx >= 1 && qx <= 19 && qy >= 1 && qy <= 19;
    if (second) fmake_do_twin(e, qx, qy, de, -v.own, kSlotTrialSeqFirst + 2);
    if (read_captured(e, dO, -v.own)) L = e.dol_face[dO], T = capture_value(v, dO, v.own, 3);
    if (second) recover(e, qx, qy, kSlotTrialSeqFirst + 2);
    recover(e, px, py, kSlotTrial);
  }
  auto bo = [&](double V) { return boost(V, T); };
  auto tail = [&](double V) { return read_tail(V, L, T, 800.0); };
  const int le = e.dol_face[de];
  if (e.dol_face[dO] < 2) return 0;
  if (x == 2) return v.is_enemy(-1, 2) && le >= 5 ? 100 : 200;
  if (v.is_enemy(-2, 1)) return v.is_enemy(-1, 2) ? bo(100) : bo(std::min(v.limit(false, -1, 2), 300.0));
  if (le >= 4) {
    // Only half the enemy limit counts against four or more liberties; with three liberties the
    // full limit is used further down. A limit of 300 gives V = 150, and the quiet case below
    // restores it to 2 * 150 + 100 = 400.
    const double V = 0.5 * v.limit(false, -1, 1);
    const bool near = v.is_enemy(-2, 2) || v.is_enemy(-1, 2) || (v.is_enemy(-1, 3) && v.libs_at(-1, 3) >= 3);
    if (!near) return tail(V);
    if (le == 4 && x >= 5 && v.is_enemy(-1, 2) && v.is_enemy(-2, 2) && v.empty(-3, 1) && v.quiet8(-3, 1))
      return tail(2 * V + 100);
    return L == 0 ? std::min(V, 300.0) : bo(std::min(V, 100.0));
  }
  if (le == 3) {
    if (v.is_enemy(-1, 2) && v.is_own(-2, 2)) {
      if (v.libs_at(-2, 2) == 1) return L >= 1 ? bo(100) : 300;
      const double V = L >= 1 ? bo(300) : 800;
      // The next crawl point gets the same figure, but unweighted: with a weight of 0.5, 800 is
      // stored there at most as 800 and at P as 400.
      v.raise(out, -1, 1, V);
      return V;
    }
    if (v.is_enemy(-1, 2) && v.is_enemy(-2, 2)) {
      if (e.dol_dansu[de][0] >= 1) return L >= 1 ? bo(350) : 350;
      return bo(std::min(2 * v.limit(false, -2, 1), 600.0));
    }
    if (v.is_enemy(-1, 2)) {
      if (v.s4(-v.own, -2, 2) >= 3) return L >= 1 ? 200 : 400;
      return L == 1 ? bo(200) : 400;
    }
    if (v.is_own(-1, 2)) return 0;
    const double V = v.limit(false, -1, 1);
    if (v.is_enemy(-1, 3) || v.is_enemy(-2, 2))
      return L == 1 ? bo(std::min(V, 150.0)) : L >= 2 ? bo(std::min(V, 200.0)) : std::min(V, 400.0);
    return tail(V);
  }
  if (e.hogu_face[de] < 3) return 0;
  return bo(400);
}

// Whether the shape's two chains are safe enough to be valued.
bool chains_ok(const GoEngine& e, int de, int dO) {
  // The chain numbers are tested first, so the tables are never indexed for a missing chain. The
  // own chain's group must clear a higher bar than the enemy's, 0.2 against 0.1.
  return de > 0 && dO > 0 && e.mal_ptr(e.mal_dol[de])->saf > 0.1f && e.mal_ptr(e.mal_dol[dO])->saf > 0.2f &&
         e.dol_status[de] >= 3 && e.dol_status[dO] >= 3;
}

bool line2_eval(GoEngine& e, Member m, int x, int y, MoveMap out, const MoveMap limit_black, const MoveMap limit_white,
                float weight) {
  const int along = m == Member::kY1 || m == Member::kY19 ? x : y;
  const bool on_edge = m == Member::kY1 ? y == 1 : m == Member::kY19 ? y == 19 : m == Member::kX1 ? x == 1 : x == 19;
  if (!on_edge || along < 1 || along > 19) return false;
  const int own = e.cur_side;
  const int (*lim_own)[20] = own == 1 ? limit_black : limit_white;
  const int (*lim_enemy)[20] = own == 1 ? limit_white : limit_black;
  // Shapes 0 to 3 look towards growing along coordinates, 4 to 7 towards shrinking ones. The first
  // that fits decides, so their order is a priority, and changing it changes values.
  for (int shape = 0; shape < 8; ++shape) {
    const View v{e, m, along, shape < 4 ? 1 : -1, lim_own, lim_enemy, own};
    const int kind = shape % 4;
    const int xx = v.x();
    double value = 0;
    bool applies = false;
    if (kind == 0) {
      // At 19 the point [1, 1] is off the board and would read as empty, hence the bound. x = 1
      // needs none, because no own stone can be found on [-1, 2].
      if (xx > 18 || !v.is_enemy(0, 2) || !v.is_own(-1, 2) || !v.empty(-1, 1) || !v.empty(0, 1) || !v.empty(1, 1))
        continue;
      if (!chains_ok(e, v.chain(0, 2), v.chain(-1, 2))) continue;
      applies = shape_hane(v, x, y, &value, m == Member::kY1 && shape == 0, m == Member::kY19 && shape == 4);
    } else if (kind == 1) {
      if (!v.is_enemy(1, 2) || !v.is_own(0, 2) || !v.empty(-1, 1) || !v.empty(0, 1) || !v.empty(1, 1)) continue;
      if (!chains_ok(e, v.chain(1, 2), v.chain(0, 2))) continue;
      value = shape_descent(v, x, y);
      applies = true;
    } else if (kind == 2) {
      // x = 1 is shut out because [-1, 1] would be off the board and pass as empty.
      if (xx > 18 || xx == 1 || !v.is_enemy(1, 1) || !v.is_own(0, 2) || !v.empty(-1, 1) || !v.empty(0, 1)) continue;
      if (!chains_ok(e, v.chain(1, 1), v.chain(0, 2))) continue;
      value = shape_block(v, x, y, out);
      applies = true;
    } else {
      if (xx > 18 || xx == 1 || !v.is_enemy(0, 2) || !v.is_own(1, 1) || !v.empty(-1, 1) || !v.empty(0, 1)) continue;
      if (!chains_ok(e, v.chain(0, 2), v.chain(1, 1))) continue;
      value = shape_crawl(v, x, y, out);
      applies = true;
    }
    if (!applies) continue;
    const double product = value * weight;
    // A value of 550 with weight 0.5 stores 275 unless the map already holds more. The result is
    // true either way: it tells that a shape was valued, not that the map changed.
    if (out[x][y] <= product) out[x][y] = static_cast<int>(product);
    return true;
  }
  // On false the map is untouched, since raise is called only in shapes that end with true.
  return false;
}

}  // namespace

// Takes points with y = 1 only and values them for cur_side; any other point gives false. Only
// this member adds the 500 or 100 to an unmirrored hane with four or more own liberties.
bool edge_line2_eval_y1(GoEngine& e, int x, int y, MoveMap out, const MoveMap limit_black, const MoveMap limit_white,
                        float weight) {
  return line2_eval(e, Member::kY1, x, y, out, limit_black, limit_white, weight);
}

// Takes points with y = 19. Only here does the mirrored hane at board x = 2, which the rules see
// as 18, add the rule value to the read.
bool edge_line2_eval_y19(GoEngine& e, int x, int y, MoveMap out, const MoveMap limit_black, const MoveMap limit_white,
                         float weight) {
  return line2_eval(e, Member::kY19, x, y, out, limit_black, limit_white, weight);
}

// Takes points with x = 1; y is the along coordinate, and neither of the two special hane rules
// applies.
bool edge_line2_eval_x1(GoEngine& e, int x, int y, MoveMap out, const MoveMap limit_black, const MoveMap limit_white,
                        float weight) {
  return line2_eval(e, Member::kX1, x, y, out, limit_black, limit_white, weight);
}

bool edge_line2_eval_x19(GoEngine& e, int x, int y, MoveMap out, const MoveMap limit_black, const MoveMap limit_white,
                         float weight) {
  return line2_eval(e, Member::kX19, x, y, out, limit_black, limit_white, weight);
}

}  // namespace tavik
