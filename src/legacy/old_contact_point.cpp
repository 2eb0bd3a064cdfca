// The contact point pass: values the empty points where an own and an enemy
// stone meet at a right angle, and the two points behind them.
#include <algorithm>

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/weight_curves.h"
#include "legacy/old_engine.h"
#include "legacy/old_planes.h"
#include "legacy/old_point_passes.h"
#include "links/link_row.h"
#include "territory/force.h"

namespace tavik {
namespace {

// Used for points two steps away: from x = 2 the result 0 becomes 1, which is then the same point
// as one step away.
int clamp_line(int v) { return v < 1 ? 1 : v > 19 ? 19 : v; }

// How well an own stone at (px,py) would link to chain o: 0.6 l up to a link of 0.5, then steeper.
double trial_link_to(GoEngine& e, int px, int py, int o, int own) {
  // Once this succeeds, the status of n, the board and the local maps must all be put back before
  // returning.
  if (!fmake_do_twin(e, px, py, o, own, kSlotTrial)) return 0.0;
  const int n = e.dol_pan[px][py];
  const int status_n = e.dol_status[n];
  LocalIntBuffer s4b = {}, s8b = {}, s4w = {}, s8w = {}, s4 = {}, s8 = {};
  LocalFloatBuffer force = {}, black_sum = {}, white_sum = {};
  save_local_maps(e, px, py, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
  e.dol_status[n] = 4;
  float row[kDolCap];
  old_trial_link_row(e, px, py, n, own, row);
  const double l = row[o];
  e.dol_status[n] = status_n;
  recover(e, px, py, kSlotTrial);
  restore_local_maps(e, px, py, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
  // Both parts give 0.3 at a link of 0.5, and a full link stays 1; a link of 0.4 counts 0.24.
  return l <= 0.5 ? 0.6 * l : 0.3 + 1.4 * (l - 0.5);
}

}  // namespace

// With the trial chain n of colour own on (x,y): fills row with its links, the
// enemy chains next to the point counting one tiger's-mouth liberty fewer and n
// its liberties; the tiger's-mouth counts are put back.
void old_trial_link_row(GoEngine& e, int x, int y, int n, int own, float row[]) {
  const int hogu_n = e.hogu_face[n];
  e.found_count = 0;
  side_dol_cross(e, -own, x, y);
  int found[kFoundCap];
  const int nf = old_copy_found(e, found, kFoundCap);
  // The lowered counts hold only while dol_link_row runs. The local copy makes sure the same
  // chains are raised again, whatever happens to found_list meanwhile.
  for (int i = 1; i <= nf; ++i) --e.hogu_face[found[i]];
  e.hogu_face[n] = e.dol_face[n];
  dol_link_row(e, n, row);
  e.hogu_face[n] = hogu_n;
  for (int i = nf; i >= 1; --i) ++e.hogu_face[found[i]];
}

// Values a contact point (x,y) between one own and one enemy stone at a right angle, and two points behind it.
void old_contact_point_value(GoEngine& e, int x, int y, MoveMap map, float weight) {
  const int own = e.cur_side, en = -own;
  const IntMap& s4o = own == 1 ? e.strong4_black : e.strong4_white;
  const IntMap& s8o = own == 1 ? e.strong8_black : e.strong8_white;
  const IntMap& s4e = own == 1 ? e.strong4_white : e.strong4_black;
  const IntMap& s8e = own == 1 ? e.strong8_white : e.strong8_black;
  int ex = 0, ey = 0, ox = 0, oy = 0;
  bool has_e = false, has_o = false;
  const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& s : steps) {
    const int v = e.pan[x + s[0]][y + s[1]];
    if (v == en && !has_e) ex = s[0], ey = s[1], has_e = true;
    if (v == own && !has_o) ox = s[0], oy = s[1], has_o = true;
  }
  // The pass tests for a right angle but not for two colours, so a pair of one colour that gets
  // this far ends here.
  if (!has_e || !has_o) return;
  const int E = e.dol_pan[x + ex][y + ey], O = e.dol_pan[x + ox][y + oy];
  // Example at (10,10) with E's stone at (9,10) and O's at (10,11): m1 is (11,10), m (10,9), d
  // (9,9), h (11,11), xx (11,9) and q2 (8,10).
  const int m1x = x - ex, m1y = y - ey, mx = x - ox, my = y - oy;
  const int fx = clamp_line(x - 2 * ex), fy = clamp_line(y - 2 * ey);
  const int gx = clamp_line(x - 2 * ox), gy = clamp_line(y - 2 * oy);
  const int dx = x + ex - ox, dy = y + ey - oy, hx = x - ex + ox, hy = y - ey + oy;
  const int xx = x - ex - ox, xy = y - ey - oy, q2x = x + 2 * ex, q2y = y + 2 * ey;
  const int go = e.mal_dol[O], ge = e.mal_dol[E];
  const MalRecord* ro = e.mal_ptr(go);

  double c1 = 1.0;
  if (q2x >= 2 && q2x <= 18 && q2y >= 2 && q2y <= 18) {
    const int cand[4][2] = {{q2x, q2y}, {q2x + 1, q2y}, {q2x - 1, q2y}, {q2x, q2y + 1}};
    int qx = q2x, qy = q2y - 1;
    // Runs backwards so that the earliest empty candidate wins, q2 itself first; with none empty,
    // the point below q2 is taken untested.
    for (int i = 3; i >= 0; --i)
      if (e.pan[cand[i][0]][cand[i][1]] == 0) qx = cand[i][0], qy = cand[i][1];
    e.found_count = 0;
    side_mal_diag(e, own, qx, qy);
    for (int i = 1; i <= e.found_count; ++i) {
      const int m = e.found_list[i];
      if (m == go) continue;
      const double r = e.mal_ptr(m)->size / (ro->size + 5.0);
      // Other own groups behind the enemy stone lower the value by their size relative to O's
      // group: 10 against 15 gives r = 10 / 20 = 0.5.
      if (r > 0.1) c1 = std::max(0.0, c1 * (1 - weight_curve_12(e, e.mal_ptr(m)->saf) * r));
    }
  }
  const int k = s4o[m1x][m1y] + s8o[fx][fy] + s4e[mx][my] + s8e[gx][gy];
  const double q = c1 / (k + 1);
  const float so = ro->saf, se = e.mal_ptr(ge)->saf;
  const double hi = std::max(so, se), lo = std::min(so, se);
  // Equal safeties leave v at q and a gap lowers it: 0.9 against 0.3 gives 1.2 / 1.8, two thirds
  // of q.
  double v = (hi + 0.3) * q / (2 * hi - lo + 0.3);
  // Fades to nothing as the weaker group nears safety 0, without a jump at 0.1.
  if (lo < 0.1) v = v * lo * 10;
  v = v / std::max(static_cast<double>(e.dol_ptr(E)->safety), 0.85);
  const int fe = e.dol_face[E], he = e.hogu_face[E];
  if (se > 0.7) {
    double t = se - 0.7;
    if (fe >= 6) t *= 10;
    else if (fe == 5) t *= 7;
    else if (fe == 4) t *= 4;
    // A safe enemy group with many liberties is hardly worth pressing: se 0.9 divides by 3 at six
    // liberties but by 1.2 at three.
    v = v / (t + 1);
  }
  if (fe >= 6) v *= 0.9;
  else if (fe == 5) v *= 0.935;
  else if (fe == 3) v *= 1.13;
  else if (fe <= 2) v *= 1.2;
  if (he >= 6) v *= 0.95;
  else if (he == 5) v *= 0.97;
  else if (he == 3) v *= 1.07;
  else if (he <= 2) v *= 1.1;
  const double pv = old_mal_pair_value(e, O, E);
  // r is the worth of the contact point itself, s that of the point m opposite O; the factors
  // below move weight between them.
  double r = 0.8 * (1.8 * e.jip_sum[x][y] + pv) * v;
  double s = (1.8 * e.jip_sum[mx][my] + 0.75 * pv) * v;
  const int fo = e.dol_face[O];
  // Works out to make_face1 over fo, so 5 against 4 gives 1.25. The empty point (x,y) is a liberty
  // of O, which keeps fo above 0.
  const double qq = static_cast<double>(make_face1(e, own, x, y) - fo) / fo + 1;
  if (qq - fo <= 1 && fo <= 3 && x >= 5 && x <= 15 && y >= 5 && y <= 15 && e.mal_dol_count[go] == 1 &&
      so < 0.5) {
    bool linked = false;
    for (int j = 1; j <= e.dolnumber; ++j)
      if (j != O && e.dol_stones[j] > 0 && dol_link_at(e, j, O) > 0.1) linked = true;
    // Meets the so < 0.5 limit without a jump: 0.5 leaves r whole, 0.2 leaves 0.4 of it.
    if (!linked) r = r * 2 * so;
  }
  r *= qq;
  if (fo >= 6) r *= 0.75;
  else if (fo == 5) r *= 0.86;
  // More liberties for O favour the point behind over the contact point: at six, r falls to 0.75
  // while s rises to 1.45 times.
  if (fo >= 6) s *= 1.45;
  else if (fo == 5) s *= 1.35;
  else if (fo == 4) s *= 1.2;
  // Both coordinates count, so (3,4) gets 1.2 x 1.1 = 1.32; s is not touched.
  for (int line : {x, y}) {
    if (line == 4 || line == 16) r *= 1.1;
    else if (line == 3 || line == 17) r *= 1.2;
    else if (line == 2 || line == 18) r *= 1.4;
  }
  if (s4o[dx][dy] >= 2 && s4e[dx][dy] <= 1) r *= 0.65;
  if (s8o[dx][dy] == 0 && e.pan[dx][dy] != own && (s4e[dx][dy] >= 2 || e.pan[dx][dy] == en)) r *= 0.3;
  // Set when own stones hold the diagonal point h beside O; it also lets a single-stone O past the
  // test for the points behind.
  bool flag = false;
  if (fo >= 3 && s4o[hx][hy] >= 2 && s4e[hx][hy] == 0) {
    flag = true;
    if (s4e[xx][xy] >= 1 && s4o[xx][xy] == 0) {
      r *= 0.75;
      s *= 1.2;
    } else {
      r *= 0.35;
      s *= 1.5;
    }
  }
  map[x][y] = static_cast<int>(map[x][y] + r * weight * 15);
  // The contact point has its value by now; this return skips only the two points behind it.
  if (!(e.dol_stones[O] >= 2 || flag) || mx < 3 || mx > 17 || my < 3 || my > 17) return;
  if (e.pan[mx][my] != 0) return;
  const double l = trial_link_to(e, mx, my, O, own);
  map[mx][my] = static_cast<int>(map[mx][my] + s * l * weight * 14);
  // l is the reshaped link, so 0.4 stands for a raw link of about 0.57. The second point is tried
  // only when m links poorly and O's group is fairly safe.
  if (on_board(xx, xy) && e.strong4_both[xx][xy] == 0 && e.pan[xx][xy] == 0 && l < 0.4 && so > 0.5) {
    const double l2 = trial_link_to(e, xx, xy, O, own);
    map[xx][xy] = static_cast<int>(map[xx][xy] + s * l2 * weight * 14);
  }
}

// Values every empty inner point where one own and one enemy stone meet at a right angle; lighter before move 70.
void old_contact_point_pass(GoEngine& e, MoveMap map, float weight) {
  const int n = e.move_number;
  // Grows evenly with the move number: half the weight at move 35, all of it from move 70.
  const float w = n < 70 ? static_cast<float>(weight * n / 70.0) : weight;
  for (int x = 2; x <= 18; ++x)
    for (int y = 2; y <= 18; ++y) {
      if (e.pan[x][y] != 0 || e.strong4_black[x][y] != 1 || e.strong4_white[x][y] != 1) continue;
      const int occupied = (e.pan[x - 1][y] != 0) + (e.pan[x + 1][y] != 0) + (e.pan[x][y - 1] != 0) +
                           (e.pan[x][y + 1] != 0);
      // Stones of opposite colours facing each other across the point sum to 0 on the x axis, and
      // so does a pair standing wholly on the y axis; a right angle leaves 1 or -1.
      if (occupied != 2 || e.pan[x - 1][y] + e.pan[x + 1][y] == 0) continue;
      old_contact_point_value(e, x, y, map, w);
    }
}

}  // namespace tavik
