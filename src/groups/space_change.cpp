#include "groups/eye_space.h"
#include "groups/small_dol_eyes.h"
#include "groups/space_change.h"

#include <algorithm>

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "groups/safety_parts.h"
#include "groups/threat.h"
#include "groups/weight_curves.h"
#include "tactics/hogu_points.h"

namespace tavik {
namespace {

// The group's safety from its own parts with eye space g in the place of its gung.
double parts_with_space(GoEngine& e, const MalRecord* m, double g) {
  return safety_from_parts(e, m->anti_value, m->ext_value, m->life_code, float(g), m->p);
}

// The eye-value plane of a colour.
FloatMap& eye_plane(GoEngine& e, int colour) { return colour == 1 ? e.eye_value_black : e.eye_value_white; }

// The share of a stone's strength beyond one half, doubled (0 below one half).
double strength_share(double f) { return f >= 0.5 ? 2 * (f - 0.5) : 0.0; }

// The eye gain of capturing the chain, adjusted by its status unless flag is 1.
int eye_gain_of(GoEngine& e, int d, int flag) {
  int a = 0, b = 0;
  return dol_eye_gain(e, d, &a, &b, flag);
}

}  // namespace

// The weight of a point's trial move value: 0.6 at none, 1 from 7 on.
double trial_move_value_weight(double tv) {
  if (tv <= 2) return tv * 0.1 + 0.6;
  if (tv <= 7) return (tv - 2) * 0.04 + 0.8;
  return 1.0;
}

// The group's safety as it would be with its eye space smaller by loss.
double mal_safety_after_space_loss(GoEngine& e, int mal, float loss) {
  const MalRecord* m = e.mal_ptr(mal);
  const double t0 = parts_with_space(e, m, m->eye_space);
  if (t0 < 0.01) return m->saf;
  const double left = m->eye_space - loss > 0 ? double(m->eye_space) - loss : 0.0;
  const double t1 = parts_with_space(e, m, left);
  double q = t1 < t0 ? m->p_saf * t1 / t0 : double(m->p_saf);
  if (q > m->p_saf) q = m->p_saf;
  const double drop = m->gung >= 65 ? 0.0 : m->p_saf - q;
  const double s = m->saf - drop;
  return s > 0 ? s : 0.0;
}

// The group's safety as it would be with its eye space larger by gain.
double mal_safety_after_space_gain(GoEngine& e, int mal, float gain) {
  const MalRecord* m = e.mal_ptr(mal);
  const double t0 = parts_with_space(e, m, m->eye_space);
  const double t1 = parts_with_space(e, m, double(m->eye_space) + gain);
  const double s = m->saf + (t1 > t0 ? t1 - t0 : 0.0);
  return s < 1.0 ? s : 1.0;
}

// What losing that much eye space costs the group (0..1).
double mal_space_loss_value(GoEngine& e, int mal, float loss) {
  const double d = weight_curve_44(e, e.mal_ptr(mal)->saf) -
                   weight_curve_44(e, float(mal_safety_after_space_loss(e, mal, loss)));
  return 5 * (d < 0.2 ? d : 0.2);
}

// What gaining that much eye space is worth to the group (0..1).
double mal_space_gain_value(GoEngine& e, int mal, float gain) {
  const double d = weight_curve_44(e, float(mal_safety_after_space_gain(e, mal, gain))) -
                   weight_curve_44(e, e.mal_ptr(mal)->saf);
  return 5 * (d < 0.2 ? d : 0.2);
}

// The value of (x,y) as eye space of the groups whose zone holds it.
double zone_point_mal_value(GoEngine& e, int colour, int x, int y, float own_gain, float enemy_loss) {
  const double r = trial_move_value_weight(e.trial_move_value[x][y]);
  double enemy = 0, own = 0;
  for (int m = 1; m <= e.malnumber && m < kMalInvalidFrom; ++m) {
    const MalRecord* g = e.mal_ptr(m);
    if (e.mal_stones[m] <= 0 || g->zone[x][y] != 2) continue;
    if (e.color_of_mal[m] != colour) {
      double v = g->life_grade == 1 ? 0.0 : mal_space_loss_value(e, m, enemy_loss);
      if (v > 0.5) v = 0.5;
      v *= strength_share(e.trial_strength[x][y]) * g->size;
      v *= g->sunsu_shared == 1 ? 0.75 * r : r;
      if (v > enemy) enemy = v;
    } else {
      double v = g->life_grade == 1 ? 0.0 : mal_space_gain_value(e, m, own_gain);
      if (v > 0.5) v = 0.5;
      v *= g->size;
      v *= g->husu_shared == 1 ? 0.75 * r : r;
      if (v > own) own = v;
    }
  }
  const double t = 0.8 * (enemy + own);
  return t <= 2 ? (1 - e.result_certainty) * t : t - 2 * e.result_certainty;
}

// What the group would lose if (x,y) and the points around it were taken from its eye space.
double point_mal_space_value(GoEngine& e, int mal, int x, int y) {
  const int colour = e.color_of_mal[mal];
  e.point_list.count = 0;
  add_point_square(e, x, y);
  const int c1 = e.point_list.count;
  add_faces_squares(e, x, y);
  const FloatMap& eye = eye_plane(e, colour);
  double loss = 0;
  for (int i = 1; i <= e.point_list.count; ++i)
    loss += (i <= c1 ? 1.0 : 0.7) * eye[e.point_list.x[i]][e.point_list.y[i]];

  // Enemy chains read with this group: the point may save or capture them.
  for (int d = 1; d <= e.dolnumber; ++d) {
    if (e.dol_read_mal[d] != mal || e.color_of_dol[d] != -colour || e.dol_stones[d] <= 0) continue;
    const int status = e.dol_status[d];
    if (status == 2) {
      const DolRecord* r = e.dol_ptr(d);
      for (int k = 1; k <= r->save_count && k < kDolMoveCap; ++k) {
        if (r->save_x[k] != x || r->save_y[k] != y) continue;
        const int g = eye_gain_of(e, d, 0);
        loss += g >= 2 ? 12 : g == 1 ? 6 : 0;
      }
    } else if (status == 0 || status == 1) {
      e.found_count = 0;
      side_dol_jump(e, e.color_of_dol[d], x, y);
      if (list_holds(e.found_list, e.found_count, d)) {
        const int g = eye_gain_of(e, d, 0);
        loss += g >= 2 ? 10 : g == 1 ? 5 : 0;
        break;
      }
    }
  }
  return mal_space_loss_value(e, mal, float(loss));
}

// The net eye-space change for the colour of the two trial stones on (x1,y1) and (x2,y2).
float local_mal_space_change(GoEngine& e, int colour, int x1, int y1, int x2, int y2) {
  // The squares around the two stones, marked 1 (first square) or 2 (second);
  // a point of both squares is valued once.
  int mark[21][21] = {};
  for (int x = x1 - 2; x <= x1 + 2; ++x)
    for (int y = y1 - 2; y <= y1 + 2; ++y)
      if (on_board(x, y)) mark[x][y] = 1;
  for (int x = x2 - 2; x <= x2 + 2; ++x)
    for (int y = y2 - 2; y <= y2 + 2; ++y)
      if (empty_point(e, x, y)) mark[x][y] = 2;

  // Every marked point lies in the box around the two squares: the scans
  // below visit the box alone, in the order of the whole board.
  const int lo_x = std::max(1, std::min(x1, x2) - 2), hi_x = std::min(19, std::max(x1, x2) + 2);
  const int lo_y = std::max(1, std::min(y1, y2) - 2), hi_y = std::min(19, std::max(y1, y2) + 2);

  int groups[kFoundCap], n = 0;
  e.found_count = 0;
  side_mal_jump_diag(e, 1, x1, y1);
  side_mal_jump_diag(e, -1, x1, y1);
  side_mal_jump_diag(e, 1, x2, y2);
  side_mal_jump_diag(e, -1, x2, y2);
  for (int i = 1; i <= e.found_count; ++i)
    if (e.found_list[i] >= 1 && e.found_list[i] <= e.real_malnumber) groups[++n] = e.found_list[i];
  FoundCopy found;
  copy_found(e, found);

  // New eye values of the colours of the groups around, only at the empty
  // marked points some group of that colour counts: its empty area points,
  // and the square of a stone of its colour. An occupied point is worth 0.
  // The board stays as it is while the points are valued: the diagonal
  // answers of the eye tests, shared by up to four points, are kept in a memo.
  const int stone1 = e.pan[x1][y1], stone2 = e.pan[x2][y2];
  float fresh[2][21][21] = {};
  DiagEyeMemo memo = {};
  for (int side = 0; side < 2; ++side) {
    const int c = side == 0 ? 1 : -1;
    bool any = false;
    for (int i = 1; i <= n && !any; ++i) any = e.color_of_mal[groups[i]] == c;
    if (!any) continue;
    for (int x = lo_x; x <= hi_x; ++x)
      for (int y = lo_y; y <= hi_y; ++y) {
        if (mark[x][y] == 0 || e.pan[x][y] != 0) continue;
        bool counts = (mark[x][y] == 1 && c == stone1) || (mark[x][y] == 2 && c == stone2);
        for (int i = 1; i <= n && !counts; ++i) {
          const int m = groups[i];
          counts = e.color_of_mal[m] == c && e.mal_ptr(m)->zone[x][y] == 2;
        }
        if (counts) fresh[side][x][y] = eye_point_value(e, x, y, c, memo);
      }
  }
  // The eye tests leave the found set as the group search left it.
  put_back_found(e, found);

  double sum = 0;
  for (int i = 1; i <= n; ++i) {
    const int m = groups[i];
    const MalRecord* g = e.mal_ptr(m);
    const int c = e.color_of_mal[m];
    const FloatMap& stored = eye_plane(e, c);
    const int side = c == 1 ? 0 : 1;
    double d = 0;
    for (int x = lo_x; x <= hi_x; ++x)
      for (int y = lo_y; y <= hi_y; ++y) {
        if (mark[x][y] == 0) continue;
        const bool counts = (g->zone[x][y] == 2 && e.pan[x][y] == 0) || (mark[x][y] == 1 && c == stone1) ||
                            (mark[x][y] == 2 && c == stone2);
        if (counts) d += fresh[side][x][y] - stored[x][y];
      }
    d -= stored[x1][y1] + stored[x2][y2];
    if (d > 1)
      d -= 1;
    else if (d < -1)
      d += 1;
    else
      continue;

    double v;
    if (d < 0) {
      double f = 1;
      if (c == -stone2)
        f = stone2 == e.cur_side ? e.trial_strength[x2][y2] : e.trial_strength_opp[x2][y2];
      else if (c == -stone1)
        f = stone1 == e.cur_side ? e.trial_strength[x1][y1] : e.trial_strength_opp[x1][y1];
      v = mal_space_loss_value(e, m, float(-d)) * g->size * strength_share(f);
    } else {
      v = mal_space_gain_value(e, m, float(d)) * g->size;
    }
    // Only a stone that stands in the group's zone caused the change.
    auto stone_in_zone = [&](int stone_colour) {
      return (stone1 == stone_colour && g->zone[x1][y1] == 2) || (stone2 == stone_colour && g->zone[x2][y2] == 2);
    };
    const bool favours_colour = (d > 0) == (c == colour);
    if (favours_colour && stone_in_zone(colour))
      sum += v;
    else if (!favours_colour && stone_in_zone(-colour))
      sum -= v;
  }
  return float(sum);
}

// What capturing the safe chain gives the weak enemy groups around it.
double dol_capture_stake(GoEngine& e, int dol, float weights[]) {
  if (e.dol_status[dol] != 4) return 0.0;
  // The chain is safe as it stands: its gain is read as if it were captured.
  const int g = eye_gain_of(e, dol, 1);
  double base = g >= 2 ? 10 : g == 1 ? 5 : 0;
  dol_side_enemy_mals_cross(e, dol);
  for (int i = 1; i <= e.found_count; ++i) base += e.mal_ptr(e.found_list[i])->eye_space;
  const double f = base > 20 ? 1.0 : base > 10 ? (base - 10) * 0.1 : 0.0;
  if (g <= 0) return 0.0;
  double sum = 0;
  for (int i = 1; i <= e.found_count; ++i) {
    const int m = e.found_list[i];
    const double s = e.mal_ptr(m)->saf;
    const double w = s > 0.8 ? 0 : s > 0.6 ? (0.8 - s) * 1.5 : s > 0.4 ? (0.6 - s) * 3.5 + 0.3 : 1.0;
    sum += w * weights[m] * (g == 1 ? 0.35 : 1.0);
  }
  return sum * f;
}

// out := the threat the chain's enemy and sharing neighbours add to its worth.
void dol_threat_values(GoEngine& e, int dol, float values[], float* out) {
  const int adjacent = count_dol_side_enemy_cross(e, dol);
  dol_side_enemy_jump(e, dol);
  int enemies[kFoundCap];
  const int n = e.found_count;
  for (int i = 1; i <= n; ++i) enemies[i] = e.found_list[i];

  // A chain of status 2 in atari: an enemy chain of status 0 next to its
  // liberty is no threat but a chain to take (or, itself in atari beside
  // strong stones, a liability).
  int lx = 0, ly = 0;
  const bool in_atari = e.dol_status[dol] == 2 && e.dol_face[dol] == 1;
  if (in_atari) get_one_face(e, dol, &lx, &ly);
  double sum1 = 0;
  for (int k = 1; k <= n; ++k) {
    const int other = enemies[k];
    float term = 0;
    threat_term(e, dol, other, values, &term);
    double t = term * 0.5 * (k <= adjacent ? 1.15 : 0.85) * 1.5;
    if (in_atari && lx != 0 && e.dol_status[other] == 0) {
      bool beside = false;
      each_neighbour(lx, ly, [&](int nx, int ny) { beside = beside || e.dol_pan[nx][ny] == other; });
      if (beside) t = (e.dol_face[other] == 1 && e.strong4_both[lx][ly] >= 2) ? -2.0 : 0.0;
    }
    sum1 += t;
  }

  dol_side_shared_face(e, dol);
  double sum2 = 0;
  for (int i = 1; i <= e.found_count; ++i) {
    const int f = e.found_list[i];
    const double v = values[f], s = e.dol_ptr(f)->safety;
    double t = s < 0.1 ? 0 : s < 0.4 ? v * 0.45 * (s - 0.1) * 3.3 : s <= 0.55 ? v * 0.45 : v * (1 - s);
    t *= (dol_link_at(e, dol, f) * 0.6 + 0.4) * 1.5;
    sum2 += t;
  }
  double total = sum1 + sum2;
  if (e.dol_status[dol] == 0)
    total *= 0.3;
  else if (e.dol_status[dol] == 1)
    total *= 0.6;
  *out = float(total);
  e.dol_value[dol] = float(total + values[dol]);
}

}  // namespace tavik
