// The older per-point cut pass: what a stone is worth as a crossing cut, a
// split between two enemy chains or a wedge, for both colours.
#include <cmath>
#include <initializer_list>

#include "board/board.h"
#include "board/points.h"
#include "legacy/old_engine.h"
#include "legacy/old_point_passes.h"

namespace tavik {
namespace {

const IntMap& strong4_of(const GoEngine& e, int c) { return c == 1 ? e.strong4_black : e.strong4_white; }

// A group's size, compressed by half above 12.
double compressed_size(float z) { return z > 12 ? 12 + (z - 12) * 0.5 : z; }

// The value of the weaker of two different groups, by how much weaker it is.
double weaker_group_term(GoEngine& e, int g1, int g2) {
  // On equal saf the second group counts as the weaker. The 0.05 keeps equal groups from giving
  // zero, and the 0.1 keeps the divisor above zero at saf 0. With saf 0.6 and 0.2 and a weaker
  // group of size 10, the result is 0.45 * 10 / 0.3 = 15.
  const float s1 = e.mal_ptr(g1)->saf, s2 = e.mal_ptr(g2)->saf;
  const int weak = s2 <= s1 ? g2 : g1;
  return (std::fabs(static_cast<double>(s1) - s2) + 0.05) * e.mal_ptr(weak)->size / (e.mal_ptr(weak)->saf + 0.1);
}

}  // namespace

// Adds to t at (x,y) the value of a crossing cut there, two friendly and two enemy stones around it.
void old_crossing_value(GoEngine& e, MoveMap t, int x, int y, int c, float w) {
  if (e.strong4_black[x][y] != 2 || e.strong4_white[x][y] != 2) return;
  int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
  const int nb[4][2] = {{x - 1, y}, {x + 1, y}, {x, y + 1}, {x, y - 1}};
  for (const auto& n : nb) {
    const int v = e.pan[n[0]][n[1]], g = e.mal_pan[n[0]][n[1]];
    if (v == c) (a1 == 0 ? a1 : a2) = g;
    else if (v == -c) (b1 == 0 ? b1 : b2) = g;
  }
  double v = 0.0;
  // Two stones of the same group add nothing, since the point does not separate them. Both
  // colours' pairs are summed, so the result is the same whichever colour is passed as c.
  if (b1 != b2 && b1 > 0 && b2 > 0) v = weaker_group_term(e, b1, b2);
  if (a1 != a2 && a1 > 0 && a2 > 0) v += weaker_group_term(e, a1, a2);
  v = v * w * 20;
  // Above 1000 only 40 percent of the excess counts, so 1500 becomes 1200.
  if (v > 1000) v = 1000 + (v - 1000) * 0.4;
  t[x][y] = static_cast<int>(t[x][y] + v);
}

// Adds to t at (x,y) the value of a stone of colour c that separates two enemy chains.
void old_split_point_value(GoEngine& e, int x, int y, MoveMap t, int c, float w) {
  const IntMap& own4 = strong4_of(e, c);
  // For the side not to move, a point with no own support in own4 is dropped at once.
  if (c == -e.cur_side && own4[x][y] < 1) return;
  if (strong4_of(e, -c)[x][y] != 2 || own4[x][y] > 1) return;
  const int en = -c;
  int e1 = 0, e2 = 0, o = 0;
  bool open = false;
  // True when an enemy stone stands at the diagonal point (sx,sy) and the point (ex,ey) between it
  // and (x,y) is on the board and empty.
  auto diag_open = [&](int sx, int sy, int ex, int ey) {
    return e.pan[sx][sy] == en && on_board(ex, ey) && e.pan[ex][ey] == 0;
  };
  const int nb[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
  for (int i = 0; i < 4; ++i) {
    const int nx = nb[i][0], ny = nb[i][1];
    if (!on_board(nx, ny)) continue;
    const int v = e.pan[nx][ny], d = e.dol_pan[nx][ny];
    if (v == c) {
      o = d;
    } else if (v == en) {
      // e2 is set only by a chain different from e1, so it stays 0 when the enemy neighbours are
      // one chain, and the function then gives up below.
      if (e1 == 0)
        e1 = d;
      else if (d != e1)
        e2 = d;
      if (i == 0) open |= diag_open(x - 1, y + 1, x, y + 1) || diag_open(x - 1, y - 1, x, y - 1);
      if (i == 1) open |= diag_open(x + 1, y + 1, x, y + 1) || diag_open(x + 1, y - 1, x, y - 1);
      if (i == 2) open |= diag_open(x + 1, y - 1, x + 1, y) || diag_open(x - 1, y - 1, x - 1, y);
      if (i == 3) open |= diag_open(x + 1, y + 1, x + 1, y) || diag_open(x - 1, y + 1, x - 1, y);
    }
  }
  const bool in_line = e.pan[x - 1][y] == e.pan[x + 1][y] || e.pan[x][y - 1] == e.pan[x][y + 1];
  if (o != 0 && in_line) return;
  if (e2 == 0) return;
  // Past this return at most one of the two chains has a positive dol_dansu entry, so at most one
  // of the two paired adjustments of t1 and t2 below can apply.
  if (e.dol_dansu[e1][0] > 0 && e.dol_dansu[e2][0] > 0) return;

  // b grows as the two chains are less safe and less linked. Safeties of 0.8 and 0.6 with a link
  // of 0.7 give 0.6 * 0.3 + 0.3 = 0.48.
  double b = (2 - e.dol_ptr(e1)->safety - e.dol_ptr(e2)->safety) * 0.3 + (1 - dol_link_at(e, e1, e2));
  int k = 0, px = 0, py = 0;
  const int diag[4][2] = {{x + 1, y + 1}, {x - 1, y + 1}, {x + 1, y - 1}, {x - 1, y - 1}};
  for (const auto& d : diag) {
    if (!on_board(d[0], d[1]) || e.pan[d[0]][d[1]] != c) continue;
    // The diagonal own stone counts only when both points it shares with (x,y) are enemy stones.
    // Its chain becomes k and the point opposite it becomes (px,py); each such stone also closes a
    // tenth of the gap between b and 1, so 0.48 becomes 0.532.
    if (e.pan[d[0]][y] != en || e.pan[x][d[1]] != en) continue;
    k = e.dol_pan[d[0]][d[1]];
    px = 2 * x - d[0], py = 2 * y - d[1];
    b += (1 - b) * 0.1;
  }
  if (b > 0.6) b = 0.6;
  double wt = w;
  if (in_line) wt *= 0.4;

  const int g1 = e.mal_dol[e1], g2 = e.mal_dol[e2];
  auto chain_term = [&](int d, int g) {
    const float s = e.mal_ptr(g)->saf;
    // The two forms meet at saf 0.2, where s * 10 is 2; below that the term shrinks to nothing
    // with the group's saf.
    const double term = s <= 0.2 ? s * (1 - e.dol_ptr(d)->safety) * 10 : 2 * (1 - e.dol_ptr(d)->safety);
    return term * compressed_size(e.mal_ptr(g)->size);
  };
  double t1 = chain_term(e1, g1), t2 = chain_term(e2, g2);
  if (e.dol_dansu[e1][0] > 0 && e.dol_status[e.dol_dansu[e1][1]] > 1) {
    const double dv = e.dol_value[e.dol_dansu[e1][1]];
    // With dv = 10, the chain's own term drops to a third and the other chain's term to 0.6.
    t1 *= 5 / (dv + 5);
    t2 *= 15 / (dv + 15);
  }
  if (e.dol_dansu[e2][0] > 0 && e.dol_status[e.dol_dansu[e2][1]] > 1) {
    const double dv = e.dol_value[e.dol_dansu[e2][1]];
    t2 *= 5 / (dv + 5);
    t1 *= 15 / (dv + 15);
  }
  // Each chain's term is scaled by the saf of the group on the other side of the cut, capped at
  // 0.25, so cutting a chain off from a group with saf 0 earns nothing for it.
  const double u1 = t1 * std::fmin(e.mal_ptr(g2)->saf, 0.25), u2 = t2 * std::fmin(e.mal_ptr(g1)->saf, 0.25);
  double v = (u1 + u2) * b * wt * 200;
  for (int d : {e1, e2}) {
    if (e.dol_face[d] >= 5) v *= 0.9;
    else if (e.dol_face[d] <= 3) v *= 1.2;
  }
  bool mouth = false;
  const int shape[4][2] = {{x - 1, y - 1}, {x - 1, y + 1}, {x + 1, y - 1}, {x + 1, y + 1}};
  // Looks for an own stone diagonal to the point, with both points between them empty and a
  // hogu_face above 3. Finding one takes precedence over the reduction for open.
  for (const auto& d : shape)
    if (on_board(d[0], d[1]) && e.pan[d[0]][d[1]] == c && e.pan[d[0]][y] == 0 && e.pan[x][d[1]] == 0 &&
        e.hogu_face[e.dol_pan[d[0]][d[1]]] > 3)
      mouth = true;
  if (mouth) v *= 1.25;
  else if (open && own4[x][y] == 0) v *= 0.7;
  if (e.dol_status[e1] == 3) v *= 0.85;
  else if (e.dol_status[e1] < 3) v *= 0.5;
  if (o != 0) {
    if (e.dol_face[o] >= 4) v *= 1.2;
    else if (e.dol_face[o] <= 2) v *= 0.8;
    const float q = e.mal_ptr(e.mal_dol[o])->saf;
    // The own group is penalised only when its saf is below 0.1 and below the p_saf of both enemy
    // groups. The factor q * 17 reaches the other branch's 1.7 at q = 0.1, and a group at 0.02
    // keeps 0.34.
    if (q >= 0.1 || e.mal_ptr(g1)->p_saf <= q || e.mal_ptr(g2)->p_saf <= q) v *= 1.7;
    else v = v * q * 17;
  }
  if (k != 0) {
    const MalRecord* gk = e.mal_ptr(e.mal_dol[k]);
    const float p = gk->p_saf;
    const double h = p < 0.2 ? 0.5 : p < 0.7 ? 0.7 - p : 0.0;
    const double yv = compressed_size(gk->size) * h * 150;
    // The addition for chain k is limited to 1.5 times v, so the total never exceeds 2.5 times v.
    v = yv <= 1.5 * v ? yv + v : 2.5 * v;
    double s = e.dol_ptr(k)->safety;
    if (e.dol_stones[k] == 1) {
      // A lone stone's safety is squared and held at 0.3 or more: 0.8 gives 0.64, while 0.5 gives
      // 0.25 and is lifted to 0.3.
      s = s * s;
      if (s < 0.3) s = 0.3;
    }
    v = s * v;
  }
  if (v <= 20) return;
  double j = 0.0;
  if (k != 0 && on_board(px, py)) {
    const int at = e.pan[px][py];
    if (at == e.cur_side) j = 45 * e.jip_sum[x][y];
    else if (at == -e.cur_side) j = 30 * e.jip_sum[x][y];
    else j = 30 * e.jip_sum[px][py];
  }
  // Each unit of j adds a quarter of a percent, so a jip_sum of 2 with the factor 45 gives j = 90
  // and a multiplier of 1.225.
  v = (j * 0.0025 + 1) * v;
  if (v > 3000) v = 3000 + (v - 3000) * 0.5;
  t[x][y] = static_cast<int>(t[x][y] + v);
}

// Whether (x,y) is shut in by strong enemy stones of -c, the chain at (x2,y2) the stronger of two own chains.
bool old_enclosed_point_test(GoEngine& e, int x, int y, int x2, int y2, int c) {
  int n = strong4_of(e, -c)[x][y];
  // The edge counts as one more enemy neighbour, and a corner point still gains only one.
  if (x == 1 || x == 19 || y == 1 || y == 19) ++n;
  if (n < 3) return false;
  if (strong4_of(e, c)[x][y] == 0) return true;
  const int nb[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
  // With own support present, the point is shut in only if an own neighbour chain has exactly 2
  // liberties while the chain at (x2,y2) has 3 or more.
  for (const auto& p : nb)
    if (on_board(p[0], p[1]) && e.pan[p[0]][p[1]] == c && e.dol_face[e.dol_pan[p[0]][p[1]]] == 2 &&
        e.dol_face[e.dol_pan[x2][y2]] >= 3)
      return true;
  return false;
}

// Values the open third-line jumps away from every stone of group m.
void old_mal_far_points(GoEngine& e, int m, MoveMap map, float w) {
  const MalRecord* r = e.mal_ptr(m);
  const double v = w * r->size * 30;
  auto add = [&](int px, int py) {
    // The values pile up: a point reached from several stones of the group gets v once for each.
    if (on_board(px, py) && e.strong4_both[px][py] == 0) map[px][py] = static_cast<int>(map[px][py] + v);
  };
  auto open = [&](int px, int py) { return e.pan[px][py] == 0 && e.strong8_both[px][py] == 0; };
  for (int i = 1; i <= e.mal_stones[m] && i < kStoneCap; ++i) {
    const int x = r->mal_stone_x[i], y = r->mal_stone_y[i];
    if (x >= 6 && open(x - 2, y)) add(x - 3, y + 1), add(x - 3, y), add(x - 3, y - 1);
    if (x <= 14 && open(x + 2, y)) add(x + 3, y + 1), add(x + 3, y), add(x + 3, y - 1);
    if (y >= 6 && open(x, y - 2)) add(x + 1, y - 3), add(x, y - 3), add(x - 1, y - 3);
    if (y <= 14 && open(x, y + 2)) add(x + 1, y + 3), add(x, y + 3), add(x - 1, y + 3);
  }
}

// Adds, at every empty point, the cut, split and wedge values of a stone there for both colours; marks the points valued.
void old_point_trial_values(GoEngine& e, MoveMap map, int c, float w) {
  // Values collect in a scratch map first, so that a point is marked only for what this pass found
  // and not for what map already held.
  MoveMap t = {};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      // Run for c alone, because the crossing value already covers the groups of both colours; a
      // second run for the other side would count them twice.
      if (!is_illegal_point(e, x, y, c)) old_crossing_value(e, t, x, y, c, w);
      for (int side : {1, -1}) {
        if (is_illegal_point(e, x, y, side)) continue;
        old_split_point_value(e, x, y, t, side, w);
        old_wedge_value(e, t, x, y, side, 1.0f);
        old_wedge_pair_value(e, t, x, y, side, 1.0f);
        old_atari_wedge_value(e, t, x, y, side, 1.5f);
      }
      if (t[x][y] > 0) {
        e.point_mark[x][y] = 4;
        map[x][y] += t[x][y];
      }
    }
}

}  // namespace tavik
