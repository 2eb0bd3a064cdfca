/*
 * Finds enemy ataris that cost a group eye space, and applies that cost to its eye map. The two
 * finders list chains, try_atari plays the enemy stone on either liberty and keeps the pair when
 * the chain cannot escape and the stone survives. Pairs collect in the engine's atari arrays:
 * first the atari point A, then the point B that has to be filled. adjust_eye_weights_for_ataris
 * then rewrites weights, eye codes and region totals pair by pair. The finders append without
 * clearing the count and read the weights that the adjustment changes, so they belong before it,
 * starting from a reset count.
 */
#include "groups/atari_points.h"
#include "groups/eye_helpers.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/eye_regions.h"
#include "groups/life_by_eyes.h"
#include "groups/point_control.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_reads.h"
#include "tactics/search_weights.h"
#include "tactics/search_entry.h"

namespace tavik {

namespace {

// The stones of one reading are on the board together, the atari stone underneath the recapture
// and the fill, so each needs its own slot to be undone separately.
constexpr int kSlotAtariStone = kSlotTrialSeqFirst + 2;  // 29
constexpr int kSlotRecapture = kSlotTrialSeqFirst + 3;   // 30
constexpr int kSlotRecaptureFill = kSlotTrialSeqFirst + 1;  // 28

// Whether the atari stone on (x,y) lives: c cannot capture it.
bool atari_stone_lives(GoEngine& e, int x, int y, int c) {
  const int s = e.dol_pan[x][y];
  // The status is put back after the search, so the reading leaves no trace in it.
  const int saved = e.dol_status[s];
  int result = 7;
  // With four or more liberties the stone counts as living without a search. Otherwise
  // search_result is cleared first, so an old 7 cannot be taken for the answer.
  if (e.dol_face[s] < 4) {
    mark_related_dols(e, s);
    e.search_result = 0;
    search_dol(e, s, c, 1, 0);
    result = e.search_result;
  }
  e.dol_status[s] = saved;
  return result == 7;
}

// Tries the enemy's atari at A on the chain d whose other liberty is B.
void try_atari(GoEngine& e, int mal, int d, bool own_chain, int ax, int ay, int bx, int by, bool simple) {
  const int c = e.color_of_mal[mal], en = -c;
  if (is_illegal_point(e, ax, ay, en)) return;
  // Filling B must matter: the chain has at least three stones, or B touches two other chains.
  if (!touches_two_other_dols(e, bx, by, d)) return;
  if (!simple) {
    if (is_hogu(e, c, ax, ay)) return;
    if (!own_chain && !diag_weight_flag_test(e, bx, by, d)) return;
  }
  if (!fmake_do(e, ax, ay, 1, en, kSlotAtariStone)) return;
  bool escape;
  if (e.eye_read_mode == 1)
    escape = lone_stone_recapture_test(e, d, e.dol_pan[ax][ay]) || atari_escape_test(e, mal, d, ax, ay, bx, by);
  else
    escape = atari_escape_test(e, mal, d, ax, ay, bx, by);
  // Counted after the atari stone is down: neighbouring chains in atari that the defender could
  // capture instead of filling B.
  const int ataris = e.dol_dansu[d][0];
  if (ataris == 0 && !escape && (simple || sum_eye_weights_around(e, ax, ay, bx, by) >= 2)) {
    if (atari_stone_lives(e, ax, ay, c) && !atari_point_listed(e, ax, ay)) add_atari_point(e, ax, ay, bx, by);
  } else if (!simple && ataris == 1 && !escape) {
    // With one such chain the defender can fill B or take at that chain's last liberty. The reply
    // that costs more eye weight is recorded, and a tie goes to the capture.
    const int w1 = sum_eye_weights_around(e, ax, ay, bx, by);
    int px = 0, py = 0;
    get_one_face(e, e.dol_dansu[d][1], &px, &py);
    const int w2 = sum_eye_weights_around(e, ax, ay, px, py);
    if ((w1 >= 2 || w2 >= 2) && atari_stone_lives(e, ax, ay, c) && !atari_point_listed(e, ax, ay)) {
      if (w2 >= w1)
        add_atari_point(e, ax, ay, px, py);
      else
        add_atari_point(e, ax, ay, bx, by);
    }
  }
  // No path between the trial move and this line returns, so the atari stone is always removed.
  recover(e, ax, ay, kSlotAtariStone);
}

// Tries both liberties of every listed two-liberty chain as the atari point.
void search_atari_points(GoEngine& e, int mal, const int list[], int own_n, bool simple) {
  for (int i = 1; i <= list[0]; ++i) {
    // Own chains come first in the list, so the index alone tells them from the friendly ones
    // behind them.
    const int d = list[i];
    if (e.dol_stones[d] == 0 || e.dol_face[d] != 2) continue;
    int lx[2], ly[2];
    two_liberties(e, d, lx, ly);
    for (int k = 0; k < 2; ++k)
      try_atari(e, mal, d, i <= own_n, lx[k], ly[k], lx[1 - k], ly[1 - k], simple);
  }
}

int weight_at(const GoEngine& e, int x, int y) { return on_board(x, y) ? e.eye_weight_map[x][y] : 0; }

// Moves w of eye weight into or out of the region of (x,y).
void add_to_region(int* region_value, const int* region_index, int x, int y, int w) {
  // Regions are indexed as a flat board of 21 cells per x; cells outside a region change no total.
  const int r = region_index[21 * x + y];
  if (is_region(r)) region_value[r] += w;
}

}  // namespace

bool atari_point_listed(const GoEngine& e, int x, int y) {
  // Only the first point is compared, so an atari point keeps the first reply recorded for it.
  for (int k = 1; k <= e.atari_point_count; ++k)
    if (e.atari_x1[k] == x && e.atari_y1[k] == y) return true;
  return false;
}

bool add_atari_point(GoEngine& e, int x1, int y1, int x2, int y2) {
  // Entry 0 is unused, so the last index is the cap minus one; a full list drops the pair and
  // returns false.
  if (e.atari_point_count >= kAtariPointCap - 1) return false;
  const int k = ++e.atari_point_count;
  e.atari_x1[k] = x1;
  e.atari_y1[k] = y1;
  e.atari_x2[k] = x2;
  e.atari_y2[k] = y2;
  return true;
}

// Lists the atari points of the group's chains and the friendly chains around it.
void find_mal_atari_points(GoEngine& e, int mal) {
  int list[kFoundCap];
  list[0] = 0;
  const MalRecord* r = e.mal_ptr(mal);
  for (int k = 1; k <= e.mal_dol_count[mal] && k < kMalDolCap; ++k) add_unique_to_list(list, r->mal_dols[k]);
  // Taken before the zone scan. A group chain met again there is not added twice, so it stays in
  // the own part.
  const int own_n = list[0];
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (r->zone[x][y] == 3 && e.dol_pan[x][y] != 0) add_unique_to_list(list, e.dol_pan[x][y]);
  search_atari_points(e, mal, list, own_n, false);
}

// Lists the atari points of the group's own chains, with fewer tests.
void find_mal_atari_points_simple(GoEngine& e, int mal) {
  int list[kFoundCap];
  list[0] = 0;
  const MalRecord* r = e.mal_ptr(mal);
  for (int k = 1; k <= e.mal_dol_count[mal] && k < kMalDolCap; ++k) add_unique_to_list(list, r->mal_dols[k]);
  // The whole list counts as own. The simple form also drops the minimum loss of 2 and the case
  // where the defender can capture a chain in atari.
  search_atari_points(e, mal, list, list[0], true);
}

// The eye weight lost when the enemy ataris at A and the chain must fill B.
int sum_eye_weights_around(GoEngine& e, int ax, int ay, int bx, int by) {
  // Estimates the later adjustment: s1 is what the neighbours of B would gain, at most 4 each,
  // leaving out A and points beside A because those are lost anyway.
  int s1 = 0;
  each_neighbour(bx, by, [&](int nx, int ny) {
    if (!on_board(nx, ny) || (nx == ax && ny == ay) || orthogonal_neighbours(nx, ny, ax, ay)) return;
    const int w = e.eye_weight_map[nx][ny];
    s1 += w < 4 ? w : 4;
  });
  // Net gain at B. If B weighs 4 and its counted neighbours 2 and 6, s1 is 2 + 4 = 6 and d is 2.
  const int d = s1 - weight_at(e, bx, by);
  int s2 = weight_at(e, ax, ay);
  each_neighbour(ax, ay, [&](int nx, int ny) { s2 += weight_at(e, nx, ny); });
  for (const auto& dg : kDiagonal) {
    const int dx = ax + dg[0], dy = ay + dg[1];
    if (!on_board(dx, dy)) continue;
    const int w = e.eye_weight_map[dx][dy];
    if (e.eye_pan[dx][dy] == 2) s2 += w;
    if (e.eye_pan[dx][dy] == 3) s2 += w < 4 ? w : 4;
  }
  // A gain at B is taken off the loss at A: s2 of 10 with d of 2 gives 8. Without a gain the
  // larger loss counts, so s2 of 5 with d of -3 gives 5. Results below 2 become 0.
  const int r = d >= 1 ? s2 - d : (s2 > -d ? s2 : -d);
  return r < 2 ? 0 : r;
}

// Whether a single own stone in atari can recapture the atari stone.
bool lone_stone_recapture_test(GoEngine& e, int dol, int enemy_dol) {
  if (e.dol_stones[dol] != 1) return false;
  if (e.dol_face[enemy_dol] == 1) return true;
  const int colour = e.color_of_dol[dol];
  int lx = 0, ly = 0;
  get_one_face(e, dol, &lx, &ly);
  if (!on_board(lx, ly)) return false;
  int mx = 0, my = 0;
  // L is the stone's last liberty. With one empty neighbour M the stone tries M first, with none
  // it can only fill L, and with more the test fails.
  const int n = empty_neighbours(e, lx, ly, &mx, &my);
  // The enemy chain survives the own stone's filling move at L?
  auto fill_kills = [&]() {
    // True when the fill removes the enemy chain or leaves it not alive by face2_alive. A fill
    // that cannot be played counts as no recapture.
    if (!fmake_do(e, lx, ly, dol, colour, kSlotRecaptureFill)) return false;
    const bool alive = e.dol_stones[enemy_dol] > 0 && face2_alive(e, enemy_dol);
    recover(e, lx, ly, kSlotRecaptureFill);
    return !alive;
  };
  if (n == 1) {
    if (!fmake_do(e, mx, my, dol, colour, kSlotRecapture)) return false;
    bool r = false;
    if (is_pe_stone(e, dol)) {
      if (e.dol_face[enemy_dol] == 1)
        r = true;
      else if (e.dol_face[enemy_dol] == 2)
        r = fill_kills();
    }
    recover(e, mx, my, kSlotRecapture);
    return r;
  }
  if (n == 0) {
    if (!is_pe_stone(e, dol)) return false;
    if (e.dol_face[enemy_dol] == 1) return true;
    return e.dol_face[enemy_dol] == 2 && fill_kills();
  }
  return false;
}

// Whether the chain put in atari at A escapes cheaply by its liberty B.
bool atari_escape_test(GoEngine& e, int mal, int dol, int /*ax*/, int /*ay*/, int bx, int by) {
  const int mode = e.eye_read_mode;
  // Large chains are taken not to escape, from four stones in mode 0 and from three in mode 2;
  // mode 1 has no such limit.
  if (mode == 0 && e.dol_stones[dol] >= 4) return false;
  if (mode == 2 && e.dol_stones[dol] >= 3) return false;
  const int colour = e.color_of_dol[dol];
  bool weak = false;
  int enemies[kFoundCap];
  e.found_count = 0;
  dol_side_enemy_cross(e, dol);
  // Copied because the tests in the loop may use found_list themselves.
  enemies[0] = e.found_count;
  for (int i = 1; i <= e.found_count; ++i) enemies[i] = e.found_list[i];
  for (int i = 1; i <= enemies[0]; ++i) {
    const int en = enemies[i];
    // A neighbour passes if its status is 4 or more, or if B is no saving move for it by the check
    // below; status 0 ends the test at once. The rest need is_pe_stone to hold and mark the escape
    // as weak.
    if (e.dol_status[en] >= 4) continue;
    if (e.dol_status[en] == 0) return false;
    if (is_save_move(e, en, bx, by)) continue;
    if (!is_pe_stone(e, dol)) return false;
    weak = true;
  }
  const int k = count_safe_cross(e, bx, by, colour) + edge_count(bx, by);
  // Unless safe points and edges around B add up to exactly 3, the escape must be clean of weak
  // neighbours and pass the two checks below.
  if (k != 3) {
    if (weak) return false;
    int short_chains = 0, seen[4] = {0, 0, 0, 0};
    int w = 0;
    each_neighbour(bx, by, [&](int nx, int ny) {
      if (!on_board(nx, ny)) return;
      if (e.pan[nx][ny] == 0) w += e.eye_weight_map[nx][ny];
      // The chain itself touches B and is down to one liberty, so it is counted here, and a single
      // other short chain is enough to fail. Four seen entries suffice for four neighbours.
      if (e.pan[nx][ny] != colour || libs_at(e, nx, ny) >= 3) return;
      const int d = e.dol_pan[nx][ny];
      for (int s = 0; s < short_chains; ++s)
        if (seen[s] == d) return;
      seen[short_chains++] = d;
    });
    if (short_chains > 1) return false;
    // The weights are whole numbers, so the empty points around B may hold 1 at most.
    return w < 1.5;
  }
  // With B well covered, two or more stones escape outright. A single stone has to pass more tests
  // when an own chain beside B has two liberties.
  if (e.dol_stones[dol] >= 2) return true;
  bool two_lib_own = false;
  each_neighbour(bx, by, [&](int nx, int ny) {
    if (on_board(nx, ny) && e.pan[nx][ny] == colour && libs_at(e, nx, ny) == 2) two_lib_own = true;
  });
  if (!two_lib_own) return true;
  if (!is_pe_stone(e, dol)) return false;
  return six_region_counts(e, mal);
}

// Whether the chain is large or (x,y) touches two other chains.
bool touches_two_other_dols(GoEngine& e, int x, int y, int dol) {
  if (e.dol_stones[dol] >= 3) return true;
  int first = 0;
  bool two = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (!on_board(nx, ny) || e.pan[nx][ny] == 0) return;
    const int d = e.dol_pan[nx][ny];
    // The chain itself is skipped, and another chain touching the point twice counts once.
    if (d == dol || d == 0) return;
    if (first == 0)
      first = d;
    else if (d != first)
      two = true;
  });
  return two;
}

// Whether a diagonal of (x,y) is a heavy eye cell that is doubtful or threatened.
bool diag_weight_flag_test(GoEngine& e, int x, int y, int /*dol*/) {
  for (const auto& dg : kDiagonal) {
    const int dx = x + dg[0], dy = y + dg[1];
    if (!on_board(dx, dy)) continue;
    if (e.eye_weight_map[dx][dy] >= 8 && (e.eye_pan[dx][dy] == 2 || e.eye_pan[dx][dy] == 3)) return true;
  }
  return false;
}

void double_eye_weight(GoEngine& e, int x, int y, int* region_value, const int* region_index) {
  if (!on_board(x, y)) return;
  int& w = e.eye_weight_map[x][y];
  // The gain is capped at 4, the same cap as in sum_eye_weights_around: 3 becomes 6, while 6
  // becomes 10. The region total grows by the same amount.
  if (w < 4) {
    add_to_region(region_value, region_index, x, y, w);
    w = 2 * w;
  } else {
    add_to_region(region_value, region_index, x, y, 4);
    w += 4;
  }
}

void halve_eye_weight(GoEngine& e, int x, int y, int* region_value, const int* region_index) {
  if (!on_board(x, y)) return;
  int& w = e.eye_weight_map[x][y];
  // Weights from 8 up lose a flat 4 instead of half: 6 becomes 3, 10 becomes 6.
  if (w < 8) {
    add_to_region(region_value, region_index, x, y, -(w / 2));
    w = w / 2;
  } else {
    add_to_region(region_value, region_index, x, y, -4);
    w -= 4;
  }
}

// Rewrites the eye weights, eye codes and region values for every listed atari point.
void adjust_eye_weights_for_ataris(GoEngine& e, int mal, int* region_value, const int* region_index) {
  const int c = e.color_of_mal[mal];
  auto clear_cell = [&](int x, int y) {
    if (!on_board(x, y)) return;
    // The total is reduced before the cell is zeroed, since the old weight is what has to come
    // off.
    add_to_region(region_value, region_index, x, y, -e.eye_weight_map[x][y]);
    e.eye_weight_map[x][y] = 0;
  };
  // Pairs build on each other: a later one works on weights and codes already changed by the
  // earlier ones.
  for (int k = 1; k <= e.atari_point_count; ++k) {
    const int ax = e.atari_x1[k], ay = e.atari_y1[k], bx = e.atari_x2[k], by = e.atari_y2[k];
    if (!on_board(ax, ay) || !on_board(bx, by)) continue;
    // The B side goes first. Points next to both B and A may be doubled here, but the clearing
    // around A afterwards still brings them to 0.
    clear_cell(bx, by);
    each_neighbour(bx, by, [&](int nx, int ny) { double_eye_weight(e, nx, ny, region_value, region_index); });
    if (point_controlled(e, bx, by, c)) {
      for (const auto& dg : kDiagonal) {
        const int dx = bx + dg[0], dy = by + dg[1];
        // Only codes 1 and 2 move up, so a raised code never passes 3.
        if (!on_board(dx, dy) || (e.eye_pan[dx][dy] != 1 && e.eye_pan[dx][dy] != 2)) continue;
        double_eye_weight(e, dx, dy, region_value, region_index);
        ++e.eye_pan[dx][dy];
      }
    }
    clear_cell(ax, ay);
    each_neighbour(ax, ay, [&](int nx, int ny) { clear_cell(nx, ny); });
    for (const auto& dg : kDiagonal) {
      const int dx = ax + dg[0], dy = ay + dg[1];
      if (!on_board(dx, dy)) continue;
      // Each diagonal drops one step per pair: a 3 becomes 2 and keeps part of its weight, a 2
      // becomes 1 and loses it entirely.
      if (e.eye_pan[dx][dy] == 3) {
        halve_eye_weight(e, dx, dy, region_value, region_index);
        e.eye_pan[dx][dy] = 2;
      } else if (e.eye_pan[dx][dy] == 2) {
        e.eye_pan[dx][dy] = 1;
        clear_cell(dx, dy);
      }
    }
  }
}

}  // namespace tavik
