// The W2 rules of one window: the look-ahead's smaller set of cutting shapes
// between two enemy chains, with the own stone already on 56, valued by the
// look-ahead cut valuation; then the tails of every cut window and the light
// crosscut.
#include "board/board.h"
#include "board/points.h"
#include "board/trial.h"
#include "links/life_value.h"
#include "shapes/crosscut.h"
#include "shapes/cut_notation.h"
#include "shapes/split_values.h"
#include "shapes/window.h"
#include "tactics/chase.h"
#include "tactics/hogu.h"

namespace tavik {

namespace {

// The look-ahead valuation of cutting A and B at the centre.
void centre_cut2(const CutNotation& n, int A, int B, float wt) {
  window_cut_value2(n.e, n.map, *n.w, 5, 5, A, B, n.o, wt);
}

struct CutShapes2 : CutNotation {
  void C2(int A, int B, float wt) const { centre_cut2(*this, A, B, wt); }

  // Whether the cut at the centre, answered on 54, is followed by a chase
  // from the centre that captures.
  bool chase_after_answer() const {
    const int cx = X(55), cy = Y(55), ax = X(54), ay = Y(54);
    const bool cut = fmake_do(e, cx, cy, 1, o, 29);
    const bool answer = fmake_do(e, ax, ay, 1, en, 30);
    if (answer && e.dol_stones[e.dol_pan[ax][ay]] == 1) e.dol_value2[e.dol_pan[ax][ay]] = 10.0f;
    const bool works = can_chase_capture(e, cx, cy, o);
    if (answer) recover(e, ax, ay, 30);
    if (cut) recover(e, cx, cy, 29);
    return works;
  }

  // The centre on the second line, the enemy chains on 65 and 45 on both sides.
  void edge_across() const {
    const int A = D(65), B = D(45);
    if (E8(54) >= 3) {
      if (O8(54) == 0 && EC(64) >= 1 && EC(44) >= 1 && L(65) >= 3 && L(45) >= 3) return;
    } else if (E8(54) == 2 && O8(54) == 0 && (L(65) >= 4 || (EC(75) >= 2 && E4(75) >= 3))) {
      if (L(45) >= 4 || (EC(35) >= 2 && E4(35) >= 3)) return;
    }
    C2(A, B, 1.0f);
  }

  // The enemy chains on 65 and 45 with an inner point 54 beside the centre.
  void inner_across() const {
    const int A = D(65), B = D(45);
    if (P(54) != o && O4(54) < 1 && (L(65) != 2 || P(64) == en) && (L(45) != 2 || P(44) == en)) {
      if (L(56) < 3 || P(54) == en) return;
      const bool trial = e.point_word2 == 1;
      float wt = 0.0f;
      if (chase_after_answer())
        wt = 1.5f;
      else if ((EC(64) < 1 || O4(44) != 0) && (EC(44) < 1 || O4(64) != 0))
        wt = trial ? 0.35f : 0.5f;
      else
        wt = trial ? 0.09f : 0.3f;
      return C2(A, B, wt);
    }
    float wt = 1.3f;
    if (O4(55) != 2) {
      if (P(54) == o && OC(56) >= 1)
        wt = 1.3f;
      else if (P(56) != o || OC(54) < 1)
        wt = 1.0f;
    }
    C2(A, B, wt);
  }

  // The enemy chains on 65 and 35, a large knight's move apart.
  void inner_wide() const {
    if (P(45) == o || P(46) == o) return;
    float wt = 1.0f;
    if (EC(64) >= 1) {
      wt = e.point_word2 == 1 ? 0.3f : 0.7f;
      if (E8(44) >= 2) wt *= 0.8f;
    }
    C2(D(65), D(35), wt);
  }

  // The enemy chains on 65 and 36, a knight's move apart.
  void knight() const {
    if (P(45) == o || OC(45) >= 1 || P(46) == o) return;
    C2(D(65), D(36), P(35) == o ? 0.3f : 1.0f);
  }

  // The hanging pair 65-46 beside the own stone on 56.
  void hanging() const {
    if (P(45) == o && dol_life_value(e, D(45)) > 0.9f && dol_life_value(e, D(56)) > 0.9f &&
        dol_life_value(e, D(46)) < 0.85f)
      return;
    C2(D(65), D(46), 1.3f);
  }

  // The nearer enemy chain one step further out, on 66.
  void far() const {
    if (!(P(66) == en && P(45) != en)) return;
    const int A = D(66);
    if (P(46) == en) {
      if (P(45) == o || P(65) == o) return;
      return C2(A, D(46), 1.5f);
    }
    if (P(35) == en) {
      if (P(45) == o || P(46) == o || P(65) == o || P(56) != o) return;
      return C2(A, D(35), 1.0f);
    }
    if (P(36) == en) {
      if (P(45) == o || P(46) == o || P(65) == o) return;
      float wt = P(57) == o ? 0.35f : 1.0f;
      if (P(35) == o) wt *= 0.5f;
      if (P(75) == o) wt *= 0.35f;
      C2(A, D(36), wt);
    }
  }

  // The centre on the second line.
  void second_line() const {
    if (P(65) == en && P(45) == en) return edge_across();
    if (P(65) == en && P(46) == en) return hanging();
    if (P(65) == en && P(35) == en) {
      if (P(45) == o || P(46) == o) return;
      return C2(D(65), D(35), 1.0f);
    }
    if (P(65) == en && P(36) == en) return knight();
    far();
  }

  // Centres away from the edge.
  void inner() const {
    if (P(65) == en && P(45) == en) return inner_across();
    if (P(65) == en && P(46) == en) return hanging();
    if (P(65) == en && P(35) == en) return inner_wide();
    if (P(65) == en && P(36) == en) return knight();
    far();
  }
};

}  // namespace

// Whether a W2 rule of the window of (x0,y0) for colour under orientation k
// gets past its opening board tests: the cutting shapes, the two tails and
// the light crosscut all need the centre empty and an own stone beside it.
bool shape_rules2_open(const GoEngine& e, int colour, int x0, int y0, int k) {
  if (window_pan(e, x0, y0, k, 55) != 0) return false;
  if (window_pan(e, x0, y0, k, 56) == colour && window_pan(e, x0, y0, k, 54) > -10) return true;
  return tails_or_light_crosscut_open(e, colour, x0, y0, k);
}

// Whether the two tails or the light crosscut of the window of (x0,y0) for
// colour under orientation k get past their opening board tests.
bool tails_or_light_crosscut_open(const GoEngine& e, int colour, int x0, int y0, int k) {
  const auto P = [&](int cell) { return window_pan(e, x0, y0, k, cell); };
  const int o = colour, en = -colour;
  const int p54 = P(54), p56 = P(56), p65 = P(65), p66 = P(66);
  if (p66 == o && p65 == en && P(67) == o && P(35) <= -10 && P(45) > -10) return true;
  if (p66 == en && P(44) == en && P(46) == o && P(45) == 0 && p56 == 0 && p54 != o && p65 != o) return true;
  return p65 == en && p54 == en && P(64) == o;
}

// What a W2 window whose rules all fail their board tests still does: the
// light crosscut's legality and tiger's-mouth tests of the empty centre,
// which leave the board as it was but list two liberties of an own chain
// beside the centre when it has two; run only where that can happen.
void shape_rules2_closed(GoEngine& e, int colour, int x0, int y0) {
  if (!on_board(x0, y0) || e.pan[x0][y0] != 0) return;
  bool lists = false;
  for (int i = 0; i < 4; ++i) {
    const int nx = x0 + kJoinX[i], ny = y0 + kJoinY[i];
    if (e.pan[nx][ny] == colour && e.dol_face[e.dol_pan[nx][ny]] == 2) lists = true;
  }
  if (lists && !is_illegal_point(e, x0, y0, colour)) is_hogu(e, -colour, x0, y0);
}

// The W2 cutting shapes of one window for colour, then the tails and the
// light crosscut, all recorded into map.
void run_shape_rules2(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map) {
  const CutShapes2 s{{e, &w, colour, -colour, map,
                      CutPlanes{w.own4, w.own8, w.enemy4, w.enemy8, w.own_class, w.enemy_class}}};
  if (s.P(55) == 0 && s.P(56) == colour && s.on(54) && !is_illegal_point(e, s.X(55), s.Y(55), colour)) {
    if (!s.on(53))
      s.second_line();
    else
      s.inner();
  }
  cut_tail_shapes(s, centre_cut2);
  crosscut_rule2(e, colour, w, map);
}

}  // namespace tavik
