#include "links/chain_worth.h"
#include "groups/move_safety_core.h"

#include <cstring>
#include <initializer_list>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "groups/attack_values.h"
#include "groups/escape_maps.h"
#include "groups/final_safety.h"
#include "groups/mal_attack.h"
#include "groups/mal_build.h"
#include "groups/safety_corrections.h"
#include "groups/safety_parts.h"
#include "groups/small_dol_eyes.h"
#include "groups/space_change.h"
#include "groups/weight_curves.h"
#include "links/chain_safety.h"
#include "links/life_value.h"
#include "shapes/w1_evaluator.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"

namespace tavik {
namespace {

// A chain safety on the scale of group safety: flat up to 0.7.
double chain_scale(double f) { return f <= 0.7 ? f * 0.285714 : f - 0.5; }

// A copy of the found set.
int copy_found(const GoEngine& e, int list[]) {
  for (int i = 1; i <= e.found_count; ++i) list[i] = e.found_list[i];
  return e.found_count;
}

// The found set as copy_found kept it.
void put_back_found(GoEngine& e, const int list[], int n) {
  for (int i = 1; i <= n; ++i) e.found_list[i] = list[i];
  e.found_count = n;
}

struct LazyChainSafety;
double enemy_attack_factor_of_found(GoEngine& e, int mal, LazyChainSafety* lazy = nullptr);

// Whether the one-chain groups around the point are left alone: every strong
// count at the point is 1 and the point is open on a line.
bool quiet_point(const GoEngine& e, int x, int y) {
  if (e.strong4_black[x][y] != 1 || e.strong4_white[x][y] != 1 || e.strong8_black[x][y] != 1 ||
      e.strong8_white[x][y] != 1)
    return false;
  return (empty_point(e, x - 1, y) && empty_point(e, x + 1, y)) ||
         (empty_point(e, x, y - 1) && empty_point(e, x, y + 1));
}

// The factor of the candidate's surroundings: a group next to an empty
// neighbour, or how close the enemy stands.
double surroundings_factor(GoEngine& e, int x, int y, int opp) {
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kJoinX[i], ny = y + kJoinY[i];
    if (empty_point(e, nx, ny) && e.mal_pan[nx][ny] != 0) return 1.15;
  }
  e.found_count = 0;
  side_dol_cross(e, opp, x, y);
  if (e.found_count > 0) return 1.0;
  e.point_list.count = 0;
  add_point_and_faces(e, x, y);
  int px[8], py[8];
  const int n = e.point_list.count < 8 ? e.point_list.count : 7;
  for (int i = 1; i <= n; ++i) px[i] = e.point_list.x[i], py[i] = e.point_list.y[i];
  for (int i = 1; i <= n; ++i) {
    e.found_count = 0;
    side_dol_cross(e, opp, px[i], py[i]);
    if (e.found_count > 0) return 1.0;
  }
  e.found_count = 0;
  for (int i = 1; i <= n; ++i) side_dol_jump(e, opp, px[i], py[i]);
  return e.found_count > 0 ? 0.95 : 0.85;
}

// The trial board's chain safeties of a lighter evaluation, each worked out
// when it is first read, as set_dol_safety works them out for every chain at
// once: the liberty safety after the enemy spread, raised by the links of the
// chains safer than 0.8 and adjusted by the liberties. No chain's value reads
// another chain's safety, so any order gives the same values. The lighter
// evaluation reads few of them.
struct LazyChainSafety {
  bool on = false;
  int chains = 0;
  float spread[kDolCap];        // every chain's liberty safety after the enemy spread
  unsigned char done[kDolCap];  // 1 once the chain's trial safety is written
  // The live chains whose spread value is above 0.8, in id order, with their link slots.
  int raisers = 0;
  int raiser_id[kDolCap], raiser_slot[kDolCap];
  float raiser_value[kDolCap];
};

// Writes chain d's trial safety unless it is written; the raise adds the
// raisers' terms in id order, as set_dol_safety does.
void settle_chain_safety(GoEngine& e, LazyChainSafety& L, int d) {
  if (d < 1 || d > L.chains || L.done[d]) return;
  L.done[d] = 1;
  if (e.dol_stones[d] <= 0) return;
  float s = L.spread[d];
  const float* links = e.link_rows[e.link_slot[d]];
  // Most links are weak: the chain's own id is tested only past the link test.
  for (int k = 0; k < L.raisers; ++k) {
    const float c = links[L.raiser_slot[k]];
    if (!(c > 0.2f) || L.raiser_id[k] == d) continue;
    const float v = L.raiser_value[k];
    s += (v - 0.8f) * (1.0f - s) * (c > 0.98f ? 5.0f : 4.0f * c * c);
  }
  float v = s;
  adjust_dol_safety(e, d, s, L.spread, &v);
  e.dol_ptr(d)->safety = v;
}

// settle_chain_safety of the chains of group m, leaving the found set and the
// face list as they were: the full setting wrote neither at this point.
void settle_group_chains(GoEngine& e, LazyChainSafety* L, int m) {
  if (L == nullptr || !L->on) return;
  const MalRecord* r = e.mal_ptr(m);
  const int n = e.mal_dol_count[m] < kMalDolCap ? e.mal_dol_count[m] : kMalDolCap - 1;
  bool all_done = true;
  for (int i = 1; i <= n; ++i) {
    const int d = r->mal_dols[i];
    if (d >= 1 && d <= L->chains && !L->done[d]) all_done = false;
  }
  if (all_done) return;
  FoundCopy found;
  copy_found(e, found);
  FaceCopy faces;
  copy_face_list(e, e.point_list.count, faces);
  for (int i = 1; i <= n; ++i) settle_chain_safety(e, *L, r->mal_dols[i]);
  put_back_face_list(e, faces);
  put_back_found(e, found);
}

// Sets every live chain's safety on the trial board of the candidate (x,y)
// from the chains' liberty safeties; while the pair values of one evaluation
// run, the first call keeps the safeties and later calls put them back. With
// lazy on, only the new chain's safety is set and the rest wait to be read.
void trial_chain_safety(GoEngine& e, int x, int y, int chains, float face_safety[], int new_dol,
                        LazyChainSafety* lazy) {
  auto& T = e.trial_safety_memo;
  const bool kept = T.active == 1 && T.known == 1 && T.chains == chains && T.x == x && T.y == y;
  if (kept) {
    for (int d = 1; d <= chains; ++d)
      if (e.dol_stones[d] > 0) e.dol_ptr(d)->safety = T.safety[d];
    return;
  }
  if (lazy != nullptr && T.active != 1) {
    lazy->on = true;
    lazy->chains = chains;
    std::memcpy(lazy->spread, face_safety, sizeof(float) * (chains + 1));
    std::memset(lazy->done, 0, chains + 1);
    spread_face_safety(e, lazy->spread);
    lazy->raisers = 0;
    for (int j = 1; j <= chains; ++j)
      if (e.dol_stones[j] > 0 && lazy->spread[j] > 0.8f) {
        lazy->raiser_id[lazy->raisers] = j;
        lazy->raiser_slot[lazy->raisers] = e.link_slot[j];
        lazy->raiser_value[lazy->raisers++] = lazy->spread[j];
      }
    settle_chain_safety(e, *lazy, new_dol);
    return;
  }
  set_dol_safety(e, face_safety);
  if (T.active != 1) return;
  for (int d = 1; d <= chains; ++d) T.safety[d] = e.dol_ptr(d)->safety;
  T.known = 1, T.chains = chains, T.x = x, T.y = y;
}

// The flags of a group in run_link_safety: its reference set, safer than 0.03 at reference, its value kept.
constexpr unsigned char kRunRef = 1, kRunSafe = 2, kRunValue = 4;

// Takes the run's memo for this candidate: a new run of the shared eye values
// (or another position) forgets every reference and kept value.
GoEngine::RunLinkSafety& open_run(GoEngine& e) {
  auto& R = e.run_link_safety;
  if (R.generation != e.link_safety_memo.generation || R.malnumber != e.malnumber ||
      R.move_number != e.move_number || R.side != e.cur_side) {
    R.generation = e.link_safety_memo.generation;
    R.malnumber = e.malnumber, R.move_number = e.move_number, R.side = e.cur_side;
    std::memset(R.flags, 0, sizeof R.flags);
  }
  return R;
}

// Whether group g's liberty sum and its being safer than 0.03 are those of
// reference, setting the reference at the group's first reading in the run.
bool as_reference(GoEngine& e, GoEngine::RunLinkSafety& R, int g) {
  const int fs = mal_face_sum(e, g);
  const bool safe = e.mal_ptr(g)->saf > 0.03;
  if (!(R.flags[g] & kRunRef)) {
    if (fs < -32768 || fs > 32767) return false;
    R.face_sum[g] = static_cast<std::int16_t>(fs);
    R.flags[g] |= safe ? kRunRef | kRunSafe : kRunRef;
    return true;
  }
  return R.face_sum[g] == fs && ((R.flags[g] & kRunSafe) != 0) == safe;
}

// Whether the groups listed, each of an id the run keeps, have the trial point
// outside their areas, their links to each other as before the stone and
// their figures of reference.
bool linked_as_reference(GoEngine& e, GoEngine::RunLinkSafety& R, const int linked[], int count, int x, int y) {
  for (int i = 0; i < count; ++i) {
    const int k = linked[i];
    const MalRecord* rk = e.mal_ptr(k);
    if (k >= GoEngine::RunLinkSafety::kGroups || rk->zone[x][y] == 2) return false;
    for (int j = 0; j < count; ++j)
      if (j != i && std::memcmp(&rk->mal_link[linked[j]], &e.mal_link_keep[k][linked[j]], sizeof(float)) != 0)
        return false;
    if (!as_reference(e, R, k)) return false;
  }
  return true;
}

// mal_link_safety (flag 0) of group m on the trial board of (x,y), kept
// through the run. It reads m's link row, the links among the groups the row
// links above 0.15 and the groups' parts, areas, stone lists and stone
// counts, which the run's trial stones leave alone (the rows are put back
// after each, so a row as before the stone links the groups it linked when
// the value was kept); the liberty sums of m and of those groups, whether
// those groups are safer than 0.03, and the status of m's one chain, which a
// trial stone may change; and the trial point, only where it is in the area
// of m or of one of those groups.
float run_link_safety(GoEngine& e, GoEngine::RunLinkSafety& R, int m, int x, int y, PairGainCache* gains) {
  const MalRecord* r = e.mal_ptr(m);
  const int n = e.malnumber;
  if (m >= GoEngine::RunLinkSafety::kGroups || n >= kMalCap || r->zone[x][y] == 2 ||
      std::memcmp(r->mal_link + 1, e.mal_link_keep[m] + 1, sizeof(float) * n) != 0)
    return float(mal_link_safety(e, m, 0, r->p_saf, gains));
  int status = -1;
  if (e.mal_dol_count[m] == 1) status = e.dol_status[r->mal_dols[1]];
  const bool status_kept = status >= -1 && status <= 127;
  int linked[kMalCap];
  if ((R.flags[m] & kRunValue) && status_kept && R.status[m] == status) {
    const int count = R.linked[m][0];
    for (int i = 0; i < count; ++i) linked[i] = R.linked[m][i + 1];
    if (count == 0 || (as_reference(e, R, m) && linked_as_reference(e, R, linked, count, x, y))) return R.value[m];
  }
  const int count = strongly_linked_groups(e, m, linked);
  const float v = float(link_safety_over(e, m, 0, r->p_saf, linked, count, gains));
  const bool keep = status_kept && count <= 4 &&
                    (count == 0 || (as_reference(e, R, m) && linked_as_reference(e, R, linked, count, x, y)));
  if (keep) {
    R.value[m] = v;
    R.status[m] = static_cast<signed char>(status);
    R.linked[m][0] = static_cast<unsigned char>(count);
    for (int i = 0; i < count; ++i) R.linked[m][i + 1] = static_cast<unsigned char>(linked[i]);
    R.flags[m] |= kRunValue;
  }
  return v;
}

}  // namespace

// The damping of a narrow point: a lone stone of two liberties between
// strong stones, next to groups short of liberties or hemmed in beyond.
double narrow_point_factor(GoEngine& e, int x, int y, int new_dol, int mover, const float saved_saf[]) {
  if (e.dol_stones[new_dol] != 1 || e.dol_face[new_dol] != 2 || e.strong4_both[x][y] != 2) return 1.0;
  const int strong8 = mover == 1 ? e.strong8_black[x][y] : e.strong8_white[x][y];
  if (strong8 > 1) return 1.0;
  int ox[2], oy[2];
  if (y >= 2 && y <= 18 && empty_point(e, x, y - 1) && empty_point(e, x, y + 1)) {
    ox[0] = 0, oy[0] = -1, ox[1] = 0, oy[1] = 1;
  } else if (x >= 2 && x <= 18 && empty_point(e, x - 1, y) && empty_point(e, x + 1, y)) {
    ox[0] = -1, oy[0] = 0, ox[1] = 1, oy[1] = 0;
  } else {
    return 1.0;
  }
  double f = 1.0;
  e.found_count = 0;
  for (int i = 0; i < 2; ++i) side_mal_diag(e, mover, x + ox[i], y + oy[i]);
  double m = 1.0;
  bool any = false;
  for (int i = 1; i <= e.found_count; ++i) {
    const int g = e.found_list[i];
    if (g < 1 || g > e.real_malnumber) continue;
    const int fs = mal_face_sum(e, g);
    double v = fs <= 2 ? 0.0 : fs <= 12 ? (fs - 2) * 0.1 : 1.0;
    if (saved_saf[g] > v) v = saved_saf[g];
    if (!any || v < m) m = v;
    any = true;
  }
  if (!any) m = 1.0;
  if (0.8 * m < 0.7) f *= 0.8 * m + 0.3;

  if (x < 3 || x > 17 || y < 3 || y > 17) return f;
  for (int i = 0; i < 2; ++i) {
    const int dx = ox[i], dy = oy[i];
    const int sx = dy != 0 ? 1 : 0, sy = dx != 0 ? 1 : 0;  // sideways
    const int lx = x + dx, ly = y + dy, cx = x + 2 * dx, cy = y + 2 * dy;
    if (count_safe_square3(e, cx, cy, mover) > 2) continue;
    if (!empty_point(e, lx, ly) || !empty_point(e, lx - sx, ly - sy) || !empty_point(e, lx + sx, ly + sy)) continue;
    for (int side = -1; side <= 1; side += 2) {
      const int px = lx + 2 * side * sx, py = ly + 2 * side * sy;
      if (!on_board(px, py) || e.pan[px][py] != mover) continue;
      const int hx = lx + 3 * side * sx + dx, hy = ly + 3 * side * sy + dy;
      if (!(on_board(hx, hy) && is_hogu_edge(e, mover, hx, hy))) f *= 0.6;
    }
    const int ax = cx - sx, ay = cy - sy, bx = cx + sx, by = cy + sy;
    if (on_board(ax, ay) && on_board(bx, by) && e.pan[ax][ay] == mover && e.pan[bx][by] == mover &&
        libs_at(e, ax, ay) <= 4 && libs_at(e, bx, by) <= 4)
      f *= 0.7;
  }
  return f;
}

namespace {

// The gain of cutting enemy chains of one group apart on the trial board:
// the largest link lost between two chains of a group, weighted by worth.
int cut_gain(GoEngine& e, int x, int y, int mover, const float fresh[]) {
  const int opp = -mover;
  int first[kFoundCap], own[kFoundCap];
  e.found_count = 0;
  side_dol_jump(e, opp, x, y);
  const int n1 = copy_found(e, first);
  e.found_count = 0;
  side_dol_jump(e, mover, x, y);
  const int no = copy_found(e, own);
  e.found_count = 0;
  for (int i = 1; i <= n1; ++i) add_found_id(e, first[i]);
  for (int i = 1; i <= no; ++i) dol_side_enemy_cross(e, own[i]);
  double best = 0;
  for (int i = 1; i <= n1; ++i) {
    const int E = first[i];
    const int M = e.mal_dol[E];
    dol_side_own_jump_diag(e, E);
    for (int j = 1; j <= e.found_count; ++j) {
      const int C = e.found_list[j];
      if (C == E || e.mal_dol[C] != M) continue;
      const double link = dol_link_at(e, E, C), prev = dol_link_prev_at(e, E, C);
      if (!(link < 0.8 && prev > 0.8)) continue;
      double worth = e.dol_value[E] < e.dol_value[C] ? e.dol_value[E] : e.dol_value[C];
      if (valid_mal(M)) {
        const double sum = fresh[M] + e.mal_ptr(M)->saf_penalty;
        if (sum < 0.2) worth *= 5 * sum;
      }
      const double g = (prev - link) * worth * 100;
      if (g > best) best = g;
    }
  }
  return int(best);
}

}  // namespace

// The move value of the candidate from the change of every group's safety.
void eval_move_safety_core(GoEngine& e, int x, int y, int new_dol, int m1, int m2, int old_status[],
                           float base[], float face_safety[], int mode, MoveMap shape_map,
                           float* out, StabilityMemo* stability, PairCallMemo* pairs, bool run) {
  const int mover = e.cur_side, opp = -mover;
  const int groups = e.malnumber < kMalInvalidFrom ? e.malnumber : kMalInvalidFrom - 1;

  // Stone weight.
  double sf = e.trial_strength[x][y];
  if (e.reason_map1[x][y] > 0 || is_pe_stone(e, new_dol) ||
      (e.dol_face[new_dol] >= 2 && e.dol_dansu[new_dol][0] > 0))
    if (sf < 0.85) sf = 0.85;
  const double k = 2 * weight_curve_24(e, float(sf));

  float own_gain = 0, enemy_loss = 0;
  if (mode != 1) pairs = nullptr;
  if (pairs != nullptr && pairs->gain_known == 1 && pairs->x == x && pairs->y == y && pairs->side == mover) {
    own_gain = pairs->own_gain, enemy_loss = pairs->enemy_loss;
  } else {
    point_mal_gain(e, x, y, mover, &own_gain, &enemy_loss);
    if (pairs != nullptr) {
      pairs->gain_known = 1, pairs->x = x, pairs->y = y, pairs->side = mover;
      pairs->own_gain = own_gain, pairs->enemy_loss = enemy_loss;
    }
  }
  if (mode == 0) e.shape_word = float(0.8 * zone_point_mal_value(e, mover, x, y, own_gain, enemy_loss));

  // The trial-board chain safeties; every group's gung and saf kept.
  float saved_safety[kDolCap];
  const int chains = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  for (int d = 1; d <= chains; ++d) saved_safety[d] = e.dol_ptr(d)->safety;
  // The lighter evaluation reads the safety of the new chain, of one-chain
  // groups around the point and of enemy groups beside weak groups of ours.
  LazyChainSafety lazy;
  trial_chain_safety(e, x, y, chains, face_safety, new_dol, mode == 1 ? &lazy : nullptr);
  e.trial_dol_safety = e.dol_ptr(new_dol)->safety;
  float saved_gung[kMalCap], saved_saf[kMalCap];
  for (int m = 1; m <= groups; ++m) saved_gung[m] = e.mal_ptr(m)->gung, saved_saf[m] = e.mal_ptr(m)->saf;

  float fresh[kMalCap] = {};
  e.link_trial_x = x, e.link_trial_y = y;
  e.link_trial_own = own_gain, e.link_trial_enemy = enemy_loss;
  e.link_trial_flag = 1;
  // The sweep changes no group's parts: the pair gains are shared.
  PairGainCache gains;
  gains.clear(groups);
  if (pairs != nullptr) {
    pairs->links.begin_call();
    for (int m = 1; m <= groups; ++m)
      if (e.mal_stones[m] > 0)
        fresh[m] = float(kept_mal_link_safety(e, m, e.mal_ptr(m)->p_saf, pairs->links, &gains));
  } else if (run && mode == 1 && e.link_safety_memo.active == 1) {
    auto& R = open_run(e);
    for (int m = 1; m <= groups; ++m)
      if (e.mal_stones[m] > 0) fresh[m] = run_link_safety(e, R, m, x, y, &gains);
  } else {
    for (int m = 1; m <= groups; ++m)
      if (e.mal_stones[m] > 0)
        fresh[m] = float(mal_link_safety(e, m, mode == 0 ? 1 : 0, e.mal_ptr(m)->p_saf, &gains));
  }
  e.link_trial_flag = 0;

  // Enemy groups of several chains on the point's cross, short of liberties.
  e.found_count = 0;
  side_mal_cross(e, opp, x, y);
  for (int i = 1; i <= e.found_count; ++i) {
    const int m = e.found_list[i];
    if (e.mal_dol_count[m] < 2) continue;
    const int n = mal_face_sum(e, m);
    if (n < 3)
      fresh[m] *= 0.75f;
    else if (n == 3)
      fresh[m] = fresh[m] <= 0.3f ? float(fresh[m] * 0.85) : float(fresh[m] - 0.06);
    else if (n == 4)
      fresh[m] = float(fresh[m] - 0.03);
  }
  for (int m = 1; m <= groups; ++m) e.mal_ptr(m)->saf = e.mal_ptr(m)->saf_penalty + fresh[m];
  if (mode == 0 && weak_dol_point_test(e, new_dol, x, y)) e.recheck_mark = 2;

  // One-chain groups around the point follow the change of their chain's safety.
  if (!quiet_point(e, x, y)) {
    int around[kFoundCap];
    e.found_count = 0;
    side_mal_jump(e, mover, x, y);
    side_mal_jump(e, opp, x, y);
    const int na = copy_found(e, around);
    for (int i = 1; i <= na; ++i) {
      const int m = around[i];
      if (e.mal_dol_count[m] != 1) continue;
      const int c = e.mal_ptr(m)->mal_dols[1];
      settle_group_chains(e, &lazy, m);
      double D = chain_scale(e.dol_ptr(c)->safety) - chain_scale(saved_safety[c]);
      if (D > 0.1)
        D = 0.1 + (D - 0.1) * 0.5;
      else if (D < -0.1)
        D = -0.1 + (D + 0.1) * 0.5;
      const int ec = dol_enemy_count(e, c);
      D *= ec >= 4 ? 1.5 : ec == 3 ? 1.25 : ec == 2 ? 1.0 : ec == 1 ? 0.5 : 0.0;
      const double ext = e.mal_ptr(m)->ext_value;
      if (ext > 0.1) D *= 0.1 / ext;
      if (e.color_of_mal[m] == mover) {
        fresh[m] = float(own_chain_change_raise(fresh[m], base[m], D));
      } else if (D < 0) {
        const double cap = fresh[m] >= 0.4 ? 0.2 : 0.4 * fresh[m];
        fresh[m] = float(fresh[m] - (-D < cap ? -D : cap));
      }
    }
  }
  if (mode == 1 && m1 != 0 && m2 != 0) {
    const bool cut = e.color_of_mal[m1] == mover;
    for (int m : {m1, m2})
      fresh[m] = float(cut ? face_sum_saf_malus(e, m, fresh[m]) : face_sum_saf_bonus(e, m, fresh[m]));
  }

  // Every group's change of safety on the weighted scale.
  double total = 0, own_part = 0, best_u = 0;
  int best = 0;
  double best_w = 0;
  bool best_own = false;
  const double tv = e.trial_move_value[x][y];
  // Our groups around the point, found once: the board stands still through the loop.
  int own_around[kFoundCap];
  int own_count = -1;
  // The groups' liberty scores of the trial raises: the loop changes no stone,
  // chain, status or group chain list.
  NeighbourScores scores;
  scores.clear();
  for (int m = 1; m <= groups; ++m) {
    if (e.mal_stones[m] <= 0) continue;
    MalRecord* r = e.mal_ptr(m);
    const bool own = e.color_of_mal[m] == mover;
    double F;
    if ((e.mal_stones[m] == 1 && r->edge_single == 0) || mode == 1 || m1 != 0 || r->dead_neighbour_raise) {
      F = r->saf_penalty;
    } else {
      F = final_make_mal_safety_trial(e, m, fresh, scores);
      if (own ? F < r->saf_penalty : F > r->saf_penalty) F = r->saf_penalty;
    }
    double P = r->saf_penalty;
    if (!own && P > F + 0.1) P = F + 0.1;
    if (own && P < F - 0.1) P = F - 0.1;
    double s_new = F + fresh[m] > 0 ? F + fresh[m] : 0.0;
    r->saf = float(s_new);
    if (mode == 0 && e.recheck_index >= 0 && e.recheck_index <= 30) r->trial_saf_table[e.recheck_index] = r->saf;
    const double s_old = P + base[m] > 0 ? P + base[m] : 0.0;
    if (!own) {
      double t = s_old - s_new - 0.02;
      if (t > 0.08) t = 0.08;
      if (t > 0) s_new = s_new - t * 0.5 > 0 ? s_new - t * 0.5 : 0.0;
    }
    double a_new = apply(e, m, float(s_new)), a_old = apply(e, m, float(s_old));
    if (a_new > 1) a_new = 1;
    if (a_old > 1) a_old = 1;
    double d = weighted_safety_change(e, own, float(a_new), float(a_old));

    const int first = r->mal_dols[1];
    const double ext = r->ext_value;
    double M;
    if (old_status[first] < 3) {
      M = ext <= 0.2 ? (0.2 - ext) * 5 : 0.0;
    } else {
      M = 1;
      if (own && r->size_weight <= 55 && count_safe_square3(e, x, y, opp) == 0) {
        M = ext <= 0.1 ? 1 - 2 * ext : ext <= 0.2 ? 1.1 - 3 * ext : 0.5;
        if (r->size_weight >= 25) {
          const double coef = tv >= 10 ? 0.033 : tv >= 7 ? 0.025 : tv >= 4 ? 0.018 : 0.01;
          M += (r->size_weight - 25) * (1 - M) * coef;
        }
      }
    }
    double V = M * d;

    double Z = 0;
    if (r->zone[x][y] == 2) {  // the point is an empty point of the group's area
      double z = own ? mal_space_gain_value(e, m, own_gain) : mal_space_loss_value(e, m, enemy_loss) * k;
      z *= 0.25;
      if (r->attack_target != 0) z *= own ? 0.7 : 0.0;
      z = z <= 0.4 ? z * (1 - e.result_certainty) : z - 0.4 * e.result_certainty;
      if (r->urgent_flag == 1) z *= 0.5;
      z *= trial_move_value_weight(tv);
      if (e.dol_status[new_dol] < 3) z *= 0.7;
      Z = (z * r->size * 4 < tv ? z * r->size * 4 : tv) * 100;
      V += z;
    }
    if (V > 0.3)
      V = (V - 0.3) * 0.5 + 0.285;
    else if (V > 0.25)
      V = (V - 0.25) * 0.7 + 0.25;
    if (own) {
      V *= k;
      if (mode == 1 && m1 == 0) V *= 1.4;
    }
    if (r->urgent_flag == 1) V *= e.mal_dol_count[m] == 1 ? 1.35 : 1.6;

    double attack_factor = 1.0;
    if (e.color_of_mal[m] == -e.cur_side) {
      if (own_count < 0) {
        e.found_count = 0;
        side_mal_jump_diag(e, e.cur_side, x, y);
        own_count = copy_found(e, own_around);
      } else {
        put_back_found(e, own_around, own_count);
      }
      attack_factor = enemy_attack_factor_of_found(e, m, &lazy);
    }
    double T = attack_factor * V * 340;
    if (r->urgent_flag != 1) {
      const int fs = r->face_sum;
      if (fs >= 15)
        T *= (r->attack + 1) * 0.5;
      else if (fs >= 12)
        T *= r->attack * 0.4 + 0.6;
      else if (fs >= 9)
        T *= r->attack * 0.3 + 0.7;
      else if (fs >= 7)
        T *= r->attack * 0.2 + 0.8;
    }
    double U = T * r->stake_size + Z;
    if (e.mal_dol_count[m] == 1 && old_status[first] < 3) {
      const double u2 = 0.85 * e.dol_ptr(first)->balance_safety * T + Z;
      if (u2 > U) U = u2;
    }
    const double W = T * r->p_size;
    if (best == 0 || U > best_u) best = m, best_u = U, best_w = W, best_own = own;
    total += W;
    if (own) own_part += W;
  }

  // Balance of the two sides.
  const double enemy_part = total - own_part;
  const double lo = own_part < enemy_part ? own_part : enemy_part;
  const double hi = own_part < enemy_part ? enemy_part : own_part;
  const double bal = (own_part != enemy_part && lo > 0.25 * hi) ? lo - 0.25 * hi : 0.0;
  if (best != 0) {
    best_u += (best_own ? own_part : enemy_part) - best_w;
    if (e.level < 3) best_u += 0.3 * (best_own ? enemy_part : own_part);
  }

  // Capturing a chain in atari next to the stone.
  if (e.dol_ptr(new_dol)->safety > 0.9 && e.dol_dansu[new_dol][0] > 0 && e.stone_factor_flag == 1 && m1 == 0 &&
      m2 == 0) {
    const int c = e.dol_dansu[new_dol][1];
    const int g = e.mal_dol[c];
    if (valid_mal(g) && fresh[g] > 0.3) {
      float weights[kMalCap];
      for (int m = 0; m < kMalCap; ++m) weights[m] = e.mal_ptr(m)->size_weight;
      double v2 = dol_capture_stake(e, c, weights) * 100 + enemy_part;
      if (150.0 * e.dol_value[c] <= v2) v2 += 150.0 * e.dol_value[c];
      if (v2 > best_u) best_u = v2;
    }
  }

  StabilityMemo local;
  StabilityMemo* memo = stability != nullptr ? stability : &local;
  // Only the framework loss after the first pass reads the attack values.
  if (mode == 0)
    for (int m = 1; m <= groups; ++m)
      if (e.mal_stones[m] > 0) e.mal_ptr(m)->attack_after_trial = mal_attack_value2(e, m, x, y, memo);
  e.safety_own_share = total >= 10 ? float(own_part / total) : 0.0f;

  if (mode == 0) {
    if (e.recheck_mark >= 1) {
      if (total >= 3000)
        e.recheck_mark -= 2;
      else if (total >= 2000)
        e.recheck_mark -= 1;
      if (e.recheck_mark < 0) e.recheck_mark = 0;
    }
    e.safety_conn_factor = total >= 10 ? float(own_part / total) : 0.0f;
    const int kept_pan = e.mal_pan[x][y];
    if (kept_pan == 0) {
      e.found_count = 0;
      side_mal_jump(e, mover, x, y);
      int safest = 0;
      for (int i = 1; i <= e.found_count; ++i)
        if (safest == 0 || e.mal_ptr(e.found_list[i])->saf > e.mal_ptr(safest)->saf) safest = e.found_list[i];
      e.mal_pan[x][y] = safest;
    }
    e.shape_gain_busy = 1;
    add_chain_shape_gain(e, x, y, mover, shape_map);
    e.shape_gain_busy = 0;
    e.mal_pan[x][y] = kept_pan;
  }

  total += 0.5 * bal;
  e.safety_trial_total = int(total);
  double result = m1 == 0 ? (total > best_u ? total : best_u) : total + own_part;
  const double result_before_shape = result;

  if (mode == 1 && m1 == 0) {
    const int n = e.dol_dansu[new_dol][0];
    bool damp = n >= 2;
    if (n == 1) {
      const int a = e.dol_dansu[new_dol][1];
      if (e.dol_dansu[a][0] > 0) {
        const int b = e.dol_dansu[a][1];
        damp = e.dol_status[b] >= 2 && dol_group_saf(e, b) > 0.15;
      }
    }
    if (damp) result *= 0.65;
  }
  if (mode == 0) {
    const int g = cut_gain(e, x, y, mover, fresh);
    if (g > e.final_map1[x][y]) e.final_map1[x][y] = g;
  }

  // Shape factors.
  e.found_count = 0;
  side_mal_jump_diag(e, mover, x, y);
  dol_side_own_mals_jump(e, new_dol);
  if (e.found_count > 0) result *= 1.1;  // a group paired with itself has link 1.0
  result *= surroundings_factor(e, x, y, opp);
  result *= narrow_point_factor(e, x, y, new_dol, mover, saved_saf);

  // Everything back as it was.
  for (int d = 1; d <= chains; ++d) e.dol_ptr(d)->safety = saved_safety[d];
  for (int m = 1; m <= groups; ++m) {
    MalRecord* r = e.mal_ptr(m);
    if (mode == 0) r->trial_saf = r->saf;
    r->gung = saved_gung[m];
    r->saf = saved_saf[m];
  }
  // The total carries the same factors as the result; a zero result leaves it.
  if (result_before_shape != 0) e.safety_trial_total = int(e.safety_trial_total * result / result_before_shape);
  *out = float(result);
}

// The weighted change of a group's safety from a_old to a_new, for the mover
// (a gain of an own group, a loss of an enemy group); a loss of 0.01 or less is no change.
double weighted_safety_change(GoEngine& e, bool own, float a_new, float a_old) {
  double d = own ? weight_curve_43(e, a_new) - weight_curve_43(e, a_old)
                 : weight_curve_44(e, a_old) - weight_curve_44(e, a_new);
  if (d < 0) d = d + 0.01 < 0 ? d + 0.01 : 0.0;
  return d;
}

// An own group's trial safety raised by the change D of its chain's safety,
// by at most 0.3 over its safety before the trial.
double own_chain_change_raise(double fresh, double base, double d) {
  if (fresh < 0.2) d *= 5 * fresh;
  double v = fresh - base + d;
  if (v > 0.35)
    v = 0.3;
  else if (v > 0.25)
    v = (v - 0.25) * 0.5 + 0.25;
  return v + base > fresh ? v + base : fresh;
}

// How much a weak enemy group's safety counts next to our weak groups at (x,y).
double enemy_mal_attack_factor(GoEngine& e, int x, int y, int mal) {
  if (e.color_of_mal[mal] != -e.cur_side) return 1.0;
  e.found_count = 0;
  side_mal_jump_diag(e, e.cur_side, x, y);
  return enemy_attack_factor_of_found(e, mal);
}

namespace {

// enemy_mal_attack_factor of the enemy group mal, with the found set holding
// our groups around the point.
double enemy_attack_factor_of_found(GoEngine& e, int mal, LazyChainSafety* lazy) {
  double s = -1;
  for (int i = 1; i <= e.found_count; ++i) {
    const int g = e.found_list[i];
    if (g >= 1 && g <= e.real_malnumber && e.mal_ptr(g)->saf > s) s = e.mal_ptr(g)->saf;
  }
  if (s < 0) return 1.0;
  const double a = s <= 0.2 ? (0.2 - s) * 5 : 0.0;
  const double r = e.recheck_rec_value;
  const double z = r < 200 ? 0.0 : r - 200 <= 1500 ? (r - 200) * 0.000667 : 1.0;
  // With no weak group of ours, q is a zero times a finite figure and 1 - q
  // is exactly 1: the mean chain safety is not needed.
  if (a == 0) return z + (1 - z) * 1.0;
  settle_group_chains(e, lazy, mal);
  const double md = mal_mean_dol_safety(e, mal), ext = e.mal_ptr(mal)->ext_value;
  double b = md < 0.75 ? 0.0 : md < 0.95 ? (md - 0.75) * ext * 5 : ext;
  b = b > 0.3 ? 1.0 : b * 3.333;
  const double c = md >= 0.8 ? (md - 0.8) * 5 : 0.0;
  const double q = (1 - e.result_certainty) * a * ((1 - c) * b + c);
  return z + (1 - z) * (1 - q);
}

}  // namespace

// The safety v of a group supposed connected, raised for a group short of liberties.
double face_sum_saf_bonus(GoEngine& e, int mal, float v) {
  const int n = mal_face_sum(e, mal);
  if (n < 3) return v + 0.06;
  if (n == 3) return v + 0.04;
  if (n == 4) return v + 0.02;
  return v;
}

// The safety v of a group supposed cut, lowered for a group short of liberties.
double face_sum_saf_malus(GoEngine& e, int mal, float v) {
  const int n = mal_face_sum(e, mal);
  if (n < 3) return v <= 0.2 ? v - 0.1 : v * 0.5;
  if (n == 3) return v <= 0.24 ? v - 0.06 : v * 0.75;
  if (n == 4) return v - 0.03;
  return v;
}

}  // namespace tavik
