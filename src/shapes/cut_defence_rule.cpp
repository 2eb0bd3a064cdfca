// The cut-defending shapes of the W1 rules: at an empty centre between two
// own chains, with an enemy stone pushing in beside it, the own move at the
// centre that keeps the chains from being cut, by how far the centre stands
// from the edge.
#include "board/board.h"
#include "board/queries.h"
#include "links/cut_tests.h"
#include "shapes/cut_followup.h"
#include "shapes/cut_notation.h"
#include "shapes/cut_rules.h"
#include "shapes/recorders.h"
#include "tactics/hogu_face.h"

namespace tavik {

namespace {

// One object handles one window and keeps the map and both colours for all the shapes. The shape
// methods first turn away positions where the chains hold or the cut is no threat, then pass a
// point, the two chains and a weight to CV or CE. The order of their tests matters, since later
// lines rely on what earlier returns have ruled out.
struct CutDefences : CutNotation {
  float LF(int A, int B) const { return static_cast<float>(link_factor(e, A, B)); }

  // Own chains on 65 and 45 on both sides of the centre, the enemy on 56.
  void across() {
    const int A = D(65), B = D(45);
    if (P(56) != en) return;
    if (P(54) == en || EC(54) >= 1) return CV(55, A, B, 1.4f);
    if (P(54) == o) {
      // An own stone on 54 already touches the centre and the cells 64 and 44 that lead to the
      // outer chains. The centre becomes the needed joint only when an enemy stone blocks one of
      // those two.
      if (!((P(64) == en && ST(64) == 4) || (P(44) == en && ST(44) == 4))) return;
      return CV(55, A, B, 1.0f);
    }
    if ((L(65) == 2 && P(64) != o) || (L(45) == 2 && P(44) != o)) return CV(55, A, B, 1.0f);
    if (L(56) <= 2) return capture_pusher();
    CutRead read = read_cut_exchange(*this, en, true);
    // A position that looks solid behind the centre lowers the value read, and more so if both
    // chains are already in one group: 50 becomes 40, then 34. The group numbers are compared only
    // after both chains pass real().
    if (P(53) == o && E8(54) == 0) {
      read.value *= 0.8f;
      if (real(A) && real(B) && e.mal_dol[A] == e.mal_dol[B]) read.value *= 0.85f;
    }
    if (read.works) {
      // The centre is recorded here only if the follow-up has not dealt with the shape itself. The
      // flag is cleared in both cases, so it does not carry over into the next shape.
      if (!cut_followup(e, map, *w, planes.p1, planes.p3, planes.p4, D(56), A, B, o, read.value))
        record_move_value(e, read.value, X(55), Y(55), map, 1.0f);
      e.cut_followup_flag = 0;
      return;
    }
    bool ended = false;
    // Reached only when the exchange did not work. The higher the score, the lower the weight,
    // from 1.0 at 2 or less to 0.4 at 6 and 7, and from 8 on nothing is recorded.
    const int k = cut_score(*this, en, 2, &ended);
    if (ended || k >= 8) return;
    const float wt = k >= 6 ? 0.4f : k == 5 ? 0.55f : k == 4 ? 0.7f : k == 3 ? 0.85f : 1.0f;
    CV(55, A, B, wt);
  }

  // A pushing stone short of liberties but safe: its capture is the defence.
  void capture_pusher() {
    const int d = D(56);
    if (!(ST(56) == 4 && find1hoguface(e, d, 6) >= 4)) return;
    // A group number outside the valid range counts as safety 0, which makes the value 0. From 0.2
    // on the safety counts in full: a chain worth 20 in a group at 0.1 gives 2 * 20 * 0.5 = 20.
    const int m = e.mal_dol[d];
    const float g = m >= 1 && m <= kMalLast ? e.mal_ptr(m)->saf : 0.0f;
    const float f = g >= 0.2f ? 1.0f : 5.0f * g;
    const float v = 2.0f * e.dol_value[d] * f;
    // Raises the cell of the pushing stone itself, not the centre, and writes to the map without
    // the recorders.
    int& cell = map[X(56)][Y(56)];
    if (static_cast<float>(cell) < v) cell = static_cast<int>(v);
  }

  // Own chains on 65 and 46, the enemy on 56 or about to play there.
  void hanging() {
    const int A = D(65), B = D(46);
    if (P(56) == o) return;
    // The enemy has not pushed in yet. If the push would work, the own stone goes to 56 itself
    // when the chain on 65 has room, otherwise back to the centre.
    if (P(56) == 0) {
      if (!(P(66) == en && T(55, 56, 65, en))) return;
      if (L(65) >= 3 && H(65) >= 4) return CE(56, A, B, 1.1f);
      return CE(55, A, B, 1.2f);
    }
    if (P(45) == en && L(45) >= 3 && H(56) > H(46)) return;
    // Past this line an own stone stands on 54 and L(65) is at least 3; the cases below count on
    // both.
    if (L(65) <= 2 || P(54) != o) return CE(55, A, B, 1.3f);
    if (P(44) == o) {
      if (OC(45) == 2 || L(46) != 2 || P(36) == o) return;
      return CE(55, A, B, 1.3f);
    }
    if (L(46) <= 2 || L(54) <= 2) return CE(55, A, B, 1.3f);
    if (OC(64) == 2) {
      if ((OC(44) < 1 && L(56) < 4 && T(45, 55, 56, o)) || OC(44) >= 1) {
        if (!T(45, 55, 46, en)) return;
        return CE(55, A, B, 1.3f);
      }
      if (O4(45) < 2) return CV(55, A, B, 1.3f);
      if (E4(44) < 1) return;
      return CV(55, A, B, 1.3f);
    }
    // OC(64) is not 2 from here on, so the side of 44 decides.
    if (OC(44) >= 1) {
      if (T(45, 55, 46, en)) return CE(55, A, B, 1.3f);
      if (E4(64) < 1 && L(65) >= 4) {
        if (T(55, 45, 56, o)) return;
        return CV(55, A, B, L(46) < 4 ? 1.3f : H(56) < 4 ? 0.7f : 1.0f);
      }
      return CV(55, A, B, 1.3f);
    }
    if (L(56) <= 2) return;
    if (L(65) < 4 && L(54) < 4) return CE(55, A, B, 1.3f);
    // Shared ending of two cases below: the weight is 1.3 when the test at 45 succeeds and 0.8
    // when it does not.
    const auto closing = [&] {
      if (T(45, 55, 46, en)) return CE(55, A, B, 1.3f);
      CV(55, A, B, 0.8f);
    };
    // Smaller counts have returned above, so this is the case of L(56) at 4 or more, and the code
    // after it handles exactly 3.
    if (L(56) != 3) {
      if ((H(46) <= 3 && O4(45) < 2) || P(35) == en) return closing();
      if (E4(64) < 1 && E4(44) < 1 && L(65) > 3 && L(54) > 3) {
        if (!(H(46) > 4 || O4(45) > 1)) CV(55, A, B, 0.8f);
        return CV(55, A, B, 0.8f);
      }
      return CV(55, A, B, 1.3f);
    }
    if (H(46) <= 3 && O4(45) < 2) return closing();
    if (L(65) > 3 && L(54) > 3 && T(45, 55, 56, o)) return;
    CV(55, A, B, 0.8f);
  }

  // Own chains on 65 and 35, weighted by how loosely they are linked.
  void wide() {
    const int A = D(65), B = D(35);
    // The link factor is taken once and weights every record of this shape, so the looseness of
    // the link scales whichever case is reached.
    const float wt = LF(A, B);
    if (P(56) == o) {
      if (L(56) != 1) return;
      return CE(55, A, B, wt);
    }
    if (P(56) == en) {
      if (P(54) == o) {
        if (L(54) >= 3) return;
        if (P(44) == en) return CE(55, A, B, wt);
        return CV(55, A, B, wt);
      }
      if (P(44) == en || P(45) == en) return;
      if (P(54) == en) return CE(55, A, B, wt);
      if (E8(54) == 0 && L(65) >= 3) {
        if (OC(64) >= 2 || ((OC(64) >= 1 || L(65) >= 5) && on(52))) return;
        CV(55, A, B, wt);
      }
      return CE(55, A, B, wt);
    }
    if (EC(56) >= 1) {
      if (P(44) == en || P(45) == en) return;
      if (E8(54) == 0 && L(65) >= 3 && (OC(64) >= 1 || L(65) >= 4)) return;
      return CE(55, A, B, wt);
    }
    // Cell 56 is empty here and EC(56) is below 1. Without an enemy stone on 66 the threat must
    // come from 57 or 67, and it counts three quarters.
    if (P(66) != en) {
      if (!(E8(55) == 0 && O8(55) == 1 && (P(57) == en || P(67) == en) && E8(54) >= 1)) return;
      return CE(55, A, B, wt * 0.75f);
    }
    if (L(66) == 1) return;
    if (L(65) < 3 && P(64) != o && P(54) != o) return CE(55, A, B, wt);
    // What remains is narrow: L(66) at least 3, L(65) at most 3, and no own stone on 64 or 54.
    if (L(66) == 2 || L(65) > 3 || P(64) == o || P(54) == o || OC(64) != 0) return;
    CE(55, A, B, wt);
  }

  // Own chains on 65 and 36, a knight's move apart.
  void knight() {
    const int A = D(65), B = D(36);
    // An enemy stone already in the gap between the chains ends the shape, so the rest may take 45
    // and 46 as free of the enemy.
    if (P(45) == en || P(46) == en) return;
    if (P(56) == o) {
      if (L(56) != 1) return;
      return CE(55, A, B, 1.0f);
    }
    if (P(56) == en) {
      if (P(44) == en) return;
      if (P(54) == o) {
        if (L(54) >= 3 && P(44) == o && P(35) != en) return;
      } else if (P(44) == o) {
        if (OC(64) != 0 || (E4(64) < 1 && L(65) > 3)) return;
        return CV(55, A, B, 0.7f);
      }
      return CE(55, A, B, 1.0f);
    }
    if (EC(56) >= 1) {
      if (P(44) == en) return;
      if (L(65) >= 3 && (P(54) == o || (E4(55) == 0 && P(44) == o && (OC(64) >= 1 || L(65) >= 4)))) return;
      return CE(55, A, B, 1.0f);
    }
    // With the enemy still two cells away the weight falls to 0.5, and the last case here records
    // 56 instead of the centre.
    if (P(66) != en) {
      if (!(E8(55) == 0 && O8(55) == 1)) return;
      if ((P(57) == en || P(67) == en) && E8(54) >= 1) return CE(55, A, B, 0.5f);
      if (!(P(57) == en && O8(56) == 1)) return;
      return CE(56, A, B, 0.5f);
    }
    if (L(66) == 1 || (P(54) == o && L(65) >= 3)) return;
    if (T(55, 56, 65, en)) return CE(55, A, B, 1.0f);
    if (L(66) == 2) return;
    // The race between 66 and 65 decides: 4 against 3 gives 1.0, equal counts give 0.5 unless the
    // test makes it 1.0, and fewer on 66 gives nothing.
    if (L(66) > L(65)) return CV(55, A, B, 1.0f);
    if (L(66) != L(65)) return;
    if (T(55, 56, 56, en)) return CE(55, A, B, 1.0f);
    CV(55, A, B, 0.5f);
  }

  // The nearer own chain on 66.
  void far() {
    const int A = D(66);
    // The second chain is looked for on 46, 44, 34, 35 and 36 in this order, and the first one
    // found settles the shape even if nothing is recorded. Only with none of them does the search
    // go on to distant(). An own stone on 45 ends it at once.
    if (P(45) == o) return;
    if (P(46) == o) {
      if (P(56) != en) return;
      return CE(55, A, D(46), 1.5f);
    }
    if (P(44) == o) {
      const int B = D(44);
      float wt = LF(A, B);
      // The rise of a fifth for an empty 56 matters only with an enemy stone on 46, as the next
      // line turns away the other empty cases.
      if (P(56) == 0) wt *= 1.2f;
      if (P(56) != en && !(P(46) == en && P(56) == 0 && P(45) != o)) return;
      if (P(54) == o || count_empty_triangles(e, X(55), Y(55), o) >= 1) return;
      if (P(64) == o && P(54) != en && P(65) != en) return CV(55, A, B, wt);
      return CE(55, A, B, wt);
    }
    if (P(34) == o) {
      const int B = D(34);
      if (P(56) != en && !(P(46) == en && P(56) == 0 && P(45) == 0)) return;
      if ((E8(55) >= 2 && O8(55) == 1) || P(44) == en || P(45) == en) return;
      if (P(54) != o) return CE(55, A, B, 1.0f);
      if (L(66) < 4 && P(65) == 0 && P(56) == en && T(65, 55, 66, en)) return CE(55, A, B, 1.0f);
      if (OC(44) == 2 || L(54) >= 4 || OC(64) >= 1 || P(53) == o || P(64) == o) return;
      return CV(55, A, B, 0.7f);
    }
    if (P(35) == o) {
      const int B = D(35);
      if (P(56) != en || E4(45) != 0) return;
      if ((E8(55) >= 2 && O8(55) < 2) || O8(55) >= 3) return;
      if (O8(55) != 2) return CE(55, A, B, 1.0f);
      if (E8(55) >= O8(55)) return;
      return CV(55, A, B, 0.7f);
    }
    if (P(36) == o) {
      const int B = D(36);
      if (P(56) != en) return;
      if (O4(57) > E8(57) || (E8(55) >= 2 && O8(55) < 2) || P(45) == en || P(46) == en) return;
      float wt = 1.0f;
      if (!(!on(59) && O8(57) == 1 && E8(57) == 1)) wt = OC(65) >= 1 ? 1.0f : E8(57) < 2 ? 0.75f : 0.6f;
      return CE(55, A, B, wt);
    }
    distant();
  }

  // Own chains two lines apart.
  void distant() {
    // Turns away positions in which an own stone on 65 or 66 already has help near 35, because
    // this method also runs as the fallback of nearer shapes.
    if ((P(65) == o && O8(35) >= 1) || (P(66) == o && O8(35) >= 1 && OC(65) >= 1)) return;
    if (P(75) == o && P(35) == o) {
      if (P(56) != en || E8(55) >= 2 || O8(55) >= 2) return;
      int A = D(75);
      // One own stone near the centre is allowed only on 64, which then replaces 75 as the nearer
      // chain.
      if (O8(55) == 1) {
        if (!(P(64) == o && P(53) != o && P(43) != o && L(56) >= 3)) return;
        A = D(64);
      }
      return CE(55, A, D(35), 0.7f);
    }
    if (P(75) == o && P(36) == o) {
      if (P(56) != en || E8(55) >= 2 || O8(55) >= 1) return;
      return CE(55, D(75), D(36), 0.6f);
    }
    if (P(76) == o && P(45) == o) {
      if (P(56) != en || O4(55) >= 2 || P(65) == en || P(66) == en) return;
      return CE(55, D(76), D(45), 0.5f);
    }
    if (P(76) == o && P(36) == o) {
      if (P(56) != en || E8(55) >= 2 || O8(55) >= 1) return;
      CE(55, D(76), D(36), 0.5f);
    }
  }

  // Centres away from the edge.
  void inner() {
    // Nearer pairs are tried first, and the first match is final: a window with own stones on 65
    // and 45 never reaches the looser shapes, even when across() records nothing.
    if (P(65) == o && P(45) == o) return across();
    if (P(65) == o && P(46) == o) return hanging();
    if (P(65) == o && P(35) == o) return wide();
    if (P(65) == o && P(36) == o) return knight();
    if (P(66) == o) return far();
    distant();
  }

  // The centre on the second line.
  void second_line() {
    if (P(65) == o) {
      const int A = D(65);
      if (P(45) == o) {
        const int B = D(45);
        // With no enemy sign at 54 the joint may hold by itself, but both sides must be strong
        // enough; one weak side keeps the shape alive.
        if (O8(54) >= 3) {
          if (E8(54) == 0 && OC(64) >= 1 && OC(44) >= 1 && L(65) >= 3 && L(45) >= 3) return;
        } else if (O8(54) == 2 && E8(54) == 0 && (L(65) >= 4 || (OC(75) >= 2 && O4(75) >= 3))) {
          if (L(45) >= 4 || (OC(35) >= 2 && O4(35) >= 3)) return;
        }
        if (P(56) != en) return;
        return CE(55, A, B, 0.8f);
      }
      if (P(46) == o) {
        const int B = D(46);
        if (P(56) == en) {
          if (P(45) != en || L(45) < 3) CE(55, A, B, 1.0f);
          return;
        }
        if (P(56) == o) return;
        // The same choice between 56 and the centre as in hanging(), with lower weights on this
        // line.
        if (!(P(66) == en && L(66) >= 3 && T(55, 56, 65, en))) return;
        if (L(65) >= 3 && H(65) >= 4) return CE(56, A, B, 0.85f);
        return CE(55, A, B, 0.95f);
      }
      if (P(35) == o) {
        if (EC(56) >= 1 && P(45) == en) {
          if (P(44) != 0 || EC(44) == 2) return;
          if (!T(55, 44, 45, o)) return;
        } else if (!(P(56) == en || (EC(56) >= 1 && P(64) != o))) {
          if (!(P(56) == 0 && P(66) == en && L(66) >= 3 && T(55, 56, 65, en))) return;
        }
        return CE(55, A, D(35), 0.8f);
      }
      if (P(36) == o) {
        const int B = D(36);
        // The recorded point follows the enemy: 45 when the enemy is on 46, 56 when there is only
        // a single sign of a push, and the centre otherwise.
        if (P(45) == en) {
          if (P(46) != o) return;
          return CE(55, A, B, 0.8f);
        }
        if (P(46) == en) {
          if (OC(35) < 1) return;
          return CE(45, A, B, 0.6f);
        }
        if (P(56) != en && E4(56) < 2) {
          if (E4(56) != 1) return;
          return CE(56, A, B, 0.8f);
        }
        return CE(55, A, B, 0.8f);
      }
      if (P(25) == o) {
        if (E8(45) == 1 && P(56) == en) return CE(55, A, D(25), 0.45f);
        if (!(E8(45) == 0 && EC(56) >= 1)) return;
        return CE(55, A, D(25), 0.45f);
      }
      if (P(26) == o) {
        if (E8(35) != 1 || !(P(56) == en || EC(56) >= 1)) return;
        return CE(55, A, D(26), 0.45f);
      }
    }
    // Also reached with an own stone on 65 if none of its partner cells matched.
    if (P(66) == o) {
      const int A = D(66);
      if (P(45) == o) return;
      if (P(46) == o) {
        const int B = D(46);
        if (EC(55) == 2 || P(56) != en) return;
        if (L(56) > 2) {
          // f tells whether the side of 75 is free of the enemy. If 35 is free too, no further
          // test is needed; otherwise the test runs through 45 when f holds and through 65 when it
          // does not.
          const bool f = P(75) != en && EC(75) < 1;
          if (!(f && P(35) != en && EC(35) < 1) && !(f ? T(55, 45, 56, o) : T(55, 65, 56, o))) return;
        }
        return CE(55, A, B, 1.15f);
      }
      if (P(35) == o) {
        if (EC(55) == 2 || (P(64) == en && L(64) >= 3) || P(45) == en) return;
        float wt = 0.8f;
        if (P(46) != en) {
          if (!(P(56) == en && L(66) >= 3)) return;
        } else {
          if (OC(65) != 2) return;
          wt = 0.6f;
        }
        return CE(55, A, D(35), wt);
      }
      if (P(36) == o) {
        if (P(56) != en || E8(55) >= 2) return;
        if (L(56) > 3 && !(OC(65) == 2 && L(36) >= 3)) return;
        return CE(55, A, D(36), 0.8f);
      }
    }
    // As in distant(), the weight drops with the gap: 0.7 for 35 and 0.45 for 36.
    if (P(75) == o && (P(35) == o || P(36) == o)) {
      if (E8(55) >= 2 || P(56) != en) return;
      if (P(35) == o) return CE(55, D(75), D(35), 0.7f);
      return CE(55, D(75), D(36), 0.45f);
    }
    if (P(76) == o && P(36) == o) {
      if (E8(55) >= 2 || P(56) != en) return;
      CE(55, D(76), D(36), 0.6f);
    }
  }

  // The centre on the edge.
  void edge_line(ShapeWindow& local) {
    // B stays 0 as the mark that no partner has been found yet. The first block may fill it from
    // 45; otherwise 46 and then 35 are tried, and with neither the shape ends.
    int A = 0, B = 0;
    if (P(65) == o) {
      A = D(65);
      if (P(45) == o)
        B = D(45);
      else if (OC(45) < 1)
        return;
    } else {
      if (!(P(66) == o && OC(65) >= 1 && OC(45) >= 1)) return;
      A = D(66);
    }
    if (B == 0) {
      if (P(46) == o)
        B = D(46);
      else if (P(35) == o)
        B = D(35);
      else
        return;
    }
    if (P(56) != en) return;
    // The valuation takes its outer point from cell 54: the centre stands for it.
    local = *w;
    local.x[54] = local.x[55];
    local.y[54] = local.y[55];
    // The pointer has to be switched before CV runs, or the valuation would still see the old cell
    // 54. The copy belongs to the caller, so it outlives this method.
    w = &local;
    CV(55, A, B, 1.0f);
  }
};

}  // namespace

// The cut-defending shapes of one window for colour, recorded into map.
void cut_defence_rule(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map, MoveMap /*other_map*/) {
  CutDefences s{{e, &w, colour, -colour, map,
                 CutPlanes{w.enemy4, w.enemy8, w.own4, w.own8, w.enemy_class, w.own_class}}};
  if (!(s.P(55) == 0 && s.on(56) && !is_illegal_point(e, s.X(55), s.Y(55), colour))) return;
  // Which cells lie on the board tells the distance from the edge: with 53 the centre is on the
  // third line or further in, with only 54 on the second, and with neither on the edge itself.
  if (s.on(53) && s.on(54)) return s.inner();
  if (s.on(54)) return s.second_line();
  ShapeWindow local;
  s.edge_line(local);
}

}  // namespace tavik
