// The se map: the framework value of a stone of the side to move on every
// empty point, from its trial move value damped where the opponent rules,
// refined from move 30 at the higher levels by how much area the opponent's
// best reply could still take, with the compress limit of the combiner.
#include <cstring>

#include "board/core.h"
#include "board/points.h"
#include "choice/check.h"
#include "choice/candidates.h"
#include "territory/boundary.h"
#include "territory/territory_maps.h"

namespace tavik {

namespace {

// Entries of the ranked se values (1-based, entry 0 the sentinel).
constexpr int kRankCap = 32;

// Inserts v into the four descending ranks: it enters the first rank it strictly exceeds.
template <class T>
void rank_four(T ranks[4], T v) {
  for (int i = 0; i < 4; ++i) {
    if (!(v > ranks[i])) continue;
    for (int j = 3; j > i; --j) ranks[j] = ranks[j - 1];
    ranks[i] = v;
    return;
  }
}

// The sum of the map over the empty points of the board.
float empty_sum(const GoEngine& e, const FloatMap& m) {
  float s = 0.0f;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] == 0) s += m[x][y];
  return s;
}

// The own part of colour c in the map over the empty points: the sum of its marks' magnitudes.
float own_empty_sum(const GoEngine& e, const FloatMap& m, int c) {
  float s = 0.0f;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] == 0 && c * m[x][y] > 0) s += c * m[x][y];
  return s;
}

// Records, over every opponent stone the board allows, the total and the own
// part of the boundary map after the reply that takes most; fills the
// opponent's support on every point.
void scan_opponent_replies(GoEngine& e, const FloatMap& a, FloatMap& support) {
  const int c = e.cur_side;
  int r = c == 1 ? 1000 : -1000;
  FloatMap scratch;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const float d = e.pan[x][y] != 0 || is_illegal_point(e, x, y, -c) ? 0.0f : trial_stone_support(e, x, y, -c);
      support[x][y] = d;
      std::memcpy(scratch, a, sizeof(FloatMap));
      erase_boundary_marks(e, scratch, x, y, -c, d);
      const float s = empty_sum(e, scratch);
      if ((c == 1 && s < r) || (c == -1 && s > r)) {
        r = static_cast<int>(s);
        e.se_reply_own = static_cast<int>(own_empty_sum(e, scratch, c));
      }
    }
  e.se_reply_total = r;
}

// Whether the examined point (x,y) stands in one of the four side shapes
// where a stone builds little, in direction (ux, uy).
bool side_shape(GoEngine& e, int x, int y, int ux, int uy) {
  const int c = e.cur_side;
  const IntMap& opp = c > 0 ? e.strong8_white : e.strong8_black;
  if (!on_board(x + 3 * ux, y + 3 * uy) || !empty_point(e, x - ux, y - uy)) return false;
  if (e.trial_strength[x][y] <= 0.9f || e.force_map[x + 3 * ux][y + 3 * uy] <= 0.5f) return false;
  if (e.near8_map[x + ux][y + uy] != 1 || e.near8_map[x + 3 * ux][y + 3 * uy] != 0) return false;
  if (opp[x + 2 * ux][y + 2 * uy] != 1 || opp[x][y] != 1 || opp[x - ux][y - uy] != 0) return false;
  e.found_count = 0;
  side_mal_jump_diag(e, c, x, y);
  return e.found_count >= 1 && e.mal_ptr(e.found_list[1])->saf > 0.4f;
}

// Damps the examined point once for every side shape it stands in.
void damp_side_shapes(GoEngine& e, int x, int y, MoveMap se) {
  const bool on_x = x == 3 || x == 4 || x == 16 || x == 17;
  const bool on_y = y == 3 || y == 4 || y == 16 || y == 17;
  if (on_x && y >= 7 && side_shape(e, x, y, 0, -1)) se[x][y] = static_cast<int>(se[x][y] * 0.6f);
  if (on_x && y <= 13 && side_shape(e, x, y, 0, 1)) se[x][y] = static_cast<int>(se[x][y] * 0.6f);
  if (on_y && x >= 7 && side_shape(e, x, y, -1, 0)) se[x][y] = static_cast<int>(se[x][y] * 0.6f);
  if (on_y && x <= 13 && side_shape(e, x, y, 1, 0)) se[x][y] = static_cast<int>(se[x][y] * 0.6f);
}

// Refines the best points of the se map by reading the opponent's replies.
void refine_best_points(GoEngine& e, MoveMap se) {
  const int c = e.cur_side;
  int vals[kRankCap], xs[kRankCap] = {}, ys[kRankCap] = {};
  for (int k = 0; k < kRankCap; ++k) vals[k] = -10000;
  const int saved_count = e.candidate_count;
  if (e.candidate_count >= kRankCap) e.candidate_count = kRankCap - 1;
  take_top_candidates(e, se, vals, xs, ys);
  e.candidate_count = saved_count;
  const int t17 = vals[17];

  FloatMap a = {}, b, support = {};
  make_boundary_map(e, a);
  std::memcpy(b, a, sizeof(FloatMap));
  scan_opponent_replies(e, a, support);

  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      const bool strong = e.trial_move_value[x][y] > 7.0f && e.trial_strength[x][y] > 0.85f && e.level >= 5;
      if (!strong && !(se[x][y] > t17)) continue;
      const float v = trial_stone_support(e, x, y, c);
      if (v > 0.6f) refine_se_by_reply(e, x, y, se, b, v, support);
      damp_side_shapes(e, x, y, se);
    }
}

}  // namespace

// Fills the se map: the framework value of a stone of the side to move on every empty point.
void make_se_map(GoEngine& e, MoveMap se) {
  const int c = e.cur_side;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      const float o = -c * e.force_map[x][y];
      const float f = o > 0.9f ? (1 - o) * 10 : 1.0f;
      se[x][y] = static_cast<int>(((1 - e.result_certainty) * f * 0.75f + 0.25f) * e.trial_move_value[x][y] * 145);
    }
  if (e.level >= 3 && e.move_number >= 30) refine_best_points(e, se);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (count_safe_square3(e, x, y, c) == 0 && count_safe_square3(e, x, y, -c) == 1 &&
          count_safe_cross(e, x, y, -c) == 0)
        se[x][y] = static_cast<int>(se[x][y] * 1.1f);
  int ranks[4] = {0, 0, 0, 0};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] == 0) rank_four(ranks, se[x][y]);
  e.se_top_value = e.level >= 3 ? ranks[3] : ranks[2];
}

// Fixes the compress limit from the fourth best combination of the se and escape values.
void set_compress_limit(GoEngine& e, MoveMap se, MoveMap esc, MoveMap esc2) {
  float ranks[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      const int a = esc[x][y] + esc2[x][y];
      const int b = se[x][y];
      const float v = a > b ? a + 0.5f * b : b + 0.5f * a;
      rank_four(ranks, v);
    }
  e.compress_limit = static_cast<int>(ranks[3]);
}

}  // namespace tavik
