/*
 * Settles which weak chains are dead by setting and clearing the dead marks of the work area.
 * legacy_capturing_races plays out fights between neighbouring weak chains on the real board and
 * takes each one back from a full copy. legacy_revive_beside_dead_groups clears marks where dead
 * stones of both colours lie side by side, and legacy_small_groups_dead scores small groups late
 * in the game against their enemies. All three read and write the same marks, so the order in
 * which they are called affects the result.
 */
#include <utility>
#include <cstring>
#include <memory>

#include "legacy/legacy_board.h"
#include "legacy/legacy_chain_strength.h"
#include "legacy/legacy_evaluation.h"
#include "legacy/legacy_eyes.h"
#include "legacy/legacy_queries.h"

namespace tavik {
namespace {

float support_of(const LegacyWorkArea& w, int chain) { return w.group_support[w.chain_group[chain]]; }

// Whether chain j is worth a play-out against i: no large eye, enemies
// around it that are all firm and at least one of them in a solid group,
// and no liberty that would let it run away.
bool race_candidate(LegacyGoDoc& d, int i, int j) {
  LegacyWorkArea& w = *d.work;
  if (w.group_large_eye[w.chain_group[j]] == 1) return false;
  w.found_count = 0;
  legacy_enemy_chains_near_chain(d, j);
  if (w.found_count == 0) return false;
  bool solid = false;
  for (int k = 1; k <= w.found_count; ++k) {
    const int e = w.found_list[k];
    solid = solid || (w.chain_dead[e] != 1 && support_of(w, e) > 0.5);
    // The rival i is excused from this test, because its own weakness is what the race is about.
    if (e != i && (w.chain_dead[e] == 1 || w.chain_status[e] < 3)) return false;
  }
  if (!solid) return false;
  const int libs = w.chain_libs[j];
  const int got = legacy_collect_some_liberties(d, j, libs);
  int xs[kLegacyListPoints + 1];
  int ys[kLegacyListPoints + 1];
  for (int k = 1; k <= got; ++k) {
    xs[k] = w.point_list.x[k];
    ys[k] = w.point_list.y[k];
  }
  // Gaining one liberty by extending is tolerated, gaining two is an escape: for a chain with 3
  // liberties a trial result of 5 rules the race out.
  for (int k = 1; k <= got; ++k)
    if (legacy_trial_liberties(d, w.chain_colour[j], xs[k], ys[k]) >= libs + 2) return false;
  return true;
}

// Plays j's colour on i's liberties and judges who wins the race; on a win
// for i, lists the chains to be marked dead. The caller takes the
// position back.
bool play_out(LegacyGoDoc& d, int i, int j, const int32_t* saved_map, int* dead, int* dead_count) {
  LegacyWorkArea& w = *d.work;
  const int cj = w.chain_colour[j];
  const int li = w.chain_libs[i];
  const int got = legacy_collect_some_liberties(d, i, li);
  int xs[kLegacyListPoints + 1];
  int ys[kLegacyListPoints + 1];
  for (int k = 1; k <= got; ++k) {
    xs[k] = w.point_list.x[k];
    ys[k] = w.point_list.y[k];
  }
  // The count was read into li before this raise, so the final comparison still uses the true
  // number of liberties.
  ++w.chain_libs[i];
  for (int k = 1; k <= got; ++k)
    if (!legacy_is_illegal_point(d, xs[k], ys[k], cj)) legacy_play_stone(d, xs[k], ys[k], j, cj);
  int escapes = 0;
  bool refused = false;
  // Points refused in the first pass are tried again, since the stones played meanwhile can have
  // made them legal. One that is still refused counts in favour of i.
  for (int k = 1; k <= got; ++k) {
    if (w.board[legacy_cell(xs[k], ys[k])] != 0) continue;
    if (legacy_is_illegal_point(d, xs[k], ys[k], cj)) {
      ++escapes;
      refused = true;
    } else {
      legacy_play_stone(d, xs[k], ys[k], j, cj);
    }
  }
  w.found_count = 0;
  for (int k = 0; k < w.chain_size[i]; ++k) legacy_found_chains_at(d, cj, w.chain_stone_x[i][k], w.chain_stone_y[i][k]);
  int around[kLegacyFoundIds];
  const int count = w.found_count;
  for (int k = 0; k < count; ++k) around[k] = w.found_list[k + 1];
  for (int k = 0; k < count; ++k) {
    const int c = around[k];
    // A chain in atari around i is a stone i could capture to gain room. Ko stones are left out,
    // and so is a chain whose last liberty touches i.
    if (c == j || w.chain_libs[c] != 1 || legacy_is_ko_stone(d, c)) continue;
    int lx = 0;
    int ly = 0;
    if (!legacy_find_chain_liberty(d, c, &lx, &ly)) continue;
    bool touches_i = false;
    for (const auto& s : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
      const int nx = lx + s.first;
      const int ny = ly + s.second;
      touches_i = touches_i || (legacy_at(w.board, nx, ny) != 0 && legacy_at(w.chain_map, nx, ny) == i);
    }
    if (!touches_i) ++escapes;
  }
  const int lj = w.chain_libs[j];
  bool wins = false;
  if (!refused) {
    const int n = legacy_collect_some_liberties(d, j, lj);
    int px[kLegacyListPoints + 1];
    int py[kLegacyListPoints + 1];
    for (int k = 1; k <= n; ++k) {
      px[k] = w.point_list.x[k];
      py[k] = w.point_list.y[k];
    }
    // The extra liberty keeps legacy_point_held from treating j as a chain in atari while its
    // liberties are tested; it is taken off again straight after.
    ++w.chain_libs[j];
    int held = 0;
    for (int k = 1; k <= n; ++k) held += legacy_point_held(d, cj, px[k], py[k]) ? 1 : 0;
    --w.chain_libs[j];
    // Liberties held by j's colour count twice, as the enemy cannot simply fill them. With lj 2,
    // one held and li 4, the left side is 4: i wins with one escape and loses with none.
    wins = lj + held + 1 < li + escapes;
  } else {
    // The refused point is already among the escapes, so one is taken off: li 3 with one escape
    // beats lj 2, but not lj 3.
    wins = lj == 1 || lj < li + escapes - 1;
  }
  if (!wins) return false;
  *dead_count = 0;
  for (int k = 0; k < w.chain_size[j]; ++k) {
    // Chains can have merged during the play-out, so each stone is traced back to its chain id
    // from before. Stones added since have no old id, and an id listed twice does no harm.
    const int old = saved_map[legacy_cell(w.chain_stone_x[j][k], w.chain_stone_y[j][k])];
    if (old != 0 && w.chain_status[old] == 0) dead[(*dead_count)++] = old;
  }
  return true;
}

}  // namespace

// Each weak chain races against its weak neighbours of the same standing;
// every play-out is taken back in full, only the dead marks stay.
void legacy_capturing_races(LegacyGoDoc& d) {
  if (!d.work) return;
  LegacyWorkArea& w = *d.work;
  auto saved = std::make_unique<LegacyWorkArea>();
  for (int i = 1; i <= w.chain_count; ++i) {
    if (w.chain_size[i] < 1 || w.chain_status[i] >= 3 || w.chain_libs[i] < 2) continue;
    w.found_count = 0;
    legacy_enemy_chains_near_chain(d, i);
    int candidates[kLegacyFoundIds];
    int count = 0;
    for (int k = 1; k <= w.found_count; ++k) {
      // The candidates are copied because race_candidate empties the found set.
      const int j = w.found_list[k];
      if (w.chain_status[j] <= w.chain_status[i] && w.chain_dead[j] == w.chain_dead[i] && w.chain_libs[j] >= 2 &&
          w.chain_size[j] >= 2)
        candidates[count++] = j;
    }
    for (int k = 0; k < count; ++k) {
      const int j = candidates[k];
      if (!race_candidate(d, i, j)) continue;
      // The whole work area is saved, as the play-out changes the board, chains, liberties and
      // query lists. The result has to travel in local variables, since the restore wipes
      // everything written in between.
      std::memcpy(saved.get(), &w, sizeof(LegacyWorkArea));
      int dead[kLegacyCells];
      int dead_count = 0;
      const bool wins = play_out(d, i, j, saved->chain_map, dead, &dead_count);
      std::memcpy(&w, saved.get(), sizeof(LegacyWorkArea));
      if (!wins) continue;
      // Set after the restore, so the marks last and later races already see them.
      w.chain_dead[i] = 0;
      w.chain_dead[j] = 1;
      for (int m = 0; m < dead_count; ++m) w.chain_dead[dead[m]] = 1;
    }
  }
}

void legacy_revive_beside_dead_groups(LegacyGoDoc& d) {
  if (!d.work) return;
  LegacyWorkArea& w = *d.work;
  bool revive[kLegacyChainIds + 1] = {};
  for (int i = 1; i <= w.chain_count; ++i) {
    if (w.chain_size[i] < 1 || w.chain_dead[i] != 1) continue;
    const int c = w.chain_colour[i];
    // The size a grows by every dead friend linked to the chain, while b below sums the full sizes
    // of the enemy groups that have a dead chain nearby, each group once.
    int a = w.chain_size[i];
    for (int m = 1; m <= w.chain_count; ++m)
      if (m != i && w.chain_colour[m] == c && w.chain_link[i][m] > 0.45 && w.chain_dead[m] == 1) a += w.chain_size[m];
    w.found_count = 0;
    legacy_enemy_chains_near_chain(d, i);
    int groups[kLegacyFoundIds];
    int group_count = 0;
    int b = 0;
    for (int k = 1; k <= w.found_count; ++k) {
      const int e = w.found_list[k];
      if (w.chain_dead[e] != 1) continue;
      const int g = w.chain_group[e];
      bool again = false;
      for (int m = 0; m < group_count; ++m) again = again || groups[m] == g;
      if (again) continue;
      groups[group_count++] = g;
      b += w.group_size[g];
    }
    // A dead friend diagonal to the chain, cut off by a dead enemy stone.
    auto shape = [&](bool extra) {
      for (int k = 0; k < w.chain_size[i]; ++k) {
        const int x = w.chain_stone_x[i][k];
        const int y = w.chain_stone_y[i][k];
        for (const int dx : {-1, 1})
          for (const int dy : {-1, 1}) {
            if (legacy_at(w.board, x + dx, y + dy) != c) continue;
            const int m = legacy_at(w.chain_map, x + dx, y + dy);
            if (m == i || w.chain_dead[m] != 1 || w.chain_size[m] < 2) continue;
            // For a single stone facing two dead enemy stones, the diagonal friend must have at
            // least three stones; facing one, two are enough.
            if (extra && !(b < 2 || w.chain_size[m] >= 3)) continue;
            const bool cut = (legacy_at(w.board, x + dx, y) == -c && w.chain_dead[legacy_at(w.chain_map, x + dx, y)] == 1) ||
                             (legacy_at(w.board, x, y + dy) == -c && w.chain_dead[legacy_at(w.chain_map, x, y + dy)] == 1);
            if (cut) return true;
          }
      }
      return false;
    };
    // Two dead sides cannot both stay dead next to each other, so the smaller one revives: 4
    // against 4 does, 6 against 4 does not, and 5 or more enemy stones are enough in any case.
    // Without a dead enemy b is 0 and the mark stays.
    revive[i] = b >= 5 || (a >= 3 && a <= b) || (a == 2 && b > 2) || (a == 2 && b == 2 && !shape(false)) ||
                (a == 1 && b >= 3) || (a == 1 && b >= 1 && b <= 2 && !shape(true));
  }
  // Applied after all chains are judged, so that no verdict depends on the marks changed for an
  // earlier chain.
  for (int i = 1; i <= w.chain_count; ++i)
    if (revive[i]) w.chain_dead[i] = 0;
}

// Near the end a small group with few eyes is dead when the enemy groups
// around it are larger and better off.
void legacy_small_groups_dead(LegacyGoDoc& d) {
  if (!d.work) return;
  LegacyWorkArea& w = *d.work;
  if (w.count_mode < 1 && w.move_number < 240) return;
  for (int g = 1; g <= w.group_count; ++g) {
    const int sg = w.group_size[g];
    const int lg = w.group_life[g];
    if (sg < 1 || sg > 4 || lg > 2) continue;
    bool linked = false;
    for (int h = 1; h <= w.group_count && !linked; ++h)
      linked = h != g && w.group_size[h] >= 1 && lg + w.group_life[h] >= 2 && w.group_link[g][h] > 0.3;
    if (linked) continue;
    // The first chain speaks for the whole group; the chain list of a group starts at index 1,
    // unlike the stone lists of a chain.
    const int first = w.group_chains[g][1];
    if (w.chain_dead[first] == 1 || w.chain_status[first] < 3) continue;
    legacy_enemy_groups_near(d, g);
    if (w.found_count == 0) continue;
    int t = 0;
    for (int k = 1; k <= w.found_count; ++k) {
      const int h = w.found_list[k];
      const double sh = w.group_size[h];
      const int lh = w.group_life[h];
      const double u = w.group_support[h];
      constexpr int kFive[4] = {10, 6, 4, 2};
      constexpr int kFour[4] = {5, 3, 2, 1};
      if (lh >= 5) t += kFive[sg - 1];
      if (lh == 4) t += kFour[sg - 1];
      // A dead neighbour all but rules out the mark: no other group adds more than 15 points, so
      // it would take seven of them to make up for it.
      if (w.chain_dead[w.group_chains[h][1]] == 1) {
        t -= 100;
        continue;
      }
      const double s = sg;
      const bool firm = u > 0.25;
      if (lg >= lh + 2) {
        t += sh > 3.4 * s ? 0 : sh > 2.4 * s ? -1 : sh > 1.3 * s ? -2 : -3;
      } else if (lg == lh + 1) {
        t += sh > 4.1 * s ? (firm ? 1 : 0) : sh > 1.9 * s ? 0 : sh > 1.2 * s ? -1 : sh > 0.7 * s ? -2 : -3;
      } else if (lg == lh) {
        // With equal life, size decides: against 2 stones an enemy group of 9 adds 3 if its
        // support is above 0.25, otherwise nothing, and a group of 1 takes off 2.
        t += sh > 4 * s ? (firm ? 3 : 0) : sh > 2.6 * s ? (firm ? 1 : 0) : sh > 0.9 * s ? 0 : sh > 0.6 * s ? -1 : -2;
      } else {
        t += sh > 4 * s ? (firm ? 5 : 0) : sh > 2.6 * s ? (firm ? 2 : 0) : sh > 0.9 * s ? 0 : sh > 0.5 * s ? -1 : -2;
      }
    }
    // The marks take effect at once, so a group judged later already finds this one dead and gets
    // the deduction for it.
    if (t >= 1)
      for (int k = 1; k <= w.group_chain_count[g]; ++k) w.chain_dead[w.group_chains[g][k]] = 1;
  }
}

}  // namespace tavik
