/*
 * Scores an empty point for both sides of a fight over one group: dkhjrsa for the owner's move,
 * eye_point_trial_value for the opponent's. Both return early for illegal points and for the 2-2
 * corner shape, then add up eye weights, diagonal eye points and the gain from weak chains whose
 * stored kill or save moves fall on the point. Finally they put trial stones on the board to scale
 * the sum. The eye weight map, eye point lists and chain lists in the engine must already describe
 * the same group. Each successful fmake_do is undone by recover with the same slot before the
 * function returns, and the searches share found_list and point_list as scratch space.
 */
#include "groups/point_values.h"

#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/eye_helpers.h"
#include "groups/eye_regions.h"
#include "groups/point_control.h"
#include "groups/small_dol_eyes.h"
#include "links/pair_links.h"
#include "tactics/hogu.h"
#include "tactics/hogu_face.h"
#include "tactics/liberty_reads.h"
#include "tactics/status.h"

namespace tavik {

namespace {

// The found set copied into a caller's id list (count in entry 0).
void take_found(const GoEngine& e, int list[]) {
  // Searches reuse found_list, so callers that go on to search or play trial stones walk this copy
  // instead. At most kFoundCap - 1 ids are taken, which fits a caller's array of kFoundCap with
  // the count in entry 0.
  list[0] = 0;
  for (int i = 1; i <= e.found_count && i < kFoundCap; ++i) list[++list[0]] = e.found_list[i];
}

// Whether (x,y) is a liberty of chain d.
bool is_liberty_of(const GoEngine& e, int d, int x, int y) {
  if (!empty_point(e, x, y)) return false;
  bool found = false;
  // The chain id is accepted only where pan shows a stone, so an id on an empty point cannot
  // match.
  each_neighbour(x, y, [&](int nx, int ny) { found = found || (on_board(nx, ny) && e.dol_pan[nx][ny] == d && e.pan[nx][ny] != 0); });
  return found;
}

// The strong-stone count of the four neighbours of (x,y) for colour c.
int strong4(const GoEngine& e, int x, int y, int c) { return c == 1 ? e.strong4_black[x][y] : e.strong4_white[x][y]; }

// Whether the doubtful eye point list holds a point diagonal to (x,y); calls f(px, py) for each.
template <class F>
void each_diagonal_eye_point(const GoEngine& e, int x, int y, F f) {
  const int n = std::min(eye_point_count(e), kEyePointCap - 1);
  for (int k = 1; k <= n; ++k) {
    const int px = eye_point_x(e, k), py = eye_point_y(e, k);
    if ((px - x == 1 || x - px == 1) && (py - y == 1 || y - py == 1)) f(px, py);
  }
}

// The sum of fixed_eye_value over the false eye points diagonal to (x,y).
int diagonal_false_eye_sum(GoEngine& e, int x, int y, int mal) {
  // A false eye point counts here only when both coordinates differ by exactly one, and it brings
  // its own wall value: two such points with 2 and 3 walls give 2 + 4 = 6.
  int sum = 0;
  const int n = std::min(e.false_eye_count, kEyePointCap - 1);
  for (int k = 1; k <= n; ++k) {
    const int px = e.false_eye_x[k], py = e.false_eye_y[k];
    if ((px - x == 1 || x - px == 1) && (py - y == 1 || y - py == 1)) sum += fixed_eye_value(e, px, py, mal);
  }
  return sum;
}

}  // namespace

int corner_2_2_vital(GoEngine& e, int mal, int x, int y) {
  // The four corners are handled by mirroring. For (2,2) the group's stone must be on (3,3),
  // strong4_both must be 0 at the point, and an enemy stone with hogu_face of at least 4 must be
  // on (2,4) or (4,2).
  const bool lo_x = x == 2, hi_x = x == 18, lo_y = y == 2, hi_y = y == 18;
  if (!(lo_x || hi_x) || !(lo_y || hi_y) || e.pan[x][y] != 0) return 0;
  const int ix = lo_x ? 3 : 17, iy = lo_y ? 3 : 17;
  if (e.pan[ix][iy] == 0 || e.mal_pan[ix][iy] != mal || e.strong4_both[x][y] != 0) return 0;
  const int enemy = -e.color_of_mal[mal];
  const int far_x = lo_x ? 4 : 16, far_y = lo_y ? 4 : 16;
  const auto strong_enemy = [&](int px, int py) {
    return e.pan[px][py] == enemy && e.hogu_face[e.dol_pan[px][py]] >= 4;
  };
  return strong_enemy(x, far_y) || strong_enemy(far_x, y) ? 15 : 0;
}

int point_base_value(GoEngine& /*e*/, int /*mal*/, int /*x*/, int /*y*/) { return 0; }

int diag_doubtful_weight(GoEngine& e, int x, int y, int mal) {
  // Diagonal doubtful eyes matter only if the opponent controls this point; otherwise the weights
  // are not even summed.
  if (!point_controlled(e, x, y, e.color_of_mal[mal])) return 0;
  int sum = 0;
  each_diagonal_eye_point(e, x, y, [&](int px, int py) { sum += e.eye_weight_map[px][py]; });
  return sum;
}

int fixed_eye_value(GoEngine& e, int x, int y, int mal) {
  const int c = e.color_of_mal[mal];
  int walls = 0;
  // Off-board neighbours count as walls, so a corner point with one own stone beside it has 3
  // walls and scores 4.
  each_neighbour(x, y, [&](int nx, int ny) { walls += !on_board(nx, ny) || e.pan[nx][ny] == c; });
  static constexpr int kByWalls[5] = {0, 1, 2, 4, 6};
  return kByWalls[walls];
}

int false_eye_fix_value(GoEngine& e, int x, int y, int mal) {
  const int c = e.color_of_mal[mal];
  // A point that is already a hogu of the owner gets nothing. Otherwise the second sum covers
  // enemy stones in atari beside the empty point: their last liberty is this point, so the move
  // captures them and also helps the false eyes diagonal to them.
  if (is_hogu(e, c, x, y)) return 0;
  int sum = diagonal_false_eye_sum(e, x, y, mal);
  each_neighbour(x, y, [&](int nx, int ny) {
    if (on_board(nx, ny) && e.pan[nx][ny] == -c && libs_at(e, nx, ny) == 1) sum += diagonal_false_eye_sum(e, nx, ny, mal);
  });
  return sum;
}

int eye_weight_with_stone(GoEngine& e, int x, int y, int mal) {
  if (e.eye_pan[x][y] < 2) return 0;
  // The extra 1 is the stone about to be added. Two existing walls give k = 3 and weight 8; where
  // eye_pan is exactly 2 every weight drops one step, so the same point gives 4, and a weight of 1
  // drops to 0.
  const int k = eye_wall_count(e, x, y, mal) + 1;
  const int w = k >= 4 ? 12 : k == 3 ? 8 : k == 2 ? 4 : 1;
  if (e.eye_pan[x][y] != 2) return w;
  return w == 12 ? 8 : w == 8 ? 4 : w == 4 ? 2 : 0;
}

float linked_mal_worth(GoEngine& e, int dol) {
  if (e.dol_ptr(dol)->safety < 0.75f) return 0.0f;
  const int m = e.mal_dol[dol];
  if (!valid_mal(m)) return 0.0f;
  const MalRecord* r = e.mal_ptr(m);
  // Life codes below 2 add nothing, 2 gives 6 and 3 gives 12. With ext_value 0.1 a group of life
  // code 2 is worth 6 + 4 = 10, and the total stops at 20.
  const double base = r->life_code >= 2 ? 6.0 * r->life_code - 6.0 : 0.0;
  return static_cast<float>(std::min(base + 40.0 * r->ext_value, 20.0));
}

float ally_mal_link_value(GoEngine& e, int mal, int x, int y) {
  const int c = e.color_of_mal[mal];
  const auto other_own = [&](int px, int py) { return e.pan[px][py] == c && e.mal_pan[px][py] != mal; };
  float best = 0.0f;
  // Orthogonal own stones of another group, the edge-side rows excluded.
  const bool side_ok[4] = {y <= 17, y >= 3, x <= 17, x >= 3};
  // The flags are matched by index with kStepX and kStepY, so the two orders must change together.
  // They also keep the tested point on the board, which is why there is no on_board test here.
  // Links are compared rather than added: only the best one is returned.
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kStepX[i], ny = y + kStepY[i];
    if (side_ok[i] && other_own(nx, ny))
      best = std::max(best, static_cast<float>(static_cast<int>(linked_mal_worth(e, e.dol_pan[nx][ny]))));
  }
  // Own stones of another group two points away in line.
  const bool jump_ok[4] = {y <= 16, y >= 4, x <= 16, x >= 4};
  for (int i = 0; i < 4; ++i) {
    if (!jump_ok[i]) continue;
    const int mx = x + kStepX[i], my = y + kStepY[i];
    const int fx = x + 2 * kStepX[i], fy = y + 2 * kStepY[i];
    if (!other_own(fx, fy) || e.dol_ptr(e.dol_pan[fx][fy])->safety <= 0.75f) continue;
    const float worth = linked_mal_worth(e, e.dol_pan[fx][fy]);
    // With an empty point between, the jump counts in full. With an enemy stone between, it counts
    // only along the second or third line, where the link would have to pass on the edge side.
    if (e.pan[mx][my] == 0) {
      best = std::max(best, worth);
    } else if (e.pan[mx][my] == -c) {
      // The line across the three points: a row for a step along x, a column for a step along y.
      const bool along_x = kStepX[i] != 0;
      // For a step along x on row 3 the enemy stone is at (mx,3) and the point tested is (mx,2),
      // one step towards the nearer edge. If the enemy's strong4 there is exactly 1, a worth of 20
      // counts as 6; on row 2 it would count as 12.
      const int across = along_x ? y : x;
      const int line = std::min(across, 20 - across);
      if (line != 2 && line != 3) continue;
      const int edge_step = across <= 10 ? -1 : 1;
      const int ex = along_x ? mx : mx + edge_step, ey = along_x ? my + edge_step : my;
      if (strong4(e, ex, ey, -c) != 1) continue;
      best = std::max(best, static_cast<float>((line == 2 ? 0.6 : 0.3) * worth));
    }
  }
  return best;
}

int own_dol_save_value(GoEngine& e, int dol, int x, int y) {
  // The search leaves the chain's points in point_list and returns their number. The played point
  // is left out of the sum because the stone fills it.
  const int n = find_dol_free_side_point(e, dol, 101);
  int s = 0;
  for (int k = 1; k <= n && k < kPointListCap; ++k) {
    const int lx = e.point_list.x[k], ly = e.point_list.y[k];
    if (lx != x || ly != y) s += e.eye_weight_map[lx][ly];
  }
  const float v2 = e.dol_value2[dol];
  int h = s / 2;
  if (e.dol_stones[dol] >= 4 || v2 >= 20.0f) ++h;
  // The remaining lines are floors under half the weight sum. A chain of two or more stones, or
  // one with value 20 or more, gets at least 3, a lone stone worth 13 up to 20 at least 2, and
  // anything else at least 1.
  if (v2 < 20.0f && e.dol_stones[dol] >= 2 && h < 3) return 3;
  if (v2 >= 20.0f && h < 3) return 3;
  if (v2 >= 13.0f && h < 2) return 2;
  return std::max(h, 1);
}

int eye_pressure_value(GoEngine& e, int mal, int x, int y) {
  const int c = e.color_of_mal[mal];
  if (strong4(e, x, y, c) < 3) return 0;
  bool big = false;
  int mid = 0;
  int seen[4] = {};
  int seen_n = 0;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (!on_board(nx, ny) || e.pan[nx][ny] != -c) return;
    const int d = e.dol_pan[nx][ny];
    // Entry 0 of seen is unused, so the limit of three distinct chains keeps the index inside the
    // array.
    if (list_holds(seen, seen_n, d) || seen_n >= 3) return;
    seen[++seen_n] = d;
    if (e.dol_face[d] >= 4) big = true;
    if (e.dol_face[d] == 3) ++mid;
  });
  static constexpr int kDx[4] = {-1, 1, -1, 1};
  static constexpr int kDy[4] = {-1, -1, 1, 1};
  int level = 0, cx = 0, cy = 0;
  for (int i = 0; i < 4; ++i) {
    const int px = x + kDx[i], py = y + kDy[i];
    if (!on_board(px, py)) continue;
    // Picks one diagonal cell to press on: a weight of 12 or more replaces whatever was chosen
    // before, while a weight of 8 to 11 is taken only if nothing has been chosen yet.
    const int w = e.eye_weight_map[px][py];
    if (w >= 12) {
      level = 2;
      cx = px;
      cy = py;
    } else if (w >= 8 && level == 0) {
      level = 1;
      cx = px;
      cy = py;
    }
  }
  if (level == 0) return 0;
  // Pressure counts only if the opponent controls at least two diagonals of the chosen cell. The
  // point being scored is itself one of those four.
  int controlled = 0;
  for (int i = 0; i < 4; ++i) {
    const int px = cx + kDx[i], py = cy + kDy[i];
    if (on_board(px, py) && point_controlled(e, px, py, c)) ++controlled;
  }
  if (controlled < 2) return 0;
  if (level == 2) return big ? 4 : mid == 1 ? 2 : 0;
  return big ? 2 : mid == 1 ? 1 : 0;
}

int dol_eye_gain_base(GoEngine& e, int dol) {
  int a = 0, b = 0;
  return dol_eye_gain(e, dol, &a, &b, 1);
}

int enemy_dol_capture_gain(GoEngine& e, int dol) {
  const int status = e.dol_status[dol];
  if (status == 4) return 0;
  // The integer steps run in this order: a cache of 3 with three stones becomes 9 / 2 = 4, and a
  // status other than 0 halves that to 2.
  int g = e.dol_ptr(dol)->status_cache;
  if (e.dol_stones[dol] >= 4) g *= 2;
  else if (e.dol_stones[dol] == 3) g = g * 3 / 2;
  if (status != 0) g /= 2;
  return g;
}

int dkhjrsa(GoEngine& e, int mal, int x, int y, int c) {
  // A colour mismatch is only traced; scoring goes on with the c that was passed in.
  if (c != e.color_of_mal[mal]) debug_trace("error in dkhjrsa");
  const int en = -c;
  if (!on_board(x, y) || e.pan[x][y] != 0 || is_illegal_point(e, x, y, c)) return -10;
  const int corner = corner_2_2_vital(e, mal, x, y);
  if (corner >= 1) return corner;
  // flag decides how much of v survives at the end: 2 or more keeps it all, 1 keeps 60 percent, 0
  // leaves 2. Killing or saving a chain sets it to 2, so such a move needs no link to the group.
  int flag = 0;
  int v = 0;
  // The eye points beside the move.
  static constexpr int kOrderX[4] = {-1, 1, 0, 0};
  static constexpr int kOrderY[4] = {0, 0, -1, 1};
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kOrderX[i], ny = y + kOrderY[i];
    if (!empty_point(e, nx, ny)) continue;
    if (is_hogu_point(e, c, nx, ny)) v += diag_doubtful_weight(e, nx, ny, mal) + false_eye_fix_value(e, nx, ny, mal);
    const int w = e.eye_weight_map[nx][ny];
    if (w >= 8) {
      v += 6;
    } else if (w >= 4) {
      v += 5;
    } else {
      // A light eye point scores by what the stone would add to it. Going from weight 2 to 4 gives
      // d = 2, plus 1 more when the move's coordinate across the step is not on the first line.
      const int d = eye_weight_with_stone(e, nx, ny, mal) - w;
      if (d >= 1) {
        v += d;
        const int other = kOrderX[i] != 0 ? y : x;
        if (d >= 2 && other != 1 && other != 19) v += 1;
      }
    }
  }
  // The point's own eye weight is subtracted because the owner's stone would fill that eye space.
  v += diag_doubtful_weight(e, x, y, mal) + false_eye_fix_value(e, x, y, mal) - e.eye_weight_map[x][y];
  // The edge below a second-line stone extends the eye space.
  e.pan[x][y] = c;
  // Only pan holds the stone during these two calls; the chain data are not updated. It has to be
  // cleared again before the trial play further down. On a 2-2 point both edges are tried, the
  // second starting from the first one's result.
  if (x == 2 || x == 18) v = edge_eye_extension_bonus(e, x == 2 ? 1 : 19, y, mal, v);
  if (y == 2 || y == 18) v = edge_eye_extension_bonus(e, x, y == 2 ? 1 : 19, mal, v);
  e.pan[x][y] = 0;
  // For a positive v the link gain is limited to v itself, so it can at most double the value: v =
  // 5 with a link worth 20 becomes 10. The sum stops at 12, and a v already above 12 is left
  // alone.
  const int t = std::min(static_cast<int>(0.6 * ally_mal_link_value(e, mal, x, y)), v);
  if (v <= 12) v = std::min(v + t, 12);
  // Killing the weak enemy chains inside.
  for (int i = 1; i <= e.eye_dol_list[0] && i < kFoundCap; ++i) {
    const int d = e.eye_dol_list[i];
    // Only statuses 1 to 3 go on, here and in the saving loop below; 0 and 4 are passed over.
    if (e.dol_status[d] == 0 || e.dol_status[d] == 4) continue;
    int a = 0, b = 0;
    dol_eye_gain(e, d, &a, &b, 0);
    const DolRecord* r = e.dol_ptr(d);
    const int k = std::min(r->kill_count, kDolMoveCap - 1);
    for (int j = 1; j <= k; ++j) {
      if (r->kill_x[j] != x || r->kill_y[j] != y) continue;
      flag = 2;
      // The bonus shrinks as the chain has more killing points. A listed threat with a + b = 2
      // earns 6 + 6 = 12, but with three killing points only 6.
      int add = list_holds(e.eye_threat_dols, std::min(e.eye_threat_dols[0], kFoundCap - 1), d) ? 6 : 0;
      if (a + b >= 1) add += 3 * (a + b);
      if (k == 2) add = static_cast<int>(0.76 * add);
      else if (k == 3) add = static_cast<int>(0.51 * add);
      else if (k >= 4) add = static_cast<int>(0.34 * add);
      v = std::max(v + add, 2);
    }
  }
  // Saving the weak own chains.
  for (int i = 1; i <= e.eye_own_dol_list[0] && i < kFoundCap; ++i) {
    const int d = e.eye_own_dol_list[i];
    const int st = e.dol_status[d];
    if (st == 0 || st == 4) continue;
    int s = own_dol_save_value(e, d, x, y);
    if (st == 3) s = static_cast<int>(0.51 * s);
    const DolRecord* r = e.dol_ptr(d);
    const int k = std::min(r->save_count, kDolMoveCap - 1);
    for (int j = 1; j <= k; ++j)
      if (r->save_x[j] == x && r->save_y[j] == y) {
        flag = 2;
        v = std::max(v + s, 2);
      }
  }
  // Stones are counted, not chains, so two neighbouring stones of one small dead chain are enough
  // for the bonus.
  int dead_beside = 0;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (!on_board(nx, ny) || e.pan[nx][ny] != en) return;
    const int d = e.dol_pan[nx][ny];
    if (e.dol_status[d] <= 1 && e.dol_stones[d] <= 3) ++dead_beside;
  });
  if (dead_beside >= 2) v += 5;
  // Pressing the enemy chains of two liberties beside the move.
  int two[kFoundCap];
  // The searches append to found_list, so the count must be reset before each new one.
  e.found_count = 0;
  side_dol_cross_libs(e, en, x, y, 2);
  take_found(e, two);
  for (int i = 1; i <= two[0]; ++i) {
    const int d = two[i];
    if (e.dol_status[d] < 3) continue;
    int g = e.dol_value2[d] > 20.0f ? 3 : e.dol_value2[d] > 8.0f ? 2 : 1;
    if (e.dol_status[d] == 4) g = static_cast<int>(1.5 * g);
    // A small v takes only part of the gain: v = 1 with g = 3 becomes 2, and v = 3 with g = 3
    // becomes 5. The factors lie just above one and two thirds so that truncation still gives
    // these whole numbers.
    if (v < 4) v = static_cast<int>(v + g * (v < 2 ? 0.34 : 0.67));
    else v += g;
  }
  if (v <= 2 || flag == 2) return v;
  // Multiplying by c turns the force map to the mover's view. Above 0.85 the value stands without
  // a link test; between 0.7 and 0.85 the move is sure of at least the 60 percent share.
  const double f = c * e.force_map[x][y];
  if (f > 0.85) return v;
  if (f > 0.7) flag = 1;
  e.found_count = 0;
  side_mal_cross(e, c, x, y);
  if (list_holds(e.found_list, std::min(e.found_count, kFoundCap - 1), mal)) return v;
  // Whether the stone links to the group.
  if (fmake_do(e, x, y, 1, c, kSlotEyeGain)) {
    const int d = e.dol_pan[x][y];
    if (e.dol_dansu[d][0] != 0) {
      flag = 2;
    } else {
      int r = 0;
      const int libs = e.dol_face[d];
      if (libs >= 4) {
        r = trial_stone_links_mal(e, mal, c, x, y);
      } else if (libs == 3) {
        // With three liberties, an own hogu edge among them selects the same link test as four or
        // more liberties; otherwise trial_stone_links_mal2 decides. With fewer than three
        // liberties no test runs and r stays 0.
        bool mouth = false;
        find_dol_free_side_point(e, d, 3);
        for (int k = 1; k <= e.point_list.count && k < kPointListCap; ++k)
          mouth = mouth || is_hogu_edge(e, c, e.point_list.x[k], e.point_list.y[k]);
        r = mouth ? trial_stone_links_mal(e, mal, c, x, y) : trial_stone_links_mal2(e, mal, c, x, y);
      }
      if (r >= 2) flag = r;
    }
    if (flag <= 1) {
      int near[kFoundCap];
      e.found_count = 0;
      side_dol_jump(e, c, x, y);
      take_found(e, near);
      for (int i = 1; i <= near[0] && flag <= 1; ++i) {
        const int k = near[i];
        // Fallback when the tests above found no link: a near-certain pair link, above 0.95, from
        // the new stone's chain to one chain of the group is enough.
        if (k != d && e.mal_dol[k] == mal && dol_pair_link(e, d, k) > 0.95f) flag = 2;
      }
    }
    recover(e, x, y, kSlotEyeGain);
  }
  // A value of 10 ends as 6 with flag 1 and as 2 with flag 0.
  if (flag == 1) return std::max(static_cast<int>(0.6 * v), 2);
  return flag >= 2 ? v : 2;
}

int eye_point_trial_value(GoEngine& e, int mal, int x, int y, int a) {
  const int o = e.color_of_mal[mal];
  if (!on_board(x, y) || e.pan[x][y] != 0 || is_illegal_point(e, x, y, a)) return -10;
  const int corner = corner_2_2_vital(e, mal, x, y);
  if (corner >= 1) return corner;
  int flag = 0;
  const bool owner_mouth = is_hogu_edge(e, o, x, y);
  // Playing into the owner's tiger's mouth: does its capture leave an eye?
  if (owner_mouth && fmake_do(e, x, y, 1, a, kSlotEyePoint)) {
    const int s = e.dol_pan[x][y];
    if (e.dol_stones[s] == 1) {
      const bool in_atari = e.dol_dansu[s][0] != 0;
      // The owner answers at the liberty found for the lone stone, and the eye is then judged at
      // the original point. lx and ly start at 0 so that the on_board test fails if no liberty is
      // filled in. The inner stone must be recovered before the outer one.
      int lx = 0, ly = 0;
      get_one_face(e, s, &lx, &ly);
      int r = 0;
      if (on_board(lx, ly) && fmake_do(e, lx, ly, 1, o, kSlotEyeGain)) {
        r = diag_eye_test(e, x, y, o);
        recover(e, lx, ly, kSlotEyeGain);
      }
      // The owner still gets an eye, so the intrusion is worth nothing. A false eye with the
      // stone's dol_dansu entry set makes the move count by pressure and neighbouring weights
      // alone, provided they reach 2.
      if (r == kEyeReal || (r == kEyeDoubtful && !in_atari)) {
        recover(e, x, y, kSlotEyePoint);
        return 0;
      }
      if (r == kEyeFalse && in_atari) flag = 1;
    }
    recover(e, x, y, kSlotEyePoint);
  }
  int v = eye_pressure_value(e, mal, x, y);
  each_empty_neighbour(e, x, y, [&](int nx, int ny) { v += e.eye_weight_map[nx][ny]; });
  if (flag == 1 && v >= 2) return v;
  v += diag_doubtful_weight(e, x, y, mal) + e.eye_weight_map[x][y];
  // Killing the weak own chains of the group.
  for (int i = 1; i <= e.eye_own_dol_list[0] && i < kFoundCap; ++i) {
    const int d = e.eye_own_dol_list[i];
    if (e.dol_status[d] == 0 || e.dol_status[d] == 4) continue;
    const DolRecord* r = e.dol_ptr(d);
    const int k = std::min(r->kill_count, kDolMoveCap - 1);
    for (int j = 1; j <= k; ++j)
      if (r->kill_x[j] == x && r->kill_y[j] == y) v = std::max(v + dol_liberty_eye_weight(e, d), 2);
  }
  // Saving the attacker's weak chains inside.
  for (int i = 1; i <= e.eye_dol_list[0] && i < kFoundCap; ++i) {
    const int d = e.eye_dol_list[i];
    const int st = e.dol_status[d];
    const int libs = e.dol_face[d];
    const bool at_p = is_liberty_of(e, d, x, y);
    if (st != 0 && st != 4) {
      // A chain with cache 2, four stones and status 1 has a capture gain of 2, so saving it adds
      // 6, or 12 if it is also in the threat list.
      int t = 3 * enemy_dol_capture_gain(e, d);
      const DolRecord* r = e.dol_ptr(d);
      const int k = std::min(r->save_count, kDolMoveCap - 1);
      for (int j = 1; j <= k; ++j) {
        if (r->save_x[j] != x || r->save_y[j] != y) continue;
        if (list_holds(e.eye_threat_dols, std::min(e.eye_threat_dols[0], kFoundCap - 1), d)) t += 6;
        v = std::max(v + t, 2);
      }
    }
    // Extending a chain from its last liberty pays only if make_face1 reports at least 2 and the
    // capture gain is at least 2. The two-liberty case below asks for one more.
    if (libs == 1 && at_p) {
      const int f = make_face1(e, a, x, y);
      if (f >= 2 && enemy_dol_capture_gain(e, d) >= 2) v += f == 2 ? 2 : 3;
    }
    if (st < 2) {
      if (libs == 2 && at_p) {
        const int f = make_face1(e, a, x, y);
        if (f >= 3 && enemy_dol_capture_gain(e, d) >= 2) v += f == 3 ? 2 : 3;
      }
      if (libs < 4 && at_p) {
        // Counts neighbouring stones rather than chains, so two stones of the same weak chain
        // beside the point also qualify.
        int weak = 0;
        each_neighbour(x, y, [&](int nx, int ny) {
          if (on_board(nx, ny) && e.pan[nx][ny] == e.color_of_dol[d] && e.dol_status[e.dol_pan[nx][ny]] <= 1) ++weak;
        });
        if (weak >= 2) v += 3;
      }
    }
  }
  // An owner stone here would leave attacker chains short of liberties.
  if (!is_illegal_point(e, x, y, o) && !owner_mouth && fmake_do(e, x, y, 1, o, kSlotEyePoint)) {
    int near[kFoundCap];
    e.found_count = 0;
    side_dol_cross(e, a, x, y);
    take_found(e, near);
    for (int i = 1; i <= near[0]; ++i) {
      const int d = near[i];
      if (e.dol_status[d] < 3) continue;
      // Read while the owner's stone is on the board: taking the point first spares the attacker
      // this shortage of liberties, so each such chain adds 1 or 2.
      if (e.dol_face[d] == 1 || (e.dol_face[d] == 2 && !face2_alive(e, d))) v += v < 2 ? 1 : 2;
    }
    recover(e, x, y, kSlotEyePoint);
  }
  // Owner chains of two liberties of this group that the move ataris.
  int two[kFoundCap];
  e.found_count = 0;
  side_dol_cross_libs(e, o, x, y, 2);
  take_found(e, two);
  for (int i = 1; i <= two[0]; ++i) {
    const int d = two[i];
    if (e.mal_dol[d] != mal || e.dol_status[d] < 3) continue;
    const int st = e.dol_status[d];
    // Each chain gets its own trial, recovered before the next. The eye weight of the liberty it
    // has left measures what the atari threatens.
    if (!fmake_do(e, x, y, 1, a, kSlotEyePoint)) continue;
    int lx = 0, ly = 0;
    get_one_face(e, d, &lx, &ly);
    int w = on_board(lx, ly) ? e.eye_weight_map[lx][ly] : 0;
    if (st == 3) w = static_cast<int>(0.7 * w);
    const int s = e.dol_pan[x][y];
    if (e.dol_face[s] == 1) w = is_pe_stone(e, s) ? static_cast<int>(0.6 * w) : 0;
    // A weight of 8 gives w2 = 4; with v = 2 the result is 2 + 0.67 * 4, cut to 4. If the
    // attacker's stone is itself in atari, w has already been cut to 60 percent or to 0.
    const int w2 = w < 2 ? 0 : w < 4 ? 1 : w / 2;
    if (v < 4) v = static_cast<int>(v + w2 * (v < 2 ? 0.34 : 0.67));
    else v += w2;
    recover(e, x, y, kSlotEyePoint);
  }
  // Weak attacker chains inside with two liberties, and dead single stones beside the move.
  for (int i = 1; i <= e.eye_dol_list[0] && i < kFoundCap; ++i) {
    const int d = e.eye_dol_list[i];
    const int st = e.dol_status[d];
    if (st >= 2 && e.dol_face[d] == 2 && is_liberty_of(e, d, x, y) && x >= 2 && x <= 18 && y >= 2 && y <= 18) {
      bool mouth = false;
      each_empty_neighbour(e, x, y, [&](int nx, int ny) { mouth = mouth || is_hogu_point(e, o, nx, ny); });
      // These raise v to a floor instead of adding to it, so several chains meeting the test do
      // not pile up.
      if (mouth) v = std::max(v, st == 2 ? 4 : 5);
      else if (count_safe_cross(e, x, y, a) == 1 && make_face1(e, a, x, y) >= 3) v = std::max(v, 2);
    }
    const int s = e.dol_ptr(d)->status_cache;
    bool beside = false;
    each_neighbour(x, y, [&](int nx, int ny) { beside = beside || (on_board(nx, ny) && e.pan[nx][ny] != 0 && e.dol_pan[nx][ny] == d); });
    if (st == 0 && e.dol_stones[d] == 1 && s >= 1 && beside && fmake_do(e, x, y, 1, a, kSlotEyePoint)) {
      // Compares the captor's gain before and after the dead stone is extended. With s = 2, a gain
      // of 0 lifts v to at least 12 and a gain of 1 to at least 6.
      const int g = dol_eye_gain_base(e, e.dol_pan[x][y]);
      if (g <= s - 2) v = std::max(v, 12);
      else if (g == s - 1) v = std::max(v, 6);
      recover(e, x, y, kSlotEyePoint);
    }
  }
  // Small values skip the reading of the attacker's own stone, which could only rescale them.
  if (v < 4) return v;
  // How the attacker's stone itself fares.
  if (!fmake_do(e, x, y, 1, a, kSlotEyePoint)) return v;
  const int d = e.dol_pan[x][y];
  const int old = e.dol_status[d];
  const int libs = e.dol_face[d];
  if (libs >= 5) e.dol_status[d] = 4;
  else if (libs < 3) read_dol_status(e, d, 1, 0);
  else if (find1hoguface(e, d, 5) >= 5) e.dol_status[d] = 4;
  else read_dol_status(e, d, 1, 0);
  const int st = e.dol_status[d];
  const int n = e.dol_stones[d];
  // The reading below overwrites the chain's status, so every return from here on must go through
  // done, which restores the status and takes the stone back.
  const auto done = [&](int value) {
    e.dol_status[d] = old;
    recover(e, x, y, kSlotEyePoint);
    return value;
  };
  if (st >= 3) return done(v);
  // k grades how badly the stone fares: 1 for status 2 up to 3 for status 0, and one more if
  // capturing it would give the owner eyes.
  int k = st == 0 ? 3 : st == 1 ? 2 : 1;
  const int g = dol_eye_gain_base(e, d);
  if (g >= 2 || (g == 1 && n >= 2)) ++k;
  // This cut comes before the one by k: v = 10 for a dead single stone with two liberties and no
  // eye gain becomes 7, then 0.4 * 7, cut to 2.
  if (libs <= 2) v = static_cast<int>(0.7 * v);
  const auto steps = [](int value) { return value >= 10 ? 3 : value >= 8 ? 2 : 0; };
  switch (k) {
    case 1:
      break;
    case 2:
      if (n == 1) v = static_cast<int>(0.5 * v);
      else if (old >= 2) v = static_cast<int>((n < 3 ? 0.4 : 0.25) * v);
      else v = static_cast<int>(1.5 * v);
      break;
    case 3:
      if (n == 1) v = static_cast<int>(0.4 * v);
      else if (old < 2) v = static_cast<int>(1.5 * v);
      else if (n < 3) v = static_cast<int>(0.3 * v);
      else v = steps(v);
      break;
    default:
      if (n >= 2) v = old >= 2 ? steps(v) : static_cast<int>(1.5 * v - 1.0);
      else v = v >= 13 ? v - 10 : v >= 10 ? 3 : v >= 8 ? 2 : v >= 6 ? 1 : 0;
      break;
  }
  return done(v);
}

}  // namespace tavik
