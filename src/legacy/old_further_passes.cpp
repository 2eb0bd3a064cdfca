// Further point passes of the older evaluator and the map adder.
#include <algorithm>

#include "board/board.h"
#include "board/points.h"
#include "board/queries.h"
#include "groups/weight_curves.h"
#include "legacy/old_point_passes.h"

namespace tavik {

namespace {

// The board cell at (x,y), 0 for a point outside the tables.
int cell(const GoEngine& e, int x, int y) { return x >= 0 && x <= 20 && y >= 0 && y <= 20 ? e.pan[x][y] : 0; }

// The record comes back by reference, so d must be a live chain that belongs to a group; there is
// no way to answer "none".
const MalRecord& group_of(const GoEngine& e, int d) { return *e.mal_ptr(e.mal_dol[d]); }

}  // namespace

// A := A + B + C + D at every board point.
void old_add_maps(GoEngine& /*e*/, MoveMap a, MoveMap b, MoveMap c, MoveMap d) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) a[x][y] += b[x][y] + c[x][y] + d[x][y];
}

// Values an empty point linking strong own stones diagonal to it beside an enemy stone.
void old_diagonal_link_point_value(GoEngine& e, int x, int y, MoveMap map, float weight) {
  const int own = e.cur_side, en = -own;
  const bool black = own == 1;
  const IntMap& s4own = black ? e.strong4_black : e.strong4_white;
  const IntMap& s8own = black ? e.strong8_black : e.strong8_white;
  const IntMap& s4e = black ? e.strong4_white : e.strong4_black;
  if (s4own[x][y] != 0 || s8own[x][y] < 2 || s8own[x][y] > 3) return;
  bool refused = false;
  constexpr int kOrth[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& o : kOrth) {
    const int nx = x + o[0], ny = y + o[1];
    if (s4own[nx][ny] >= 3 || s8own[nx][ny] >= 4) refused = true;
    if (s4own[nx][ny] != 2) continue;
    // An enemy stone on this neighbour or on the one directly opposite refuses the point at once,
    // so the two-step look below is reached only when both are free of enemies.
    const bool enemy_here = e.pan[nx][ny] == en || e.pan[x - o[0]][y - o[1]] == en;
    if (enemy_here) {
      refused = true;
      continue;
    }
    const int bx = x + 2 * o[0], by = y + 2 * o[1];
    const bool beyond = e.pan[bx][by] == en && e.dol_face[e.dol_pan[bx][by]] >= 3;
    // Swapping the two parts of o turns the step by a right angle: for o = (1,0) these are (x,y+1)
    // and (x,y-1). An enemy there refuses the point only together with an enemy chain of three or
    // more liberties two steps ahead.
    const bool beside = e.pan[x + o[1]][y + o[0]] == en || e.pan[x - o[1]][y - o[0]] == en;
    if (beyond && beside) refused = true;
  }
  if (s4e[x][y] != 1 || refused) return;
  int t = 0;
  for (const auto& o : kOrth) {
    const int nx = x + o[0], ny = y + o[1];
    if (e.pan[nx][ny] != en) continue;
    // A neighbour plus the turned step is a diagonal of (x,y), so t becomes an adjacent enemy
    // chain with an own stone right beside it. A later match replaces an earlier one, and 0 means
    // no target.
    if (e.pan[nx + o[1]][ny + o[0]] == own || e.pan[nx - o[1]][ny - o[0]] == own) t = e.dol_pan[nx][ny];
  }
  if (t == 0) return;
  double w = weight * 0.06;
  const int lt = e.dol_face[t];
  w *= lt >= 4 ? 1.35 : lt == 3 ? 1.5 : lt == 2 ? 1.3 : 1.0;
  // add_found_id fills the engine's shared list, so the count has to be cleared first or chains
  // from an earlier query would be taken for diagonal ones.
  e.found_count = 0;
  constexpr int kDiag[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  for (const auto& g : kDiag) {
    const int dx = x + g[0], dy = y + g[1];
    if (e.pan[dx][dy] == own && e.dol_face[e.dol_pan[dx][dy]] >= 2) add_found_id(e, e.dol_pan[dx][dy]);
  }
  if (e.found_count == 0) return;
  // Only the first two collected chains are used. With a single one d2 repeats d1, and the lines
  // below treat that as a full link.
  const int d1 = e.found_list[1], d2 = e.found_count >= 2 ? e.found_list[2] : d1;
  // The less the two chains are linked already, the more the point earns: a link of 0 gives a
  // factor of 1.2, a link of 0.9 gives 0.3, and one shared chain gives 0.2.
  w *= 1.2 - (d1 == d2 ? 1.0 : dol_link_at(e, d1, d2));
  const double m = weight_curve_13(e, static_cast<float>((group_of(e, d2).saf + group_of(e, d1).saf) / 2));
  double z = d1 == d2 ? group_of(e, d1).size : group_of(e, d2).size + group_of(e, d1).size;
  if (group_of(e, t).size > 12) z = (z - 12) * 0.5 + 12;
  z *= m;
  const double zt = std::min(static_cast<double>(group_of(e, t).size), 12.0);
  const double val = (weight_curve_07(e, group_of(e, t).saf) * zt + 2) * z;
  double r = (e.jip_sum[x][y] * 30 + 150) * val * w;
  // The two soft caps work in sequence, the second on the result of the first: 2000 becomes 1250
  // and then 1075.
  if (r > 500) r = (r - 500) * 0.5 + 500;
  if (r > 1000) r = (r - 1000) * 0.3 + 1000;
  map[x][y] = static_cast<int>(map[x][y] + r);
}

// Values every inner point that links strong own stones diagonal to it.
void old_diagonal_link_point_pass(GoEngine& e, MoveMap map, float weight) {
  // Staying within 2 to 18 keeps the two-step lookups of the point function inside 0 to 20, the
  // range cell() accepts for the board table.
  for (int x = 2; x <= 18; ++x)
    for (int y = 2; y <= 18; ++y)
      if (!is_illegal_point(e, x, y, e.cur_side)) old_diagonal_link_point_value(e, x, y, map, weight);
}

// Values an empty point in the zones of weak enemy groups near safe own groups.
void old_zone_point_value(GoEngine& e, int x, int y, MoveMap map, float weight) {
  // Three parts are gathered over the groups: a from own safety, f from enemy weakness and s from
  // enemy mass. Own safeties combine without passing 1 as long as each is at most 1: two groups at
  // 0.5 give 0.5 and then 0.75.
  double a = 0, f = 1, s = 0;
  for (int m = 1; m <= e.malnumber; ++m) {
    const MalRecord* r = e.mal_ptr(m);
    if (e.mal_stones[m] < 1 || !(r->saf > 0.05) || r->zone[x][y] != 2) continue;
    if (e.color_of_mal[m] == e.cur_side) {
      a += (1 - a) * r->saf;
    } else {
      // Only an enemy group with p_saf under 0.6 raises f; at 0.2 it multiplies f by 1.4. A
      // sturdier group still adds its mass to s in the next line.
      f *= 1 + std::max(0.0, 0.6 - r->p_saf);
      s += weight_curve_25(e, r->saf) * r->size;
    }
  }
  if (s >= 10) s = (s - 10) * 0.5 + 10;
  // The parts are multiplied, so the value is 0 when no own group covers the point or when no
  // enemy group there has p_saf under 0.6.
  double v = (f - 1) * s * a * weight * 20;
  const int n = (e.cur_side == 1 ? e.strong8_white : e.strong8_black)[x][y];
  v *= n >= 4 ? 0.3 : n == 3 ? 0.6 : n == 2 ? 0.8 : n == 1 ? 1.0 : 0.7;
  map[x][y] = static_cast<int>(map[x][y] + v);
}

// Values every empty point in the zones of weak enemy groups.
void old_zone_point_pass(GoEngine& e, MoveMap map, float weight) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] == 0) old_zone_point_value(e, x, y, map, weight);
}

// Scales a point's value where it touches a lone enemy stone with own stones two lines beside.
void old_lone_stone_contact_scale(GoEngine& e, int* value, int x, int y, float weight) {
  const int own = e.cur_side, en = -own;
  const IntMap& s4e = own == 1 ? e.strong4_white : e.strong4_black;
  if (s4e[x][y] != 1) return;
  int t = 0;
  // The four branches are one test turned to each side: an enemy stone next to the point, no own
  // stone two steps the other way, and a strong8_both value of at least 1 two steps behind the
  // enemy stone. The limits 4 and 16 keep the index three steps away within 1 to 19.
  if (cell(e, x - 1, y) == en && cell(e, x + 2, y) != own && x >= 4 && e.strong8_both[x - 3][y] >= 1)
    t = e.dol_pan[x - 1][y];
  else if (cell(e, x + 1, y) == en && cell(e, x - 2, y) != own && x <= 16 && e.strong8_both[x + 3][y] >= 1)
    t = e.dol_pan[x + 1][y];
  else if (cell(e, x, y - 1) == en && cell(e, x, y + 2) != own && y >= 4 && e.strong8_both[x][y - 3] >= 1)
    t = e.dol_pan[x][y - 1];
  else if (cell(e, x, y + 1) == en && cell(e, x, y - 2) != own && y <= 16 && e.strong8_both[x][y + 3] >= 1)
    t = e.dol_pan[x][y + 1];
  if (t == 0 || e.dol_stones[t] != 1) return;
  const int tx = e.dol_ptr(t)->stone_x[1], ty = e.dol_ptr(t)->stone_y[1];
  bool shape = false;
  // The search runs across the line of contact. For the point (10,10) and the stone (9,10) it
  // looks for an own stone at (10,8), (9,8), (10,12) or (9,12).
  if (tx != x) {
    shape = (y >= 4 && (cell(e, x, y - 2) == own || cell(e, tx, y - 2) == own)) ||
            (y <= 16 && (cell(e, x, y + 2) == own || cell(e, tx, y + 2) == own));
  } else {
    shape = (x >= 4 && (cell(e, x - 2, y) == own || cell(e, x - 2, ty) == own)) ||
            (x <= 16 && (cell(e, x + 2, y) == own || cell(e, x + 2, ty) == own));
  }
  if (!shape) return;
  // When the stone belongs to a group of two or more stones, only half of the change applies: a
  // weight of 1.5 acts as 1.25.
  const double w = e.mal_stones[e.mal_dol[t]] >= 2 ? (weight + 1) * 0.5 : weight;
  *value = static_cast<int>(*value * w);
}

}  // namespace tavik
