/*
 * Reads whether a follow-up settles the cut at window cell 54 between chains A and B, and records
 * the values of follow-up moves in the caller's map. cut_followup checks the preconditions, packs
 * the window and chain counts into a Followup and runs just one of its four cases, chosen by the
 * stones near the cut. The cases try extensions through giaskly and take a grade from
 * enemy_effect, which leads to settled, not settled or an answer recorded at 64 or 63.
 * record_cut_move is a separate entry that values extensions of short chains beside a point. The
 * board queries share the engine's found list, so its contents last only until the next query.
 */
#include "shapes/cut_followup.h"

#include <cstdlib>

#include "board/queries.h"
#include "board/trace.h"
#include "board/trial.h"
#include "links/cut_tests.h"
#include "links/pair_links.h"
#include "shapes/liberty_extensions.h"
#include "shapes/point_copy.h"
#include "shapes/recorders.h"

namespace tavik {

namespace {

// Chains found around one point; the points around it never give more.
constexpr int kNearDolCap = 40;

bool on_board(int x, int y) { return x >= 1 && x <= 19 && y >= 1 && y <= 19; }

// Whether (px,py) lies in the 3x3 square around (x,y).
bool in_square(int px, int py, int x, int y) { return std::abs(px - x) <= 1 && std::abs(py - y) <= 1; }

// The cells and shorthands of one follow-up reading.
struct Followup {
  GoEngine& e;
  int (*M)[20];  // the caller's map
  const ShapeWindow& w;
  const int* p1;
  const int* p3;
  const int* p4;
  int A, B, o, en;
  float v;
  // The dol_face counts of A and B, read once at construction; cut_followup rejects counts below
  // 3, so "< 4" in the cases means exactly 3.
  int lA, lB;

  int P(int k) const { return w.pan[k]; }
  bool off(int k) const { return w.pan[k] < -10; }
  // An empty or off-board cell gives 0, so a test such as L(74) >= 3 fails there without a chain
  // lookup.
  int L(int k) const { return (w.pan[k] == 1 || w.pan[k] == -1) ? e.dol_face[w.dol[k]] : 0; }
  int G(int D) const { return giaskly(e, w.x[54], w.y[54], D, o, M, v); }
  void R(int k, float f) const { record_move_value(e, v, w.x[k], w.y[k], M, f); }
  int S3(int k, int col) const {
    return on_board(w.x[k], w.y[k]) ? count_safe_square3(e, w.x[k], w.y[k], col) : 0;
  }
  int T(int k) const { return count_empty_triangles(e, w.x[k], w.y[k], o); }
  // Grades run from 0 to 4: in the cases 0 tends to settle, 2 does not, 3 points to an answer at
  // 64 and 4 to one at 63.
  int K() const { return enemy_effect(e, w.x[64], w.y[64], w.x[55], w.y[55], A, B, o); }

  // Both extensions.
  bool X2() const { return G(A) + G(B) > 0; }
  // The extension of the one weak side.
  bool X3() const {
    if (lA == 3 && lB > 3) return G(A) > 0;
    if (lA > 3 && lB == 3) return G(B) > 0;
    return false;
  }
  // The final pair test of K = 1.
  bool Y() const {
    int ga = 0;
    if (lA == 3) {
      ga = G(A);
      if (ga > 0) return true;
    }
    if (G(B) + ga != 0) return false;
    if (S3(64, en) < 1) return true;
    R(64, 1.0f);
    return true;
  }
  // The enemy's cutting answers at 64 and 63 once K is known.
  bool answer_at_64(bool gate) const {
    if (gate) return false;
    R(64, 1.0f);
    return true;
  }

  bool case1() const {
    if (P(64) == o) return true;
    if (P(64) == en) return false;
    // A failed extension does not end the case; control falls through to the grade from K.
    if (off(52) && p4[64] == 0) {
      if (X2()) return true;
    } else if (off(52) && p4[54] == 0 && P(74) == en && L(74) >= 3) {
      R(64, 1.15f);
      return true;
    } else if (off(51) && p4[64] == 0) {
      // Reached only with 52 on the board, since off(52) with p4[64] zero took the first branch.
      if (lA > 3 && lB > 3 ? X2() : X3()) return true;
    }
    switch (K()) {
      case 0:
        return true;
      case 1:
        if (G(A) + G(B) != 0) return true;
        if (S3(64, en) < 1) return false;
        R(64, 1.0f);
        return true;
      case 3:
        R(64, 1.0f);
        return true;
      case 4:
        R(63, 1.0f);
        return true;
      default:
        return false;
    }
  }

  bool case2() const {
    if (P(64) == o) return true;
    if (P(64) == en) return false;
    if (off(52) && p4[64] == 0) {
      if (X2()) return true;
    } else if (off(52) && p4[54] == 0 && P(74) == en && L(74) >= 3) {
      R(64, 1.15f);  // the enemy-effect part still decides
    } else if (off(51) && p4[64] == 0) {
      if (lA > 3 && lB > 3 ? X2() : X3()) return true;
    }
    int k = K();
    // A solid enemy stone on 43 worsens a good grade by one: 0 becomes 1 and goes on to Y, 1
    // becomes 2 and fails.
    if (P(43) == en && L(43) >= 3 && k < 2) ++k;
    if (lA < 4 && lB < 4 && k > 2) return false;
    if (k == 3) return answer_at_64(P(43) == en || T(64) > 0 || S3(64, en) == 0);
    if (k == 4) {
      if (P(43) == en || P(63) != 0 || lA < 4 || S3(63, en) == 0) return false;
      R(63, 1.0f);
      return true;
    }
    if (k == 0) return true;
    if (k == 1) return Y();
    return false;
  }

  bool case3() const {
    if (P(64) == o) return true;
    if (P(64) == en) return false;
    if (off(51) && p4[64] == 0 && p3[44] == 0)
      if (lA >= 4 && lB >= 4 ? X2() : X3()) return true;
    if ((P(44) == en && L(44) >= 3) || (P(34) == en && L(34) >= 3)) return false;
    int k = K();
    // With both chains at 3, grades above 2 fail at once and 0 drops to 1, so the pair must still
    // pass Y.
    if (lA < 4 && lB < 4) {
      if (k > 2) return false;
      if (k == 0) k = 1;
    }
    if (k == 3) return answer_at_64(T(64) > 0 || S3(64, en) == 0);
    if (k == 4) {
      if (P(63) != 0 || lA < 4 || S3(63, en) == 0) return false;
      R(63, 1.0f);
      return true;
    }
    if (k == 0) return true;
    if (k == 1) return Y();
    return false;
  }

  bool case4() const {
    if (p1[44] != 0 || p1[64] != 0 || p3[54] > 0) return false;
    if (off(51) && p4[64] == 0 && p4[44] == 0) {
      // False only when both hogu_face values are below 5; one chain at 5 or more is enough.
      const bool both_open = !(e.hogu_face[A] < 5 && e.hogu_face[B] < 5);
      if (lA >= 4 && lB >= 4 && both_open) {
        if (X2()) return true;
      } else if (lA == 3 && lB >= 5) {
        if (G(A) > 0) return true;
      } else if (lA >= 5 && lB == 3) {
        if (G(B) > 0) return true;
      }
    }
    if ((P(44) == en && L(44) >= 3) || (P(64) == en && L(64) >= 3) || (P(53) == en && L(53) >= 3)) return false;
    int k = K();
    if (lA < 4 && lB < 4) return false;
    // One chain at 3 is not settled outright: 0 becomes 1, so the force map and an extension must
    // confirm it.
    if ((lA < 4) != (lB < 4) && k == 0) k = 1;
    if (k == 1) {
      // Multiplying by o turns the signed map to the own side's view: with o = -1, a value of -0.5
      // counts as 0.5 and passes 0.4.
      const bool held = on_board(w.x[43], w.y[43]) &&
                        static_cast<float>(o) * e.force_map[w.x[43]][w.y[43]] >= 0.4f &&
                        static_cast<float>(o) * e.force_map[w.x[63]][w.y[63]] >= 0.4f;
      if (held) {
        if (lA == 3) return G(A) > 0;
        if (lB == 3) return G(B) > 0;
        return G(A) + G(B) != 0;
      }
      k = 2;
    }
    if (k == 3) return answer_at_64(T(64) > 0 || S3(64, en) == 0 || S3(43, en) > 0);
    if (k == 4) {
      if (P(63) == 0 && lA >= 4 && S3(63, en) != 0 && S3(43, en) < 1) {
        R(63, 1.0f);
        return true;
      }
      k = 2;
    }
    // A 0 left here means both chains have at least 4, as the shorter pairs returned or were
    // regraded above.
    return k == 0;
  }
};

}  // namespace

// Whether a follow-up settles the cut of A and B; raises the follow-up flag.
bool cut_followup(GoEngine& e, MoveMap M, const ShapeWindow& w, const int* p1, const int* p3, const int* p4, int E,
                  int A, int B, int o, float v) {
  // Raised before any test, so the flag is set even when the answer is false.
  e.cut_followup_flag = 1;
  if (E == 0 || e.dol_face[E] < 5) return false;
  if (w.pan[53] < -10 || w.pan[85] < -10) return false;
  const Followup f{e, M, w, p1, p3, p4, A, B, o, -o, v, e.dol_face[A], e.dol_face[B]};
  if (f.lA < 3 || f.lB < 3) return false;
  if (w.pan[65] != o || w.pan[45] != o || w.pan[56] != -o || w.pan[54] != 0) return false;
  // The order matters: case4 takes whatever the three more specific shapes leave over.
  if (w.pan[44] == o) return f.case1();
  if (w.pan[34] == o && w.pan[44] == 0) return f.case2();
  if (w.pan[43] == o && p1[44] == 2) return f.case3();
  return f.case4();
}

// The extensions of the own short chains beside the cut point.
void record_cut_move(GoEngine& e, int x, int y, int c, MoveMap M, float v) {
  e.found_count = 0;
  side_dol_cross(e, c, x, y);
  // Copied out because the side_dol_diag call in the loop refills the found list.
  int dols[kNearDolCap];
  int nd = 0;
  for (int k = 1; k <= e.found_count && nd < kNearDolCap; ++k) dols[nd++] = e.found_list[k];
  for (int i = 0; i < nd; ++i) {
    const int D = dols[i];
    const int libs = e.dol_face[D];
    if (libs != 2 && libs != 3) continue;
    const int a0 = make_face1(e, c, x, y);
    find_dol_free_side_point(e, D, 3);
    int lx[kPointListCap];
    int ly[kPointListCap];
    const int n = copy_point_list(e, lx, ly);
    for (int k = 1; k <= n; ++k) {
      const int px = lx[k], py = ly[k];
      if (px == x && py == y) continue;
      // Points outside the 3x3 square pass at once; nearer ones need a safe-square count of at
      // least 1 or the trial below.
      bool accepted = !in_square(px, py, x, y) || count_safe_square3(e, px, py, -c) >= 1;
      if (!accepted) {
        // The trial stone must stand while the links are read: the extension passes if another own
        // chain around (x,y) then links to D at 0.95 or more.
        fmake_do(e, px, py, D, c, 26);
        e.found_count = 0;
        side_dol_diag(e, c, x, y);
        for (int j = 1; j <= e.found_count && !accepted; ++j)
          accepted = e.found_list[j] != D && dol_pair_link_edge(e, e.found_list[j], D) >= 0.95f;
        // Undone before the accepted test, so the board is restored whether or not the point
        // passes.
        recover(e, px, py, 26);
      }
      if (!accepted) continue;
      const int a1 = make_face1(e, c, px, py);
      const float tL = e.trial_move_value[px][py];
      const float tP = e.trial_move_value[x][y];
      float wv = 0.0f;
      float add_low = 0.0f, add_high = 0.0f;
      if (libs == 2) {
        if (a1 < 4) continue;
        wv = a0 < 4 ? 1.2f * v : 0.85f * v;
        add_low = 3.0f;
        add_high = 5.0f;
      } else {
        if (a1 < 5) continue;
        wv = a0 < 5 ? v : 0.75f * v;
        add_low = 5.0f;
        add_high = 8.0f;
      }
      // The addend softens the ratio of trial values. With libs 2, tL = 1 and tP = 5 give (1 + 3)
      // / (5 + 3) = 0.5, while tL = 7 and tP = 1 give (7 + 5) / (1 + 5) = 2.
      const float add = tL < tP ? add_low : add_high;
      // A point without trial value on either side keeps the plain weight.
      const float r = tP + add != 0.0f ? (tL + add) / (tP + add) : 1.0f;
      const float val = r * wv;
      // Only raises an entry, so the best value over several chains stays; the fraction is cut off
      // on storing.
      if (val > static_cast<float>(M[px][py])) M[px][py] = static_cast<int>(val);
    }
  }
}

// The liberty-gaining extensions of D away from (x,y).
int giaskly(GoEngine& e, int x, int y, int D, int c, MoveMap M, float v) {
  if (e.dol_face[D] >= 6) return 0;
  // A colour mismatch is only traced; the recording still goes ahead.
  if (e.color_of_dol[D] != c) debug_trace("error in giaskly");
  return record_liberty_extensions(
      e, D, c, v, M, 1.2f, [&](int px, int py) { return in_square(px, py, x, y) || !inner_point(px, py); },
      [](const ExtensionShape& s) {
        // For n = 4 with ok set and et = 0, nf = 6 gives 1.17 here, while nf = 5 needs ne >= 1 and
        // gives 1.25 below.
        if (s.nf >= s.n + 2 && s.ok) return s.et >= 1 ? 1.0f : (s.n <= 3 ? 1.3f : (s.n == 4 ? 1.17f : 1.1f));
        if (s.nf == s.n + 1 && s.ne >= 1 && s.ok)
          return s.et >= 1 ? 1.0f : (s.n <= 3 ? 1.3f : (s.n == 4 ? 1.25f : 1.2f));
        return 0.0f;
      });
}

// The enemy's hold around (x1,y1) after c's cut at (x2,y2).
int enemy_effect(GoEngine& e, int x1, int y1, int x2, int y2, int A, int B, int c) {
  if (e.pan[x2][y2] != 0) debug_trace("error in enemy_effect");
  e.found_count = 0;
  side_dol_diag(e, -c, x1, y1);
  const int k1 = e.found_count;
  const int kept = e.pan[x2][y2];
  // Only the pan cell changes, just for the next query, and is put back at once; chain records are
  // not updated for this stone.
  e.pan[x2][y2] = c;
  // The found count is not reset, so k2 includes the k1 chains and k2 == 0 implies k1 == 0.
  side_dol_jump_diag(e, -c, x1, y1);
  e.pan[x2][y2] = kept;
  const int k2 = e.found_count;
  float s = 0.0f, d = 0.0f;
  for (int k = 1; k <= e.found_count; ++k) {
    const int f = e.found_list[k];
    if (e.mal_ptr(e.mal_dol[f])->saf > s) s = e.mal_ptr(e.mal_dol[f])->saf;
    if (e.dol_ptr(f)->safety > d) d = e.dol_ptr(f)->safety;
  }
  const int lA = e.dol_face[A], lB = e.dol_face[B];
  if (k2 == 0) return 1;
  if (k1 >= 1 && lA <= 3 && lB <= 3) return 3;
  // The limits widen as the enemy is farther off or both chains are longer: s = 0.02 and d = 0.6
  // fail with counts 3 and 5 but pass with 4 and 4.
  float s0 = 0.01f, d0 = 0.65f;
  if (k1 == 0) {
    s0 = 0.05f;
    d0 = 0.75f;
  } else if (lA >= 4 && lB >= 4) {
    s0 = 0.03f;
    d0 = 0.7f;
  }
  const float sa = e.mal_ptr(e.mal_dol[A])->saf, sb = e.mal_ptr(e.mal_dol[B])->saf;
  const float da = e.dol_ptr(A)->safety, db = e.dol_ptr(B)->safety;
  if (s < s0 && d < d0) {
    // With strong groups, chain safeties of 0.95 give 0 and of 0.85 give 1; anything weaker goes
    // on to the tests below.
    if (sa > 0.7f && sb > 0.7f && da > 0.9f && db > 0.9f) return 0;
    if (sa > 0.7f && sb > 0.7f && da > 0.8f && db > 0.8f) return 1;
  }
  if (k1 == 0 && count_safe_square3(e, x1, y1, c) >= 3) return 1;
  if (s > 0.1f) return k1 >= 1 ? 3 : 4;
  if (k1 == 0) return 2;
  if (s <= 0.05f || d <= 0.75f) return 2;
  // Reached only with k1 >= 1, s above 0.05 up to 0.1 and d above 0.75, where one weaker own chain
  // tips the grade to 3.
  if (da < 0.85f || db < 0.85f) return 3;
  return 2;
}

}  // namespace tavik
