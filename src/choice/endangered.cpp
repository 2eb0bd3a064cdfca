// The endangered group after the opponent's last move and the raises around it.
#include "choice/endangered.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "choice/found_copy.h"
#include "board/queries.h"
#include "choice/check.h"
#include "groups/mal_build.h"
#include "groups/weight_curves.h"
#include "tactics/status.h"

namespace tavik {

namespace {

// Multiplies the five size figures of group m by f.
void scale_sizes(GoEngine& e, int m, double f) {
  MalRecord* r = e.mal_ptr(m);
  r->p_size = static_cast<float>(r->p_size * f);
  r->stake_size = static_cast<float>(r->stake_size * f);
  r->size_weight = static_cast<float>(r->size_weight * f);
  r->size = static_cast<float>(r->size * f);
  r->attack_size = static_cast<float>(r->attack_size * f);
}

// 1 + add / size of group m; the neutral 1.0 for a group whose size has fallen to 0.
double size_raise(const GoEngine& e, int m, double add) {
  const float size = e.mal_ptr(m)->size;
  return size > 0.0f ? add / size + 1.0 : 1.0;
}

// Raises the size figures of every enemy group around m by 0.15 x S / its size.
void raise_enemy_neighbours(GoEngine& e, int m, float s) {
  mal_side_enemy_mals_diag(e, m);
  int list[kFoundCap];
  copy_found(e, list);
  for (int i = 1; i <= list[0]; ++i)
    if (valid_mal(list[i])) scale_sizes(e, list[i], size_raise(e, list[i], 0.15 * s));
}

// The danger D of group m, before its relation to the last move.
float group_danger(GoEngine& e, int m) {
  const MalRecord* r = e.mal_ptr(m);
  const double w = weight_curve_40(e, r->saf);
  const double q = mal_face_sum(e, m) + (r->ext_value < 0.4f ? 30.0 * r->ext_value : 12.0) + 0.2 * r->eye_space;
  double rr = q <= 7.0 ? 0.8 : 8.0 / (q + 3.0);
  if (rr < 0.5) rr = 0.5;
  const int d = single_dol(e, m);
  if (d != 0) {
    if (e.dol_status[d] <= 2) rr = 1.0;
    else if (e.dol_status[d] == 3) rr = 0.8;
  }
  double danger = ((r->size - r->size_weight) * rr * 0.9 + r->size_weight) * w;
  if (d != 0) {
    const int n = e.dol_stones[d];
    double k = n >= 5 ? 1.2 : n == 4 ? 1.18 : n == 3 ? 1.16 : n == 2 ? 1.14 : 1.12;
    if (e.dol_status[d] == 4) k = 1.0;
    else if (e.dol_status[d] == 3) k = (k + 1.0) / 2.0;
    danger *= k;
  }
  return static_cast<float>(danger);
}

// The groups around the last move: the near ones first (count in *near), then those behind them.
void last_move_groups(GoEngine& e, int list[], int* near) {
  e.found_count = 0;
  *near = 0;
  list[0] = 0;
  const int n = e.move_number;
  if (n < 1 || n >= kMoveCap) return;
  const int lx = e.move_x[n], ly = e.move_y[n];
  if (!on_board(lx, ly) || e.pan[lx][ly] == 0) return;
  const int d0 = e.dol_pan[lx][ly];
  const int m0 = e.mal_dol[d0];
  if (!live_mal(e, m0)) return;
  add_found_id(e, m0);
  dol_side_enemy_mals_square_add(e, d0);
  dol_side_own_mals_jump_diag(e, d0);
  const float saf = e.mal_ptr(m0)->saf;
  if (saf < 0.6f) {
    mal_side_enemy_mals_diag_add(e, m0);
    mal_side_own_mals_diag_add(e, m0);
  }
  *near = e.found_count;
  if (saf < 0.75f) {
    mal_side_enemy_mals_diag_add(e, m0);
    mal_side_own_mals_diag_add(e, m0);
  }
  copy_found(e, list);
}

// The rating of an enemy group E as the target instead of the focus f.
double enemy_target_rating(GoEngine& e, int f, int t) {
  const MalRecord* rf = e.mal_ptr(f);
  const MalRecord* rt = e.mal_ptr(t);
  const int fs = rt->face_sum, ff = rf->face_sum;
  double v = 0.65 * rt->ext_value + rt->saf;
  if (v > 0.3 && fs <= 10 && fs < 0.7 * ff) v -= fs <= 3 ? 0.07 : 0.01 * (10 - fs);
  if (v < 0.1) v = 0.0;
  else if (v < 0.2) v = v - 0.1;
  else if (v < 0.3) v = 0.1;
  else if (v < 0.4) v = 0.4 - v;
  else v = 0.0;
  const int d = single_dol(e, t);
  if (d != 0) {
    if (e.dol_status[d] <= 1) v = 0.0;
    else if (e.dol_status[d] == 2) v *= 1.5;
    else if (e.dol_status[d] == 3) v *= 1.25;
    const int sc = e.dol_ptr(d)->status_cache;
    if (sc == 0) v *= 0.25;
    else if (sc == 1) v *= 0.6;
  }
  v *= rt->p_size;
  double ratio = ff <= 2 ? 0.5 * fs : static_cast<double>(fs) / ff;
  if (fs <= 5) ratio = ratio * fs / 6.0;
  if (ratio > 1.1) v = 0.0;
  else if (ratio > 0.6) v = 2.0 * (1.1 - ratio) * v;
  return v;
}

// The group and the enemy groups of one chain around it, added to the list.
void add_group_and_single_enemies(GoEngine& e, int m, int list[]) {
  add_unique_to_list(list, m);
  mal_side_enemy_mals_diag(e, m);
  int near[kFoundCap];
  copy_found(e, near);
  for (int i = 1; i <= near[0]; ++i)
    if (valid_mal(near[i]) && e.mal_dol_count[near[i]] == 1) add_unique_to_list(list, near[i]);
}

// The common tail: every group's size figures x 0.9, the old marks cleared when the focus changed, the focus kept.
int finish(GoEngine& e, int focus) {
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m)
    if (e.mal_stones[m] >= 1) scale_sizes(e, m, 0.9);
  if (focus != e.endangered_mal) {
    int list[kFoundCap];
    list[0] = 0;
    if (live_mal(e, e.endangered_mal)) add_group_and_single_enemies(e, e.endangered_mal, list);
    if (focus >= 1) add_group_and_single_enemies(e, focus, list);
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        if (e.mal_mark_map[x][y] != 1) continue;
        for (int i = 1; i <= list[0]; ++i)
          if (valid_mal(list[i]) && e.mal_ptr(list[i])->zone[x][y] != 0) {
            e.mal_mark_map[x][y] = 0;
            break;
          }
      }
  }
  e.endangered_mal = focus;
  return focus;
}

// Takes (x,y) as the move of the think when the board allows it.
bool take_rescue(GoEngine& e, int x, int y) {
  if (!is_playable_move(e, x, y)) return false;
  e.chosen_x = x;
  e.chosen_y = y;
  e.urgent_move_flag = 1;
  return true;
}

// The raise of a group of several chains (or of one safe chain): its size figures x 1.5, a lone chain's worth doubled,
// and the enemy chains beside it that the engine can still fight over (killing moves around an own group, saving
// moves around an enemy one) gain up to S by their group's safety above the full-share limit.
void raise_group_stake(GoEngine& e, int m, bool own) {
  const float s = e.mal_ptr(m)->size;
  scale_sizes(e, m, 1.5);
  const int d = single_dol(e, m);
  if (d != 0) {
    e.dol_value[d] *= 2.0f;
    e.dol_value2[d] *= 2.0f;
  }
  const float full = own ? 0.25f : 0.1f;
  mal_side_enemy_dols_cross(e, m);
  int list[kFoundCap];
  copy_found(e, list);
  for (int i = 1; i <= list[0]; ++i) {
    const int f = list[i];
    const int moves = own ? e.dol_ptr(f)->kill_count : e.dol_ptr(f)->save_count;
    if (e.dol_value[f] < 3.0f || e.dol_status[f] < 1 || e.dol_status[f] > 3 || moves < 1) continue;
    const int g = e.mal_dol[f];
    const float q = valid_mal(g) ? e.mal_ptr(g)->saf - e.mal_ptr(g)->saf_penalty : 0.0f;
    double c = q > full ? 1.0 : q > 0.0f ? q / full : 0.0;
    c *= e.dol_face[f] >= 3 ? 0.5 : e.dol_face[f] == 2 ? 0.65 : 1.0;
    e.dol_value2[f] = static_cast<float>(e.dol_value2[f] + c * s);
  }
  if (own) raise_enemy_neighbours(e, m, s);
}

}  // namespace

// The danger a focus group must reach at move n to stand: 45 before move 20, 37 before move 35, then 30.
float endangered_threshold(int n) { return n < 20 ? 45.0f : n < 35 ? 37.0f : 30.0f; }

// The group in most danger after the opponent's last move, or 0; may leave a rescue in chosen_x, chosen_y with urgent_move_flag.
int find_endangered_mal(GoEngine& e) {
  const int n = e.move_number;
  e.danger_mal = 0;
  if (n <= 10) return finish(e, 0);
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
    if (e.dol_stones[d] < 1 || e.dol_face[d] != 1) continue;
    int lx = 0, ly = 0;
    get_one_face(e, d, &lx, &ly);
    if (!on_board(lx, ly)) continue;
    const float t = e.trial_move_value[lx][ly] > e.trial_move_value_opp[lx][ly] ? e.trial_move_value[lx][ly]
                                                                                 : e.trial_move_value_opp[lx][ly];
    const float v = e.dol_value[d] + t;
    if (v > e.dol_value2[d]) e.dol_value2[d] = v;
  }
  int list[kFoundCap];
  int near = 0;
  last_move_groups(e, list, &near);
  int candidate = 0;
  float best = 0.0f;
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m) {
    if (e.mal_stones[m] < 1) continue;
    float danger = group_danger(e, m);
    int at = 0;
    for (int i = 1; i <= list[0]; ++i)
      if (list[i] == m) at = i;
    if (at >= 1 && at <= near) danger = static_cast<float>(1.1 * danger);
    else if (at == 0) danger = static_cast<float>(0.9 * danger);
    if (danger > best) best = danger, candidate = m;
  }
  // The opponent's stone put one own chain in atari that has no capture of its own: extend at its liberty.
  const int lx = n < kMoveCap ? e.move_x[n] : 0, ly = n < kMoveCap ? e.move_y[n] : 0;
  const int d0 = on_board(lx, ly) && e.pan[lx][ly] != 0 ? e.dol_pan[lx][ly] : 0;
  if (d0 != 0 && e.dol_dansu[d0][0] == 1) {
    const int a = e.dol_dansu[d0][1];
    e.found_count = 0;
    dol_side_enemy_jump(e, d0);
    bool bigger = false;
    for (int i = 1; i <= e.found_count; ++i) {
      const int f = e.found_list[i];
      if (f != a && e.dol_status[f] == 2 && e.dol_value2[f] > 0.7f * e.dol_value2[a]) bigger = true;
    }
    if (!bigger && e.dol_value2[a] > 0.6f * best && e.dol_status[a] == 2 && e.dol_face[a] == 1 &&
        e.dol_dansu[a][0] == 0) {
      int x = 0, y = 0;
      get_one_face(e, a, &x, &y);
      if (take_rescue(e, x, y)) return finish(e, candidate);
    }
  }
  const float danger = static_cast<float>(1.2 * best);
  int focus = candidate;
  if (focus >= 1) {
    const MalRecord* r = e.mal_ptr(focus);
    if (r->face_sum >= 7 && r->attack_flag == 0) {
      mal_side_enemy_mals_diag(e, focus);
      int around[kFoundCap];
      copy_found(e, around);
      double top = 0.5;
      int target = 0;
      for (int i = 1; i <= around[0]; ++i) {
        if (!live_mal(e, around[i])) continue;
        const double v = enemy_target_rating(e, focus, around[i]);
        if (v > top) top = v, target = around[i];
      }
      if (target != 0) focus = target;
    }
  }
  if (focus == 0 || danger < endangered_threshold(n)) return finish(e, 0);
  e.danger_mal = focus;
  const int d = single_dol(e, focus);
  if (d != 0 && e.dol_status[d] == 2 && e.color_of_dol[d] == e.cur_side && e.dol_ptr(d)->save_count == 1) {
    if (take_rescue(e, e.dol_ptr(d)->save_x[1], e.dol_ptr(d)->save_y[1])) return finish(e, focus);
  }
  const int grade = d != 0 && e.dol_status[d] <= 3 ? 1 : 2;
  const bool own = e.color_of_mal[focus] == e.cur_side;
  if (own) {
    if (grade == 1) raise_own_dol_stake(e, focus);
    else raise_own_mal_stake(e, focus);
  } else {
    if (grade == 1) raise_enemy_dol_stake(e, focus);
    else raise_enemy_mal_stake(e, focus);
  }
  return finish(e, focus);
}

// Raises the worth of an own endangered chain, of the enemy chains it can capture and the size figures around it.
void raise_own_dol_stake(GoEngine& e, int m) {
  const int d = single_dol(e, m);
  if (d == 0) return;
  const float s = e.mal_ptr(m)->size;
  read_dol_status(e, d, 3, 1);
  e.found_count = 0;
  dol_side_enemy_jump(e, d);
  int list[kFoundCap];
  copy_found(e, list);
  for (int i = 1; i <= list[0]; ++i) {
    const int f = list[i];
    if (e.dol_value2[f] < 3.0f || e.dol_status[f] < 1 || e.dol_status[f] > 3 || e.dol_ptr(f)->kill_count < 1) continue;
    e.dol_value2[f] += e.dol_value2[f] > 10.0f ? s : 0.1f * e.dol_value2[f] * s;
  }
  const bool saveable = e.dol_status[d] >= 1 && e.dol_status[d] <= 3 && e.dol_ptr(d)->save_count >= 1;
  const float t = saveable ? 0.5f * s : s;
  e.dol_value[d] += t;
  const bool odd = (e.dol_status[d] == 1 || e.dol_status[d] == 3) && e.dol_ptr(d)->save_count >= 1;
  e.dol_value2[d] += odd ? 2.0f * s : 1.5f * s;
  scale_sizes(e, m, size_raise(e, m, t));
  raise_enemy_neighbours(e, m, s);
}

// Raises the size figures of an own endangered group of several chains and the worth of the enemy chains beside it.
void raise_own_mal_stake(GoEngine& e, int m) { raise_group_stake(e, m, true); }

// Raises the worth of a weak enemy chain and of the own chains that it threatens.
void raise_enemy_dol_stake(GoEngine& e, int m) {
  const int d = single_dol(e, m);
  if (d == 0) return;
  const float s = e.mal_ptr(m)->size;
  read_dol_status(e, d, 3, 1);
  int cls = 0;
  if (e.dol_status[d] >= 1 && e.dol_status[d] <= 3 && e.dol_ptr(d)->kill_count >= 1) cls = e.dol_status[d] == 3 ? 1 : 2;
  e.found_count = 0;
  dol_side_enemy_jump(e, d);
  int list[kFoundCap];
  copy_found(e, list);
  for (int i = 1; i <= list[0] && cls >= 1; ++i) {
    const int f = list[i];
    if (e.dol_value2[f] < 3.0f || e.dol_status[f] < 1 || e.dol_status[f] > 3 || e.dol_ptr(f)->kill_count < 1) continue;
    double c = e.dol_value2[f] > 10.0f ? 1.0 : 0.1 * e.dol_value2[f];
    if (cls == 1) c *= 0.5;
    e.dol_value2[f] = static_cast<float>(e.dol_value2[f] + c * s);
  }
  const float t = cls >= 1 ? 0.5f * s : s;
  e.dol_value[d] += t;
  e.dol_value2[d] += cls == 1 ? 2.0f * s : 1.5f * s;
  scale_sizes(e, m, size_raise(e, m, t));
}

// Raises the size figures of a weak enemy group and the worth of the own chains beside it that can be saved.
void raise_enemy_mal_stake(GoEngine& e, int m) { raise_group_stake(e, m, false); }

}  // namespace tavik
