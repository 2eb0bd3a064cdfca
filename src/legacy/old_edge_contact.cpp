// The edge contact and inner point passes of the older shape values.
#include <algorithm>
#include <cmath>

#include "board/points.h"
#include "groups/weight_curves.h"
#include "legacy/old_engine.h"
#include "legacy/old_point_passes.h"

namespace tavik {

namespace {

// The mover's and the opponent's planes, chosen once so that the rating code needs no colour
// tests. The members are references, so they follow the engine's live maps, but which side counts
// as own is fixed when the struct is built.
struct Planes {
  const IntMap& s4own;
  const IntMap& s8own;
  const IntMap& s8e;
  const FloatMap& tc_own;
  const FloatMap& tc_e;
};
Planes planes_of(const GoEngine& e) {
  const bool black = e.cur_side == 1;
  // The order must match the members of Planes, because the aggregate is filled by position.
  return {black ? e.strong4_black : e.strong4_white, black ? e.strong8_black : e.strong8_white,
          black ? e.strong8_white : e.strong8_black, black ? e.trial_count_black : e.trial_count_white,
          black ? e.trial_count_white : e.trial_count_black};
}

float group_saf_at(const GoEngine& e, int x, int y) { return e.mal_ptr(e.mal_pan[x][y])->saf; }

}  // namespace

// Values an empty third-line point under an enemy fourth-line stone, beside an own fourth-line stone.
void old_edge_contact_value(GoEngine& e, int x, int y, MoveMap map, float weight) {
  const int own = e.cur_side, en = -own;
  const Planes p = planes_of(e);
  struct Side {
    bool on;
    int nx, ny, tx, ty;
  };
  // One row per edge: whether the point is on that third line, the step inward and the step along
  // the edge. A corner point such as (3,3) is on two lines and is tried for both.
  const Side sides[4] = {{x == 3, 1, 0, 0, 1}, {x == 17, -1, 0, 0, 1}, {y == 3, 0, 1, 1, 0}, {y == 17, 0, -1, 1, 0}};
  for (const Side& s : sides) {
    if (!s.on) continue;
    const int k = s.tx != 0 ? x : y;
    const int ix = x + s.nx, iy = y + s.ny;
    if (e.pan[ix][iy] != en) continue;
    auto add = [&](int ox, int oy) {
      // Groups of nearly equal safety earn the most: with weight 1, a difference of 0.25 adds 750,
      // and from 0.5 upward the addition stays at 500.
      const double diff = std::fabs(static_cast<double>(group_saf_at(e, ox, oy)) - group_saf_at(e, ix, iy));
      map[x][y] = static_cast<int>(map[x][y] + (1 - std::min(0.5, diff)) * weight * 1000);
    };
    auto at = [&](int f, const IntMap& m) { return m[x + f * s.tx][y + f * s.ty]; };
    // Toward the lower coordinate, then toward the higher one.
    for (const int dir : {-1, 1}) {
      const bool room = dir < 0 ? k >= 5 : k <= 15;
      if (!room) continue;
      const int ox = ix + 2 * dir * s.tx, oy = iy + 2 * dir * s.ty;
      if (e.pan[ox][oy] != own) continue;
      if (at(3 * dir, e.pan) == en || at(3 * dir, p.s8e) != 0 || at(-dir, e.strong8_both) != 1) continue;
      const bool other_room = dir < 0 ? k <= 15 : k >= 5;
      if (other_room && at(-3 * dir, e.strong8_both) == 0 && at(-3 * dir, e.pan) == 0) continue;
      add(ox, oy);
    }
  }
}

// Values the third-line points under enemy fourth-line stones.
void old_edge_contact_pass(GoEngine& e, MoveMap map, float weight) {
  for (int x = 3; x <= 17; ++x)
    for (int y = 3; y <= 17; ++y)
      if ((x == 3 || x == 17 || y == 3 || y == 17) && e.pan[x][y] == 0 && e.strong4_both[x][y] == 1 &&
          e.strong8_both[x][y] == 1)
        old_edge_contact_value(e, x, y, map, weight);
}

// Values an empty point beside an own chain that an enemy stone separates from a second own chain.
void old_inner_point_value(GoEngine& e, int x, int y, MoveMap map, float weight) {
  const int own = e.cur_side, en = -own;
  const Planes p = planes_of(e);
  if (p.s4own[x][y] != 1 || p.s8e[x][y] != 1) return;
  constexpr int kUs[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  for (const auto& u : kUs) {
    const int qx = x + u[0], qy = y + u[1];
    if (e.pan[qx][qy] != own) continue;
    const int a = e.dol_pan[qx][qy];
    const int la = e.dol_face[a];
    // A chain outside this range only moves the search to the next neighbour; after this test, a
    // failed condition ends the whole point.
    if (la < 2 || la > 4) continue;
    double w = weight;
    if (la == 4) w *= 0.3;
    const bool vertical = u[0] == 0;
    int vx = 0, vy = 0;
    for (const int sgn : {-1, 1}) {
      const int tx = vertical ? sgn : 0, ty = vertical ? 0 : sgn;
      if (e.pan[qx + tx][qy + ty] == en) {
        vx = tx;
        vy = ty;
        break;
      }
    }
    if (vx == 0 && vy == 0) return;
    const int c = e.dol_pan[qx + vx][qy + vy];
    if (p.s8own[qx - vx][qy - vy] >= 2) w *= 0.6;
    // With the point at (10,10), the own stone at (10,9) and the enemy stone at (9,9), this gives
    // (9,8), the cell directly behind the enemy stone.
    const int bx = x + 2 * u[0] + vx, by = y + 2 * u[1] + vy;
    if (e.pan[bx][by] != own) return;
    const int b = e.dol_pan[bx][by];
    if (e.dol_face[b] < 2) return;
    if (e.dol_face[b] == 4) w *= 0.6;
    else if (e.dol_face[b] >= 5) w *= 0.35;
    // The added 0.2 leaves some value when the link is zero, and the cap makes links from 0.8
    // upward count alike.
    const double l = std::min(1.0, dol_link_at(e, a, b) + 0.2);
    const double val = old_mal_pair_value(e, c, b) + p.tc_own[qx - vx][qy - vy] + p.tc_e[x - u[0] + vx][y - u[1] + vy];
    map[x][y] = static_cast<int>(map[x][y] + weight_curve_10(e, e.mal_ptr(e.mal_dol[a])->saf) * l * w * val * 30);
    return;
  }
}

// Values the inner points of every own chain cut off by an enemy stone.
void old_inner_point_pass(GoEngine& e, MoveMap map, float weight) {
  // Starting at 2 and ending at 18 keeps the two-step look past the own stone within indices 0 to
  // 20.
  for (int x = 2; x <= 18; ++x)
    for (int y = 2; y <= 18; ++y)
      if (e.pan[x][y] == 0) old_inner_point_value(e, x, y, map, weight);
}

}  // namespace tavik
