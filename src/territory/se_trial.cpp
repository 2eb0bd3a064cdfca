// The se move trial: plays a candidate of the side to move, rebuilds the
// boundary map, lets every plausible opponent reply erase marks, and values
// the area the move secures against the best reply, with the help it gives
// to weak own groups.
#include <cstdlib>
#include <cstring>

#include "board/core.h"
#include "board/points.h"
#include "groups/weight_curves.h"
#include "groups/space_change.h"
#include "groups/point_control.h"
#include "groups/attack_target.h"
#include "choice/stone_safety.h"
#include "links/chain_safety.h"
#include "links/link_row.h"
#include "links/life_value.h"
#include "tactics/hogu_face.h"
#include "territory/force.h"
#include "territory/boundary.h"
#include "territory/territory_maps.h"

namespace tavik {

namespace {

// Whether (x,y) is in the 1-based move list of n entries.
bool in_move_list(int n, const int xs[], const int ys[], int x, int y) {
  for (int k = 1; k <= n && k < kDolMoveCap; ++k)
    if (xs[k] == x && ys[k] == y) return true;
  return false;
}

// Sets the statuses as the move on (x,y) would leave them: own chains it
// saves are safe, enemy chains it kills are lost (or only in ko from 3).
void statuses_after_move(GoEngine& e, int x, int y, int c, int dols) {
  for (int d = 1; d <= dols; ++d) {
    if (e.dol_stones[d] <= 0) continue;
    const int st = e.dol_status[d];
    const DolRecord* r = e.dol_ptr(d);
    if (e.color_of_dol[d] == c && (st == 2 || st == 3) && in_move_list(r->save_count, r->save_x, r->save_y, x, y)) {
      e.dol_status[d] = 4;
    } else if (e.color_of_dol[d] == -c && st >= 1 && st <= 3 &&
               in_move_list(r->kill_count, r->kill_x, r->kill_y, x, y)) {
      e.dol_status[d] = st == 3 ? 1 : 0;
    }
  }
}

// Recounts the strong-stone planes: everywhere when wide, else in the 5x5 window around (x,y).
void recount_strong(GoEngine& e, int x, int y, bool wide) {
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j)
      if (wide || (std::abs(i - x) <= 2 && std::abs(j - y) <= 2)) count_strong_neighbours(e, i, j);
}

// Adds d to the near maps around the stone on (x,y): the 3x3 square of
// near8_map and the cross of near4_map.
void add_near(GoEngine& e, int x, int y, int d) {
  for (int i = x - 1; i <= x + 1; ++i)
    for (int j = y - 1; j <= y + 1; ++j) e.near8_map[i][j] += d;
  e.near4_map[x][y] += d;
  each_neighbour(x, y, [&](int nx, int ny) { e.near4_map[nx][ny] += d; });
}

}  // namespace

// How much the trial stone of colour on (x,y) helps the weak groups it links to.
float weak_group_help(GoEngine& e, int x, int y, int colour, int gain) {
  const int c = colour;
  const int d0 = e.dol_pan[x][y];
  e.found_count = 0;
  side_dol_cross(e, -c, x, y);
  int enemies[kFoundCap], old_hogu[kFoundCap];
  const int n = e.found_count;
  for (int k = 1; k <= n; ++k) {
    enemies[k] = e.found_list[k];
    old_hogu[k] = e.hogu_face[enemies[k]];
    e.hogu_face[enemies[k]] = e.dol_face[enemies[k]];
  }
  const int own_hogu = e.hogu_face[d0];
  e.hogu_face[d0] = find1hoguface(e, d0, 20);
  float row[kDolCap];
  dol_link_row(e, d0, row);
  e.hogu_face[d0] = own_hogu;
  for (int k = n; k >= 1; --k) e.hogu_face[enemies[k]] = old_hogu[k];

  float r = 0.0f;
  for (int d = 1; d <= e.real_dolnumber && d < kDolCap; ++d) {
    if (e.dol_stones[d] <= 0 || e.color_of_dol[d] != c || row[d] <= 0.325f) continue;
    const int m = e.mal_dol[d];
    if (!valid_mal(m)) continue;
    const float q = static_cast<float>(weight_curve_34(e, e.mal_ptr(m)->saf));
    float z = e.mal_ptr(m)->size;
    if (z > 30) z = 30 + 0.5f * (z - 30);
    if (q * z > r) r = q * z;
  }
  if (gain < 2) return 0.0f;
  if (gain < 10) return (gain - 2) * r * 0.125f;
  return r;
}

// Plays the side to move on (x,y), lets every plausible reply erase area, and
// raises se(x,y) to what the move secures when that is more.
void refine_se_by_reply(GoEngine& e, int x, int y, MoveMap se, const FloatMap& before_map, float support,
                        const FloatMap& reply_support) {
  const int c = e.cur_side;
  const int dols = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  int statuses[kDolCap];
  std::memcpy(statuses, e.dol_status, sizeof(int) * (dols + 1));
  statuses_after_move(e, x, y, c, dols);

  int neighbours[kFoundCap];
  point_neighbour_dols(e, x, y, c, neighbours);
  bool wide = false;
  for (int k = 1; k <= neighbours[0]; ++k) wide = wide || e.dol_face[neighbours[k]] == 1;

  if (!fmake_do_twin(e, x, y, 1, c, kSlotMoveSafetyEval)) {
    std::memcpy(e.dol_status, statuses, sizeof(int) * (dols + 1));
    return;
  }
  const int d0 = e.dol_pan[x][y];
  e.found_count = 0;
  side_dol_cross_libs(e, -c, x, y, 1);
  if (e.found_count > 0 || e.dol_face[d0] == 1) wide = true;

  temp_re_force_dols(e, x, y, c, 0);

  const bool joined = e.dol_stones[d0] >= 2;
  const int joined_status = e.dol_status[d0];
  if (e.dol_face[d0] == 1) {
    e.dol_status[d0] = is_pe_stone_strong(e, d0) ? 3 : 0;
  } else if (e.dol_stones[d0] == 1) {
    e.dol_status[d0] = 4;
  }

  recount_strong(e, x, y, wide);
  for (int i = x - 2; i <= x + 2; ++i)
    for (int j = y - 2; j <= y + 2; ++j)
      if (on_board(i, j)) stone_force(e, i, j);
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j) e.force_map_neg[i][j] = 0.0f - e.force_map[i][j];

  FloatMap after = {}, replies, scratch;
  std::memcpy(replies, reply_support, sizeof(FloatMap));
  add_near(e, x, y, 1);

  make_boundary_map(e, after);
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j) {
      if (e.pan[i][j] == 0) continue;
      const float b = before_map[i][j];
      if ((c == 1 && b > after[i][j]) || (c == -1 && b < after[i][j])) after[i][j] = b;
    }
  erase_boundary_marks(e, after, x, y, c, support);

  float smallest_own = 1000.0f;
  float best_total = c == 1 ? 1000.0f : -1000.0f;
  int replies_read = 0;
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j) {
      if (e.pan[i][j] != 0 || !(replies[i][j] > 0.5f) || is_illegal_point(e, i, j, -c)) continue;
      ++replies_read;
      std::memcpy(scratch, after, sizeof(FloatMap));
      if (std::abs(i - x) <= 3 && std::abs(j - y) <= 3) replies[i][j] = trial_stone_support(e, i, j, -c);
      erase_boundary_marks(e, scratch, i, j, -c, replies[i][j]);
      float total = 0.0f, own = 0.0f;
      for (int p = 1; p <= 19; ++p)
        for (int q = 1; q <= 19; ++q) {
          if (e.pan[p][q] != 0) continue;
          total += scratch[p][q];
          if (c * scratch[p][q] > 0) own += c * scratch[p][q];
        }
      if (own < smallest_own) smallest_own = own;
      if ((c == 1 && total < best_total) || (c == -1 && total > best_total)) best_total = total;
    }

  // With no reply to read, the move secures nothing that the reference can measure.
  float value = 0.0f;
  if (replies_read > 0) {
    float g = smallest_own - e.se_reply_own;
    if (g > 100 || g < 0) g = 0.0f;
    const float h = weak_group_help(e, x, y, c, static_cast<int>(g));
    const float t = c == 1 ? best_total - e.se_reply_total : e.se_reply_total - best_total;
    value = 1.35f * (0.4f * g + t) + 0.7f * h;
  }
  const float s = e.trial_strength[x][y];
  const float f = s > 0.9f ? 1.0f : s > 0.6f ? 2 * (s - 0.4f) : 0.666f * s;
  const float r = f * value * support * 100;
  if (r > se[x][y]) se[x][y] = static_cast<int>(r);

  add_near(e, x, y, -1);
  if (joined) e.dol_status[d0] = joined_status;
  restore_force_backups(e);
  recover(e, x, y, kSlotMoveSafetyEval);
  recount_strong(e, x, y, wide);
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j) e.force_map_neg[i][j] = 0.0f - e.force_map[i][j];
  std::memcpy(e.dol_status, statuses, sizeof(int) * (dols + 1));
}

}  // namespace tavik
