// The component adjusters of the per-point combiner.
#include "choice/adjusters.h"

#include "choice/factor_points.h"
#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/weight_curves.h"
#include "tactics/status.h"
#include "territory/force.h"

namespace tavik {
namespace {

// The four directions: left, right, down, up.
constexpr int kDirX[4] = {-1, 1, 0, 0};
// Read together with kDirX at the same index. Exactly one of the two steps is nonzero, and the
// functions below rely on that to get the sideways step, either by swapping the pair or by testing
// which one is zero.
constexpr int kDirY[4] = {0, 0, -1, 1};


// Scales an int value, truncating.
void scale(int* v, double f) { *v = static_cast<int>(*v * f); }

// The damping by the stone's liberties: a for 5 or more, b for 4, c for 3 or fewer.
double by_libs(int l, double a, double b, double c) { return l >= 5 ? a : l == 4 ? b : c; }

// A group's size compressed above 15 by half and capped at 25.
double compressed_size(const GoEngine& e, int m) {
  // A size of 21 counts as 18 and one of 35 reaches the cap of 25, so a huge group cannot swamp
  // the ratios in hane_cut_factor.
  double s = e.mal_ptr(m)->size;
  if (s > 15) s = 15 + (s - 15) * 0.5;
  return std::min(s, 25.0);
}

}  // namespace

// The factor of the second and third escape values at (x,y).
double contact_escape_factor(GoEngine& e, int x, int y, int /*colour*/) {
  // Works as a cascade on the enemy's count_safe_cross: two or more leaves the value alone, one
  // looks only at the lines through the point, and zero goes on to the wider counts below.
  const int own = e.cur_side;
  const int enemy = -own;
  const int ec = count_safe_cross(e, x, y, enemy);
  if (ec >= 2) return 1.0;
  // The factor 0.7 applies when an own and an enemy stone face each other across the point, in
  // either order and on either axis.
  if (ec == 1) {
    const auto opposite = [&](int ax, int ay, int bx, int by) {
      const int a = at_point(e, ax, ay);
      const int b = at_point(e, bx, by);
      return (a == enemy && b == own) || (a == own && b == enemy);
    };
    return opposite(x - 1, y, x + 1, y) || opposite(x, y - 1, x, y + 1) ? 0.7 : 1.0;
  }
  // From here the enemy's count_safe_cross is zero. The first tests can only raise f above 1; the
  // damping for own_safe is multiplied in afterwards.
  double f = 1.0;
  const int es = count_safe_square3(e, x, y, enemy);
  const bool own_safe = count_safe_cross(e, x, y, own) >= 1;
  if (es == 1) {
    const int op = count_safe_square3_plus(e, x, y, own);
    if (op == 0) f = 1.17;
    else if (op == 1 && !own_safe) f = 1.1;
  } else if (count_safe_square3_plus(e, x, y, enemy) == 1 && count_safe_square3(e, x, y, own) == 0) {
    f = 1.1;
  }
  // Damping fades as the enemy's count_safe_square3 grows: 0.7 at zero, 0.85 at one, none from two
  // on.
  if (own_safe) {
    if (es == 0) return 0.7 * f;
    if (es == 1) return 0.85 * f;
  }
  return f;
}

// Raises the value where the stone wedges between an enemy stone and own flank stones.
void wedge_bonus(GoEngine& e, int x, int y, int* value) {
  // Looks from the single enemy side at both flanks and multiplies the value for each pattern
  // found. Gains stack with truncation at each step: with s8 at 5 and the first pattern on both
  // flanks, 1000 becomes 1060 and then 1123. The edge test also keeps the direct reads of the four
  // neighbours on the board.
  const int own = e.cur_side;
  const int enemy = -own;
  if (on_edge(x, y) || strong4(e, enemy, x, y) != 1) return;
  const int s8 = e.strong8_both[x][y];
  for (int n = 0; n < 4; ++n) {
    const int nx = kDirX[n];
    const int ny = kDirY[n];
    if (e.pan[x + nx][y + ny] != enemy) continue;
    for (const int sign : {1, -1}) {
      const int fx = ny * sign;
      const int fy = nx * sign;
      // First pattern: own stones on both diagonals of one flank. An enemy stone two steps out on
      // that flank cancels the gain if its chain's safety is above 0.7.
      if (e.strong4_both[x][y] < 2 && at_point(e, x + nx + fx, y + ny + fy) == own &&
          at_point(e, x - nx + fx, y - ny + fy) == own) {
        const int tx = x + 2 * fx;
        const int ty = y + 2 * fy;
        const bool safe_enemy = at_point(e, tx, ty) == enemy && e.dol_ptr(e.dol_pan[tx][ty])->safety > 0.7f;
        if (!safe_enemy) scale(value, s8 <= 3 ? 1.3 : s8 == 4 ? 1.12 : 1.06);
      }
      // Second pattern: the flank point is empty, with own stones beside the enemy and two steps
      // out. It needs the rear diagonal empty where the first pattern needs an own stone there, so
      // one flank can never earn both.
      if (e.strong4_both[x][y] < 3) {
        const int px = x + fx;
        const int py = y + fy;
        if (empty_point(e, px, py) && e.strong4_both[px][py] == 2 && empty_point(e, px - nx, py - ny) &&
            at_point(e, px + nx, py + ny) == own && at_point(e, x + 2 * fx, y + 2 * fy) == own) {
          if (s8 == 2) scale(value, 1.3);
          else if (s8 == 3) scale(value, 1.12);
          else if (s8 == 4) scale(value, 1.06);
          if (libs_at(e, px + nx, py + ny) == 2) scale(value, 1.16);
        }
      }
    }
  }
}

// Lowers the value where the stone pushes against strong enemy stones.
void strong_contact_factor(GoEngine& e, int x, int y, int* value) {
  // Tries three shapes in a fixed order, and the first one recognised ends the search, so at most
  // one shape factor is applied. The factor depends on l, the liberties from make_face1 for an own
  // stone here: the fewer, the stronger the cut.
  const int own = e.cur_side;
  const int enemy = -own;
  if (on_edge(x, y)) return;
  const int entry = *value;
  bool own_strong_side = false;
  bool open_side = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (e.pan[nx][ny] == own && libs_at(e, nx, ny) >= 3) own_strong_side = true;
  });
  // A neighbour counts as open when strong4 gives 2 for own and 0 for the enemy. The inside flags
  // leave out neighbours on the first line.
  const auto open = [&](bool inside, int sx, int sy) {
    if (inside && strong4(e, own, sx, sy) == 2 && strong4(e, enemy, sx, sy) == 0) open_side = true;
  };
  open(x > 2, x - 1, y);
  open(x < 18, x + 1, y);
  open(y > 2, x, y - 1);
  open(y < 18, x, y + 1);
  // Both are needed to escape the reduction: an own neighbour with three or more liberties and an
  // open side.
  if (own_strong_side && open_side) return;
  const int l = make_face1(e, own, x, y);
  const auto strong_enemy = [&](int px, int py) { return e.pan[px][py] == enemy && libs_at(e, px, py) >= 3; };
  bool done = false;
  // Corner between two strong enemy stones.
  const int cx[4] = {-1, -1, 1, 1};
  const int cy[4] = {-1, 1, -1, 1};
  for (int i = 0; i < 4 && !done; ++i) {
    if (!strong_enemy(x + cx[i], y) || !strong_enemy(x, y + cy[i])) continue;
    const int dx = x + cx[i];
    const int dy = y + cy[i];
    if (e.pan[dx][dy] == enemy || (strong4(e, enemy, dx, dy) >= 3 && strong4(e, own, dx, dy) == 0))
      scale(value, by_libs(l, 0.75, 0.6, 0.5));
    // Set even when the diagonal test above fails. Two strong enemy stones at a corner therefore
    // rule out the hane and push tests, whether or not the value was scaled.
    done = true;
  }
  // Diagonal hane.
  const int hx[4] = {1, 1, -1, -1};
  const int hy[4] = {1, -1, 1, -1};
  for (int i = 0; i < 4 && !done; ++i) {
    const int dx = x + hx[i];
    const int dy = y + hy[i];
    if (e.pan[dx][dy] != enemy || e.point_mark[x][y] == 5) continue;
    const int n = libs_at(e, dx, dy);
    if (n < 3) continue;
    // The enemy diagonal stone must be joined by an enemy stone next to the point, with an own
    // stone on the side opposite that neighbour's axis partner; both mirror forms are accepted.
    const bool hane = (e.pan[dx][y] == enemy && e.pan[x][y - hy[i]] == own) ||
                      (e.pan[x][dy] == enemy && e.pan[x - hx[i]][y] == own);
    if (!hane) continue;
    scale(value, n == 3 ? by_libs(l, 0.9, 0.85, 0.8) : by_libs(l, 0.8, 0.7, 0.6));
    done = true;
  }
  // Push along a strong stone.
  for (int n = 0; n < 4 && !done; ++n) {
    const int nx = kDirX[n];
    const int ny = kDirY[n];
    if (!strong_enemy(x + nx, y + ny)) continue;
    for (const int sign : {1, -1}) {
      const int fx = ny != 0 ? sign : 0;
      const int fy = nx != 0 ? sign : 0;
      const int sx = x + fx;
      const int sy = y + fy;
      const int qx = x + nx + fx;
      const int qy = y + ny + fy;
      // S is the flank point and Q the point beside the enemy stone on that same flank. Own
      // presence around either one means that the push has support, and the flank is passed over.
      if (e.pan[sx][sy] == own || strong8(e, own, sx, sy) != 0 || strong4(e, enemy, qx, qy) < 2 ||
          strong4(e, own, qx, qy) != 0)
        continue;
      if (at_point(e, qx + nx, qy + ny) == enemy) scale(value, by_libs(l, 0.82, 0.75, 0.68));
      else scale(value, by_libs(l, 0.75, 0.68, 0.6));
      done = true;
      break;
    }
  }
  e.found_count = 0;
  side_dol_cross(e, own, x, y);
  // With no own chain found alongside, only half of the reduction stays. An entry value of 1000
  // cut to 600 comes back as 800.
  if (e.found_count == 0) *value = static_cast<int>((*value + static_cast<double>(entry)) * 0.5);
}

// Lowers the value of a second-line point that pushes along a strong enemy wall.
void second_line_push_factor(GoEngine& e, int x, int y, int* value) {
  // For a point such as (2,10), the enemy stone is sought on (3,10) and the flanks are (2,9) and
  // (2,11). A point like (2,2) lies on two of the lines, and both are examined before the verdict.
  const int own = e.cur_side;
  const int enemy = -own;
  // cell(a, b): a counts from the edge (2 the point's line, 3 inward), b runs along the line.
  struct Line {
    bool on;
    int ix, iy;  // the inward step
    int lx, ly;  // the step along the line
  };
  const Line lines[4] = {{x == 2, 1, 0, 0, 1}, {x == 18, -1, 0, 0, 1}, {y == 2, 0, 1, 1, 0}, {y == 18, 0, -1, 1, 0}};
  bool flag = false;
  bool clear = false;
  for (const Line& ln : lines) {
    if (!ln.on) continue;
    const int ix = x + ln.ix;
    const int iy = y + ln.iy;
    const bool pushed = e.pan[ix][iy] == enemy && libs_at(e, ix, iy) >= 3;
    if (!pushed) continue;
    for (const int s : {1, -1}) {
      const int px = x + s * ln.lx;
      const int py = y + s * ln.ly;
      if (strong8(e, enemy, px, py) >= 2 && strong8(e, own, px, py) == 0) flag = true;
      // One clear flank cancels the reduction altogether, even if the other flank set flag.
      if (strong4(e, own, px, py) >= 2 && strong4(e, enemy, px, py) == 0) clear = true;
    }
  }
  if (!flag || clear) return;
  // The three pieces meet without a jump: 500 gives 300 and 1000 gives 700 from either side. In
  // between, 800 becomes 540; from 1000 on the loss stays at 300.
  const int v = *value;
  if (v < 500) *value = static_cast<int>(0.6 * v);
  else if (v < 1000) *value = static_cast<int>((v - 500) * 0.8 + 300);
  else *value = v - 300;
}

// The clamp factor of the diagonal point D beside enemy chain en, facing own chain od.
double clamp_point_value(GoEngine& e, int x, int y, int en, int od) {
  // Builds a weight w from the stones around the point and turns it into 1/(w+1). As w is capped
  // at 2 and only shrinks after that, the result lies between one third and 1, where 1 means no
  // reduction.
  const int own = e.cur_side;
  const int enemy = -own;
  if (on_edge(x, y)) return 1.0;
  double w = 1.0;
  const int o4 = strong4(e, own, x, y);
  if (o4 == 3) w = 0.0;
  else if (o4 == 2) w = 0.7;
  const int extra = strong8(e, enemy, x, y) - strong4(e, enemy, x, y);
  if (extra == 1) w *= 1.3;
  else if (extra >= 2) w *= 1.6;
  // Sets own stones in the eight surrounding points against enemy stones in the cross: a surplus
  // of own weakens the clamp and a shortage strengthens it.
  const int g = strong8(e, own, x, y) - strong4(e, enemy, x, y);
  if (g >= 3) w = 0.0;
  else if (g == 2) w *= 0.3;
  else if (g == 1) w *= 0.7;
  else if (g == -1) w *= 1.5;
  else if (g < -1) w *= 2.0;
  const double os = mal_saf(e, od);
  // At a safety of 0.15 this multiplier is about 1, so the weight fades smoothly to zero as the
  // own chain's safety falls.
  if (os < 0.15) w *= os * 6.7;
  // An own chain of value 10 with w at 1 gives 0.65, hence a factor of about 0.61. When value
  // times w is 3.5 or less, w is not positive and nothing is lowered.
  w = std::min(e.dol_value[od] * w * 0.1 - 0.35, 2.0);
  // An enemy chain with fewer than three liberties clamps less well, the more so when the own
  // chain has four or more.
  if (e.dol_face[en] < 3) {
    const int ol = e.dol_face[od];
    if (strong8(e, enemy, x, y) == 1) {
      if (ol >= 5) return 1.0;
      if (ol == 4) w *= 0.35;
    } else if (w == 2.0 || strong4(e, enemy, x, y) == 1) {
      if (ol >= 5) w *= 0.3;
      else if (ol == 4) w *= 0.7;
    }
  }
  return w >= 0 ? 1.0 / (w + 1) : 1.0;
}

namespace {

// The clamp read of both orientations: S the side the enemy answers on, the
// read running when test holds; see clamp_read_x.
float clamp_read(GoEngine& e, int x, int y, int sx, int sy, bool test, int en, float f) {
  // Plays the own stone and the enemy's answer at S, then reads whether chain en still has status
  // 4. If it does, f stands. Status 3 moves f halfway to 1, so 0.6 becomes 0.8, and a lower status
  // drops the reduction.
  if (!test) return f;
  const int own = e.cur_side;
  float result = f;
  if (fmake_do(e, x, y, 1, own, kSlotTrial)) {
    if (fmake_do(e, sx, sy, en, -own, kSlotTrialSeqFirst + 2)) {
      const int d = e.dol_pan[x][y];
      // No read is made when the own stone has become part of a chain of two or more stones worth
      // 10 or less; f is then returned unchanged.
      if (!(e.dol_stones[d] >= 2 && e.dol_value[d] <= 10)) {
        // The read overwrites the chain's status, so the value from before the trial is kept and
        // put back.
        const int kept = e.dol_status[en];
        read_dol_status(e, en, 2, 0);
        const int st = e.dol_status[en];
        if (st < 4) result = st <= 2 ? 1.0f : (f + 1) * 0.5f;
        e.dol_status[en] = kept;
      }
    }
    recover(e, sx, sy, kSlotTrialSeqFirst + 2);
  }
  recover(e, x, y, kSlotTrial);
  return result;
}

// Whether (x,y) holds an enemy stone of a chain worth more than 10.
bool worthy_enemy(const GoEngine& e, int x, int y) {
  // The colour test comes first, so the chain tables are only indexed for a point that holds an
  // enemy stone.
  return at_point(e, x, y) == -e.cur_side && e.dol_value[e.dol_pan[x][y]] > 10;
}

}  // namespace

// Reads the clamp with the enemy side along x.
float clamp_read_x(GoEngine& e, int x, int y, int dx, int dy, int en, float f) {
  // Here dx and dy are offsets of one step from the point to the diagonal, not coordinates. The
  // enemy's answer goes on the flank point (x, y+dy), and the read runs only if a worthy enemy
  // chain stands near enough behind to support it.
  const int enemy = -e.cur_side;
  if (!empty_point(e, x, y + dy)) return f;
  const bool test = (worthy_enemy(e, x - dx, y + dy) && at_point(e, x - dx, y + 2 * dy) != enemy &&
                     at_point(e, x, y + 2 * dy) != enemy) ||
                    worthy_enemy(e, x - dx, y);
  return clamp_read(e, x, y, x, y + dy, test, en, f);
}

// Reads the clamp with the enemy side along y.
float clamp_read_y(GoEngine& e, int x, int y, int dx, int dy, int en, float f) {
  // The same read with the roles of x and y exchanged; a change to the pattern in clamp_read_x has
  // to be mirrored here.
  const int enemy = -e.cur_side;
  if (!empty_point(e, x + dx, y)) return f;
  const bool test = (worthy_enemy(e, x + dx, y - dy) && at_point(e, x + 2 * dx, y - dy) != enemy &&
                     at_point(e, x + 2 * dx, y) != enemy) ||
                    worthy_enemy(e, x, y - dy);
  return clamp_read(e, x, y, x + dx, y, test, en, f);
}

// Lowers the value where the enemy clamps or peeps at the stone.
void clamp_factor(GoEngine& e, int x, int y, int* value) {
  // Checks two shapes in turn. In the first, a settled enemy stone touches the point and an own
  // stone stands beyond the empty diagonal. In the second, the enemy stone stands beside an empty
  // neighbour. Each match scales the value again, so reductions multiply.
  const int own = e.cur_side;
  const int enemy = -own;
  const auto settled_enemy = [&](int px, int py) {
    return at_point(e, px, py) == enemy && e.dol_status[e.dol_pan[px][py]] == 4 &&
           mal_saf(e, e.dol_pan[px][py]) > 0.15;
  };
  for (int n = 0; n < 4; ++n) {
    const int nx = kDirX[n];
    const int ny = kDirY[n];
    if (!settled_enemy(x + nx, y + ny)) continue;
    const int en = e.dol_pan[x + nx][y + ny];
    for (const int sign : {1, -1}) {
      const int fx = ny != 0 ? sign : 0;
      const int fy = nx != 0 ? sign : 0;
      const int dx = x + nx + fx;
      const int dy = y + ny + fy;
      if (!empty_point(e, dx, dy) || e.strong4_both[dx][dy] >= 4 || !empty_point(e, x + fx, y + fy)) continue;
      if (at_point(e, dx + nx, dy + ny) != own) continue;
      const int od = e.dol_pan[dx + nx][dy + ny];
      double f = clamp_point_value(e, dx, dy, en, od);
      if (e.point_mark[x][y] >= 1) f = (f + 1) * 0.5;
      // The trial read is made only for a noticeable reduction. It can only weaken the factor, so
      // a value of 0.9 or more is used as it is.
      if (f < 0.9) {
        const float ff = static_cast<float>(f);
        f = nx != 0 ? clamp_read_x(e, x, y, dx - x, dy - y, en, ff) : clamp_read_y(e, x, y, dx - x, dy - y, en, ff);
      }
      scale(value, f);
    }
  }
  // A marked point gets a factor of 1, which switches the second shape off without a separate
  // branch; otherwise 1000 becomes 650 for each match.
  const double k = e.point_mark[x][y] >= 1 ? 1.0 : 0.65;
  for (int n = 0; n < 4; ++n) {
    const int px = x + kDirX[n];
    const int py = y + kDirY[n];
    if (!empty_point(e, px, py) || e.strong4_both[px][py] != 1) continue;
    for (const int sign : {1, -1}) {
      const int qx = px + (kDirY[n] != 0 ? sign : 0);
      const int qy = py + (kDirX[n] != 0 ? sign : 0);
      if (!settled_enemy(qx, qy)) continue;
      const int bx = qx + kDirX[n];
      const int by = qy + kDirY[n];
      if (at_point(e, bx, by) == own && mal_saf(e, e.dol_pan[bx][by]) > 0.15) scale(value, k);
    }
  }
}

// Lowers the value where the enemy's hane or cut beside the point works.
void hane_cut_factor(GoEngine& e, int x, int y, int* value) {
  // Two independent parts: first an enemy stone pinched between this point and an own stone, then
  // an own stone across an empty gap. The second part still runs when the first has already scaled
  // the value.
  const int own = e.cur_side;
  const int enemy = -own;
  if (on_edge(x, y)) return;
  if (e.strong4_both[x][y] < 3) {
    int en = 0, od = 0, tx = 0, ty = 0, ex = 0, ey = 0;
    const int order_x[4] = {1, -1, 0, 0};
    const int order_y[4] = {0, 0, 1, -1};
    // There is no break, so if several directions match, the last one in the order right, left,
    // up, down decides all six variables.
    for (int n = 0; n < 4; ++n) {
      const int nx = order_x[n];
      const int ny = order_y[n];
      const int sx = x + nx;
      const int sy = y + ny;
      if (e.pan[sx][sy] != enemy || libs_at(e, sx, sy) < 2 || at_point(e, x + 2 * nx, y + 2 * ny) != own) continue;
      // The turning point: the flank toward +y (+x when N runs along y) first.
      const int coord = nx != 0 ? y : x;
      const int fx = nx != 0 ? 0 : 1;
      const int fy = nx != 0 ? 1 : 0;
      const auto turn_ok = [&](int px, int py) {
        return on_board(px, py) && e.strong8_both[px][py] < 5 && empty_point(e, px, py) &&
               empty_point(e, px + nx, py + ny);
      };
      int px = 0, py = 0;
      if (coord < 18 && turn_ok(sx + fx, sy + fy)) {
        px = sx + fx;
        py = sy + fy;
      } else if (coord >= 3 && turn_ok(sx - fx, sy - fy)) {
        px = sx - fx;
        py = sy - fy;
      }
      // Coordinates start at 1, so zero means that neither flank offered a turning point. The same
      // convention makes en == 0 mean no match.
      if (px == 0) continue;
      en = e.dol_pan[sx][sy];
      od = e.dol_pan[x + 2 * nx][y + 2 * ny];
      tx = px;
      ty = py;
      ex = sx;
      ey = sy;
    }
    if (en != 0) {
      // R mirrors the turning point T across the enemy stone: with the stone on (10,10) and T on
      // (10,11), R is (10,9).
      const int rx = 2 * ex - tx;
      const int ry = 2 * ey - ty;
      const int om = e.mal_dol[od];
      if (e.dol_stones[en] == 1 && e.dol_face[en] == 2 && e.dol_status[en] == 4 && at_point(e, rx, ry) == own) {
        const int rm = e.mal_pan[rx][ry];
        const double c1 = weight_curve_26(e, e.mal_ptr(om)->saf) * compressed_size(e, om);
        const double c2 = weight_curve_26(e, e.mal_ptr(rm)->saf) * compressed_size(e, rm);
        // Own group om is weighed against the own group at R. With c1 and c2 both 10, d is 6.5 and
        // the factor is 1 - 6.5/17.5, about 0.63.
        if (c1 > 0.35 * c2) {
          const double d = c1 - 0.35 * c2;
          scale(value, 1 - d / (c2 + d + 1));
        }
      } else {
        bool killed = false;
        const DolRecord* er = e.dol_ptr(en);
        for (int i = 1; i <= er->kill_count && i < kDolMoveCap; ++i)
          if (er->kill_x[i] == x && er->kill_y[i] == y) killed = true;
        // Skipped when the chain's status is 0, or is below 3 with this point among its listed
        // killing moves, since the stone then deals with the enemy chain directly.
        if (e.dol_status[en] != 0 && !(e.dol_status[en] < 3 && killed) && e.strong8_both[tx][ty] <= 4 &&
            !is_illegal_point(e, x, y, own) && fmake_do(e, x, y, od, own, kSlotTrial)) {
          const int stones = e.dol_stones[e.dol_pan[x][y]];
          // g is what the enemy gains in liberties by turning at T while the own stone is on the
          // board, so it must be taken before the recover.
          const int g = make_face1(e, enemy, tx, ty) - e.dol_face[en];
          recover(e, x, y, kSlotTrial);
          int m = 0;
          // A stone that joined no chain may still lean on a group at a diagonal. The first one
          // found is used, unless it is om itself.
          if (stones < 2) {
            e.found_count = 0;
            side_mal_diag(e, own, x, y);
            if (e.found_count > 0 && e.found_list[1] != om) m = e.found_list[1];
          }
          // f is the share of the value that survives in any case: the more liberties the enemy
          // gains, the smaller it is. Crowding around T, a very weak enemy group and a point mark
          // then push it back towards 1.
          double f = g >= 2 ? 0.0 : g == 1 ? 0.3 : g == 0 ? 0.7 : 1.0;
          if (e.strong8_both[tx][ty] >= 3) f += 0.1 * (e.strong8_both[tx][ty] - 2);
          f = std::min(f, 1.0);
          const double es = mal_saf(e, en);
          if (es < 0.1) f += (0.1 - es) * (1 - f) * 10;
          const double f2 = e.point_mark[x][y] >= 1 ? f + 0.4 * (1 - f) : f;
          const double co = weight_curve_12(e, e.mal_ptr(om)->saf) * compressed_size(e, om);
          double w;
          if (m == 0) {
            w = 10 / (co + 10);
          } else {
            const double cm = weight_curve_05(e, e.mal_ptr(m)->saf) * compressed_size(e, m);
            w = cm / (cm + co + 1);
          }
          // Blends the group weight w with the share f2. With g at 1, no further corrections, no
          // group m and co at 10, f2 is 0.3 and w is 0.5, which gives 0.65.
          scale(value, (1 - f2) * w + f2);
        }
      }
    }
  }
  // Safety ratios of an own stone two steps away against the enemy stone beside the gap.
  if (strong8(e, own, x, y) != 0) return;
  // Reached only when no own stone stands in the eight points around. It looks for an equally lone
  // own stone two steps away, with an enemy stone beside the gap.
  for (int n = 0; n < 4; ++n) {
    const int nx = kDirX[n];
    const int ny = kDirY[n];
    const int sx = x + nx;
    const int sy = y + ny;
    if (!empty_point(e, sx, sy) || e.strong4_both[sx][sy] != 2) continue;
    const int ox = x + 2 * nx;
    const int oy = y + 2 * ny;
    if (at_point(e, ox, oy) != own || mal_saf(e, e.dol_pan[ox][oy]) <= 0.2 || strong8(e, own, ox, oy) != 0) continue;
    for (const int sign : {-1, 1}) {
      const int fx = ny != 0 ? sign : 0;
      const int fy = nx != 0 ? sign : 0;
      // L1 and L2 lie two steps to the side away from the enemy stone. An own stone on either one,
      // or a point off the board, rules the flank out.
      const int l1x = x + 2 * nx - 2 * fx, l1y = y + 2 * ny - 2 * fy;
      const int l2x = x - 2 * fx, l2y = y - 2 * fy;
      if (!on_board(l1x, l1y) || !on_board(l2x, l2y)) continue;
      const int cx = sx + fx;
      const int cy = sy + fy;
      if (at_point(e, cx, cy) != enemy || e.pan[l1x][l1y] == own || e.pan[l2x][l2y] == own) continue;
      double se = e.dol_ptr(e.dol_pan[cx][cy])->safety;
      double so = e.dol_ptr(e.dol_pan[ox][oy])->safety;
      if (se > so) {
        // Safety above 0.9 counts double, so small differences near the top still matter: 0.95
        // against 0.9 gives a factor of about 0.9.
        if (se > 0.9) se = 0.9 + 2 * (se - 0.9);
        if (so > 0.9) so = 0.9 + 2 * (so - 0.9);
        scale(value, so / se);
      }
    }
  }
}

// Reads the enemy's wedge at a, own answering at b.
void wedge_read(GoEngine& e, int x, int y, int ax, int ay, int bx, int by, int j, int* value) {
  // Plays own (x,y), enemy A and own B, and reads the two own chains only if all three stones
  // could be placed. It is limited to a chain j of status 4 and to a B with fewer than two in own
  // strong4.
  const int own = e.cur_side;
  const int enemy = -own;
  if (e.dol_status[j] != 4 || strong4(e, own, bx, by) >= 2) return;
  const bool p1 = fmake_do(e, x, y, j, own, kSlotTrial);
  const bool p2 = p1 && !is_illegal_point(e, ax, ay, enemy) && fmake_do(e, ax, ay, 1, enemy, kSlotTrialSeqFirst + 1);
  const bool p3 = p2 && !is_illegal_point(e, bx, by, own) && fmake_do(e, bx, by, 1, own, kSlotTrialSeqFirst + 2);
  if (p3) {
    LocalIntBuffer s4b, s8b, s4w, s8w, s4, s8;
    LocalFloatBuffer force, black_sum, white_sum;
    save_local_maps(e, ax, ay, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
    const int dols[4] = {j, e.dol_pan[x][y], e.dol_pan[ax][ay], e.dol_pan[bx][by]};
    int hogu_kept[4];
    for (int i = 0; i < 4; ++i) hogu_kept[i] = e.hogu_face[dols[i]];
    for (int i = 0; i < 4; ++i) e.hogu_face[dols[i]] = e.dol_face[dols[i]];
    int status_kept[2];
    for (int i = 0; i < 2; ++i) {
      const int d = dols[i];
      status_kept[i] = e.dol_status[d];
      // Chains no longer on the board and chains with more than three liberties are not read.
      if (e.dol_stones[d] <= 0 || e.dol_face[d] > 3) continue;
      read_dol_status(e, d, 1, 0);
      if (e.dol_status[d] < 3) {
        // For a chain of value 10, w is 2000, and a value of 1000 falls to 333. The product is
        // taken in long long because v * v leaves the int range above 46340. If both chains fail,
        // the second cut starts from the reduced value.
        const long long w = std::min(static_cast<long long>(e.dol_value[d] * 200), 6000LL);
        const long long v = *value;
        if (v > 1) *value = static_cast<int>(v * v / (w + v));
      }
    }
    // The order matters if the new stone belongs to chain j: slot 1 then holds a status already
    // changed by the first read, and writing slot 0 last brings the original back.
    e.dol_status[dols[1]] = status_kept[1];
    e.dol_status[dols[0]] = status_kept[0];
    for (int i = 3; i >= 0; --i) e.hogu_face[dols[i]] = hogu_kept[i];
    restore_local_maps(e, ax, ay, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
  }
  // The stones come off in the reverse of the order in which they were played, after the maps and
  // chain tables have been put back.
  recover(e, bx, by, kSlotTrialSeqFirst + 2);
  recover(e, ax, ay, kSlotTrialSeqFirst + 1);
  recover(e, x, y, kSlotTrial);
}

// Lowers the value where the enemy wedges into the stone's one-point jump.
void jump_wedge_check(GoEngine& e, int x, int y, int* value) {
  // The enemy wedge goes on the empty gap point, and own answers on its far flank. One flank must
  // hold an enemy stone and the other must be empty, so each direction leads to at most one read.
  const int own = e.cur_side;
  const int enemy = -own;
  for (int n = 0; n < 4; ++n) {
    const int nx = kDirX[n];
    const int ny = kDirY[n];
    const int across = nx != 0 ? y : x;
    // Keeps both flank points of the gap on the board.
    if (across < 2 || across > 18) continue;
    const int sx = x + nx;
    const int sy = y + ny;
    if (!empty_point(e, sx, sy) || at_point(e, x + 2 * nx, y + 2 * ny) != own) continue;
    const int j = e.dol_pan[x + 2 * nx][y + 2 * ny];
    for (const int sign : {1, -1}) {
      const int fx = ny != 0 ? sign : 0;
      const int fy = nx != 0 ? sign : 0;
      const int bx = sx - fx;
      const int by = sy - fy;
      if (at_point(e, sx + fx, sy + fy) != enemy || !empty_point(e, bx, by) || on_edge(bx, by)) continue;
      wedge_read(e, x, y, sx, sy, bx, by, j, value);
    }
  }
}

// Raises the value where the stone makes a bamboo joint of two weakly linked own chains.
void bamboo_joint_bonus(GoEngine& e, int x, int y, int* value) {
  // Seeks an own pair across an empty two-point gap: with this stone added, two own stones face
  // two own stones. The weaker the link between the chains, the larger the gain.
  const int own = e.cur_side;
  for (int n = 0; n < 4; ++n) {
    const int nx = kDirX[n];
    const int ny = kDirY[n];
    // The far pair must not stand on the edge line: from x = 17 going right, the third step would
    // be 20, and the direction is skipped.
    const int reach = nx != 0 ? x + 3 * nx : y + 3 * ny;
    if (reach < 1 || reach > 19) continue;
    if (!empty_point(e, x + nx, y + ny) || at_point(e, x + 2 * nx, y + 2 * ny) != own) continue;
    for (const int sign : {1, -1}) {
      const int fx = ny != 0 ? sign : 0;
      const int fy = nx != 0 ? sign : 0;
      const int sx = x + fx, sy = y + fy;
      const int tx = x + 2 * nx + fx, ty = y + 2 * ny + fy;
      if (at_point(e, sx, sy) != own || at_point(e, tx, ty) != own || !empty_point(e, x + nx + fx, y + ny + fy))
        continue;
      const int a = e.dol_pan[sx][sy];
      const int b = e.dol_pan[tx][ty];
      // If dol_link_at gives 0.2, t is 0.4 and 1000 becomes about 1400. Chains already in one
      // group have less to gain, so t drops to 0.14 and the result to about 1140.
      double t = (1 - dol_link_at(e, a, b)) * 0.5;
      if (e.mal_dol[a] == e.mal_dol[b]) t *= 0.35;
      *value = static_cast<int>((1 + t) * *value);
    }
  }
}

}  // namespace tavik
