#include "groups/gung.h"

#include <algorithm>

#include "board/points.h"
#include "board/queries.h"
#include "groups/life_by_eyes.h"
#include "groups/safety_parts.h"
#include "groups/point_values.h"

namespace tavik {

namespace {

// Whether the group reaches the neighbour (nx,ny) of the edge point (x,y) on its own side.
bool side_check_passes(GoEngine& e, int mal, int c, int x, int y, int nx, int ny) {
  e.found_count = 0;
  side_mal_cross(e, c, x, y);
  side_mal_diag(e, c, nx, ny);
  return e.found_count > 0 && list_holds(e.found_list, std::min(e.found_count, kFoundCap - 1), mal);
}

// Whether the extension point (x,y) near an edge leaves the group an open side.
bool edge_point_open(GoEngine& e, int mal, int c, int x, int y) {
  if (x == 2 || x == 3 || x == 17 || x == 18) {
    if (y >= 3 && !side_check_passes(e, mal, c, x, y, x, y - 1)) return true;
    if (y <= 17 && !side_check_passes(e, mal, c, x, y, x, y + 1)) return true;
  }
  if (y == 2 || y == 3 || y == 17 || y == 18) {
    if (x >= 3 && !side_check_passes(e, mal, c, x, y, x - 1, y)) return true;
    if (x <= 17 && !side_check_passes(e, mal, c, x, y, x + 1, y)) return true;
  }
  return false;
}

// Whether the extension point k of the group is an open way out: a valued
// centre point, or an edge point whose side the group does not hold.
bool open_extension(GoEngine& e, int mal, int k) {
  const MalRecord* r = e.mal_ptr(mal);
  const int x = r->ext_point_x[k], y = r->ext_point_y[k];
  if (!on_board(x, y)) return false;
  if (x >= 4 && x <= 16 && y >= 4 && y <= 16) return r->ext_point_value[k] > 0.055;
  if (x == 1 || x == 19 || y == 1 || y == 19) return false;
  return edge_point_open(e, mal, e.color_of_mal[mal], x, y);
}

// The shaping of a vital-move value.
float shape_vital(double t) {
  if (t <= 1) return static_cast<float>(0.7 * t);
  if (t <= 1.5) return static_cast<float>(0.7 + 0.4 * (t - 1));
  if (t <= 2) return static_cast<float>(0.9 + 0.2 * (t - 1.5));
  return 1.0f;
}

// The worth threshold of the large-worth test by size and level.
double worth_threshold(float size, int level) {
  const bool high = level >= 4;
  if (size > 40) return high ? 38 : 34;
  if (size > 30) return high ? 36.5 : 33;
  if (size > 23) return high ? 35 : 32;
  if (size > 16) return high ? 33 : 31;
  return high ? 31 : 29;
}

// The large worth of a group that passed the worth test.
float large_worth(float es, float ext, int eye_class) {
  if (eye_class >= 6) return 70.0f;
  const int row = ext < 0.01 ? 0 : ext < 0.02 ? 1 : ext < 0.03 ? 2 : 3;
  if (eye_class == 5) {
    static constexpr float add5[4] = {30, 30, 27, 25};
    return es + add5[row];
  }
  if (eye_class == 4) {
    static constexpr float add4[4] = {24, 23, 30, 28};
    return row < 2 ? es + add4[row] : es * 0.6f + add4[row];
  }
  static constexpr float add[4] = {16, 14, 25, 24};
  return row < 2 ? es + add[row] : es * 0.5f + add[row];
}

}  // namespace

// Sets the worth of the group and answers its attack flag 0, 1 or 2.
int eval_mal_gung(GoEngine& e, int mal) {
  if (!valid_mal(mal) || e.mal_stones[mal] <= 0) return 0;
  MalRecord* r = e.mal_ptr(mal);
  const float es = r->eye_space, ext = r->ext_value;
  const int lc = r->life_code;
  float g;
  if (ext > 0.07) {
    const int cls = r->eye_class;
    const int b = cls >= 6 ? 13 : cls == 5 ? 10 : cls == 4 ? 7 : cls == 3 ? 4 : cls == 2 ? 2 : cls == 1 ? 1 : 0;
    const double t = e.eye_cell_count < 4.5 ? 0.0 : std::min(10.0, e.eye_cell_count - 4.0);
    g = es + static_cast<float>(std::max(static_cast<double>(b), t));
  } else {
    g = lc >= 6 ? es + 12 : lc == 5 ? es + 9 : lc == 4 ? es + 6 : lc == 3 ? es + 3 : lc == 2 ? es + 1 : es;
  }
  if (e.level <= 2 && ext < 0.01) {
    if (lc >= 4) g += 10;
    else if (lc <= 2) g = g < 18 ? g * 0.5f : 9.0f;
  }
  r->gung = g;
  if (ext > 0.06) return 0;
  const bool to_move = e.color_of_mal[mal] == e.cur_side;
  if (!(g >= (to_move ? 7 : 9) && e.mal_stones[mal] >= 3)) {
    if (e.mal_stones[mal] <= 2) r->gung = g * 0.6f;
    return 0;
  }
  if (lc >= 4 || (lc == 3 && r->p_size > 40 && r->face_sum >= 20)) {
    const double v = static_cast<double>(g) + 100.0 * r->p;
    if (v >= worth_threshold(r->size, e.level)) {
      r->gung = large_worth(es, ext, r->eye_class);
      return 0;
    }
  }
  const int n = std::min(r->ext_point_x[0], kExtPointCap - 1);
  for (int k = 1; k <= n; ++k)
    if (open_extension(e, mal, k)) return 1;
  return 2;
}

// The worth g pulled toward 17 by the stability f.
float gung_toward_17(float g, double f) {
  if (g >= 17) return static_cast<float>(17 + (g - 17) * f);
  return static_cast<float>(17 - (17 - g) * std::max(f, 0.5));
}

// Rewrites the vital-move lists, then pulls the worth toward 17 by the group's stability.
void adjust_mal_gung(GoEngine& e, int mal) {
  if (!valid_mal(mal)) return;
  eval_mal_attack_moves(e, mal);
  MalRecord* r = e.mal_ptr(mal);
  r->gung = gung_toward_17(r->gung, mal_stability(e, mal));
}

// Rewrites the group's husu and sunsu move lists from its extension and anti points.
void eval_mal_attack_moves(GoEngine& e, int mal) {
  if (!valid_mal(mal) || e.mal_stones[mal] <= 0) return;
  MalRecord* r = e.mal_ptr(mal);
  const int c = e.color_of_mal[mal];
  int cx[kVitalMoveCap], cy[kVitalMoveCap];
  float cv[kVitalMoveCap];
  int count = 0;
  const int n = std::min(r->ext_point_x[0], kExtPointCap - 1);
  for (int k = 1; k <= n && count < kVitalMoveCap - 1; ++k) {
    if (!open_extension(e, mal, k)) continue;
    const int x = r->ext_point_x[k], y = r->ext_point_y[k];
    bool seen = false;
    for (int i = 1; i <= count; ++i) seen = seen || (cx[i] == x && cy[i] == y);
    if (seen) continue;
    ++count;
    cx[count] = x, cy[count] = y, cv[count] = r->ext_point_value[k];
  }
  e.point_word1 = 0;
  e.eye_read_mode = 0;
  mal_life_by_eyes(e, mal);
  bool husu_strong = false;
  for (int i = 1; i <= count; ++i) {
    double v = dkhjrsa(e, mal, cx[i], cy[i], c);
    if (v <= 0.9 && count_safe_square3(e, cx[i], cy[i], -c) < 3) {
      e.found_count = 0;
      side_mal_jump_diag(e, -c, cx[i], cy[i]);
      if (e.found_count >= 2) v = 1;
    }
    const float t = shape_vital((v >= 1 ? cv[i] * (v + 1) * 0.5 : 0.0) * 6);
    r->husu_move_x[i] = cx[i], r->husu_move_y[i] = cy[i], r->husu_move_value[i] = t;
    if (t > 0.5) husu_strong = true;
  }
  r->husu_move_x[0] = count;
  double e0 = r->ext_value;
  if (r->gung > 25) e0 += (r->gung - 25) * 0.004;
  const double h = 0.5 - 5 * e0;
  int sc = 0;
  bool sunsu_strong = false;
  const int na = std::min(r->anti_point_x[0], kExtPointCap - 1);
  if (na >= 1) {
    const double first_ext = n >= 1 ? r->ext_point_value[1] : 0.0;
    const double base = r->anti_point_value[1] * first_ext;
    for (int k = 1; k <= na && sc < kVitalMoveCap - 1; ++k) {
      const int x = r->anti_point_x[k], y = r->anti_point_y[k];
      if (!on_board(x, y) || x == 1 || x == 19 || y == 1 || y == 19) continue;
      // An anti point of no value takes no share of the base.
      double v = r->anti_point_value[k] != 0.0f ? base / r->anti_point_value[k] * 0.8 : 0.0;
      const int strong = e.cur_side == 1 ? e.strong8_black[x][y] : e.strong8_white[x][y];
      if (strong == 0) v *= 0.8;
      const float gg = r->gung;
      if (!(v > 0.055 || (v > 0.04 && gg > 24) || (v > 0.03 && gg > 27) || (v > 0.022 && gg > 30) ||
            (v > 0.018 && gg > 34)))
        continue;
      bool orth = false, diag = false;
      each_neighbour(x, y, [&](int nx, int ny) { orth = orth || (on_board(nx, ny) && e.mal_pan[nx][ny] == mal && e.pan[nx][ny] == c); });
      for (int dx : {-1, 1})
        for (int dy : {-1, 1})
          diag = diag || (on_board(x + dx, y + dy) && e.mal_pan[x + dx][y + dy] == mal && e.pan[x + dx][y + dy] == c);
      v *= orth ? 1.5 : diag ? 1.2 : 1.0;
      const int rr = eye_point_trial_value(e, mal, x, y, -c);
      const float t = shape_vital((rr < 0 ? 0.0 : v * (rr > 0 ? rr + 1 : 1) * 0.5) * 6);
      ++sc;
      r->sunsu_move_x[sc] = x, r->sunsu_move_y[sc] = y, r->sunsu_move_value[sc] = t;
      if (t > h) sunsu_strong = true;
    }
  }
  r->sunsu_move_x[0] = sc;
  if (c != e.cur_side) {
    if (!sunsu_strong) r->attack_flag = e0 < 0.04 ? 2 : 0;
  } else if (!husu_strong) {
    r->attack_flag = 2;
  }
}

// Clears an attack flag of 2 when a linked friendly group with room to extend supports the group.
void clear_attack_flag_by_neighbours(GoEngine& e, int mal) {
  if (!valid_mal(mal)) return;
  MalRecord* r = e.mal_ptr(mal);
  for (int j = 1; j <= e.malnumber && j < kMalCap && r->attack_flag == 2; ++j) {
    if (j == mal || e.mal_stones[j] <= 0 || e.color_of_mal[j] != e.color_of_mal[mal]) continue;
    const double l = e.mal_ptr(j)->mal_link[mal];
    if (l <= 0.3) continue;
    const double w = l <= 0.5 ? l * 0.6 : (l - 0.5) * 1.4 + 0.3;
    if (w * e.mal_ptr(j)->ext_value > 0.07) r->attack_flag = 0;
  }
}

// Marks the flagged groups whose vital moves also kill or save weak chains.
void mark_mal_attack_moves(GoEngine& e) {
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m) e.mal_ptr(m)->husu_shared = e.mal_ptr(m)->sunsu_shared = 0;
  int weak[kDolCap];
  int nw = 0;
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d)
    if (e.dol_stones[d] > 0 && e.dol_status[d] >= 1 && e.dol_status[d] <= 3) weak[++nw] = d;
  auto listed = [](int n, const int xs[], const int ys[], int x, int y) {
    for (int k = 1; k <= n && k < kDolMoveCap; ++k)
      if (xs[k] == x && ys[k] == y) return true;
    return false;
  };
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m) {
    MalRecord* r = e.mal_ptr(m);
    if (e.mal_stones[m] <= 0 || r->attack_flag != 2) continue;
    const int c = e.color_of_mal[m];
    for (int k = 1; k <= r->husu_move_x[0] && k < kVitalMoveCap && !r->husu_shared; ++k)
      for (int i = 1; i <= nw && !r->husu_shared; ++i) {
        const int d = weak[i];
        const DolRecord* dr = e.dol_ptr(d);
        const int x = r->husu_move_x[k], y = r->husu_move_y[k];
        if (e.color_of_dol[d] != c) {
          const int dm = e.mal_dol[d];
          if (valid_mal(dm) && e.mal_ptr(dm)->saf > 0.1 && listed(dr->kill_count, dr->kill_x, dr->kill_y, x, y))
            r->husu_shared = 1;
        } else if (listed(dr->save_count, dr->save_x, dr->save_y, x, y)) {
          r->husu_shared = 1;
        }
      }
    for (int k = 1; k <= r->sunsu_move_x[0] && k < kVitalMoveCap && !r->sunsu_shared; ++k)
      for (int i = 1; i <= nw && !r->sunsu_shared; ++i) {
        const int d = weak[i];
        const DolRecord* dr = e.dol_ptr(d);
        const int x = r->sunsu_move_x[k], y = r->sunsu_move_y[k];
        const bool hit = e.color_of_dol[d] == c ? listed(dr->kill_count, dr->kill_x, dr->kill_y, x, y)
                                                 : listed(dr->save_count, dr->save_x, dr->save_y, x, y);
        if (hit) r->sunsu_shared = 1;
      }
  }
}

// The pass between the link safety and the final safety pass; it does nothing.
void empty_mal_pass(GoEngine& /*e*/) {}

}  // namespace tavik
