// The candidate check and the pass decision.
#include "choice/check.h"

#include <algorithm>
#include <cstring>

#include "api/game.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "choice/analysis.h"
#include "choice/candidates.h"
#include "choice/atari_extension.h"
#include "choice/ko_threat.h"
#include "choice/safety_check.h"
#include "groups/group_reads.h"
#include "shapes/final_shape.h"
#include "tactics/chase_maps.h"

namespace tavik {
namespace {

// Candidates the lists of a think hold (20 slots: the sentinel, 18 entries, scratch).
constexpr int kMaxCandidates = 18;

// The deductions for own (a) and enemy (b) ground by margin and certainty.
struct Deduction {
  int a;
  int b;
};

// The deductions of the margin bonus: rows by margin, columns by certainty.
Deduction margin_deduction(int m, float c) {
  static constexpr Deduction kTable[7][3] = {
      {{0, 0}, {0, 0}, {0, 0}},          // 10 or more
      {{0, 100}, {0, 60}, {0, 30}},      // 7 to 9
      {{100, 200}, {60, 120}, {30, 60}}, // 4 to 6
      {{300, 300}, {180, 180}, {100, 100}},  // 0 to 3
      {{200, 0}, {120, 0}, {60, 0}},     // -3 to -1
      {{100, 0}, {60, 0}, {30, 0}},      // -6 to -4
      {{0, 0}, {0, 0}, {0, 0}},          // below -6
  };
  int col;
  if (c > 0.98f) col = 0;
  else if (c > 0.85f) col = 1;
  else if (c > 0.65f) col = 2;
  else return {0, 0};
  const int row = m >= 10 ? 0 : m >= 7 ? 1 : m >= 4 ? 2 : m >= 0 ? 3 : m >= -3 ? 4 : m >= -6 ? 5 : 6;
  return kTable[row][col];
}

// The liberty weight of one of two chains meeting at a dame point.
double pair_liberty_weight(int libs) { return libs <= 2 ? 10.0 : libs == 3 ? 5.0 : libs == 4 ? 3.0 : 2.0; }

// The factor of the own or enemy chains around a dame point: count chains,
// their liberties libs[1..]; lone gives the factors of a single chain by
// liberties (2 or fewer, 3, 4, more).
double dame_side_factor(int count, const int libs[], const double lone[4]) {
  if (count >= 3) return 100.0;
  if (count == 2) return pair_liberty_weight(libs[1]) + pair_liberty_weight(libs[2]);
  const int l = libs[1];
  return l <= 2 ? lone[0] : l == 3 ? lone[1] : l == 4 ? lone[2] : lone[3];
}

// The chains of colour on and next to (x,y): their count, the liberties of
// the first two, and whether one belongs to a group safer than 0.8.
int chains_at(GoEngine& e, int colour, int x, int y, int libs[3], bool& strong) {
  e.found_count = 0;
  side_dol_cross(e, colour, x, y);
  strong = false;
  for (int k = 1; k <= e.found_count; ++k) {
    const int d = e.found_list[k];
    if (k <= 2) libs[k] = e.dol_face[d];
    if (e.mal_ptr(e.mal_dol[d])->saf > 0.8f) strong = true;
  }
  return e.found_count;
}

// The dame value of every empty point between two strong groups; answers how many points got one.
int fill_dame_map(GoEngine& e, MoveMap dame) {
  static constexpr double kOwnLone[4] = {0.2, 0.6, 0.8, 1.0};
  static constexpr double kEnemyLone[4] = {5.0, 1.5, 1.2, 1.0};
  int n = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      dame[x][y] = 0;
      if (e.pan[x][y] != 0) continue;
      int own_libs[3] = {0, 0, 0};
      int enemy_libs[3] = {0, 0, 0};
      bool own_strong = false;
      bool enemy_strong = false;
      const int c1 = chains_at(e, e.cur_side, x, y, own_libs, own_strong);
      const int c2 = chains_at(e, -e.cur_side, x, y, enemy_libs, enemy_strong);
      if (!own_strong || !enemy_strong) continue;
      const double a = dame_side_factor(c1, own_libs, kOwnLone);
      const double b = dame_side_factor(c2, enemy_libs, kEnemyLone);
      dame[x][y] = static_cast<int>(std::min(a * b * 10.0, 20000.0));
      ++n;
    }
  return n;
}

// The engine fills a neutral point instead of passing when one is safe: the
// best dame point that passes the safety and chase checks becomes the move
// with value 30; otherwise pass_flag stays 1.
void fill_dame_or_pass(GoEngine& e, int vals[], int xs[], int ys[]) {
  MoveMap dame;
  const int found = fill_dame_map(e, dame);
  // The lists hold 18 candidates: the best dame points are taken.
  e.candidate_count = std::min(found, kMaxCandidates);
  e.pass_flag = 1;
  take_top_candidates(e, dame, vals, xs, ys);
  sort_candidates(e, e.candidate_count, vals, xs, ys);
  for (int k = 1; k <= e.candidate_count; ++k) {
    const int x = xs[k];
    const int y = ys[k];
    if (!is_playable_move(e, x, y)) continue;
    const int v = check_move_safety(e, x, y, 1000);
    if (v < 999 || chase_value_at(e, x, y, v) < 999) continue;
    xs[1] = x;
    ys[1] = y;
    vals[1] = 30;
    e.pass_flag = 0;
    return;
  }
}

// Walks the candidates from the best down through the safety check until the
// current one is no worse than the next.
void safety_walk(GoEngine& e, int vals[], int xs[], int ys[]) {
  MoveMap visited = {};
  for (int k = 1; k <= e.candidate_count; ++k) {
    const int x = xs[k];
    const int y = ys[k];
    int v = vals[k];
    if (on_board(x, y) && visited[x][y] == 0) {
      e.trial_stone_status = 4;
      v = check_move_safety(e, x, y, vals[k]);
      if (e.trial_stone_status == 4 && v != -1 && e.point_mark[x][y] != 101) v = chase_value_at(e, x, y, v);
      visited[x][y] = 1;
    }
    if (v == -1 && k < e.candidate_count) {
      recheck_candidate(e, k, xs, ys, vals, visited);
      k = 0;
    }
    vals[k] = v;
    if (v >= vals[k + 1]) break;
  }
}

// Drops the candidates at the head of the list that the board would refuse,
// so that slot 1 holds a playable point (or the list is empty).
void drop_unplayable_head(GoEngine& e, int vals[], int xs[], int ys[]) {
  while (e.candidate_count >= 1 && !is_playable_move(e, xs[1], ys[1])) {
    for (int k = 1; k < e.candidate_count; ++k) {
      vals[k] = vals[k + 1];
      xs[k] = xs[k + 1];
      ys[k] = ys[k + 1];
    }
    vals[e.candidate_count] = -10000;
    e.candidate_count -= 1;
  }
  if (e.candidate_count == 0) vals[1] = -10000;
}

// The enemy chains on the points next to group g (zone code -1), into a counted list.
void enemy_chains_around(GoEngine& e, int g, int list[]) {
  list[0] = 0;
  const MalRecord* r = e.mal_ptr(g);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (r->zone[x][y] == -1 && e.pan[x][y] == -e.color_of_mal[g]) add_unique_to_list(list, e.dol_pan[x][y]);
}

// Reads the defence (attack false) or the attack of group g and, when the read
// reaches the codes asked, puts its best move in slot 1 with 200 more.
void swap_in_group_move(GoEngine& e, int g, bool attack, int xs[], int ys[], int vals[]) {
  int list[kFoundCap];
  enemy_chains_around(e, g, list);
  // The reads report afresh whether a tried move reached code 3.
  e.sunsu_reached_3 = 0;
  e.husu_reached_3 = 0;
  int mx[kFoundCap] = {};
  int my[kFoundCap] = {};
  float mv[kFoundCap] = {};
  float codes[kFoundCap] = {};
  const int r = attack ? read_mal_husu(e, g, mx, my, mv, codes, list) : read_mal_sunsu(e, g, mx, my, mv, codes, list);
  const int n = std::min(mx[0], kFoundCap - 2);
  if (n < 1) return;
  int sx[kFoundCap];
  int sy[kFoundCap];
  std::memcpy(sx, mx, sizeof sx);
  std::memcpy(sy, my, sizeof sy);
  sort_candidates_float(e, n, mv, sx, sy);
  const bool reached = attack ? r <= 2 : (r >= 3 && r <= 4);
  if (!reached || mv[1] <= 3.5f) return;
  xs[1] = sx[1];
  ys[1] = sy[1];
  vals[1] += 200;
}

// Whether the engine is comfortably ahead by margin m and certainty c with the best value v.
bool comfortably_ahead(int m, float c, int v) {
  const int d = 100 * m - v;
  return (c > 0.95f && m > 6 && d > 0) || (c > 0.85f && c <= 0.95f && m > 8 && d > 100) ||
         (c > 0.7f && c <= 0.85f && m > 11 && d > 200) || (c > 0.55f && c <= 0.7f && m > 15 && d >= 300) ||
         (c > 0.4f && c <= 0.55f && m > 20 && d >= 400);
}

}  // namespace

// Whether the board takes a stone of cur_side on (x,y).
bool is_playable_move(GoEngine& e, int x, int y) { return stone_refusal(e, x, y, e.cur_side) == kStatusOk; }

// Sorts and corrects the candidate list, walks the best candidates through
// the safety check and decides between the move in slot 1 and a pass.
void check_candidates(GoEngine& e, int vals[], int xs[], int ys[]) {
  e.candidate_count = std::min(e.candidate_count, kMaxCandidates);
  sort_candidates(e, e.candidate_count, vals, xs, ys);
  dump_groups(e);
  margin_bonus(e, xs, ys, vals);
  sort_candidates(e, e.candidate_count, vals, xs, ys);
  safety_walk(e, vals, xs, ys);
  sort_candidates(e, e.candidate_count, vals, xs, ys);
  margin_adjust(e, xs, ys, vals);
  drop_unplayable_head(e, vals, xs, ys);
  const int w = vals[1];
  if (e.pass_flag == 1) {
    e.pass_flag = w < 100 ? 1 : 0;
  } else if (w >= 31) {
    e.pass_flag = 0;
  } else {
    fill_dame_or_pass(e, vals, xs, ys);
  }
}

// The urgent rules' selection: the best points of the map, the atari
// extension and final shape passes, then the candidate check.
void select_urgent(GoEngine& e, int vals[], int xs[], int ys[], MoveMap map, MoveMap group_map) {
  take_top_candidates(e, map, vals, xs, ys);
  check_endangered_dols(e, vals, xs, ys, group_map);
  final_shape_check(e, e.cur_side, group_map, xs, ys, vals);
  check_candidates(e, vals, xs, ys);
}

// Lowers candidates on ground that is already own or the enemy's when the margin makes them matter less.
void margin_bonus(GoEngine& e, int xs[], int ys[], int vals[]) {
  const Deduction d = margin_deduction(e.house_margin, e.result_certainty);
  for (int k = 1; k <= e.candidate_count; ++k) {
    const int x = xs[k];
    const int y = ys[k];
    if (!on_board(x, y) || e.reason_map1[x][y] > 10) continue;
    const float f = static_cast<float>(e.cur_side) * e.force_map[x][y];
    if (f > 0.5f) vals[k] -= d.a;
    else if (f < -0.5f) vals[k] -= d.b;
    if (vals[k] < 0) vals[k] = 0;
  }
}

// When the engine is comfortably ahead, swaps in the defence of an own group
// beside a weak last stone, or the attack on the weak group of the last move.
void margin_adjust(GoEngine& e, int xs[], int ys[], int vals[]) {
  if (!comfortably_ahead(e.house_margin, e.result_certainty, vals[1]) || vals[1] >= 2000) return;
  if (e.move_number < 1) return;
  const int lx = e.move_x[e.move_number];
  const int ly = e.move_y[e.move_number];
  if (!on_board(lx, ly) || e.pan[lx][ly] == 0) return;
  const int d = e.dol_pan[lx][ly];
  const int dm = e.mal_dol[d];
  const MalRecord* dr = e.mal_ptr(dm);
  if (e.dol_status[d] <= 3 || dr->saf < 0.05f) {
    e.point_list.count = 0;
    collect_dol_faces2(e, d);
    if (e.dol_stones[d] + e.point_list.count <= 6) {
      e.found_count = 0;
      side_mal_jump_diag(e, e.cur_side, lx, ly);
      if (e.found_count == 1) {
        const int g = e.found_list[1];
        const MalRecord* gr = e.mal_ptr(g);
        if (gr->life_code == 4 && gr->eye_space < 30.0f && gr->life_grade >= 8 && gr->attack_flag != 1 &&
            gr->saf > 0.6f) {
          swap_in_group_move(e, g, false, xs, ys, vals);
          return;
        }
      }
    }
  }
  if (dr->saf >= 0.05f || dr->life_code > 2 || dr->eye_space < 5.0f || dr->life_grade > 4 ||
      dr->trial_delta >= 0.001f || dr->attack_flag == 1 || dr->ext_value >= 0.03f)
    return;
  swap_in_group_move(e, dm, true, xs, ys, vals);
}

// Whether the engine is winning by its margin and the certainty of the result.
bool is_winning(GoEngine& e) {
  const float c = e.result_certainty;
  const int m = e.house_margin;
  return (c > 0.95f && m > 8) || (c > 0.8f && m > 15) || (c > 0.65f && m > 22) || (c > 0.5f && m > 30) ||
         (c > 0.3f && m > 40) || m > 50;
}

// From move 141 on, sets the pass pre-flag when no empty point of the map has a value of 1 or more.
void set_no_move_flag(GoEngine& e, MoveMap map) {
  if (e.move_number < 141) return;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] == 0 && map[x][y] >= 1) return;
  e.pass_flag = 1;
}

}  // namespace tavik
