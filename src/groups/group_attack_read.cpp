/*
 * Finds the points where the opponent attacks a group and gives each a life code, lower being
 * worse for the group; the lowest code reached is returned. A first reading by eyes sends a group
 * with few eyes to a quick rating without trials, while for the others the best candidates are
 * played out one by one. A trial may add a second stone, rereads the chains around it, reads the
 * eyes again and turns the outcome into a code. All this works on shared engine state, so each
 * trial is undone before the next begins.
 */
#include <algorithm>
#include <cstring>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "choice/candidates.h"
#include "groups/group_read_parts.h"
#include "groups/group_reads.h"
#include "groups/life_by_eyes.h"
#include "groups/point_values.h"
#include "groups/vital_points.h"
#include "links/life_value.h"
#include "shapes/candidate_lists.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"
#include "tactics/status.h"

namespace tavik {

namespace {

// The attack read of a group that has one eye at most: its best attack points without trials.
int weak_group_attack(GoEngine& e, int mal, int r2, int cx[], int cy[], float cv[], int xs[], int ys[],
                      float values[], float codes[]) {
  const MalRecord* r = e.mal_ptr(mal);
  const int a = -e.color_of_mal[mal];
  // Extension points are used when the best sorted candidate is worth 3.5 or less. Their values
  // are scaled by 0.4, so the entry limit of 10.5 becomes 4.2 and still ranks above such
  // candidates.
  if (r->ext_value > 0.01f && mal <= e.real_malnumber && cv[1] <= 3.5f && r->ext_point_x[0] >= 1) {
    int wx[kVitalListCap] = {}, wy[kVitalListCap] = {};
    float wv[kVitalListCap] = {};
    const int n = weak_dol_extension_list(e, r->ext_point_x[1], r->ext_point_y[1], a, wx, wy, wv);
    if (n >= 1 && wv[1] >= 10.5f) {
      const int take = n >= 2 && wv[2] > 10.5f ? 2 : 1;
      for (int k = 1; k <= take; ++k) append_result(xs, ys, values, codes, wx[k], wy[k], wv[k] * 0.4f, r2);
      return 1;
    }
  }
  rate_candidates_by_enemy_mals(e, mal, cx, cy, cv);
  // The enemy-group rating works on cv, so the caller's order may no longer hold; sorting again
  // makes the first five the best five.
  sort_candidates_float(e, std::min(cx[0], kVitalListCap - 1), cv, cx, cy);
  for (int k = 1; k <= std::min(cx[0], 5); ++k) {
    if (cv[k] < 3.0f) continue;
    const float v = e.life_read_path == 2 ? std::max(cv[k] - 2.0f, 0.0f) : cv[k];
    append_result(xs, ys, values, codes, cx[k], cy[k], v, r2);
  }
  return 1;
}

// The saved status of chain d at its place in W; -1 when d is not in W.
int saved_status_of(const ReadChains& w, int d) {
  for (int i = 0; i < w.count; ++i)
    if (w.ids[i] == d) return w.status[i];
  return -1;
}

}  // namespace

// The result lists count from 1, with their length in xs[0]. 100 comes back for an invalid group,
// and also when the candidates had value but no trial gave a code below 5.
int read_mal_husu(GoEngine& e, int mal, int xs[], int ys[], float values[], float codes[], const int enemy_dols[]) {
  xs[0] = 0;
  if (!valid_mal(mal) || e.mal_stones[mal] <= 0) {
    debug_trace("error in read_mal_husu: group %d", mal);
    return 100;
  }
  MalRecord* r = e.mal_ptr(mal);
  const int c = e.color_of_mal[mal];
  const int a = -c;
  // A single weak chain: its killing moves are the attack.
  if (e.mal_dol_count[mal] == 1 && e.dol_status[r->mal_dols[1]] < 3) {
    const DolRecord* d = e.dol_ptr(r->mal_dols[1]);
    for (int j = 1; j <= std::min(d->kill_count, kDolMoveCap - 1); ++j)
      append_result(xs, ys, values, codes, d->kill_x[j], d->kill_y[j], 10.0f, 10.0f);
    return 1;
  }
  e.point_word1 = 0;
  e.eye_read_mode = 0;
  int c0 = mal_life_by_eyes(e, mal);
  e.mal_life_read_code = c0;
  int weights[21][21];
  // Keeps the weights as they stand before any trial stone. The owner's counter is judged with
  // this copy, whatever later eye readings leave in the shared map.
  std::memcpy(weights, e.eye_weight_map, sizeof weights);
  int cx[kVitalListCap] = {}, cy[kVitalListCap] = {};
  float cv[kVitalListCap] = {};
  gen_mal_attack_moves(e, mal, cx, cy, enemy_dols, cv);
  if (e.mal_dol_count[mal] == 1 && e.dol_status[r->mal_dols[1]] == 3) {
    const DolRecord* d = e.dol_ptr(r->mal_dols[1]);
    for (int j = 1; j <= std::min(d->kill_count, kDolMoveCap - 1); ++j) {
      const int x = d->kill_x[j], y = d->kill_y[j];
      // A killing move that is already a candidate gains 10 on top of its value; listing it twice
      // would split its weight and try the point twice.
      if (!candidate_listed(cx, cy, x, y)) {
        append_candidate(cx, cy, cv, x, y, 10.0f);
        continue;
      }
      for (int k = 1; k <= cx[0]; ++k)
        if (cx[k] == x && cy[k] == y) cv[k] += 10.0f;
    }
  }
  sort_candidates_float(e, std::min(cx[0], kVitalListCap - 1), cv, cx, cy);
  for (int i = 1; i <= enemy_dols[0] && i < kFoundCap; ++i) {
    const int w = enemy_dols[i];
    // One isolated enemy chain raises the code, and further ones add nothing. The copy in
    // mal_life_read_code was taken before this raise.
    if (e.dol_status[w] >= 2 && is_isolated_dol(e, w, mal)) {
      ++c0;
      break;
    }
  }
  int r2 = c0;
  // A code of exactly 2 is read again under other settings. If that gives 3 the group goes on to
  // the trials, although c0 itself stays 2.
  if (c0 == 2) {
    e.point_word1 = 1;
    e.eye_read_mode = 1;
    r2 = mal_life_by_eyes(e, mal);
  }
  if (r2 <= 2) return weak_group_attack(e, mal, r2, cx, cy, cv, xs, ys, values, codes);
  int n = sort_and_count(e, cx, cy, cv);
  int best;
  // With a valued candidate any code below 5 can become the first result. Without one, c0 is the
  // bar, and a trial has to reach it or go lower.
  if (n >= 1 && cv[1] > 0.0f) {
    best = 100;
  } else {
    if (c0 >= 4) return 6;
    best = c0;
  }
  n = tried_candidates(cv, n);
  ReadSnapshot start;
  take_read_snapshot(e, mal, start);
  for (int k = 1; k <= n; ++k) {
    const int x = cx[k], y = cy[k];
    const float v = cv[k];
    int cap_x[kStoneCap], cap_y[kStoneCap];
    // The stones to be captured are listed before the move, because afterwards they are gone from
    // the board.
    captured_stones_at(e, x, y, a, cap_x, cap_y);
    if (!fmake_do(e, x, y, 1, a, kSlotGroupRead)) continue;
    const int s = e.dol_pan[x][y];
    bool ko_fill = false, own_counter = false, capture_risk = false, isolated = false, joined_weak = false;
    bool second = false;
    int lx = 0, ly = 0;
    double factor = 1.0;
    // A later candidate (k above 1) gets no ko fill when c0 is below 4 and the eye space is 23 or
    // less.
    if (is_pe_stone(e, s) && !(c0 < 4 && r->eye_space <= 23.0f && k > 1)) {
      get_one_face(e, s, &lx, &ly);
      if (on_board(lx, ly) && make_face1(e, c, lx, ly) >= 4 && fmake_do(e, lx, ly, 1, a, kSlotGroupRead2)) {
        r->zone[lx][ly] = -1;
        ko_fill = second = true;
      }
    }
    // The owner's counter: capture back or extend the own chain put in atari.
    if (!ko_fill) {
      e.found_count = 0;
      side_dol_cross_libs(e, c, x, y, 1);
      const int g = e.found_count == 1 ? e.found_list[1] : 0;
      int gx = 0, gy = 0;
      if (g != 0 && e.mal_dol[g] == mal) get_one_face(e, g, &gx, &gy);
      if (g != 0 && e.mal_dol[g] == mal && on_board(gx, gy) && make_face1(e, c, gx, gy) >= 2) {
        collect_dol_faces2(e, g);
        add_point_and_faces(e, x, y);
        add_point_and_faces(e, gx, gy);
        int sum = 0;
        for (int i = 1; i <= e.point_list.count && i < kPointListCap; ++i) {
          const int px = e.point_list.x[i], py = e.point_list.y[i];
          if (on_board(px, py)) sum += weights[px][py];
        }
        // The summed weights of the collected points decide whether chain g is worth an answer;
        // below 8 the owner is given no counter.
        if (sum >= 8) {
          // When g has an entry in dol_dansu, that capture is the one counter considered. If it is
          // useless or cannot be played, the extension at (gx,gy) is not tried instead.
          if (e.dol_dansu[g][0] != 0) {
            int mx = 0, my = 0;
            get_one_face(e, e.dol_dansu[g][1], &mx, &my);
            const bool useless = on_board(mx, my) && count_colour_cross(e, mx, my, c) >= 1 && make_face1(e, c, mx, my) == 1;
            if (!useless && on_board(mx, my)) {
              // The stones are marked as area while their chains can still be walked, before the
              // counter is played. If the counter then fails, put_read_snapshot takes the marks
              // back.
              for (int i = 1; i <= std::min(e.dol_dansu[g][0], kDansuCap); ++i)
                each_dol_stone(e, e.dol_dansu[g][i], [&](int px, int py) {
                  r->zone[px][py] = 2;
                  e.mal_pan[px][py] = 0;
                });
              if (fmake_do(e, mx, my, 1, c, kSlotGroupRead2)) {
                r->zone[mx][my] = 1;
                e.mal_pan[mx][my] = mal;
                own_counter = second = true;
                lx = mx;
                ly = my;
              }
            }
          } else if (fmake_do(e, gx, gy, 1, c, kSlotGroupRead2)) {
            r->zone[gx][gy] = 1;
            e.mal_pan[gx][gy] = mal;
            own_counter = second = true;
            lx = gx;
            ly = gy;
          }
        }
      }
    }
    LocalMapsSave maps;
    save_read_maps(e, x, y, maps);
    mal_zone_after_trial(e, mal, x, y, cap_x, cap_y, a);
    if (e.dol_stones[s] == 1) e.dol_read_mal[s] = 0;
    // The chains around the point.
    ReadChains w;
    collect_read_chains(e, x, y, enemy_dols, false, w);
    for (int i = 0; i < w.count; ++i) {
      const int d = w.ids[i];
      float lv = dol_life_value(e, d);
      // The safety is computed before the reread, so it starts from the chain's old safety and
      // from lists that the reread has not yet changed.
      e.dol_ptr(d)->safety = read_chain_safety(e, d, a);
      reread_read_chain(e, d, x, y, false);
      const bool trial = d > e.real_dolnumber;
      if (trial && e.dol_stones[d] == 1) lv += 0.1f;
      if (e.color_of_dol[d] == c && e.dol_status[d] == 3 && e.dol_ptr(d)->kill_count == 0) e.dol_status[d] = 4;
      // The stone joined a real chain that was settled before and is now in danger. The code then
      // comes from the group's stored life code, for example 6 gives 5, without an eye reading.
      if (d == s && !trial && e.dol_stones[d] >= 2 && w.status[i] == 4 && e.dol_status[d] < 3) joined_weak = true;
      if (e.level >= 3 && a == e.cur_side && e.dol_stones[d] >= 1 && e.dol_status[d] == 4 && e.color_of_dol[d] == a &&
          !is_isolated_dol(e, d, mal) && lv < 0.8f && dol_eye_gain_base(e, d) >= 2) {
        mark_related_dols(e, d);
        search_dol(e, d, -e.color_of_dol[d], 2, 0);
        if (e.dol_stones[d] == 1 ? e.search_result == -7 : e.search_result != 7) capture_risk = true;
        if (e.search_result == 7) lv = std::max(lv, 0.7f);
        // The weakest tested chain sets the factor, which scales both the value and the stored
        // code. A life value of 0.7 gives (0.7 - 0.6) * 4 = 0.4, and anything below 0.6 gives 0.
        factor = std::min(factor, lv >= 0.6f ? (lv - 0.6) * 4.0 : 0.0);
      }
    }
    int weak_count = 0;
    bool weak_gain = false;
    for (int i = 1; i <= enemy_dols[0] && i < kFoundCap; ++i) {
      const int d = enemy_dols[i];
      if (e.dol_stones[d] < 1) continue;
      if (e.dol_status[d] >= 3 && is_isolated_dol(e, d, mal)) isolated = true;
      if (e.dol_status[d] >= 1 && e.dol_status[d] <= 3) {
        ++weak_count;
        if (e.dol_status[d] == 2 && dol_eye_gain_base(e, d) >= 2) weak_gain = true;
      }
    }
    // The flag is set for exactly one weak enemy chain that also brings the eye gain. It is an
    // input of the eye reading below and is cleared right after it.
    e.husu_weak_dol_flag = weak_gain && weak_count < 2 ? 1 : 0;
    // The stone's own chain, isolated now after having been dead before the stone.
    if (e.dol_status[s] >= 3 && saved_status_of(w, s) == 0 && is_isolated_dol(e, s, mal)) isolated = true;
    // 1 means that the attacker placed the last trial stone, 2 that the owner did.
    e.point_word1 = own_counter ? 2 : 1;
    e.eye_read_mode = best < 4 ? 0 : 2;
    int code;
    if (joined_weak) {
      code = r->life_code >= 5 ? r->life_code - 1 : 3;
    } else {
      code = mal_life_by_eyes(e, mal);
      if (code < 4 && !(code == 3 && c == e.cur_side && e.mal_eye_cells == 3)) e.husu_reached_3 = 1;
      if (code < 1) code = 1;
    }
    e.husu_weak_dol_flag = 0;
    // Without a counter the owner is next to move, which is worth one step. An eye code of 2
    // becomes 3, a capture risk makes it 4, and an isolated enemy chain on top makes it 5, which
    // is not listed.
    if (!own_counter) ++code;
    if (capture_risk) ++code;
    if (isolated) ++code;
    if (code < 5) {
      // A lower code throws out the earlier entries and an equal one joins them. After a 4, a 3
      // clears the list and a later 4 is refused.
      if (code < best) xs[0] = 0;
      if (code <= best) {
        append_result(xs, ys, values, codes, x, y, static_cast<float>(factor * v), static_cast<float>(code * factor));
        best = code;
      }
    }
    // Stones come back in reverse order, the second before the first, and the maps and records
    // follow once the board is as it was.
    if (second) recover(e, lx, ly, kSlotGroupRead2);
    recover(e, x, y, kSlotGroupRead);
    restore_read_maps(e, x, y, maps);
    // This also clears mal_dol for the trial chain ids, which the snapshot does not hold. The
    // snapshot has to come after it, since it overwrites the zone codes and lists set here.
    update_mal_dol_list(e, mal, x, y, cap_x, cap_y, a);
    put_read_snapshot(e, mal, start);
    restore_read_chains(e, w);
  }
  return best;
}

}  // namespace tavik
