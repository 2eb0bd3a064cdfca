// The candidate reader: its set-up, the capture test that picks the branch,
// the saving test of the best threatened chain and the closing phase.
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
#include "links/chain_worth.h"
#include "links/liberty_safety.h"
#include "shapes/candidate_lists.h"
#include "shapes/w2_evaluator.h"
#include "tactics/hogu.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {
namespace {

// The save slots of the reader.
constexpr int kCandidateSlot = kSlotTrial;       // the candidate stone
constexpr int kKoConnectSlot = kSlotGroupRead;   // the connection of a ko-shaped candidate

// Whether the id is a real record of the list (1..count, no overflow).
bool listed(const IdList list, int id) {
  for (int i = 1; i <= list[0]; ++i)
    if (list[i] == id) return true;
  return false;
}

// Appends an id unless listed or the list is full.
void append(IdList list, int id) {
  if (id < 1 || listed(list, id) || list[0] >= kFoundCap - 1) return;
  list[++list[0]] = id;
}

// Copies the found set into a caller's id list.
void copy_found(const GoEngine& e, IdList list) {
  list[0] = 0;
  for (int i = 1; i <= e.found_count; ++i) append(list, e.found_list[i]);
}

// The highest chain id of the set-up whose status the read keeps.
int status_end(const CandidateRead& r) { return std::min(r.n0 + 2, kDolCap - 1); }

// The set-up: statuses and lists saved, weak own chains saved by the
// candidate taken as safe, the candidate played and the chain lists built.
// False when the candidate stone cannot be played.
bool set_up(GoEngine& e, CandidateRead& r) {
  const int colour = r.colour;
  r.R[0] = r.F[0] = r.K[0] = r.W[0] = r.W2[0] = r.C[0] = 0;
  r.n0 = std::min(e.dolnumber, kDolCap - 3);
  for (int d = 1; d <= r.n0; ++d) {
    r.s0[d] = e.dol_status[d];
    if (e.dol_stones[d] < 1) continue;
    save_dol_move_lists(e, d);
    const int st = e.dol_status[d];
    if (st < 1 || st > 3) continue;
    if (e.color_of_dol[d] == colour) {
      if (in_save_list(e, d, r.x, r.y)) {
        e.dol_status[d] = 4;
        append(r.R, d);
      }
    } else if (in_kill_list(e, d, r.x, r.y)) {
      e.dol_status[d] = 0;
    }
  }
  r.r1 = static_cast<float>(e.reason_map1[r.x][r.y] * 0.01);
  r.p = static_cast<float>(r.pierce[r.x][r.y] * 0.01);
  r.pmax = static_cast<float>(0.7 * (r.r1 > r.p ? r.r1 : r.p));
  r.p9 = static_cast<float>(0.9 * r.p);
  for (int d = 1; d <= r.n0; ++d) r.s1[d] = e.dol_status[d];
  r.s0[r.n0 + 1] = r.s0[r.n0 + 2] = 4;
  r.s1[r.n0 + 1] = r.s1[r.n0 + 2] = 4;

  const int keep = r.R[0] >= 1 ? r.R[1] : 1;
  if (!fmake_do(e, r.x, r.y, keep, colour, kCandidateSlot)) {
    restore_statuses(e, r, r.s0);
    restore_move_lists(e, r);
    return false;
  }
  r.tmv = e.trial_move_value[r.x][r.y];
  r.base = static_cast<float>(r.tmv * 0.7 + (safety_gain(e, r.x, r.y) * 0.3 + 0.7) * r.rec);
  r.d = e.dol_pan[r.x][r.y];
  r.ko = false;
  if (is_pe_stone(e, r.d)) {
    r.ka = r.kb = 0;
    get_one_face(e, r.d, &r.ka, &r.kb);
    r.ko = fmake_do(e, r.ka, r.kb, r.d, colour, kKoConnectSlot);
  }
  const int d = r.d;
  if (e.dol_stones[d] == 1) e.dol_status[d] = 4;
  r.d_value = e.dol_value[d];
  e.dol_value[d] += 10.0f;

  // F: the enemy chains around the candidate chain and the chains it saves.
  e.found_count = 0;
  dol_side_enemy_cross(e, d);
  for (int i = 1; i <= r.R[0]; ++i)
    if (e.dol_stones[r.R[i]] >= 1) dol_side_enemy_cross(e, r.R[i]);
  r.q = e.found_count;
  for (int i = 1; i <= e.dol_stones[d] && i < kStoneCap; ++i)
    side_dol_jump_diag(e, -colour, e.dol_ptr(d)->stone_x[i], e.dol_ptr(d)->stone_y[i]);
  copy_found(e, r.F);
  for (int i = 1; i <= r.F[0]; ++i) {
    const int f = r.F[i];
    const int st = e.dol_status[f];
    if (st == 4 || (st == 3 && e.dol_ptr(f)->kill_count == 0)) append(r.K, f);
    else if (st > 0 && e.dol_ptr(f)->save_count > 0) append(r.W, f);
  }

  // W2: the engine's weak chains around that the candidate does not save.
  e.found_count = 0;
  dol_side_own_jump_diag(e, d);
  for (int i = 1; i <= r.F[0]; ++i) {
    const int f = r.F[i];
    const float limit = i <= r.q ? 0.98f : 0.95f;
    if (e.dol_ptr(f)->safety < limit) dol_side_enemy_jump(e, f);
  }
  IdList near;
  copy_found(e, near);
  for (int i = 1; i <= near[0]; ++i) {
    const int g = near[i];
    const int st = e.dol_status[g];
    if ((st == 1 || st == 2 || (st == 3 && e.dol_ptr(g)->kill_count > 0)) && !listed(r.R, g)) append(r.W2, g);
  }

  // The capture test: which safe enemy chains the candidate makes capturable.
  r.best = 0;
  r.best_cap = r.sum_all = r.sum_np = 0.0f;
  for (int i = 1; i <= r.K[0]; ++i) {
    const int k = r.K[i];
    if (read_chain(e, k, colour, 1, 0, true) != -7) continue;
    append(r.C, k);
    const float v = chain_value_by_mal(e, k, d);
    r.sum_all += v;
    if (!has_weak_enemy_neighbour(e, k)) r.sum_np += v;
    if (v >= r.best_cap) {
      r.best = k;
      r.best_cap = v;
    }
  }
  r.capval = r.sum_np > 0 ? 150.0f * r.sum_np : 0.0f;
  return true;
}

// Whether the opponent can save the best threatened chain (with a saving move listed).
bool best_chain_savable(GoEngine& e, const CandidateRead& r) {
  const int best = r.best;
  const int owner = -r.colour;
  int res;
  if (e.dol_value2[best] > 15.0f) {
    res = read_chain(e, best, owner, 2, 1, true);
  } else {
    res = read_chain(e, best, owner, 1, 1, true);
    if (res != 7 || e.dol_ptr(best)->save_count == 0) res = read_chain(e, best, owner, 2, 1, false);
  }
  return res == 7 && e.dol_ptr(best)->save_count > 0;
}

// The closing phase: the candidate's own capture read, the stones taken back,
// statuses and lists restored and the capture value written into the maps.
void close_read(GoEngine& e, CandidateRead& r, float result, float* out) {
  const int cd = e.dol_pan[r.x][r.y];
  // Only the candidate chain's own capture read decides the capture mark; a
  // ko stone is not read and counts as not captured.
  bool captured = false;
  if (cd >= 1 && is_pe_stone(e, cd)) {
    if (result < 0) result = 0.0f;
  } else if (cd >= 1) {
    captured = read_chain(e, cd, -r.colour, 1, 0, true) == -7;
  }
  e.dol_value[r.d] = r.d_value;
  if (r.ko) recover(e, r.ka, r.kb, kKoConnectSlot);
  recover(e, r.x, r.y, kCandidateSlot);
  restore_statuses(e, r, r.s0);
  restore_move_lists(e, r);
  const float v = static_cast<float>((result - r.tmv * 0.7) * 100.0);
  const float w = capture_map_value(r.capval, v);
  if (w > e.final_map2[r.x][r.y]) e.final_map2[r.x][r.y] = static_cast<int>(w);
  if (w > e.final_map1[r.x][r.y]) e.final_map1[r.x][r.y] = static_cast<int>(w);
  if (captured) e.final_map1[r.x][r.y] = 0;
  *out = result;
}

}  // namespace

// The larger of a and b plus w times the smaller (b + w a when they are equal).
double soft_sum(double a, double b, double w) { return a > b ? a + w * b : b + w * a; }

// Whether (px,py) is in the chain's killing list.
bool in_kill_list(const GoEngine& e, int dol, int px, int py) {
  const DolRecord* r = e.dol_ptr(dol);
  for (int i = 1; i <= r->kill_count && i < kDolMoveCap; ++i)
    if (r->kill_x[i] == px && r->kill_y[i] == py) return true;
  return false;
}

// Whether (px,py) is in the chain's saving list.
bool in_save_list(const GoEngine& e, int dol, int px, int py) {
  const DolRecord* r = e.dol_ptr(dol);
  for (int i = 1; i <= r->save_count && i < kDolMoveCap; ++i)
    if (r->save_x[i] == px && r->save_y[i] == py) return true;
  return false;
}

// Whether a reply of the opponent at (rx,ry) is playable against the candidate.
bool reply_legal(GoEngine& e, const CandidateRead& r, int rx, int ry) {
  const int opp = -r.colour;
  if (rx < 1 || rx > 19 || ry < 1 || ry > 19) return false;
  return !is_illegal_point(e, rx, ry, opp) && !blocked_by_strong_enemy(e, rx, ry, opp) &&
         !(e.pan[r.x][r.y] != 0 && hajrh(e, r.x, r.y, rx, ry, opp));
}

// Whether an answer of colour at (ux,uy) to the reply (rx,ry) is playable.
bool answer_legal(GoEngine& e, int colour, int rx, int ry, int ux, int uy) {
  if (ux < 1 || ux > 19 || uy < 1 || uy > 19) return false;
  return !is_illegal_point(e, ux, uy, colour) && !blocked_by_strong_enemy(e, ux, uy, colour) &&
         !(e.pan[rx][ry] != 0 && hajrh(e, rx, ry, ux, uy, colour));
}

// Reads the chain with mover first and returns the result; a chain without stones counts as captured.
int read_chain(GoEngine& e, int dol, int mover, int mode, int flag, bool mark) {
  if (dol < 1 || dol >= kDolCap || dol > e.dolnumber || e.dol_stones[dol] < 1) return -7;
  if (mark) mark_related_dols(e, dol);
  search_dol_ex(e, dol, mover, mode, flag);
  return e.search_result;
}

// Puts back every status of the read from the list (chains of the set-up and the two new ids).
void restore_statuses(GoEngine& e, const CandidateRead& r, const int statuses[]) {
  for (int d = 1; d <= status_end(r); ++d) e.dol_status[d] = statuses[d];
}

// Puts back the killing and saving lists of every chain of the set-up with stones.
void restore_move_lists(GoEngine& e, const CandidateRead& r, int except) {
  for (int d = 1; d <= r.n0; ++d)
    if (d != except && e.dol_stones[d] >= 1) restore_dol_move_lists(e, d);
}

// Whether a reply worth pr is read for its value alone: near the best value,
// clearly above the worst (by margin), or marked.
bool reply_read_gate(float pr, float best, float worst, float margin, bool marked) {
  return pr > best - 8.0f || pr > worst + margin || marked;
}

// T := the candidate chain, then the engine's short chains of status above 2
// next to the reply standing on (rx,ry) or to its chain.
void threatened_chains(GoEngine& e, const CandidateRead& r, int rx, int ry, IdList T) {
  const int rc = e.dol_pan[rx][ry];
  T[0] = 0;
  T[++T[0]] = r.d;
  e.found_count = 0;
  side_dol_jump(e, r.colour, rx, ry);
  if (rc >= 1) dol_side_enemy_cross(e, rc);
  for (int i = 1; i <= e.found_count && T[0] < kFoundCap - 1; ++i) {
    const int t = e.found_list[i];
    if (t != r.d && e.dol_status[t] > 2 && e.dol_face[t] < 4) T[++T[0]] = t;
  }
}

// The best shape gain of the engine's own shape moves around the candidate
// chain, read with the shape rules raised for the own side.
float candidate_shape_gain(GoEngine& e, const CandidateRead& r) {
  static_assert(sizeof(ShapeList) < 8 * 1024);
  ShapeList S;
  e.point_word2 = 1;
  shape_moves_near_chain(e, r.x, r.y, r.colour, S.x, S.y, S.v);
  float g = 0.0f;
  best_chain_shape_gain(e, r.x, r.y, S.x, S.y, S.v, r.pierce, &g);
  e.point_word2 = 0;
  return g;
}

// The cut penalty of an answer value by the cut code c.
double cut_penalty(double val, int c) {
  if (c >= 2) return val <= 16 ? val - 8 : val * 0.5;
  if (c == 1) return val <= 16 ? val - 5 : val * 0.7;
  return val;
}

// Lowers the candidate's look-ahead factor to v when v is smaller.
void lower_lookahead_factor(GoEngine& e, double v) {
  const int k = e.recheck_index;
  if (k < 0 || k > 30) return;
  if (v < e.lookahead_factor[k]) e.lookahead_factor[k] = static_cast<float>(v);
}

// The compressed reference of the read from the reference value.
float compressed_reference(int reference_value) {
  const float r = static_cast<float>(reference_value * 0.01);
  if (r <= 10) return r;
  if (r <= 20) return static_cast<float>((r - 10) * 0.5 + 10);
  if (r <= 30) return static_cast<float>((r - 20) * 0.35 + 15);
  if (r <= 40) return static_cast<float>((r - 30) * 0.2 + 18.5);
  return 20.5f;
}

// The capture value written into the maps at the candidate: capval, or when it
// exceeds the read's value v, v plus 0.35 of the excess; never below 0.
float capture_map_value(float capval, float v) {
  float w = capval;
  if (w > v) w = static_cast<float>((w - v) * 0.35 + v);
  return w < 0 ? 0.0f : w;
}

// The value at stake in a chain: its larger worth figure, or for a chain made
// by trial stones its worth capped at 10.
float chain_value_pick(GoEngine& e, int dol, int other) {
  if (dol < 1 || dol >= kDolCap) return 0.0f;
  if (dol <= e.real_dolnumber || dol == other) return std::max(e.dol_value[dol], e.dol_value2[dol]);
  return std::min(dol_worth(e, dol, 0), 10.0f);
}

// As chain_value_pick, an existing chain other than `other` weighted by its group's safety.
float chain_value_by_mal(GoEngine& e, int dol, int other) {
  if (dol < 1 || dol >= kDolCap) return 0.0f;
  if (dol == other) return std::max(e.dol_value[dol], e.dol_value2[dol]);
  if (dol > e.real_dolnumber) return std::min(dol_worth(e, dol, 0), 10.0f);
  const int m = e.mal_dol[dol];
  // A chain outside the real groups has no group safety behind it: it weighs
  // as a chain of a group without safety.
  const float s = m >= 1 && m <= e.real_malnumber && m < kMalCap ? e.mal_ptr(m)->saf : 0.0f;
  const double f = s > 0.2f ? 1.0 : s > 0.05f ? (s - 0.05) * 6.667 : 0.0;
  return static_cast<float>(std::max(e.dol_value[dol], e.dol_value2[dol]) * f);
}

// Whether an enemy chain around the chain is urgent (status 2) and worth more than 6.
bool has_weak_enemy_neighbour(GoEngine& e, int dol) {
  e.found_count = 0;
  dol_side_enemy_diag(e, dol);
  for (int i = 1; i <= e.found_count; ++i) {
    const int f = e.found_list[i];
    if (e.dol_status[f] == 2 && e.dol_value[f] > 6.0f) return true;
  }
  return false;
}

// Reads the candidate (x,y) for colour: plays it, tests whether it makes safe
// enemy chains capturable, reads the replies and answers of the branch that
// follows, and leaves the worst outcome in *result. Board, chains, statuses
// and chain move lists are as before on return.
void read_candidate(GoEngine& e, int x, int y, int colour, float rec, float extra, float balance, float zone,
                    const float life[], MoveMap pierce, MoveMap kill, MoveMap opp_shape, float* result) {
  (void)life;
  *result = 0.0f;
  if (x < 1 || x > 19 || y < 1 || y > 19) return;
  if (is_hogu(e, -colour, x, y) && kill[x][y] == 0) return;
  static_assert(sizeof(CandidateRead) < 64 * 1024);
  CandidateRead r;
  r.x = x;
  r.y = y;
  r.colour = colour;
  r.rec = rec;
  r.extra = extra;
  r.balance = balance;
  r.zone = zone;
  r.pierce = pierce;
  r.kill = kill;
  r.opp_shape = opp_shape;
  r.ref = compressed_reference(e.reference_value);
  if (e.recheck_index >= 0 && e.recheck_index <= 30) e.lookahead_factor[e.recheck_index] = 1.0f;
  if (!set_up(e, r)) return;

  float res = 0.0f;
  if (r.C[0] == 0) {
    read_quiet_branch(e, r, &res);
  } else if (best_chain_savable(e, r)) {
    read_capture_branch(e, r, &res);
  } else {
    res = static_cast<float>(r.tmv * 0.7 + chain_value_by_mal(e, r.best, r.d));
  }
  close_read(e, r, res, result);
}

}  // namespace tavik
