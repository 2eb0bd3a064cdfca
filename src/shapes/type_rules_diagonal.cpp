// The diagonal contact: a move at the point that both an enemy stone and an
// own stone standing diagonally to it touch, valued by how hard it presses
// the enemy stone and what the two groups stand to gain.
#include <algorithm>
#include <cmath>

#include "board/board.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "board/trace.h"
#include "board/trial.h"
#include "groups/attack_values.h"
#include "groups/mal_size.h"
#include "groups/weight_curves.h"
#include "links/cut_tests.h"
#include "links/empty_cut.h"
#include "shapes/liberty_extensions.h"
#include "shapes/type_cells.h"
#include "shapes/type_contact.h"
#include "shapes/type_map.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {
namespace {

// How much of group m's weight a running fight beside group ge leaves to escape.
float escape_weight(GoEngine& e, int m, float safe) {
  // A group whose saf is under 0.2 gets a second reading that depends on how close it stands to
  // the group it fights. With s 0.05 against 0.1 the gap is under 0.1 and the curve is read at
  // 0.2; with s 0.1 against 0.25 it is read at 0.15. The larger reading counts, so this can only
  // raise the weight.
  const float s = e.mal_ptr(m)->saf;
  const float gap = std::fabs(s - safe);
  float w0 = 0;
  if (s < 0.2f) w0 = static_cast<float>(gap < 0.1f ? weight_curve_20(e, 0.2f) : weight_curve_20(e, std::max(0.0f, 0.3f - gap)));
  return e.mal_ptr(m)->size * std::max(static_cast<float>(weight_curve_20(e, s)), w0);
}

// The undercut along the second line beside the enemy's group.
float undercut_value(GoEngine& e, const TypeCells& t, int E, int O, float P) {
  const ShapeWindow& w = t.w;
  const int le = e.dol_face[E], lo = e.dol_face[O];
  // The fewer liberties the enemy chain has, the larger the factor; the branches below then shrink
  // it when our own chain is long and raise it when ours has just two.
  float k1 = le >= 6 ? 0.65f : le == 5 ? 0.75f : le == 4 ? 1.0f : le == 3 ? 1.25f : 1.35f;
  if (lo >= 5) {
    k1 *= 0.6f;
  } else if (lo == 4) {
    k1 *= 0.7f;
  } else if (lo == 3) {
    if (!t.empty(75)) k1 *= 0.8f;
    if (w.own4[75] >= 3 && w.own_class[75] == 2) k1 *= 0.7f;
  } else if (lo == 2) {
    k1 *= 1.2f;
  }
  if (w.own8[45] == 0 && w.own8[46] >= 1) k1 *= 0.6f;
  if (w.enemy8[35] == 0) k1 *= 1.2f;
  // Both branches meet at 1.0 when k1 is 1.25, so there is no jump; above that only half the
  // excess counts, and 1.35 gives 1.05.
  k1 = k1 > 1.25f ? 1 + 0.5f * (k1 - 1.25f) : 0.8f * k1;
  const MalRecord* gE = e.mal_ptr(e.mal_dol[E]);
  const MalRecord* gO = e.mal_ptr(e.mal_dol[O]);
  // The damping stops at 0.75: k1 of 1 with a trial_delta of 0.2 becomes about 0.77, and a larger
  // delta cannot push it below the floor.
  if (k1 > 0.75f && gO->trial_delta > 0.05f) k1 = std::max(0.75f, k1 / (1 + 1.5f * gO->trial_delta));
  const float sw = gE->size_weight;
  // A small enemy group is not worth undercutting: nothing below a size weight of 7, then a ramp
  // that gives 0.49 at 14 and reaches about 0.98 at 21, where it ends.
  if (sw < 7)
    k1 = 0;
  else if (sw < 21)
    k1 *= 0.07f * (sw - 7);
  // Only a negative force on 36 adds a bonus, 10 for -0.4. The min in the return limits it to the
  // value it is added to, so it can at most double that value.
  const float fb = w.force[36] < 0 ? -25 * w.force[36] : 0.0f;
  const float w22 = static_cast<float>(weight_curve_22(e, gO->saf));
  const float U = 0.75f * static_cast<float>(weight_curve_41(e, gE->saf)) * k1 * sw + gO->size_weight * k1 * w22;
  const float U3 = gO->size * k1 * w22;
  // The incoming P is a floor, so calling this never lowers the value.
  return std::max({P, U + std::min(U, fb), U3 + std::min(U3, fb)});
}

}  // namespace

// Values the point between an enemy and an own stone standing diagonally.
void type_rule_diagonal_contact(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map,
                                MoveMap scratch) {
  const TypeCells t{e, w, colour};
  if (!(t.empty(55) && t.empty(45) && t.empty(54) && t.empty(44) && t.enemy(56) && t.own(65))) return;
  const int E = w.dol[56], O = w.dol[65], cx = w.x[55], cy = w.y[55];
  const float cap = contact_cap(e, w, e.mal_dol[O], e.mal_dol[E], weight_curve_13, 1.0f, E);
  if (!contact_pair_eligible(e, w, O, E, false) || !(cap > 300) || count_empty_triangles(e, cx, cy, colour) != 0)
    return;
  // The fight value is in points and the type map in hundredths, hence the factor 100 before the
  // cap is applied.
  const float V = compress_at_cap(100 * diagonal_fight_value(e, colour, 0, w, type_map, scratch), cap);
  record_contact_value(e, E, O, V, type_map, cx, cy);
}

// The worth in points of colour's move at c between the enemy stone on 56
// and the own stone on 65 standing diagonally.
float diagonal_fight_value(GoEngine& e, int colour, int mode, const ShapeWindow& w, MoveMap type_map,
                           MoveMap scratch) {
  const TypeCells t{e, w, colour};
  const int E = w.dol[56], O = w.dol[65], cx = w.x[55], cy = w.y[55];
  const int n = e.dol_face[E], lo = e.dol_face[O];
  // A chain in atari on either side is no matter for this shape, and cell 45 must be free because
  // the reading below puts the enemy's extension there.
  if (n == 1 || lo == 1 || !t.empty(45)) return 0;
  const bool mine = colour == e.cur_side;
  const int mE = e.mal_dol[E], mO = e.mal_dol[O];
  const MalRecord* gE = e.mal_ptr(mE);
  const MalRecord* gO = e.mal_ptr(mO);
  const float safetyO = e.dol_ptr(O)->safety;
  float tv = mine ? e.trial_move_value[cx][cy] : e.trial_move_value_opp[cx][cy];
  const bool pair_bonus = t.enemy(58) && w.enemy8[57] == 2 && w.own_class[67] >= 1;
  const int px45 = w.x[45], py45 = w.y[45];
  float r = 1;
  if (mode == 0) {
    float b = 1;
    const float k = pressing_ratio(t, E, O, false, false, b);
    float f0 = t.own(66) && t.empty(76) ? 1.3f : 1.0f;
    if (count_empty_triangles(e, cx, cy, colour) >= 1) f0 *= 0.6f;
    // A long chain of ours gains less from the contact. The four-liberty case starts at a factor
    // of 1.0 for safety 0.95 and falls to 0.9 at 1.0.
    if (lo >= 6)
      f0 *= 0.7f;
    else if (lo == 5)
      f0 *= 0.85f;
    else if (lo == 4 && safetyO > 0.95f)
      f0 *= 2.9f - 2 * safetyO;
    r = f0 * k;
  } else {
    debug_trace("use this ???");
    r = 1.0f;
  }
  if (cx >= 5 && cx <= 15 && cy >= 5 && cy <= 15) {
    const int x59 = w.x[59], y59 = w.y[59];
    if ((x59 == 1 || x59 == 19 || y59 == 1 || y59 == 19) && w.own8[36] == 0 && w.enemy8[36] == 0) r *= 0.6f;
  }
  // With no own stone directly beside 45, a stone of ours at 53 or 52 raises both the ratio and
  // the move value. The bonus fades as our chain gets safer: for 53 it is 1.8 up to safety 0.9 and
  // 1.3 at 0.95.
  if (w.own4[45] == 0 && safetyO < 0.97f) {
    float f = 1;
    if (t.own(53) && w.own8[54] == 2)
      f = safetyO >= 0.9f ? 1.8f - 10 * (safetyO - 0.9f) : 1.8f;
    else if (t.own(52) && w.own8[54] == 1)
      f = safetyO >= 0.9f ? 1.5f - 6.7f * (safetyO - 0.9f) : 1.5f;
    r *= f;
    tv *= f;
  }
  if (mine && pair_bonus) r *= 1.5f;
  r += 0.01f * e.trial_move_value[cx][cy];
  if (r < 0.605f) return 0;

  // Working copies that are handed to the lone stone correction; the two curves further down read
  // these, while other tests go on reading saf from the group records.
  float safE = gE->saf, safO = gO->saf;
  if (mine) {
    // One or two enemy stones that are nearly dead anyway are hardly worth pressing. q runs from 0
    // at saf 0 through 0.5 at 0.05 to 0.99 near 0.12, so a single stone keeps at least 0.3 of the
    // ratio and a pair at least half.
    if (gE->saf < 0.12f && e.mal_stones[mE] < 3) {
      const float s = gE->saf;
      const float q = s < 0.05f ? 10 * s : 0.5f + 7 * (s - 0.05f);
      if (e.mal_stones[mE] == 1)
        r *= 0.7f * q + 0.3f;
      else if (e.mal_stones[mE] == 2)
        r *= (q + 1) / 2;
    }
    if (e.mal_stones[mE] == 1 && lo >= 3 && w.own4[57] >= 1 && t.enemy(67) && !t.enemy(47) && t.own(66))
      lone_stone_strength_correction(e, colour, w, O, r, safE, safO);
  }
  if (n > 2 && lo < 5) {
    count_face(e, O);
    // The liberties of our chain are copied out because point_list is shared engine state, and the
    // loop below must not depend on what the cut tests leave in it.
    const int cnt = e.point_list.count;
    int xs[kPointListCap], ys[kPointListCap];
    for (int i = 1; i <= cnt; ++i) {
      xs[i] = e.point_list.x[i];
      ys[i] = e.point_list.y[i];
    }
    for (int i = 1; i <= cnt; ++i) {
      // One liberty where the cut test gives 2 or more ends the rule; each result of 1 costs 40
      // percent, so two of them leave 0.36.
      const int tc = empty_cut_test_quick(e, xs[i], ys[i], -colour);
      if (tc >= 2) return 0;
      if (tc == 1) r *= 0.6f;
    }
  }
  if (mine && pair_bonus) r *= 1.5f;
  if (r < 0.605f) return 0;

  // The press read out: our stone on c, the enemy's extension at 45.
  bool captured = false;
  float worth = 0;
  if (t.empty(45) && inner_point(px45, py45)) {
    const bool p1 = fmake_do(e, cx, cy, O, colour, 26);
    const bool p2 = fmake_do(e, px45, py45, E, -colour, 27);
    // Runs while the trial stones are still on the board, so the worth of the enemy chain includes
    // the extension at 45 if that was placed.
    const auto settle = [&] {
      captured = true;
      r *= 1.8f;
      worth = e.dol_value2[E];
    };
    // The liberty count is taken after the extension. Three liberties go to the extended search
    // and two to the plain one with a second liberty catch as fallback; any other count is left
    // unread and counts as no capture.
    if (e.dol_face[E] == 3) {
      mark_related_dols(e, E);
      search_dol_ex(e, E, colour, 1, 0);
      if (e.search_result == -7) settle();
    } else if (e.dol_face[E] == 2) {
      mark_related_dols(e, E);
      search_dol(e, E, colour, 1, 0);
      if (e.search_result == -7 || second_liberty_catch(e, colour, E, O, cx, cy, px45, py45, nullptr)) settle();
    }
    // The trial moves come off in reverse order, each only if it was really made, so the board is
    // restored before anything below reads it.
    if (p2) recover(e, px45, py45, 27);
    if (p1) recover(e, cx, cy, 26);
  }

  const float g = shape_fight_gain(1.4f * r);
  float T = 0.08f * shape_fight_stake(tv + 5) * r * 0.9f;
  // Soft ceiling with matching ends: 1.6 becomes 1.4 and 2.0 becomes 1.5.
  if (T > 1.6f)
    T = 1.4f + 0.25f * (T - 1.6f);
  else if (T > 1.2f)
    T = 1.2f + 0.5f * (T - 1.2f);
  if (T < 0.5f) return 0;
  // P is multiplied by T further down; dividing first keeps a large T from inflating the value of
  // a capture that was read out.
  if (T > 1) worth /= T;
  // On the second line the move value and the capture worth are not both counted in full: the
  // smaller is cut to 30 percent.
  if (cx == 2 || cx == 18 || cy == 2 || cy == 18) {
    if (tv < worth)
      tv *= 0.3f;
    else
      worth *= 0.3f;
  }
  if (captured) e.point_mark[cx][cy] = 9;

  const float A = ext_point_share(e, mE, cx, cy);
  const float W = static_cast<float>(weight_curve_41(e, safE));
  const float w2 = static_cast<float>(weight_curve_22(e, safO));
  float P = std::max(gE->size_weight * A * W, worth) + 0.75f * gO->size_weight * w2;
  P = std::max({P, A * gE->size * W, 0.75f * w2 * gO->size});
  const float V1 = 0.8f * P * T, V2 = g * tv;
  // The larger part counts in full and the smaller at 70 percent, so 10 and 6 give 14.2.
  P = std::max(V1, V2) + 0.7f * std::min(V1, V2);
  float f = 1;
  if (P >= 5) {
    // f stays 1 for values under 5, and its square also scales the small territory bonus below.
    f = urgent_neighbour_damping(e, colour, mE, O, cx, cy, P, true);
    P *= f;
  }
  if (!captured && make_face1(e, colour, cx, cy) >= 3) P += 0.01f * f * f * e.final_map2[cx][cy];

  // Edge terms.
  if (t.on(45) && !t.on(25) && w.own8[54] <= 1 && e.mal_stones[mE] >= 3 && gE->saf < 0.85f) P *= 1.2f;
  if (t.on(54) && !t.on(53) && w.enemy8[46] == 1 && w.own8[54] <= 1 && t.on(25)) {
    P *= 1.2f;
    P = undercut_value(e, t, E, O, P);
  }
  P *= mal_weakness_factor(e, mE) * mal_weakness_factor(e, mO);
  if (mine) {
    // Pressing a chain that is already nearly lost gains nothing: zero below safety 0.4, half at
    // 0.6, full from 0.8.
    const float s = e.dol_ptr(E)->safety;
    if (s < 0.4f)
      P = 0;
    else if (s < 0.8f)
      P *= 2.5f * (s - 0.4f);
  }

  // A group of ours that escapes better elsewhere makes this fight smaller.
  if (w.enemy8[46] <= 1 && gE->saf < 0.5f && n >= 2 && t.on(58)) {
    const float Z = escape_weight(e, mO, gE->saf);
    e.found_count = 0;
    side_mal_diag(e, colour, w.x[58], w.y[58]);
    // Groups listed up to this count were found by the direct search; those the jump search adds
    // after them weigh half.
    const int direct = e.found_count;
    side_mal_jump_diag(e, colour, w.x[58], w.y[58]);
    float Y = 0;
    for (int i = 1; i <= e.found_count; ++i) {
      const int m = e.found_list[i];
      if (m == mO) continue;
      const float wm = escape_weight(e, m, gE->saf) * (i > direct ? 0.5f : 1.0f);
      Y = std::max(Y, wm);
    }
    if (Y > Z) {
      // The cut follows the ratio of the two weights: with Z 10, Y 20 and four liberties, P keeps
      // 0.85 * 0.5, about 0.43. A shorter chain loses less through k.
      const float k = lo >= 5 ? 0.7f : lo == 4 ? 0.85f : e.hogu_face[O] >= 4 ? 0.9f : 1.0f;
      P *= k * Z / Y;
    }
  }
  // Only the part above 15 is reduced, so 25 becomes 19 and the order of values is kept.
  if (!t.on(35) && !t.on(52) && t.own(76) && w.own8[65] == 2 && w.enemy8[66] == 1 && gO->saf > 0.7f && P > 15)
    P = 15 + 0.4f * (P - 15);
  // Answering the stone just played on 56 is a little more urgent.
  if (w.x[56] == e.move_x[e.move_number] && w.y[56] == e.move_y[e.move_number]) P *= 1.15f;
  return P;
}

}  // namespace tavik
