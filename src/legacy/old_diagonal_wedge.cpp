// Diagonal wedge values: a stone between two enemy stones that stand diagonally across a point.
#include <algorithm>

#include "board/points.h"
#include "board/queries.h"
#include "groups/weight_curves.h"
#include "legacy/old_engine.h"
#include "legacy/old_point_passes.h"

namespace tavik {

// 1.0 when both chains a and b are tactically safe (status 3 or more), else 0.5.
double dol_pair_status_factor(GoEngine& e, int a, int b) {
  return e.dol_status[a] >= 3 && e.dol_status[b] >= 3 ? 1.0 : 0.5;
}

// Adds the value of wedging at (x,y) between two diagonal enemy stones, for colour c.
void diagonal_wedge_value(GoEngine& e, MoveMap map, int x, int y, int c, float weight) {
  // Any other value would make -c useless as an enemy colour; 0, for instance, would match empty
  // points.
  if (c != 1 && c != -1) return;
  const int en = -c;
  const IntMap& s4e = c == 1 ? e.strong4_white : e.strong4_black;
  const IntMap& s8e = c == 1 ? e.strong8_white : e.strong8_black;
  // Requires no enemy support on the four sides and 2 or 3 among the eight neighbours, room for
  // the diagonal pair and at most one more.
  if (s4e[x][y] != 0 || s8e[x][y] < 2 || s8e[x][y] > 3) return;
  // The two shapes: enemy stones on one diagonal, the far points on the other.
  int ax, ay, bx, by, q1x, q1y, q2x, q2y, side1[3][2], side2[3][2];
  if (e.pan[x - 1][y - 1] == en && e.pan[x + 1][y + 1] == en) {
    // a and b are the enemy stones, q1 and q2 the ends of the other diagonal. side1 holds q2 with
    // its two neighbours beside (x,y), and side2 holds the same around q1.
    ax = x - 1, ay = y - 1, bx = x + 1, by = y + 1, q1x = x + 1, q1y = y - 1, q2x = x - 1, q2y = y + 1;
    const int s1[3][2] = {{x, y + 1}, {x - 1, y}, {x - 1, y + 1}}, s2[3][2] = {{x, y - 1}, {x + 1, y}, {x + 1, y - 1}};
    std::copy(&s1[0][0], &s1[0][0] + 6, &side1[0][0]);
    std::copy(&s2[0][0], &s2[0][0] + 6, &side2[0][0]);
  } else if (e.pan[x - 1][y + 1] == en && e.pan[x + 1][y - 1] == en) {
    ax = x - 1, ay = y + 1, bx = x + 1, by = y - 1, q1x = x + 1, q1y = y + 1, q2x = x - 1, q2y = y - 1;
    const int s1[3][2] = {{x, y - 1}, {x - 1, y}, {x - 1, y - 1}}, s2[3][2] = {{x, y + 1}, {x + 1, y}, {x + 1, y + 1}};
    std::copy(&s1[0][0], &s1[0][0] + 6, &side1[0][0]);
    std::copy(&s2[0][0], &s2[0][0] + 6, &side2[0][0]);
  } else {
    return;
  }
  const int a = e.dol_pan[ax][ay], b = e.dol_pan[bx][by];
  float w = e.pan[q1x][q1y] == en || e.pan[q2x][q2y] == en ? static_cast<float>(weight * 0.7) : weight;
  int m = 0;
  auto own_on = [&](const int (&side)[3][2]) {
    bool found = false;
    for (const auto& p : side)
      if (e.pan[p[0]][p[1]] == c) {
        // Besides answering the question, the search sets m to the group of the last own stone it
        // meets, and that group is valued below.
        m = e.mal_pan[p[0]][p[1]];
        found = true;
      }
    return found;
  };
  bool zone_find = false;
  if (own_on(side1)) {
    // An own stone on one side divides the weight by the enemy presence around the far point on
    // the other side: 3 there leaves a quarter.
    w = static_cast<float>(w / (s8e[q1x][q1y] + 1));
  } else if (own_on(side2)) {
    w = static_cast<float>(w / (s8e[q2x][q2y] + 1));
  } else {
    w = static_cast<float>(w * 0.65 / (s8e[q1x][q1y] + s8e[q2x][q2y] + 1));
    // Starting just above 1 lets a group with saf 1.0 still be chosen; among the groups with zone
    // 2 here the one with the lowest saf wins.
    float best = 1.01f;
    for (int g = 1; g <= e.malnumber; ++g)
      if (e.color_of_mal[g] == e.cur_side && e.mal_stones[g] >= 1 && e.mal_ptr(g)->zone[x][y] == 2 &&
          e.mal_ptr(g)->saf < best) {
        best = e.mal_ptr(g)->saf;
        m = g;
        zone_find = true;
      }
    e.found_count = 0;
    side_mal_jump_diag(e, e.cur_side, x, y);
    // Limits the multiplier below to 3.
    e.found_count = std::min(e.found_count, 3);
    if (e.found_count >= 1) w = static_cast<float>(w * e.found_count);
  }
  if (m < 1) return;
  const MalRecord* r = e.mal_ptr(m);
  const float s = r->saf;
  double l = old_mal_pair_ratio(e, a, b);
  if (e.mal_dol[a] == e.mal_dol[b] && l < 12.0) {
    const bool open = (s8e[x - 1][y] <= 2 && s8e[x][y + 1] <= 2) || (s8e[x + 1][y] <= 2 && s8e[x][y - 1] <= 2);
    if (open) l += 2.5 * std::min(e.dol_value[a], e.dol_value[b]);
  }
  double g = r->size;
  // Size above 15 counts half, so 25 becomes 20.
  if (g > 15) g = (g - 15) * 0.5 + 15;
  const float v = static_cast<float>(weight_curve_10(e, s) * g + l);
  const FloatMap& te = e.cur_side == 1 ? e.trial_count_white : e.trial_count_black;
  float t = static_cast<float>(1.4 * (te[q1x][q1y] + te[q2x][q2y]) + v);
  if (zone_find) t = static_cast<float>(t * 0.6);
  const double ext = r->ext_value;
  // The two forms meet at s = 0.4. With s = 0.5 and ext = 0.05 the weight is multiplied by 1.2.
  if (ext < 0.1 && s < 0.6 && r->size > 12)
    w = static_cast<float>(w * (s < 0.4 ? 1.4 - 2 * ext : 1.8 - s - 2 * ext));
  // A group close to lost makes the wedge worth little: s = 0.05 leaves 0.4 of the weight.
  if (s < 0.12) w = static_cast<float>(s * w * 8);
  map[x][y] = static_cast<int>(map[x][y] + dol_pair_status_factor(e, a, b) * t * w * 40);
}

// Wedge values of both colours at the inner points between two diagonal enemy stones.
void old_side_shape_values(GoEngine& e, MoveMap map, float weight) {
  for (int x = 3; x <= 17; ++x)
    for (int y = 3; y <= 17; ++y) {
      if (e.pan[x][y] != 0 || e.strong4_both[x][y] > 1 || e.strong8_both[x][y] > 4) continue;
      diagonal_wedge_value(e, map, x, y, e.cur_side, weight);
      // The side to move is switched because diagonal_wedge_value also picks groups and trial
      // counts by cur_side, not only by c. It has to be switched back before the next point.
      e.cur_side = -e.cur_side;
      diagonal_wedge_value(e, map, x, y, e.cur_side, static_cast<float>(weight * 0.6));
      e.cur_side = -e.cur_side;
    }
}

}  // namespace tavik
