/*
 * Keeps a weight for every chain that says how much it matters to the search of one target chain.
 * One routine builds the whole table from zero; the others adjust single entries as stones are
 * played, chains merge or liberties change. The values form bands that the thresholds rely on: 30
 * for the target, 15 to 25 for close chains, 6 to 10 for looser ones, 0 for irrelevant ones. The
 * values 1 and 2 mark parked chains, which return to the low or the high band when they run short
 * of liberties. The found set is shared scratch space, so results are copied out before the next
 * board walk.
 */
#include "tactics/search_weights.h"

#include "board/core.h"
#include "links/pair_links.h"
#include "tactics/hogu_face.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_shortcuts.h"
#include "tactics/quick_capture.h"
#include "tactics/search_points.h"

namespace tavik {

namespace {

// Whether target t owns one of the shape points around a stone at (x,y): three
// diagonals and the four points two steps away in line.
bool target_near_stone(const GoEngine& e, int x, int y, int t) {
  // The limits on the two-step tests keep both coordinates within 1 to 19: at y = 17 the point y +
  // 2 is still the last line.
  return holds_dol(e, x + 1, y + 1, t) || holds_dol(e, x - 1, y + 1, t) ||
         holds_dol(e, x + 1, y - 1, t) || (y <= 17 && holds_dol(e, x, y + 2, t)) ||
         (y >= 3 && holds_dol(e, x, y - 2, t)) || (x <= 17 && holds_dol(e, x + 2, y, t)) ||
         (x >= 3 && holds_dol(e, x - 2, y, t));
}

// Re-weighs a chain by its present weight: 2 by the high rule, 1 by the base rule.
void reweigh_small(GoEngine& e, int d) {
  // Brings a parked chain back by its present liberties and stones. The callers use it on chains
  // short of liberties, where neither rule can give 0 or 1: a two-stone chain marked 2 becomes 20,
  // one marked 1 becomes 8.
  if (e.dol_weight[d] == 2) {
    set_dol_weight_high(e, d);
  } else if (e.dol_weight[d] == 1) {
    set_dol_weight(e, d);
  }
}

// Calls f(nx, ny) for the empty playing points next to (x,y), in the order
// (x+1,y), (x-1,y), (x,y+1), (x,y-1).
template <class F>
void each_empty_slot_neighbour(const GoEngine& e, int x, int y, F f) {
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kSlotX[i], ny = y + kSlotY[i];
    if (empty_point(e, nx, ny)) f(nx, ny);
  }
}

// The row (or column) score of three points: +1 per stone of colour, -10 per enemy stone.
int pinch_score(const GoEngine& e, int colour, const int xs[3], const int ys[3]) {
  int s = 0;
  for (int i = 0; i < 3; ++i) {
    const int v = e.pan[xs[i]][ys[i]];
    // One enemy stone outweighs any number of friends in the row: two friends and an enemy give
    // -8. A score of 2 or more therefore means at least two friends and no enemy.
    if (v == colour) s += 1;
    else if (v == -colour) s -= 10;
  }
  return s;
}

}  // namespace

// The steps run from general to specific and later ones overwrite earlier ones, so their order
// decides the result.
void mark_related_dols(GoEngine& e, int d) {
  for (int c = 1; c <= e.dolnumber; ++c) e.dol_weight[c] = 0;
  const int colour = e.color_of_dol[d];

  e.found_count = 0;
  dol_side_enemy_jump(e, d);
  FoundCopy enemies;
  copy_found(e, enemies);
  for (int i = 1; i <= enemies.n; ++i) {
    const int c = enemies.id[i];
    // One stone gives 15, two give 20, three or more 25: the high band without the discount for
    // liberties.
    e.dol_weight[c] = e.dol_stones[c] < 3 ? 5 * e.dol_stones[c] + 10 : 25;
  }

  dol_side_shared_enemy(e, d);
  for (int i = 1; i <= e.found_count; ++i) {
    const int c = e.found_list[i];
    // Here one stone gives 6, two give 8 and three or more 10, the low band.
    e.dol_weight[c] = e.dol_stones[c] < 3 ? 2 * e.dol_stones[c] + 4 : 10;
  }

  collect_linked_dols(e, d);
  int linked[kFoundCap];
  const int n_linked = e.linked_dol_count < kFoundCap ? e.linked_dol_count : kFoundCap - 1;
  // The list is copied because collect_linked_dols is called again below for other chains and
  // refills it.
  for (int i = 1; i <= n_linked; ++i) linked[i] = e.linked_dol_list[i];
  e.found_count = 0;
  for (int i = 1; i <= n_linked; ++i) dol_side_enemy_jump(e, linked[i]);
  FoundCopy around;
  copy_found(e, around);
  for (int i = 1; i <= around.n; ++i)
    if (e.dol_weight[around.id[i]] == 0) set_dol_weight(e, around.id[i]);

  set_all_dol_danger_flags(e, d);

  e.found_count = 0;
  for (int i = 1; i <= enemies.n; ++i)
    if (e.dol_danger[enemies.id[i]] == 2) dol_side_enemy_jump(e, enemies.id[i]);
  FoundCopy near_danger;
  copy_found(e, near_danger);

  // Clears the low band for the target's colour; the next loop gives a base weight back to chains
  // found around enemies whose danger flag is 2.
  for (int c = 1; c <= e.dolnumber; ++c)
    if (e.dol_stones[c] > 0 && e.color_of_dol[c] == colour && e.dol_weight[c] < 11) e.dol_weight[c] = 0;
  for (int i = 1; i <= near_danger.n; ++i)
    if (near_danger.id[i] != d) set_dol_weight(e, near_danger.id[i]);

  for (int c = 1; c <= e.dolnumber; ++c) {
    // Parks chains whose danger flag is 1 and that have room: a 10 with two liberties becomes 1, a
    // 20 with three becomes 2.
    if (c == d || e.dol_weight[c] <= 0 || e.dol_danger[c] != 1) continue;
    const int w = e.dol_weight[c];
    if (w >= 6 && w <= 14) {
      if (e.dol_face[c] >= 2) e.dol_weight[c] = 1;
    } else if (w >= 15) {
      if (e.dol_face[c] >= 3 || find1hoguface(e, c, 5) >= 4) e.dol_weight[c] = 2;
    }
  }

  // Runs after the parking step, so a linked chain gets its high weight whatever its danger flag.
  for (int i = 1; i <= n_linked; ++i) set_dol_weight_high(e, linked[i]);

  const int ld = e.dol_face[d];
  if (ld <= 3) {
    for (int i = 1; i <= n_linked; ++i) {
      const int l = linked[i];
      if (l == d || e.dol_face[l] > 3) continue;
      // Gives 11 when both chains have fewer than three liberties, 9 when only the target has, 8
      // when only the linked chain has, and 6 when both have three. It is a floor: higher weights
      // stand.
      const int w = (ld < 3 ? 9 : 6) + (e.dol_face[l] < 3 ? 2 : 0);
      collect_linked_dols(e, l);
      for (int j = 1; j <= e.linked_dol_count && j < kFoundCap; ++j) {
        const int c = e.linked_dol_list[j];
        if (e.dol_weight[c] < w) e.dol_weight[c] = w;
      }
    }
  }

  if (ld < 3) {
    dol_side_own_jump_others(e, d);
    for (int i = 1; i <= e.found_count; ++i) {
      const int c = e.found_list[i];
      if (e.dol_face[c] <= 2 && e.dol_weight[c] < 3) e.dol_weight[c] = 2;
    }
  }

  // Set last, since the steps above may have given the target another weight.
  e.dol_weight[d] = 30;
}

void collect_linked_dols(GoEngine& e, int d) {
  dol_side_own_jump_others(e, d);
  FoundCopy near;
  copy_found(e, near);
  e.linked_dol_count = 0;
  for (int i = 1; i <= near.n; ++i) {
    // A link of exactly 0.9 still counts.
    if (dol_pair_link(e, d, near.id[i]) < 0.9f) continue;
    if (e.linked_dol_count >= kFoundCap - 1) break;
    e.linked_dol_list[++e.linked_dol_count] = near.id[i];
  }
}

// Liberties decide first: seven or more give 0 and six give 1 whatever the size; only below six do
// the stones count.
void set_dol_weight(GoEngine& e, int d) {
  const int l = e.dol_face[d], s = e.dol_stones[d];
  e.dol_weight[d] = l >= 7 ? 0 : l == 6 ? 1 : s >= 3 ? 10 : s == 2 ? 8 : 6;
}

void set_dol_weight_high(GoEngine& e, int d) {
  const int l = e.dol_face[d], s = e.dol_stones[d];
  e.dol_weight[d] = l >= 7 ? 0 : l == 6 ? 1 : s >= 3 ? 25 : s == 2 ? 20 : 15;
}

void update_dol_weights_after_move(GoEngine& e, int old_libs, int new_libs, int d, int x, int y,
                                   int t) {
  const int c = e.color_of_dol[d];
  int m = 0;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kSlotX[i], ny = y + kSlotY[i];
    if (!on_board(nx, ny) || e.pan[nx][ny] != -c) continue;
    const int en = e.dol_pan[nx][ny];
    if (e.dol_face[en] < 5) reweigh_small(e, en);
    // Read after the reweighing, so a neighbour just brought back from 2 can reach the 15 tested
    // below.
    if (e.dol_weight[en] > m) m = e.dol_weight[en];
  }

  const bool merged = e.joined_dols[1] != 0;
  int& w = e.dol_weight[d];
  // Five or more liberties park the chain: 8 becomes 1, 20 becomes 2. The target's 30 lies outside
  // both ranges and stays.
  if (new_libs >= 5) {
    if (w >= 6 && w <= 10) {
      w = 1;
    } else if (w >= 11 && w <= 25) {
      w = 2;
    }
  } else if ((merged && new_libs <= 3) || (!merged && old_libs > new_libs && new_libs <= 3)) {
    // Unparking gives the top of the band whatever the size: 1 becomes 10, 2 becomes 25. A merged
    // chain needs only three liberties or fewer; an unmerged one must also have lost some.
    if (w == 1) {
      w = 10;
    } else if (w == 2) {
      w = 25;
    }
  } else if (!merged && m >= 15 && w == 0) {
    if (e.dol_face[d] >= 4) {
      w = 1;
    } else {
      set_dol_weight(e, d);
    }
  }

  const int tc = e.color_of_dol[t];
  const int now = e.dol_weight[d];
  // Lifts an enemy chain that has just come near the target. With weight 0 and four liberties, a
  // single stone gets 20; with five liberties it is only parked at 2.
  if (now != 2 && c != tc && now < 11 && target_near_stone(e, x, y, t)) {
    if ((now >= 1 && now <= 3) || (now <= 0 && new_libs >= 5)) {
      e.dol_weight[d] = 2;
    } else {
      e.dol_weight[d] = e.dol_stones[d] < 3 ? 20 : 25;
    }
  }

  if (c == tc) {
    if (d != t && e.dol_weight[d] <= 20) {
      // The chain gets 25 when it shares an empty point next to the new stone with the target.
      each_empty_slot_neighbour(e, x, y, [&](int nx, int ny) { mark_near_target(e, nx, ny, d, t); });
    } else if (d == t) {
      each_empty_slot_neighbour(e, x, y, [&](int nx, int ny) { raise_target_neighbours(e, nx, ny, t); });
    }
  } else {
    weigh_cut_points(e, x, y, t);
  }
}

void mark_near_target(GoEngine& e, int x, int y, int d, int t) {
  for (int i = 0; i < 4; ++i)
    if (holds_dol(e, x + kSlotX[i], y + kSlotY[i], t)) {
      e.dol_weight[d] = 25;
      return;
    }
}

void raise_target_neighbours(GoEngine& e, int x, int y, int t) {
  const int tc = e.color_of_dol[t];
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kSlotX[i], ny = y + kSlotY[i];
    if (!on_board(nx, ny) || e.pan[nx][ny] != tc) continue;
    const int c = e.dol_pan[nx][ny];
    // Chains at 21 or more are left alone, which also protects the target's own 30.
    if (e.dol_weight[c] < 21) set_dol_weight_high(e, c);
  }
}

void weigh_cut_points(GoEngine& e, int x, int y, int t) {
  const int s = e.cur_side;
  for (int i = 0; i < 4; ++i) {
    const int dx = kSlotX[i], dy = kSlotY[i];
    const int nx = x + dx, ny = y + dy;
    if (!holds_dol(e, nx, ny, t)) continue;
    // The two points beside N, one step across the line from (x,y) to N.
    for (int side = -1; side <= 1; side += 2) {
      // Example: from (5,5) with the target at (6,5), a stone of the side to move at (6,6)
      // completes a crosscut, and the target's friend at (5,6) is weighed.
      const int sx = dy * side, sy = dx * side;
      const int px = nx + sx, py = ny + sy;
      if (on_board(px, py) && e.pan[px][py] == s) weigh_friend_at(e, x + sx, y + sy, t);
    }
    // The point opposite the target: a chain there is split from it by the stone at (x,y).
    const int ox = x - dx, oy = y - dy;
    if (on_board(ox, oy) && e.pan[ox][oy] == -s) {
      const int en = e.dol_pan[ox][oy];
      if (en == t) continue;
      if (dy == 0) {
        weigh_pinched_chain_h(e, x, y, en);
      } else {
        weigh_pinched_chain_v(e, x, y, en);
      }
    }
  }
}

void weigh_friend_at(GoEngine& e, int x, int y, int t) {
  if (!on_board(x, y) || e.pan[x][y] != e.color_of_dol[t]) return;
  const int c = e.dol_pan[x][y];
  if (c != t) set_dol_weight(e, c);
}

void weigh_pinched_chain_h(GoEngine& e, int x, int y, int ed) {
  const int colour = e.color_of_dol[ed];
  const int xs[3] = {x - 1, x, x + 1};
  const int below[3] = {y + 1, y + 1, y + 1}, above[3] = {y - 1, y - 1, y - 1};
  // The chain is weighed only if neither row beside the stone offers a way round, that is, two
  // friends and no enemy.
  if (pinch_score(e, colour, xs, below) < 2 && pinch_score(e, colour, xs, above) < 2)
    set_dol_weight(e, ed);
}

void weigh_pinched_chain_v(GoEngine& e, int x, int y, int ed) {
  const int colour = e.color_of_dol[ed];
  const int ys[3] = {y - 1, y, y + 1};
  const int right[3] = {x + 1, x + 1, x + 1}, left[3] = {x - 1, x - 1, x - 1};
  if (pinch_score(e, colour, right, ys) < 2 && pinch_score(e, colour, left, ys) < 2)
    set_dol_weight(e, ed);
}

// Moves a weight one size step up within its band, 6 to 8 or 15 to 20; 10 and 25 are already at
// the top.
void raise_dol_weight(GoEngine& e, int d) {
  int& w = e.dol_weight[d];
  if (w >= 6 && w <= 8) {
    w += 2;
  } else if (w >= 15 && w <= 20) {
    w += 5;
  }
}

// Chain s receives the result. A 30 on either side survives a merge in the target's colour, so the
// target stays marked; if both weights are below 6, s keeps its own.
void merge_dol_weight(GoEngine& e, int a, int s, int t) {
  const int w = e.dol_weight[a] > e.dol_weight[s] ? e.dol_weight[a] : e.dol_weight[s];
  if (w < 6) return;
  if (e.color_of_dol[s] == e.color_of_dol[t]) {
    e.dol_weight[s] = w >= 30 ? 30 : e.dol_weight[s] < 11 ? 10 : 25;
  } else {
    e.dol_weight[s] = 25;
  }
}

void weigh_new_stone(GoEngine& e, int d, int t, int x, int y) {
  e.found_count = 0;
  side_dol_cross(e, -e.color_of_dol[d], x, y);
  FoundCopy around;
  copy_found(e, around);
  int m = 0;
  for (int i = 1; i <= around.n; ++i) {
    const int g = around.id[i];
    const int l = e.dol_face[g];
    const bool danger = l == 1 || (l == 2 && !face2_hogu_safe(e, g)) || (l == 3 && !face3_hogu_safe(e, g));
    if (danger) reweigh_small(e, g);
  }
  // As the rule stands, the running value is an urgency compared with weights.
  for (int i = 1; i <= around.n; ++i) {
    const int g = around.id[i];
    if (e.dol_weight[g] > m) m = e.dol_urgency[g];
  }
  // The 15 and 6 given here are the one-stone values of the high and the base rule.
  if (m > 25) {
    e.dol_weight[d] = 15;
  } else if (m >= 11) {
    e.dol_weight[d] = 6;
  } else {
    e.dol_weight[d] = 0;
    if (e.color_of_dol[d] != e.color_of_dol[t] && target_near_stone(e, x, y, t)) e.dol_weight[d] = 15;
  }
  // Comes after the stone's own weight is set, because for a stone of the target's colour it may
  // replace that weight with 25.
  weigh_around_stone(e, x, y, d, t);
}

void weigh_around_stone(GoEngine& e, int x, int y, int d, int t) {
  if (e.color_of_dol[d] == e.color_of_dol[t]) {
    each_empty_slot_neighbour(e, x, y, [&](int nx, int ny) { mark_near_target(e, nx, ny, d, t); });
  } else {
    weigh_cut_points(e, x, y, t);
  }
}

void reweigh_free_stone(GoEngine& e, int d) {
  if (e.dol_stones[d] != 1 || e.dol_face[d] < 3) return;
  int best = 0, second = 0, sum = 0;
  face_gain_list(e, d, &best, &second, &sum);
  // Counts the liberties plus the second best gain. With three liberties and a second gain of 2
  // the sum is 5, so 30 drops to 15, 20 to 6 and 10 to 2; from 6 on, the stone is parked outright.
  const int s = e.dol_face[d] + second;
  int& w = e.dol_weight[d];
  if (s >= 6) {
    w = w >= 6 ? 2 : 1;
  } else if (s == 5) {
    if (w >= 30) {
      w = 15;
    } else if (w >= 15) {
      w = 6;
    } else {
      w = w >= 6 ? 2 : 1;
    }
  }
}

}  // namespace tavik
