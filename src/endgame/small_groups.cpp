/*
 * Scores side moves that extend from small groups of the side to move, or that approach small
 * groups of the opponent. Two evaluators turn a group's safety, size and stone count into a
 * whole-number base value and hand it to a per-stone routine. That routine works through
 * each_block, whose edge-relative frames let one set of (line, step) offsets serve all four edges
 * and both directions. Board data comes from the engine, and results reach the caller's map
 * through write_max. The enemy-stake lookup also resets the engine's found count, so a caller
 * cannot keep a found set across these calls.
 */
#include "endgame/small_groups.h"

#include "board/queries.h"
#include "endgame/edge_frame.h"
#include "groups/weight_curves.h"

namespace tavik {
namespace {

// The frames of the blocks a stone on (x, y) runs, in their order; min_pos and
// max_pos are the position limits walking down and up.
template <class Block>
void each_block(int x, int y, int min_pos, int max_pos, Block block) {
  struct Side {
    Edge edge;
    bool on;
    int pos;
  };
  const Side sides[4] = {{Edge::kX1, x == 3 || x == 4, y},
                         {Edge::kX19, x == 16 || x == 17, y},
                         {Edge::kY1, y == 3 || y == 4, x},
                         {Edge::kY19, y == 16 || y == 17, x}};
  for (const Side& side : sides) {
    if (!side.on) continue;
    const int line = side.edge == Edge::kX1 ? x : side.edge == Edge::kX19 ? 20 - x : side.edge == Edge::kY1 ? y : 20 - y;
    if (side.pos >= min_pos) block(SideFrame{side.edge, -1, side.pos}, line);
    if (side.pos <= max_pos) block(SideFrame{side.edge, 1, side.pos}, line);
  }
}

// The enemy term at (l, a): the weakness and size of the enemy group settled
// there, 0 when the query finds no enemy chain.
float enemy_term(GoEngine& e, const SideFrame& f, int l, int a, float k) {
  // The count is cleared first so that a leftover result cannot pass the test after the query.
  e.found_count = 0;
  side_dol_diag(e, -e.cur_side, f.x(l, a), f.y(l, a));
  if (e.found_count < 1) return 0.0f;
  const int em = e.mal_dol[e.found_list[1]];
  const MalRecord* r = e.mal_ptr(em);
  float es = r->size;
  // The bend comes before the lone-side factor: a size of 25 becomes 20, and then 32 when
  // edge_single is 1.
  if (es > 15) es = 15 + (es - 15) * 0.5f;
  if (r->edge_single == 1) es *= 1.6f;
  const double curve = e.mal_stones[em] == 1 ? weight_curve_14(e, r->saf) : weight_curve_22(e, r->saf);
  return static_cast<float>(curve * es * k);
}

}  // namespace

// Tries both directions from every qualifying stone; a return inside the lambda drops only that
// one block, not the stone or the group.
void small_group_extensions(GoEngine& e, int val, int m, MoveMap map, float w) {
  if (e.mal_stones[m] < 1) return;
  const int c = e.cur_side;
  const int gc = e.color_of_mal[m];
  const MalRecord* g = e.mal_ptr(m);
  for (int i = 1; i <= e.mal_stones[m] && i < kStoneCap; ++i) {
    const int x = g->mal_stone_x[i], y = g->mal_stone_y[i];
    const int d = e.dol_pan[x][y];
    if (e.strong4_both[x][y] != 0 || e.dol_status[d] < 4 || e.dol_face[d] < 3) continue;
    each_block(x, y, 7, 13, [&](const SideFrame& f, int line) {
      auto O8 = [&](int l, int a) { return strong8_of(e, c, f.x(l, a), f.y(l, a)); };
      auto E8 = [&](int l, int a) { return strong8_of(e, -c, f.x(l, a), f.y(l, a)); };
      if (e.strong8_both[f.x(3, 2)][f.y(3, 2)] != 0 || e.strong4_both[f.x(3, 3)][f.y(3, 3)] != 0) return;
      float v = static_cast<float>(val);
      // A line-4 stone keeps 65 percent of the base value when its own colour has no safe count
      // around the step-1 point and the opponent has one around the stone's foot.
      if (line == 4 && count_safe_square3(e, f.x(2, 1), f.y(2, 1), gc) == 0 &&
          count_safe_square3(e, f.x(2, 0), f.y(2, 0), -gc) >= 1)
        v *= 0.65f;
      const int qx = f.x(3, 4), qy = f.y(3, 4);
      if (e.strong8_black[qx][qy] >= 1 && e.strong8_white[qx][qy] >= 1) return;
      float value = 0.0f;
      int tl = 3, ta = 3;
      // An enemy presence at step 4 outranks an own one at step 5 or none: the move stays at (3,
      // 3) and the enemy group's stake is added to the base value.
      if (E8(3, 4) >= 1) {
        value = (enemy_term(e, f, 3, 4, 0.75f) + v) * w;
      } else if (O8(3, 4) >= 1) {
        // With own support already ahead, the move is a short one. It is dropped when own stones
        // alone cover (4, 2), goes to (3, 2) at full value when an enemy is there too, and
        // otherwise to (4, 2) at 65 percent.
        if (O8(4, 2) >= 1 && E8(4, 2) == 0) return;
        if (E8(4, 2) >= 1) {
          value = v * w;
          ta = 2;
        } else {
          value = v * w * 0.65f;
          tl = 4, ta = 2;
        }
      } else {
        value = E8(3, 5) >= 1 ? (enemy_term(e, f, 3, 5, 0.6f) + v) * w : v * w;
      }
      write_max(map, f.x(tl, ta), f.y(tl, ta), value);
    });
  }
}

void small_group_approaches(GoEngine& e, int val, int m, MoveMap map, float weight) {
  if (e.mal_stones[m] < 1) return;
  const int c = e.cur_side;
  const MalRecord* g = e.mal_ptr(m);
  for (int i = 1; i <= e.mal_stones[m] && i < kStoneCap; ++i) {
    const int x = g->mal_stone_x[i], y = g->mal_stone_y[i];
    const int d = e.dol_pan[x][y];
    if (e.dol_status[d] < 4 || e.dol_face[d] < 3) continue;
    each_block(x, y, 5, 15, [&](const SideFrame& f, int /*line*/) {
      auto B8 = [&](int l, int a) { return e.strong8_both[f.x(l, a)][f.y(l, a)]; };
      if (B8(3, 2) != 0 || B8(3, 3) != 0) return;
      // n stays one ahead of k, so a run stopped at k = 6 leaves n = 7, and n is at least 5.
      int n = 5;
      int k = 4;
      for (;; ++k) {
        const int along = f.along(k);
        const bool inside = f.s < 0 ? along >= 2 : along <= 18;
        if (!inside || B8(3, k) != 0) break;
        ++n;
      }
      float fw = weight;
      // An own lone side stone at the end of a short run makes the move a pincer.
      auto lone_own = [&](int l, int a) {
        const int px = f.x(l, a), py = f.y(l, a);
        return e.pan[px][py] == c && e.mal_ptr(e.mal_pan[px][py])->edge_single == 1;
      };
      if ((k == 4 || k == 5) && (lone_own(3, k + 1) || lone_own(4, k + 1))) fw *= 1.5f;
      // Room beyond 6 counts 0.4 each: n = 9 gives 7.2 before the weight.
      float F = (n <= 6 ? static_cast<float>(n) : 6 + (n - 6) * 0.4f) * fw;
      const float inf = static_cast<float>(c) * e.force_map[f.x(5, n / 2)][f.y(5, n / 2)];
      const float t = e.trial_move_value[f.x(3, 2)][f.y(3, 2)];
      float value = 0.0f;
      int tl = 3;
      if (inf < -0.05f) {
        // Zeroing F removes the group's share, and only the trial value term is left.
        if (n == 7 || n == 8) F = 0;
        value = (n * inf * 0.2f + 1) * F * val + 50 * t;
        if (inf < -0.15f && B8(4, 2) == 0) tl = 4;
      } else {
        if ((n == 8 && inf < 0.15f) || (n == 7 && inf < 0.1f)) F = 0;
        value = ((inf + 0.05f) * 1.5f + 1) * F * val + 50 * t;
      }
      write_max(map, f.x(tl, 2), f.y(tl, 2), value);
    });
  }
}

void eval_small_own_groups(GoEngine& e, MoveMap map, float weight) {
  const float w = weight * 200.0f;
  if (e.malnumber < 1) return;
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m) {
    if (e.mal_stones[m] > 2 || e.color_of_mal[m] != e.cur_side) continue;
    const MalRecord* g = e.mal_ptr(m);
    // The cast drops the fraction before the factors apply: 4.8 becomes 4, and a lone side stone
    // then makes it 6.
    int val = static_cast<int>(weight_curve_14(e, g->saf) * g->size);
    if (g->edge_single == 1) val = static_cast<int>(val * 1.5);
    if (e.mal_stones[m] == 2) val = static_cast<int>(val * 0.85);
    small_group_extensions(e, val, m, map, w);
  }
}

void eval_small_enemy_groups(GoEngine& e, MoveMap map, float weight) {
  if (e.malnumber < 1) return;
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m) {
    if (e.mal_stones[m] > 3 || e.color_of_mal[m] != -e.cur_side) continue;
    const MalRecord* g = e.mal_ptr(m);
    int val = static_cast<int>(weight_curve_14(e, g->saf) * g->size * 30);
    const int stones = e.mal_stones[m];
    const int chains = e.mal_dol_count[m];
    // A base of 100 becomes 130 or 110 for one stone, 85 for two separate stones or three joined
    // ones, and 70 for three stones in several chains. Two joined stones keep 100.
    if (stones == 1) val = static_cast<int>(val * (g->edge_single == 1 ? 1.3 : 1.1));
    else if (stones == 2 && chains == 2) val = static_cast<int>(val * 0.85);
    else if (stones == 3 && chains == 1) val = static_cast<int>(val * 0.85);
    else if (stones == 3) val = static_cast<int>(val * 0.7);
    small_group_approaches(e, val, m, map, weight);
  }
}

}  // namespace tavik
