// The chain attack and defence map.
#include "choice/chain_maps.h"

#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "choice/found_copy.h"
#include "board/queries.h"
#include "board/trial.h"
#include "groups/mal_size.h"
#include "groups/small_dol_eyes.h"
#include "links/cut_tests.h"
#include "links/pair_links.h"
#include "links/trial_link_rows.h"
#include "links/chain_worth.h"
#include "tactics/hogu.h"
#include "tactics/liberty_reads.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"
#include "tactics/race_values.h"
#include "tactics/cut_values.h"
#include "tactics/chase_maps.h"

namespace tavik {

namespace {

// Scores every playing point for the side to move by the chains in danger that a stone there saves
// or kills. chain_attack_defence_maps first raises some chain values, then lets save_chain_values
// and kill_chain_values add each chain's listed moves into K. It scales down points that serve
// several chains, mixes in the shape and chase maps, and damps some lone saving moves. The raised
// dol_value2 entries last only for this pass. The found list is scratch space shared by the board
// queries, so results needed across further queries are copied first.
constexpr int kSlotMove = 26;
// The answer stone is tried while the move stone still stands, so the two need separate slots and
// are taken back in reverse order.
constexpr int kSlotAnswer = 27;

bool edge_line(int x, int y) { return x == 1 || x == 19 || y == 1 || y == 19; }

// Status 4 falls outside this range, and the code below uses it for chains that are not in danger.
bool in_danger(const GoEngine& e, int d) { return e.dol_status[d] >= 1 && e.dol_status[d] <= 3; }

// The lists are 1-based, so entry 0 is not looked at and n = 0 gives false.
bool in_list(const int xs[], const int ys[], int n, int x, int y) {
  for (int i = 1; i <= n; ++i)
    if (xs[i] == x && ys[i] == y) return true;
  return false;
}

// The weak-group rec blend: a group below 0.18 keeps only what the rec map holds above 250, blended back up to v from 0.05.
double weak_group_blend(double v, double g, int rec) {
  // With v = 1000, rec = 300 and g = 0.10, u starts at 125 and gains 0.05 * 875 * 7.7, about 337,
  // giving 462. At g = 0.18 the factor 0.13 * 7.7 is about 1, so the result meets the plain v
  // without a jump. Since u is capped at v, the rec map can hold a value back but does not lift
  // it.
  if (g >= 0.18) return v;
  double u = rec < 250 ? 0.0 : (rec - 250) * 2.5;
  if (u > v) u = v;
  if (g >= 0.05) u += (g - 0.05) * (v - u) * 7.7;
  return u;
}

// The stone quality of a saving move.
double save_quality(const GoEngine& e, int x, int y) {
  // The two parts add up to at most 1.9: strength gives up to 1.0 and the move value up to 0.9.
  // The pieces meet at their borders, for example 0.15 * 4 = 0.6.
  const double a = e.trial_strength[x][y];
  double q = a > 0.95 ? 1.0 : a > 0.75 ? (a - 0.75) * 5.0 : 0.0;
  const double b = e.trial_move_value[x][y];
  q += b > 8.0 ? 0.9 : b > 4.0 ? 0.6 + 0.075 * (b - 4.0) : 0.15 * b;
  return q;
}

// The stone quality of a killing move k of enemy chain d.
double kill_quality(GoEngine& e, int d, int x, int y) {
  // Strength counts at least 0.4 here, unlike in save_quality, so a kill with a weak stone still
  // keeps some quality. Strength and move value together reach at most 1.6, before the 0.2 bonus
  // for the chain's last free point.
  const double a = e.trial_strength[x][y];
  double q = a > 0.9 ? 1.0 : a > 0.75 ? 0.4 + 4.0 * (a - 0.75) : 0.4;
  const double b = e.trial_move_value[x][y];
  q += b > 8.0 ? 0.6 : b > 4.0 ? 0.4 + 0.05 * (b - 4.0) : 0.1 * b;
  int lx = 0, ly = 0;
  if (e.dol_face[d] == 1) {
    get_one_face(e, d, &lx, &ly);
    if (lx == x && ly == y) q += 0.2;
  }
  bool touches = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (on_board(nx, ny) && e.pan[nx][ny] != 0 && e.dol_pan[nx][ny] == d) touches = true;
  });
  // Only a stone touching d can be marked down. It loses 30% when make_face1 for d's colour at
  // this point does not exceed d's present dol_face, and 15% when it does but the stone forms an
  // empty triangle and d has more than one free point.
  if (touches) {
    const int c = e.color_of_dol[d];
    if (make_face1(e, c, x, y) > e.dol_face[d]) {
      if (e.dol_face[d] > 1 && count_empty_triangles(e, x, y, c) > 0) q *= 0.85;
    } else {
      q *= 0.7;
    }
  }
  return q;
}

}  // namespace

// a := the larger of a and b at every playing point.
void merge_max(GoEngine& e, MoveMap a, MoveMap b) {
  (void)e;
  // Only a is written, and the border cells stay as they are.
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (b[x][y] > a[x][y]) a[x][y] = b[x][y];
}

// Fills K with the saving and killing values of the chains in danger (R is the rec map read for weak groups).
void chain_attack_defence_maps(GoEngine& e, MoveMap k, MoveMap r) {
  // K is built from values that are raised below, so the originals are kept here and put back at
  // the end. Capping top keeps the loops inside arrays of kDolCap entries.
  const int side = e.cur_side;
  const int top = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  float kept[kDolCap];
  for (int d = 0; d <= top; ++d) kept[d] = e.dol_value2[d];
  // An own chain with one free point left is worth more when its loss would bring down its
  // neighbours. The opponent's stone is tried on that point, and each nearby own chain of status 4
  // is then read for capture.
  for (int d = 1; d <= top; ++d) {
    if (e.dol_stones[d] < 1 || e.color_of_dol[d] != side || e.dol_face[d] != 1 || !in_danger(e, d)) continue;
    float v = e.dol_value2[d];
    int lx = 0, ly = 0;
    get_one_face(e, d, &lx, &ly);
    if (!on_board(lx, ly) || !fmake_do(e, lx, ly, 1, -side, kSlotMove)) continue;
    e.found_count = 0;
    side_dol_jump(e, side, lx, ly);
    int near[kFoundCap];
    copy_found(e, near);
    for (int i = 1; i <= near[0]; ++i) {
      const int c = near[i];
      if (e.dol_stones[c] < 1 || e.dol_status[c] != 4) continue;
      mark_related_dols(e, c);
      search_dol(e, c, -side, 1, 0);
      // With d worth 10 and c worth 16, t is max(6, 8) = 8, and v goes from 10 to 18 on a result
      // of -7, or to 14 on another result of 0 or less. The addition is capped by the running v,
      // so one neighbour can at most double it.
      const float t = std::max(e.dol_value2[c] - e.dol_value2[d], 0.5f * e.dol_value2[c]);
      const float add = std::min(t, v);
      if (e.search_result == -7) v += add;
      else if (e.search_result <= 0) v += 0.5f * add;
    }
    recover(e, lx, ly, kSlotMove);
    e.dol_value2[d] = v;
  }
  // The passes below only add to K, so it has to start from zero.
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) k[x][y] = 0;
  for (int d = 1; d <= top; ++d) {
    if (e.dol_stones[d] < 1 || !in_danger(e, d)) continue;
    if (e.color_of_dol[d] == side) save_chain_values(e, d, k, r, 1.1f);
    else kill_chain_values(e, d, k, r, 1.1f);
  }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      // A point listed by several chains has received the sum of their values. This step brings
      // the sum down towards the most valuable chain, plus a share of those others that form a
      // group alone.
      if (k[x][y] <= 0) continue;
      int list[kFoundCap];
      list[0] = 0;
      for (int d = 1; d <= top && list[0] < kFoundCap - 1; ++d) {
        if (e.dol_stones[d] < 1 || !in_danger(e, d)) continue;
        const DolRecord* rd = e.dol_ptr(d);
        const bool hit = e.color_of_dol[d] == side ? in_list(rd->save_x, rd->save_y, rd->save_count, x, y)
                                                   : in_list(rd->kill_x, rd->kill_y, rd->kill_count, x, y);
        if (hit) list[++list[0]] = d;
      }
      // Status 2 counts in full and the other statuses in danger count half, close to the
      // weighting used when the moves were added.
      auto f = [&](int a) { return e.dol_status[a] == 2 ? e.dol_value2[a] : 0.5 * e.dol_value2[a]; };
      double total = 0.0, best = 0.0;
      for (int i = 1; i <= list[0]; ++i) total += f(list[i]);
      for (int i = 1; i <= list[0]; ++i) {
        double w = f(list[i]);
        for (int j = 1; j <= list[0]; ++j) {
          const int b = list[j];
          const int g = e.mal_dol[b];
          if (j == i || !valid_mal(g) || e.mal_dol_count[g] != 1) continue;
          const MalRecord* rg = e.mal_ptr(g);
          if (rg->size <= 0.0f) continue;
          // A chain of value 10 in a group of size 10 with p_size 5 adds 10 / 10 * (5 + 0.2 * 5) =
          // 6, before the cut for a low dol_face.
          double add = f(b) / rg->size * (rg->p_size + 0.2 * (rg->size - rg->p_size));
          if (e.dol_face[b] == 1) add *= 0.5;
          else if (e.dol_face[b] == 2) add *= 0.8;
          w += add;
        }
        if (w > best) best = w;
      }
      // Two chains worth 10 each, both in larger groups, give best 10 and total 20, so the cell is
      // halved. With a single chain best equals total and nothing changes. The kill share is
      // scaled alike, so that K minus blend_weight_map still gives the saving share.
      if (total > 0.0) {
        k[x][y] = static_cast<int>(k[x][y] * best / total);
        e.blend_weight_map[x][y] = static_cast<int>(e.blend_weight_map[x][y] * best / total);
      }
    }
  // This snapshot is taken before the shape and chase values go in, so that
  // damp_single_save_points can tell which points they raised.
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) e.reason_map1[x][y] = k[x][y];
  // s1 and c1 are filled for the side to move, s2 and c2 for the opponent. The larger of shape and
  // chase value is kept at each point, not their sum.
  MoveMap s1 = {}, s2 = {}, c1 = {}, c2 = {};
  shape_point_scan(e, side, s1, 2.2f);
  chase_weak_dols(e, side, c1, 1.0f);
  weak_dol_values(e, side, c1);
  merge_max(e, s1, c1);
  shape_point_scan(e, -side, s2, 2.2f);
  chase_weak_dols(e, -side, c2, 1.0f);
  weak_dol_values(e, -side, c2);
  merge_max(e, s2, c2);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      // dk is the killing share and g the saving share. A point that only saves gains 0.6 of s1,
      // one that only kills gains 0.6 of s2, and a point doing both gains neither. With K = 500,
      // dk = 0, s1 = 300 and s2 = 700, the cell becomes 680 and is then lifted to 700.
      const int dk = e.blend_weight_map[x][y];
      const int g = k[x][y] - dk;
      if (dk <= 1) k[x][y] = static_cast<int>(k[x][y] + 0.6 * s1[x][y]);
      else if (g <= 1) k[x][y] = static_cast<int>(k[x][y] + 0.6 * s2[x][y]);
      if (s1[x][y] > k[x][y]) k[x][y] = s1[x][y];
      if (s2[x][y] > k[x][y]) k[x][y] = s2[x][y];
      e.reason_map2[x][y] = k[x][y];
    }
  // The damping works on K after reason_map2 is stored, so that map keeps the undamped values.
  damp_single_save_points(e, k);
  for (int d = 0; d <= top; ++d) e.dol_value2[d] = kept[d];
}

// Adds into K the values of the saving moves of own chain d.
void save_chain_values(GoEngine& e, int d, MoveMap k, MoveMap rec, float w) {
  const int side = e.color_of_dol[d];
  // The record is copied so that the loops read the same move lists whatever the trial stones do
  // to the live record.
  const DolRecord moves = *e.dol_ptr(d);
  double vv = 100.0 * e.dol_value2[d];
  if (e.dol_status[d] == 1 || e.dol_status[d] == 3) vv *= 0.5;
  // Fewer free points make the move more pressing: dol_face 1 gives 1.17, 2 gives 1.0 and 9 gives
  // 0.5.
  const double q = 7.0 / (e.dol_face[d] + 5.0);
  const int n = moves.save_count < kDolMoveCap ? moves.save_count : kDolMoveCap - 1;
  double top = 0.0;
  for (int i = 1; i <= n; ++i) top = std::max(top, save_quality(e, moves.save_x[i], moves.save_y[i]));
  const int stx = moves.stone_x[1], sty = moves.stone_y[1];
  const float g = dol_group_saf(e, d);
  for (int i = 1; i <= n; ++i) {
    const int sx = moves.save_x[i], sy = moves.save_y[i];
    if (!on_board(sx, sy)) continue;
    double r = q;
    // For a lone stone on (1,5), a move to (2,6) gets 1.2 if (1,6) and (2,5) are both empty. A
    // move to (2,5) keeps q, because one of the two tested points is the stone itself.
    if (e.dol_stones[d] == 1 && edge_line(stx, sty)) {
      if (edge_line(sx, sy)) r = 0.8 * q;
      else if (empty_point(e, stx, sy) && empty_point(e, sx, sty)) r = 1.2 * q;
    }
    // A saving move on the edge may still fail to an enemy stone beside it. Each side with a
    // suitable enemy stone one line in is tried, and each answer after which d is read as captured
    // takes off 30%, so failing on both sides leaves 0.49.
    if (edge_line(sx, sy)) {
      e.found_count = 0;
      side_dol_diag(e, -side, sx, sy);
      if (e.found_count < 2) {
        // The two edge points beside s along its edge, each with the point one line in from it.
        const bool along_x = sy == 1 || sy == 19;
        const int in = along_x ? (sy == 1 ? 1 : -1) : (sx == 1 ? 1 : -1);
        for (int side_step = -1; side_step <= 1; side_step += 2) {
          const int ex = along_x ? sx + side_step : sx, ey = along_x ? sy : sy + side_step;
          const int ix = along_x ? ex : ex + in, iy = along_x ? ey + in : ey;
          if (!empty_point(e, ex, ey) || !on_board(ix, iy) || e.pan[ix][iy] != -side) continue;
          if (e.dol_face[e.dol_pan[ix][iy]] <= 1) continue;
          if (e.strong4_black[ex][ey] + e.strong4_white[ex][ey] != 1) continue;
          if (!fmake_do(e, sx, sy, d, side, kSlotMove)) continue;
          if (fmake_do(e, ex, ey, 1, -side, kSlotAnswer)) {
            mark_related_dols(e, d);
            search_dol(e, d, -side, 1, 0);
            if (e.search_result == -7) r = 0.7 * r;
            recover(e, ex, ey, kSlotAnswer);
          }
          recover(e, sx, sy, kSlotMove);
        }
      }
    }
    if (!neighbour_mals_dead(e, d)) {
      e.exempt_map[sx][sy] = 1;
      e.pass_flag = 0;
    }
    double v = r * vv * w;
    // The blend comes before the factors, because it compares v with the rec map on the unreduced
    // scale.
    v = weak_group_blend(v, g, rec[sx][sy]);
    v = v * saving_move_factor(e, d, sx, sy) * neighbour_mal_stake(e, d, sx, sy);
    e.found_count = 0;
    side_dol_cross_libs(e, -side, sx, sy, 1);
    const int ataris = e.found_count;
    if (ataris >= 2) {
      v *= 1.15;
    } else if (ataris == 1) {
      // The chain number is read now because the queries below reset the found list.
      const int a = e.found_list[1];
      // An edge move for a chain on its last free point, with other saving moves listed, does not
      // get the 15% outright. Either that free point must have two safe own crosses and none of
      // the enemy, or another own chain with dol_face below 3 must touch the enemy chain a.
      if (e.dol_face[d] == 1 && n > 1 && edge_line(sx, sy)) {
        int lx = 0, ly = 0;
        get_one_face(e, d, &lx, &ly);
        bool raise = on_board(lx, ly) && count_safe_cross(e, lx, ly, side) >= 2 && count_safe_cross(e, lx, ly, -side) == 0;
        if (!raise) {
          e.found_count = 0;
          dol_side_enemy_cross(e, a);
          for (int j = 1; j <= e.found_count; ++j)
            if (e.found_list[j] != d && e.dol_face[e.found_list[j]] < 3) raise = true;
        }
        if (raise) v *= 1.15;
      } else {
        v *= 1.15;
      }
    } else {
      // A move trails the chain's best saving move by half their gap in quality: with top 1.9 and
      // 0.9 here, it keeps half its value.
      v *= 1.0 - 0.5 * (top - save_quality(e, sx, sy));
      if (e.dol_dansu[d][0] > 0) v *= 0.9;
    }
    if (e.dol_face[d] == 1 && e.dol_status[d] == 2) {
      int lx = 0, ly = 0;
      get_one_face(e, d, &lx, &ly);
      if (on_board(lx, ly) && make_face1(e, side, lx, ly) > 2) {
        dol_side_enemy_mals_cross(e, d);
        if (e.found_count >= 3) v *= 1.6;
        else if (e.found_count == 2) v *= 1.4;
      }
    }
    k[sx][sy] = static_cast<int>(k[sx][sy] + v);
  }
}

// Adds into K the values of the killing moves of enemy chain d.
void kill_chain_values(GoEngine& e, int d, MoveMap k, MoveMap rec, float w) {
  const int side = e.cur_side;
  const DolRecord moves = *e.dol_ptr(d);
  double vv = 100.0 * e.dol_value2[d];
  if (e.dol_status[d] == 1) vv *= 0.5;
  else if (e.dol_status[d] == 3) vv *= 0.6;
  // Chains that pass is_pe_stone get 1.0 whatever their dol_face, and the rest follow the same
  // curve as saving moves.
  double q = is_pe_stone(e, d) ? 1.0 : 7.0 / (e.dol_face[d] + 5.0);
  const int n = moves.kill_count < kDolMoveCap ? moves.kill_count : kDolMoveCap - 1;
  const float gs = dol_group_saf(e, d);
  const int own_group = e.mal_dol[d];
  double g = 0.0, top = 0.0;
  double quality[kDolMoveCap] = {};
  // A first round over all moves is needed, because the best quality and the safest other enemy
  // group nearby must be known before any single move is valued.
  for (int i = 1; i <= n; ++i) {
    const int x = moves.kill_x[i], y = moves.kill_y[i];
    if (!on_board(x, y)) continue;
    if (gs > 0.08f) {
      e.exempt_map[x][y] = 1;
      e.pass_flag = 0;
    }
    point_mals_diag(e, x, y, e.color_of_dol[d]);
    for (int j = 1; j <= e.found_count; ++j) {
      const int m = e.found_list[j];
      if (m != own_group && valid_mal(m) && e.mal_ptr(m)->saf > g) g = e.mal_ptr(m)->saf;
    }
    quality[i] = kill_quality(e, d, x, y);
    if (quality[i] > top) top = quality[i];
  }
  // The kill counts less when the other groups of that colour near its moves are weak too: the
  // factor runs from 0.85 at g = 0 to 1.0 at g = 0.3.
  if (g < 0.3) q *= 0.5 * g + 0.85;
  int lx = 0, ly = 0;
  if (e.dol_face[d] == 1) get_one_face(e, d, &lx, &ly);
  for (int i = 1; i <= n; ++i) {
    const int x = moves.kill_x[i], y = moves.kill_y[i];
    if (!on_board(x, y)) continue;
    double r = q;
    if (e.dol_value2[d] >= 6.0f) e.point_mark[x][y] = 3;
    bool threatened = false;
    if (e.dol_face[d] == 1) {
      bool edge_flag = false;
      // The trial shows whether the killing stone leaves own chains nearby short of free points.
      // Chains around d are gathered only if d is still on the board after the move.
      if (fmake_do(e, x, y, d, side, kSlotMove)) {
        e.found_count = 0;
        side_dol_jump(e, side, x, y);
        if (e.dol_stones[d] >= 1) dol_side_enemy_cross(e, d);
        int near[kFoundCap];
        copy_found(e, near);
        for (int j = 1; j <= near[0]; ++j) {
          const int c = near[j];
          if (e.dol_stones[c] < 1) continue;
          if (e.dol_face[c] == 1) threatened = true;
          if (e.dol_face[c] != 2) continue;
          find_dol_free_side_point(e, c, 2);
          const int cc = e.color_of_dol[c];
          const int ax = e.point_list.x[1], ay = e.point_list.y[1], bx = e.point_list.x[2], by = e.point_list.y[2];
          // A chain with two free points is not counted as threatened if both are hogu points for
          // it, or if it is a single stone and the opponent may not play on one of them. The
          // second case can set edge_flag, which later withholds the 1.3 bonus when there are
          // other killing moves.
          const bool both_hogu = is_hogu(e, cc, ax, ay) && is_hogu(e, cc, bx, by);
          const bool single_safe = e.dol_stones[c] == 1 && (is_illegal_point(e, ax, ay, -cc) || is_illegal_point(e, bx, by, -cc));
          if (both_hogu) continue;
          if (single_safe) {
            bool other_short = false;
            for (int t = 1; t <= near[0]; ++t)
              if (near[t] != c && e.dol_stones[near[t]] >= 1 && e.dol_face[near[t]] < 3) other_short = true;
            if (!other_short && edge_line(x, y)) edge_flag = true;
            continue;
          }
          threatened = true;
        }
        if (e.dol_stones[d] >= 1 && (threatened || face1_face(e, d))) r = 0.9 * q;
        recover(e, x, y, kSlotMove);
      }
      // The trial has been taken back, so dol_stones[d] is the chain's full size again. On the
      // last free point a threat costs 10 to 20% if other killing moves exist; elsewhere it costs
      // 30%, which with the 0.9 above leaves 0.63 of q when d survived the trial.
      if (x == lx && y == ly) {
        if (threatened && n > 1) {
          r *= e.dol_stones[d] == 1 ? 0.8 : e.dol_stones[d] == 2 ? 0.85 : 0.9;
        } else {
          const int own8 = side == 1 ? e.strong8_black[x][y] : e.strong8_white[x][y];
          if (own8 == 2 && e.strong8_both[x][y] == 2 && (!edge_flag || n < 2)) r *= 1.3;
        }
      } else if (threatened) {
        r *= 0.7;
      }
    }
    double v = r * vv * w;
    v = weak_group_blend(v, gs, rec[x][y]);
    const double v2 = v * (1.0 - 0.5 * (top - quality[i]));
    k[x][y] = static_cast<int>(k[x][y] + v2);
    // The same amount goes into both maps, which lets the caller separate killing from saving at
    // this point.
    e.blend_weight_map[x][y] = static_cast<int>(e.blend_weight_map[x][y] + v2);
  }
}

// 0..1: how much the saving move (x,y) of own chain d is worth as a move when its group is already lost.
float saving_move_factor(GoEngine& e, int d, int x, int y) {
  const int side = e.color_of_dol[d];
  const int m = e.mal_dol[d];
  if (!valid_mal(m)) return 1.0f;
  const MalRecord* g = e.mal_ptr(m);
  // p is the penalty and the result is 1 - p. With trial_delta 0.5 and p_saf 0.02, t is 0.7 and p
  // is 0.7 * 0.03 * 20 = 0.42. From p_saf 0.05 upwards there is no penalty.
  const double t = g->trial_delta > 0.7f ? 1.0 : 1.4 * g->trial_delta;
  double p = g->p_saf <= 0.05f ? t * (0.05 - g->p_saf) * 20.0 : 0.0;
  if (p <= 0.1) return 1.0f;
  // The penalty is dropped when the same point also kills an enemy chain worth at least 18 or of
  // more than two stones.
  e.found_count = 0;
  side_dol_jump_diag(e, -side, x, y);
  dol_side_enemy_cross(e, d);
  int enemies[kFoundCap];
  copy_found(e, enemies);
  for (int i = 1; i <= enemies[0]; ++i) {
    const int f = enemies[i];
    const DolRecord* rf = e.dol_ptr(f);
    if (in_danger(e, f) && in_list(rf->kill_x, rf->kill_y, rf->kill_count, x, y) &&
        (e.dol_value2[f] >= 18.0f || e.dol_stones[f] > 2))
      return 1.0f;
  }
  // It is also dropped when the point saves another own chain that is hardly linked to d, since
  // the move then has a purpose of its own.
  e.found_count = 0;
  side_dol_jump_diag(e, side, x, y);
  int owns[kFoundCap];
  copy_found(e, owns);
  for (int i = 1; i <= owns[0]; ++i) {
    const int f = owns[i];
    const DolRecord* rf = e.dol_ptr(f);
    if (f != d && rf->save_count >= 1 && in_list(rf->save_x, rf->save_y, rf->save_count, x, y) &&
        dol_link_at(e, d, f) < 0.2f)
      return 1.0f;
  }
  // m1 collects the safety the move can reach. It starts with the own groups directly beside the
  // point and is read before the trial stone changes the board.
  double m1 = 0.0;
  e.found_count = 0;
  side_dol_cross(e, side, x, y);
  for (int i = 1; i <= e.found_count; ++i) {
    const int gm = e.mal_dol[e.found_list[i]];
    if (valid_mal(gm) && e.mal_ptr(gm)->p_saf > m1) m1 = e.mal_ptr(gm)->p_saf;
  }
  if (!fmake_do(e, x, y, d, side, kSlotMove)) return static_cast<float>(1.0 - p);
  // Status 4 is set only while the links of d are computed and is put back before the captures are
  // read.
  const int kept_status = e.dol_status[d];
  e.dol_status[d] = 4;
  float row[kDolCap] = {};
  trial_dol_link_row(e, x, y, d, 0, row);
  const int real_last = e.real_dolnumber < kDolCap ? e.real_dolnumber : kDolCap - 1;
  int limit = real_last;
  // A new single stone that links firmly to another own chain joins the group
  // of the safest such chain for the trial, and counts among the links.
  const int fresh = e.dol_pan[x][y];
  const int fresh_group = e.mal_dol[fresh];
  bool joined = false;
  if (fresh != d && fresh > real_last && e.dol_stones[fresh] == 1) {
    int best = 0;
    float best_p = -1.0f;
    for (int j = 1; j <= real_last; ++j) {
      if (e.dol_stones[j] < 1 || e.color_of_dol[j] != side || !valid_mal(e.mal_dol[j])) continue;
      const float ps = e.mal_ptr(e.mal_dol[j])->p_saf;
      if (ps > best_p && dol_pair_link(e, fresh, j) > 0.95f) best = j, best_p = ps;
    }
    if (best != 0) {
      e.mal_dol[fresh] = e.mal_dol[best];
      limit = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
      joined = true;
    }
  }
  for (int j = 1; j <= limit; ++j) {
    if (j == d || e.dol_stones[j] < 1 || row[j] <= 0.2f) continue;
    const double l = j <= real_last ? dol_link_at(e, d, j) : 0.0;  // a new stone had no link before
    // The gain is the improvement in the link, from 0 for none to 1 for full. From 0.2 to 0.5 it
    // is 0.6; from 0.6 to 0.8 it is 0.4 * 0.5 / 0.4 = 0.5. A link already above 0.9 counts as
    // full.
    double gain = 2.0 * (row[j] - l);
    if (l > 0.9) gain = 1.0;
    else if (l > 0.5) gain = 0.5 * gain / (1.0 - l);
    if (gain > 1.0) gain = 1.0;
    const double ps = dol_group_saf(e, j) >= 0.0f && valid_mal(e.mal_dol[j]) ? e.mal_ptr(e.mal_dol[j])->p_saf : 0.0;
    m1 = std::max(m1, gain * std::min(0.1, ps));
  }
  // The borrowed group number is put back while the trial stone still stands, before recover
  // undoes the move.
  if (joined) e.mal_dol[fresh] = fresh_group;
  e.dol_status[d] = kept_status;
  // Reaching a safety of 0.1 removes the penalty, and 0.06 leaves 40% of it.
  p = m1 <= 0.1 ? (0.1 - m1) * p * 10.0 : 0.0;
  // What remains of the penalty shrinks if d can join a safe own group through one of its free
  // points. The points are copied because later calls may refill the shared point list.
  if (p > 0.1 && e.dol_face[d] < 19) {
    find_dol_free_side_point(e, d, 101);
    int lx[kPointListCap], ly[kPointListCap];
    const int nl = e.point_list.count;
    for (int i = 1; i <= nl; ++i) lx[i] = e.point_list.x[i], ly[i] = e.point_list.y[i];
    for (int i = 1; i <= nl && p > 0.0; ++i) {
      const int fx = lx[i], fy = ly[i];
      if (is_illegal_point(e, fx, fy, -side) || is_hogu_edge(e, side, fx, fy)) continue;
      bool own_safe_beside = false;
      each_neighbour(fx, fy, [&](int nx, int ny) {
        if (on_board(nx, ny) && e.pan[nx][ny] == side) {
          const int gm = e.mal_dol[e.dol_pan[nx][ny]];
          if (valid_mal(gm) && e.mal_ptr(gm)->p_saf > 0.1f) own_safe_beside = true;
        }
      });
      if (!own_safe_beside) continue;
      e.found_count = 0;
      side_dol_jump(e, -side, fx, fy);
      bool strong = false, half = false;
      for (int j = 1; j <= e.found_count; ++j) {
        const float sg = dol_group_saf(e, e.found_list[j]);
        if (sg > 0.4f) strong = true;
        else if (sg > 0.1f) half = true;
      }
      // An enemy group with safety above 0.4 near the point can hold the cut, so p stays. A
      // moderately safe one halves p.
      if (strong) continue;
      if (!half) {
        e.found_count = 0;
        side_dol_jump_diag(e, -side, fx, fy);
        for (int j = 1; j <= e.found_count; ++j)
          if (dol_group_saf(e, e.found_list[j]) > 0.2f) half = true;
      }
      if (half) {
        p *= 0.5;
        continue;
      }
      // With only weak enemy groups near, the cutting stone is tried and read: if it is captured
      // the penalty goes entirely, otherwise it is halved.
      if (fmake_do(e, fx, fy, 1, -side, kSlotAnswer)) {
        const int c = e.dol_pan[fx][fy];
        mark_related_dols(e, c);
        search_dol(e, c, side, 1, 0);
        p = e.search_result == -7 ? 0.0 : 0.5 * p;
        recover(e, fx, fy, kSlotAnswer);
      }
    }
  }
  recover(e, x, y, kSlotMove);
  return static_cast<float>(1.0 - p);
}

// Damps a saving move that serves one own chain when another of its saving moves was raised by the chase values.
void damp_single_save_points(GoEngine& e, MoveMap k) {
  const int side = e.cur_side;
  const int top = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      // Only empty points that had a value before the shape and chase step and were not changed by
      // it are looked at.
      if (e.pan[x][y] != 0 || e.reason_map1[x][y] <= 0 || e.reason_map2[x][y] != e.reason_map1[x][y]) continue;
      int count = 0, one = 0;
      for (int d = 1; d <= top; ++d) {
        if (e.dol_stones[d] < 1 || !in_danger(e, d)) continue;
        const DolRecord* r = e.dol_ptr(d);
        if (in_list(r->save_x, r->save_y, r->save_count, x, y) || in_list(r->kill_x, r->kill_y, r->kill_count, x, y))
          ++count, one = d;
      }
      // A point that serves two or more chains, or that only kills, is left alone.
      if (count != 1 || e.color_of_dol[one] != side) continue;
      const DolRecord* r = e.dol_ptr(one);
      bool raised = false;
      // The test reads the two snapshots and not K, so cells damped earlier in the scan do not
      // affect later ones. A value of 500 drops to 350 when another saving move of the same chain
      // was raised.
      for (int i = 1; i <= r->save_count && i < kDolMoveCap; ++i) {
        const int sx = r->save_x[i], sy = r->save_y[i];
        if ((sx != x || sy != y) && on_board(sx, sy) && e.reason_map2[sx][sy] > e.reason_map1[sx][sy]) raised = true;
      }
      if (raised) {
        k[x][y] = static_cast<int>(k[x][y] * 0.7);
        e.point_mark[x][y] = 12;
      }
    }
}

}  // namespace tavik
