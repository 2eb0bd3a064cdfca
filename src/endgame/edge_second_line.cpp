// The edge shapes on the second line: the block beside a low stone, and the
// hane beside a third-line stone that sits above an enemy stone.
#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include <initializer_list>

#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "endgame/edge_shapes.h"
#include "groups/weight_curves.h"
#include "tactics/hogu.h"
#include "tactics/search.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"
#include "tactics/status.h"

namespace tavik {
namespace {

// Coordinates run from 1 to 19. The block series below can name a Q3 in column 20, so this test
// has to come before Q3 is used as an array index.
bool on_board(int x, int y) { return x >= 1 && x <= 19 && y >= 1 && y <= 19; }

// Whether (x, y) is among the chain's saving points.
bool is_save_point(const GoEngine& e, int d, int x, int y) {
  const DolRecord* r = e.dol_ptr(d);
  // The saving points start at index 1, and the kDolMoveCap test bounds the index even when
  // save_count is larger.
  for (int i = 1; i <= r->save_count && i < kDolMoveCap; ++i)
    if (r->save_x[i] == x && r->save_y[i] == y) return true;
  return false;
}

// Whether a group is more than a lone chain of three stones or fewer and has some eye space.
bool sizable_group(const GoEngine& e, int d) {
  const int m = e.mal_dol[d];
  if (e.mal_dol_count[m] == 1 && e.mal_stones[m] < 4) return false;
  return e.mal_ptr(m)->gung >= 8;
}

// The share of the line-3 chain's worth that an unsafe chain adds to the hane.
double shaky_worth(const GoEngine& e, int h) {
  // The share grows as safety falls and stops at a quarter: safety 0.8 with a worth of 20 adds
  // 0.15 * 20 = 3. At 0.7 the sloped part also gives 0.25, so the value does not jump there.
  const float s = e.dol_ptr(h)->safety;
  if (s >= 0.95f) return 0.0;
  if (s >= 0.7f) return e.dol_value2[h] * (0.95 - s);
  return e.dol_value2[h] * 0.25;
}

// The one-strong-neighbour hane shape of the low chain's colour at P1.
bool hane_bonus_shape(const GoEngine& e, int c, int p1x, int p1y, int p2x, int p2y) {
  return strong8_of(e, c, p1x, p1y) == 1 && e.strong4_both[p1x][p1y] == 1 && e.strong8_both[p1x][p1y] == 3 &&
         e.strong4_both[p2x][p2y] == 2;
}

// Whether the chain is captured with colour to move first.
bool captured(GoEngine& e, int d, int colour) {
  // The related chains are marked before the search. The outcome stays in the engine's search
  // fields, so read anything needed from one search before starting the next.
  mark_related_dols(e, d);
  search_dol(e, d, colour, 1, 0);
  return e.search_result == kSearchDies;
}

}  // namespace

double end_edge_val_1a(GoEngine& e, int x, int y, int dO, int dE, float v) {
  if (v < 0.5f) return 0.0;
  if (e.dol_status[dE] != 4 || !sizable_group(e, dE)) return 0.0;
  // The two pieces meet at v = 5, where both give 2.5. Beyond it each further point counts in full
  // instead of half: v = 4 gives 2.6, v = 9 gives 8.45.
  const float v2 = (v <= 5 ? 0.5f * v : v - 2.5f) * 1.3f;
  const int mO = e.mal_dol[dO];
  const int mE = e.mal_dol[dE];
  const float csO = mal_size_term(e, mO);
  const float csE = mal_size_term(e, mE);
  const float safO = e.mal_ptr(mO)->saf;
  const float safE = e.mal_ptr(mE)->saf;
  const double bO = weight_curve_16(e, safO) * csO;
  const double bE = weight_curve_21(e, safE) * csE;
  // The value already on final_map1 counts at one hundredth and may not swamp the edge term: with
  // v2 = 6 a u of 10 is cut to 6, with v2 = 2.6 it is cut to 4.
  double u = e.final_map1[x][y] * 0.01;
  if (u > 4 && u > v2) u = std::max<double>(v2, 4);
  double t = u + v2;
  if (u < 4 && safO < 0.2f) t = safO * t * 5;
  // A big enemy group facing a large t and a less than settled own chain is discounted only when
  // safE is under 0.15. The other cases drop to zero below 0.05 and climb back to about full value
  // at 0.2.
  if (e.mal_stones[mE] >= 5 && t > 14 && e.dol_ptr(dO)->safety < 0.93f) {
    if (safE < 0.15f) t = safE * t * 6.67;
  } else if (safE < 0.05f) {
    t = 0;
  } else if (safE < 0.2f) {
    t = (safE - 0.05) * t * 6.67;
  }
  double b = (bE + bO) * 1.2;
  if (csO < 7) t = t * csO / 7;
  if (csE < 7) t = t * csE / 7;
  // The group bonus is held to 1.5 times the edge value. The size scaling comes first, so a small
  // group on either side lowers this ceiling too.
  b = std::min(b, 1.5 * t);
  return (b + t) * 5;
}

// The three p values arrive as factors of 0 or 1 and are adjusted as plain multipliers. Near the
// end they are multiplied by vv, given the group bonuses and kw, and written to the map.
void end_edge_val_1b(GoEngine& e, int D3, int D2, float kw, float v, int q1x, int q1y, int q2x, int q2y, int q3x,
                     int q3y, float* p1, float* p2, float* p3, MoveMap map) {
  if (e.dol_status[D3] != 4 || v < 0.5f) return;
  if (e.pan[q2x][q2y] != 0) return;
  const bool F = e.strong4_both[q1x][q1y] >= 2;
  // The pieces meet at v = 7 with 3.5. Since v is at least 0.5 here, vv stays above zero, which
  // the later division g / vv depends on.
  float vv = (v <= 7 ? 0.5f * v : v - 3.5f) * (F ? 1.25f : 1.4f);
  const int m3 = e.mal_dol[D3];
  const int m2 = e.mal_dol[D2];
  const float saf3 = e.mal_ptr(m3)->saf;
  const float saf2 = e.mal_ptr(m2)->saf;
  // For a chain of status 2 the block matters when Q1 is one of its saving points. The chain's
  // worth joins the edge value, and Q2 and Q3 get nothing.
  if (e.dol_status[D2] == 2) {
    if (saf2 > 0.1f && is_save_point(e, D2, q1x, q1y) && vv > 8) {
      *p1 = (vv + e.dol_value2[D2]) * kw * 1.5f;
      write_max(map, q1x, q1y, *p1);
    }
    return;
  }
  if (e.dol_status[D2] != 4) return;
  if (!sizable_group(e, D3) || !sizable_group(e, D2)) return;
  if (e.dol_face[D2] <= 2) {
    *p2 = 0, *p3 = 0;
    if (e.dol_dansu[D2][0] == 0) {
      *p1 = 0;
      return;
    }
  }
  const float cs3 = mal_size_term(e, m3);
  const float cs2 = mal_size_term(e, m2);
  const float b3 = static_cast<float>(weight_curve_21(e, saf3) * cs3 * 1.2);
  const float b2 = static_cast<float>(weight_curve_16(e, saf2) * cs2 * 1.2);
  const bool q3_on = on_board(q3x, q3y);
  if (q3_on) {
    const int n = e.strong8_black[q3x][q3y] + e.strong8_white[q3x][q3y];
    if (n >= 2) *p3 = 0;
    else if (n == 1) *p3 *= 0.5f;
  }
  const int c2 = e.color_of_dol[D2];
  const int c3 = e.color_of_dol[D3];
  // With dol_face at 3, Q2 and Q3 stay in play only if some free point of D2 has at least three
  // strong4 counts of its own colour and none of the enemy's.
  if (e.dol_face[D2] == 3) {
    bool g = false;
    const int libs = find_dol_free_side_point(e, D2, 3);
    for (int i = 1; i <= libs && i < kPointListCap; ++i) {
      const int lx = e.point_list.x[i], ly = e.point_list.y[i];
      if (strong4_of(e, c2, lx, ly) >= 3 && strong4_of(e, -c2, lx, ly) == 0) g = true;
    }
    if (!g) *p2 = 0, *p3 = 0;
  }
  // The enemy's block at Q1: how much of the own low chain it puts at risk.
  if (!fmake_do_twin(e, q1x, q1y, D3, c3, kSlotTrial)) return;
  float g = 0;
  if (e.dol_face[D2] <= 3) {
    // The reading overwrites D2's status while the trial stone is on the board, so the old status
    // is put back before the stone is taken off. Status 2 or less counts twice the chain's worth,
    // status 3 once.
    const int old_status = e.dol_status[D2];
    read_dol_status(e, D2, 1, 0);
    const int st = e.dol_status[D2];
    g = st <= 2 ? 2 * e.dol_value2[D2] : (st == 3 ? e.dol_value2[D2] : 0.0f);
    e.dol_status[D2] = old_status;
  }
  recover(e, q1x, q1y, kSlotTrial);
  // A large risk is cut to vv, or to 4 if vv is smaller: g = 10 with vv = 6 becomes 6 and adds 1
  // to the Q1 factor. Dividing by vv offsets the later multiplication by it.
  if (g > 4 && g > vv) g = std::max(vv, 4.0f);
  *p1 += g / vv;
  const float s3 = e.dol_ptr(D3)->safety;
  if (s3 < 0.8f) *p1 *= 1.5f;
  else if (s3 < 0.9f) *p1 *= 1.2f;
  if (saf2 < 0.5f) *p3 = 0;
  if (F) {
    if (vv > 19 && (*p2 > 0.8f || *p3 > 0.8f)) *p1 *= 0.8f;
    if (vv > 16) *p2 *= 1.5f;
    else if (vv > 11) *p2 *= 1.2f;
    else if (vv < 6) *p2 = 0;
    if (vv > 21) *p3 *= 1.3f;
    else if (vv > 15) *p3 *= 1.15f;
    else if (vv < 6) *p3 = 0;
    else if (vv < 11) *p3 *= 0.6f;
    if (strong4_of(e, -c2, q2x, q2y) >= 1) *p2 = 0;
    if (!q3_on || e.strong4_both[q3x][q3y] > 0) *p3 = 0;
    // A very weak own group under a safe enemy chain moves the value from Q1 to Q2: saf2 = 0.05
    // and a Q2 factor of 1.2 give Q2 0.6 and Q1 nothing.
    if (vv > 12 && saf2 < 0.07f && *p2 > 0.1f && s3 > 0.9f) {
      *p2 = saf2 * *p2 * 10;
      *p1 = 0;
    } else if (saf2 < 0.15f) {
      *p1 *= saf2 * 10;
    } else if (saf2 < 0.3f) {
      *p1 *= 1.5f;
    } else if (saf2 < 0.4f) {
      *p1 *= (0.4f - saf2) * 5 + 1;
    }
  } else {
    if (vv > 19) *p1 *= 0.6f;
    else if (vv > 15) *p1 *= 0.8f;
    if (vv > 16) *p2 *= 1.5f;
    else if (vv > 11) *p2 *= 1.2f;
    if (vv > 21) *p3 *= 1.5f;
    else if (vv > 15) *p3 *= 1.2f;
    else if (vv < 6) *p3 = 0;
    else if (vv < 11) *p3 *= 0.6f;
    // The multiplier rises to 1.5 at saf2 = 0.15, stays there up to 0.3 and falls back to 1 at
    // 0.4, so 0.05 gives 0.5 and 0.35 gives 1.25. Here it applies to Q2 as well as Q1.
    const float m = saf2 < 0.15f ? saf2 * 10 : saf2 < 0.3f ? 1.5f : saf2 < 0.4f ? (0.4f - saf2) * 5 + 1 : 1.0f;
    if (e.strong4_both[q2x][q2y] >= 2) {
      *p2 = 0, *p3 = 0;
    } else if (strong8_of(e, c3, q1x, q1y) >= 2) {
      *p2 = 0;
      *p1 *= 1.5f;
    } else if (e.strong8_both[q2x][q2y] >= 2) {
      *p2 = 0;
    } else {
      // As D2 gets safer, weight leaves Q1 and moves outward. At 0.8 Q2 is halved and Q3 is zero;
      // at 0.92 Q1 keeps 0.6 and Q3 0.7. Between 0.85 and 0.9 Q1 and Q2 stay as they are.
      const float s = e.dol_ptr(D2)->safety;
      if (s > 0.94f) {
        *p1 *= 0.2f;
      } else if (s > 0.9f) {
        *p1 = (0.95f - s) * *p1 * 20;
      } else if (s > 0.85f) {
      } else if (s > 0.75f) {
        *p2 = (s - 0.75f) * *p2 * 10;
      } else {
        *p2 = 0;
      }
      if (s < 0.85f) *p3 = 0;
      else if (s < 0.95f) *p3 = (s - 0.85f) * *p3 * 10;
    }
    *p1 *= m;
    *p2 *= m;
  }
  // Small groups shrink vv only now, because the bands above test its unscaled size.
  if (cs3 < 7) vv = vv * cs3 / 7;
  if (cs2 < 7) vv = vv * cs2 / 7;
  if (saf3 < 0.2f) {
    *p1 = saf3 * *p1 * 5;
    *p2 = saf3 * *p2 * 5;
    *p3 = 0;
  }
  *p1 *= vv, *p2 *= vv, *p3 *= vv;
  // For Q1 the bonus is limited to 1.5 times its value: with a = 20, a value of 10 becomes 25 and
  // 16 becomes 36. Both forms agree where 1.5 times the value equals a.
  const float a = b2 + b3;
  *p1 = 1.5f * *p1 < a ? *p1 * 2.5f : *p1 + a;
  *p2 = 1.5f * *p2 < b3 ? *p2 * 2.5f : (F ? *p2 + b3 : *p2 + b2 + b3);
  *p1 *= kw, *p2 *= kw, *p3 *= kw;
  write_max(map, q1x, q1y, *p1);
  write_max(map, q2x, q2y, *p2);
  if (q3_on) write_max(map, q3x, q3y, *p3);
}

void end_edge_gen_1(GoEngine& e, MoveMap map, float w) {
  const int own = e.cur_side;
  const int enemy = -own;
  // Series 1: the own block beside the enemy's low stone.
  for (const EdgeFrame& f : kEdgeFrames8)
    for (int X = 2; X <= 18; ++X) {
      const int at3 = f.at(e, X, 3);
      // The own line-3 stone may stand directly above the block or one column further along. An
      // enemy stone above the block rules the shape out.
      if (at3 == enemy || (at3 != own && f.at(e, X + 1, 3) != own)) continue;
      if (f.at(e, X - 1, 2) != enemy || f.at(e, X, 2) != 0) continue;
      const int dO = at3 == own ? e.dol_pan[f.x(X, 3)][f.y(X, 3)] : e.dol_pan[f.x(X + 1, 3)][f.y(X + 1, 3)];
      const int dE = e.dol_pan[f.x(X - 1, 2)][f.y(X - 1, 2)];
      const float v = static_cast<float>(f.up(e, X + 1, own));
      const int px = f.x(X, 2), py = f.y(X, 2);
      // The factor 14 and the 5 inside end_edge_val_1a make 70 * w, the same scale as
      // end_edge_gen_2.
      write_max(map, px, py, end_edge_val_1a(e, px, py, dO, dE, v) * w * 14);
    }
  // Series 2: the enemy's block beside the own low stone.
  for (const EdgeFrame& f : kEdgeFrames8)
    for (int X = 3; X <= 19; ++X) {
      // This is the first shape with colours swapped and X one column further, so Q1 is at X - 1
      // and the scan runs from 3 to 19. Near the corner the factors of Q2 and Q3 start at zero.
      const int at3 = f.at(e, X - 1, 3);
      if (at3 == own || (at3 != enemy && f.at(e, X, 3) != enemy)) continue;
      if (f.at(e, X - 2, 2) != own || f.at(e, X - 1, 2) != 0) continue;
      const int D3 = at3 == enemy ? e.dol_pan[f.x(X - 1, 3)][f.y(X - 1, 3)] : e.dol_pan[f.x(X, 3)][f.y(X, 3)];
      const int D2 = e.dol_pan[f.x(X - 2, 2)][f.y(X - 2, 2)];
      const float v = static_cast<float>(f.up(e, X, enemy));
      float p1 = 1.0f, p2 = X >= 19 ? 0.0f : 1.0f, p3 = X >= 18 ? 0.0f : 1.0f;
      end_edge_val_1b(e, D3, D2, w * 14 * 4, v, f.x(X - 1, 2), f.y(X - 1, 2), f.x(X, 2), f.y(X, 2), f.x(X + 1, 1),
                      f.y(X + 1, 1), &p1, &p2, &p3, map);
    }
}

// Plays the hane at P1 on trial and reads the replies. The outcome decides both the value and
// whether it goes to P1 or to the fallback point (ax, ay).
void end_edge_val_2a(GoEngine& e, int p1x, int p1y, int p2x, int p2y, int p3x, int p3y, int L, int H, MoveMap map,
                     float v, float wk, int ax, int ay) {
  if (!settled_dol(e, L, 0.1f) || !settled_dol(e, H, 0.15f) || v < 1.0f) return;
  const double bL = group_bonus(e, weight_curve_21, L);
  const double bH = group_bonus(e, weight_curve_16, H);
  const int own = e.color_of_dol[H];
  const int enemy = -own;
  if (!fmake_do_twin(e, p1x, p1y, H, own, kSlotTrial)) return;
  // Code 2 means L is threatened and the enemy's replies do not undo that, 1 that the hane holds,
  // and 0 that the enemy's stone at P2 defeats it.
  int r = 0;
  bool bonus = false;
  bool played = true;
  if (!captured(e, L, own)) {
    if (hane_bonus_shape(e, enemy, p1x, p1y, p2x, p2y)) {
      r = 1, bonus = true;
    } else if (is_illegal_point(e, p2x, p2y, enemy)) {
      r = 1;
    } else if (!fmake_do_twin(e, p2x, p2y, L, enemy, kSlotTrialSeqFirst + 1)) {
      played = false;
    } else {
      if (captured(e, e.dol_pan[p2x][p2y], own)) {
        // The enemy's stone at P2 survived, so the hane now depends on an own stone at P3 after
        // which H cannot be captured. If P3 is unavailable the code stays 0.
        r = 1;
      } else if (e.pan[p3x][p3y] == 0 && !is_illegal_point(e, p3x, p3y, own) && !is_hogu_edge(e, enemy, p3x, p3y)) {
        if (fmake_do_twin(e, p3x, p3y, H, own, kSlotTrialSeqFirst + 2))
          r = captured(e, H, enemy) ? 0 : 1;
        else
          played = false;
        recover(e, p3x, p3y, kSlotTrialSeqFirst + 2);
      }
      recover(e, p2x, p2y, kSlotTrialSeqFirst + 1);
    }
  } else {
    // L falls if the enemy ignores the hane, so this search looks for the enemy's best defence.
    // The point is copied because later calls to captured() search again.
    mark_related_dols(e, L);
    search_dol(e, L, enemy, 1, 0);
    const int bx = e.search_best_x, by = e.search_best_y;
    if (!fmake_do_twin(e, bx, by, L, enemy, kSlotTrialSeqFirst + 1)) {
      played = false;
    } else {
      r = 2;
      // After defending, the enemy also tries P2. If that stone cannot be captured, the code drops
      // from 2 to 1 and L's worth is no longer added.
      if (e.pan[p2x][p2y] == 0 && !is_illegal_point(e, p2x, p2y, enemy) && !is_hogu_edge(e, own, p2x, p2y)) {
        if (fmake_do_twin(e, p2x, p2y, L, enemy, kSlotTrialSeqFirst + 2))
          r = captured(e, e.dol_pan[p2x][p2y], own) ? 2 : 1;
        else
          played = false;
        recover(e, p2x, p2y, kSlotTrialSeqFirst + 2);
      }
      recover(e, bx, by, kSlotTrialSeqFirst + 1);
    }
  }
  recover(e, p1x, p1y, kSlotTrial);
  // A refused trial stone leaves the reading incomplete, so nothing is written; the return waits
  // until the hane stone has been taken back.
  if (!played) return;
  if (r == 2) return write_max(map, p1x, p1y, (v + e.dol_value2[L] + bH + bL) * wk);
  double value = (shaky_worth(e, H) + v + bH + bL) * wk;
  if (bonus) value *= 1.3;
  if (r == 1)
    write_max(map, p1x, p1y, value);
  else
    write_max(map, ax, ay, value);
}

void end_edge_val_2b(GoEngine& e, int p1x, int p1y, int p2x, int p2y, int p3x, int p3y, int L, int H, MoveMap map,
                     float v, float wk) {
  if (e.dol_status[L] < 2 || e.mal_ptr(e.mal_dol[L])->saf < 0.1f) return;
  // The count is cleared first, so the loop below sees only the neighbours found for L.
  e.found_count = 0;
  dol_side_enemy_jump(e, L);
  bool weak_neighbour = false;
  for (int i = 1; i <= e.found_count; ++i)
    if (e.dol_status[e.found_list[i]] == 2) weak_neighbour = true;
  const bool eye_space = e.mal_ptr(e.mal_dol[L])->gung >= 8;
  // Beside a neighbour of status 2, an L that is not status 4 needs P1 as a saving point but no
  // eye space. In the other cases L's group needs a gung of at least 8.
  if (weak_neighbour) {
    if (e.dol_status[L] != 4) {
      if (!is_save_point(e, L, p1x, p1y)) return;
    } else if (!eye_space) {
      return;
    }
  } else if (!eye_space) {
    return;
  }
  if (!settled_dol(e, H, 0.15f) || v < 1.0f) return;
  const double bL = e.dol_status[L] == 4 ? group_bonus(e, weight_curve_21, L) : 0.0;
  const double bH = group_bonus(e, weight_curve_16, H);
  const int cH = e.color_of_dol[H];
  const int cL = -cH;
  if (!fmake_do_twin(e, p1x, p1y, H, cH, kSlotTrial)) return;
  // The enemy's hane is on the board from here on. At X = 18, P3 falls in column 19, which is not
  // inner, so the value goes to P1 instead.
  const bool p3_inner = p3x >= 2 && p3x <= 18 && p3y >= 2 && p3y <= 18;
  const bool h_next_p3 = strong4_of(e, cH, p3x, p3y) != 0;
  if (!captured(e, L, cH)) {
    const double s = (shaky_worth(e, H) + v + bH + bL) * wk;
    if (h_next_p3 || !p3_inner)
      write_max(map, p1x, p1y, s);
    else
      write_max(map, p3x, p3y, s);
  } else {
    // L's worth counts up to v at most: v = 8 and a worth of 20 add 16 before the bonuses. With
    // hogu_face below 4 a second factor of 1.5 makes 2.25 in all.
    double s = (v + std::min<double>(e.dol_value2[L], v) + bH + bL) * wk * 1.5;
    if (hane_bonus_shape(e, cL, p1x, p1y, p2x, p2y)) s *= 1.3;
    if (e.hogu_face[L] >= 4) {
      if (!h_next_p3 && p3_inner)
        write_max(map, p3x, p3y, s);
      else
        write_max(map, p1x, p1y, s);
    } else {
      write_max(map, p1x, p1y, s * 1.5);
    }
  }
  // The map is written with the trial stone still in place, so an exit added after the hane is
  // played must also take it back.
  recover(e, p1x, p1y, kSlotTrial);
}

void end_edge_gen_2(GoEngine& e, MoveMap map, float w) {
  const float wk = w * 70.0f;
  // Here own is the colour of the line-3 stone, not necessarily the side to move. The second pass
  // values the enemy's hane as a point for the side to move to prevent.
  for (int own : {e.cur_side, -e.cur_side})
    for (const EdgeFrame& f : kEdgeFrames8)
      for (int X = 3; X <= 18; ++X) {
        if (f.at(e, X - 1, 3) != own || f.at(e, X - 1, 2) != -own) continue;
        // P1, P2 and P3 must all be empty, since the readings place trial stones on them.
        if (f.at(e, X, 2) != 0 || f.at(e, X, 3) != 0 || f.at(e, X + 1, 2) != 0) continue;
        const int H = e.dol_pan[f.x(X - 1, 3)][f.y(X - 1, 3)];
        const int L = e.dol_pan[f.x(X - 1, 2)][f.y(X - 1, 2)];
        const float v = static_cast<float>(f.up(e, X, own));
        if (own == e.cur_side)
          end_edge_val_2a(e, f.x(X, 2), f.y(X, 2), f.x(X, 3), f.y(X, 3), f.x(X + 1, 2), f.y(X + 1, 2), L, H, map, v, wk,
                          f.x(X + 1, 3), f.y(X + 1, 3));
        else
          end_edge_val_2b(e, f.x(X, 2), f.y(X, 2), f.x(X, 3), f.y(X, 3), f.x(X + 1, 2), f.y(X + 1, 2), L, H, map, v,
                          wk);
      }
}

}  // namespace tavik
