/*
 * Scores cuts, blocks and slides near the four edges. Each evaluator adds its points into one
 * zeroed local map, walking the edges through a frame so that the same pattern serves every side,
 * and the sum is merged into the caller's map at the end. The slide and the blocks run for the
 * side to move, and the blocks run again for the opponent with other weights. Most values rest on
 * the size and safety of the two groups in contact.
 */
#include "endgame/cut_points.h"

#include <cstring>
#include <initializer_list>

#include "board/queries.h"
#include "endgame/edge_frame.h"
#include "groups/weight_curves.h"

namespace tavik {
namespace {

// Adds a value to a cell of a local map, truncating the sum.
void add_to(MoveMap map, int x, int y, double v) {
  if (x < 1 || x > 19 || y < 1 || y > 19) return;
  // Every addition is truncated on its own, so small amounts do not build up: adding 0.9 twice to
  // 3 leaves 3.
  map[x][y] = static_cast<int>(map[x][y] + v);
}

// The edge orders of the evaluators.
constexpr Edge kSlideEdges[4] = {Edge::kX1, Edge::kX19, Edge::kY1, Edge::kY19};
constexpr Edge kSplitEdges[4] = {Edge::kY1, Edge::kY19, Edge::kX1, Edge::kX19};
constexpr Edge kBlockEdges[4] = {Edge::kY1, Edge::kX1, Edge::kY19, Edge::kX19};

// The edge block on line l with the constant k.
void edge_block_values(GoEngine& e, MoveMap map, int c, float weight, int l, float k) {
  for (int a = 2; a <= 18; ++a)
    for (Edge edge : kBlockEdges) {
      const EdgeFrame f{edge, false};
      const int tx = f.x(a, l), ty = f.y(a, l);
      if (e.pan[tx][ty] != 0 || e.strong4_both[tx][ty] != 2 || f.at(e, a, l + 1) != -c) continue;
      // o is the side holding the stone of colour c and q the opposite side; with such stones on
      // both sides, the lower one is used as o.
      int o = 0, q = 0;
      if (f.at(e, a - 1, l) == c) {
        o = a - 1, q = a + 1;
      } else if (f.at(e, a + 1, l) == c) {
        o = a + 1, q = a - 1;
      } else {
        continue;
      }
      // Kept as the rule has it: with no strong stone around Q the divisor is -0.3 and the value negative.
      float w = static_cast<float>(weight * k / (e.strong8_both[f.x(q, l)][f.y(q, l)] - 0.3));
      // The points next to the corner count half.
      if (a == 2 || a == 18) w *= 0.5f;
      const int dO = e.dol_pan[f.x(o, l)][f.y(o, l)];
      const int dE = e.dol_pan[f.x(a, l + 1)][f.y(a, l + 1)];
      add_to(map, tx, ty, cut_value(e, dO, dE) * w);
    }
}

}  // namespace

void cut_point_pass(GoEngine& e, MoveMap map) {
  const int c = e.cur_side;
  MoveMap local;
  std::memset(local, 0, sizeof local);
  knight_slide_values(e, local, c, 2.3f);
  split_point_values(e, local, c, 0.8f);
  edge_block_values_2(e, local, c, 1.2f);
  edge_block_values_3(e, local, c, 1.1f);
  edge_block_values_2(e, local, -c, 0.9f);
  edge_block_values_3(e, local, -c, 2.2f);
  merge_cut_values(map, local);
}

void merge_cut_values(MoveMap map, const MoveMap local) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int v = static_cast<int>(local[x][y] * 2.5);
      // A cell with no local value still lifts a negative map cell to 0.
      if (v >= map[x][y]) map[x][y] = v;
    }
}

void knight_slide_values(GoEngine& e, MoveMap map, int colour, float weight) {
  const int c = colour;
  for (int s : {1, -1})
    for (int a = s > 0 ? 3 : 5; a <= (s > 0 ? 15 : 17); ++a)
      for (Edge edge : kSlideEdges) {
        const EdgeFrame f{edge, false};
        const int sx = f.x(a, 4), sy = f.y(a, 4);
        const int cx = f.x(a + s, 3), cy = f.y(a + s, 3);
        const int tx = f.x(a + 2 * s, 3), ty = f.y(a + 2 * s, 3);
        const int nx = f.x(a + 2 * s, 4), ny = f.y(a + 2 * s, 4);
        const int fx = f.x(a + 4 * s, 3), fy = f.y(a + 4 * s, 3);
        if (e.pan[sx][sy] != c || e.pan[cx][cy] != 0 || e.strong8_both[cx][cy] != 1) continue;
        if (e.dol_face[e.dol_pan[sx][sy]] < 3) continue;
        if (c != 1 && c != -1) continue;
        if (strong8_of(e, c, nx, ny) != 0) continue;
        float t = e.trial_count_black[fx][fy] + e.trial_count_white[fx][fy];
        if (e.strong4_both[tx][ty] >= 1) t *= 0.63f;
        // Looks for the weakest enemy group whose zone covers the target. If none is found m stays
        // at 2, the test against 1.5 fails and the value is 0.
        float m = 2.0f;
        for (int g = 1; g <= e.malnumber && g < kMalCap; ++g)
          if (e.mal_stones[g] >= 1 && e.color_of_mal[g] == -c && e.mal_ptr(g)->zone[tx][ty] == 2 &&
              e.mal_ptr(g)->saf < m)
            m = e.mal_ptr(g)->saf;
        const MalRecord* own_group = e.mal_ptr(e.mal_pan[sx][sy]);
        float z = own_group->size;
        // Size above 10 counts half, so 16 becomes 13.
        if (z > 10) z = 10 + (z - 10) * 0.5f;
        const double own = weight_curve_04(e, own_group->saf) * z;
        const double v = m < 1.5f ? 10 * weight_curve_05(e, m) + own : 0.0;
        t = t / static_cast<float>(e.strong8_both[tx][ty] + 1);
        enemy_weakness_scale(e, sx, sy, &t);
        add_to(map, tx, ty, v * t * weight);
      }
}

void split_point_values(GoEngine& e, MoveMap map, int /*colour*/, float weight) {
  for (int a = 3; a <= 17; ++a)
    for (int l : {2, 3})
      for (Edge edge : kSplitEdges) {
        const EdgeFrame f{edge, false};
        const int tx = f.x(a, l), ty = f.y(a, l);
        if (e.pan[tx][ty] != 0 || e.strong8_both[tx][ty] != 2) continue;
        // The product is -1 only when both points hold stones of opposite colours.
        if (f.at(e, a - 1, l + 1) * f.at(e, a + 1, l + 1) != -1) continue;
        const int dA = e.dol_pan[f.x(a - 1, l + 1)][f.y(a - 1, l + 1)];
        const int dB = e.dol_pan[f.x(a + 1, l + 1)][f.y(a + 1, l + 1)];
        add_to(map, tx, ty, cut_value(e, dB, dA) * weight * (6.0 * e.jip_sum[tx][ty] + 20.0));
      }
}

void edge_block_values_2(GoEngine& e, MoveMap map, int colour, float weight) {
  edge_block_values(e, map, colour, weight, 2, 40.0f);
}

void edge_block_values_3(GoEngine& e, MoveMap map, int colour, float weight) {
  edge_block_values(e, map, colour, weight, 3, 30.0f);
}

// The size comes from the group with the lower safety, a on a tie. Above 10 it counts half and it
// stops at 20: 16 becomes 13, 40 becomes 20. If either group is a single stone, 13 drops to 9.1.
double cut_value(GoEngine& e, int a, int b) {
  const int ga = e.mal_dol[a], gb = e.mal_dol[b];
  const bool a_weaker = e.mal_ptr(ga)->saf <= e.mal_ptr(gb)->saf;
  const MalRecord* weaker = e.mal_ptr(a_weaker ? ga : gb);
  const MalRecord* stronger = e.mal_ptr(a_weaker ? gb : ga);
  float z = weaker->size;
  if (z >= 10) z = 10 + (z - 10) * 0.5f;
  if (z > 20) z = 20;
  if (e.mal_stones[ga] == 1 || e.mal_stones[gb] == 1) z *= 0.7f;
  const float inner = static_cast<float>(weight_curve_05(e, weaker->saf) * z);
  return weight_curve_07(e, stronger->saf) * inner;
}

void enemy_weakness_scale(GoEngine& e, int x, int y, float* value) {
  float f = 1.0f;
  dol_side_enemy_mals_square(e, e.dol_pan[x][y]);
  for (int i = 1; i <= e.found_count; ++i) {
    const int g = e.found_list[i];
    const MalRecord* r = e.mal_ptr(g);
    if (!(r->saf < f)) continue;
    if (e.mal_dol_count[g] == 1) {
      const int d = r->mal_dols[1];
      // A group of one chain is passed over unless its dol_value2 is above 4 and it has either a
      // nonzero status or four liberties, so a small chain does not inflate the value.
      if (e.dol_stones[d] >= 1 && !(e.dol_value2[d] > 4.0f && (e.dol_status[d] != 0 || e.dol_face[d] >= 4))) continue;
    }
    f = r->saf;
  }
  // The floor keeps the factor at 0.6 * 5 = 3 or below. The two formulas nearly meet at 0.3, with
  // 2.0 just under it and 1.4 * 1.42 = 1.988 at it.
  if (f < 0.1f) f = 0.1f;
  if (f < 0.3f)
    *value = (0.7f - f) * *value * 5.0f;
  else
    *value = (1.7f - f) * *value * 1.42f;
}

}  // namespace tavik
