/*
 * Turns the extension and anti points stored in the group records into move values: points where a
 * group of the side to move can run out, and points where an enemy group can be closed in. The two
 * board-wide passes hand each living group to a per-group function, which weighs a stake by
 * safety, room and local pressure and adds the result to the caller's map. Those functions read
 * the records as they stand, so safety, point lists and the map pass values must be up to date
 * beforehand. The engine's found set is shared scratch: a helper resets or refills it, so a list
 * needed across other calls is copied first.
 */
#include "groups/escape_maps.h"

#include <algorithm>
#include <cmath>

#include "board/points.h"
#include "board/queries.h"
#include "groups/mal_build.h"
#include "groups/safety_parts.h"
#include "groups/weight_curves.h"
#include "territory/mal_extension.h"

namespace tavik {

namespace {

// a / b, or the neutral fallback when b is 0.
double ratio_or(double a, double b, double fallback) { return b != 0.0 ? a / b : fallback; }

// The extension factor shared by both maps: how much room to extend the group
// has beyond its anti value a (the guard leaves no room at an ext value of 0).
double extension_factor(double ext, double a) {
  // With ext 0.25 and a 0.2 the difference gives 0.5 and the ratio 0.2, so 0.5 stands. Above 0.3
  // the factor shrinks in proportion: ext 0.6 with a 0 gives 0.5.
  const double d = ext - a;
  double f = d <= 0.1 ? 10.0 * d : 1.0;
  f = std::max(f, ext > 0.0 ? 1.0 - a / ext : 0.0);
  if (ext > 0.3) f *= 0.3 / ext;
  return f;
}

// The opponent's strong stones on the 8 points around (x,y) for a group of colour c.
int enemy_strong8(const GoEngine& e, int c, int x, int y) {
  return c == 1 ? e.strong8_white[x][y] : e.strong8_black[x][y];
}

// The found-set ids in a caller's copy.
int copy_found(const GoEngine& e, int list[]) {
  // Entries are numbered from 1, so at most kFoundCap - 1 of them fit the caller's array; entry 0
  // stays unset.
  const int n = std::min(e.found_count, kFoundCap - 1);
  for (int i = 1; i <= n; ++i) list[i] = e.found_list[i];
  return n;
}

// The support the enemy groups next to (x,y) give the stones that close it: 0..1.
double enemy_support(GoEngine& e, int c, int x, int y) {
  e.found_count = 0;
  side_mal_diag(e, -c, x, y);
  // The second query adds to the same set, so an index above this count marks a group reached only
  // by the wider query, which weighs 0.55.
  const int first = e.found_count;
  side_mal_jump_diag(e, -c, x, y);
  int list[kFoundCap];
  const int n = copy_found(e, list);
  double p = 0.0;
  for (int i = 1; i <= n; ++i) {
    if (!valid_mal(list[i])) continue;
    const MalRecord* r = e.mal_ptr(list[i]);
    const double z = r->saf;
    // Middling safety supports best: full from 0.2 to 0.4, fading to nothing at 0.1 and 0.6.
    // Safety 0.5 with size weight 13 gives 0.5 * 0.5 = 0.25.
    double v = z < 0.1 ? 0.0 : z < 0.2 ? (z - 0.1) * 10.0 : z < 0.4 ? 1.0 : z < 0.6 ? (0.6 - z) * 5.0 : 0.0;
    const double sw = r->size_weight;
    v *= sw > 18 ? 1.0 : sw > 8 ? (sw - 8) * 0.1 : 0.0;
    if (i > first) v *= 0.55;
    p = std::max(p, v);
  }
  return p;
}

// The cut bonus of an extension point beside a lone enemy stone.
double cut_bonus(GoEngine& e, int c, float saf, int x, int y) {
  e.found_count = 0;
  side_dol_cross(e, -c, x, y);
  if (e.found_count != 1) return 0.0;
  const int en = e.found_list[1];
  const int strong = enemy_strong8(e, c, x, y);
  if (!valid_dol(en) || e.dol_stones[en] != 1 || strong > 2) return 0.0;
  double link = 0.0;
  for (int j = 1; j <= e.dolnumber && j < kDolCap; ++j)
    if (j != en && e.dol_stones[j] > 0 && e.color_of_dol[j] == e.color_of_dol[en]) link = std::max(link, static_cast<double>(dol_link_at(e, en, j)));
  // The bonus needs an own safety below 0.4 and grows as the lone stone's best link weakens, down
  // to a link of 0.35. Own safety 0.1 and link 0.5 give 0.15, or 0.255 on the third line.
  double u = (link <= 0.35 ? 0.65 : 1.0 - link) * (saf <= 0.4 ? 0.4 - saf : 0.0);
  if (strong == 2) u *= 0.4;
  // The third line is tested first, so (3,4) takes 1.7 and not 1.4.
  if (x == 3 || x == 17 || y == 3 || y == 17) u *= 1.7;
  else if (x == 2 || x == 4 || x == 16 || x == 18 || y == 2 || y == 4 || y == 16 || y == 18) u *= 1.4;
  return u;
}

// Whether a one-point jump from a stone of the group reaches (x,y) through open points.
bool jump_from_group(GoEngine& e, int mal, int c, int x, int y) {
  // Keeps the four diagonal centres tested below on the board.
  if (x < 2 || x > 18 || y < 2 || y > 18) return false;
  if (count_safe_square3(e, x, y, c) != 0) return false;
  for (int dx : {-1, 1})
    for (int dy : {-1, 1})
      if (count_safe_square3(e, x + dx, y + dy, c) > 1) return false;
  const int steps[4][2] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
  for (const auto& s : steps) {
    const int px = x + s[0], py = y + s[1];
    if (on_board(px, py) && e.pan[px][py] == c && e.mal_pan[px][py] == mal) return true;
  }
  return false;
}

}  // namespace

// Adds the escape values of every group of the side to move into esc.
void make_esc_map(GoEngine& e, MoveMap esc) {
  // No colour test is needed here, since mal_escape_moves drops groups that are not of the side to
  // move.
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m)
    if (e.mal_stones[m] > 0) mal_escape_moves(e, m, esc, 1.2f);
}

// Adds the values of closing in every weak enemy group into esc2.
void make_esc2_map(GoEngine& e, MoveMap esc2) {
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m)
    if (e.mal_stones[m] > 0) mal_esc2_moves(e, m, esc2, e.mal_ptr(m)->attack);
}

// Adds the values of the extension points of one own weak group, by weight.
void mal_escape_moves(GoEngine& e, int mal, MoveMap map, float weight) {
  if (!valid_mal(mal) || e.mal_stones[mal] <= 0) return;
  MalRecord* r = e.mal_ptr(mal);
  const int c = e.color_of_mal[mal];
  const double a = std::max(0.0, r->anti_value - 0.03);
  const double ext = r->ext_value;
  const int n = std::min(r->ext_point_x[0], kExtPointCap - 1);
  double s = r->saf;
  // A very weak group with some room to extend is weighed as if safer, up to 0.15: ext 0.06 with k
  // = 1 lifts it to 0.12. The max keeps this from lowering the safety.
  if (s < 0.15 && ext > 0.01 && n >= 1) {
    const int k = count_safe_square3(e, r->ext_point_x[1], r->ext_point_y[1], -c);
    const double boosted = std::min(0.15, (k <= 1 ? 2.0 : k == 2 ? 1.5 : 1.0) * ext);
    s = std::max(s, boosted);
  }
  const double w = weight_curve_42(e, static_cast<float>(s));
  const double q = mal_escape_room(e, mal);
  const double v = r->map_pass_value * 0.01;
  const double size = r->size;
  // The higher the stored map value, the larger the group that is given up: v = 25 drops sizes
  // below 31.25, v = 55 sizes below about 91.7. Leaving here keeps the map untouched.
  if ((v >= 25 && 0.8 * size < v) || (v >= 35 && 0.73 * size < v) || (v >= 45 && 0.66 * size < v) ||
      (v >= 55 && 0.6 * size < v) || c != e.cur_side || q <= 0.2 || s >= 0.75)
    return;
  const double g = q < 0.6 ? r->gung + 10.0 : r->gung + (1.0 - q) * 25.0;
  double z;
  if (g >= 19) {
    z = r->stake_size;
  } else if (g >= 5) {
    // The share of the extra stake runs from 0.3 at g = 5 to 1 at g = 19, where it meets the full
    // stake; g = 12 gives 0.65.
    z = r->p_size + ((g - 5) * 0.05 + 0.3) * (r->stake_size - r->p_size);
  } else {
    const double t = mal_mean_dol_safety(e, mal);
    z = t >= 0.7 ? r->p_size + (r->stake_size - r->p_size) * (t - 0.7) : r->p_size;
  }
  if (z > 30) z = 30 + (z - 30) * w;
  const double stake = 100.0 * z;
  const double fw = w * weight;
  const double first = n >= 1 ? r->ext_point_value[1] : 0.0;
  const bool weak_single = e.mal_dol_count[mal] == 1 && e.dol_stones[r->mal_dols[1]] > 0 && e.dol_status[r->mal_dols[1]] <= 2;
  for (int k = 1; k <= n; ++k) {
    const int x = r->ext_point_x[k], y = r->ext_point_y[k];
    if (!on_board(x, y)) continue;
    const double ek = r->ext_point_value[k];
    const double p = enemy_support(e, c, x, y);
    // Enemy support p pulls the room factor back towards 1: q = 0.5 gives 0.5 at p = 0 and 0.85 at
    // p = 1.
    const double pp = (1.0 - 0.7 * p) * q + 0.7 * p;
    double f = extension_factor(ext, a);
    if (ext <= 0.05) f *= ext * 20.0;
    if (weak_single) f *= 0.4;
    // The bonus is blended in, not added: u = 0.2 lifts a product of 0.5 to 0.6.
    const double u = cut_bonus(e, c, r->saf, x, y);
    // The divisor equals the first point's value at ext 0.2 and grows from there, so ample room
    // makes each single point count less.
    double t = ext >= 0.2 ? ext * first * 5.0 : first;
    const double h = escape_point_pressure(e, mal, x, y);
    // Pressure shrinks the divisor and so raises the point's value: t = 0.25 with h = 0.5 becomes
    // 0.15. The 0.05 held back keeps it from reaching 0 at h = 1.
    if (t > 0.1 && h > 0.1) t = (1.0 - h) * (t - 0.05) + 0.05;
    // A divisor of 0 gives the point its own value.
    double val = (ratio_or(ek, t, 1.0) * f * (1.0 - u) + u) * fw;
    if (jump_from_group(e, mal, c, x, y)) val *= 1.4;
    // Half the excess over 0.8 counts, which reaches 1.1 at 1.4, so the cap joins without a jump.
    if (val > 1.4) val = 1.1;
    else if (val > 0.8) val = 0.8 + (val - 0.8) * 0.5;
    val *= stake;
    if (r->map_pass_prev > 2500) val = 0.0;
    val *= pp;
    if (r->saf > 0.4) {
      e.found_count = 0;
      side_mal_jump_diag(e, -c, x, y);
      if (e.found_count == 0) {
        sideMal5(e, -c, x, y);
        if (e.found_count == 0) val *= 0.7;
        else if (e.found_count == 1) val *= 0.85;
      }
    }
    map[x][y] = static_cast<int>(map[x][y] + val);
  }
}

// Adds the values of closing in one weak enemy group, by weight.
void mal_esc2_moves(GoEngine& e, int mal, MoveMap map, float weight) {
  if (!valid_mal(mal) || e.mal_stones[mal] <= 0) return;
  MalRecord* r = e.mal_ptr(mal);
  const int c = e.color_of_mal[mal];
  const double a = std::max(0.0, r->anti_value - 0.03);
  double wt = weight;
  const bool single = e.mal_dol_count[mal] == 1;
  if (single) {
    const int d = r->mal_dols[1];
    // A lone chain of status below 3 gets no closing-in value.
    if (e.dol_status[d] < 3) return;
    if (e.dol_status[d] == 3 && e.dol_ptr(d)->kill_count == 0) wt *= 1.2;
  }
  if (c != -e.cur_side || r->saf >= 0.7f) return;
  wt = weight_curve_20(e, r->saf) * wt;
  // Coordinates, values and the count in xs[0] must come from the same list, so all three pointers
  // switch together.
  const bool by_ext = r->anti_value <= 0.1f;
  const int* xs = by_ext ? r->ext_point_x : r->anti_point_x;
  const int* ys = by_ext ? r->ext_point_y : r->anti_point_y;
  const float* vs = by_ext ? r->ext_point_value : r->anti_point_value;
  const int n = std::min(xs[0], kExtPointCap - 1);
  const double ext = r->ext_value;
  const double first_ext = r->ext_point_x[0] >= 1 ? r->ext_point_value[1] : 0.0;
  double zs = std::trunc(r->stake_size);
  if (single) zs = std::trunc(r->p_size + (zs - r->p_size) * 0.5);
  double stake = 100.0 * zs;
  // Below safety 0.7 the excess over 2000 is stretched: 3000 at safety 0.4 becomes 3999.
  if (stake > 2000) stake = std::trunc(2000 + (stake - 2000) * (1.0 - r->saf) * 3.333);
  for (int k = 1; k <= n; ++k) {
    const int x = xs[k], y = ys[k];
    if (!on_board(x, y)) continue;
    const double ek = vs[k];
    // A first point or an entry of no value takes the share of the first point.
    const double share = k == 1 ? 1.0 : by_ext ? ratio_or(ek, first_ext, 1.0) : ratio_or(vs[1], ek, 1.0);
    double f = extension_factor(ext, a) * share;
    if (ext <= 0.1) f *= ext * 10.0;
    f *= wt;
    // The pieces meet at 0.8, 1.0 and 1.4: 0.9 becomes 0.85 and 1.2 becomes 0.95. After the 0.75
    // below, no point starts above three quarters of the stake.
    if (f > 1.4) f = 1.0;
    else if (f > 1.0) f = 0.9 + (f - 1.0) * 0.25;
    else if (f > 0.8) f = 0.8 + (f - 0.8) * 0.5;
    f *= 0.75;
    float scaled = static_cast<float>(f);
    surrounding_mal_pressure(e, mal, &scaled);
    map[x][y] = static_cast<int>(map[x][y] + stake * scaled);
  }
}

// How hard the enemy chains around the extension point (x,y) press on it.
float escape_point_pressure(GoEngine& e, int mal, int x, int y) {
  if (!valid_mal(mal) || !on_board(x, y)) return 0.0f;
  const MalRecord* r = e.mal_ptr(mal);
  const int c = e.color_of_mal[mal];
  const double ts = c == e.cur_side ? e.trial_strength[x][y] : e.trial_strength_opp[x][y];
  const double A = r->saf <= 0.2f ? (0.2 - r->saf) * 5.0 : 0.0;
  const double B = ts > 0.95 ? 1.0 : ts > 0.75 ? (ts - 0.75) * 5.0 : 0.0;
  e.found_count = 0;
  side_dol_cross(e, -c, x, y);
  // The counts b1 to b3 record which query found a chain, nearest first, and set its weight of 1,
  // 0.75, 0.55 or 0.4 below. Reordering the queries would misplace these weights.
  const int b1 = e.found_count;
  side_dol_diag(e, -c, x, y);
  const int b2 = e.found_count;
  side_dol_jump(e, -c, x, y);
  const int b3 = e.found_count;
  side_dol_jump_diag(e, -c, x, y);
  int list[kFoundCap];
  const int n = copy_found(e, list);
  double H = 0.0;
  for (int i = 1; i <= n; ++i) {
    const int d = list[i];
    if (!valid_dol(d)) continue;
    const double D = std::fabs(ts - e.dol_ptr(d)->safety);
    // Chains whose safety is close to the trial strength press hardest; a gap of 0.2 halves the
    // pressure and 0.4 ends it.
    double k = D <= 0.4 ? (0.4 - D) * 2.5 : 0.0;
    k *= i > b3 ? 0.4 : i > b2 ? 0.55 : i > b1 ? 0.75 : 1.0;
    const int em = e.mal_dol[d];
    if (!valid_mal(em)) continue;
    const MalRecord* er = e.mal_ptr(em);
    const float z = er->saf;
    double yv = std::max(weight_curve_15(e, z) * A, weight_curve_17(e, z) * B);
    if (er->size_weight < 20) yv *= 0.05 * er->size_weight;
    double v = yv * k;
    // A safer enemy group presses less if the own group has some safety and room: own 0.1 against
    // 0.5 with ext 0.2 gives 1 - 0.4 * 0.6 = 0.76.
    if (r->saf < z) {
      const double d2 = z - r->saf;
      double f1 = d2 <= 0.5 ? 2.0 * d2 : 1.0;
      if (r->saf < 0.2f) f1 *= 5.0 * r->saf;
      const double f2 = r->ext_value <= 0.333f ? 3.0 * r->ext_value : 1.0;
      v *= 1.0 - f1 * f2;
    }
    H = std::max(H, v);
  }
  // With these counts at 1 for both colours, an open line through the point cancels all pressure;
  // otherwise it stands, without the outside reduction.
  if (e.strong4_black[x][y] == 1 && e.strong4_white[x][y] == 1 && e.strong8_black[x][y] == 1 &&
      e.strong8_white[x][y] == 1) {
    const bool horizontal = empty_point(e, x - 1, y) && empty_point(e, x + 1, y);
    const bool vertical = empty_point(e, x, y - 1) && empty_point(e, x, y + 1);
    if (horizontal || vertical) H = 0.0;
  } else {
    bool outside = false;
    each_neighbour(x, y, [&](int nx, int ny) {
      if (on_board(nx, ny) && e.pan[nx][ny] == -c && r->zone[nx][ny] == 0) outside = true;
    });
    if (outside) H *= 0.35;
  }
  return static_cast<float>(H);
}

// The room the enemy groups around leave the group.
float mal_escape_room(GoEngine& e, int mal) {
  if (!valid_mal(mal)) return 1.0f;
  const MalRecord* r = e.mal_ptr(mal);
  mal_side_enemy_mals_diag(e, mal);
  int list[kFoundCap];
  const int n = copy_found(e, list);
  const int own_faces = r->face_sum;
  double S = 0.0;
  for (int i = 1; i <= n; ++i) {
    const int en = list[i];
    if (!valid_mal(en)) continue;
    const MalRecord* er = e.mal_ptr(en);
    const int k = mal_face_sum(e, en);
    double b = k < 8 ? 0.05 * k : 0.4;
    // One such neighbour, short of liberties, settles the result and the sums so far are dropped.
    // The 0 is the one result at or below 0.2, where mal_escape_moves gives up.
    if ((e.mal_stones[en] >= 4 || er->p_size >= 15) && er->trial_delta > 0.03f && er->saf > 0.1f &&
        er->ext_value < 0.06f && k <= own_faces - 2 && (k < 6 || k < 0.75 * own_faces))
      return er->map_pass_prev < 3000 && 50.0 * er->size >= er->map_pass_prev ? 0.35f : 0.0f;
    const double ps = er->p_saf, sf = er->saf;
    // The fewer the liberties, the more p_saf counts over saf: k = 5 mixes them 0.6 to 0.4, and
    // from 8 on saf stands alone.
    double m = k <= 3 ? ps : k == 4 ? 0.8 * ps + 0.2 * sf : k == 5 ? 0.6 * ps + 0.4 * sf
             : k == 6 ? 0.4 * ps + 0.6 * sf : k == 7 ? 0.2 * ps + 0.8 * sf : sf;
    m = m > 0.5 ? 0.45 + (m - 0.5) * 0.5 : m * 0.9;
    b += m;
    double w = er->p_size + (e.mal_stones[en] >= 2 ? e.mal_stones[en] - 1 : 0);
    if (sf < 0.07) w = 0.0;
    else if (sf < 0.17) w *= (sf - 0.07) * 10.0;
    w = std::min(w, 20.0);
    S += std::max(0.0, (1.0 - b) * w);
  }
  if (mal_face_sum(e, mal) < 4) S *= 1.4;
  // S = 10 leaves 0.67; beyond 18 the room stays at 0.4.
  return S <= 18 ? static_cast<float>(1.0 - 0.033 * S) : 0.4f;
}

// The enemy chains around the chain: 0 for none, else those next to it plus 1.
int dol_enemy_count(GoEngine& e, int dol) {
  e.found_count = 0;
  dol_side_enemy_cross(e, dol);
  const int first = e.found_count;
  dol_side_enemy_diag(e, dol);
  // Enemies found only by the diagonal query give 1, and two chains directly beside give 3.
  return e.found_count == 0 ? 0 : first + 1;
}

}  // namespace tavik
