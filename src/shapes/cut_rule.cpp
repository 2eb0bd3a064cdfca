// The cutting shapes of the W1 rules: at an empty centre, two enemy chains
// that an own stone at the centre or beside it would separate, by how far
// the centre stands from the edge; then the lone-stone and hanging tails and
// the light crosscut of every window.
#include "board/board.h"
#include "board/queries.h"
#include "board/trial.h"
#include "shapes/crosscut.h"
#include "shapes/cut_notation.h"
#include "shapes/cut_rules.h"
#include "shapes/cut_stone_read.h"
#include "shapes/recorders.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

// Adds the shape tests to the accessors of CutNotation, one instance per window. cut_shape_rule
// has already made sure that the centre is empty and legal and that 56 is on the board; it then
// enters edge_line, second_line or inner by the distance to the edge. A shape picks the two enemy
// chains A and B from the cells that hold them, returns without recording when a condition fails,
// and otherwise records the cut through CE or CV, the weight scaling its value.
struct CutShapes : CutNotation {
  // Whether an own chain listed around cell c has status 4.
  bool safe_own_diag(int c) const {
    // The search adds to found_list from index 1, so the count has to be cleared first or chains
    // of an earlier search would be tested too.
    e.found_count = 0;
    side_dol_diag(e, o, X(c), Y(c));
    for (int k = 1; k <= e.found_count; ++k)
      if (e.dol_status[e.found_list[k]] == 4) return true;
    return false;
  }

  // The centre on the edge: the enemy chains on both sides of it, cut by the own stone on 56.
  void edge_line(ShapeWindow& local) {
    // A comes from 65, or from 66 one step further out; B from 45, 46 or 35. A gap on 65 or 45 is
    // accepted only where the enemy has strength class 1 or more, and 46 is preferred to 35. Only
    // the pair 66 and 46 raises the weight to 1.5.
    int A = 0, B = 0;
    float wt = 1.0f;
    if (P(65) == en) {
      A = D(65);
      if (P(45) == en) {
        B = D(45);
      } else {
        if (!(EC(45) >= 1 && (P(46) == en || P(35) == en))) return;
        B = P(46) == en ? D(46) : D(35);
      }
    } else {
      if (!(P(66) == en && EC(65) >= 1 && EC(45) >= 1)) return;
      A = D(66);
      if (P(46) == en) {
        B = D(46);
        wt = 1.5f;
      } else if (P(35) == en) {
        B = D(35);
      } else {
        return;
      }
    }
    // Without an own stone on 56 there is nothing behind the centre to cut with, whatever A and B
    // are.
    if (P(56) != o) return;
    // The valuation takes its outer point from cell 54: the centre stands for it.
    local = *w;
    local.x[54] = local.x[55];
    local.y[54] = local.y[55];
    // From here on s.w in cut_shape_rule also sees the changed copy, which is why the caller owns
    // it: it must outlive this call. The early returns above leave w on the original window.
    w = &local;
    CV(55, A, B, wt);
  }

  // The centre on the second line.
  void second_line() {
    if (P(65) == en) {
      const int A = D(65);
      if (P(45) == en) {
        const int B = D(45);
        // With no own strong stone around 54, the cut is dropped when both chains stand firm. For
        // E8(54) of 2, each chain needs 4 liberties or strong backing on 75 or 35: with L(65) = 4,
        // L(45) = 3 and EC(35) = 1 the second test fails, so the cut goes on to the check of 56.
        if (E8(54) >= 3) {
          if (O8(54) == 0 && EC(64) >= 1 && EC(44) >= 1 && L(65) >= 3 && L(45) >= 3) return;
        } else if (E8(54) == 2 && O8(54) == 0 && (L(65) >= 4 || (EC(75) >= 2 && E4(75) >= 3))) {
          if (L(45) >= 4 || (EC(35) >= 2 && E4(35) >= 3)) return;
        }
        if (P(56) != o) return;
        return CE(55, A, B, 1.0f);
      }
      if (P(46) == en) {
        const int B = D(46);
        // An empty 56 can be replaced by an own stone on 66 with 3 liberties, provided the
        // exchange of 55 for 56 captures the chain on 65.
        if (P(56) != o) {
          if (!(P(56) == 0 && P(66) == o && L(66) >= 3 && T(55, 56, 65, o))) return;
        } else if (P(45) == o && L(45) >= 3) {
          return;
        }
        return CE(55, A, B, 1.3f);
      }
      if (P(35) != en) {
        if (P(36) != en) {
          if (P(25) == en) {
            if (!((O8(45) == 1 && P(56) == o) || (O8(45) == 0 && OC(56) >= 1))) return;
            return CE(55, A, D(25), 0.5f);
          }
          if (P(26) == en) {
            if (!(O8(35) == 1 && (P(56) == o || OC(56) >= 1))) return;
            return CE(55, A, D(26), 0.5f);
          }
          return second_line_far();
        }
        const int B = D(36);
        // An own stone or own strength on 45 already stands between the chains on 65 and 36.
        if (P(45) == o || OC(45) >= 1) return;
        if (P(46) != o) {
          // When the stone on 56 belongs to a chain of two or more, 45 is recorded as a second
          // cutting point beside the centre.
          if (P(56) == o && N(56) >= 2) CE(45, A, B, 1.0f);
          return CE(55, A, B, 1.0f);
        }
        if (EC(35) < 1) return;
        CE(45, A, B, 0.7f);
        return CE(55, A, B, 0.7f);
      }
      const int B = D(35);
      if (P(45) == o) return;
      // Own strength on 56 stands in for a stone there, but not while the enemy holds 64; then the
      // exchange has to prove the cut.
      if (P(56) != o && (OC(56) < 1 || P(64) == en)) {
        if (!(P(56) == 0 && P(66) == o && L(66) >= 3 && T(55, 56, 65, o))) return;
      }
      return CE(55, A, B, 1.0f);
    }
    second_line_far();
  }

  // The second line with the nearer enemy chain one step further out.
  void second_line_far() {
    if (P(66) == en) {
      const int A = D(66);
      if (P(45) == en) return;
      if (P(46) == en) {
        const int B = D(46);
        if (OC(55) == 2 || P(56) != o) return;
        // At one or two liberties the chain on 56 gets the cut without a test. With more, own
        // support on 75 or 35 means that the cut is recorded only if the enemy's exchange at the
        // centre would capture 56; with no support on either side, all three points between the
        // chains are recorded.
        if (L(56) > 2) {
          if (P(75) == o || OC(75) >= 1) {
            if (!T(55, 65, 56, en)) return;
          } else if (!(P(35) == o || OC(35) >= 1)) {
            CE(45, A, B, 1.5f);
            CE(55, A, B, 1.5f);
            return CE(65, A, B, 1.5f);
          } else if (!T(55, 45, 56, en)) {
            return;
          }
        }
        return CE(55, A, B, 1.5f);
      }
      if (P(35) == en) {
        const int B = D(35);
        if (OC(55) == 2 || P(56) != o || (P(64) == o && L(64) >= 3) || P(45) == o) return;
        if (P(46) == o) {
          if (EC(65) != 2) return;
          CE(45, A, B, 0.7f);
          return CE(55, A, B, 0.7f);
        }
        if (L(66) < 3) return;
        return CE(55, A, B, 1.0f);
      }
      if (P(36) == en) {
        const int B = D(36);
        if (P(56) != o || O8(55) >= 2) return;
        // A chain on 56 with 4 or more liberties needs the cut only against a strong enemy: EC(65)
        // of 2 and at least 3 liberties on 36. With L(56) = 3 it is recorded without that test.
        if (L(56) > 3 && !(EC(65) == 2 && L(36) >= 3)) return;
        return CE(55, A, B, 1.0f);
      }
    }
    if (P(75) == en) {
      const int A = D(75);
      if (P(35) == en) {
        const int B = D(35);
        if (O8(55) >= 2 || P(56) != o) return;
        // An own stone on 76 or 36 moves the cut to the side where it stands, 76 being asked
        // first.
        if (P(76) == o) return CE(65, A, B, 0.6f);
        if (P(36) == o) return CE(45, A, B, 0.6f);
        return CE(55, A, B, 0.8f);
      }
      if (P(36) == en) {
        if (O8(55) >= 2 || P(56) != o) return;
        return CE(55, A, D(36), 0.5f);
      }
    }
    if (P(76) == en && P(36) == en && O8(55) < 2 && P(56) == o) CE(55, D(76), D(36), 0.75f);
  }

  // Inner points: the enemy chains on 65 and 46 with the own stone on 56 or its exchange.
  void inner_hanging() {
    const int A = D(65), B = D(46);
    if (P(56) == en) return;
    if (P(56) == 0) {
      if (!(P(66) == o && T(55, 56, 65, o))) return;
      return CE(55, A, B, 1.3f);
    }
    if (P(45) == o && L(45) >= 3 && H(56) > H(46)) return;
    // Past this line the enemy holds 54 and the chain on 65 has at least 3 liberties, so a cut at
    // the centre can be answered from both sides and the choice is between 55 and 45.
    if (L(65) < 3 || P(54) == 0 || P(54) == o) return CE(55, A, B, 1.3f);
    if (P(44) == en) {
      if (EC(45) == 2 || L(46) != 2 || P(36) == en) return;
      return CE(45, A, B, 1.3f);
    }
    if (EC(64) == 2) {
      if (P(45) == 0 && E4(45) < 2 && L(46) < 3) return CE(45, A, B, 1.3f);
      if (L(54) < 3) return CE(55, A, B, 1.3f);
      if (EC(44) < 1 && (L(56) > 3 || !T(45, 55, 56, en))) {
        if (E4(45) < 2 && P(45) == 0) return CV(45, A, B, 1.3f);
        if (O4(44) < 1) return;
        return CV(55, A, B, 1.3f);
      }
      if (!T(45, 55, 46, o)) return;
      return CE(45, A, B, 1.3f);
    }
    if (P(45) == 0 && E4(45) < 2 && L(46) <= 2) return CE(45, A, B, 1.3f);
    if (L(54) <= 2) return CE(55, A, B, 1.3f);
    if (EC(44) >= 1) {
      if (T(45, 55, 46, o)) return CE(45, A, B, 1.3f);
      if (O4(64) >= 1 || L(65) < 4) return CV(55, A, B, 1.3f);
      if (T(55, 45, 56, en)) return;
      // A chain on 46 with at most 3 liberties keeps the full 1.3. With L(46) = 4 the weight hangs
      // on the own chain: H(56) = 3 gives 0.7, H(56) = 5 gives 1.0.
      const float wt = L(46) <= 3 ? 1.3f : H(56) < 4 ? 0.7f : 1.0f;
      return CV(45, A, B, wt);
    }
    if (L(56) <= 2) return;
    if (L(65) < 4 && L(54) < 4) return CE(55, A, B, 1.3f);
    // loose means that the chain on 46 has room or strong help around 45, so a cut on 45 would not
    // press it; the centre is then preferred.
    const bool loose = H(46) > 3 || E4(45) >= 2;
    if (L(56) != 3 && loose && P(35) != o) {
      // L(56) is at least 4 here. Only when no own strong stone helps on 64 or 44 and both 65 and
      // 54 have 4 liberties does the weight drop to 0.8, with 45 perhaps recorded as well.
      if (O4(64) >= 1 || O4(44) >= 1 || L(65) < 4 || L(54) < 4) return CV(55, A, B, 1.3f);
      if (H(46) < 5 && E4(45) < 2) CV(45, A, B, 0.8f);
      return CV(55, A, B, 0.8f);
    }
    if (L(56) == 3 && loose) {
      if (L(65) >= 4 && L(54) >= 4 && T(45, 55, 56, en)) return;
      return CV(55, A, B, 0.8f);
    }
    if (T(45, 55, 46, o)) return CE(45, A, B, 1.3f);
    CV(45, A, B, 0.8f);
  }

  // Inner points: the enemy chains on 65 and 36, a knight's move apart.
  void inner_knight() {
    const int A = D(65), B = D(36);
    if (P(45) == o || OC(45) >= 1) return;
    if (P(56) == en) {
      // The empty centre touches 56, so a single liberty must be the centre itself and the cut
      // captures that chain.
      if (L(56) == 1) CE(55, A, B, 1.0f);
      return;
    }
    if (P(56) == o) {
      if (P(44) == o) return;
      if (P(54) != en) {
        if (P(44) != en) return CE(55, A, B, 1.0f);
        if (EC(64) != 0 || (O4(64) < 1 && L(65) > 3)) return;
        return CV(55, A, B, 0.7f);
      }
      if (L(54) < 3) return CE(55, A, B, 1.0f);
      if (P(44) == en && P(35) != o) return;
      return CE(45, A, B, 1.0f);
    }
    if (OC(56) < 1) {
      if (P(66) != o) {
        if (!(O8(55) == 0 && E8(55) == 1)) return;
        if (!(P(57) == o || P(67) == o)) return;
        if (O8(54) < 1 && !(P(57) == o && E8(56) == 1)) return;
        return CE(55, A, B, 0.75f);
      }
      if (L(66) == 1 || (P(54) == en && L(65) >= 3)) return;
      if (T(55, 56, 65, o)) return CE(55, A, B, 1.0f);
      if (L(66) == 2) return;
      // The race between the chains on 66 and 65 decides: more liberties and more safety allow the
      // cut, at less weight the more strong enemy stones surround the centre, for example 0.75 for
      // two.
      if (L(66) > L(65) && S(66) > S(65)) {
        const float wt = E8(55) >= 3 ? 0.5f : E8(55) == 2 ? 0.75f : 1.0f;
        return CV(55, A, B, wt);
      }
      if (!(L(66) == L(65) && S(66) > S(65))) return;
      // The captured cell is the answer itself: the own stone plays 55, the enemy answers on 56,
      // and that answering stone must fall.
      if (T(55, 56, 56, o)) return CE(55, A, B, 1.0f);
      return CV(55, A, B, 0.5f);
    }
    if (!(P(44) != o && (O4(56) != 2 || P(66) != 0))) return;
    if (L(65) < 3) {
      // The group number is checked against its range before mal_ptr uses it. A single stone with
      // two liberties in a one-stone group below 0.2 is not worth cutting off once an own stone is
      // on 46.
      const int m = real(D(65)) ? e.mal_dol[D(65)] : 0;
      const bool lone_weak = m >= 1 && m <= kMalLast && e.mal_ptr(m)->saf < 0.2f && e.mal_stones[m] == 1;
      if (L(65) == 2 && N(65) == 1 && P(46) == o && lone_weak) return;
      return CE(55, A, B, 1.0f);
    }
    if (P(54) != en && (O4(55) != 0 || P(44) != en || (EC(64) < 1 && L(65) < 4))) CE(55, A, B, 1.0f);
  }

  // Inner points: the enemy chains on 65 and 35, a large knight's move apart.
  void inner_wide() {
    const int A = D(65), B = D(35);
    float w0 = 1.0f;
    // Enemy strength on 64 lowers the starting weight, and strong stones around 44 lower it again:
    // 0.7 becomes 0.56. The later factors multiply this result.
    if (EC(64) >= 1) {
      w0 = e.point_word2 == 1 ? 0.3f : 0.7f;
      if (E8(44) >= 2) w0 *= 0.8f;
    }
    if (P(45) == o) return;
    if (P(56) == o && P(54) != en) {
      if (P(44) == o) return;
      if (P(54) == 0 && O8(54) == 0 && L(65) >= 3) {
        // Enemy class 1 on 64 is tolerated only when 52 is off the board, that is, with the centre
        // on the third line.
        if (EC(64) >= 2 || (EC(64) >= 1 && on(52))) return;
        if (L(65) >= 6 && L(56) <= 4)
          w0 *= 0.5f;
        else if (L(65) == 5 && L(56) < 5)
          w0 *= 0.7f;
        CV(55, A, B, w0);
      }
      return CE(55, A, B, w0);
    }
    if (P(56) == o) {
      if (L(54) >= 3) return;
      if (P(44) == o) return CE(55, A, B, w0);
      return CV(55, A, B, w0);
    }
    if (P(56) == en) {
      if (L(56) == 1) CE(55, A, B, w0);
      return;
    }
    if (OC(56) >= 1) {
      if (O8(54) == 0 && L(65) >= 3 && (EC(64) >= 1 || L(65) >= 4)) return;
      if (P(54) == o || P(44) == o) w0 *= 0.75f;
      return CE(55, A, B, w0 * 0.85f);
    }
    if (P(66) != o) {
      if (!(O8(55) == 0 && E8(55) == 1)) return;
      if (P(57) == o) {
        if (O8(54) < 1) return;
      } else if (!(P(67) == o && O8(54) >= 1)) {
        return;
      }
      return CE(55, A, B, w0 * 0.75f);
    }
    if (L(66) == 1) return;
    if (L(65) <= 2 && P(64) != en && P(54) != en) return CE(55, A, B, w0);
    if (L(66) == 2 || L(65) > 3 || P(64) == en || P(54) == en) return;
    if (EC(64) == 0) CE(55, A, B, w0);
  }

  // Inner points: the enemy chains on 65 and 45 on both sides of the centre.
  void inner_across() {
    const int A = D(65), B = D(45);
    if (P(56) != o) return;
    if (P(54) == o || OC(54) >= 1) return CV(55, A, B, 1.0f);
    if (P(54) == 0) {
      // The centre is a liberty of both chains, so a chain with two liberties is left with one
      // after the cut; no reading is needed unless the enemy already stands on its side cell.
      if ((L(65) == 2 && P(64) != en) || (L(45) == 2 && P(44) != en)) return CV(55, A, B, 1.0f);
      if (L(56) < 3) return;
      const CutRead read = read_cut_exchange(*this, o, false);
      if (read.works) return record_move_value(e, read.value, X(55), Y(55), map, 1.0f);
      bool ended = false;
      // A higher score means firmer enemy chains and a smaller weight. Class 1 on both 64 and 44
      // gives at least 10 + 3 + 3 = 16 and no cut, while zero or a negative score gives the full
      // 1.0. When ended is set the valuation is already in the map, so recording again would count
      // the cut twice.
      const int k = cut_score(*this, o, 1, &ended);
      if (ended || k >= 5) return;
      const bool trial = e.point_word2 == 1;
      if (k == 4) {
        if (trial || P(56) != o || L(56) < 5) return;
        return CV(55, A, B, 0.35f);
      }
      if (k == 3) {
        if (trial) return;
        return CV(55, A, B, 0.5f);
      }
      if (k == 2) return CV(55, A, B, trial ? 0.21f : 0.7f);
      if (k == 1) return CV(55, A, B, trial ? 0.5f : 1.0f);
      return CV(55, A, B, 1.0f);
    }
    // An enemy stone on 54: the own chain on 56 must survive the cut.
    const bool played = fmake_do(e, X(55), Y(55), 1, o, 30);
    bool captured = false;
    // With the cut on the board the reading starts from that stone; if it could not be placed, the
    // chain on 56 is searched as it stands with the enemy to move, -7 meaning captured.
    if (real(D(56)) && played) {
      captured = cut_stone_captured(e, X(55), Y(55), o, D(56));
    } else if (real(D(56))) {
      mark_related_dols(e, D(56));
      search_dol(e, D(56), en, 1, 0);
      captured = e.search_result == -7;
    }
    // The trial stone has to come off before any return, since the valuations below expect the
    // real position.
    if (played) recover(e, X(55), Y(55), 30);
    if (captured) return;
    // One own side stone of status 4 is enough; otherwise both sides need a chain of that status
    // nearby and no overwhelming enemy class.
    if ((P(64) == o && ST(64) == 4) || (P(44) == o && ST(44) == 4)) return CV(55, A, B, 1.0f);
    if (EC(64) < 2 && safe_own_diag(64) && EC(44) <= 1 && safe_own_diag(44)) CV(55, A, B, 1.0f);
  }

  // Inner points with the nearer enemy chain on 66.
  void inner_far() {
    const int A = D(66);
    if (P(45) == en) return;
    if (P(46) == en) {
      if (P(56) != o) return;
      float wt = 1.5f;
      // The weight falls from 1.5 to 1.0 only if both the chain on 56 and a different own chain
      // around the centre exceed 0.965, as neither then depends on the cut.
      if (S(56) > 0.965f) {
        e.found_count = 0;
        side_dol_diag(e, o, X(55), Y(55));
        for (int k = 1; k <= e.found_count; ++k) {
          const int d = e.found_list[k];
          if (d != D(56) && e.dol_ptr(d)->safety > 0.965f) wt = 1.0f;
        }
      }
      return CE(55, A, D(46), wt);
    }
    if (P(44) == en) {
      const int B = D(44);
      // Three footings pass: an own stone on 56, an own stone on 46 with 56 empty, or at least two
      // own strong stones around 46 with no enemy one.
      if (P(56) != o && (P(46) != o || P(56) == en || P(45) == en) && (O8(46) < 2 || E8(46) != 0)) return;
      if (P(54) == 1 || P(54) == -1 || P(65) == 1 || P(65) == -1) return;
      if (P(64) == en) return CV(55, A, B, 1.0f);
      return CE(55, A, B, 1.0f);
    }
    if (P(34) == en) {
      const int B = D(34);
      if (E8(55) > 1) return;
      if (P(56) != o && !(P(46) == o && P(56) == 0 && P(45) == 0)) return;
      if (O8(55) >= 2) return;
      if (P(54) == en) {
        if (L(66) < 4 && P(65) == 0 && P(56) == o && T(65, 55, 66, o)) return CE(65, A, B, 1.0f);
        if (EC(44) == 2 || L(54) >= 4 || EC(64) >= 1 || P(53) == en || P(64) == en) return;
        return CV(55, A, B, 0.75f);
      }
      CE(55, A, B, 1.0f);
      // This is a second point beside the centre, not a replacement: 65 also presses a chain on 66
      // that is down to two liberties.
      if (L(66) <= 2) CE(65, A, B, 1.0f);
      return;
    }
    if (P(35) == en) {
      const int B = D(35);
      if (P(56) != o && !(P(46) == o && P(56) == 0 && P(45) == 0)) return;
      if (O8(55) >= 2 && E8(55) < 2) return;
      if (E8(55) >= 3 || P(56) != o) return;
      if (E8(55) != 2) return CE(55, A, B, 1.0f);
      if (O8(55) >= 2) return;
      return CV(55, A, B, 0.7f);
    }
    if (P(36) == en) {
      const int B = D(36);
      if (P(56) != o) return;
      if (E4(57) > O8(57) || (O8(55) >= 2 && E8(55) < 2) || P(45) == o || P(46) == o) return;
      if ((!on(59) && E8(57) == 1 && O8(57) == 1) || EC(65) >= 1) return CE(55, A, B, 1.0f);
      return CE(55, A, B, O8(57) < 2 ? 0.75f : 0.6f);
    }
    inner_distant();
  }

  // Inner points with the enemy chains two lines apart.
  void inner_distant() {
    if ((P(65) == en && E8(35) >= 1) || (P(66) == en && E8(35) >= 1 && EC(65) >= 1)) return;
    if (P(75) == en && P(35) == en) {
      int A = D(75);
      if (P(56) != o || O8(55) >= 2 || E8(55) >= 2) return;
      // One strong enemy stone near the centre is accepted only if it can be the chain on 64,
      // which then takes the place of 75 as the chain to cut.
      if (E8(55) == 1) {
        if (!(P(64) == en && P(53) != en && P(43) != en && L(56) >= 3)) return;
        A = D(64);
      }
      return CE(54, A, D(35), 0.75f);
    }
    if (P(75) == en && P(36) == en) {
      if (P(56) != o || O8(55) >= 2 || E8(55) >= 1) return;
      CE(54, D(75), D(36), 0.7f);
      return CE(45, D(75), D(36), 0.7f);
    }
    if (P(76) == en && P(36) == en && P(56) == o && O8(55) < 2 && E8(55) == 0) CE(54, D(76), D(36), 0.55f);
  }

  // Centres away from the edge.
  void inner() {
    // The four tests on 65 exclude one another, with 45 ranking before 46, 46 before 35 and 35
    // before 36. An enemy on 65 with none of these partners goes on to the shapes of 66 and
    // beyond.
    const bool e65 = P(65) == en;
    if (e65 && P(45) != en && P(46) == en) return inner_hanging();
    if (e65 && P(45) != en && P(46) != en && P(36) == en && P(35) != en) return inner_knight();
    if (e65 && P(45) != en && P(46) != en && P(35) == en) return inner_wide();
    if (e65 && P(45) == en) return inner_across();
    if (P(66) == en) return inner_far();
    inner_distant();
  }
};

}  // namespace

// The lone-stone and hanging tails of every cut window.
void cut_tail_shapes(const CutNotation& n, CentreCut centre_cut) {
  GoEngine& e = n.e;
  const int o = n.o, en = n.en;
  if (!n.on(35) && n.on(45) && n.P(55) == 0 && n.P(66) == o && n.P(65) == en && n.P(67) == o) {
    e.found_count = 0;
    side_dol_jump(e, o, n.X(55), n.Y(55));
    // The count is not cleared between the two searches, so the 2 tested next is the total of both
    // colours. The lone stone's chain is passed as both A and B.
    side_dol_jump(e, en, n.X(55), n.Y(55));
    if (e.found_count == 2 && n.N(65) == 1 && n.EC(64) == 0) centre_cut(n, n.D(65), n.D(65), 0.5f);
  }
  if (n.P(66) == en && n.P(44) == en && n.P(46) == o && n.P(45) == 0 && n.P(56) == 0 && n.P(55) == 0 &&
      n.P(54) != o && n.P(65) != o) {
    const int A = n.D(66), B = n.D(44);
    // An enemy stone on 65 or 54 already fills one of the links between 66 and 44, so the cut
    // moves to the opposite empty cell at half weight; with neither filled, the centre is the cut.
    if (n.P(65) == en) {
      if (n.E8(54) == 2 && n.P(54) == 0 && n.P(64) == 0) n.CV(54, A, B, 0.5f);
    } else if (n.P(54) == en) {
      if (n.E8(65) == 1 && n.P(65) == 0 && n.P(64) == 0) n.CV(65, A, B, 0.5f);
    } else {
      centre_cut(n, A, B, 1.0f);
    }
  }
}

// The cutting shapes of one window for colour, recorded into map.
void cut_shape_rule(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map, MoveMap /*other_map*/) {
  ShapeWindow local;  // the window with the edge centre standing in for cell 54
  // The inner braces fill the CutNotation base in the order of its fields, so a new field there
  // has to be matched here.
  CutShapes s{{e, &w, colour, -colour, map,
               CutPlanes{w.own4, w.own8, w.enemy4, w.enemy8, w.own_class, w.enemy_class}}};
  if (s.P(55) == 0 && s.on(56) && !is_illegal_point(e, s.X(55), s.Y(55), colour)) {
    if (!s.on(54))
      s.edge_line(local);
    else if (!s.on(53))
      s.second_line();
    else
      s.inner();
  }
  // The tails run even if the centre test above failed, and check for an empty 55 themselves. The
  // lambda captures nothing, which lets it convert to the plain function pointer CentreCut.
  cut_tail_shapes(s, [](const CutNotation& n, int A, int B, float wt) { n.CV(55, A, B, wt); });
  // s.w is passed instead of w, so after a valued edge cut the crosscut also sees cell 54 at the
  // centre's coordinates.
  crosscut_rule2(e, colour, *s.w, map);
}

}  // namespace tavik
