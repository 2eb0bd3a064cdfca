/*
 * Shifts move values already held in the maps: secondary moves lose value, pierce points take over
 * shape value, and half-settled groups set a lower bound through their area. Two further steps
 * reduce the figures of a single candidate, one of them called by eval_move_safety while that
 * candidate's stone lies on the trial board. Neighbour queries answer through the engine's shared
 * found_list and point_list, numbered from 1, so results are read or copied before another query
 * can replace them. A trial stone laid with fmake_do is taken back by recover with the same slot
 * number.
 */
#include "groups/map_corrections.h"

#include <algorithm>
#include <cstdlib>

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/trial.h"
#include "choice/stone_safety.h"
#include "groups/small_dol_eyes.h"
#include "groups/weight_curves.h"
#include "links/cut_tests.h"
#include "tactics/hogu.h"

namespace tavik {

namespace {

// Whether (x,y) is a vital move above 0.55 of the group's attack list.
bool strong_sunsu_move(const MalRecord* r, int x, int y) {
  // Element 0 of sunsu_move_x holds the number of entries, not a coordinate; the moves start at 1.
  const int n = std::min(r->sunsu_move_x[0], kVitalMoveCap - 1);
  for (int k = 1; k <= n; ++k)
    if (r->sunsu_move_x[k] == x && r->sunsu_move_y[k] == y && r->sunsu_move_value[k] > 0.55f) return true;
  return false;
}

// Lowers the three maps of a correction at (x,y) by v, never below 0.
void lower_cell(GoEngine& e, MoveMap kill, int x, int y, double v) {
  // The difference is cut to a whole number, so a fraction of v costs a full point: 10 less 2.5
  // leaves 7.
  kill[x][y] = std::max(0, static_cast<int>(kill[x][y] - v));
  e.blend_weight_map[x][y] = std::max(0, static_cast<int>(e.blend_weight_map[x][y] - v));
  e.reason_map1[x][y] = std::max(0, static_cast<int>(e.reason_map1[x][y] - v));
}

// Each move but the chain's best loses half its shortfall in the life map, at most the cap.
void lower_secondary_moves(GoEngine& e, int d, MoveMap kill, MoveMap mal_life, const int xs[], const int ys[], int n) {
  int best = 0;
  for (int k = 1; k <= n; ++k) best = std::max(best, mal_life[xs[k]][ys[k]]);
  if (best < 1) return;
  // The cap limits the shortfall before it is halved, so a move loses at most half the cap. With
  // status 2 and dol_value2 4 the cap is 400: a move at 300 against a best of 900 falls short by
  // 600, counts 400 and loses 200.
  const double cap = (e.dol_status[d] == 2 ? 100.0 : 50.0) * e.dol_value2[d];
  for (int k = 1; k <= n; ++k) {
    const int x = xs[k], y = ys[k];
    lower_cell(e, kill, x, y, 0.5 * std::min(static_cast<double>(best - mal_life[x][y]), cap));
  }
}

// The gain shaping of the area values.
double area_gain(double g) {
  // The pieces meet at 5, where both give 0.8; a gain of 6 gives 0.87, and anything above 8 counts
  // as 1.0.
  g = std::max(0.0, g);
  if (g > 8) return 1.0;
  if (g > 5) return 0.8 + (g - 5) * 0.07;
  return 0.16 * g;
}

// The gote gain of colour c at (x,y).
float gote_gain(const GoEngine& e, int c, int x, int y) {
  return c == 1 ? e.husu_gain_black[x][y] : e.husu_gain_white[x][y];
}

}  // namespace

// Lowers the kill map at the secondary killing and saving moves of every weak chain.
void add_kill_values(GoEngine& e, MoveMap kill, MoveMap mal_life) {
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
    // Status 0 and 4 are what eval_move_safety gives a killed and a saved chain, so such chains
    // are settled and have no moves to weigh.
    if (e.dol_stones[d] <= 0 || e.dol_status[d] == 0 || e.dol_status[d] == 4) continue;
    DolRecord* r = e.dol_ptr(d);
    const int saves = std::min(r->save_count, kDolMoveCap - 1);
    const int kills = std::min(r->kill_count, kDolMoveCap - 1);
    if (e.color_of_dol[d] == e.cur_side && saves >= 1) {
      int a = 0, b = 0;
      // A small chain with little eye gain is judged by the enemy groups beside it: saving it
      // counts in full only where the move is also a strong vital move against such a group.
      if (e.dol_stones[d] < 3 && dol_eye_gain(e, d, &a, &b, 1) < 2) {
        dol_side_enemy_mals_cross(e, d);
        int list[kFoundCap];
        const int n = std::min(e.found_count, kFoundCap - 1);
        for (int i = 1; i <= n; ++i) list[i] = e.found_list[i];
        bool lowered = false;
        for (int i = 1; i <= n; ++i) {
          const int m = list[i];
          if (!valid_mal(m)) continue;
          const MalRecord* mr = e.mal_ptr(m);
          if (mr->attack_flag != 2 || mr->life_grade < 5 || mr->life_grade > 7) continue;
          for (int k = 1; k <= saves; ++k) {
            const int x = r->save_x[k], y = r->save_y[k];
            if (strong_sunsu_move(mr, x, y)) continue;
            // The product over the sum stays below 100 times the smaller of the two values: size
            // 12 and dol_value2 4 give 4800 / 16 = 300. Several flagged groups take their amounts
            // off the same move one after another.
            const double denom = mr->size + e.dol_value2[d];
            const double v = denom != 0.0 ? 100.0 * mr->size * e.dol_value2[d] / denom : 0.0;
            lower_cell(e, kill, x, y, v);
            lowered = true;
          }
        }
        // A chain already lowered here skips the comparison with its best move, so its moves are
        // not reduced twice.
        if (lowered) continue;
      }
      lower_secondary_moves(e, d, kill, mal_life, r->save_x, r->save_y, saves);
    } else if (e.color_of_dol[d] == -e.cur_side && kills >= 1) {
      lower_secondary_moves(e, d, kill, mal_life, r->kill_x, r->kill_y, kills);
    }
  }
}

// Moves shape-type value onto the pierce points that reach the same groups.
void adjust_pierce_map(GoEngine& e, MoveMap pierce, MoveMap type) {
  MoveMap c;
  // The copy c takes the reductions and later supplies the values to test, so a point raised in
  // pierce for one shape move does not qualify by that raise for another.
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) c[x][y] = pierce[x][y];
  const int own = e.cur_side;
  // Own stone at (x+ox, y+oy), opponent at (x+dx, y+dy); t is the other neighbour touching both.
  struct Shape {
    int ox, oy, dx, dy;
  };
  static constexpr Shape shapes[8] = {{-1, 0, -1, -1}, {-1, 0, -1, 1}, {1, 0, 1, -1}, {1, 0, 1, 1},
                                      {0, -1, -1, -1}, {0, -1, 1, -1}, {0, 1, -1, 1},  {0, 1, 1, 1}};
  for (int x = 3; x <= 17; ++x)
    for (int y = 3; y <= 17; ++y) {
      if (count_safe_cross(e, x, y, own) != 1) continue;
      for (const Shape& s : shapes) {
        if (e.pan[x + s.ox][y + s.oy] != own || e.pan[x + s.dx][y + s.dy] != -own) continue;
        // With the own stone at (x-1, y) and the opponent at (x-1, y-1), t is (x, y-1). If type is
        // 500 at t and 200 at (x,y), the pierce value drops by about 210; several matching shapes
        // add up, and the floor at 0 comes only after the sweep.
        const int tx = x + s.dx - s.ox, ty = y + s.dy - s.oy;
        if (type[tx][ty] >= 100 && type[tx][ty] >= type[x][y])
          c[x][y] = static_cast<int>(c[x][y] - 0.7 * (type[tx][ty] - type[x][y]));
      }
    }
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) pierce[x][y] = std::max(0, c[x][y]);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int t = type[x][y];
      if (t <= 600) continue;
      e.found_count = 0;
      side_mal_diag(e, -own, x, y);
      int list[kFoundCap];
      const int n = std::min(e.found_count, kFoundCap - 1);
      for (int i = 1; i <= n; ++i) list[i] = e.found_list[i];
      bool passed = false;
      for (int i = 1; i <= n; ++i) {
        if (!valid_mal(list[i])) continue;
        const MalRecord* r = e.mal_ptr(list[i]);
        for (int a = 1; a <= 19; ++a)
          for (int b = 1; b <= 19; ++b) {
            // Only empty-area points of the same enemy group count, and the 3 by 3 square around
            // the shape move is left out.
            if (r->zone[a][b] != 2 || (std::abs(a - x) <= 1 && std::abs(b - y) <= 1)) continue;
            const int v = std::max(0, c[a][b]);
            if (v < 500) continue;
            // The smaller v is, the closer it must come to t. For t = 3000 a v of 2200 passes,
            // being above 2000 and above 0.7 * 3000 = 2100, and the pierce point gets 2700 + 220 =
            // 2920; a v of 2000 fails.
            const bool ok = v >= 4500 || (v > 3700 && v > 0.4 * t) || (v > 3000 && v > 0.5 * t) ||
                            (v > 2500 && v > 0.6 * t) || (v > 2000 && v > 0.7 * t) || (v > 1500 && v > 0.8 * t) ||
                            (v > 1000 && v > 0.9 * t);
            if (!ok) continue;
            passed = true;
            if (pierce[a][b] <= t) pierce[a][b] = static_cast<int>(0.9 * t + 0.1 * v);
          }
      }
      // The shape value is cleared once a pierce point qualifies, even if that point was already
      // above t and stayed as it was; otherwise the same gain would stand in both maps.
      if (passed) type[x][y] = 0;
    }
}

// Raises the map to the area values of half-settled groups of both colours.
void weak_mal_area_values(GoEngine& e, MoveMap map) {
  static_assert(sizeof(MoveMap) == 400 * sizeof(int));
  MoveMap a = {}, b = {};
  const int own = e.cur_side;
  // Nothing counts up to 0.8, then the factor climbs steeply: 0.9 gives 0.77, and above 0.93 it is
  // 1.
  auto strength = [&](int x, int y) {
    const double s = e.trial_strength[x][y];
    return s > 0.93 ? 1.0 : s > 0.8 ? (s - 0.8) * 7.7 : 0.0;
  };
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m) {
    if (e.mal_stones[m] <= 0) continue;
    const MalRecord* r = e.mal_ptr(m);
    const int c = e.color_of_mal[m];
    if (r->attack_flag != 0) continue;
    if (c == own && r->saf > 0.4f && r->saf < 0.8f) {
      double w = weight_curve_34(e, r->saf);
      if (r->attack_target != 0) w *= 0.6;
      for (int x = 2; x <= 18; ++x)
        for (int y = 2; y <= 18; ++y) {
          if (r->zone[x][y] != 2) continue;
          const double g = gote_gain(e, own, x, y), d = g - gote_gain(e, -own, x, y), f = strength(x, y);
          const double h = area_gain(g);
          // The map keeps the best single group, using size and the difference of both colours'
          // gains, while a sums over groups with size_weight and the plain gain. With h 0.8, f 1,
          // w 0.5, size 10 and d 3 the map value is 400 + 300 = 700.
          map[x][y] = std::max(map[x][y], static_cast<int>(h * f * w * 100 * r->size + d * f * 100));
          a[x][y] += static_cast<int>(h * f * w * 100 * r->size_weight + std::max(0.0, g) * f * 100);
        }
    } else if (c == -own && r->attack_target == 0 && r->saf > 0.3f && r->saf < 0.8f) {
      const double s = r->saf;
      // The weight falls without a jump as the group gets safer: 0.65 below 0.4, 0.45 at 0.5, 0.25
      // at 0.6, and close to 0.05 near 0.8.
      const double k = s < 0.4 ? 0.65 : s < 0.6 ? 2 * (0.6 - s) + 0.25 : 0.85 - s;
      for (int x = 2; x <= 18; ++x)
        for (int y = 2; y <= 18; ++y) {
          if (r->zone[x][y] != 2 || e.trial_strength[x][y] <= 0.8f || count_safe_square5(e, x, y, own) < 1) continue;
          const double g = -gote_gain(e, c, x, y), d = gote_gain(e, own, x, y) - gote_gain(e, c, x, y);
          const double f = strength(x, y), h = area_gain(g);
          map[x][y] = std::max(map[x][y], static_cast<int>(h * f * k * 100 * r->size + d * f * 100));
          b[x][y] += static_cast<int>(h * f * k * 100 * r->size_weight + std::max(0.0, g) * f * 100);
        }
    }
  }
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) {
      // A point that serves both colours' groups is worth more than the plain sum: 400 and 200
      // give 400 + 300 = 700.
      const int hi = std::max(a[x][y], b[x][y]), lo = std::min(a[x][y], b[x][y]);
      map[x][y] = std::max(map[x][y], static_cast<int>(hi + 1.5 * lo));
    }
}

// Lowers the examined candidate's recheck factor for the enemy chains beside the chain short of liberties.
void weak_dol_liberty_factor(GoEngine& e, int dol) {
  if (!valid_dol(dol) || dol == 0 || e.dol_stones[dol] <= 0) return;
  // Here own is the colour of the given chain, not of the side to move. From eval_move_safety the
  // chain is one the candidate kills, so the enemy chains examined below belong to the mover.
  const int own = e.color_of_dol[dol];
  e.found_count = 0;
  dol_side_enemy_cross(e, dol);
  int list[kFoundCap];
  const int n = std::min(e.found_count, kFoundCap - 1);
  for (int i = 1; i <= n; ++i) list[i] = e.found_list[i];
  const int idx = e.recheck_index;
  for (int i = 1; i <= n; ++i) {
    const int en = list[i];
    if (!valid_dol(en) || e.dol_face[en] != 2) continue;
    if (find_dol_free_side_point(e, en, 2) != 2) continue;
    // Both liberties are copied out because the calls in the loop may use point_list again.
    // Liberties next to each other are passed over.
    const int lx[2] = {e.point_list.x[1], e.point_list.x[2]};
    const int ly[2] = {e.point_list.y[1], e.point_list.y[2]};
    if (std::abs(lx[0] - lx[1]) + std::abs(ly[0] - ly[1]) == 1) continue;
    const int ec = e.color_of_dol[en];
    for (int j = 0; j < 2; ++j) {
      const int x = lx[j], y = ly[j], ox = lx[1 - j], oy = ly[1 - j];
      if (is_hogu_edge(e, ec, x, y)) continue;
      double w = std::max(e.trial_move_value[x][y], e.trial_move_value_opp[x][y]);
      if (make_face1(e, ec, x, y) >= 4) w *= 1.6;
      // The stone is laid on one liberty to judge the shape left at the other; recover runs only
      // if the move was legal, and the test after it sees the board without that stone.
      if (fmake_do(e, x, y, 1, own, 26)) {
        if (count_empty_triangles(e, ox, oy, ec) == 0) w *= 0.5;
        recover(e, x, y, 26);
      }
      if (count_safe_square3(e, x, y, own) == 0) w *= 0.5;
      // A worthless liberty leaves the factor at 1.0, w = 20 gives about 0.76, and from about 27
      // upward the floor of 0.7 holds.
      const double f = std::clamp(50.0 / (w + 50.0) + 0.05, 0.7, 1.0);
      // The minimum keeps the strongest reduction among all chains and liberties, and an index
      // outside 0 to 30 writes nothing.
      if (idx >= 0 && idx < 31) e.recheck_factor[idx] = std::min(e.recheck_factor[idx], static_cast<float>(f));
    }
  }
}

// Lowers the value of candidate k on (x,y) when its gain lies in the points around it.
void candidate_ring_check(GoEngine& e, int x, int y, int k, int vals[], MoveMap map) {
  if (!on_board(x, y)) return;
  // What counts as gain is the part of the map value that reason_map1 does not explain; a point
  // with 200 or more of it stands by itself.
  const int g = map[x][y] - e.reason_map1[x][y];
  if (g >= 200) return;
  e.point_list.count = 0;
  add_point_and_faces(e, x, y);
  // The list grows in four steps, and the counts ca, cb and cc mark where each ends, so the
  // position in the list alone tells the weight of a point below.
  const int ca = e.point_list.count;
  add_point_square(e, x, y);
  const int cb = e.point_list.count;
  add_point_faces2(e, x, y);
  const int cc = e.point_list.count;
  add_faces_squares(e, x, y);
  const int n = std::min(e.point_list.count, kPointListCap - 1);
  double best = 0.0;
  int bx = 0, by = 0;
  for (int i = 1; i <= n; ++i) {
    const int px = e.point_list.x[i], py = e.point_list.y[i];
    if (!on_board(px, py)) continue;
    double gk = map[px][py] - e.reason_map1[px][py];
    gk *= i > cc ? 0.35 : i > cb ? 0.5 : i > ca ? 0.65 : 1.0;
    if (gk > best) {
      best = gk;
      bx = px;
      by = py;
    }
  }
  const int own = e.cur_side;
  // The penalty may be dropped when the move bears on an own chain short of liberties. From 100
  // upward best has come from a real point, so bx and by are set.
  if (best >= 100 && stone_safety_factor(e, bx, by, own) < 1.07) {
    e.found_count = 0;
    side_dol_cross_libs(e, own, x, y, 2);
    if (e.found_count >= 1 && make_face1(e, own, x, y) >= 4) {
      const int d1 = e.found_list[1];
      e.found_count = 0;
      dol_side_own_jump(e, d1);
      int count = 0, d2 = 0;
      for (int i = 1; i <= e.found_count; ++i) {
        const int d = e.found_list[i];
        if (d != d1 && valid_dol(d) && e.dol_face[d] == 2) {
          ++count;
          d2 = d;
        }
      }
      if (count == 0) {
        best = 0.0;
      } else if (count == 1 && fmake_do(e, x, y, 1, own, 26)) {
        // The trial stone may have changed chain d2, so its stones and liberties are checked again
        // before both liberties are judged for the opponent.
        if (e.dol_stones[d2] > 0 && e.dol_face[d2] == 2 && find_dol_free_side_point(e, d2, 2) == 2) {
          const int x2 = e.point_list.x[2], y2 = e.point_list.y[2];
          const double s1 = stone_safety_factor(e, e.point_list.x[1], e.point_list.y[1], -own);
          const double s2 = s1 < 0.91 ? stone_safety_factor(e, x2, y2, -own) : 1.0;
          if (s1 < 0.91 && s2 < 0.91) best = 0.0;
        }
        recover(e, x, y, 26);
      }
    }
  }
  // A gain of 400 in the second step counts 260 and costs the candidate 104. No floor applies, so
  // the value can fall below 0.
  vals[k] = static_cast<int>(vals[k] - 0.4 * best);
}

}  // namespace tavik
