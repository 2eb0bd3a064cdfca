// The quiet branch of the candidate reader: the candidate threatens no
// capture, so the opponent's local replies are read with the engine's best
// answers, and the engine's own follow-up next to the safe enemy chains
// bounds the outcome.
#include <algorithm>
#include <cstring>

#include "board/board.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "choice/lookahead.h"
#include "choice/reader_state.h"
#include "groups/space_change.h"
#include "links/empty_cut.h"
#include "links/cut_tests.h"
#include "links/life_value.h"
#include "shapes/candidate_lists.h"
#include "shapes/w2_evaluator.h"
#include "tactics/hogu.h"
#include "tactics/hogu_face.h"
#include "tactics/shape_territory.h"

namespace tavik {
namespace {

// The save slots of the branch.
constexpr int kReplySlot = kSlotTrialSeqFirst;       // the opponent's reply; the engine's follow-up
constexpr int kAnswerSlot = kSlotTrialSeqFirst + 1;  // the engine's answer to a reply

// Appends the point to the reply list when it is playable for the opponent; its index or 0.
int add_reply(GoEngine& e, const CandidateRead& r, ReadPoints& P, int px, int py, float v, int mark = 0) {
  const int i = P.find(px, py);
  if (i != 0) return i;
  if (!reply_legal(e, r, px, py)) return 0;
  return P.add(px, py, v, mark);
}

// The opponent's plausible replies to the candidate, with their first values.
void build_replies(GoEngine& e, CandidateRead& r, ReadPoints& P) {
  const int colour = r.colour;
  const int opp = -colour;
  P.clear();
  e.point_list.count = 0;
  add_point_square(e, r.x, r.y);
  {
    const int n = e.point_list.count;
    int px[kPointListCap], py[kPointListCap];
    std::memcpy(px, e.point_list.x, sizeof(int) * (n + 1));
    std::memcpy(py, e.point_list.y, sizeof(int) * (n + 1));
    for (int i = 1; i <= n; ++i) add_reply(e, r, P, px[i], py[i], 0.0f);
  }

  // Escapes of the short enemy chains around the candidate.
  IdList list;
  e.found_count = 0;
  side_dol_jump_diag(e, opp, r.x, r.y);
  dol_side_enemy_cross(e, r.d);
  list[0] = std::min(e.found_count, kFoundCap - 1);
  std::memcpy(list + 1, e.found_list + 1, sizeof(int) * list[0]);
  for (int i = 1; i <= list[0]; ++i) {
    const int c = list[i];
    if (e.dol_face[c] >= 4 || find1hoguface(e, c, 10) >= 4) continue;
    const int n = find_dol_free_side_point(e, c, 5);
    int px[6], py[6];
    for (int j = 1; j <= n && j <= 5; ++j) {
      px[j] = e.point_list.x[j];
      py[j] = e.point_list.y[j];
    }
    for (int j = 1; j <= n && j <= 5; ++j)
      if (make_face1(e, e.color_of_dol[c], px[j], py[j]) >= e.dol_face[c] + 2) add_reply(e, r, P, px[j], py[j], 0.0f);
  }

  // The liberties of the engine's two-liberty chains near the candidate.
  e.found_count = 0;
  side_dol_jump(e, colour, r.x, r.y);
  list[0] = std::min(e.found_count, kFoundCap - 1);
  std::memcpy(list + 1, e.found_list + 1, sizeof(int) * list[0]);
  for (int i = 1; i <= list[0]; ++i) {
    const int c = list[i];
    if (e.dol_face[c] != 2) continue;
    find_dol_free_side_point(e, c, 2);
    const int px[2] = {e.point_list.x[1], e.point_list.x[2]};
    const int py[2] = {e.point_list.y[1], e.point_list.y[2]};
    for (int j = 0; j < 2; ++j)
      if (!is_hogu(e, colour, px[j], py[j])) add_reply(e, r, P, px[j], py[j], 0.0f);
  }

  // Killing moves against the engine's weak chains.
  for (int i = 1; i <= r.W2[0]; ++i) {
    const int g = r.W2[i];
    read_chain(e, g, opp, 1, 1, true);
    const float full = chain_value_pick(e, g, r.d);
    float v = full;
    if (is_pe_stone(e, g) && e.dol_dansu[g][0] > 0) {
      int lx = 0, ly = 0;
      get_one_face(e, g, &lx, &ly);
      e.found_count = 0;
      side_dol_cross_libs(e, e.color_of_dol[g], lx, ly, 2);
      if (e.found_count == 0) v *= 0.5f;
    }
    const DolRecord* gr = e.dol_ptr(g);
    for (int j = 1; j <= gr->kill_count && j < kDolMoveCap; ++j) {
      const int at = P.find(gr->kill_x[j], gr->kill_y[j]);
      if (at != 0) P.v[at] += full;
      else add_reply(e, r, P, gr->kill_x[j], gr->kill_y[j], v);
    }
  }

  // The opponent's shape moves, less what its whole-board shape map already offers.
  static_assert(sizeof(ShapeList) < 8 * 1024);
  ShapeList S;
  shape_moves_near_chain(e, r.x, r.y, opp, S.x, S.y, S.v);
  subtract_map_from_candidates(e, S.x, S.y, S.v, r.opp_shape);
  for (int j = 1; j <= S.x[0]; ++j) {
    const int at = P.find(S.x[j], S.y[j]);
    if (at != 0) P.v[at] += 0.8f * S.v[j];
    else add_reply(e, r, P, S.x[j], S.y[j], 0.7f * S.v[j]);
  }
  // The engine's own shape points.
  shape_moves_near_chain(e, r.x, r.y, colour, S.x, S.y, S.v);
  for (int j = 1; j <= S.x[0]; ++j) {
    const int at = P.find(S.x[j], S.y[j]);
    if (at != 0) P.mark[at] = 1;
    else add_reply(e, r, P, S.x[j], S.y[j], 0.0f, 1);
  }
  // The saving moves of the weak enemy chains.
  for (int i = 1; i <= r.W[0]; ++i) {
    const DolRecord* wr = e.dol_ptr(r.W[i]);
    for (int j = 1; j <= wr->save_count && j < kDolMoveCap; ++j) add_reply(e, r, P, wr->save_x[j], wr->save_y[j], 0.0f);
  }
}

// The largest and the smallest reply value (from -100 and 100).
void reply_range(const ReadPoints& P, float* best, float* worst) {
  *best = -100.0f;
  *worst = 100.0f;
  for (int i = 1; i <= P.count(); ++i) {
    *best = std::max(*best, P.v[i]);
    *worst = std::min(*worst, P.v[i]);
  }
}

// Values the replies when none stands out: pierce value, saved weak chains,
// and replies whose stone would die are dropped to -100.
void value_replies(GoEngine& e, CandidateRead& r, ReadPoints& P) {
  const int opp = -r.colour;
  for (int i = 1; i <= P.count(); ++i) {
    const int px = P.x[i];
    const int py = P.y[i];
    P.v[i] = static_cast<float>(P.v[i] + 0.004 * r.pierce[px][py]);
    for (int k = 1; k <= r.W[0]; ++k) {
      const int w = r.W[k];
      if (in_save_list(e, w, px, py))
        P.v[i] = static_cast<float>(P.v[i] + chain_value_pick(e, w, r.d) * (r.s0[w] == 3 ? 0.35 : 0.6));
    }
    if (!reply_legal(e, r, px, py) || !fmake_do(e, px, py, 1, opp, kReplySlot)) {
      P.mark[i] = 0;
      P.v[i] = -100.0f;
      continue;
    }
    const int c = e.dol_pan[px][py];
    const float l = dol_life_value(e, c);
    if (l < 0.8f || (l <= 0.9f && read_chain(e, c, r.colour, 1, 0, false) == -7)) {
      P.mark[i] = 0;
      P.v[i] = -100.0f;
    }
    recover(e, px, py, kReplySlot);
  }
}

// The engine's best answer to the reply standing at (rx,ry) worth pr to the
// opponent; lowers the look-ahead factor as it goes. Returns bestU.
float read_reply(GoEngine& e, CandidateRead& r, int rx, int ry, float pr) {
  const int colour = r.colour;
  const int opp = -colour;
  const int rc = e.dol_pan[rx][ry];
  const float f90 = dol_crowding_factor(e, r.x, r.y, rx, ry, colour);
  for (int i = 1; i <= r.W2[0]; ++i)
    if (in_kill_list(e, r.W2[i], rx, ry)) e.dol_status[r.W2[i]] = 0;
  ShapeList S2;
  shape_moves_near_two(e, r.x, r.y, rx, ry, colour, S2.x, S2.y, S2.v);
  const float lvc = dol_life_value(e, e.dol_pan[r.x][r.y]);

  // The engine's chains the reply threatens.
  IdList T;
  threatened_chains(e, r, rx, ry, T);
  float loss = 0.0f;
  float undecided = 0.0f;
  IdList LOST, CAPT;
  LOST[0] = CAPT[0] = 0;
  for (int i = 1; i <= T[0]; ++i) {
    const int t = T[i];
    const float v = chain_value_pick(e, t, r.d);
    if (!(v > 2.0f || t == r.d)) continue;
    const int res = read_chain(e, t, opp, 1, 0, true);
    if (res == -7) {
      loss += v;
      LOST[++LOST[0]] = t;
    } else if (res == 0) {
      undecided = static_cast<float>(undecided + 0.35 * v);
    }
  }

  // The dead enemy chains the reply lets escape.
  IdList Z;
  Z[0] = 0;
  e.found_count = 0;
  if (rc >= 1) add_found_id(e, rc);
  side_dol_jump(e, opp, rx, ry);
  if (rc >= 1) dol_side_shared_face_self(e, rc);
  for (int i = 1; i <= e.found_count && Z[0] < kFoundCap - 1; ++i)
    if (e.dol_status[e.found_list[i]] == 0) Z[++Z[0]] = e.found_list[i];
  for (int i = 1; i <= Z[0]; ++i) {
    const int z = Z[i];
    const float v = chain_value_pick(e, z, r.d);
    if (v > 2.0f && read_chain(e, z, opp, 1, 0, false) == 7) {
      loss += v;
      if (CAPT[0] < kFoundCap - 1) CAPT[++CAPT[0]] = z;
    }
  }

  int cls = (LOST[0] > 0 || CAPT[0] > 0 || lvc < 0.84f) ? 0 : (S2.x[0] > 0 && S2.v[1] > 5.0f ? 1 : 2);
  float best_u = -100.0f;
  float resn = -1.0f;
  const int cut = cut_point_near(e, r.x, r.y, opp);

  if (cls < 2 || cut > 1) {
    ReadPoints U;
    U.clear();
    if (cls != 1) {
      for (int i = 1; i <= LOST[0]; ++i) {
        const int t = LOST[i];
        const float v = chain_value_pick(e, t, r.d);
        e.dol_ptr(t)->save_count = 0;
        if (read_chain(e, t, colour, 1, 1, false) != 7) pr = static_cast<float>(pr + 0.4 * v);
        const DolRecord* tr = e.dol_ptr(t);
        for (int j = 1; j <= tr->save_count && j < kDolMoveCap; ++j) {
          const int at = U.find(tr->save_x[j], tr->save_y[j]);
          if (at != 0) U.v[at] += v;
          else U.add(tr->save_x[j], tr->save_y[j], v - loss);
        }
      }
      for (int i = 1; i <= CAPT[0]; ++i) {
        const int z = CAPT[i];
        const float v = chain_value_pick(e, z, r.d);
        e.dol_ptr(z)->kill_count = 0;
        int res = read_chain(e, z, colour, 1, 1, false);
        if (res != -7) res = read_chain(e, z, colour, 2, 1, false);
        if (res != -7) pr = static_cast<float>(pr + 0.4 * v);
        const DolRecord* zr = e.dol_ptr(z);
        for (int j = 1; j <= zr->kill_count && j < kDolMoveCap; ++j) {
          const int at = U.find(zr->kill_x[j], zr->kill_y[j]);
          if (at != 0) U.v[at] += v;
          else U.add(zr->kill_x[j], zr->kill_y[j], v - loss);
        }
      }
      if (U.count() == 0 && LOST[0] == 0) {
        const int n = find_dol_free_side_point(e, e.dol_pan[r.x][r.y], 30);
        for (int j = 1; j <= n; ++j) U.add(e.point_list.x[j], e.point_list.y[j], 0.0f);
      }
    }
    for (int j = 1; j <= S2.x[0]; ++j) {
      const int at = U.find(S2.x[j], S2.y[j]);
      if (at != 0) U.v[at] += 0.7f * S2.v[j];
      else U.add(S2.x[j], S2.y[j], 0.7f * S2.v[j]);
    }
    if (cut > 1) mark_cut_points_near(e, r.x, r.y, opp, U.x, U.y, U.v, &cls);
    best_u = U.count() == 0 ? r.base - pr : -100.0f;

    const double t0 = 0.75 * r.p9 - pr;
    for (int i = 1; i <= U.count(); ++i) {
      const int ux = U.x[i];
      const int uy = U.y[i];
      if (!answer_legal(e, colour, rx, ry, ux, uy)) continue;
      if (!fmake_do(e, ux, uy, 1, colour, kAnswerSlot)) continue;
      const double j = jip_ft(e, r.x, r.y, rx, ry, ux, uy, colour, 1.0f);
      float q = 0.0f;
      double g = balance_after_pair(e, rx, ry, ux, uy, colour, r.d, r.balance, &q);
      if (g > 0) g = std::max(0.0, g - 0.3 * r.r1);
      double s = g + j;
      if (s > 0) s *= dol_life_value(e, e.dol_pan[ux][uy]);
      double m = soft_sum(local_mal_space_change(e, colour, rx, ry, ux, uy), r.r1, 0.35);
      m = t0 >= 0 ? soft_sum(m, t0, 0.35) : m + t0;
      double val = m + s + U.v[i];
      if (val > 0 && q >= 0.4f && q < 0.9f) {
        if (q >= 0.7f) val *= 1 + 2.5 * (0.9 - q);
        else if (q >= 0.65f) val *= 1.5;
        else val *= 1.5 - 2 * (0.65 - q);
      }
      int c = stone_cut_risk(e, rx, ry, opp);
      if (c == 0) c = cut_point_near(e, r.x, r.y, colour);
      val = cut_penalty(val, c);
      best_u = std::max(best_u, static_cast<float>(val));
      recover(e, ux, uy, kAnswerSlot);
    }
    if (best_u > 0) best_u *= f90;
    resn = static_cast<float>((best_u - r.ref) * 0.02);
    if (cls == 0) lower_lookahead_factor(e, resn);
  }

  if (cls > 0) {
    float o = 0.0f;
    pair_followup_value(e, r.x, r.y, rx, ry, colour, r.d, 0, 2, e.rec_plane[r.x][r.y], r.balance, r.extra, r.r1,
                        r.p9, r.rec, undecided, pr, 0.0f, &o);
    const double s2best = S2.v[0];
    double v = o + 0.4 * s2best;
    if (v > 0) v *= f90;
    best_u = std::max(best_u, static_cast<float>(v));
    double sc = (0.4 * s2best + e.followup_value - r.pmax) * 0.05;
    if (sc > 0) sc *= f90;
    sc = std::max(sc, static_cast<double>(resn));
    e.followup_value = static_cast<float>(sc);
    lower_lookahead_factor(e, sc);
  }
  return best_u;
}

}  // namespace

// The engine's own follow-up next to the safe enemy chains after the quiet
// replies: the bound res2 of the quiet branch's result.
float read_engine_followup(GoEngine& e, CandidateRead& r) {
  const int colour = r.colour;
  ReadPoints Q;
  Q.clear();
  for (int qx = r.x - 1; qx <= r.x + 1; ++qx)
    for (int qy = r.y - 1; qy <= r.y + 1; ++qy) {
      if (qx < 1 || qx > 19 || qy < 1 || qy > 19 || e.pan[qx][qy] != 0) continue;
      if (is_illegal_point(e, qx, qy, colour)) continue;
      e.found_count = 0;
      side_dol_diag(e, -colour, qx, qy);
      bool near_k = false;
      for (int i = 1; i <= e.found_count && !near_k; ++i)
        for (int k = 1; k <= r.K[0]; ++k)
          if (r.K[k] == e.found_list[i]) near_k = true;
      if (near_k) Q.add(qx, qy, 0.0f);
    }

  float rp = static_cast<float>(e.rec_plane[r.x][r.y] * 0.01);
  float a = r.rec - rp;
  float qb = static_cast<float>(e.blend_weight_map[r.x][r.y] * 0.01);
  float b = r.r1 - qb;
  if (rp > qb) qb = 0.0f;
  else rp = 0.0f;
  if (a > b) b = 0.0f;
  else a = 0.0f;
  const double z = soft_sum(r.zone, a + rp, 0.3);
  const double G = (safety_gain(e, r.x, r.y) * 0.3 + 0.7) * z;
  const double t = soft_sum(b + qb, r.p9, 0.3);
  const double base = soft_sum(G, t, 0.6);
  r.base = static_cast<float>(base);
  const double V = r.tmv * 0.7 + base;

  const float g = candidate_shape_gain(e, r);

  // The candidate chain is read for its capture when the candidate read closes.
  const int cd = e.dol_pan[r.x][r.y];
  const bool reads_reset_after = cd >= 1 && !is_pe_stone(e, cd);
  double res2 = V + 0.35 * g;
  double floorv = g > 4.0f ? (1.4 * g + V + 5.0) * 0.5 : V * 0.5 + 2.5;
  for (int i = 1; i <= Q.count(); ++i) {
    const int qx = Q.x[i];
    const int qy = Q.y[i];
    if (!fmake_do(e, qx, qy, r.d, colour, kReplySlot)) continue;
    const float l = std::min(dol_life_value(e, r.d), dol_life_value(e, e.dol_pan[qx][qy]));
    if (l > 0.85f) {
      const double lf = (l - 0.75) * 4.0;
      const double j = jip_ft(e, r.x, r.y, qx, qy, 0, 0, colour, 1.0f);
      const double jt = j - 0.7 * r.tmv;
      double m = soft_sum(local_mal_space_change(e, colour, r.x, r.y, qx, qy), jt, 0.35);
      if (m < 0) m = 0.0;
      floorv = std::max(floorv, (V + m + g) * lf * 0.5);
      const double a3 = ((j - 0.7 * r.tmv) * 0.5 + g + base) * lf;
      // The capture figure a2 only counts when the cap a3 stands above the
      // floor: at or below it the bound is a3 whatever the captures, and the
      // capture reads are left out when a capture read of the candidate chain
      // follows before any other read.
      double bound = a3;
      if (!(a3 <= floorv) || !reads_reset_after) {
        double capsum = 0.0;
        for (int k = 1; k <= r.K[0]; ++k)
          if (read_chain(e, r.K[k], colour, 1, 0, true) == -7) capsum += 2 * chain_value_pick(e, r.K[k], r.d);
        const double C = soft_sum(1.4 * g + 4.0, capsum + 4.0, 0.5);
        const double C2 = soft_sum(C, V, 0.5);
        const double a2 = (C2 + m) * lf * 0.333;
        bound = std::min(std::max(floorv, a2), a3);
      }
      res2 = std::max(res2, bound);
    }
    recover(e, qx, qy, kReplySlot);
  }
  return static_cast<float>(res2);
}


// The quiet branch: the candidate threatens no capture; *result := the worst outcome.
void read_quiet_branch(GoEngine& e, CandidateRead& r, float* result) {
  static_assert(sizeof(ReadPoints) < 16 * 1024);
  ReadPoints P;
  build_replies(e, r, P);
  float best = 0.0f;
  float worst = 0.0f;
  reply_range(P, &best, &worst);
  if (best <= 7.0f) value_replies(e, r, P);
  reply_range(P, &best, &worst);

  float minres = 250.0f;
  for (int i = 1; i <= P.count(); ++i) {
    const int rx = P.x[i];
    const int ry = P.y[i];
    const float pr = P.v[i];
    const bool promising = reply_read_gate(pr, best, worst, 7.0f, P.mark[i] == 1);
    if (!promising && empty_cut_test_quick(e, rx, ry, r.colour) <= 0) continue;
    if (!reply_legal(e, r, rx, ry)) continue;
    restore_statuses(e, r, r.s1);
    if (!fmake_do(e, rx, ry, 1, -r.colour, kReplySlot)) continue;
    minres = std::min(minres, read_reply(e, r, rx, ry, pr));
    recover(e, rx, ry, kReplySlot);
  }

  restore_statuses(e, r, r.s1);
  restore_move_lists(e, r);
  const float res2 = read_engine_followup(e, r);
  lower_lookahead_factor(e, (res2 - r.ref) * 0.02);
  *result = std::min(minres, res2);
}

}  // namespace tavik
