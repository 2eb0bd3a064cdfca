/*
 * Finds the points that defend a group, and holds the record upkeep that both group reads use
 * around a trial stone. The defence read widens the group's zone to the edge, reads its eyes,
 * weighs the candidates and plays the best of them, sometimes with a connection or an enemy
 * counter as second stone. The eye reading after each trial, corrected for captures, edge room and
 * cuts, gives a code where higher is better for the group. Captured stones are listed before the
 * move, the zone is updated after it, and the chain list is rebuilt once the stones are taken
 * back.
 */
#include "groups/group_reads.h"

#include <algorithm>
#include <cstring>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "choice/candidates.h"
#include "choice/check.h"
#include "groups/eye_regions.h"
#include "groups/group_read_parts.h"
#include "groups/life_by_eyes.h"
#include "groups/point_values.h"
#include "groups/life_map.h"
#include "groups/vital_points.h"
#include "links/empty_cut.h"
#include "links/cut_tests.h"
#include "links/life_value.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"
#include "tactics/status.h"

namespace tavik {

void captured_stones_at(GoEngine& e, int x, int y, int colour, int xs[], int ys[]) {
  xs[0] = 0;
  int chains[kFoundCap];
  chains[0] = 0;
  each_neighbour(x, y, [&](int nx, int ny) {
    // This must run before the stone is placed: a neighbouring enemy chain with one liberty has
    // that liberty at (x,y) and would be captured there.
    if (on_board(nx, ny) && e.pan[nx][ny] == -colour && libs_at(e, nx, ny) == 1 && chains[0] < kFoundCap - 1)
      chains[++chains[0]] = e.dol_pan[nx][ny];
  });
  // A chain can touch the point from two sides, and its stones would then be listed twice.
  dedupe_id_list(e, chains);
  for (int i = 1; i <= chains[0]; ++i)
    each_dol_stone(e, chains[i], [&](int sx, int sy) {
      if (xs[0] >= kStoneCap - 1) return;
      const int n = ++xs[0];
      xs[n] = sx;
      ys[n] = sy;
    });
}

namespace {

// Drops the group's chains that have no stones left (the last entry takes the freed place).
void drop_empty_dols(GoEngine& e, int mal) {
  MalRecord* r = e.mal_ptr(mal);
  int& n = e.mal_dol_count[mal];
  n = std::min(n, kMalDolCap - 1);
  for (int i = 1; i <= n;) {
    if (e.dol_stones[r->mal_dols[i]] <= 0) {
      // The index stays where it is, because the entry moved in from the end has not been tested
      // yet. With 5 empty, the list 5, 8, 9 becomes 9, 8, so the order is not kept.
      r->mal_dols[i] = r->mal_dols[n--];
    } else {
      ++i;
    }
  }
}

// Whether the group's chain list holds d.
bool group_has_dol(const GoEngine& e, int mal, int d) {
  return list_holds(e.mal_ptr(mal)->mal_dols, std::min(e.mal_dol_count[mal], kMalDolCap - 1), d);
}

}  // namespace

void mal_zone_after_trial(GoEngine& e, int mal, int x, int y, const int captured_xs[], const int captured_ys[],
                          int colour) {
  MalRecord* r = e.mal_ptr(mal);
  const int c = e.color_of_mal[mal];
  drop_empty_dols(e, mal);
  const int s = e.dol_pan[x][y];
  // Just a lone new stone needs an entry of its own. A stone that joined a chain of the group is
  // covered by that chain's entry.
  if (colour == c && !group_has_dol(e, mal, s) && e.dol_stones[s] == 1 && e.mal_dol_count[mal] < kMalDolCap - 1) {
    r->mal_dols[++e.mal_dol_count[mal]] = s;
    e.mal_dol[s] = mal;
  }
  for (int k = 1; k <= captured_xs[0] && k < kStoneCap; ++k) {
    const int px = captured_xs[k], py = captured_ys[k];
    // A captured point is normally empty now, but the second trial stone may stand on it, as when
    // a ko is connected. It then counts as a stone and not as area.
    if (e.pan[px][py] == 0) {
      r->zone[px][py] = 2;
      e.mal_pan[px][py] = 0;
    } else if (colour == c) {
      r->zone[px][py] = 1;
      e.mal_pan[px][py] = mal;
    } else {
      r->zone[px][py] = -1;
      e.mal_pan[px][py] = e.mal_dol[e.dol_pan[px][py]];
    }
  }
  if (colour == c) {
    r->zone[x][y] = 1;
    e.mal_pan[x][y] = mal;
    // The new stone takes the entry behind the last one, the very entry that the read snapshot
    // keeps.
    if (e.mal_stones[mal] < kStoneCap - 1) {
      const int n = ++e.mal_stones[mal];
      r->mal_stone_x[n] = x;
      r->mal_stone_y[n] = y;
    }
    return;
  }
  // An attacking stone that stands alone belongs to no group yet, so it is put in the scratch
  // group.
  if (e.dol_stones[s] < 2) {
    // The status has to be read first, since the safety below depends on it. Status 3 with three
    // liberties gives 0.5, status 2 with two gives 0.15, and a lower status gives 0.
    read_dol_status(e, s, 1, 0);
    e.mal_pan[x][y] = kMalScratchTrial;
    e.mal_dol[s] = kMalScratchTrial;
    const int st = e.dol_status[s];
    const int libs = e.dol_face[s];
    float saf = 0.0f;
    if (st >= 3) saf = libs >= 4 ? 0.7f : libs == 3 ? 0.5f : 0.3f;
    else if (st == 2) saf = libs >= 4 ? 0.4f : libs == 3 ? 0.25f : 0.15f;
    e.mal_ptr(kMalScratchTrial)->saf = saf;
  } else {
    e.mal_pan[x][y] = e.mal_dol[s];
  }
  r->zone[x][y] = -1;
}

void update_mal_dol_list(GoEngine& e, int mal, int x, int y, const int captured_xs[], const int captured_ys[],
                         int colour) {
  MalRecord* r = e.mal_ptr(mal);
  const int c = e.color_of_mal[mal];
  // Runs after the stones are taken back, when a trial chain has no stones left and falls out of
  // the list.
  drop_empty_dols(e, mal);
  each_neighbour(x, y, [&](int nx, int ny) {
    if (!on_board(nx, ny) || e.pan[nx][ny] != c) return;
    const int d = e.dol_pan[nx][ny];
    // The chains around the point may have been merged by the trial stone and dropped from the
    // list. They are added without a check, and the dedupe below removes those that were still
    // there.
    if (e.mal_dol[d] == mal && e.mal_dol_count[mal] < kMalDolCap - 1) r->mal_dols[++e.mal_dol_count[mal]] = d;
  });
  int list[kMalDolCap];
  list[0] = std::min(e.mal_dol_count[mal], kMalDolCap - 1);
  for (int i = 1; i <= list[0]; ++i) list[i] = r->mal_dols[i];
  dedupe_id_list(e, list);
  for (int i = 1; i <= list[0]; ++i) r->mal_dols[i] = list[i];
  e.mal_dol_count[mal] = list[0];
  for (int k = 1; k <= captured_xs[0] && k < kStoneCap; ++k) {
    const int px = captured_xs[k], py = captured_ys[k];
    if (colour == c) {
      r->zone[px][py] = -1;
    } else {
      bool own = false;
      // The stone list tells the group's own captured stones, which get code 1, from those of a
      // friendly neighbour, which get 3.
      for (int j = 1; j <= e.mal_stones[mal] && j < kStoneCap; ++j)
        own = own || (r->mal_stone_x[j] == px && r->mal_stone_y[j] == py);
      r->zone[px][py] = own ? 1 : 3;
    }
    e.mal_pan[px][py] = e.mal_dol[e.dol_pan[px][py]];
  }
  e.mal_pan[x][y] = 0;
  r->zone[x][y] = 2;
  // Trial chain ids: only those inside the chain tables.
  for (int d = e.real_dolnumber + 1; d <= e.real_dolnumber + 4; ++d)
    if (d > 0 && d < kDolCap) e.mal_dol[d] = 0;
  if (colour == c && e.mal_stones[mal] > 0) --e.mal_stones[mal];
}

namespace {

// The friendly chains of the group's zone (code 3) that a defence move may concern.
void friendly_read_dols(GoEngine& e, int mal, int list[]) {
  int near[kFoundCap];
  zone_dols(e, mal, 3, near);
  const MalRecord* r = e.mal_ptr(mal);
  list[0] = 0;
  for (int i = 1; i <= near[0]; ++i) {
    const int d = near[i];
    bool keep = false;
    // One liberty on the group's area is enough to keep the chain. Otherwise it stays if an enemy
    // chain found near it has a safety of 0.95 or less, or a group safety of 0.7 or less.
    each_dol_liberty(e, d, [&](int lx, int ly) { keep = keep || r->zone[lx][ly] == 2; });
    if (!keep) {
      e.found_count = 0;
      dol_side_enemy_jump(e, d);
      for (int j = 1; j <= e.found_count && j < kFoundCap; ++j) {
        const DolRecord* w = e.dol_ptr(e.found_list[j]);
        keep = keep || w->safety <= 0.95f || w->mal_safety <= 0.7f;
      }
    }
    if (keep) add_unique_to_list(list, d);
  }
}

// Whether (x,y) is an area point of both groups of the trial pair.
bool in_both_pair_zones(const GoEngine& e, int x, int y) {
  const int a = e.mal_pair[0], b = e.mal_pair[1];
  return valid_mal(a) && valid_mal(b) && e.mal_ptr(a)->zone[x][y] == 2 && e.mal_ptr(b)->zone[x][y] == 2;
}

// The second-line extension of a defence stone: how many directions along
// its second line(s) lead out to open space.
int second_line_extensions(GoEngine& e, int mal, int x, int y) {
  const int c = e.color_of_mal[mal];
  const MalRecord* r = e.mal_ptr(mal);
  int add = 0;
  // The first pass takes the lines y = 2 and 18, the second x = 2 and 18. A stone at (2,2) is on
  // both and can count in either pass.
  for (int vertical = 0; vertical < 2; ++vertical) {
    const int across = vertical ? x : y;  // the coordinate that makes the second line
    if (across != 2 && across != 18) continue;
    const int out = across == 2 ? -1 : 1;  // towards the edge
    const int along = vertical ? y : x;
    for (int dir : {1, -1}) {
      // The test looks two points ahead, so this keeps it on the board; from 16 it reaches 18.
      if ((dir == 1 && along > 16) || (dir == -1 && along < 4)) continue;
      const auto pt = [&](int line_step, int n, int* px, int* py) {
        const int a = across + out * line_step;  // 0: second line, 1: first line, -1: third line
        const int b = along + dir * n;
        *px = vertical ? a : b;
        *py = vertical ? b : a;
      };
      int px, py;
      // For a stone at (10,2) and direction 1 the tests use (12,2), (11,1), (9,3) and (9,2). The
      // first must not be area or hold a stone of the group or the enemy, and the second must be
      // free of enemy strength.
      pt(0, 2, &px, &py);
      if (r->zone[px][py] != 0 && r->zone[px][py] != 3) continue;
      pt(1, 1, &px, &py);
      if ((c == -1 ? e.strong8_black[px][py] : e.strong8_white[px][py]) != 0) continue;
      int tx, ty, sx, sy;
      pt(-1, -1, &tx, &ty);
      pt(0, -1, &sx, &sy);
      // An enemy stone with three or more liberties diagonally behind on the third line blocks the
      // extension, unless an own stone stands directly behind on the second.
      const bool third_clear = e.pan[tx][ty] != -c || libs_at(e, tx, ty) < 3 || e.pan[sx][sy] == c;
      if (third_clear) ++add;
    }
  }
  return add;
}

}  // namespace

// The result lists count from 1. -100 means an invalid group, or that valued candidates were tried
// and none was listed.
int read_mal_sunsu(GoEngine& e, int mal, int xs[], int ys[], float values[], float codes[], const int enemy_dols[]) {
  xs[0] = 0;
  if (!valid_mal(mal) || e.mal_stones[mal] <= 0) {
    debug_trace("error in read_mal_sunsu: group %d", mal);
    return -100;
  }
  MalRecord* r = e.mal_ptr(mal);
  const int c = e.color_of_mal[mal];
  const int en = -c;
  const bool pair = mal > e.real_malnumber;
  ReadSnapshot original;
  // Two snapshots are needed: the widened one is put back after each trial, so that all candidates
  // meet the same zone, and the original one when the read ends.
  take_read_snapshot(e, mal, original);
  widen_zone_to_edge(e, mal);
  ReadSnapshot widened;
  take_read_snapshot(e, mal, widened);
  // Every return from here on goes through finish, or the widened zone would stay in the group
  // record.
  const auto finish = [&](int result) {
    put_read_snapshot(e, mal, original);
    return result;
  };
  int friends[kFoundCap];
  friendly_read_dols(e, mal, friends);
  e.point_word1 = 0;
  e.eye_read_mode = 0;
  const int c0 = mal_life_by_eyes(e, mal);
  e.mal_life_read_code = c0;
  int cx[kVitalListCap] = {}, cy[kVitalListCap] = {};
  float cv[kVitalListCap] = {};
  gen_mal_defence_moves(e, mal, cx, cy, enemy_dols, friends, cv);
  // How much the contact of enemy stones weighs, by the group's room.
  const double s = r->eye_space + (r->life_code == 3 ? 4.0 : r->life_code == 4 ? 10.0 : r->life_code >= 5 ? 15.0 : 0.0);
  // Eye space 20 with life code 4 gives s = 30 and f = 13 * 0.05 = 0.65. A contact of grade 2 then
  // multiplies the value by 1.65, while with s at 17 or less contact has no weight.
  const double f = s > 37.0 ? 1.0 : s <= 17.0 ? 0.0 : (s - 17.0) * 0.05;
  if (pair)
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        // For a pair, the points inside both zones where the enemy could cut are worth defending
        // even when the generator did not list them.
        if (!in_both_pair_zones(e, x, y)) continue;
        const int k = empty_cut_test_quick(e, x, y, en);
        if (k < 1) continue;
        const float gain = k == 1 ? 2.5f : 4.0f;
        if (!candidate_listed(cx, cy, x, y)) {
          append_candidate(cx, cy, cv, x, y, gain);
        } else {
          for (int j = 1; j <= cx[0]; ++j)
            if (cx[j] == x && cy[j] == y) cv[j] += gain;
        }
      }
  for (int k = 1; k <= cx[0] && k < kVitalListCap; ++k) {
    const int x = cx[k], y = cy[k];
    const int g = enemy_contact_grade(e, mal, x, y);
    double v = cv[k];
    if (g == 3) v *= 1 + 1.6 * f;
    else if (g == 2) v *= 1 + f;
    else if (g == 1) v *= 1 + 0.6 * f;
    // The line factor comes on top of the contact factor: a value of 4 raised to 6.6 by contact
    // becomes 7.92 on the second line and 5.28 on the first.
    if (x == 1 || x == 19 || y == 1 || y == 19) v *= 0.8;
    else if (x == 2 || x == 18 || y == 2 || y == 18) v *= 1.2;
    if (pair && !in_both_pair_zones(e, x, y)) v *= 0.5;
    cv[k] = static_cast<float>(v);
  }
  int n = sort_and_count(e, cx, cy, cv);
  if (en == e.cur_side && e.life_read_path == 2) return finish(1);
  int best;
  if (n >= 1 && cv[1] > 0.0f) {
    best = -100;
  } else {
    // A group that already reads 4 or more and has no valued candidate needs no defence, and the
    // list stays empty.
    if (c0 >= 4) return finish(4);
    best = c0;
  }
  if (c0 >= 5) {
    // With a code of 5 or more the points are listed without trials. The list is sorted, so the
    // loop can stop at the first value below 3.
    for (int k = 1; k <= n && cv[k] >= 3.0f; ++k) append_result(xs, ys, values, codes, cx[k], cy[k], cv[k], c0);
    return finish(6);
  }
  n = tried_candidates(cv, n);
  int flags[kVitalListCap] = {};
  for (int k = 1; k <= n; ++k) {
    const int x = cx[k], y = cy[k];
    float v = cv[k];
    int cap_x[kStoneCap], cap_y[kStoneCap];
    captured_stones_at(e, x, y, c, cap_x, cap_y);
    if (!fmake_do(e, x, y, 1, c, kSlotGroupRead)) continue;
    const int st = e.dol_pan[x][y];
    bool ko_fill = false, counter = false, kill = false;
    int entry_flag = 0;
    int lx = 0, ly = 0;
    // A ko stone connects at once when that gives it room.
    const bool ko = is_pe_stone(e, st);
    // The connection is left out for later candidates when the group already reads above 2 and has
    // an eye space of 13 or more.
    if (ko && !(c0 > 2 && r->eye_space >= 13.0f && k > 1)) {
      get_one_face(e, st, &lx, &ly);
      if (on_board(lx, ly) && make_face1(e, c, lx, ly) >= 5 && fmake_do(e, lx, ly, 1, c, kSlotGroupRead2)) {
        r->zone[lx][ly] = 1;
        ko_fill = true;
      }
    }
    // The opponent's counter to a capturing stone.
    if (!ko && e.dol_dansu[st][0] != 0) {
      // The counter is weighed when the capturing stone is itself in atari, or when the chain it
      // attacks has a capture of its own in dol_dansu.
      const int a1 = e.dol_dansu[st][1];
      if (e.dol_face[st] == 1 || e.dol_dansu[a1][0] != 0) {
        int m = 0;
        for (int i = 1; i <= std::min(e.dol_dansu[st][0], kDansuCap); ++i) {
          const int h = e.dol_dansu[st][i];
          if (e.dol_status[h] != 4) continue;
          const bool small = e.dol_ptr(h)->status_cache < 2 && e.dol_dansu[h][0] < 2 && e.dol_value[h] < 7.0f &&
                             e.dol_stones[h] < 3;
          if (!small) ++m;
        }
        bool settled = true;
        e.found_count = 0;
        dol_side_enemy_jump(e, st);
        // One enemy chain near the stone that is not at 4 is enough to rule the counter out.
        for (int i = 1; i <= e.found_count && i < kFoundCap; ++i) settled = settled && e.dol_status[e.found_list[i]] == 4;
        if (m >= 1 && settled) {
          if (e.dol_face[st] == 1) get_one_face(e, st, &lx, &ly);
          else if (e.dol_dansu[a1][0] != 0) get_one_face(e, e.dol_dansu[a1][1], &lx, &ly);
          if (on_board(lx, ly) && fmake_do(e, lx, ly, 1, en, kSlotGroupRead2)) {
            const int t = e.dol_pan[lx][ly];
            const int tl = e.dol_face[t];
            // The counter counts if the new enemy chain keeps three liberties, or two when it is a
            // single stone or has a capture of its own. Two stones with two liberties and no
            // capture are taken back at once.
            if (tl >= 3 || (tl == 2 && (e.dol_stones[t] == 1 || e.dol_dansu[t][0] != 0))) {
              counter = true;
              r->zone[lx][ly] = -1;
            } else {
              recover(e, lx, ly, kSlotGroupRead2);
            }
          }
        }
      }
    }
    LocalMapsSave maps;
    save_read_maps(e, x, y, maps);
    mal_zone_after_trial(e, mal, x, y, cap_x, cap_y, c);
    if (e.dol_stones[st] == 1) e.dol_read_mal[st] = 0;
    ReadChains w;
    // After a counter the chains are neither saved nor reread, so the restore at the end of the
    // loop hangs on the same condition.
    if (!counter) {
      collect_read_chains(e, x, y, enemy_dols, true, w);
      for (int i = 0; i < w.count; ++i) {
        const int d = w.ids[i];
        const int status = e.dol_status[d];
        // This is asked before the reread, which may empty the killing list.
        const bool p_kills = move_in_list(e, d, x, y, true);
        if (e.color_of_dol[d] == en && status == 2 && p_kills && dol_eye_gain_base(e, d) >= 2) kill = true;
        e.dol_ptr(d)->safety = read_chain_safety(e, d, c);
        reread_read_chain(e, d, x, y, true);
        if (e.color_of_dol[d] == c && e.dol_status[d] == 1) e.dol_status[d] = 0;
      }
    }
    int iso = 0;
    for (int i = 1; i <= enemy_dols[0] && i < kFoundCap && iso < 2; ++i) {
      const int d = enemy_dols[i];
      // An isolated enemy chain at status 4 is worth two steps and ends the search; one at 2 or 3
      // is worth one.
      if (e.dol_status[d] >= 2 && is_isolated_dol(e, d, mal)) iso = e.dol_status[d] == 4 ? 2 : 1;
    }
    e.point_word1 = counter ? 1 : 2;
    e.eye_read_mode = counter ? 1 : best >= 3 ? 0 : 1;
    // Cleared before the eye reading, because its value is used as a result of that reading below.
    e.lone_stone_bonus = 0;
    const int r0 = mal_life_by_eyes(e, mal);
    if (r0 >= 3 && !(r0 == 3 && en == e.cur_side && e.mal_eye_cells == 3)) e.sunsu_reached_3 = 1;
    int code = r0 + iso;
    if (code == 2 && (x == 2 || x == 18 || y == 2 || y == 18)) {
      // With an eye code of 2 and one open direction the code becomes 3, and the step taken off
      // below for the opponent's turn leaves 2. Without the extension it would end at 1 and not be
      // listed.
      const int add = second_line_extensions(e, mal, x, y);
      if (add > 0) {
        code += add;
        entry_flag = 1;
      }
    }
    if (code <= 0) code = 1;
    // Without a counter the opponent moves next, which costs one step. The attack read adds a step
    // in the same case.
    if (!counter) --code;
    if (code >= 3) {
      if (kill) ++code;
      const int b = e.lone_stone_bonus;
      if (b >= 1) {
        if (code >= 4) --code;
        // The bonus lowers the value but not below its whole half. With c0 at 3 or more, v = 7 and
        // b = 9 give 4, and b = 12 gives 1, which is lifted to 3.
        if (c0 >= 3) {
          const float t = static_cast<float>(static_cast<int>(v * 0.5f));
          if (b >= 6) v = v + 6 - b;
          if (t > v) v = t;
        } else if (b >= 4) {
          v *= 0.5f;
        }
        v = std::max(v, 2.0f);
      }
    }
    if (code == 2 && c == e.cur_side) {
      if (stone_cut_risk_b(e, x, y, c) >= 1) {
        code = 3;
        entry_flag = 1;
      } else {
        int q = 0;
        for (int j = 1; j <= std::min(eye_point_count(e), kEyePointCap - 1); ++j) {
          const int wv = e.eye_weight_map[eye_point_x(e, j)][eye_point_y(e, j)];
          q += wv == 4 || wv == 5 || wv == 9 || wv == 10;
        }
        // Two or more points of these weights lift the code to 3, and each one beyond the first
        // adds 1 to the value, so three add 2.
        if (q >= 2) {
          code = 3;
          entry_flag = 1;
          v += static_cast<float>(q - 1);
        }
      }
    }
    if (pair && code == 2 && r0 == 3 &&
        !(c == -e.cur_side && !is_winning(e) && r->eye_space < 10.0f) && in_both_pair_zones(e, x, y)) {
      code = 3;
      entry_flag = 1;
    }
    if (code == 2 && r0 == 3 && r->point_value_grid[x][y] >= 5.0f && c == e.cur_side && r->eye_space >= 7.0f) {
      code = 3;
      entry_flag = 2;
    }
    if (code >= 2) {
      bool list = true;
      // A better code clears the list just while the best is 2 or less. When a 4 follows a 3 both
      // stay, and their codes tell them apart.
      if (code > best && best <= 2) xs[0] = 0;
      if (code < best) {
        const int g = enemy_contact_grade(e, mal, x, y);
        // A point one step below the best can still be listed, if its code is high enough or if it
        // guards against a cut with a safe chain.
        list = code >= best - 1 &&
               (code >= 5 || (code >= 4 && g >= 2) ||
                (r0 >= 4 && e.dol_ptr(st)->safety > 0.9f && stone_cut_risk(e, x, y, c) >= 1));
      }
      if (list) {
        best = std::max(best, code);
        float lv = v;
        if (code >= 4) {
          const int g = enemy_contact_grade(e, mal, x, y);
          lv = g >= 2 ? v * 1.35f : g == 1 ? v * 1.2f : v;
        }
        append_result(xs, ys, values, codes, x, y, lv, static_cast<float>(code));
        // Remembers how the entry got its code: 0 from the reading, 1 or 2 by a raise. The
        // clean-up after the loop needs it.
        flags[xs[0]] = entry_flag;
      }
    }
    // Undo the trial and the record upkeep.
    if (ko_fill || counter) recover(e, lx, ly, kSlotGroupRead2);
    recover(e, x, y, kSlotGroupRead);
    restore_read_maps(e, x, y, maps);
    update_mal_dol_list(e, mal, x, y, cap_x, cap_y, c);
    // The widened snapshot comes back here and not the original, since the next trial still needs
    // the edge points. It also overrides the codes that the list update has just set.
    put_read_snapshot(e, mal, widened);
    if (!counter) restore_read_chains(e, w);
  }
  if (best == 3) {
    bool plain = false, raised = false, one = false, two = false;
    for (int k = 1; k <= xs[0]; ++k) {
      plain = plain || flags[k] == 0;
      raised = raised || flags[k] != 0;
      one = one || flags[k] == 1;
      two = two || flags[k] == 2;
    }
    for (int k = 1; k <= xs[0]; ++k) {
      // At a best code of 3, entries raised to that level give way to those that were read there.
      // If all were raised, kind 2 gives way to kind 1, and entries of a single kind all stay.
      const bool drop = (plain && raised) ? flags[k] != 0 : (one && two && flags[k] == 2);
      if (drop) {
        // The entry keeps its place in the list but is lowered to code 2 with no value.
        codes[k] = 2.0f;
        values[k] = 0.0f;
      }
    }
  }
  return finish(best);
}

}  // namespace tavik
