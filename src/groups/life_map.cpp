/*
 * Turns the life state of the groups into point values on the move map. For each group with
 * stones, one pass scores its listed vital moves by attack flag and life grade, a second adds the
 * capturing-race read, and a third adds the empty points of its zone. Enemy groups are scored from
 * their sunsu lists and own groups from their husu lists, with trial stones put down and taken
 * back on the shared board. The zone pass reads back what the map already holds, so it has to come
 * last. A final sweep over the empty points raises those near weak own groups.
 */
#include "groups/life_map.h"

#include <algorithm>

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/trial.h"
#include "choice/candidates.h"
#include "choice/contact_factors.h"
#include "groups/mal_attack.h"
#include "groups/weight_curves.h"
#include "links/trial_link_rows.h"
#include "links/empty_cut.h"
#include "links/atari_status.h"
#include "links/link_row.h"
#include "tactics/hogu.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

// What the second-line rule found at a move: how often the edge factor
// applies and the slide point (0,0 when none).
struct SecondLine {
  // Ranges from 0 to 2, since a second-line point calls the direction test at most twice.
  int factors = 0;
  int sx = 0, sy = 0;
};

// The second-line rule of a move for the group of colour c.
SecondLine second_line(const GoEngine& e, const MalRecord* r, int c, int x, int y) {
  SecondLine s;
  // a is the point two steps along the line, p the point one step the other way, and t the
  // third-line point above the move. For a move at (2,10) the first call tests the zone at (2,12),
  // offers (2,9) as slide point and looks for an opponent stone at (3,10).
  auto direction = [&](int ax, int ay, int px, int py, int tx, int ty) {
    if (!on_board(ax, ay) || r->zone[ax][ay] != 0) return;
    // The slide point is kept even when the third-line point adds no factor. If both directions
    // qualify, the second one overwrites the first.
    s.sx = px, s.sy = py;
    if (on_board(tx, ty) && e.pan[tx][ty] == -c) ++s.factors;
  };
  if (x == 2 || x == 18) {
    const int tx = x == 2 ? 3 : 17;
    if (y < 18) direction(x, y + 2, x, y - 1, tx, y);
    if (y >= 3) direction(x, y - 2, x, y + 1, tx, y);
  }
  if (y == 2 || y == 18) {
    const int ty = y == 2 ? 3 : 17;
    if (x < 18) direction(x + 2, y, x - 1, y, x, ty);
    if (x >= 3) direction(x - 2, y, x + 1, y, x, ty);
  }
  return s;
}

// The strong-stone count of colour c on the 4 neighbours of (x,y).
int strong4(const GoEngine& e, int c, int x, int y) { return c == 1 ? e.strong4_black[x][y] : e.strong4_white[x][y]; }

// The edge factor f applied once per qualifying direction of the second-line rule.
double edge_factor(const SecondLine& s, double f) {
  // Two qualifying directions at 1.15 give 1.3225, and none leaves the value unchanged.
  double e = 1.0;
  for (int i = 0; i < s.factors; ++i) e *= f;
  return e;
}

// Whether colour c holds the point: 2 or more of its strong stones around and none of the other.
bool held_by(const GoEngine& e, int c, int x, int y) {
  // The board test must come first, because a slide point can fall off the board: a move at (2,1)
  // yields (2,0).
  return on_board(x, y) && strong4(e, c, x, y) >= 2 && strong4(e, -c, x, y) == 0;
}

// The slide test: 0 when no slide point passed, 1 when it passed, 2 when the
// move point is also held by the group's opponent.
int slide_test(const GoEngine& e, const SecondLine& s, int c, int x, int y) {
  if (s.sx == 0 || !held_by(e, c, s.sx, s.sy)) return 0;
  return held_by(e, -c, x, y) ? 2 : 1;
}

// Whether (x,y) is on the first line.
bool first_line(int x, int y) { return x == 1 || x == 19 || y == 1 || y == 19; }

// The first-line trial: 0.7 when the opponent's stone on the edge is caught
// after the group's answer beside it, else 1.0.
double first_line_trial(GoEngine& e, int c, int x, int y, bool need_status) {
  double f = 1.0;
  // Along the edge: up and down the column on a side edge, along the row otherwise.
  const int ax = x == 1 || x == 19 ? 0 : 1, ay = 1 - ax;
  // Both neighbours along the edge are tried independently, so a stone that is caught both ways
  // ends at 0.49.
  for (int sgn : {-1, 1}) {
    const int nx = x + sgn * ax, ny = y + sgn * ay;
    if (!on_board(nx, ny)) continue;
    const int x2 = x == 1 ? nx + 1 : x == 19 ? nx - 1 : nx;
    const int y2 = y == 1 ? ny + 1 : y == 19 ? ny - 1 : ny;
    // The answer point must be empty and have a stone of the group behind it on the second line.
    if (!on_board(x2, y2) || e.pan[x2][y2] != c || e.pan[nx][ny] != 0) continue;
    if (e.dol_face[e.dol_pan[x2][y2]] < 3) continue;
    // Exactly one strong stone, counted over both colours, may stand around the answer point.
    if (e.strong4_black[nx][ny] + e.strong4_white[nx][ny] != 1) continue;
    // Two nested trials: the opponent's stone in slot 26, then the group's answer in slot 27. They
    // are taken back in reverse order with the same slots, and the search has to run while both
    // stones stand.
    if (fmake_do(e, x, y, 1, -c, 26)) {
      if (fmake_do(e, nx, ny, 1, c, 27)) {
        const int d = e.dol_pan[x][y];
        // A trial stone that joined nothing is not searched. With need_status the joined chain
        // must also have a status above 1.
        if (d > 0 && e.dol_stones[d] >= 2 && (!need_status || e.dol_status[d] > 1)) {
          mark_related_dols(e, d);
          search_dol(e, d, c, 1, 0);
          if (e.search_result == -7) f *= 0.7;
        }
        recover(e, nx, ny, 27);
      }
      recover(e, x, y, 26);
    }
  }
  return f;
}

// The largest value in a vital-move list.
float list_max(const float values[], int n) {
  // Entries start at index 1. An empty list gives 0, which callers must allow for before dividing.
  float m = 0.0f;
  for (int k = 1; k <= n; ++k) m = std::max(m, values[k]);
  return m;
}

}  // namespace

// Fills the life and death values of every group into the map.
void make_mal_life_map(GoEngine& e, MoveMap map) {
  // The reads of one group take back every stone they try, so the race
  // scores of the groups stay the same from one group to the next.
  RaceScores scores;
  // One score cache serves the whole loop, which holds only while each pass leaves the stones as
  // it found them.
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m) {
    if (e.mal_stones[m] <= 0) continue;
    mal_state_values(e, m, map);
    read_mal_attack(e, m, map, 1.0f, &scores);
    mal_zone_life_values(e, m, map);
  }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      e.found_count = 0;
      side_mal_jump(e, e.cur_side, x, y);
      int best = 0;
      for (int i = 1; i <= e.found_count && i < kFoundCap; ++i) {
        const int g = e.found_list[i];
        if (!valid_mal(g) || e.mal_ptr(g)->eye_space <= 8) continue;
        // Keeps the group with the highest saf, the later one on a tie. The point is then dropped
        // unless even this strongest group is below 0.1, so a point beside one solid group gets
        // nothing here.
        if (best == 0 || e.mal_ptr(g)->saf >= e.mal_ptr(best)->saf) best = g;
      }
      if (best == 0 || e.mal_ptr(best)->saf >= 0.1f) continue;
      double v = std::min(100.0 * e.mal_ptr(best)->size, static_cast<double>(e.final_map2[x][y]));
      // Values above 1000 are squeezed to a third: 2500 becomes 1499, and 4000 comes to 1999,
      // which meets the flat 2000 used beyond it.
      if (v > 4000) v = 2000;
      else if (v > 1000) v = 1000 + (v - 1000) * 0.333;
      // Takes the larger value instead of adding, so this sweep does not stack on what the passes
      // above have written.
      map[x][y] = std::max(map[x][y], static_cast<int>(v));
    }
}

// Adds the values of the group's state into the map.
void mal_state_values(GoEngine& e, int mal, MoveMap map) {
  if (!valid_mal(mal) || e.mal_stones[mal] <= 0) return;
  const MalRecord* r = e.mal_ptr(mal);
  const bool own = e.color_of_mal[mal] == e.cur_side;
  // The values go to a cleared scratch map first, so moves of this group sum among themselves
  // before they are merged into the shared map.
  MoveMap scratch = {};
  const float f = r->attack_size;
  const int g = r->life_grade;
  if (r->attack_flag == 1) {
    if (own) own_mal_attack1_values(e, mal, f, 1.0f, scratch);
    else enemy_mal_attack1_values(e, mal, f, 1.0f, scratch);
  } else if (r->attack_flag == 2 && g >= 5 && g <= 7) {
    static constexpr float kill_factor[3] = {0.7f, 1.0f, 0.85f};
    static constexpr float save_factor[3] = {0.8f, 1.0f, 0.7f};
    if (own) own_mal_save_values(e, mal, f, g, save_factor[g - 5], scratch);
    else enemy_mal_kill_values(e, mal, f, g, kill_factor[g - 5], scratch);
  }
  add_value_map(e, map, scratch);
}

// Values the attack moves of an enemy group to watch.
void enemy_mal_attack1_values(GoEngine& e, int mal, float attack_size, float /*weight*/, MoveMap scratch) {
  if (!valid_mal(mal)) return;
  const MalRecord* r = e.mal_ptr(mal);
  const int c = e.color_of_mal[mal];
  // Index 0 of the list holds its length and the moves follow from 1. The cap keeps k inside the
  // arrays.
  const int n = std::min(r->sunsu_move_x[0], kVitalMoveCap - 1);
  const double curve = weight_curve_16(e, r->saf);
  for (int k = 1; k <= n; ++k) {
    const int x = r->sunsu_move_x[k], y = r->sunsu_move_y[k];
    if (!empty_point(e, x, y)) continue;
    const double s = r->sunsu_move_value[k];
    // Stays 0 when the trial stone cannot be placed, which makes the product below 0 unless the
    // slide rule replaces it.
    double L = 0.0;
    if (fmake_do(e, x, y, 1, -c, 47)) {
      L = dol_color(e, x, y, -c);
      recover(e, x, y, 47);
    }
    e.found_count = 0;
    side_mal_jump_diag(e, -c, x, y);
    if (e.found_count > 0) {
      float top = -1.0f;
      for (int i = 1; i <= e.found_count && i < kFoundCap; ++i) top = std::max(top, e.mal_ptr(e.found_list[i])->saf);
      // Support from nearby groups of the attacker counts in proportion to the strongest one: a
      // top saf of 0.1 leaves 0.4 of L.
      if (top < 0.25f) L *= top * 4.0;
    }
    // Bends L so that weak links lose more: 0.5 becomes 0.3, 0.75 becomes 0.65 and 1.0 stays 1.0.
    // Both branches meet at 0.5.
    L = L <= 0.5 ? 0.6 * L : 0.3 + 1.4 * (L - 0.5);
    double t = (contact_shape_factor(e, x, y) + 1.0) * L * s * 0.5;
    const SecondLine sl = second_line(e, r, c, x, y);
    t *= edge_factor(sl, 1.15);
    const int slide = slide_test(e, sl, c, x, y);
    // This replaces the value, so the link, shape and edge factors found above no longer count for
    // the move.
    if (slide == 2) t = 0.5;
    else if (slide == 1) t *= 1.2;
    if (first_line(x, y)) t *= 0.4 * first_line_trial(e, c, x, y, false);
    scratch[x][y] = static_cast<int>(scratch[x][y] + t * curve * attack_size * 100.0);
    e.point_mark[x][y] = 7;
  }
}

// Values the defence moves of an own group to watch.
void own_mal_attack1_values(GoEngine& e, int mal, float attack_size, float /*weight*/, MoveMap scratch) {
  if (!valid_mal(mal)) return;
  const MalRecord* r = e.mal_ptr(mal);
  const int c = e.color_of_mal[mal];
  const int n = std::min(r->husu_move_x[0], kVitalMoveCap - 1);
  const double curve = weight_curve_22(e, r->saf);
  for (int k = 1; k <= n; ++k) {
    const int x = r->husu_move_x[k], y = r->husu_move_y[k];
    if (!on_board(x, y)) continue;
    // Unlike the enemy version, no trial stone or link strength enters here: shape, list value and
    // edge rule decide.
    double t = (contact_shape_factor(e, x, y) + 1.0) * r->husu_move_value[k] * 0.5;
    const SecondLine sl = second_line(e, r, c, x, y);
    t *= edge_factor(sl, 1.15);
    if (first_line(x, y)) t *= 0.4;
    scratch[x][y] = static_cast<int>(scratch[x][y] + t * curve * attack_size * 100.0);
    e.point_mark[x][y] = 7;
  }
}

// Values the killing moves of an enemy group in danger.
void enemy_mal_kill_values(GoEngine& e, int mal, float attack_size, int /*grade*/, float factor, MoveMap scratch) {
  if (!valid_mal(mal)) return;
  const MalRecord* r = e.mal_ptr(mal);
  const int c = e.color_of_mal[mal];
  const int n = std::min(r->sunsu_move_x[0], kVitalMoveCap - 1);
  const double M = list_max(r->sunsu_move_value, n);
  for (int k = 1; k <= n; ++k) {
    const int x = r->sunsu_move_x[k], y = r->sunsu_move_y[k];
    if (!empty_point(e, x, y)) continue;
    const double s = r->sunsu_move_value[k];
    // The best entry gets 1.07 and one with half its value gets 1.0. Entries of 0.1 or less get 0,
    // unless the whole list is that low, in which case each gets 0.65. An entry above 0.1 implies
    // M above 0.1, so M is not zero in the division.
    double a = s > 0.1 ? 0.93 + 0.14 * s / M : (M < 0.1 ? 0.65 : 0.0);
    const SecondLine sl = second_line(e, r, c, x, y);
    const double edge = edge_factor(sl, 1.12);
    const int slide = slide_test(e, sl, c, x, y);
    if (slide == 2) a *= 0.5;
    else if (slide == 1) a *= edge * 1.2;
    double B = 0.0;
    if (fmake_do(e, x, y, 1, -c, 26)) {
      float row[kDolCap] = {};
      trial_stone_link_row(e, x, y, -c, row);
      const int own = e.dol_pan[x][y];
      for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
        if (e.dol_stones[d] <= 0 || e.color_of_dol[d] != -c || row[d] <= 0.4f) continue;
        const int g = e.mal_dol[d];
        // Support is the saf of the linked group, capped at 0.6, so the final support factor
        // cannot exceed 1.18.
        const double gs = valid_mal(g) && g > 0 ? std::min(0.6, static_cast<double>(e.mal_ptr(g)->saf)) : 0.0;
        double w;
        // The trial stone's own chain supports it only if the stone joined others; a lone stone
        // cannot vouch for itself.
        if (d == own) w = e.dol_stones[d] > 1 ? gs : 0.0;
        else w = gs * (row[d] <= 0.975f ? (row[d] - 0.4) * 1.25 + 0.16 : 1.0);
        B = std::max(B, w);
      }
      recover(e, x, y, 26);
    }
    const double support = 1.0 + 0.3 * B;
    if (first_line(x, y)) {
      e.found_count = 0;
      side_dol_diag(e, -c, x, y);
      // A first-line move with no attacking chain beside or diagonal to it loses a tenth, unless
      // it is the sole move of the list.
      if (e.found_count == 0 && n > 1) a *= 0.9;
      a *= first_line_trial(e, c, x, y, true);
    }
    scratch[x][y] = static_cast<int>(scratch[x][y] + a * support * attack_size * factor * 100.0);
    e.point_mark[x][y] = 1;
  }
}

// Values the saving moves of an own group in danger.
void own_mal_save_values(GoEngine& e, int mal, float attack_size, int grade, float factor, MoveMap scratch) {
  if (!valid_mal(mal)) return;
  const MalRecord* r = e.mal_ptr(mal);
  const int c = e.color_of_mal[mal];
  const int n = std::min(r->husu_move_x[0], kVitalMoveCap - 1);
  double ws[kVitalMoveCap] = {};
  double W = 0.0;
  // A first pass computes the weights, because the second one compares each move with the largest
  // weight W.
  for (int k = 1; k <= n; ++k) {
    const int x = r->husu_move_x[k], y = r->husu_move_y[k];
    double t = on_board(x, y) ? e.trial_move_value[x][y] : 0.0;
    // Trial values are flattened before use: 8 counts as 6, and from 10 upward the bonus stays at
    // 7, so a weight grows by at most 1.7 times.
    if (t > 10) t = 7;
    else if (t > 4) t = 4 + (t - 4) * 0.5;
    ws[k] = (t * 0.1 + 1) * r->husu_move_value[k];
    W = std::max(W, ws[k]);
  }
  for (int k = 1; k <= n; ++k) {
    const int x = r->husu_move_x[k], y = r->husu_move_y[k];
    if (!empty_point(e, x, y)) continue;
    const double w = ws[k];
    double a;
    if (w > 0.1) {
      const int g = grade >= 6 ? enemy_contact_grade(e, mal, x, y) : 0;
      // At grade 5 the best move gets 1.2, and at grade 6 it gets 1.15 before the contact bonus.
      // At grade 7 the weight no longer ranks the moves and contact with enemy chains alone
      // decides.
      if (grade == 5) a = 0.8 + 0.4 * (w + 1) / (W + 1);
      else if (grade == 6) a = (0.85 + 0.3 * (w + 1) / (W + 1)) * (g >= 2 ? 1.06 : g == 1 ? 1.03 : 1.0);
      else a = g >= 2 ? 1.1 : g == 1 ? 1.05 : 1.0;
    } else {
      a = W < 0.1 ? 0.5 : 0.0;
    }
    const SecondLine sl = second_line(e, r, c, x, y);
    const double edge = edge_factor(sl, 1.15);
    const int slide = slide_test(e, sl, c, x, y);
    // A move point held by the opponent keeps its value as it is; a plain slide gains 1.25 times
    // the edge factor.
    if (slide != 0 && grade >= 6) a *= slide == 2 ? 1.0 : edge * 1.25;
    // The stake grows by other chains of the same colour, outside this group, that the move would
    // also save. Status 3 adds 0.3 of the chain's value, status 2 adds 0.8 and status 1 adds 0.4
    // of its group's p_size.
    double stake = attack_size;
    for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
      if (e.dol_stones[d] <= 0 || e.color_of_dol[d] != c || e.mal_dol[d] == mal) continue;
      const int st = e.dol_status[d];
      if (st < 1 || st > 3) continue;
      const DolRecord* dr = e.dol_ptr(d);
      bool saves = false;
      for (int i = 1; i <= dr->save_count && i < kDolMoveCap; ++i) saves = saves || (dr->save_x[i] == x && dr->save_y[i] == y);
      if (!saves) continue;
      const int g = e.mal_dol[d];
      const double ps = valid_mal(g) ? e.mal_ptr(g)->p_size : 0.0;
      stake += st == 3 ? 0.3 * e.dol_value[d] : ps * (st == 2 ? 0.8 : 0.4);
    }
    if (save_move_short_liberty(e, x, y, mal)) stake *= 0.85;
    // Stacked bonuses are squeezed without a jump: 1.3 becomes 1.25, 1.4 becomes 1.3 and 1.6
    // becomes 1.36.
    if (a > 1.4) a = 1.3 + (a - 1.4) * 0.3;
    else if (a > 1.2) a = 1.2 + (a - 1.2) * 0.5;
    scratch[x][y] = static_cast<int>(scratch[x][y] + a * stake * factor * 100.0);
    e.point_mark[x][y] = 1;
  }
}

// Adds the values of the empty points of the group's zone.
void mal_zone_life_values(GoEngine& e, int mal, MoveMap map) {
  if (!valid_mal(mal) || e.mal_stones[mal] <= 0) return;
  const MalRecord* r = e.mal_ptr(mal);
  const int c = e.color_of_mal[mal];
  const double ext = r->ext_value, s = r->saf;
  double g = r->gung;
  // With almost no ext_value the room is cut by up to 10: at 0.005 it loses 5, at 0 the full 10.
  if (ext < 0.01) g = std::max(0.0, g - (0.01 - ext) * 1000);
  // Little room gives a low start that ext_value lifts: room 4 gives 0.5, and an ext_value of 0.05
  // raises that to 0.675.
  double a = g <= 8 ? g * 0.125 : 1.0;
  a = ext <= 0.1 ? a + (1 - a) * ext * 7 : a + (1 - a) * 0.7;
  const double cw = r->size_weight <= 50 ? r->size_weight * 0.006 : 0.3;
  // b fades from 1 to 0 over the last 0.05 below cw. With size_weight 20, cw is 0.12, so an
  // ext_value of 0.1 gives 0.4. The next two lines set a floor for values under 0.1, however small
  // cw is.
  double b = ext > cw ? 0.0 : ext <= cw - 0.05 ? 1.0 : (cw - ext) * 20;
  if (ext < 0.05) b = 1.0;
  else if (ext < 0.1) b = std::max(b, (0.1 - ext) * 20);
  double w = std::clamp(a * b, 0.0, 1.0);
  // The weight peaks for saf from 0.03 to 0.1. It falls to half at 0.3 and to 0.4 at 0, where
  // little can be changed by a zone move.
  if (s > 0.5) w = 0.0;
  else if (s > 0.1) w *= (0.5 - s) * 2.5;
  else if (s < 0.03) w *= (s + 0.02) * 20;
  if (w == 0.0) return;
  const bool enemy = c != e.cur_side;
  const double size = r->attack_size;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (r->zone[x][y] != 2) continue;
      int k = 0;
      each_empty_neighbour(e, x, y, [&](int nx, int ny) { k += is_hogu_point(e, c, nx, ny) ? 1 : 0; });
      // The point must have an empty neighbour that is a tiger's-mouth point for the group. On the
      // first line a single one also needs a counted square around the point.
      if (k == 0 || (k == 1 && first_line(x, y) && count_safe_square3(e, x, y, c) == 0)) continue;
      e.found_count = 0;
      side_dol_cross(e, -c, x, y);
      const int cross = e.found_count;
      int nn = 0;
      bool weak = false;
      // Chains in direct contact come first in the list, and the diagonal search below appends to
      // it. The saved count keeps the two kinds apart.
      for (int i = 1; i <= cross; ++i) {
        if (e.dol_face[e.found_list[i]] < 3) weak = true;
        else nn += 2;
      }
      side_dol_diag(e, -c, x, y);
      for (int i = cross + 1; i <= e.found_count && i < kFoundCap; ++i)
        if (e.dol_face[e.found_list[i]] >= 2) nn += 1;
      // Opponent presence lowers the value step by step down to 0 at a count of 4, but two
      // tiger's-mouth neighbours override that with 1.2.
      double p = k >= 2 ? 1.2 : nn == 0 ? 1.0 : nn == 1 ? (weak ? 1.0 : 0.8) : nn == 2 ? 0.6 : nn == 3 ? 0.3 : 0.0;
      p *= w;
      const double grid = r->point_value_grid[x][y];
      if (grid <= 0) p *= 0.3;
      else if (grid <= 1) p *= 0.5;
      else if (grid <= 2) p *= 0.7;
      // A group without attack size gives nothing to share.
      const double rr = size != 0.0 ? map[x][y] * 0.01 / size : 1.0;
      const double edge = (x == 1 || x == 19 ? 0.8 : 1.0) * (y == 1 || y == 19 ? 0.8 : 1.0);
      double add;
      if (enemy) {
        const double ts = e.trial_strength[x][y];
        // A trial strength below 0.7 adds nothing for an enemy group, 0.8 counts half and 0.9 or
        // more counts in full.
        const double h = ts < 0.7 ? 0.0 : ts < 0.9 ? (ts - 0.7) * 5 : 1.0;
        add = (rr <= 0.6 ? (0.6 - rr) * 0.33 + 0.15 : 0.15) * h * edge * p * size * 100;
      } else {
        const int cg = enemy_contact_grade(e, mal, x, y);
        const double u = (rr <= 0.6 ? (0.6 - rr) * 0.5 + 0.15 : 0.15) * edge * (cg >= 2 ? 0.85 : cg == 1 ? 0.8 : 0.7);
        add = u * p * size * 100;
      }
      map[x][y] = static_cast<int>(map[x][y] + add);
    }
}

// Whether a stone of the group's colour at (x,y) leaves a two-liberty chain beside a tiger's mouth short of liberties.
bool save_move_short_liberty(GoEngine& e, int x, int y, int mal) {
  if (!valid_mal(mal)) return false;
  const int c = e.color_of_mal[mal];
  if (!fmake_do(e, x, y, 1, c, 26)) return false;
  bool found = false;
  const int order[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
  for (const auto& o : order) {
    // Once found is set the loop merely runs out, so that control still reaches the recover call
    // and the trial stone is removed.
    const int nx = x + o[0], ny = y + o[1];
    if (found || !empty_point(e, nx, ny) || !is_hogu_edge(e, c, nx, ny)) continue;
    e.found_count = 0;
    side_dol_cross(e, c, nx, ny);
    // The chain numbers are copied because found_list is shared with the board helpers called in
    // the loop.
    int list[kFoundCap];
    const int n = std::min(e.found_count, kFoundCap - 1);
    for (int i = 1; i <= n; ++i) list[i] = e.found_list[i];
    for (int i = 1; i <= n && !found; ++i) {
      const int d = list[i];
      if (e.dol_face[d] != 2 || e.dol_dansu[d][0] != 0) continue;
      if (find_dol_free_side_point(e, d, 2) != 2) continue;
      // The chain has exactly two liberties; this picks the one that is not the tiger's-mouth
      // point.
      const bool first_is_nb = e.point_list.x[1] == nx && e.point_list.y[1] == ny;
      const int px = first_is_nb ? e.point_list.x[2] : e.point_list.x[1];
      const int py = first_is_nb ? e.point_list.y[2] : e.point_list.y[1];
      if (is_hogu_edge(e, c, px, py)) continue;
      const int own = count_colour_cross(e, px, py, c) + (first_line(px, py) ? 1 : 0);
      // The other liberty counts as short when an opponent stone touches it, or when own stones
      // and the board edge close fewer than three of its sides.
      if (count_colour_cross(e, px, py, -c) != 0 || own < 3) found = true;
    }
  }
  recover(e, x, y, 26);
  return found;
}

// How closely enemy chains of the group press on (x,y): 3 in contact, 2 one
// diagonal step through an empty point, 1 a jump away (status 2 or more), else 0.
int enemy_contact_grade(GoEngine& e, int mal, int x, int y) {
  if (!valid_mal(mal) || !on_board(x, y)) return 0;
  const int enemy = -e.color_of_mal[mal];
  e.found_count = 0;
  int grade = 3, from = 1;
  // Each search appends to the same list. Moving from past the checked entries lets every ring be
  // judged by its own new chains.
  auto strong_found = [&]() {
    for (int i = from; i <= e.found_count && i < kFoundCap; ++i)
      if (e.dol_status[e.found_list[i]] >= 2) return true;
    from = e.found_count + 1;
    return false;
  };
  side_dol_cross(e, enemy, x, y);
  if (strong_found()) return grade;
  side_dol_diag(e, enemy, x, y);
  if (strong_found()) return 2;
  side_dol_jump(e, enemy, x, y);
  if (strong_found()) return 1;
  return 0;
}

}  // namespace tavik
