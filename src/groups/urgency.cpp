/*
 * Scores board points for a group whose life is open and keeps the scores in its point_value_grid.
 * Evaluating a group wipes the grid, rereads the life code and copies in defence points for the
 * side to move or attack points for the opponent. The two marking functions then only raise cells,
 * so marks made before an evaluation of the same group are lost. At level 5 the best reply of the
 * other side also shifts eye_space, after the grid is filled.
 */
#include "groups/urgency.h"

#include <algorithm>
#include <cstring>

#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/group_read_parts.h"
#include "groups/life_by_eyes.h"
#include "groups/point_values.h"
#include "groups/small_dol_eyes.h"
#include "groups/vital_lists.h"
#include "groups/vital_points.h"
#include "links/life_value.h"

namespace tavik {

namespace {

// Marks (x,y) in the grid of the enemy groups around dol with the value of saving it.
void mark_enemy_grids(GoEngine& e, int dol, int x, int y) {
  if (!on_board(x, y)) return;
  int a = 0, b = 0;
  const int g = dol_eye_gain(e, dol, &a, &b, 0);
  const float v = g >= 2 ? 6.0f : g == 1 ? 3.0f : 0.0f;
  // The neighbour query appends to found_list, so the count is reset first.
  e.found_count = 0;
  dol_side_enemy_mals_cross_add(e, dol);
  for (int i = 1; i <= e.found_count && i < kFoundCap; ++i) {
    float& cell = e.mal_ptr(e.found_list[i])->point_value_grid[x][y];
    // Taking the maximum lets several chains mark one point: a 3 after a 6 leaves 6.
    cell = std::max(cell, v);
  }
}

}  // namespace

void mark_enemy_mal_point_value(GoEngine& e, int dol, int x, int y) {
  if (e.color_of_dol[dol] == e.cur_side) mark_enemy_grids(e, dol, x, y);
}

void mark_enemy_mal_point_value2(GoEngine& e, int dol, int x, int y) {
  if (e.color_of_dol[dol] == -e.cur_side) mark_enemy_grids(e, dol, x, y);
}

void eval_mal_urgency(GoEngine& e, int mal) {
  if (!valid_mal(mal) || e.mal_stones[mal] <= 0) {
    debug_trace("error in eval_mal_urgency: group %d", mal);
    return;
  }
  MalRecord* r = e.mal_ptr(mal);
  const int c = e.color_of_mal[mal];
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) r->point_value_grid[x][y] = 0.0f;
  int enemy[kFoundCap], friends[kFoundCap];
  zone_dols(e, mal, -1, enemy);
  zone_dols(e, mal, 3, friends);
  int xs[kVitalListCap] = {}, ys[kVitalListCap] = {};
  float values[kVitalListCap] = {};
  const auto to_grid = [&]() {
    for (int k = 1; k <= xs[0] && k < kVitalListCap; ++k) r->point_value_grid[xs[k]][ys[k]] = values[k];
  };
  if (c == e.cur_side) {
    int zone[21][21];
    std::memcpy(zone, r->zone, sizeof zone);
    widen_zone_to_edge(e, mal);
    // The zone is widened only for this reading, so every exit from this branch must go through
    // done() to put the saved zone back.
    const auto done = [&]() { std::memcpy(r->zone, zone, sizeof zone); };
    r->life_code = mal_life_by_eyes(e, mal);
    if (r->life_code >= 7) return done();
    // Between 3.0 and 3.5 the group is still read if p exceeds 0.01; at 3.0 or less it never is,
    // and the grid stays zero.
    if (r->eye_space <= 3.5f && (r->eye_space <= 3.0f || r->p <= 0.01f)) return done();
    gen_mal_defence_moves(e, mal, xs, ys, enemy, friends, values);
    to_grid();
    if (e.level == 5 && (r->life_code == 4 || r->life_code == 5) && r->eye_space > 22.0f && r->eye_space < 36.0f) {
      // The attack generator runs with the opponent to move; cur_side must be flipped back before
      // leaving.
      e.cur_side = -e.cur_side;
      int ax[kVitalListCap] = {}, ay[kVitalListCap] = {};
      float av[kVitalListCap] = {};
      gen_mal_attack_moves(e, mal, ax, ay, enemy, av);
      double best = 0.0;
      for (int k = 1; k <= ax[0] && k < kVitalListCap; ++k) {
        if (av[k] < 6.5f || !fmake_do(e, ax[k], ay[k], 1, -c, kSlotTrial)) continue;
        const double l = dol_life_value(e, e.dol_pan[ax[k]][ay[k]]);
        // The discount follows how well the attacking stone lives: at life value 0.77 the factor
        // is 0.5, so a move worth 8 costs 0.5 * 2 = 1 of eye space.
        const double f = l > 0.87 ? 1.0 : l > 0.67 ? (l - 0.67) * 5.0 : 0.0;
        best = std::max(best, f * (av[k] - 6.0));
        // Each successful trial stone is taken back before the next is tried.
        recover(e, ax[k], ay[k], kSlotTrial);
      }
      r->eye_space = static_cast<float>(std::max(r->eye_space - best, 20.0));
      e.cur_side = -e.cur_side;
    }
    return done();
  }
  r->life_code = mal_life_by_eyes(e, mal);
  if (r->life_code >= 7 || r->eye_space <= 3.5f) return;
  gen_mal_attack_moves(e, mal, xs, ys, enemy, values);
  to_grid();
  if (e.level == 5 && r->life_code <= 2 && r->eye_space > 6.0f && r->eye_space < 13.0f) {
    e.cur_side = -e.cur_side;
    int dx[kVitalListCap] = {}, dy[kVitalListCap] = {};
    float dv[kVitalListCap] = {};
    gen_mal_defence_moves(e, mal, dx, dy, enemy, friends, dv);
    double best = 0.0;
    for (int k = 1; k <= dx[0] && k < kVitalListCap; ++k)
      if (dv[k] >= 6.5f) best = std::max(best, dv[k] - 6.0);
    // No stone is tried here: a defence worth 8 adds 2, and the cap turns 12.5 + 2 into 14.
    r->eye_space = static_cast<float>(std::min(r->eye_space + best, 14.0));
    e.cur_side = -e.cur_side;
  }
}

}  // namespace tavik
