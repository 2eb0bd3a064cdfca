// The atari extension pass over the candidates.
#include "choice/atari_extension.h"

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/trial.h"
#include "links/cut_tests.h"
#include "links/pair_links.h"
#include "tactics/hogu.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

// A slot holds what recover needs to take back one trial stone. Three stones can stand at once, so
// each has its own slot, and they come off in reverse order.
constexpr int kSlotL = 26;
constexpr int kSlotS = 27;
constexpr int kSlotQ = 28;

// The found set, reset, filled with the chains of colour on (x,y) and its neighbours, copied to list.
int cross_dols(GoEngine& e, int colour, int x, int y, int list[]) {
  // The found set is engine-wide scratch that the next collector resets, so callers keep the copy.
  // Slot 0 of the copy holds the count.
  e.found_count = 0;
  side_dol_cross(e, colour, x, y);
  list[0] = 0;
  for (int i = 1; i <= e.found_count && list[0] < kFoundCap - 1; ++i) list[++list[0]] = e.found_list[i];
  return list[0];
}

// The score of running the stone d at (sx,sy) out through L = (lx,ly) to Q = (qx,qy); *bonus gains the worth captured on the way.
int extension_score(GoEngine& e, int d, int sx, int sy, int lx, int ly, int qx, int qy, int* bonus) {
  const int s = e.cur_side;
  int own[kFoundCap];
  // Adding d first fixes the layout: own[1] is the stone, own[2] and own[3] the other own chains
  // touching L. The caller has checked that L has one empty neighbour and no enemy beside it, so n
  // is at most 3.
  e.found_count = 0;
  add_found_id(e, d);
  side_dol_cross(e, s, lx, ly);
  own[0] = 0;
  for (int i = 1; i <= e.found_count && own[0] < kFoundCap - 1; ++i) own[++own[0]] = e.found_list[i];
  const int n = own[0];
  // With no more than one other own chain at L the score starts at 2. With two it starts at 1 if
  // they are already linked above 0.8, else at 0.
  int score = n <= 2 ? 2 : (dol_link_at(e, own[2], own[3]) > 0.8f ? 1 : 0);
  // A penalty of 10 outweighs any starting score, so it works nearly as a veto.
  for (int i = 2; i <= n; ++i)
    if (e.dol_face[own[i]] <= 2) score -= 10;
  int en[kFoundCap];
  const int c = cross_dols(e, -s, sx, sy, en);
  int w = 0;
  for (int i = 1; i <= c; ++i) {
    const int h = e.hogu_face[en[i]];
    w += h <= 2 ? 4 : h == 3 ? 2 : h == 4 ? 1 : 0;
    if (e.dol_face[en[i]] == 1) score -= 10;
  }
  int eq[kFoundCap];
  if (w <= 4 && cross_dols(e, -s, qx, qy, eq) <= 1) {
    e.found_count = 0;
    side_dol_jump_diag(e, s, lx, ly);
    if (e.found_count == 2) return 0;
  }
  // The call in the condition above is skipped when w exceeds 4, so eq has to be filled here for
  // the code below.
  cross_dols(e, -s, qx, qy, eq);
  bool capture = false;
  for (int i = 1; i <= eq[0]; ++i) {
    if (e.dol_face[eq[i]] == 1) score -= 10;
    if (e.dol_face[eq[i]] <= 2) {
      capture = true;
      // Chains that also touch the stone earn nothing here; they are read after the trial moves at
      // L and Q further down.
      if (!list_holds(en, c, eq[i])) {
        ++score;
        *bonus = static_cast<int>(*bonus + e.dol_value2[eq[i]]);
      }
    }
  }
  // A positive score drops to 0 whatever its size, and any other falls by 1: 3 becomes 0, -1
  // becomes -2.
  auto settle = [&score]() { score = score >= 1 ? 0 : score - 1; };
  if (c == 1) settle();
  // Two enemy chains linked above 0.9 once L is filled count as one, the same as c == 1.
  if (c == 2 && fmake_do(e, lx, ly, d, s, kSlotL)) {
    if (dol_pair_link(e, en[1], en[2]) > 0.9f) settle();
    recover(e, lx, ly, kSlotL);
  }
  // Without a capture, Q should touch an enemy chain that also touches the stone: no enemy at Q
  // costs 10, only unrelated ones cost 1.
  if (!capture) {
    bool any = false, shared = false;
    for (int i = 1; i <= eq[0]; ++i) {
      any = true;
      if (list_holds(en, c, eq[i])) shared = true;
    }
    if (!any) score -= 10;
    else if (!shared) score -= 1;
  }
  e.found_count = 0;
  side_dol_cross(e, s, qx, qy);
  if (e.found_count >= 1 && count_empty_triangles(e, qx, qy, s) == 0) ++score;
  if (!capture) {
    if (fmake_do(e, lx, ly, d, s, kSlotL)) {
      e.found_count = 0;
      side_dol_diag(e, s, qx, qy);
      int diag[kFoundCap];
      diag[0] = 0;
      for (int i = 1; i <= e.found_count && diag[0] < kFoundCap - 1; ++i) diag[++diag[0]] = e.found_list[i];
      // Running towards own chains that are already linked to d gains little, so each costs 1.
      for (int i = 1; i <= diag[0]; ++i)
        if (diag[i] != d && dol_pair_link(e, diag[i], d) > 0.9f) score -= 1;
      recover(e, lx, ly, kSlotL);
    }
    if (make_face1(e, s, qx, qy) <= 2) score -= 10;
  }
  if (score == 1 && n == 3) {
    const int l2 = e.dol_face[own[2]], l3 = e.dol_face[own[3]];
    // Two chains with 5 liberties each give t = 3, and one short enemy neighbour makes it 4,
    // enough to keep the score when Q is no hogu edge.
    int t = l2 >= 4 && l3 >= 4 ? 3 : (l2 <= 3 && l3 <= 3 ? 0 : 1);
    for (int i = 1; i <= c; ++i)
      if (e.dol_face[en[i]] <= 3 && e.hogu_face[en[i]] <= 3) ++t;
    // The opponent takes the stone through L and fills its point. If that parts the two own
    // chains, a loose group loses the score unless t reaches 4 away from a hogu edge.
    if (fmake_do(e, lx, ly, 1, -s, kSlotL)) {
      const bool at_s = fmake_do(e, sx, sy, 1, -s, kSlotS);
      if (dol_pair_link(e, own[2], own[3]) < 0.9f) {
        const MalRecord* g = e.mal_ptr(e.mal_dol[own[2]]);
        const bool loose = g->saf >= 0.15f || g->eye_space >= 12.0f || g->eye_space <= 4.0f;
        const bool edge = is_hogu_edge(e, -s, qx, qy);
        if ((edge && loose) || (!edge && loose && t < 4)) score = 0;
      }
      if (at_s) recover(e, sx, sy, kSlotS);
      recover(e, lx, ly, kSlotL);
    }
  }
  // With L and Q both played, own side to move, a result of -7 means the neighbour is captured.
  // Its worth joins the bonus.
  if (score >= 1 && fmake_do(e, lx, ly, d, s, kSlotL)) {
    if (fmake_do(e, qx, qy, d, s, kSlotS)) {
      for (int i = 1; i <= c; ++i) {
        const int x = en[i];
        if (e.dol_stones[x] < 1 || e.dol_face[x] > 2 || e.dol_status[x] != 4) continue;
        mark_related_dols(e, x);
        search_dol_ex(e, x, -e.color_of_dol[x], 1, 0);
        if (e.search_result == -7) {
          *bonus = static_cast<int>(*bonus + e.dol_value2[x]);
          ++score;
        }
      }
      recover(e, qx, qy, kSlotS);
    }
    recover(e, lx, ly, kSlotL);
  }
  // The opposite case: the opponent holds L and the stone's point, and Q stands alone. If Q can
  // then be caught, 2 falls to 1, which lowers the factor from 1.3 to 1.05.
  if (score == 2 && fmake_do(e, lx, ly, 1, -s, kSlotL)) {
    if (fmake_do(e, sx, sy, 1, -s, kSlotS)) {
      if (fmake_do(e, qx, qy, 1, s, kSlotQ)) {
        const int q = e.dol_pan[qx][qy];
        if (e.dol_face[q] == 1) {
          score = 1;
        } else if (n != 1 && dol_pair_link(e, own[2], q) <= 0.9f && (n != 3 || dol_pair_link(e, own[3], q) <= 0.9f) &&
                   e.dol_face[q] == 2) {
          mark_related_dols(e, q);
          search_dol_ex(e, q, -e.color_of_dol[q], 1, 0);
          if (e.search_result == -7) score = 1;
        }
        recover(e, qx, qy, kSlotQ);
      }
      recover(e, sx, sy, kSlotS);
    }
    recover(e, lx, ly, kSlotL);
  }
  return score;
}

}  // namespace

// The value of a candidate moved by the atari extension: by its score (1, or 2 and more) and the worth of the chains it captures.
int atari_extension_value(int value, int score, int bonus) {
  // The bonus is added unscaled: value 1000 with bonus 12 gives 2500 at score 2 and 2250 at score
  // 1.
  return bonus * 100 + static_cast<int>(value * (score >= 2 ? 1.3 : 1.05));
}

// Moves a candidate on the liberty of an own stone in atari to the point beyond it, raised, when running out works.
void check_endangered_dols(GoEngine& e, int vals[], int xs[], int ys[], MoveMap map) {
  const int s = e.cur_side;
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
    if (e.dol_stones[d] != 1 || e.color_of_dol[d] != s || e.dol_face[d] != 1) continue;
    int lx = 0, ly = 0;
    get_one_face(e, d, &lx, &ly);
    if (!on_board(lx, ly)) continue;
    int k = 0;
    for (int i = 1; i <= e.candidate_count && i < kCandidateListSlots - 1; ++i)
      if (xs[i] == lx && ys[i] == ly) k = i;
    if (k == 0) continue;
    e.point_list.count = 0;
    add_point_faces(e, lx, ly);
    if (e.point_list.count != 1) continue;
    const int qx = e.point_list.x[1], qy = e.point_list.y[1];
    const int sx = e.dol_ptr(d)->stone_x[1], sy = e.dol_ptr(d)->stone_y[1];
    const int m = map[lx][ly];
    // L stays when its own map value is high: with m = 1500 a candidate of 2000 is kept, since
    // 1400 < 1500, while one of 3000 goes on to the reading.
    bool needed = m > 1300 && vals[k] * 0.7 < m;
    int en[kFoundCap];
    cross_dols(e, -s, sx, sy, en);
    for (int i = 1; i <= en[0]; ++i) {
      const DolRecord* r = e.dol_ptr(en[i]);
      // L is the sole killing move of this neighbour, so moving the candidate away would give up
      // that capture.
      if (e.dol_status[en[i]] == 2 && r->kill_count == 1 && r->kill_x[1] == lx && r->kill_y[1] == ly) needed = true;
    }
    if (needed) continue;
    e.found_count = 0;
    side_dol_cross(e, -s, lx, ly);
    if (e.found_count != 0 || make_face1(e, s, qx, qy) < 3) continue;
    int bonus = 0;
    const int score = extension_score(e, d, sx, sy, lx, ly, qx, qy, &bonus);
    if (score < 1) continue;
    // The entry is rewritten in its slot without sorting, so the list may no longer be in order of
    // value.
    vals[k] = atari_extension_value(vals[k], score, bonus);
    xs[k] = qx;
    ys[k] = qy;
  }
}

}  // namespace tavik
