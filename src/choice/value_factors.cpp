// The value factors of the per-point combiner.
#include "choice/value_factors.h"

#include "choice/factor_points.h"
#include <algorithm>
#include <cstdlib>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/eye_regions.h"
#include "groups/small_dol_eyes.h"
#include "links/cut_tests.h"
#include "links/pair_links.h"
#include "links/empty_cut.h"
#include "tactics/hogu.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {
namespace {

// Whether (x,y) is in the chain's list of killing (or saving) moves.
bool in_kill_list(const GoEngine& e, int d, int x, int y) {
  // The list is 1-based, so entry 0 is never compared. The second bound keeps the index inside the
  // array even if the stored count reaches the cap.
  const DolRecord* r = e.dol_ptr(d);
  for (int i = 1; i <= r->kill_count && i < kDolMoveCap; ++i)
    if (r->kill_x[i] == x && r->kill_y[i] == y) return true;
  return false;
}
bool in_save_list(const GoEngine& e, int d, int x, int y) {
  const DolRecord* r = e.dol_ptr(d);
  for (int i = 1; i <= r->save_count && i < kDolMoveCap; ++i)
    if (r->save_x[i] == x && r->save_y[i] == y) return true;
  return false;
}

// Statuses 1, 2 and 3 count as danger; 0 and 4 both fall outside. Callers that need the difference
// between the three test for 2 separately.
bool in_danger(const GoEngine& e, int d) { return e.dol_status[d] >= 1 && e.dol_status[d] <= 3; }

// Whether the group marks an attack: flag 1, or flag 2 with a life grade of 5 to 7.
bool attacking(const MalRecord* r) {
  return r->attack_flag == 1 || (r->attack_flag == 2 && r->life_grade >= 5 && r->life_grade <= 7);
}

// Whether the vital-move list (count in entry 0 of xs) holds (x,y) with a value above 0.3.
bool vital_move(const int xs[], const int ys[], const float vs[], int x, int y) {
  // The count is clamped to the last valid index, because entry 0 holds the count and the moves
  // start at 1.
  const int n = std::min(xs[0], kVitalMoveCap - 1);
  for (int i = 1; i <= n; ++i)
    if (xs[i] == x && ys[i] == y && vs[i] > 0.3f) return true;
  return false;
}

}  // namespace

// Whether a contact stone on (x,y) among enemy chains lives.
bool contact_stone_lives(GoEngine& e, int x, int y) {
  // found_count and found_list are scratch shared by the chain queries, so the number of own
  // chains is copied out before the enemy query reuses them.
  const int own = e.cur_side;
  e.found_count = 0;
  side_dol_jump_diag(e, own, x, y);
  const int j = e.found_count;
  e.found_count = 0;
  side_dol_cross(e, -own, x, y);
  const int n = e.found_count;
  // With no own chain near, two enemy chains are enough; with one own chain it takes three. So j =
  // 1 and n = 2 gives false, and two or more own chains give false whatever n is.
  if (!((j == 0 && n >= 2) || (j == 1 && n >= 3))) return false;
  if (!fmake_do(e, x, y, 1, own, kSlotTrial)) return false;
  const int d = e.dol_pan[x][y];
  mark_related_dols(e, d);
  search_dol(e, d, -own, 1, 0);
  // The result is copied before the trial stone is taken back. Of all search results, only 7
  // counts as living.
  const int result = e.search_result;
  recover(e, x, y, kSlotTrial);
  return result == 7;
}

// 0.65 when (x,y) plays into a cross-cut shape, else 1.0.
double crosscut_factor(GoEngine& e, int x, int y) {
  const int own = e.cur_side;
  const int enemy = -own;
  if (x < 3 || x > 17 || y < 3 || y > 17) return 1.0;
  const auto& own8 = own == 1 ? e.strong8_black : e.strong8_white;
  const auto& enemy8 = own == 1 ? e.strong8_white : e.strong8_black;
  if (own8[x][y] != 1 || enemy8[x][y] != 2) return 1.0;
  const int dxs[4] = {-1, 1, -1, 1};
  const int dys[4] = {-1, -1, 1, 1};
  const auto near8 = [&](int px, int py) { return on_board(px, py) ? e.near8_map[px][py] : 0; };
  for (int i = 0; i < 4; ++i) {
    const int dx = dxs[i];
    const int dy = dys[i];
    // The core of the shape is an own stone on a diagonal with enemy stones on both points that
    // flank it. For (10,10) with dx = dy = 1 that is own on (11,11) and enemy on (11,10) and
    // (10,11).
    if (e.pan[x + dx][y + dy] != own || e.pan[x + dx][y] != enemy || e.pan[x][y + dy] != enemy) continue;
    if (e.near8_map[x + dx][y + dy] != 3) continue;
    // The same pairing must show again two lines further on. For (10,10) with dx = dy = 1, the
    // near8 value at (11,12) must be 4, with own on (11,13) and enemy on (10,13); the second half
    // is the same test with the axes swapped.
    if ((near8(x + dx, y + 2 * dy) == 4 && at_point(e, x + dx, y + 3 * dy) == own &&
         at_point(e, x, y + 3 * dy) == enemy) ||
        (near8(x + 2 * dx, y + dy) == 4 && at_point(e, x + 3 * dx, y + dy) == own &&
         at_point(e, x + 3 * dx, y) == enemy))
      return 0.65;
  }
  return 1.0;
}

// 1.15 when (x,y) is next to an enemy chain in atari, or to an own one it saves.
double atari_contact_factor(GoEngine& e, int x, int y) {
  const int own = e.cur_side;
  e.found_count = 0;
  side_dol_cross_libs(e, -own, x, y, 1);
  if (e.found_count > 0) return 1.15;
  e.found_count = 0;
  side_dol_cross_libs(e, own, x, y, 1);
  // An own chain in atari earns the factor only if make_face1 answers 3 or more, so an extension
  // that yields just 2 stays at 1.0.
  if (e.found_count > 0 && make_face1(e, own, x, y) >= 3) return 1.15;
  return 1.0;
}

// The factor of the tiger's-mouth gap the stone on (x,y) leaves to weak enemy groups.
double hogu_gap_factor(GoEngine& e, int x, int y) {
  const int own = e.cur_side;
  const int enemy = -own;
  // The side points are gathered and copied before the trial stone goes down. Each is then tested
  // on the trial board as a tiger's mouth, its opening found, and the enemy groups able to use
  // that opening weighed.
  e.point_list.count = 0;
  add_point_faces(e, x, y);
  int sides = e.point_list.count;
  int sx[4];
  int sy[4];
  sides = std::min(sides, 4);
  for (int i = 0; i < sides; ++i) {
    sx[i] = e.point_list.x[i + 1];
    sy[i] = e.point_list.y[i + 1];
  }
  if (!fmake_do(e, x, y, 1, own, kSlotTrial)) return 1.0;
  double f = 1.0;
  int n = 0;
  for (int i = 0; i < sides; ++i) {
    const int px = sx[i];
    const int py = sy[i];
    if (px < 2 || px > 18 || py < 2 || py > 18 || !is_hogu_edge(e, own, px, py)) continue;
    // The count rises before the link tests below, so a mouth that costs nothing still counts. Two
    // or more mouths cancel the whole reduction at the end.
    ++n;
    e.found_count = 0;
    side_dol_cross(e, own, px, py);
    // A mouth bordered by one own chain, or by two that are linked above 0.95, offers nothing to
    // cut and costs nothing.
    if (e.found_count == 1) continue;
    if (e.found_count == 2 && diagonal_link(e, e.found_list[1], e.found_list[2]) > 0.95f) continue;
    // The opening and the back flag.
    int ex = 0;
    int ey = 0;
    bool back = false;
    const int ox[4] = {-1, 1, 0, 0};
    const int oy[4] = {0, 0, -1, 1};
    for (int k = 0; k < 4; ++k) {
      const int qx = px + ox[k];
      const int qy = py + oy[k];
      if (!empty_point(e, qx, qy)) continue;
      ex = qx;
      ey = qy;
      // The two diagonal points of P on the far side from this side.
      const int fx = px - ox[k];
      const int fy = py - oy[k];
      // The offset runs at right angles to the opening. With P on (10,10) and its opening on
      // (9,10), the two points checked are (11,11) and (11,9); an enemy on either sets the heavier
      // back penalty.
      const int ax = oy[k] != 0 ? 1 : 0;
      const int ay = ox[k] != 0 ? 1 : 0;
      if (at_point(e, fx + ax, fy + ay) == enemy || at_point(e, fx - ax, fy - ay) == enemy) back = true;
    }
    if (ex == 0) continue;
    if (count_empty_triangles(e, ex, ey, enemy) != 0) continue;
    // The enemy groups at the opening.
    e.found_count = 0;
    side_mal_cross(e, enemy, ex, ey);
    // A diagonal enemy stone counts only when both points between it and the opening are empty.
    for (const int dx : {-1, 1})
      for (const int dy : {-1, 1})
        if (at_point(e, ex + dx, ey + dy) == enemy && empty_point(e, ex + dx, ey) && empty_point(e, ex, ey + dy))
          add_found_id(e, e.mal_pan[ex + dx][ey + dy]);
    for (int k = 0; k < 4; ++k) {
      const int dx = ox[k];
      const int dy = oy[k];
      const bool inside = (dx == -1 && ex >= 3) || (dx == 1 && ex <= 17) || (dy == -1 && ey >= 3) ||
                          (dy == 1 && ey <= 17);
      if (inside && at_point(e, ex + 2 * dx, ey + 2 * dy) == enemy &&
          count_safe_cross(e, ex + dx, ey + dy, own) == 0)
        add_found_id(e, e.mal_pan[ex + 2 * dx][ey + 2 * dy]);
    }
    double m = 0.0;
    for (int k = 1; k <= e.found_count; ++k) m = std::max(m, static_cast<double>(e.mal_ptr(e.found_list[k])->saf));
    // The cap sits just above 0.2, so an unscaled strong group passes the test below, while any
    // scaling by t drops it under 0.2 into the sliding range.
    m = std::min(m, 0.201);
    const double t = e.trial_move_value_opp[ex][ey];
    // A small opponent value at the opening shrinks the threat: t below 1 removes it, and t from 1
    // to 5 scales it. With m = 0.201 and t = 3, m becomes 0.151, which gives a factor of about
    // 0.95, or 0.90 with the back flag.
    if (t < 1) m = 0;
    else if (t < 5) m = (t + 3) * m * 0.125;
    if (m > 0.2) f *= back ? 0.8 : 0.93;
    else if (m > 0.1) f *= 1 - (m - 0.1) * (back ? 2 : 1);
  }
  recover(e, x, y, kSlotTrial);
  return n >= 2 ? 1.0 : f;
}

// The factor of (x,y) as the answer to the opponent's last move.
double last_move_reply_factor(GoEngine& e, int x, int y, int value, int shape_value, int third_value) {
  const int own = e.cur_side;
  const int enemy = -own;
  const int mn = e.move_number;
  // Before the first move there is nothing to answer, and a number at the cap would read past the
  // move arrays.
  if (mn < 1 || mn >= kMoveCap) return 1.0;
  const int lx = e.move_x[mn];
  const int ly = e.move_y[mn];
  const int px = mn >= 2 ? e.move_x[mn - 1] : 0;
  const int py = mn >= 2 ? e.move_y[mn - 1] : 0;
  const int dist = std::abs(x - lx) + std::abs(y - ly);
  // The last move must still stand as an enemy stone. Without it the chain and group tests are
  // skipped, but the distance scores for shape_value and third_value still apply.
  const bool stone = on_board(lx, ly) && e.pan[lx][ly] == enemy;
  const int l = stone ? e.dol_pan[lx][ly] : 0;
  const int lm = stone ? e.mal_dol[l] : 0;
  int s = 0;
  IdList around;
  around[0] = 0;
  if (stone) {
    // A positive cut result c scores c + 1, so any cut found here starts at 2 or more.
    const int c = cut_point_test(e, lx, ly, x, y, enemy, 0);
    if (c >= 1) s = c + 1;
    IdList near;
    e.found_count = 0;
    dol_side_enemy_jump(e, l);
    copy_found(e, near);
    const int prev = on_board(px, py) && e.pan[px][py] == own ? e.dol_pan[px][py] : 0;
    for (int k = 1; k <= near[0]; ++k) {
      const int d = near[k];
      if (!in_danger(e, d) || !in_save_list(e, d, x, y) || is_pe_stone(e, d)) continue;
      // Saving a chain of status 2 scores 2, other danger scores 1. If that chain holds our own
      // previous move, the sum is bypassed: 2.0 when that move is on a second line and the point's
      // mark is not 12, otherwise 1.45.
      if (e.dol_status[d] == 2) {
        s += 2;
        if (d == prev)
          return (px == 2 || px == 18 || py == 2 || py == 18) && e.point_mark[x][y] != 12 ? 2.0 : 1.45;
      } else {
        s += 1;
      }
    }
    if (in_danger(e, l) && in_kill_list(e, l, x, y)) s += e.dol_status[l] == 2 ? 2 : 1;
    dol_side_enemy_mals_cross(e, l);
    for (int k = 1; k <= e.found_count; ++k) {
      const MalRecord* r = e.mal_ptr(e.found_list[k]);
      if (attacking(r) && vital_move(r->husu_move_x, r->husu_move_y, r->husu_move_value, x, y)) s += 2;
    }
    const MalRecord* lr = e.mal_ptr(lm);
    if (attacking(lr) && vital_move(lr->sunsu_move_x, lr->sunsu_move_y, lr->sunsu_move_value, x, y)) s += 2;
  }
  // The connection term must exceed 60 percent of the point's value. With value 100, 60 is not
  // enough and 61 is; an adjacent reply then adds 2 and one at distance two adds 1.
  if (shape_value > 0.6 * value) {
    if (dist == 1) s += 2;
    else if (dist == 2) s += 1;
    bool edge_push = false;
    if (count_safe_square3(e, x, y, own) >= 2)
      edge_push = (x == 1 && e.pan[2][y] == enemy) || (x == 19 && e.pan[18][y] == enemy) ||
                  (y == 1 && e.pan[x][2] == enemy) || (y == 19 && e.pan[x][18] == enemy);
    if (empty_cut_test(e, x, y, enemy) >= 2 || edge_push) s += 1;
  }
  if (third_value > 0.6 * value && mn >= 30) s += dist == 1 ? 3 : dist == 2 ? 2 : dist == 3 ? 1 : 0;
  if (stone) {
    const MalRecord* lr = e.mal_ptr(lm);
    // From move 50 on, zone membership sets a floor instead of adding, so a score already at 3 is
    // unchanged.
    if (mn >= 50 && lr->zone[x][y] == 2) {
      if (lr->saf < 0.45f) s = std::max(s, 2);
      else if (lr->saf < 0.7f) s = std::max(s, 1);
    }
    dol_side_enemy_mals_square(e, l);
    copy_found(e, around);
    for (int k = 1; k <= around[0]; ++k)
      if (e.mal_ptr(around[k])->zone[x][y] == 2 && lr->saf < 0.6f && mn >= 50) s = std::max(s, 1);
    // The groups are walked from the local copy because each query refills found_list. The search
    // stops as soon as the score reaches 2.
    for (int k = 1; k <= around[0] && s <= 1; ++k) {
      mal_side_enemy_dols_diag(e, around[k]);
      for (int i = 1; i <= e.found_count; ++i)
        if (in_danger(e, e.found_list[i]) && in_kill_list(e, e.found_list[i], x, y)) s = 2;
    }
  }
  // The score saturates at 3: saving a status 2 chain (2) with an adjacent connecting move (2)
  // makes 4 and still gives 1.35. Only the early return above goes higher.
  return s >= 3 ? 1.35 : s == 2 ? 1.25 : s == 1 ? 1.1 : 1.0;
}

// Whether the own chain in atari beside (x,y) is better saved by capturing.
bool capture_instead_test(GoEngine& e, int x, int y) {
  const int own = e.cur_side;
  const int enemy = -own;
  e.found_count = 0;
  side_dol_cross_libs(e, own, x, y, 1);
  if (e.found_count != 1) return false;
  const int d = e.found_list[1];
  // Entry 0 is the number of enemy chains in atari around the chain and entry 1 the first of them.
  // Exactly one is required, so the capture is unambiguous.
  if (e.dol_dansu[d][0] != 1) return false;
  const int en = e.dol_dansu[d][1];
  int lx = 0;
  int ly = 0;
  get_one_face(e, en, &lx, &ly);
  // If (x,y) is the enemy chain's last liberty, the move already is the capture, so there is
  // nothing to play instead.
  if (lx == x && ly == y) return false;
  if (in_danger(e, en) && in_kill_list(e, en, x, y)) return false;
  if (e.dol_status[en] == 0 || mal_saf(e, en) < 0.1) return false;
  // Up to here the capture is preferred without reading. Only a chain that passes is_pe_stone goes
  // on to the trial, where the capture's worth depends on what remains after it.
  if (!is_pe_stone(e, en)) return true;
  bool hogu_side = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (on_board(nx, ny) && is_hogu_point(e, enemy, nx, ny)) hogu_side = true;
  });
  if (count_colour_cross(e, x, y, enemy) == 0 && count_safe_square3(e, x, y, enemy) < 2 && !hogu_side) return true;
  // The stone's point is read before the trial, since the capture takes that chain off the board.
  const int fx = e.dol_ptr(en)->stone_x[1];
  const int fy = e.dol_ptr(en)->stone_y[1];
  bool result = false;
  if (fmake_do(e, lx, ly, 1, own, kSlotTrial)) {
    // Own side captures and then also fills the captured point, to see how the joined chain
    // stands. If either trial move fails, the result stays false.
    if (fmake_do(e, fx, fy, 1, own, kSlotTrialSeqFirst)) {
      const int dl = e.dol_pan[lx][ly];
      if (e.dol_dansu[dl][0] == 1) {
        result = true;
      } else {
        e.found_count = 0;
        side_dol_cross(e, enemy, lx, ly);
        // Around the joined chain's capturing stone, no enemy chain or three or more favour the
        // capture; two do so only when their link is at most 0.95, and a single one does not.
        if (e.found_count == 0 || e.found_count >= 3) result = true;
        else if (e.found_count == 2) result = dol_pair_link(e, e.found_list[1], e.found_list[2]) <= 0.95f;
      }
    }
    recover(e, fx, fy, kSlotTrialSeqFirst);
  }
  // The two trial moves use separate slots and are undone in reverse order.
  recover(e, lx, ly, kSlotTrial);
  return result;
}

// The factor of a capture on (x,y) that leaves only a false eye.
double capture_eye_factor(GoEngine& e, int x, int y) {
  const int own = e.cur_side;
  const int enemy = -own;
  e.found_count = 0;
  side_dol_cross_libs(e, enemy, x, y, 1);
  if (e.found_count != 1) return 1.0;
  const int en = e.found_list[1];
  // The chain must have at least two listed killing moves, so the reduction applies only where
  // another way to kill it exists.
  if (e.dol_ptr(en)->kill_count < 2) return 1.0;
  int nx = 0;
  int ny = 0;
  const int order_x[4] = {1, -1, 0, 0};
  const int order_y[4] = {0, 0, 1, -1};
  for (int k = 0; k < 4 && nx == 0; ++k)
    if (at_point(e, x + order_x[k], y + order_y[k]) == enemy) {
      nx = x + order_x[k];
      ny = y + order_y[k];
    }
  if (nx == 0) return 1.0;
  IdList owns;
  e.found_count = 0;
  // The own chains around the enemy chain are collected now, because the trial capture removes the
  // chain they are found from.
  dol_side_enemy_cross(e, en);
  copy_found(e, owns);
  if (!fmake_do(e, x, y, 1, own, kSlotTrial)) return 1.0;
  const int r = false_eye_test(e, nx, ny, own, 0, 100);
  // The result -11 means no reduction, and this early exit has to take the trial stone back as
  // well.
  if (r == -11) {
    recover(e, x, y, kSlotTrial);
    return 1.0;
  }
  bool flag = false;
  if (!is_hogu_edge(e, own, x, y))
    for (int k = 1; k <= owns[0] && !flag; ++k) {
      const int d = owns[k];
      // The lower factor needs an own chain that still has stones, has exactly two liberties and
      // has no enemy chain in atari beside it.
      if (e.dol_stones[d] <= 0 || e.dol_face[d] != 2 || e.dol_dansu[d][0] != 0) continue;
      find_dol_free_side_point(e, d, 2);
      if (e.point_list.count < 1) continue;
      int ox = e.point_list.x[1];
      int oy = e.point_list.y[1];
      // The point emptied by the capture is passed over in favour of the chain's other liberty;
      // the flag is set if the enemy may legally play there.
      if (ox == nx && oy == ny && e.point_list.count >= 2) {
        ox = e.point_list.x[2];
        oy = e.point_list.y[2];
      }
      if (!is_illegal_point(e, ox, oy, enemy)) flag = true;
    }
  recover(e, x, y, kSlotTrial);
  if (r == -12) return flag ? 0.8 : 0.85;
  return flag ? 0.85 : 0.92;
}

// The factor of a move next to enemy groups that are nearly dead already.
double dead_enemy_factor(GoEngine& e, int x, int y) {
  const int own = e.cur_side;
  const int enemy = -own;
  IdList owns;
  e.found_count = 0;
  side_dol_jump_diag(e, own, x, y);
  // Beyond the nearby chains, this adds own chains in danger anywhere on the board that (x,y)
  // would save.
  for (int d = 1; d <= e.real_dolnumber && d < kDolCap; ++d)
    if (e.dol_stones[d] > 0 && e.color_of_dol[d] == own && in_danger(e, d) && in_save_list(e, d, x, y))
      add_found_id(e, d);
  copy_found(e, owns);
  int c = 0;
  for (int k = 1; k <= owns[0]; ++k) {
    const int d = owns[k];
    int a = 0;
    int b = 0;
    // c sums stones, not chains: two qualifying chains of two and three stones give 5.
    if (mal_saf(e, d) < 0.5 && dol_eye_gain(e, d, &a, &b, 1) >= 1) c += e.dol_stones[d];
  }
  e.found_count = 0;
  side_mal_jump_diag(e, enemy, x, y);
  for (int k = 1; k <= owns[0]; ++k) {
    const int d = owns[k];
    // These groups are added to the ones just found beside the point, so found_count must not be
    // reset in between.
    if (e.dol_ptr(d)->safety < 0.95f || mal_saf(e, d) < 0.7) dol_side_enemy_mals_cross_add(e, d);
  }
  // With no enemy group found, m stays 1.0 and the factor is 1.0.
  double m = 1.0;
  bool attacked = false;
  if (e.found_count > 0) {
    m = 0.0;
    for (int k = 1; k <= e.found_count; ++k) {
      const MalRecord* r = e.mal_ptr(e.found_list[k]);
      m = std::max(m, static_cast<double>(r->saf));
      if (r->attack_flag == 2) attacked = true;
    }
  }
  // Own stones that gain eye space soften the reduction, less so when a group's attack flag is 2.
  // With m = 0 and c = 4 the sum is 0.05, which lifts the factor to 1.0, but under attack it is
  // 0.035 and the factor 0.925.
  if (c >= 5) m += 0.1;
  else if (attacked) m += c == 4 ? 0.035 : c == 3 ? 0.012 : c == 2 ? 0.004 : 0.0;
  else m += c == 4 ? 0.05 : c == 3 ? 0.025 : c == 2 ? 0.01 : 0.0;
  // The ramp meets 1.0 exactly at the limit: m = 0 gives 0.4, 0.02 gives 0.7 and 0.04 gives 1.0.
  return m <= 0.04 ? 0.4 + 15 * m : 1.0;
}

// The bonus of closing a strong enemy chain's liberty between two unlinked own chains.
double liberty_link_bonus(GoEngine& e, int x, int y) {
  const int own = e.cur_side;
  const int enemy = -own;
  if (e.final_map1[x][y] >= 1 || e.final_map2[x][y] >= 1) return 0.0;
  IdList enemies;
  e.found_count = 0;
  side_dol_cross(e, enemy, x, y);
  copy_found(e, enemies);
  double best = 0.0;
  for (int k = 1; k <= enemies[0]; ++k) {
    const int en = enemies[k];
    // Only an enemy chain with exactly three liberties, safety above 0.9 and status 4 is
    // considered.
    if (e.dol_face[en] != 3 || e.dol_ptr(en)->safety <= 0.9f || e.dol_status[en] != 4) continue;
    find_dol_free_side_point(e, en, 5);
    const int n = std::min(e.point_list.count, 5);
    int qx[5];
    int qy[5];
    for (int i = 0; i < n; ++i) {
      qx[i] = e.point_list.x[i + 1];
      qy[i] = e.point_list.y[i + 1];
    }
    for (int i = 0; i < n; ++i) {
      if (qx[i] == x && qy[i] == y) continue;
      e.found_count = 0;
      side_dol_cross(e, enemy, qx[i], qy[i]);
      // The other liberty must touch no enemy chain but this one.
      if (e.found_count != 1 || e.found_list[1] != en) continue;
      IdList owns;
      e.found_count = 0;
      side_dol_diag(e, own, qx[i], qy[i]);
      copy_found(e, owns);
      bool short_lib = false;
      for (int a = 1; a <= owns[0]; ++a)
        if (e.dol_face[owns[a]] < 2) short_lib = true;
      // One own chain with fewer than two liberties diagonal to this point rules the point out for
      // every pair.
      if (short_lib) continue;
      for (int a = 1; a <= owns[0]; ++a)
        for (int b = a + 1; b <= owns[0]; ++b) {
          const int da = owns[a];
          const int db = owns[b];
          // The smallest of the three chain values bounds the gain, and a full link makes it zero.
          // With a minimum of 5 and a link of 0.4, v is 5 * 2 * 0.6 = 6, a bonus of 600 after the
          // final scaling.
          double v = std::min({e.dol_value2[da], e.dol_value2[db], e.dol_value2[en]}) * 2.0 *
                     (1.0 - dol_link_at(e, da, db));
          const double s = mal_saf(e, en);
          // A nearly dead enemy group is worth little here: a saf of 0.05 halves the value.
          if (s < 0.1) v *= s * 10;
          // The best pair counts alone; pairs are not summed.
          best = std::max(best, v);
        }
    }
  }
  return 100 * best;
}

}  // namespace tavik
