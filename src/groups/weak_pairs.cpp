/*
 * Values moves for two weak groups of one colour that are linked closely enough to live or die
 * together. Each suitable pair is united in a scratch group, the life reading is run on that
 * group, and its result is turned into saving or killing values. While a pair is read, the
 * chain-to-group tables, the group board and mal_pair describe the joint group, so they must be
 * put back before the next pair. Values gather in a local map that is merged into the caller's at
 * the end, while the kill map is lowered directly.
 */
#include "groups/weak_pairs.h"

#include <algorithm>

#include "board/points.h"
#include "board/queries.h"
#include "groups/life_map.h"
#include "groups/life_grades.h"

namespace tavik {

namespace {

// Whether the group may enter a pair: room to grow, no room to extend, weak.
bool pair_candidate(const GoEngine& e, int m) {
  const MalRecord* r = e.mal_ptr(m);
  // One sign of eye room is enough: a group is refused only when both gung and life_code are below
  // 1.
  if (r->gung < 1.0 && r->life_code < 1) return false;
  if (r->ext_value >= 0.04) return false;
  // Groups of one or two stones may be somewhat safer: at saf 0.2 a two-stone group passes and a
  // three-stone group does not.
  return r->saf < 0.15 || (e.mal_stones[m] <= 2 && r->saf < 0.25);
}

// Whether (x,y) is a vital move of the group's husu list.
bool husu_listed(const MalRecord* r, int x, int y) {
  for (int k = 1; k <= r->husu_move_x[0] && k < kVitalMoveCap; ++k)
    if (r->husu_move_x[k] == x && r->husu_move_y[k] == y) return true;
  return false;
}

}  // namespace

// Max-merges into mal_life the values of every linked pair of weak groups in danger.
void weak_mal_pair_values(GoEngine& e, MoveMap mal_life, MoveMap kill, float weight) {
  MoveMap scratch = {};
  int used[kMalCap] = {};
  const int top = std::min(e.malnumber, kMalLast);
  // Groups whose attack flag is already set take no part. The copy is also marked when a pair is
  // valued, so a group is valued in one pair at most and the earlier pair in number order wins;
  // the flags themselves stay untouched.
  for (int m = 1; m <= top; ++m) used[m] = e.mal_ptr(m)->attack_flag;
  const int J = kMalScratchPair;
  int saved_mal_dol[kDolCap];
  int saved_read_mal[kDolCap];
  for (int m1 = 1; m1 < top; ++m1) {
    if (e.mal_stones[m1] <= 0) continue;
    for (int m2 = m1 + 1; m2 <= top; ++m2) {
      if (e.mal_stones[m2] <= 0 || e.color_of_mal[m1] != e.color_of_mal[m2]) continue;
      const MalRecord* r1 = e.mal_ptr(m1);
      const MalRecord* r2 = e.mal_ptr(m2);
      // The joint size must exceed 17, so sizes 9 and 9 pass while 8 and 9 do not.
      if (!(r1->mal_link[m2] > 0.4 && used[m1] == 0 && used[m2] == 0 && r1->size + r2->size > 17)) continue;
      if (!pair_candidate(e, m1) || !pair_candidate(e, m2)) continue;
      // The pair must be set before the reading, since ratings of a joint group look up its two
      // halves here.
      e.mal_pair[0] = m1;
      e.mal_pair[1] = m2;
      for (int d = 0; d < kDolCap; ++d) saved_mal_dol[d] = e.mal_dol[d], saved_read_mal[d] = e.dol_read_mal[d];
      // The chains of both halves are handed to the joint group, so tests by chain number see one
      // group.
      for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d)
        if (e.dol_stones[d] > 0 && (e.mal_dol[d] == m1 || e.mal_dol[d] == m2)) e.mal_dol[d] = e.dol_read_mal[d] = J;
      unite_mal_maps(e, m1, m2, J);
      e.mal_ptr(J)->life_grade = 0;
      const int g = eval_mal_sunsu_husu(e, J);
      if (g >= 5 && g <= 7) {
        used[m1] = used[m2] = 3;
        float w = weight;
        // With weight 1 and both groups below 0.08 the weight is 1.25; a grade of 5 then leaves
        // 1.0 for the side to move's own pair and 0.75 for an enemy pair.
        if (r1->saf < 0.08 && r2->saf < 0.08) w *= 1.25f;
        if (e.color_of_mal[m1] == e.cur_side) {
          if (g == 5) w *= 0.8f;
          own_mal_save_values(e, J, e.mal_ptr(J)->size, g, w, scratch);
          pair_save_moves_unkill(e, J, m1, m2, kill);
        } else {
          if (g == 5) w *= 0.6f;
          enemy_mal_kill_values(e, J, e.mal_ptr(J)->size, g, w, scratch);
        }
      }
      for (int d = 0; d < kDolCap; ++d) e.mal_dol[d] = saved_mal_dol[d], e.dol_read_mal[d] = saved_read_mal[d];
      // unite_mal_maps wrote the joint number over both groups on mal_pan; their own stone lists
      // were not changed, so the old numbers are repainted from them.
      for (int m : {m1, m2}) {
        const MalRecord* r = e.mal_ptr(m);
        for (int s = 1; s <= e.mal_stones[m] && s < kStoneCap; ++s) e.mal_pan[r->mal_stone_x[s]][r->mal_stone_y[s]] = m;
      }
    }
  }
  e.mal_pair[0] = e.mal_pair[1] = 0;
  // Taking the larger value means a pair can raise a point in mal_life but not lower it.
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) mal_life[x][y] = std::max(mal_life[x][y], scratch[x][y]);
}

// Makes group m3 the union of groups m1 and m2.
void unite_mal_maps(GoEngine& e, int m1, int m2, int m3) {
  if (!valid_mal(m1) || !valid_mal(m2) || !valid_mal(m3)) return;
  const MalRecord* a = e.mal_ptr(m1);
  const MalRecord* b = e.mal_ptr(m2);
  // The target must differ from both sources, because its record is written while theirs are still
  // being read.
  MalRecord* r = e.mal_ptr(m3);
  int stones = 0;
  for (int x = 0; x <= 20; ++x)
    for (int y = 0; y <= 20; ++y) {
      const int za = a->zone[x][y], zb = b->zone[x][y];
      if (za == 1 || zb == 1) {
        r->zone[x][y] = 1;
        if (on_board(x, y) && stones < kStoneCap - 1) {
          ++stones;
          r->mal_stone_x[stones] = x, r->mal_stone_y[stones] = y;
          e.mal_pan[x][y] = m3;
        }
      } else {
        // Where the two maps disagree the order is 3, then -1, then 2: area of one group beside an
        // enemy stone of the other becomes -1.
        r->zone[x][y] = za == 3 || zb == 3 ? 3 : za == -1 || zb == -1 ? -1 : za == 2 || zb == 2 ? 2 : 0;
      }
    }
  e.mal_stones[m3] = stones;
  e.color_of_mal[m3] = e.color_of_mal[m1];
  int chains = 0;
  for (int m : {m1, m2})
    for (int k = 1; k <= e.mal_dol_count[m] && k < kMalDolCap; ++k) {
      const int d = e.mal_ptr(m)->mal_dols[k];
      if (valid_dol(d) && e.dol_stones[d] > 0 && chains < kMalDolCap - 1) r->mal_dols[++chains] = d;
    }
  e.mal_dol_count[m3] = chains;
  // The weaker half counts at half weight: 4 and 2 give 5.
  r->p = std::max(a->p, b->p) + 0.5f * std::min(a->p, b->p);
  r->eye_space = a->eye_space + b->eye_space;
  r->saf = a->saf + b->saf;
  r->p_saf = a->p_saf + b->p_saf;
  r->size = (a->size + a->p_size + b->size + b->p_size) * 0.5f;
  // A second size estimate starts from the larger size without its weight and adds each friendly
  // group nearby once. A group of 4 stones with p_size 10 adds 12.
  float estimate = std::max(a->size - a->size_weight, b->size - b->size_weight);
  bool counted[kMalCap] = {};
  auto count_in = [&](int m) {
    if (!valid_mal(m) || m == 0 || counted[m]) return;
    counted[m] = true;
    estimate += std::max(3.0f * e.mal_stones[m], e.mal_ptr(m)->p_size);
  };
  count_in(m1);
  count_in(m2);
  const int c = e.color_of_mal[m1];
  for (int m : {m1, m2}) {
    e.found_count = 0;
    mal_side_own_mals_jump(e, m);
    // Numbers from m3 upwards are scratch groups here and must not be counted as neighbours.
    for (int i = 1; i <= e.found_count && i < kFoundCap; ++i)
      if (e.found_list[i] < m3 && e.color_of_mal[e.found_list[i]] == c) count_in(e.found_list[i]);
  }
  for (int j = 1; j <= e.malnumber && j < kMalLast; ++j)
    if (e.mal_stones[j] > 0 && e.color_of_mal[j] == c && (a->mal_link[j] > 0.2 || b->mal_link[j] > 0.2)) count_in(j);
  if (estimate > r->size) r->size = estimate;
  r->life_code = a->life_code + b->life_code;
  r->gung = a->gung + b->gung;
}

// Lowers the kill map at the saving moves of the pair's weak chains that are not vital moves of the joint group.
void pair_save_moves_unkill(GoEngine& e, int joint, int m1, int m2, MoveMap kill) {
  if (!valid_mal(joint)) return;
  const MalRecord* j = e.mal_ptr(joint);
  for (int m : {m1, m2}) {
    if (!valid_mal(m)) continue;
    for (int k = 1; k <= e.mal_dol_count[m] && k < kMalDolCap; ++k) {
      const int d = e.mal_ptr(m)->mal_dols[k];
      if (!valid_dol(d) || e.dol_stones[d] <= 0 || e.dol_status[d] < 1 || e.dol_status[d] > 3) continue;
      const DolRecord* dr = e.dol_ptr(d);
      for (int i = 1; i <= dr->save_count && i < kDolMoveCap; ++i) {
        const int x = dr->save_x[i], y = dr->save_y[i];
        // Moves that the joint group itself needs keep their kill value, as do points with a blend
        // weight.
        if (!on_board(x, y) || husu_listed(j, x, y) || e.blend_weight_map[x][y] != 0) continue;
        // A kill value of 100 with a chain value of 0.5 falls to 60, and the result stops at 0. A
        // point that saves two chains is lowered for both.
        kill[x][y] = std::max(0, static_cast<int>(kill[x][y] - 80.0 * e.dol_value2[d]));
      }
    }
  }
}

}  // namespace tavik
