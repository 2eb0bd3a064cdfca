// The capture branch of the candidate reader: the candidate makes safe enemy
// chains capturable and the opponent can still save the best of them. The
// opponent's answers to the threat are read with the engine's continuations,
// then the result is compared with what the double or single threat is worth.
#include <algorithm>
#include <cstring>

#include "board/board.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/blocked_points.h"
#include "board/trial.h"
#include "choice/lookahead.h"
#include "choice/reader_state.h"
#include "groups/space_change.h"
#include "links/empty_cut.h"
#include "links/cut_tests.h"
#include "links/life_value.h"
#include "shapes/candidate_lists.h"
#include "shapes/w2_evaluator.h"
#include "tactics/liberty_reads.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"
#include "tactics/shape_territory.h"
#include "tactics/status.h"

namespace tavik {
namespace {

// The save slots of the branch.
constexpr int kReplySlot = kSlotTrialSeqFirst;       // the opponent's reply; the engine's killing move
// The three slots nest: a reply stays on the board in kReplySlot while an answer stands in
// kAnswerSlot and an escape in kEscapeSlot. They must differ, and each trial is recovered before
// the one beneath it.
constexpr int kAnswerSlot = kSlotTrialSeqFirst + 1;  // the engine's answer to a reply
constexpr int kEscapeSlot = kSlotGroupRead2;         // the opponent's escape after an atari

// Whether the point is listed in the point list.
bool on_list(int n, const int xs[], const int ys[], int px, int py) {
  // Lists here count from 1, and with n at 0 the arrays are not read at all, so a caller may pass
  // them unfilled.
  for (int i = 1; i <= n; ++i)
    if (xs[i] == px && ys[i] == py) return true;
  return false;
}

// Whether the opponent's saving move s against the candidate passes the ko and blocked tests.
bool save_move_usable(GoEngine& e, const CandidateRead& r, int sx, int sy) {
  const int opp = -r.colour;
  return !hajrh(e, r.x, r.y, sx, sy, opp) && !blocked_by_strong_enemy(e, sx, sy, opp);
}

// The escape after the answer standing on (ux,uy): when it puts exactly one
// valuable enemy chain in atari that can escape, the point where the opponent
// runs; false when there is none.
bool escape_point(GoEngine& e, int ux, int uy, int* ax, int* ay) {
  // Entry 0 of a dol_dansu row is the count and entry 1 the first chain, so a count other than 1
  // leaves no single chain to run with.
  const int cu = e.dol_pan[ux][uy];
  if (cu < 1 || e.dol_dansu[cu][0] != 1) return false;
  const int en = e.dol_dansu[cu][1];
  if (e.dol_value[en] <= 8.0f || !face1_face(e, en)) return false;
  // If en has an entry in its own dol_dansu row, the point is taken from that first listed chain
  // instead of from en, so the opponent may answer there rather than extend.
  const int t = e.dol_dansu[en][0] > 0 ? e.dol_dansu[en][1] : en;
  *ax = 0;
  *ay = 0;
  get_one_face(e, t, ax, ay);
  // Both coordinates were cleared before the call, so an x still at 0 means that no point was
  // found.
  return *ax >= 1;
}

// Whether the best threatened chain is short of liberties.
bool best_is_short(GoEngine& e, int best) {
  // One liberty is short without further reading, two or three only when the matching read fails,
  // and four or more never.
  const int f = e.dol_face[best];
  return f == 1 || (f == 2 && !face2_alive(e, best)) || (f == 3 && !face3(e, best));
}

// The opponent's ways to answer the threat, with their first values and owners.
void build_threat_replies(GoEngine& e, CandidateRead& r, ReadPoints& P, ShapeList& S) {
  const int opp = -r.colour;
  P.clear();
  // Reply values are counted in the opponent's favour, and the outcome paths later subtract them.
  // With best_v 20 and sum_all 30, a move that saves only the best chain starts at -10.
  const float best_v = chain_value_by_mal(e, r.best, r.d);
  {
    const DolRecord* br = e.dol_ptr(r.best);
    for (int j = 1; j <= br->save_count && j < kDolMoveCap; ++j)
      if (save_move_usable(e, r, br->save_x[j], br->save_y[j]))
        P.add(br->save_x[j], br->save_y[j], best_v - r.sum_all, 0, r.best);
  }
  for (int i = 1; i <= r.C[0]; ++i) {
    const int c = r.C[i];
    if (c == r.best) continue;
    // The move lists are put back before the search because the save list read below must belong
    // to this chain with the opponent to move.
    restore_dol_move_lists(e, c);
    mark_related_dols(e, c);
    search_dol(e, c, opp, 1, 1);
    const int res = e.search_result;
    if (res <= -2) continue;
    const float cv = chain_value_by_mal(e, c, r.d);
    // Only a result of 7 counts the chain in full; the weaker results above -2 count 0.4 of it.
    const float fig = res == 7 ? cv : 0.4f * cv;
    const DolRecord* cr = e.dol_ptr(c);
    for (int j = 1; j <= cr->save_count && j < kDolMoveCap; ++j) {
      if (!save_move_usable(e, r, cr->save_x[j], cr->save_y[j])) continue;
      const int at = P.find(cr->save_x[j], cr->save_y[j]);
      if (at != 0) {
        // sum_all was already taken off when the point was first added, so a second chain saved
        // there adds its plain worth: -10 plus 12 gives 2. The owner becomes the later chain,
        // whose status read_threat_reply then does not read again.
        P.v[at] += fig;
        P.owner[at] = c;
      } else {
        P.add(cr->save_x[j], cr->save_y[j], fig - r.sum_all, 0, c);
      }
    }
  }
  for (int i = 1; i <= r.W2[0]; ++i) {
    const int g = r.W2[i];
    // Counterattacks on a weak engine chain are listed only when it is worth more than 0.4 of the
    // best threatened chain, so a best value of 20 asks for more than 8.
    if (!(e.dol_value2[g] > 0.4 * e.dol_value2[r.best])) continue;
    const DolRecord* gr = e.dol_ptr(g);
    for (int j = 1; j <= gr->kill_count && j < kDolMoveCap; ++j) {
      const int kx = gr->kill_x[j];
      const int ky = gr->kill_y[j];
      // The range tests come before the board lookup, so a kill move off the board never indexes
      // pan. A point already listed keeps its value and owner.
      if (P.find(kx, ky) != 0 || kx < 1 || kx > 19 || ky < 1 || ky > 19 || e.pan[kx][ky] != 0) continue;
      if (is_illegal_point(e, kx, ky, opp) || !save_move_usable(e, r, kx, ky)) continue;
      P.add(kx, ky, -r.sum_all);
    }
  }
  // The shape moves add no replies of their own; value_threat_replies only looks up their values
  // as a bonus for points already in P.
  shape_moves_near_chain(e, r.x, r.y, opp, S.x, S.y, S.v);
  subtract_map_from_candidates(e, S.x, S.y, S.v, r.opp_shape);
}

// Values every reply by its shape, pierce and saving worth, less what the
// engine captures when the reply stone is itself lost.
void value_threat_replies(GoEngine& e, CandidateRead& r, ReadPoints& P, ShapeList& S, float* best,
                          float* worst) {
  *best = -100.0f;
  *worst = 100.0f;
  for (int i = 1; i <= P.count(); ++i) {
    const int px = P.x[i];
    const int py = P.y[i];
    float sv = 0.0f;
    lookup_candidate_value(e, px, py, S.x, S.y, S.v, &sv);
    // Shape and pierce worth are alternatives, not a sum: a shape value of 8 and a pierce of 1000
    // give max(6, 4), so 6 is added.
    P.v[i] = static_cast<float>(P.v[i] + std::max(0.75 * sv, 0.004 * r.pierce[px][py]));
    for (int k = 1; k <= r.W[0]; ++k) {
      const int w = r.W[k];
      if (in_save_list(e, w, px, py))
        P.v[i] = static_cast<float>(P.v[i] + chain_value_by_mal(e, w, r.d) * (r.s0[w] == 3 ? 0.35 : 0.6));
    }
    // The reply stone is tried on the board with the engine to move; if its chain reads as
    // captured (-7), its worth comes off the reply. A refused trial leaves nothing to recover.
    if (fmake_do(e, px, py, r.best, -r.colour, kReplySlot)) {
      const int rc = e.dol_pan[px][py];
      if (read_chain(e, rc, r.colour, 1, 0, true) == -7) P.v[i] -= chain_value_pick(e, rc, r.d);
      recover(e, px, py, kReplySlot);
    }
    *best = std::max(*best, P.v[i]);
    *worst = std::min(*worst, P.v[i]);
  }
}

// The quiet path after a reply that threatens nothing: the engine's counter
// moves, scored through the pair follow-up; returns the reply's outcome.
float quiet_path(GoEngine& e, CandidateRead& r, int rx, int ry, float pr, float f90, ShapeList& S2) {
  const int colour = r.colour;
  const int opp = -colour;
  collect_counter_moves(e, r.x, r.y, rx, ry, colour, r.d);
  ReadPoints U;
  U.clear();
  {
    // The points are copied out of the shared point_list before any are tested, so a call that
    // refills the list cannot change the ones being walked. Entry 0 is copied too because the
    // lists count from 1, which requires count to stay below kPointListCap.
    const int n = e.point_list.count;
    int px[kPointListCap], py[kPointListCap];
    std::memcpy(px, e.point_list.x, sizeof(int) * (n + 1));
    std::memcpy(py, e.point_list.y, sizeof(int) * (n + 1));
    for (int i = 1; i <= n; ++i)
      if (answer_legal(e, colour, rx, ry, px[i], py[i])) U.add(px[i], py[i], 0.0f);
  }
  const double s2best = S2.v[0];
  // Starting at 0 means the quiet path never returns a negative outcome, unlike loss_path, which
  // starts at -100 when it has answers to read.
  double best_u = 0.0;
  for (int i = 1; i <= U.count(); ++i) {
    const int ux = U.x[i];
    const int uy = U.y[i];
    if (!fmake_do(e, ux, uy, r.d, colour, kAnswerSlot)) continue;
    double val;
    int ax = 0, ay = 0;
    // When the answer forces a valuable chain to run, the run is played too and the position is
    // scored after it; otherwise the answer is scored as it stands in the other branch.
    if (escape_point(e, ux, uy, &ax, &ay) && fmake_do(e, ax, ay, r.d, opp, kEscapeSlot)) {
      float o = 0.0f;
      pair_followup_value(e, ux, uy, ax, ay, colour, r.d, r.best, 1, e.rec_plane[r.x][r.y], r.balance, r.extra,
                          r.r1, r.p9, r.rec, 0.0f, pr, r.best_cap, &o);
      recover(e, ax, ay, kEscapeSlot);
      val = o + 0.4 * s2best;
    } else {
      const double j = jip_ft(e, r.x, r.y, rx, ry, ux, uy, colour, 1.0f);
      float q = 0.0f;
      double g = balance_after_pair(e, rx, ry, ux, uy, colour, r.d, r.balance, &q);
      // Only a gain is reduced, and never below 0: g of 5 with r1 of 4 becomes 3.8, while a
      // negative g passes unchanged.
      if (g > 0) g = std::max(0.0, g - 0.3 * r.r1);
      double m = soft_sum(local_mal_space_change(e, colour, rx, ry, ux, uy), r.r1, 0.35);
      m = soft_sum(m, r.p9, 0.35);
      double tot = m - pr + g + j;
      if (tot > 0) tot *= dol_life_value(e, r.d) * 1.1;
      // A risk at the reply takes precedence; the cut near the candidate is consulted only when
      // there is none.
      int c = stone_cut_risk(e, rx, ry, opp);
      if (c == 0) c = cut_point_near(e, r.x, r.y, colour);
      float sv = 0.0f;
      lookup_candidate_value(e, ux, uy, S2.x, S2.y, S2.v, &sv);
      val = 0.6 * sv + tot;
      if (val > 0 && q < 0.9f) {
        // A low q raises a positive value: q of 0.8 gives 1.35, and anything below 0.7 gives 1.7.
        // A cut risk shrinks only the part above 1, so 1.35 becomes 1.21 at risk 1 and about 1.12
        // at a higher risk.
        double f = q >= 0.7f ? 1 + 3.5 * (0.9 - q) : 1.7;
        if (f > 1.01 && c > 0) f = 1 + (f - 1) * (c == 1 ? 0.6 : 0.35);
        val *= f;
      }
      val = cut_penalty(val, c);
    }
    best_u = std::max(best_u, val);
    recover(e, ux, uy, kAnswerSlot);
  }
  // With all answers taken back, the candidate and the reply are scored as a pair without an
  // answer. The better of this and the best answer becomes the outcome.
  float o = 0.0f;
  pair_followup_value(e, r.x, r.y, rx, ry, colour, r.d, r.best, 1, e.rec_plane[r.x][r.y], r.balance, r.extra, r.r1,
                      r.p9, r.rec, 0.0f, pr, r.best_cap, &o);
  const double v = o + 0.4 * s2best;
  // followup_value is read straight after pair_followup_value and then overwritten with the scaled
  // margin, so no other read belongs between the two.
  double sc = (0.4 * s2best + e.followup_value - r.pmax) * 0.05;
  e.followup_value = static_cast<float>(sc);
  if (sc > 0) sc *= f90;
  lower_lookahead_factor(e, sc);
  double res = std::max(best_u, v);
  if (res > 0) res *= f90;
  return static_cast<float>(res);
}

// The loss path after a reply that captures engine chains or cuts: the
// saving moves of the lost chains and the shape points are read as answers;
// returns the reply's outcome bestU x f90.
float loss_path(GoEngine& e, CandidateRead& r, int rx, int ry, float pr, float f90, float loss, const IdList LOST,
                int cut, ShapeList& S2) {
  const int colour = r.colour;
  const int opp = -colour;
  double resn = -1.0;
  bool d_lost = false;
  for (int i = 1; i <= LOST[0]; ++i) {
    const int t = LOST[i];
    // The save list is emptied first so that what the loop below collects comes from this read,
    // made with the engine to move and the reply on the board.
    e.dol_ptr(t)->save_count = 0;
    const int res = read_chain(e, t, colour, 1, 1, false);
    if (res == -7) {
      // A chain that is lost even when the engine moves first is charged in full to the opponent's
      // gain; an unclear result of 0 or -1 charges 0.6 of it.
      pr += chain_value_pick(e, t, r.d);
      if (t == r.d) d_lost = true;
    } else if (res == 0 || res == -1) {
      pr = static_cast<float>(pr + 0.6 * chain_value_pick(e, t, r.d));
    }
  }
  ReadPoints U;
  U.clear();
  for (int i = 1; i <= LOST[0]; ++i) {
    const int t = LOST[i];
    const float v = chain_value_pick(e, t, r.d);
    const DolRecord* tr = e.dol_ptr(t);
    for (int j = 1; j <= tr->save_count && j < kDolMoveCap; ++j) {
      const int at = U.find(tr->save_x[j], tr->save_y[j]);
      // Each answer starts from the whole loss and earns back the chains it saves. With lost
      // chains worth 10 and 6, a point saving the first stands at 10 - 16 = -6, and one saving
      // both at 0.
      if (at != 0) U.v[at] += v;
      else U.add(tr->save_x[j], tr->save_y[j], v - loss);
    }
  }
  // Shape points save no listed chain by themselves, so they carry the whole loss.
  for (int j = 1; j <= S2.x[0]; ++j) U.add(S2.x[j], S2.y[j], -loss);
  if (cut > 1) {
    int flag = 0;
    mark_cut_points_near(e, r.x, r.y, opp, U.x, U.y, U.v, &flag);
  }
  // With no answers the outcome rests on base less the opponent's gain. Otherwise the start is low
  // enough for negative answers to count, since the engine may have to accept a loss here.
  double best_u = U.count() == 0 ? r.base - pr : -100.0;
  const double s2best = S2.v[0];
  for (int i = 1; i <= U.count(); ++i) {
    const int ux = U.x[i];
    const int uy = U.y[i];
    if (!answer_legal(e, colour, rx, ry, ux, uy)) continue;
    if (!fmake_do(e, ux, uy, r.d, colour, kAnswerSlot)) continue;
    double uu = U.v[i];
    double val;
    int ax = 0, ay = 0;
    if (escape_point(e, ux, uy, &ax, &ay) && fmake_do(e, ax, ay, r.d, opp, kEscapeSlot)) {
      int mode = 1;
      // Mode 1 holds only if every lost chain now reads 7 with the opponent to move; the first one
      // that does not switches to mode 3 and ends the reading.
      for (int k = 1; k <= LOST[0]; ++k)
        if (read_chain(e, LOST[k], opp, 1, 0, false) != 7) {
          mode = 3;
          break;
        }
      float o = 0.0f;
      pair_followup_value(e, ux, uy, ax, ay, colour, r.d, r.best, mode, e.rec_plane[r.x][r.y], r.balance, r.extra,
                          r.r1, r.p9, r.rec, 0.0f, pr, r.best_cap, &o);
      recover(e, ax, ay, kEscapeSlot);
      val = o + uu + 0.4 * s2best;
      const double sc = (e.followup_value + uu + 0.4 * s2best - r.pmax) * 0.05;
      e.followup_value = static_cast<float>(sc);
      resn = std::max(resn, sc);
    } else {
      const double j = jip_ft(e, r.x, r.y, rx, ry, ux, uy, colour, 1.0f);
      float q = 0.0f;
      double g = balance_after_pair(e, rx, ry, ux, uy, colour, r.d, r.balance, &q);
      if (g > 0) g = std::max(0.0, g - 0.3 * r.r1);
      double s = g + j;
      if (s > 0) s *= dol_life_value(e, r.d);
      double m = soft_sum(local_mal_space_change(e, colour, rx, ry, ux, uy), r.r1, 0.35);
      m = soft_sum(m, r.p9, 0.35);
      uu = (m - pr) + s + uu;
      float sv = 0.0f;
      lookup_candidate_value(e, ux, uy, S2.x, S2.y, S2.v, &sv);
      if (d_lost) sv *= 0.6f;
      uu += 0.7 * sv;
      int c = stone_cut_risk(e, rx, ry, opp);
      if (c == 0) c = cut_point_near(e, r.x, r.y, colour);
      const int cu = e.dol_pan[ux][uy];
      const float ld = dol_life_value(e, r.d);
      // The boost below depends on the weaker of the candidate's chain and the answer's chain;
      // when both are the same chain, one value is enough.
      const float l = cu == r.d ? ld : std::min(ld, dol_life_value(e, cu));
      double f = 1.0;
      bool scale = false;
      if (best_is_short(e, r.best)) {
        // With the best chain short of liberties, the factor follows the engine's own life value:
        // l of 0.75 gives 1.5, and above 0.85 it is 2. It is applied to negative values as well,
        // unlike the other case.
        f = l > 0.85f ? 2.0 : l > 0.65f ? 1 + 5 * (l - 0.65) : 1.0;
        scale = true;
      } else if (uu > 0 && q < 0.9f) {
        // This case looks at q: 0.5 gives 1.2, 0.65 to 0.7 gives the peak of 1.5, and 0.8 gives
        // 1.25. A factor above 1.1 is kept whole only if l exceeds 0.85; at l of 0.75, 1.25
        // shrinks to 1.125.
        f = q < 0.4f ? 1.0 : q < 0.65f ? 1.5 - 2 * (0.65 - q) : q < 0.7f ? 1.5 : 1 + 2.5 * (0.9 - q);
        if (f > 1.1) {
          if (l > 0.85f) {
          } else if (l > 0.65f) {
            f = 1 + (f - 1) * (l - 0.65) * 5;
          } else {
            f = 1.0;
          }
        }
        scale = true;
      }
      if (f > 1.01 && c >= 1) f = 1 + (f - 1) * (c == 1 ? 0.6 : 0.35);
      if (scale) uu *= f;
      val = cut_penalty(uu, c);
      const double sc = (val - r.ref - r.pmax) * 0.02;
      e.followup_value = static_cast<float>(sc);
      resn = std::max(resn, sc);
    }
    best_u = std::max(best_u, val);
    recover(e, ux, uy, kAnswerSlot);
  }
  if (resn > 0) resn *= f90;
  lower_lookahead_factor(e, resn);
  return static_cast<float>(best_u * f90);
}

// Reads the reply at (rx,ry) worth pr, owned by chain o, and returns its outcome;
// false when the reply is not read.
bool read_threat_reply(GoEngine& e, CandidateRead& r, int rx, int ry, float pr, int o, const int kd_n,
                       const int kd_x[], const int kd_y[], float best, float worst, float* outcome) {
  const int colour = r.colour;
  const int opp = -colour;
  bool flag = on_list(kd_n, kd_x, kd_y, rx, ry);
  for (int i = 1; i <= r.W2[0]; ++i) {
    const int g = r.W2[i];
    // The kill list is consulted right after this, so it must first be set back from whatever
    // earlier trials left in it.
    if (e.dol_stones[g] >= 1 && g <= r.n0) restore_dol_move_lists(e, g);
    if (in_kill_list(e, g, rx, ry)) flag = true;
  }
  const bool promising = reply_read_gate(pr, best, worst, 6.0f, flag);
  // A reply that fails the value gate is still read if it passes the quick cut test. Both tests
  // run before the stone is placed, so returning here needs no recover.
  if (!promising && empty_cut_test_quick(e, rx, ry, colour) <= 0) return false;
  restore_statuses(e, r, r.s1);
  if (!fmake_do(e, rx, ry, r.best, opp, kReplySlot)) return false;
  const float f90 = dol_crowding_factor(e, r.x, r.y, rx, ry, colour);

  // The other threatened chains as the reply leaves them.
  for (int i = 1; i <= r.C[0]; ++i) {
    const int c = r.C[i];
    // A threatened chain that no longer holds stones under its own number lifts a negative gain to
    // 0 and ends the loop, leaving the remaining chains unread.
    if (e.dol_stones[c] < 1) {
      if (pr < 0) pr = 0.0f;
      break;
    }
    if (c == r.best) continue;
    e.dol_status[c] = r.s0[c];
    if (c <= r.n0) restore_dol_move_lists(e, c);
    // The owner is skipped because this reply was listed as its saving move; the others need a
    // fresh status with the reply on the board.
    if (c != o) read_dol_status(e, c, 1, 1);
  }
  if (on_list(kd_n, kd_x, kd_y, rx, ry)) {
    pr += chain_value_pick(e, r.d, r.d);
    e.dol_status[r.d] = 0;
  }
  // The engine's weak chains the reply captures or threatens.
  for (int i = 1; i <= r.W2[0]; ++i) {
    const int g = r.W2[i];
    const float v = chain_value_pick(e, g, r.d);
    if (e.dol_stones[g] < 1) {
      const int st = e.dol_status[g];
      // The share charged depends on the chain's status and on how badly it fares. For a chain
      // worth 10 with status 2, capture charges 13, a read of -7 charges 10 and a read of -1
      // charges 5; below status 3 otherwise, these are 5, 4 and 2.
      pr = static_cast<float>(pr + v * (st == 2 ? 1.3 : st < 3 ? 0.5 : 0.8));
      e.dol_status[g] = 0;
      continue;
    }
    // A lone candidate stone is left to the kill-list test above, which keeps its loss from being
    // charged twice.
    if (g == r.d && e.dol_stones[r.d] == 1) continue;
    e.dol_status[g] = r.s0[g];
    if (g <= r.n0) restore_dol_move_lists(e, g);
    if (!in_kill_list(e, g, rx, ry)) continue;
    const int st = e.dol_status[g];
    const int res = read_chain(e, g, colour, 1, 0, true);
    if (res == -7) {
      pr = static_cast<float>(pr + v * (st == 2 ? 1.0 : st < 3 ? 0.4 : 0.7));
      e.dol_status[g] = 0;
    } else if (res == -1) {
      pr = static_cast<float>(pr + v * (st == 2 ? 0.5 : st < 3 ? 0.2 : 0.6));
    }
  }
  ShapeList S2;
  shape_moves_near_two(e, r.x, r.y, rx, ry, colour, S2.x, S2.y, S2.v);

  // The engine's chains the reply captures.
  IdList T, LOST;
  LOST[0] = 0;
  threatened_chains(e, r, rx, ry, T);
  float loss = 0.0f;
  for (int i = 1; i <= T[0]; ++i) {
    const int t = T[i];
    const float v = chain_value_pick(e, t, r.d);
    // Chains worth 2 or less are ignored, except the candidate's own chain, which is always read.
    if (!(v > 2.0f || t == r.d)) continue;
    if (read_chain(e, t, opp, 1, 0, true) == -7) {
      loss += v;
      LOST[++LOST[0]] = t;
    }
  }
  const int cut = cut_point_near(e, r.x, r.y, opp);
  // A cut value of 2 or more takes the loss path even with no chain lost, since cut points are
  // added to the answers only there. Either path takes back its own trials, so just the reply
  // remains to be recovered.
  if (LOST[0] == 0 && cut < 2) *outcome = quiet_path(e, r, rx, ry, pr, f90, S2);
  else *outcome = loss_path(e, r, rx, ry, pr, f90, loss, LOST, cut, S2);
  recover(e, rx, ry, kReplySlot);
  return true;
}

}  // namespace

// The capture branch's result after its replies: the outcome minres compared
// with what the double or the single threat is worth.
float compare_with_threat(GoEngine& e, CandidateRead& r, float minres) {
  const int colour = r.colour;
  // The result can only go down from here, as each replacement below is guarded by a comparison
  // with it.
  float result = minres;
  const double a = chain_value_by_mal(e, r.best, r.d);
  double sure = soft_sum(r.base, a, 0.4);
  const double zr = soft_sum(soft_sum(r.zone, r.r1, 0.3), r.p9, 0.3);
  if (r.C[0] == 2) {
    const int c1 = r.C[1];
    const int c2 = r.C[2];
    const int larger = e.dol_value2[c1] > e.dol_value2[c2] ? c1 : c2;
    const int smaller = larger == c1 ? c2 : c1;
    // With two threats the opponent can save one, so half of the smaller chain is added to the
    // larger one's worth. With tmv 10, zr 3, a smaller chain of 8 and a larger of 20, V is 7 + 3 +
    // 4 + 20 = 34, and a result of 40 would drop to that.
    const double V = r.tmv * 0.7 + zr + 0.5 * e.dol_value2[smaller] + chain_value_by_mal(e, larger, r.d);
    sure = std::max(sure, V);
    if (sure < result) {
      lower_lookahead_factor(e, (sure - r.ref) * 0.02);
      result = static_cast<float>(sure);
    }
  }
  // The single-threat comparison runs only when the result looks high beside the chain: for a of
  // 30 it must exceed 45, while below 25 this last test passes at once.
  if (r.C[0] != 1 || r.r1 >= 4.0f || !(sure + r.r1 - 2.0 < result) || !(a < 25.0 || 1.5 * a < result)) return result;

  restore_statuses(e, r, r.s1);
  restore_move_lists(e, r, r.best);
  // This read refreshes the kill list of the best chain; at most three of its moves are tried,
  // which fits the arrays of four counted from 1.
  read_chain(e, r.best, colour, 1, 1, true);
  int kn = std::min(e.dol_ptr(r.best)->kill_count, 3);
  int kx[4], ky[4];
  for (int i = 1; i <= kn; ++i) {
    kx[i] = e.dol_ptr(r.best)->kill_x[i];
    ky[i] = e.dol_ptr(r.best)->kill_y[i];
  }
  const float g = candidate_shape_gain(e, r);
  if (g > 10.0f) return result;
  const double rc = e.result_certainty;
  // Certainty discounts only the first 15 points and the rest counts 1.4 times: a of 20 at
  // certainty 0.8 gives 12 + 7 = 19, and a of 10 gives 8.
  const double A = a >= 15.0 ? 15 * rc + 1.4 * (a - 15) : a * rc;
  double acc = 0.0;
  for (int i = 1; i <= kn; ++i) {
    if (!fmake_do(e, kx[i], ky[i], r.d, colour, kReplySlot)) continue;
    float unused = 0.0f;
    double g1 = balance_after_pair(e, r.x, r.y, kx[i], ky[i], colour, r.d, r.balance, &unused);
    if (g1 > 0) g1 = std::max(0.0, g1 - 0.3 * r.r1);
    const double h = soft_sum(g1, g, 0.5);
    const double m = soft_sum(local_mal_space_change(e, colour, r.x, r.y, kx[i], ky[i]), r.r1, 0.35);
    const double t = 2 * a + soft_sum(m, h, 0.5) + jip_ft(e, r.x, r.y, kx[i], ky[i], 0, 0, colour, 1.0f);
    // When the killing stone is well alive, the move may do more than take this chain. Another
    // chain in K not reading 7, or a shape follow-up above 10, abandons the whole comparison and
    // keeps the result as it was.
    if (dol_life_value(e, e.dol_pan[kx[i]][ky[i]]) > 0.85f) {
      bool danger = false;
      for (int k = 1; k <= r.K[0] && !danger; ++k)
        if (r.K[k] != r.best && read_chain(e, r.K[k], colour, 1, 0, false) != 7) danger = true;
      if (!danger) {
        ShapeList S3;
        // point_word2 is raised just for this shape search and must be cleared again, because it
        // lives in the shared engine state.
        e.point_word2 = 1;
        shape_moves_near_chain(e, kx[i], ky[i], colour, S3.x, S3.y, S3.v);
        e.point_word2 = 0;
        danger = S3.x[0] > 0 && S3.v[0] > 10.0f;
      }
      if (danger) {
        // The early return has to take the killing stone back first, or the caller would continue
        // on a changed board.
        recover(e, kx[i], ky[i], kReplySlot);
        return result;
      }
    }
    recover(e, kx[i], ky[i], kReplySlot);
    acc = std::max(acc, t);
  }
  // The best follow-up counts at half, less 5: acc of 20 gives 5 x 1.3 = 6.5, and acc of 10 or
  // less gives 0. P then acts as a floor.
  double f = 0.5 * acc > 5 ? (0.5 * acc - 5) * 1.3 : 0.0;
  const double P = r.tmv * 0.7 + soft_sum(soft_sum(soft_sum(r.rec, A, 0.4), g, 0.4), zr, 0.3);
  f = std::max(f, P);
  if (f < result) {
    lower_lookahead_factor(e, (f - r.ref) * 0.02);
    result = static_cast<float>(f);
  }
  return result;
}


// The capture branch: the opponent can save the best threatened chain; *result := the worst outcome.
void read_capture_branch(GoEngine& e, CandidateRead& r, float* result) {
  const int colour = r.colour;
  int kd_n = 0;
  int kd_x[kDolMoveCap], kd_y[kDolMoveCap];
  // If the candidate stands alone and can be captured, its killing moves are copied to local
  // arrays now, since later reads may rewrite the chain's record.
  if (e.dol_stones[r.d] == 1 && read_chain(e, r.d, -colour, 1, 1, false) == -7) {
    const DolRecord* dr = e.dol_ptr(r.d);
    for (int j = 1; j <= dr->kill_count && j < kDolMoveCap; ++j) {
      kd_x[++kd_n] = dr->kill_x[j];
      kd_y[kd_n] = dr->kill_y[j];
    }
  }
  ReadPoints P;
  ShapeList S;
  build_threat_replies(e, r, P, S);
  float best = 0.0f;
  float worst = 0.0f;
  value_threat_replies(e, r, P, S, &best, &worst);
  // With no reply the whole threat succeeds and its gains are added up. Otherwise 250 is a high
  // start for the minimum, as the opponent picks the reply that is worst for the engine; replies
  // that are not read leave it unchanged.
  float minres = P.count() == 0
                     ? static_cast<float>(chain_value_by_mal(e, r.best, r.d) + r.p9 + r.r1 + r.base + r.zone)
                     : 250.0f;
  for (int i = 1; i <= P.count(); ++i) {
    float outcome = 0.0f;
    if (read_threat_reply(e, r, P.x[i], P.y[i], P.v[i], P.owner[i], kd_n, kd_x, kd_y, best, worst, &outcome))
      minres = std::min(minres, outcome);
  }
  *result = compare_with_threat(e, r, minres);
}

}  // namespace tavik
