#include "groups/move_safety.h"

#include <cstdint>
#include <cstring>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "choice/stone_safety.h"
#include "groups/mal_attack.h"
#include "groups/mal_build.h"
#include "groups/map_corrections.h"
#include "groups/move_safety_core.h"
#include "groups/pair_values.h"
#include "groups/safety_parts.h"
#include "groups/small_dol_eyes.h"
#include "links/liberty_safety.h"
#include "links/pair_links.h"
#include "links/chain_safety.h"
#include "links/cut_passes.h"
#include "links/link_matrix.h"
#include "links/relink.h"
#include "links/life_value.h"
#include "tactics/hogu.h"
#include "tactics/hogu_face.h"
#include "tactics/status.h"
#include "tactics/race_value.h"
#include "tactics/search_weights.h"
#include "tactics/search_entry.h"
#include "territory/force.h"
#include "territory/territory_maps.h"
#include "territory/mal_extension.h"

namespace tavik {
namespace {

// Whether the candidate is a tiger's mouth of the opponent but not of the mover:
// a point not worth evaluating.
bool opponent_mouth(GoEngine& e, int x, int y, int mover) {
  return !is_hogu(e, mover, x, y) && is_hogu(e, -mover, x, y) && is_hogu_edge(e, -mover, x, y);
}

// Whether the move list holds (x,y).
bool list_has(const int xs[], const int ys[], int n, int x, int y) {
  for (int i = 1; i <= n && i < kDolMoveCap; ++i)
    if (xs[i] == x && ys[i] == y) return true;
  return false;
}

// Whether the chain's saving moves include (x,y).
bool saves_at(const GoEngine& e, int d, int x, int y) {
  const DolRecord* r = e.dol_ptr(d);
  return list_has(r->save_x, r->save_y, r->save_count, x, y);
}

// Whether the chain's killing moves include (x,y).
bool kills_at(const GoEngine& e, int d, int x, int y) {
  const DolRecord* r = e.dol_ptr(d);
  return list_has(r->kill_x, r->kill_y, r->kill_count, x, y);
}

// Keeps or puts back every group's link row (rows and columns up to malnumber).
void keep_mal_links(GoEngine& e, bool keep) {
  const int n = e.malnumber < kMalCap ? e.malnumber : kMalCap - 1;
  for (int m = 1; m <= n; ++m)
    for (int k = 0; k <= n; ++k) {
      float& live = e.mal_ptr(m)->mal_link[k];
      float& kept = e.mal_link_keep[m][k];
      if (keep)
        kept = live;
      else
        live = kept;
    }
}

// Reads a single stone with the opponent first and then the mover: its status on the trial board.
int read_single_stone(GoEngine& e, int d, int mover) {
  mark_related_dols(e, d);
  search_dol(e, d, -mover, 2, 0);
  if (e.search_result != -7) return 4;
  search_dol(e, d, mover, 1, 0);
  if (e.search_result == -7) return 0;
  return e.search_result == 7 ? 2 : 1;
}

// Runs f(px, py) over the on-board points of the square of radius r around (x,y).
template <class F>
void each_square_point(int x, int y, int r, F f) {
  for (int px = x - r; px <= x + r; ++px)
    for (int py = y - r; py <= y + r; ++py)
      if (on_board(px, py)) f(px, py);
}

}  // namespace

// The full evaluation of the candidate (x,y) for the final selection.
void eval_move_safety(GoEngine& e, int x, int y, float base[], float* out_core, float* out_pairs,
                      float* out_ext_a, float* out_ext_b, float* out_chain_enemy, float* out_chain_own,
                      MoveMap shape_map) {
  const int mover = e.cur_side;
  e.stone_factor_flag = stone_safety_factor(e, x, y, mover) >= 1.05 ? 1 : 0;
  *out_core = *out_pairs = *out_ext_a = *out_ext_b = *out_chain_enemy = *out_chain_own = 0.0f;
  // An evaluation that plays no stone records no trial safety: the candidate's
  // entry holds 0.0, not what an earlier think left there.
  const int ri = e.recheck_index;
  if (ri >= 0 && ri < 31)
    for (int m = 0; m < kMalCap; ++m) e.mal_ptr(m)->trial_saf_table[ri] = 0.0f;
  if (opponent_mouth(e, x, y, mover)) {
    e.safety_conn_factor = 0.0f;
    e.shape_word = 0.0f;
    return;
  }

  // Statuses as the candidate settles them: an own chain it saves is safe,
  // an enemy chain it kills is lost.
  const int chains = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  int old_status[kDolCap] = {};
  bool marked[kDolCap] = {};
  int kept = 0;
  for (int d = 1; d <= chains; ++d) {
    e.dol_ptr(d)->balance_safety = e.dol_value2[d];
    old_status[d] = e.dol_status[d];
    if (e.dol_stones[d] <= 0) continue;
    const int st = e.dol_status[d];
    if (e.color_of_dol[d] == mover) {
      if ((st == 2 || st == 3) && saves_at(e, d, x, y)) e.dol_status[d] = 4;
    } else if (st >= 1 && st <= 3 && kills_at(e, d, x, y)) {
      if (st == 3) {
        save_dol_move_lists(e, d);
        e.dol_status[d] = 1;
        e.dol_ptr(d)->kill_count = e.dol_ptr(d)->save_count = 0;
        marked[d] = true;
      } else {
        e.dol_status[d] = 0;
      }
      kept = d;
    }
  }

  int neighbours[kFoundCap] = {};
  point_neighbour_dols(e, x, y, mover, neighbours);
  save_dol_links(e);
  keep_mal_links(e, true);
  if (!fmake_do_twin(e, x, y, 1, mover, kSlotMoveSafetyEval)) {
    // An illegal candidate placed nothing: nothing to value.
    for (int d = 1; d <= chains; ++d) {
      e.dol_status[d] = old_status[d];
      if (marked[d]) restore_dol_move_lists(e, d);
    }
    return;
  }
  const int new_dol = e.dol_pan[x][y];

  // At level 3 and above, enemy chains pressing a big weak group of ours are read again.
  if (e.level >= 3) {
    e.found_count = 0;
    side_mal_jump_diag(e, mover, x, y);
    bool weak_big = false;
    for (int i = 1; i <= e.found_count; ++i) {
      const MalRecord* r = e.mal_ptr(e.found_list[i]);
      if (r->size >= 15 && r->saf < 0.6) weak_big = true;
    }
    if (weak_big) {
      int around[kFoundCap];
      e.found_count = 0;
      side_dol_diag(e, -mover, x, y);
      const int n = e.found_count;
      for (int i = 1; i <= n; ++i) around[i] = e.found_list[i];
      for (int i = 1; i <= n; ++i) {
        const int d = around[i];
        if (e.dol_status[d] > 2 && e.dol_face[d] < 4 && find1hoguface(e, d, 4) < 4) {
          if (!marked[d]) save_dol_move_lists(e, d);
          marked[d] = true;
          read_dol_status(e, d, 2, 1);
        }
      }
    }
  }

  int new_status = e.dol_status[new_dol];
  const bool single = e.dol_stones[new_dol] == 1;
  if (single) e.dol_value[new_dol] = 0.0f;
  temp_re_force_dols(e, x, y, mover, 1);
  if (e.dol_face[new_dol] == 1) {
    e.dol_status[new_dol] = is_pe_stone_strong(e, new_dol) ? 3 : 0;
  } else if (single) {
    e.dol_status[new_dol] = e.dol_face[new_dol] < 3 ? read_single_stone(e, new_dol, mover) : 4;
  } else if (e.dol_face[new_dol] >= 5) {
    e.dol_status[new_dol] = 4;
  } else if (e.dol_status[new_dol] == 4 && e.dol_face[new_dol] <= 3) {
    if (saves_at(e, new_dol, x, y)) {
      e.dol_status[new_dol] = 4;
    } else {
      int strong = e.strong4_black[x][y] + e.strong4_white[x][y];
      if (x == 1 || x == 19 || y == 1 || y == 19) ++strong;
      if (e.dol_face[new_dol] < 3) ++strong;
      if (strong >= 3) {
        if (!marked[new_dol] && new_dol <= chains) save_dol_move_lists(e, new_dol), marked[new_dol] = true;
        mark_related_dols(e, new_dol);
        search_dol(e, new_dol, -mover, 2, 0);
        if (e.search_result == -7) {
          search_dol(e, new_dol, mover, 1, 0);
          e.dol_status[new_dol] = 2;
        }
      }
    }
  }

  // Forces, strong stones and links on the trial board.
  each_square_point(x, y, 2, [&](int px, int py) {
    count_strong_neighbours(e, px, py);
    stone_force(e, px, py);
  });
  for (int px = 0; px < 21; ++px)
    for (int py = 0; py < 21; ++py) e.force_map_neg[px][py] = 0.0f - e.force_map[px][py];
  build_dol_links(e);
  if (e.recheck_type_flag == 1) {
    for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
      float v = dol_link_at(e, d, new_dol);
      if (d == new_dol || !(v > 0.1)) continue;
      v = v <= 0.5 ? float(v * 1.3) : float((v - 0.5) * 0.7 + 0.65);
      set_dol_link_at(e, d, new_dol, v);
      set_dol_link_at(e, new_dol, d, v);
    }
  }
  if (single) side_connect(e, x, y);
  join_dol_links(e, x, y, neighbours);
  fill_mal_connections(e);
  if (kept != 0 && e.dol_stones[kept] > 0) weak_dol_liberty_factor(e, kept);

  float face_safety[kDolCap] = {}, trial_safety[kDolCap] = {}, saved_delta[kMalCap] = {};
  dol_face_safeties(e, std::min(e.dolnumber, kDolCap - 1), face_safety);
  const int groups = e.malnumber < kMalCap ? e.malnumber : kMalCap - 1;
  for (int m = 1; m <= groups; ++m) saved_delta[m] = e.mal_ptr(m)->trial_delta;
  combine_dol_safety(e, face_safety, trial_safety);

  // The trial board stands still through the core and the pair values.
  StabilityMemo stability;
  const bool kept_eyes = open_link_safety_memo(e);
  // The pair values change group links only: the chain safeties the core sets
  // on the trial board stand for them.
  const bool pairs = e.level >= 3;
  if (pairs) {
    e.trial_safety_memo.active = 1;
    e.trial_safety_memo.known = 0;
  }
  eval_move_safety_core(e, x, y, new_dol, 0, 0, old_status, base, face_safety, 0, shape_map, out_core,
                        &stability);
  e.safety_trial_result = int(*out_core);
  enemy_ext_loss_value(e, x, y, new_dol, face_safety, out_ext_a, out_ext_b);
  if (pairs) {
    const int total = e.safety_trial_total;
    mal_safety_ft1(e, x, y, new_dol, old_status, base, face_safety, out_pairs, &stability);
    e.trial_safety_memo.active = 0;
    const float scaled = *out_core * e.final_shape_weight[0];
    *out_core = scaled > total ? scaled : float(total);
  }
  if (kept_eyes) close_link_safety_memo(e);

  // Teardown.
  if (!single) e.dol_status[new_dol] = new_status;
  restore_force_backups(e);
  recover(e, x, y, kSlotMoveSafetyEval);
  restore_dol_links(e);
  keep_mal_links(e, false);
  for (int m = 1; m <= groups; ++m) e.mal_ptr(m)->trial_delta = saved_delta[m];
  chain_safety_change_value(e, x, y, new_dol, neighbours, trial_safety, out_chain_own, out_chain_enemy);
  each_square_point(x, y, 2, [&](int px, int py) { count_strong_neighbours(e, px, py); });
  for (int d = 1; d <= chains; ++d) {
    e.dol_status[d] = old_status[d];
    if (marked[d]) restore_dol_move_lists(e, d);
  }
}

// The lighter evaluation's value of a core value: a large value is kept only
// while the new chain is safe or cuts across enemy stones.
double light_pass_value(float core, float new_chain_safety, bool cut_shape) {
  double v = core * 1.15;
  const double t = new_chain_safety;
  if (v >= 200) return v * ((t > 0.8 || cut_shape) ? 1.0 : t < 0.6 ? 0.4 : (t - 0.6) * 3 + 0.4);
  return v * 0.85;
}

// The lighter evaluation of the candidate (x,y).
void eval_move_safety_pass(GoEngine& e, int x, int y, float* out, float base[]) {
  const int mover = e.cur_side;
  *out = 0.0f;
  if (opponent_mouth(e, x, y, mover)) return;
  e.stone_factor_flag = stone_safety_factor(e, x, y, mover) >= 1.05 ? 1 : 0;

  const int chains = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  int old_status[kDolCap] = {};
  for (int d = 1; d <= chains; ++d) {
    old_status[d] = e.dol_status[d];
    if (e.dol_stones[d] <= 0) continue;
    const int st = e.dol_status[d];
    if (e.color_of_dol[d] == mover) {
      if ((st == 2 || st == 3) && saves_at(e, d, x, y)) e.dol_status[d] = 4;
    } else if ((st == 1 || st == 2) && kills_at(e, d, x, y)) {
      e.dol_status[d] = 0;
    }
  }
  int neighbours[kFoundCap] = {};
  point_neighbour_dols(e, x, y, mover, neighbours);
  save_dol_links(e);
  keep_mal_links(e, true);
  // The counts can be refreshed near the stone only when they are the full
  // count of this board; else they are counted again in full.
  const std::uint64_t counted_key = e.hogu_face_key;
  const bool counts_fresh = counted_key == hogu_face_board_key(e);
  if (!fmake_do_twin(e, x, y, 1, mover, kSlotMoveSafetyEval)) {
    for (int d = 1; d <= chains; ++d) e.dol_status[d] = old_status[d];
    return;
  }
  const int new_dol = e.dol_pan[x][y];
  const bool single = e.dol_stones[new_dol] == 1;
  const int new_status = e.dol_status[new_dol];
  if (single) e.dol_value[new_dol] = 0.0f;
  if (e.dol_face[new_dol] == 1)
    e.dol_status[new_dol] = is_pe_stone_strong(e, new_dol) ? 3 : 0;
  else if (single)
    e.dol_status[new_dol] = 4;

  // Local link update.
  LocalIntBuffer s4b, s8b, s4w, s8w, s4, s8;
  LocalFloatBuffer force, black_sum, white_sum;
  save_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
  int square[kFoundCap] = {}, relink[kFoundCap] = {};
  point_dols_square5_mal(e, x, y, 0, square);
  int hogu_faces[kDolCap];
  std::memcpy(hogu_faces, e.hogu_face, sizeof hogu_faces);
  if (counts_fresh)
    refresh_hoguface_after(e, x, y, kSlotMoveSafetyEval);
  else
    update_hoguface(e);
  for (int i = 1; i <= square[0] && i < kFoundCap; ++i) update_dol_links(e, square[i]);
  dol_list_side_enemy_jump(e, relink, square);
  for (int i = 1; i <= relink[0] && i < kFoundCap; ++i) relink_around_urgent_dol(e, relink[i]);
  for (int c = 1; c >= -1; c -= 2)
    each_square_point(x, y, 3, [&](int px, int py) { cut_links_at(e, px, py, c); });
  if (single) side_connect(e, x, y);
  join_dol_links(e, x, y, neighbours);
  fill_mal_connections(e);

  float face_safety[kDolCap] = {};
  dol_face_safeties(e, std::min(e.dolnumber, kDolCap - 1), face_safety);
  e.trial_dol_safety = 1.0f;
  MoveMap unused = {};
  float core = 0;
  const bool kept_eyes = open_link_safety_memo(e);
  // A memo opened before this evaluation is a connection map's run: its link safeties are shared.
  eval_move_safety_core(e, x, y, new_dol, 0, 0, old_status, base, face_safety, 1, unused, &core, nullptr, nullptr,
                        !kept_eyes);
  if (kept_eyes) close_link_safety_memo(e);

  // An own stone diagonal to the point across two enemy stones.
  bool cut_shape = false;
  for (int dx = -1; dx <= 1; dx += 2)
    for (int dy = -1; dy <= 1; dy += 2)
      if (on_board(x + dx, y + dy) && e.pan[x + dx][y + dy] == mover && e.pan[x + dx][y] == -mover &&
          e.pan[x][y + dy] == -mover)
        cut_shape = true;
  *out = float(light_pass_value(core, e.trial_dol_safety, cut_shape));

  if (!single) e.dol_status[new_dol] = new_status;
  recover(e, x, y, kSlotMoveSafetyEval);
  restore_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
  restore_dol_links(e);
  std::memcpy(e.hogu_face, hogu_faces, sizeof hogu_faces);
  e.hogu_face_key = counted_key;
  keep_mal_links(e, false);
  for (int d = 1; d <= chains; ++d) e.dol_status[d] = old_status[d];
}

// The lighter evaluation for the older group passes (the group is not read).
void eval_move_safety_v1(GoEngine& e, int x, int y, int /*mal*/, float link_saf[], float* out) {
  eval_move_safety_pass(e, x, y, out, link_saf);
}

}  // namespace tavik
