// The older cut and contact values: the attachment under a lone third-line
// stone, second-line cuts, quiet points, the most urgent atari, the stake of
// a contact and the points that link own chains while cutting enemy ones.
#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "endgame/edge_frame.h"
#include "endgame/unwired.h"
#include "groups/weight_curves.h"
#include "links/pair_links.h"
#include "tactics/hogu.h"
#include "territory/territory_maps.h"

namespace tavik {
namespace {

// The sum is truncated on every call, so fractions do not build up: adding 0.9 to a cell of 10
// twice leaves it at 10.
void add_value(MoveMap map, int x, int y, double v) { map[x][y] = static_cast<int>(map[x][y] + v); }

// A group size bent above `bend` (half counts) and capped at 20.
double bent_size(float s, double bend) {
  // With a bend of 10, a size of 24 gives 17 and sizes from 30 up give 20.
  double z = s;
  if (z > bend) z = (z - bend) * 0.5 + bend;
  return std::min(z, 20.0);
}

const MalRecord& group_of(const GoEngine& e, int d) { return *e.mal_ptr(e.mal_dol[d]); }

// The board point of (a, l) on an edge: 0 is x = 1, 1 is x = 19, 2 is y = 1, 3 is y = 19.
void edge_point(int edge, int a, int l, int* x, int* y) {
  switch (edge) {
    case 0: *x = l, *y = a; break;
    case 1: *x = 20 - l, *y = a; break;
    case 2: *x = a, *y = l; break;
    default: *x = a, *y = 20 - l; break;
  }
}

// The links of chain d1 to chains of groups safer than 0.08: by its link row (own, first count) or by the pair link.
int link_count(GoEngine& e, int d1, bool by_row) {
  int n = 0;
  for (int d2 = 1; d2 <= e.dolnumber; ++d2) {
    if (d2 == d1 || e.dol_stones[d2] < 1 || group_of(e, d2).saf <= 0.08f) continue;
    if (by_row ? dol_link_at(e, d1, d2) > 0.9f : dol_pair_link(e, d1, d2) > 0.95f) ++n;
  }
  return n;
}

}  // namespace

void third_line_contact_values(GoEngine& e, MoveMap map, float weight) {
  if (e.dolnumber == 0) return;
  const int own = e.cur_side, enemy = -own;
  for (int d = 1; d <= e.dolnumber; ++d) {
    if (e.dol_stones[d] != 1 || e.color_of_dol[d] != enemy) continue;
    const int sx = e.dol_ptr(d)->stone_x[1], sy = e.dol_ptr(d)->stone_y[1];
    if (e.strong8_both[sx][sy] != 0) continue;
    for (int edge = 0; edge < 4; ++edge) {
      // The stone's line on this side of the board and its along coordinate.
      const bool on_line = edge == 0 ? sx == 3 : edge == 1 ? sx == 17 : edge == 2 ? sy == 3 : sy == 17;
      if (!on_line) continue;
      const int a = edge < 2 ? sy : sx;
      for (int s : {-1, 1}) {
        // These ranges keep the point behind the stone and the one two steps ahead on the board:
        // walking down from 18 reads 19 and 16, walking up from 2 reads 1 and 4.
        if (s < 0 ? (a < 5 || a > 18) : (a < 2 || a > 15)) continue;
        int bx, by, ox, oy, px, py;
        edge_point(edge, a - s, 3, &bx, &by);
        edge_point(edge, a + 2 * s, 3, &ox, &oy);
        edge_point(edge, a, 2, &px, &py);
        // The own stone has to stand two steps ahead on the same line, while the point behind the
        // enemy stone has a neighbour count of exactly 1.
        if (e.strong8_both[bx][by] != 1 || e.pan[ox][oy] != own) continue;
        const int o = e.dol_pan[ox][oy];
        if (e.dol_status[o] != 4 || e.dol_face[o] < 4) continue;
        add_value(map, px, py, contact_stone_value(e, d, weight));
      }
    }
  }
}

int contact_stone_value(GoEngine& e, int d, float weight) {
  const MalRecord& g = group_of(e, d);
  const float s = g.saf;
  float f;
  if (s < 0.1f) f = 0.0f;
  else if (s < 0.4f) f = (s - 0.1f) * 3.3f;
  else if (s < 0.9f) f = (0.9f - s) * 2;
  else f = 0.0f;
  int n = static_cast<int>(g.size - e.dol_value2[d]);
  // The chain's own worth can exceed the group size, so the difference is held at zero or above.
  n = std::clamp(n, 0, 20);
  return static_cast<int>(n * f * weight * 50);
}

void side_cut_values_old(GoEngine& e, MoveMap map, float weight) {
  for (int pass = 0; pass < 2; ++pass) {
    const int c = pass == 0 ? e.cur_side : -e.cur_side;
    const float pw = pass == 0 ? weight : 0.7f * weight;
    // The start and end of a keep all offsets from a - s to a + 3s within 1 to 19, for both
    // directions.
    for (int s : {1, -1})
      for (int a = s > 0 ? 2 : 4; a <= (s > 0 ? 16 : 18); ++a)
        for (int edge = 0; edge < 4; ++edge) {
          auto P = [&](int along, int line, int* x, int* y) { edge_point(edge, along, line, x, y); };
          int sx, sy, bx, by, ex, ey, cx, cy, dx, dy, gx, gy, fx, fy, qx, qy;
          P(a, 3, &sx, &sy);
          P(a - s, 2, &bx, &by);
          P(a + s, 3, &ex, &ey);
          P(a + 2 * s, 2, &cx, &cy);
          P(a + 3 * s, 3, &dx, &dy);
          P(a + 2 * s, 3, &gx, &gy);
          P(a, 1, &fx, &fy);
          P(a + s, 2, &qx, &qy);
          if (e.pan[sx][sy] != c) continue;
          const int S = e.dol_pan[sx][sy];
          if (!(e.dol_face[S] >= 3 || (e.dol_face[S] == 2 && e.pan[bx][by] == c))) continue;
          if (e.pan[ex][ey] != -c || e.dol_face[e.dol_pan[ex][ey]] > 3) continue;
          const int E = e.dol_pan[ex][ey];
          if (e.pan[cx][cy] != 0 || strong4_of(e, -c, cx, cy) != 0) continue;
          double v = 60.0 * e.jip_sum[qx][qy];
          float k = pw;
          if (e.dol_stones[E] >= 2) k *= 0.7f;
          const int D = e.dol_pan[dx][dy];
          // The cut needs a supporting chain three steps ahead or exactly one enemy neighbour at
          // the gap; without either, the zero factor leaves the map cell as it was. D may be 0
          // here, which cut_side_value tests for.
          if ((D >= 1 && e.color_of_dol[D] == c && e.dol_face[D] >= 3) || strong4_of(e, -c, gx, gy) == 1)
            v = cut_side_value(e, e.mal_dol[S], e.mal_dol[E], D, static_cast<float>(v));
          else
            k = 0.0f;
          if (pass == 1 && strong8_of(e, c, fx, fy) >= 2) v *= 0.5;
          add_value(map, qx, qy, v * k);
        }
  }
}

double cut_side_value(GoEngine& e, int a, int b, int d, float base) {
  const MalRecord* A = e.mal_ptr(a);
  const MalRecord* B = e.mal_ptr(b);
  double t = weight_curve_04(e, A->saf) * bent_size(A->size, 10) + weight_curve_04(e, B->saf) * bent_size(B->size, 10);
  if (d >= 1 && e.color_of_dol[d] == e.color_of_mal[a] && e.dol_face[d] >= 3) {
    // The bonus is measured on the less safe of the two groups on the cutting side.
    int gm = e.mal_dol[d];
    if (e.mal_ptr(gm)->saf > A->saf) gm = a;
    const MalRecord* G = e.mal_ptr(gm);
    // The gate opens while b is at most 0.15 less safe than that group. With b at 0.3, the group
    // at 0.2 and four liberties, q is 0.51 and r about 0.23, so a size of 10 adds nearly 14 before
    // the factor of 12.
    if (B->saf + 0.15f > G->saf) {
      double q = B->saf + 0.2f - G->saf;
      if (e.dol_face[d] >= 4) q *= 1.7;
      const double r = G->saf <= 0.3f ? (0.65 - G->saf) * q : (1.0 - G->saf) * q * 0.5;
      t += r * G->size * 6;
    }
  }
  t = t * 12 + base;
  // Below a safety of 0.2 the whole value, base included, shrinks, because there is less to gain
  // from a group that is almost lost. Both ramps reach about 1 at 0.2, so the value does not jump
  // there.
  if (B->saf >= 0.2f) return t;
  const bool d_opposite = d >= 1 && e.color_of_dol[d] == -e.color_of_mal[b];
  double f;
  if (B->saf <= 0.05f && d_opposite) f = 0.0;
  else if (B->saf > 0.05f && d_opposite) f = (B->saf - 0.05f) * 6.7;
  else f = B->saf * 5;
  // Larger groups keep a floor under the shrinking: with f at 0.5, one stone keeps 0.5, two keep
  // 0.575 and four keep 0.65.
  const int n = e.mal_stones[b];
  if (n < 2) return t * f;
  if (n <= 3) return t * (0.85 * f + 0.15);
  return t * (0.7 * f + 0.3);
}

void eval_quiet_points_old(GoEngine& e, MoveMap map, float weight) {
  for (int x = 2; x <= 18; ++x)
    for (int y = 2; y <= 18; ++y)
      if (e.pan[x][y] == 0 && e.strong4_both[x][y] == 0 && e.strong8_both[x][y] < 3)
        quiet_point_value(e, map, x, y, 1.5f * weight);
}

void quiet_point_value(GoEngine& e, MoveMap map, int x, int y, float weight) {
  const int c = e.cur_side;
  // The caller has ruled out direct neighbours, so the single enemy stone accepted here has to be
  // the diagonal one found below.
  if (strong8_of(e, -c, x, y) != 1) return;
  if (strong8_of(e, c, x, y) >= 1) weight *= 0.5f;
  int dx = 0, dy = 0;
  bool found = false;
  for (const auto& q : {std::pair{-1, -1}, std::pair{-1, 1}, std::pair{1, -1}, std::pair{1, 1}})
    if (e.pan[x + q.first][y + q.second] == -c) found = true, dx = q.first, dy = q.second;
  if (!found) return;
  const int D = e.dol_pan[x + dx][y + dy];
  const FloatMap& tcm = c == 1 ? e.trial_count_black : e.trial_count_white;
  // The three samples lie on the side turned away from the enemy stone.
  double t = tcm[x - dx][y - dy] + tcm[x - 2 * dx][y] + tcm[x][y - 2 * dy];
  if (t > 30) t = (t - 30) * 0.5 + 30;
  const MalRecord& G = group_of(e, D);
  const double g = weight_curve_05(e, G.saf) * bent_size(G.size, 15);
  int n = static_cast<int>(G.gung);
  if (e.dol_face[D] >= 6) n += 3;
  else if (e.dol_face[D] == 5) n += 1;
  if (e.dol_stones[D] >= 2) n += 1;
  // Few liberties and little eye space raise the value: n = 2 doubles it, and n = 10 leaves it
  // unchanged, so it meets the case above 10 without a step.
  if (n <= 10) t = (18 - n) * t * 0.125;
  add_value(map, x, y, g * t * weight);
}

// Considers chains of both colours with one liberty. The strict comparison means the first of
// equally valuable chains wins, and chosen_x and chosen_y keep their old values when the result is
// 0.
int atari_rescue_move(GoEngine& e) {
  float best = 0.0f;
  int chosen = 0;
  for (int d = 1; d <= e.dolnumber; ++d) {
    if (e.dol_stones[d] < 1 || e.dol_face[d] != 1 || e.dol_status[d] != 2 || e.dol_value2[d] <= 25) continue;
    if (!(e.dol_value2[d] > static_cast<int>(best))) continue;
    best = e.dol_value2[d];
    chosen = 1;
    int lx = e.chosen_x, ly = e.chosen_y;
    get_one_face(e, d, &lx, &ly);
    // For an own chain, the liberty of the first chain in its dol_dansu list is preferred over
    // extending, but only if that point is among the recorded saving moves.
    if (e.color_of_dol[d] == e.cur_side && e.dol_dansu[d][0] > 0) {
      int px = lx, py = ly;
      get_one_face(e, e.dol_dansu[d][1], &px, &py);
      const DolRecord* r = e.dol_ptr(d);
      for (int i = 1; i <= r->save_count && i < kDolMoveCap; ++i)
        if (r->save_x[i] == px && r->save_y[i] == py) lx = px, ly = py;
    }
    e.chosen_x = lx, e.chosen_y = ly;
  }
  return chosen;
}

// The order of the arguments matters: when b is the weaker group the stake uses curve 05 and is
// halved, while a weaker or equally safe a uses curve 13 in full.
double cut_value_old(GoEngine& e, int a, int b) {
  const MalRecord& ga = group_of(e, a);
  const MalRecord& gb = group_of(e, b);
  const bool b_weaker = ga.saf > gb.saf;
  const MalRecord& weak = b_weaker ? gb : ga;
  const MalRecord& strong = b_weaker ? ga : gb;
  const double z = bent_size(weak.size, 10);
  if (b_weaker) return weight_curve_07(e, strong.saf) * (weight_curve_05(e, weak.saf) * z) * 0.5;
  return weight_curve_07(e, strong.saf) * (weight_curve_13(e, ga.saf) * z);
}

void connection_trial_values(GoEngine& e, MoveMap map, float weight) {
  const int own = e.cur_side;
  // The link counts are taken before any trial stone is placed. The array starts at zero, so a
  // chain number above the old dolnumber is compared with 0.
  int before[kDolCap] = {};
  for (int d = 1; d <= e.dolnumber; ++d)
    before[d] = e.dol_stones[d] >= 1 ? link_count(e, d, e.color_of_dol[d] == own) : 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || strong4_of(e, own, x, y) > 1) continue;
      // k records how the point is tied to safe own stones: 1 by direct contact, 2 by a link of
      // the trial stone, 3 through a neighbouring hogu point, and 0 for none.
      int k = 0;
      if (touches_safe_mal(e, x, y, own)) {
        k = 1;
      } else if (fmake_do(e, x, y, 1, own, kSlotTrial)) {
        const int n = e.dol_pan[x][y];
        for (int d2 = 1; d2 <= e.dolnumber && k == 0; ++d2)
          if (d2 != n && e.dol_stones[d2] >= 1 && dol_pair_link(e, d2, n) > 0.95f && group_of(e, d2).saf > 0.1f) k = 2;
        if (k == 0) {
          for (const auto& q : {std::pair{x - 1, y}, std::pair{x + 1, y}, std::pair{x, y - 1}, std::pair{x, y + 1}})
            if (q.first >= 1 && q.first <= 19 && q.second >= 1 && q.second <= 19 && is_hogu(e, own, q.first, q.second) &&
                touches_safe_mal(e, q.first, q.second, own))
              k = 3;
        }
      }
      // Case 1 placed no stone, so there is nothing to take back. In the other cases the slot has
      // to be restored before the second trial reuses it.
      if (k != 1) recover(e, x, y, kSlotTrial);
      if (k == 0) continue;
      const float factor = k == 1 ? 1.0f : k == 2 ? 0.7f : 0.4f;
      int gains = 0, losses = 0;
      if (fmake_do(e, x, y, 1, own, kSlotTrial)) {
        IdList near = {};
        point_dols_square5(e, x, y, near);
        for (int i = 1; i <= near[0]; ++i) {
          const int d = near[i];
          // The list can hold numbers that are no live chain, and chains worth less than 7 do not
          // count as gains or losses.
          if (d < 1 || d > e.dolnumber || e.dol_stones[d] < 1 || e.dol_value[d] < 7) continue;
          const int now = link_count(e, d, false);
          if (e.color_of_dol[d] == own && now > before[d]) ++gains;
          if (e.color_of_dol[d] == -own && now < before[d]) ++losses;
        }
      }
      recover(e, x, y, kSlotTrial);
      double v = 0;
      // A point that links an own chain and cuts an enemy one scores highest: at weight 1 and k =
      // 2 it adds 700. Without a gain, two cut enemy chains are needed, and they add 280.
      if (gains >= 1 && losses >= 1) v = factor * weight * 1000;
      else if (gains == 0 && losses >= 2) v = factor * weight * 400;
      add_value(map, x, y, v);
    }
}

}  // namespace tavik
