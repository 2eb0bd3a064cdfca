// The older group trial-move pass and the older chain and group value map.
#include <algorithm>

#include "board/board.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/mal_attack.h"
#include "groups/safety_parts.h"
#include "legacy/old_engine.h"
#include "legacy/old_point_passes.h"
#include "tactics/hogu.h"
#include "tactics/search_entry.h"

namespace tavik {

namespace {

// One of the on-board neighbours of (x,y) passes the test, tried in the order x-1, x+1, y-1, y+1.
template <class Test>
bool any_neighbour(int x, int y, Test test) {
  // Each bound is tested before its call, so from a board point the test sees only coordinates
  // from 1 to 19. The first success ends the search.
  return (x >= 2 && test(x - 1, y)) || (x <= 18 && test(x + 1, y)) || (y >= 2 && test(x, y - 1)) ||
         (y <= 18 && test(x, y + 1));
}

// The point value of one proposal, before the distance and the compression.
int proposal_value(GoEngine& e, int m, int x, int y, int proposal) {
  const int c = e.cur_side, gc = e.color_of_mal[m];
  // D: an own group of some standing touches the point.
  bool own_found = false, d_flag = false;
  e.found_count = 0;
  side_dol_jump(e, c, x, y);
  // This must be saved now, because the found list is refilled by the enemy queries below.
  own_found = e.found_count > 0;
  for (int i = 1; i <= e.found_count; ++i) {
    const int g = e.found_list[i];
    const MalRecord* h = e.mal_ptr(e.mal_dol[g]);
    if (h->saf > 0.75 && e.dol_ptr(g)->safety > 0.93) continue;
    // Very small groups need more safety to count: at saf 0.2 a group of three stones sets the
    // flag and one of two stones does not, while from 0.3 the size no longer matters.
    if (h->saf >= 0.15 && (e.mal_stones[e.mal_dol[g]] > 2 || h->saf >= 0.3)) d_flag = true;
  }
  // E: the point touches a lone enemy stone with at most one chain around it.
  bool e_flag = false;
  // This branch runs only when the own query found nothing, so the shared list is still empty and
  // side_dol_cross needs no reset before it.
  if (!own_found) {
    side_dol_cross(e, -c, x, y);
    if (e.found_count == 1 && e.dol_stones[e.found_list[1]] == 1) {
      const int s = e.found_list[1];
      const int sx = e.dol_ptr(s)->stone_x[1], sy = e.dol_ptr(s)->stone_y[1];
      e.found_count = 0;
      side_dol_jump_diag(e, -c, sx, sy);
      e_flag = e.found_count <= 1;
    }
  }
  int n = 0;
  bool a_flag = false;
  // The liberties and the first shape test are read while the trial stone is on the board. recover
  // with the same slot must come before the two tests below, which read the position without that
  // stone. If the move cannot be made, n stays 0 and the value is later cut to a quarter.
  if (fmake_do(e, x, y, 1, c, kSlotTrial)) {
    n = e.dol_face[e.dol_pan[x][y]];
    a_flag = any_neighbour(x, y, [&](int px, int py) { return is_hogu(e, c, px, py); });
    recover(e, x, y, kSlotTrial);
  }
  const bool b_flag = any_neighbour(x, y, [&](int px, int py) { return is_hogu_point(e, gc, px, py); });
  const bool c_flag = any_neighbour(x, y, [&](int px, int py) { return is_hogu(e, gc, px, py); });

  int v = proposal;
  // Every step truncates to an integer, so the order of the factors matters for small values: 3
  // times 1.7 and then 1.5 gives 7, but the reverse order gives 6.
  v = static_cast<int>((e.jip_sum[x][y] * 0.6 + 4.0) * v);
  if (a_flag) v = static_cast<int>(v * 1.7);
  if (c_flag) v = static_cast<int>(v * 1.5);
  else if (b_flag) v = static_cast<int>(v * 1.3);
  // The later steps only multiply, so a value set to 0 here stays 0.
  if (d_flag) v = 0;
  if (n == 3) v = static_cast<int>(v * 0.85);
  else if (n == 2) v = static_cast<int>(v * 0.5);
  else if (n <= 1) v = static_cast<int>(v * 0.25);
  const bool black = c == 1;
  const int opp4 = black ? e.strong4_white[x][y] : e.strong4_black[x][y];
  const int opp8 = black ? e.strong8_white[x][y] : e.strong8_black[x][y];
  const int own8 = black ? e.strong8_black[x][y] : e.strong8_white[x][y];
  if (opp4 == 1 && opp8 == 1 && own8 == 1) v = static_cast<int>(v * 1.35);
  if (e_flag) v = static_cast<int>(v * 2);
  return v;
}

}  // namespace

// Values moves against a large, fairly safe but unsettled opponent group m.
void old_mal_trial_values(GoEngine& e, int m, MoveMap map, float /*weight*/) {
  const MalRecord* r = e.mal_ptr(m);
  const double stab = mal_stability(e, m);
  mal_side_enemy_dols_diag(e, m);
  // The chains are copied out of the shared found list before the searches below can refill it,
  // keeping only those whose group has saf under 0.14.
  int kept[kFoundCap];
  kept[0] = 0;
  for (int i = 1; i <= e.found_count && kept[0] < kFoundCap - 1; ++i) {
    const int d = e.found_list[i];
    if (e.mal_ptr(e.mal_dol[d])->saf < 0.14) kept[++kept[0]] = d;
  }
  if (stab >= 0.8 || r->saf <= 0.5 || r->size <= 20 || e.color_of_mal[m] != -e.cur_side) return;
  // The limits just tested keep the first two factors positive. With stability 0.5, saf 0.7 and
  // size 40 the weight is 0.35 * 0.5 * 30 = 5.25.
  const double w = (0.85 - stab) * (r->saf - 0.2) * std::min(static_cast<double>(r->size), 30.0);
  MoveMap proposals = {};
  int dols[kMalDolCap];
  const int n = std::min(e.mal_dol_count[m], kMalDolCap - 1);
  for (int i = 1; i <= n; ++i) dols[i] = r->mal_dols[i];
  for (int i = 1; i <= n; ++i) old_dol_search_values(e, dols[i], proposals, static_cast<float>(w));
  for (int i = 1; i <= kept[0]; ++i) old_dol_search_values(e, kept[i], proposals, 0.0f);
  const int gc = e.color_of_mal[m];
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, e.cur_side) || is_hogu(e, gc, x, y)) continue;
      int v = proposal_value(e, m, x, y, proposals[x][y]);
      if (x >= 4 && x <= 16 && y >= 4 && y <= 16) {
        // Inside this square the lambda tells whether the point lies on a given line from the
        // edge, and the outermost match wins: (5,10) and (5,6) both take 0.7, and (10,10) takes
        // 0.35. Points on the three outer lines keep their full value.
        auto on = [&](int a, int b) { return x == a || x == b || y == a || y == b; };
        v = static_cast<int>(v * (on(4, 16) ? 0.9 : on(5, 15) ? 0.7 : on(6, 14) ? 0.5 : 0.35));
      }
      // The pieces meet at 7000, where both give 4600, so a higher value never drops below a lower
      // one: 5000 becomes 3800 and 8000 becomes 4800.
      if (v > 7000) v = static_cast<int>(4600 + (v - 7000) * 0.2);
      else if (v > 3000) v = static_cast<int>(3000 + (v - 3000) * 0.4);
      map[x][y] += v;
    }
}

// The older chain and group value map, compressed at the top.
void make_old_mal_map(GoEngine& e, MoveMap map) {
  old_chain_map_values(e, map, 1.0f);
  old_chain_link_pass(e, map, 1.6f);
  for (int m = 1; m <= e.malnumber; ++m) {
    if (e.mal_stones[m] < 1) continue;
    if (e.color_of_mal[m] == e.cur_side) {
      old_mal_neighbour_values(e, m, map, 0.8f);
      old_weak_mal_values(e, m, map, 0.8f);
      old_mal_trial_values(e, m, map, 1.0f);
    }
    // This runs for groups of both colours, unlike the three passes above it.
    read_mal_attack(e, m, map, 0.5f);
  }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      const int v = map[x][y];
      // The pieces join at 1500, 3000 and 6000, which keeps the ranking of the points: 2000
      // becomes 1750, 4000 becomes 2500 and 10000 becomes 3400. It works on the cell's whole
      // total, so running it again on the same map would squeeze the values a second time.
      if (v > 6000) map[x][y] = static_cast<int>(3000 + (v - 6000) * 0.1);
      else if (v > 3000) map[x][y] = static_cast<int>(2250 + (v - 3000) * 0.25);
      else if (v > 1500) map[x][y] = static_cast<int>(1500 + (v - 1500) * 0.5);
    }
}

}  // namespace tavik
