/*
 * Estimates in points how much eye space a group has, and how much of it hangs on capturing weak
 * enemy chains nearby. Each empty point gets an influence value from force_map, corrected near the
 * edge and multiplied by its walls after the eye test; the group total adds corner terms and
 * capture gains. The trial at the end puts an enemy stone on a vital point, adjusts chain statuses
 * and force around it, runs the same total again and undoes the changes in a fixed order. Results
 * travel through shared engine fields such as found_list, eye_dol_list, the atari points and
 * eye_weight_map, so a later run overwrites what an earlier one left.
 */
#include "groups/eye_space.h"
#include "groups/eye_helpers.h"

#include "board/board.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/atari_points.h"
#include "groups/eye_regions.h"
#include "groups/small_dol_eyes.h"
#include "links/empty_cut.h"
#include "links/atari_status.h"
#include "links/life_value.h"
#include "tactics/hogu_points.h"
#include "tactics/search_weights.h"
#include "tactics/search_entry.h"
#include "territory/force.h"

namespace tavik {

namespace {

// The influence base value of a point for colour c.
double influence_base(const GoEngine& e, int x, int y, int c) {
  // The map is signed, high values favouring colour 1 and low ones the other colour. With f = 0.2,
  // colour 1 gets (0.2 + 0.3) * 0.6 = 0.3 and the opponent (0.3 - 0.2) * 0.6 = 0.06, so a
  // contested point counts a little for both.
  const double f = e.force_map[x][y];
  if (c == 1) {
    if (f > 0.5) return f;
    if (f > -0.3) return (f + 0.3) * 0.6;
    return 0.0;
  }
  if (f < -0.5) return -f;
  if (f < 0.3) return (0.3 - f) * 0.6;
  return 0.0;
}

// The base value corrected on the first two lines.
double line_corrected(double v, int x, int y) {
  // The two branches meet at v = 0.3, where both give 0.6. Small values are doubled, 1.0 stays at
  // about 1.0, and larger ones shrink: 2.0 becomes about 1.57.
  if (x <= 2 || x >= 18 || y <= 2 || y >= 18) return v > 0.3 ? (v - 0.3) * 0.57 + 0.6 : 2.0 * v;
  return v;
}

// The multiplier by the number of walls, halved for a doubtful eye.
double wall_multiplier(int n, bool doubtful) {
  double m;
  switch (n) {
    case 1: m = 2.0; break;
    case 2: m = 4.0; break;
    case 3: m = 8.0; break;
    case 4: m = 12.0; break;
    // A point without walls returns here, before the halving, so a doubtful eye test does not
    // lower it further.
    default: return 0.65;
  }
  return doubtful ? m / 2.0 : m;
}

int strong8_of(const GoEngine& e, int colour, int x, int y) {
  return colour == 1 ? e.strong8_black[x][y] : e.strong8_white[x][y];
}

// The 3-3 and corner terms of the group's eye space.
double corner_terms(const GoEngine& e, int mal) {
  const int c = e.color_of_mal[mal];
  const MalRecord* r = e.mal_ptr(mal);
  double sum = 0.0;
  // The bonus shrinks as own strong stones crowd the point: with one beside a 3-3 point it is 2 *
  // (4 - 1) = 6, with four or more nothing. The limit n <= 3 keeps the term from turning negative.
  auto point_bonus = [&](int x, int y, int factor) {
    const int n = strong8_of(e, c, x, y);
    if (strong8_of(e, -c, x, y) == 0 && e.pan[x][y] != -c && n <= 3) sum += factor * (4 - n);
  };
  const int p33[4][2] = {{3, 3}, {3, 17}, {17, 3}, {17, 17}};
  const int p22[4][2] = {{2, 2}, {18, 2}, {2, 18}, {18, 18}};
  bool seen = false;
  for (const auto& p : p33)
    if (r->zone[p[0]][p[1]] == 2) {
      point_bonus(p[0], p[1], 2);
      // Set even when the bonus came to zero: a 3-3 point in the area rules out the 2-2 points,
      // and at most one such point is rewarded.
      seen = true;
      break;
    }
  if (!seen)
    for (const auto& p : p22)
      if (r->zone[p[0]][p[1]] == 2) {
        point_bonus(p[0], p[1], 1);
        break;
      }
  // The corners: the 2-2 point, its two first-line neighbours and the 3-3 point.
  const int corners[4][8] = {{2, 2, 2, 1, 1, 2, 3, 3},
                             {18, 2, 18, 1, 19, 2, 17, 3},
                             {2, 18, 1, 18, 2, 19, 3, 17},
                             {18, 18, 19, 18, 18, 19, 17, 17}};
  for (const auto& k : corners) {
    // Each corner is judged on its own, so several can add 7. The group must reach the 2-2 point
    // but neither first-line neighbour, and no strong enemy stone may be near the 2-2 or 3-3
    // point.
    if (r->zone[k[0]][k[1]] != 0 && r->zone[k[2]][k[3]] == 0 && r->zone[k[4]][k[5]] == 0 &&
        strong8_of(e, -c, k[0], k[1]) == 0 && strong8_of(e, -c, k[6], k[7]) == 0)
      sum += 7.0;
  }
  return sum;
}

}  // namespace

namespace {

// The eye-space value of the empty point (x,y) for colour c, whose eye test gave test.
double eye_point_value_of_test(GoEngine& e, int x, int y, int c, int test) {
  if (test == kEyeFalse || enemy_beside(e, x, y, c)) return 0.0;
  int n = edge_count(x, y);
  bool weak = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (!on_board(nx, ny) || e.pan[nx][ny] != c) return;
    ++n;
    if (libs_at(e, nx, ny) <= 2) weak = true;
  });
  double v = line_corrected(influence_base(e, x, y, c), x, y);
  // With three or four walls a minimum replaces the discount for low influence. At v = 0.4, three
  // walls give 0.7 * 8 = 5.6, or 2.8 when doubtful, while two sound walls give 0.4 * 0.85 * 4 =
  // 1.36.
  if (n == 4)
    v = v > 0.9 ? v : 0.9;
  else if (n == 3)
    v = v > 0.7 ? v : 0.7;
  else
    v *= weak ? 0.65 : 0.85;
  return v * wall_multiplier(n, test == kEyeDoubtful);
}

}  // namespace

// The eye-space value of the empty point (x,y) for colour.
double eye_point_value(GoEngine& e, int x, int y, int c) {
  if (!on_board(x, y) || e.pan[x][y] != 0) return 0.0;
  int test;
  {
    // The guard lives only inside this block, so the caller's read mode is back before the value
    // is worked out.
    const EyeReadModeZero plain(e);
    test = diag_eye_test(e, x, y, c);
  }
  return eye_point_value_of_test(e, x, y, c, test);
}

// eye_point_value with the diagonal answers of its eye test kept in the memo.
// A point beside an enemy stone is worth nothing whatever its eye test says,
// so the test is not asked there: in read mode 0 it leaves nothing but the
// found set, which no caller of this form reads before setting it again.
double eye_point_value(GoEngine& e, int x, int y, int c, DiagEyeMemo& memo) {
  if (!on_board(x, y) || e.pan[x][y] != 0 || enemy_beside(e, x, y, c)) return 0.0;
  return eye_point_value_of_test(e, x, y, c, diag_eye_test(e, x, y, c, memo));
}

// The eye-space value of (x,y) as seen by the group.
double mal_eye_point_value(GoEngine& e, int x, int y, int mal) {
  const int c = e.color_of_mal[mal];
  bool atari_wall = false;
  // Each record holds a pair of points. A cell beside the first, or on the second, is worth
  // nothing; a cell beside the second gains one wall. The loop goes on after finding a wall
  // because a later record can still zero the cell.
  for (int k = 1; k <= e.atari_point_count; ++k) {
    if (orthogonal_neighbours(x, y, e.atari_x1[k], e.atari_y1[k])) return 0.0;
    if (x == e.atari_x2[k] && y == e.atari_y2[k]) return 0.0;
    if (orthogonal_neighbours(x, y, e.atari_x2[k], e.atari_y2[k])) atari_wall = true;
  }
  // A point beside an enemy stone is worth nothing whatever its eye test says;
  // the test is not asked there (it leaves only the found set and the lone
  // stone mark, which are set again before they are read).
  if (!on_board(x, y) || e.pan[x][y] != 0 || enemy_beside(e, x, y, c)) return 0.0;
  const int test = diag_eye_test(e, x, y, c);
  if (test == kEyeFalse) return 0.0;
  int n = 0;
  bool weak = false, ours = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (!on_board(nx, ny) || e.pan[nx][ny] != c) return;
    ++n;
    if (libs_at(e, nx, ny) <= 2) weak = true;
    if (e.mal_pan[nx][ny] == mal) ours = true;
  });
  // Own stones that all belong to other groups do not make this group's eye: the count falls to 0,
  // dropping the edge and the atari wall too. A point with no own stone beside it keeps its edge
  // sides.
  const bool isolated = n >= 1 && !ours;
  if (atari_wall) ++n;
  n = isolated ? 0 : n + edge_count(x, y);
  double v = line_corrected(influence_base(e, x, y, c), x, y);
  // The read mode sets how strict the discount is for up to two walls. For v = 0.6 and two sound
  // walls the result is 2.4 in mode 1, 2.04 in mode 0 and 1.56 in mode 2.
  if (e.eye_read_mode == 1) {
    if (n <= 2 && weak) v *= 0.85;
  } else if (e.eye_read_mode == 2) {
    if (n <= 2) v *= weak ? 0.45 : 0.65;
  } else if (n <= 2) {
    v *= weak ? 0.65 : 0.85;
  }
  if (n == 4) v = v > 0.9 ? v : 0.9;
  if (n == 3) v = v > 0.7 ? v : 0.7;
  return v * wall_multiplier(n, test == kEyeDoubtful);
}

// The eye space of the group in points.
double mal_eye_space_value(GoEngine& e, int mal) {
  const int c = e.color_of_mal[mal];
  const MalRecord* r = e.mal_ptr(mal);
  e.false_eye_count = 0;
  for (int x = 0; x < 21; ++x)
    for (int y = 0; y < 21; ++y) {
      e.eye_pan[x][y] = 0;
      // In region_map 100 marks a cell outside the eye space and 99 a candidate. Everything starts
      // outside, so cells left from another group cannot leak in.
      e.region_map[x][y] = 100;
    }
  e.eye_dol_list[0] = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      e.eye_weight_map[x][y] = 0;
      if (r->zone[x][y] != 2) continue;
      if (e.pan[x][y] == 0) e.region_map[x][y] = 99;
      // This runs after the cell is marked 99, so an enemy chain of status 3 or more beside it
      // takes the mark away again. Beside a weaker chain the cell stays a candidate, though its
      // own eye value is 0.
      each_neighbour(x, y, [&](int nx, int ny) {
        if (on_board(nx, ny) && e.pan[nx][ny] == -c && e.dol_status[e.dol_pan[nx][ny]] >= 3)
          e.region_map[x][y] = 100;
      });
    }
  double sum = r->life_code >= 2 ? 0.9 * mal_capture_eye_gain(e, mal) : 0.0;
  // mal_eye_point_value reads the atari points, so they must be collected for this group before
  // the cell loop.
  e.atari_point_count = 0;
  find_mal_atari_points_simple(e, mal);
  int count = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.region_map[x][y] != 99) continue;
      double v = mal_eye_point_value(e, x, y, mal);
      const int enemy_safe = count_safe_square3(e, x, y, -c);
      // Raises poor first-line cells that have safe own stones near and no safe enemy: 0.5 becomes
      // (0.5 + 0.3) * 1.4 = 1.12, with 2.0 as the ceiling. A cell such as (1,2) lies on both lines
      // and can be raised again by the next test.
      if (on_line1(x, y) && v < 2.0 && enemy_safe == 0 && count_safe_square3(e, x, y, c) >= 1) {
        const double t = (v + 0.3) * 1.4;
        v = t < 2.0 ? t : 2.0;
      }
      if ((x == 2 || x == 18 || y == 2 || y == 18) && v < 1.5 && enemy_safe == 0) {
        if (count_safe_square3(e, x, y, c) >= 1) {
          const double t = (v + 0.3) * 1.4;
          v = t < 1.5 ? t : 1.5;
        } else {
          const double t = (v + 0.3) * 1.2;
          v = t < 1.2 ? t : 1.2;
        }
      }
      sum += v;
      if (v > 1.0) ++count;
      // The fraction is dropped, so a cell worth 0.9 adds to the sum but shows 0 in the map.
      e.eye_weight_map[x][y] = static_cast<int>(v);
    }
  // A caller asks for the number of cells worth more than 1.0 by setting eye_cell_count to -1
  // first. Any other value leaves 0, and the request must be made anew for each call.
  e.eye_cell_count = e.eye_cell_count == -1 ? count : 0;
  sum += corner_terms(e, mal);
  return sum * 1.1;
}

// The older eye space of the group from the eye value planes.
double mal_eye_space_value_old(GoEngine& e, int mal) {
  const MalRecord* r = e.mal_ptr(mal);
  // No cell is tested here, so the result is only as current as the eye value planes.
  double sum = area_eye_values(e, mal);
  if (r->life_code >= 2) sum += 0.9 * mal_capture_eye_gain(e, mal);
  sum += corner_terms(e, mal);
  return sum * 1.1;
}

// The eye points the group can expect from capturing the weak enemy chains around it.
int mal_capture_eye_gain(GoEngine& e, int mal) {
  const int c = e.color_of_mal[mal];
  const int life = e.mal_ptr(mal)->life_code;
  mal_side_enemy_dols_for_mal(e, mal);
  // The list is 1-based and the count is clamped to its last entry. The copy is needed because
  // found_list is shared scratch that other reads refill during the loop.
  const int n_found = e.found_count < kFoundCap ? e.found_count : kFoundCap - 1;
  e.eye_dol_list[0] = n_found;
  for (int i = 1; i <= n_found; ++i) e.eye_dol_list[i] = e.found_list[i];
  int total = 0;
  for (int i = 1; i <= e.eye_dol_list[0]; ++i) {
    const int d = e.eye_dol_list[i];
    int a = 0, b = 0;
    dol_eye_gain(e, d, &a, &b, 0);
    const int stones = e.dol_stones[d];
    const int cap = stones >= 4 ? 4 : stones == 3 ? 3 : 2;
    if (a > cap) a = cap;
    int best = 0;
    if (e.dol_status[d] != 0) {
      const DolRecord* rec = e.dol_ptr(d);
      const int kills = rec->kill_count;
      for (int k = 1; k <= kills; ++k) {
        const int kx = rec->kill_x[k], ky = rec->kill_y[k];
        if (!empty_point(e, kx, ky)) continue;
        int qx[8], qy[8], n = 0, n_orth = 0;
        each_empty_neighbour(e, kx, ky, [&](int nx, int ny) {
          qx[n] = nx;
          qy[n++] = ny;
        });
        // Orthogonal neighbours come first in the list, so the index alone tells them from
        // diagonals when scoring. Four of each fill the eight entries at most.
        n_orth = n;
        for (const auto& dg : kDiagonal)
          if (empty_point(e, kx + dg[0], ky + dg[1])) {
            qx[n] = kx + dg[0];
            qy[n++] = ky + dg[1];
          }
        if (!fmake_do(e, kx, ky, 1, c, kSlotTrial)) continue;
        int score = 0;
        for (int q = 0; q < n; ++q) {
          const int px = qx[q], py = qy[q];
          const int enemy4 = c == 1 ? e.strong4_white[px][py] : e.strong4_black[px][py];
          if (enemy4 != 0) continue;
          // Walls are counted with the killing stone on the board, and own stones in atari do not
          // count. Two orthogonal points with three walls and a diagonal with one score 6 + 6 + 2
          // = 14, which adds 14 / 6 = 2.33 to the gain below.
          int w = edge_count(px, py);
          each_neighbour(px, py, [&](int nx, int ny) {
            if (on_board(nx, ny) && e.pan[nx][ny] == c && libs_at(e, nx, ny) >= 2) ++w;
          });
          if (q < n_orth)
            score += (w == 3 || w == 4) ? 6 : (w == 1 || w == 2) ? 3 : 0;
          else
            score += (w >= 2 && w <= 4) ? 3 : w == 1 ? 2 : 0;
        }
        recover(e, kx, ky, kSlotTrial);
        if (score > best) best = score;
      }
    }
    const double v = a + best / 6.0;
    int n;
    // Large gains depend on the life code. For v = 3 the result is 6 from code 4 up, 9 at code 3
    // and 12 below that; up to 2.5 the code makes no difference.
    if (v <= 2.5)
      n = static_cast<int>(3.0 * v);
    else if (life >= 4)
      n = 6;
    else if (life == 3)
      n = static_cast<int>(3.0 * v);
    else
      n = static_cast<int>((v - 1.0) * 6.0);
    int m = static_cast<int>(3.0 * b + n);
    // The cap keeps small chains modest: with b = 1 and n = 12 the sum is 15, but a two-stone
    // chain gives 12.
    const int mcap = stones >= 5 ? 24 : stones >= 3 ? 18 : 12;
    if (m > mcap) m = mcap;
    total += m;
  }
  return total;
}

// The group's capture potential 0..0.15.
float mal_capture_potential(GoEngine& e, int mal) {
  const MalRecord* r = e.mal_ptr(mal);
  double sum = 0.0;
  mal_side_enemy_dols_for_mal(e, mal);
  int found[kFoundCap];
  found[0] = e.found_count < kFoundCap ? e.found_count : kFoundCap - 1;
  for (int i = 1; i <= found[0]; ++i) found[i] = e.found_list[i];
  for (int i = 1; i <= found[0]; ++i) {
    const int d = found[i];
    const double s = e.dol_ptr(d)->safety;
    if (s >= 0.9 || e.dol_status[d] < 3) continue;
    int a = 0, b = 0;
    double g = dol_eye_gain(e, d, &a, &b, 1);
    if (e.dol_status[d] == 3) g /= 2.0;
    g = 0.75 * g + 0.5;
    // Fades the gain out as the chain gets safer: the factor is 1 at safety 0.75, one half at
    // 0.825 and 0 at 0.9, where the test above drops the chain.
    if (s > 0.75) g = (0.9 - s) * g * 6.667;
    const int at = atari_dol_status(e, d, e.color_of_dol[d]);
    const double t = at == 2 ? 0.0 : at == 1 ? 0.4 * g : g;
    const double w = e.dol_value[d];
    // The pieces join without a jump: 7 at a value of 10, and 10 from 13 on. A chain of value 10
    // with t = 2 adds 7 * 2 * 0.004 = 0.056, so three of them already pass the final limit of
    // 0.15.
    const double worth = w > 13.0 ? 10.0 : w > 10.0 ? w - 3.0 : 0.7 * w;
    sum += worth * t * 0.004;
  }
  if (e.mal_dol_count[mal] == 1) {
    const int d = r->mal_dols[1];
    if (e.dol_status[d] == 0) {
      // A one-chain group of status 0 must win a race to profit, so stones minus liberties sets
      // the cut: four stones with two liberties keep a tenth. The term added below for low life
      // codes is not cut.
      const int k = e.dol_stones[d] - e.dol_face[d];
      sum *= k >= 3 ? 0.0 : k == 2 ? 0.1 : k == 1 ? 0.2 : k == 0 ? 0.35 : k == -1 ? 0.5 : 0.7;
    }
  }
  // mal_eye_space_value counts the same capture gain only from life code 2 up, so a group does not
  // get it in both places.
  if (r->life_code <= 1) {
    double t = 0.008 * mal_capture_eye_gain(e, mal);
    if (r->life_code == 0 && r->ext_value < 0.03f && r->gung <= 3.0f) t *= 0.6;
    sum += t;
  }
  return static_cast<float>(sum < 0.15 ? sum : 0.15);
}

// The saving move of the weak enemy chains around the group that matters most.
void best_enemy_save_point(GoEngine& e, int mal, int* x, int* y) {
  *x = 0;
  *y = 0;
  int best = 0;
  int map[20][20] = {};
  mal_side_enemy_dols_for_mal(e, mal);
  const int n_found = e.found_count < kFoundCap ? e.found_count : kFoundCap - 1;
  e.eye_dol_list[0] = n_found;
  for (int i = 1; i <= n_found; ++i) e.eye_dol_list[i] = e.found_list[i];
  for (int i = 1; i <= e.eye_dol_list[0]; ++i) {
    const int d = e.eye_dol_list[i];
    int a = 0, b = 0;
    dol_eye_gain(e, d, &a, &b, 0);
    const int n = static_cast<int>(3.0 * (a + b));
    if (n < 3) continue;
    const DolRecord* rec = e.dol_ptr(d);
    for (int k = 1; k <= rec->save_count && k < kDolMoveCap; ++k) {
      const int sx = rec->save_x[k], sy = rec->save_y[k];
      if (!on_board(sx, sy)) continue;
      // Weights add up where chains share a saving move. If chains of weight 6 and 3 are both
      // saved at one point it reaches 9 and beats a point saving either alone; on a tie the later
      // one wins. With no candidate the outputs stay 0, which the caller tests.
      map[sx][sy] += n;
      if (map[sx][sy] >= best) {
        best = map[sx][sy];
        *x = sx;
        *y = sy;
      }
    }
  }
}

// The eye space left after the enemy plays the group's most important point.
double mal_vital_point_trial(GoEngine& e, int mal, float value) {
  const MalRecord* r = e.mal_ptr(mal);
  // Entry 0 holds the number of points. With none to try, a flat 6 is taken off, and the result
  // may be negative.
  if (r->anti_point_x[0] == 0) return value - 6.0;
  init_force(e);
  int x = 0, y = 0;
  best_enemy_save_point(e, mal, &x, &y);
  if (x == 0) {
    const int en = -e.color_of_mal[mal];
    const int n = r->anti_point_x[0] < 5 ? r->anti_point_x[0] : 5;
    // Without a saving move, the first of up to five points where the enemy stone itself would
    // live well is taken. If none passes, the value is returned unchanged.
    for (int k = 1; k <= n && x == 0; ++k) {
      const int ax = r->anti_point_x[k], ay = r->anti_point_y[k];
      if (!fmake_do(e, ax, ay, 1, en, kSlotTrial)) continue;
      const float v = dol_life_value(e, e.dol_pan[ax][ay]);
      recover(e, ax, ay, kSlotTrial);
      if (v > 0.85f) {
        x = ax;
        y = ay;
      }
    }
    if (x == 0) return value;
  }
  return eye_space_after_enemy_move(e, x, y, mal);
}

// The group's eye space with an enemy stone on (x,y), everything put back afterwards.
float eye_space_after_enemy_move(GoEngine& e, int x, int y, int mal) {
  const int c = e.color_of_mal[mal], en = -c;
  int saved[kDolCap];
  const int top = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  for (int j = 1; j <= top; ++j) {
    // Saved before the empty-chain test, so that putting back never reads an unset entry.
    saved[j] = e.dol_status[j];
    if (e.dol_stones[j] == 0) continue;
    const DolRecord* rec = e.dol_ptr(j);
    const int s = e.dol_status[j];
    // The stone's effect on existing chains is entered by hand: enemy chains it saves become 4 and
    // own chains it kills become 0, since the eye tests and strength counts go by status.
    if (e.color_of_dol[j] == en && (s == 2 || s == 3) &&
        move_listed(rec->save_x, rec->save_y, rec->save_count, x, y))
      e.dol_status[j] = 4;
    if (e.color_of_dol[j] == c && (s == 1 || s == 2) &&
        move_listed(rec->kill_x, rec->kill_y, rec->kill_count, x, y))
      e.dol_status[j] = 0;
  }
  auto put_back_statuses = [&]() {
    for (int j = 1; j <= top; ++j) e.dol_status[j] = saved[j];
  };
  if (!fmake_do(e, x, y, 1, en, kSlotMoveSafetyEval)) {
    // The move could not be played, so the statuses go back first and the group is valued on the
    // board as it stands.
    put_back_statuses();
    return static_cast<float>(mal_eye_space_value(e, mal));
  }
  const int d = e.dol_pan[x][y];
  const int side = e.cur_side;
  e.cur_side = en;
  temp_re_force_dols(e, x, y, en, 1);
  e.cur_side = side;
  // The old status is read before the branches below overwrite it; it is needed again when undoing
  // a stone that joined a chain.
  const int s = e.dol_stones[d], libs = e.dol_face[d], old = e.dol_status[d];
  const DolRecord* rec = e.dol_ptr(d);
  if (libs == 1) {
    e.dol_status[d] = is_pe_stone_strong(e, d) ? 3 : 0;
  } else if (s == 1) {
    if (libs < 3) {
      mark_related_dols(e, d);
      e.search_result = 0;
      search_dol(e, d, c, 1, 1);
      e.dol_status[d] = e.search_result == -7 ? 2 : 4;
    } else {
      e.dol_status[d] = 4;
    }
  } else if (libs >= 5) {
    e.dol_status[d] = 4;
  } else if (old == 4 && libs <= 3) {
    if (move_listed(rec->save_x, rec->save_y, rec->save_count, x, y)) {
      e.dol_status[d] = 4;
    } else {
      // The search is run only when the point is cramped. One strong neighbour, the first line and
      // two liberties make 3 and trigger it; a chain with less against it keeps status 4.
      int c3 = e.strong4_white[x][y] + e.strong4_black[x][y];
      if (on_line1(x, y)) ++c3;
      if (libs < 3) ++c3;
      if (c3 >= 3) {
        mark_related_dols(e, d);
        e.search_result = 0;
        search_dol(e, d, c, 1, 0);
        if (e.search_result == -7) e.dol_status[d] = 2;
      }
    }
  }
  auto recount_square = [&](bool with_force) {
    // Strong neighbours are recounted only within three lines of the stone, but the negated map is
    // rebuilt for the whole board. Force is recomputed only on the way in, because the way back
    // takes it from the backups.
    for (int px = x - 3; px <= x + 3; ++px)
      for (int py = y - 3; py <= y + 3; ++py) {
        if (!on_board(px, py)) continue;
        count_strong_neighbours(e, px, py);
        if (with_force) stone_force(e, px, py);
      }
    for (int px = 1; px <= 19; ++px)
      for (int py = 1; py <= 19; ++py) e.force_map_neg[px][py] = 0.0f - e.force_map[px][py];
  };
  recount_square(true);
  const double v = mal_eye_space_value(e, mal);
  if (s >= 2) e.dol_status[d] = old;
  // The order matters: force and board must both be back before the recount, which reads the
  // stones and negates force_map.
  restore_force_backups(e);
  recover(e, x, y, kSlotMoveSafetyEval);
  recount_square(false);
  put_back_statuses();
  return static_cast<float>(v);
}

}  // namespace tavik
