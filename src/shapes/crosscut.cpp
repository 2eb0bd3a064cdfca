/*
 * Values the cut in which an own stone at the window centre joins the own stone on 64 to part the
 * enemy stones on 54 and 65. Both rules run one shared body, which plays the centre on the trial
 * board, measures the safeties of the chains and groups concerned, takes the stone back and scales
 * the result into the map. The engine's found list and trial board are shared state, so the list
 * count is zeroed before a query and a played trial is undone before returning. The smaller
 * functions at the end turn safeties, links and liberties into factors, and the defence rule uses
 * them too.
 */
#include "shapes/crosscut.h"

#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "board/trial.h"
#include "choice/lookahead.h"
#include "groups/mal_build.h"
#include "groups/weight_curves.h"
#include "links/cut_tests.h"
#include "shapes/cut_stone_read.h"
#include "shapes/group_lookups.h"
#include "shapes/point_copy.h"
#include "shapes/split_context.h"
#include "tactics/cut_values.h"
#include "tactics/hogu.h"

namespace tavik {

namespace {

// The own groups around m other than m and other whose link to other is
// below 0.45, their safeties summed onto p, at most 0.1, times 10.
float side_support(GoEngine& e, int m, int other) {
  const MalRecord* r = e.mal_ptr(m);
  // A group above 0.1 by itself already fills the cap, so its neighbours are not searched. Below
  // that they add up: 0.04 of its own and one loosely linked neighbour at 0.03 give 0.07, returned
  // as 0.7.
  if (r->p_saf > 0.1f) return 1.0f;
  float s = r->p_saf;
  e.found_count = 0;
  if (m >= 1 && m <= kMalLast) mal_side_own_mals_diag(e, m);
  for (int k = 1; k <= e.found_count; ++k) {
    const int g = e.found_list[k];
    if (g != m && g != other && e.mal_ptr(g)->mal_link[other] < 0.45f) s += e.mal_ptr(g)->saf;
  }
  return 10.0f * std::min(0.1f, s);
}

}  // namespace

// The damping of a lone two-liberty stone on 64 by the side cell: the class
// plane is the opponent's of the stone on 64, mover the colour on 55.
float side_cell_damping(const ShapeWindow& w, const int* cls, int mover, int side, int inner, int outer) {
  // Without a class on the side cell, or with the mover's stone on the inner cell, nothing is
  // damped. Otherwise the strength a shrinks step by step: class 1, an empty outer cell and one
  // neighbour on the inner cell give 1 * 0.5 * 0.4 = 0.2, hence 1 / 1.5 = 0.67. A stone of the
  // mover's opponent on the outer cell sets a to 0 and brings the factor back to 1.
  if (!(cls[side] >= 1 && w.pan[inner] != mover)) return 1.0f;
  float a = cls[side] == 1 ? 1.0f : 0.4f;
  if (w.pan[outer] == -mover)
    a = 0.0f;
  else if (w.pan[outer] == 0)
    a *= 0.5f;
  if (w.own4[inner] == 1)
    a *= 0.4f;
  else if (w.own4[inner] >= 2)
    a *= 0.25f;
  return 1.0f / (2.5f * a + 1.0f);
}

namespace {

// The shared body; light selects the twin of every window.
void crosscut(GoEngine& e, int o, const ShapeWindow& w, MoveMap map, bool light) {
  const int en = -o;
  const int cx = w.x[55], cy = w.y[55];
  if (w.pan[55] != 0) return;
  if (!light && !(cx >= 2 && cx <= 18 && cy >= 2 && cy <= 18)) return;
  if (is_illegal_point(e, cx, cy, o) || is_hogu(e, en, cx, cy)) return;
  if (!(w.pan[65] == en && w.pan[54] == en && w.pan[64] == o)) return;
  if (e.dol_face[w.dol[65]] == 1 || e.dol_face[w.dol[54]] == 1) return;
  // The two modes work on different scales: the full rule starts from 91 or 70, the light one from
  // a fraction that is halved when o is not the side to move.
  float base = light ? (o == e.cur_side ? 0.5f : 0.25f) : (count_safe_cross(e, cx, cy, o) >= 1 ? 91.0f : 70.0f);
  const int d54 = w.dol[54], d65 = w.dol[65], d64 = w.dol[64];
  // Once this succeeds the trial stone stands, so each early exit below goes through end(), which
  // takes it back under the same number 30. A failed trial returns directly.
  if (!fmake_do(e, cx, cy, 1, o, 30)) return;
  const int dC = e.dol_pan[cx][cy];
  bool tested = false;  // whether a point was taken for the safe-cross test
  int tx = 0, ty = 0;
  const auto end = [&] { recover(e, cx, cy, 30); };
  if (e.dol_face[d64] == 1 && !is_pe_stone(e, d64)) return end();
  const auto analysed = [&](int d) { return e.mal_dol[d] >= 1 && e.mal_dol[d] <= e.real_malnumber; };
  if (!light && (e.dol_status[d54] < 3 || e.dol_status[d65] < 3)) return end();
  if (light && ((e.dol_status[d54] == 2 && analysed(d54)) || (e.dol_status[d65] == 2 && analysed(d65)))) return end();
  int m64 = e.mal_dol[d64];
  if (!light) {
    // Cell 46 must lie on the board before its coordinates go to the group search. A strong own
    // group there lifts the base by a tenth, 91 to about 100.
    if (e.mal_ptr(m64)->saf > 0.8f && w.enemy8[55] < 3 && w.x[46] >= 1 && w.x[46] <= 19 && w.y[46] >= 1 &&
        w.y[46] <= 19) {
      e.found_count = 0;
      side_mal_jump_diag(e, o, w.x[46], w.y[46]);
      bool strong = false;
      for (int k = 1; k <= e.found_count; ++k) strong = strong || e.mal_ptr(e.found_list[k])->saf > 0.75f;
      if (strong) base *= 1.1f;
    }
    // The last liberty of the 64 chain stays in tx, ty, because the empty-triangle step at the end
    // tests that same point again.
    if (e.dol_face[d64] == 1) {
      get_one_face(e, d64, &tx, &ty);
      tested = true;
      e.found_count = 0;
      side_dol_cross_libs(e, o, tx, ty, 2);
      if (e.found_count > 0) return end();
    }
  }
  // Whether the centre is one of d64's saving moves, when d64 is in play and worth saving.
  const auto saving_gate = [&](float worth) {
    if (!(e.dol_status[d64] == 2 && e.mal_ptr(m64)->saf > 0.12f && e.dol_value[d64] >= worth)) return true;
    const DolRecord* r = e.dol_ptr(d64);
    for (int k = 1; k <= r->save_count && k < kDolMoveCap; ++k) {
      tx = r->save_x[k];
      ty = r->save_y[k];
      tested = true;
      if (tx == cx && ty == cy) return true;
    }
    return false;
  };
  if (!light && !saving_gate(5.0f)) return end();
  const bool captured = cut_stone_captured(e, cx, cy, o, dC);
  e.split_relink_flag = 1;
  SplitContext ctx{};
  if (!split_context(e, cx, cy, dC, d54, d65, ctx)) return end();
  if (light) {
    // The light mode puts off its saving gate until here, because the gate reads the safety of m64
    // and m64 is only now looked up afresh.
    m64 = mal_of_dol_or_spare(e, d64);
    if (!saving_gate(10.0f)) return end();
  }
  const float bc = chain_safety_gain_bent(e, dC);
  if (light && bc < 0.16f) return end();
  const float b54 = safety_gain_bent(e, d54), b65 = safety_gain_bent(e, d65), b64 = safety_gain_bent(e, d64);
  const float fs = static_cast<float>(mal_face_sum(e, m64));
  const float s64 = e.mal_ptr(m64)->saf;
  const int mA = ctx.mA, mB = ctx.mB, mC = ctx.mE;
  float q1 = ctx.q1, q2 = ctx.q2;
  const float q3 = ctx.q3;
  float t = 0.0f;
  // How far a weak 64 group excuses a negative balance: nothing at a safety of 0.2, rising to 1 at
  // 0, and cut further when the chain gains less than 0.4. With s64 = 0.1 and b64 = 0.2 this is
  // 0.5 * 0.5 = 0.25.
  const auto weak_r = [&] {
    float r = (0.2f - s64) * 5.0f;
    if (b64 < 0.4f) r *= b64 * 2.5f;
    return r;
  };
  if (mA != mB) {
    // The balance sets the gains of the two own chains against those of the two enemy chains. Only
    // a negative balance is softened, and only if the weaker enemy group is itself not too secure:
    // the relief is whole up to 0.4, half at 0.6 and gone above 0.8.
    t = 0.7f * b64 + bc - b54 - b65;
    if (t < 0.0f && s64 < 0.2f) {
      const float r = weak_r();
      float z = 0.0f;
      if (static_cast<float>(std::min(mal_face_sum(e, mA), mal_face_sum(e, mB))) <= fs) {
        const float q = std::min(q1, q2);
        z = q > 0.8f ? 0.0f : q <= 0.4f ? r : (0.8f - q) * r * 2.5f;
      }
      t = (1.0f - z) * t;
    }
    // Turns the balance into a factor. In the full rule a balance of 0 gives 1.2, which is also
    // the later cap, and -0.4 gives 0.6.
    t = 1.5f * t + (light ? 1.0f : 1.2f);
  } else {
    // When both enemy chains still belong to one group the slope is steeper, so the same deficit
    // costs more: -0.3 gives 0.5 in the full rule.
    t = 0.85f * (b64 + bc) - b54 - b65;
    if (t < 0.0f && s64 < 0.2f) {
      const float r = weak_r();
      float z = 0.0f;
      if (fs >= 0.7f * static_cast<float>(mal_face_sum(e, mA)))
        z = q1 > 0.9f ? 0.0f : q1 <= 0.5f ? r : (0.9f - q1) * r * 2.5f;
      t = (1.0f - z) * t;
    }
    t = 2.0f * t + (light ? 1.0f : 1.1f);
  }
  if (!light) {
    if (captured && t > 0.0f) t *= 0.5f;
    // Tries the enemy's replies on 45 and 56. If after such a reply an own move at a liberty of
    // the paired chain is worth more than 300, the cut gains 1.0, once at most. The inner trial
    // uses number 29 and is undone before the outer one; the scratch map keeps these probes out of
    // the real map.
    if (t < 1.1f) {
      for (const auto& [cell, d] : {std::pair{45, d54}, std::pair{56, d65}}) {
        const int px = w.x[cell], py = w.y[cell];
        if (px < 1 || px > 19 || py < 1 || py > 19 || e.pan[px][py] != 0 || e.dol_face[d] >= 4) continue;
        if (is_illegal_point(e, px, py, en)) continue;
        bool found = false;
        if (fmake_do(e, px, py, 1, en, 29)) {
          find_dol_free_side_point(e, d, e.dol_face[d]);
          int lx[kPointListCap], ly[kPointListCap];
          const int n = copy_point_list(e, lx, ly);
          for (int k = 1; k <= n && !found; ++k) {
            MoveMap scratch = {};
            if (shape_point_value(e, lx[k], ly[k], o, scratch, 1.0f) > 300) found = true;
          }
          recover(e, px, py, 29);
        }
        if (found) {
          t += 1.0f;
          break;
        }
      }
    }
  }
  t = static_cast<float>(t * link_safety_factor(e, mA, mB, b54, b65));
  t = std::clamp(t, 0.0f, 1.2f);
  // Has to be settled while the trial stone stands, since both tests look at the position with the
  // cut played. It decides further down whether the pair value is taken at its least.
  int k = 0;
  if (!light) {
    k = e.dol_stones[dC] == 1 && e.dol_face[dC] == 2 && e.trial_strength[cx][cy] < 0.85f ? 1 : 0;
  } else {
    e.found_count = 0;
    side_dol_jump(e, o, cx, cy);
    k = e.found_count == 0 ? 1 : 0;
  }
  recover(e, cx, cy, 30);
  if (!light) {
    base *= t;
  } else {
    // In the light mode the gain of the new chain becomes a factor that reaches t at 0.6, as 0.45
    // * 2.2222 = 1. Five or more liberties on the 64 chain grant that outright; with four, a gain
    // of 0.3 becomes 0.39 and the factor 0.53 t.
    float g = bc;
    if (e.dol_face[d64] >= 5)
      g = 0.6f;
    else if (e.dol_face[d64] == 4)
      g = 0.7f * bc + 0.18f;
    const float m = g >= 0.2f ? t * (g - 0.15f) * 2.2222f : 0.0f;
    if (captured) base *= 0.65f;
    base *= m;
  }
  const MalRecord* rC = e.mal_ptr(mC);
  const MalRecord* r64 = e.mal_ptr(m64);
  float V = 0.0f;
  if (mA == mB) {
    float s1 = 0.0f, s2 = 0.0f;
    V = rC->size_weight * static_cast<float>(weight_curve_38(e, rC->saf)) +
        r64->p_size * static_cast<float>(weight_curve_38(e, s64)) +
        same_group_split_value_libs(e, mA, d54, d65, cx, cy, &s1, &s2) * e.mal_ptr(mA)->size_weight;
  } else {
    V = rC->size * static_cast<float>(weight_curve_38(e, rC->saf)) +
        r64->size * static_cast<float>(weight_curve_38(e, s64));
    if (!light) {
      float c1 = 0.0f, c2 = 0.0f;
      // The support counts fade in with the liberties of the 64 group: a sum of 8 leaves half of
      // them, 13 or more leaves them whole.
      if (!(fs < 3.8f)) {
        c1 = side_support(e, mA, mB);
        c2 = side_support(e, mB, mA);
        if (fs <= 13.0f) {
          c1 *= (fs - 3.0f) * 0.1f;
          c2 *= (fs - 3.0f) * 0.1f;
        }
      }
      // The pressure is crossed over: c2 lowers the safety of mA and c1 that of mB, so support
      // found around mA counts against mB. A lone chain adds to the pressure on its own group:
      // safety 0.85 with four liberties adds 0.5, which takes 0.05 off.
      const auto single = [&](int d, float& c) {
        float s = e.dol_ptr(d)->safety;
        if (e.dol_face[d] < 3)
          s *= 0.8f;
        else if (e.dol_face[d] == 3)
          s *= 0.9f;
        if (s <= 0.95f) c += s > 0.75f ? (0.95f - s) * 5.0f : 1.0f;
      };
      if (e.mal_dol_count[mA] == 1) single(d54, c2);
      if (e.mal_dol_count[mB] == 1) single(d65, c1);
      c1 = std::min(c1, 1.0f);
      c2 = std::min(c2, 1.0f);
      q1 = std::max(0.0f, q1 - 0.1f * c2);
      q2 = std::max(0.0f, q2 - 0.1f * c1);
    } else {
      const float drop = fs >= 13.0f ? 0.1f : (fs > 3.0f ? (fs - 3.0f) * 0.01f : 0.0f);
      q1 -= drop;
      q2 -= drop;
      if (e.mal_dol_count[mA] == 1) q1 = std::max(0.0f, q1 - single_dol_drop(e.dol_face[d54]));
      if (e.mal_dol_count[mB] == 1) q2 = std::max(0.0f, q2 - single_dol_drop(e.dol_face[d65]));
    }
    float pv = static_cast<float>(crosscut_pair_value(e, mA, mB, o, q1, q2, q3));
    // Here the least of three splits is taken, as given and with 0.2 of safety moved either way,
    // so a cut whose value hangs on one exact split is marked down.
    if (k == 1) {
      pv = std::min(pv, static_cast<float>(crosscut_pair_value(e, mA, mB, o, std::min(1.0f, q1 + 0.2f),
                                                              std::max(0.0f, q2 - 0.2f), q3)));
      pv = std::min(pv, static_cast<float>(crosscut_pair_value(e, mA, mB, o, std::max(0.0f, q1 - 0.2f),
                                                              std::min(1.0f, q2 + 0.2f), q3)));
    }
    // The own gain and the enemy's loss are alternatives, not a sum; the larger one stands.
    V = std::max(V, pv);
    V *= linked_pair_scale(dol_link_at(e, d54, d65));
  }
  if (e.dol_face[d64] == 2 && e.dol_stones[d64] == 1) {
    V *= side_cell_damping(w, w.enemy_class, o, 53, 73, 62);
    V *= side_cell_damping(w, w.enemy_class, o, 75, 73, 84);
  }
  V *= base;
  if (count_empty_triangles(e, cx, cy, o) >= 1) {
    // Without a point taken by the liberty or saving-move steps the safe-cross test fails.
    const bool open = tested && count_safe_cross(e, tx, ty, o) == 0;
    V *= light || open ? 0.65f : 0.85f;
  }
  if (e.point_word2 == 1) V *= 0.6f;
  // The map entry is only ever raised, and the fraction is dropped.
  if (V > static_cast<float>(map[cx][cy])) map[cx][cy] = static_cast<int>(V);
}

}  // namespace

// 2 (1 - X) of the value above a link of 0.5, X = 0.5 up to 0.57, else link - 0.07.
float linked_pair_scale(float link) {
  // Continuous at both joints: the scale is 1 up to a link of 0.57 and falls from there, for
  // instance 0.94 at 0.6 and 0.4 at 0.87.
  if (!(link > 0.5f)) return 1.0f;
  const float X = link <= 0.57f ? 0.5f : link - 0.07f;
  return 2.0f * (1.0f - X);
}

// The cut safety that a group of one chain loses by the chain's liberties.
float single_dol_drop(int libs) { return libs < 3 ? 0.1f : libs == 3 ? 0.08f : libs == 4 ? 0.06f : 0.04f; }

// The W1 crosscut at the centre.
void crosscut_rule(GoEngine& e, int colour, const ShapeWindow& w, MoveMap value_map, MoveMap /*aux_map*/) {
  crosscut(e, colour, w, value_map, false);
}

// The light crosscut at the centre.
void crosscut_rule2(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map) { crosscut(e, colour, w, map, true); }

// The losses of the two groups cut apart.
void crosscut_pair_losses(GoEngine& e, int mA, int mB, int colour, float a, float b, float c, double* xA,
                          double* xB) {
  // The curve is chosen by the colour of mA alone, so both groups must be of one colour: the
  // attack passes enemy groups, the defence its own.
  const bool enemy = e.color_of_mal[mA] != colour;
  const auto W = [&](float v) { return enemy ? weight_curve_44(e, v) : weight_curve_43(e, v); };
  // A drop in weight of 0.2 already counts as the whole group, since the cap times 5 is 1. There
  // is no lower bound, so a group safer apart than joined gives a negative loss.
  const double dA = W(c) - W(a);
  const double dB = W(c) - W(b);
  *xA = e.mal_ptr(mA)->size * std::min(dA, 0.2) * 5.0;
  *xB = e.mal_ptr(mB)->size * std::min(dB, 0.2) * 5.0;
}

// The larger loss of the two groups cut apart and a fifth of the smaller.
double crosscut_pair_value(GoEngine& e, int mA, int mB, int colour, float a, float b, float c) {
  double xA = 0.0, xB = 0.0;
  crosscut_pair_losses(e, mA, mB, colour, a, b, c, &xA, &xB);
  // Losses of 10 and 5 give 10 + 1 = 11.
  return xB <= xA ? xB * 0.2 + xA : xA * 0.2 + xB;
}

// 1 - v^2 u w from the plain safeties of the groups and the bent value a.
double link_safety_factor(GoEngine& e, int mA, int mB, float a, float /*b*/) {
  // Each group counts from a safety of 0.7 and fully above 0.9. With both at 0.8 and a at 0.6 the
  // result is 1 - 0.25 * 0.5 * 1, about 0.875. Larger a can take it below zero, and both rules
  // clamp their product afterwards.
  const auto part = [&](int m) {
    const float p = e.mal_ptr(m)->p_saf;
    return p > 0.9f ? 1.0 : p > 0.7f ? (p - 0.7f) * 5.0 : 0.0;
  };
  const double u = part(mA);
  const double v = part(mB);
  const double w = a > 0.45f ? (a - 0.45f) * 6.667 : 0.0;
  return 1.0 - v * v * u * w;
}

}  // namespace tavik
