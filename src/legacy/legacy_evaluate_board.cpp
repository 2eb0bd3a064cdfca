/*
 * Decides which chains are dead, then scores the board by running a fixed sequence of passes over
 * the work area. legacy_evaluate_board first saves supports and strengths, because the passes
 * after it alter both in place. The shifted group support feeds the dead marks, the atari tests
 * and the stage factor, and the later passes read the dead marks in turn, so the order matters.
 * Per-run values travel in a LegacyEvaluation, while the found list in the work area is scratch
 * space that the neighbour queries refill.
 */
#include "legacy/legacy_evaluation.h"

#include <memory>

#include "legacy/legacy_board.h"
#include "legacy/legacy_chain_strength.h"
#include "legacy/legacy_ownership.h"
#include "legacy/legacy_queries.h"

namespace tavik {
namespace {

float support_of(const LegacyWorkArea& w, int chain) { return w.group_support[w.chain_group[chain]]; }

// How much an own group of support s matters: most when it is unsettled.
double urgency(double s) {
  // The pieces join almost without jumps: 0 at 0.04, about 1 at 0.18, 0.6 at 0.4, 0.15 at 0.65 and
  // 0 again from 0.8. A support of 0.35 gives 0.05 * 4 + 0.6 = 0.8.
  if (s < 0.04) return 0.0;
  if (s < 0.18) return (s - 0.04) * 7.1;
  if (s < 0.3) return 1.0;
  if (s < 0.4) return (0.4 - s) * 4.0 + 0.6;
  if (s < 0.5) return 2 * (0.5 - s) + 0.4;
  if (s < 0.65) return (0.65 - s) * 1.667 + 0.15;
  if (s < 0.8) return 0.8 - s;
  return 0.0;
}

}  // namespace

// The group that matters most gets its support shifted: up for the side the
// evaluation works for, down for the other.
void legacy_shift_urgent_group(LegacyGoDoc& d) {
  if (!d.work) return;
  LegacyWorkArea& w = *d.work;
  int urgent = 0;
  double best = 0.0;
  for (int g = 1; g <= w.group_count; ++g) {
    if (w.group_size[g] < 1) continue;
    const double s = w.group_support[g];
    // An enemy group counts by its plain support, so large healthy ones lead. An own group of size
    // 5 at 0.25 scores 5 and beats an enemy group of size 8 at 0.6, which scores 4.8. On a tie the
    // lower id stays.
    const double weight = w.group_colour[g] == w.side_colour ? urgency(s) : s;
    const double value = weight * w.group_size[g];
    if (value > best) {
      best = value;
      urgent = g;
    }
  }
  if (urgent == 0) return;
  const double s = w.group_support[urgent];
  double shifted = s;
  // Both own formulas give 0.35 at 0.2, and below 0.05 the support stays as it is. Own groups from
  // 0.8 up have urgency 0 and cannot be chosen, so the result stays below 0.95.
  if (w.group_colour[urgent] == w.side_colour) {
    if (s >= 0.2) {
      shifted = s + 0.15;
    } else if (s >= 0.05) {
      shifted = 2 * s - 0.05;
    }
  } else {
    // Both branches give 0.15 at 0.3, and halving keeps a small positive support from turning
    // negative.
    shifted = s >= 0.3 ? s - 0.15 : s * 0.5;
  }
  w.group_support[urgent] = static_cast<float>(shifted);
}

namespace {

// Whether a probe from the stone finds open space the chain's colour holds.
bool open_space(const LegacyGoDoc& d, int x, int y, int c) {
  const LegacyWorkArea& w = *d.work;
  auto empty_block = [&](int px, int py) {
    return legacy_count_strong_3x3(d, px, py, 1) == 0 && legacy_count_strong_3x3(d, px, py, -1) == 0;
  };
  auto open_corner = [&](int px, int py) {
    return legacy_count_strong_3x3(d, px, py, c) <= 1 && legacy_count_strong_3x3(d, px, py, -c) == 0;
  };
  // Positive ownership leans to black. The test is lenient: neutral 0 passes, and only a lean
  // toward the enemy that reaches the limit fails, such as -0.06 for black with limit 0.05.
  auto held = [&](int px, int py, double limit) {
    const float o = legacy_at(w.ownership, px, py);
    return c == 1 ? o > -limit : o < limit;
  };
  // With 19 lines this is 16, so a probe reaching three points out stays on the board. The room
  // flag must be tested before the cells are read.
  const int far = kLegacyBoardSize - 3;
  struct Line {
    bool room;
    int px, py;      // the block's centre
    int fx, fy;      // the far cell
    int sx, sy;      // the step to the side cells
  };
  const Line lines[4] = {{x >= 4, x - 2, y, x - 3, y, 0, 1},
                         {x <= far, x + 2, y, x + 3, y, 0, 1},
                         {y >= 4, x, y - 2, x, y - 3, 1, 0},
                         {y <= far, x, y + 2, x, y + 3, 1, 0}};
  for (const Line& l : lines)
    if (l.room && empty_block(l.px, l.py) && held(l.fx, l.fy, 0.05) && held(l.px + l.sx, l.py + l.sy, 0.4) &&
        held(l.px - l.sx, l.py - l.sy, 0.4))
      return true;
  for (const int dx : {-1, 1})
    for (const int dy : {-1, 1}) {
      // The block around a diagonal neighbour also covers the probing stone's own point, which is
      // why open_corner tolerates a count of one for its own colour but none for the enemy.
      const bool room = (dx < 0 ? x >= 4 : x <= far) && (dy < 0 ? y >= 4 : y <= far);
      if (room && open_corner(x + dx, y + dy) && held(x + 2 * dx, y + 2 * dy, 0.05) && held(x + dx, y + dy, 0.05))
        return true;
    }
  return false;
}

// Chains that the support does not keep alive are dead unless weak enemy
// neighbours or open space around one of their stones speak for them.
void mark_dead_chains(LegacyGoDoc& d, LegacyEvaluation& ev) {
  LegacyWorkArea& w = *d.work;
  const int sc = ev.stone_count;
  for (int i = 1; i <= w.chain_count; ++i) {
    if (w.chain_size[i] < 1) continue;
    const float s = support_of(w, i);
    ev.chain_value[i] = s;
    if (ev.mode < 2) {
      // The support needed to live rises with the stones on the board: 0.1 below 70 stones, 0.125
      // from 70 to 140, and 0.15 above 140. A support of 0.13 passes at 100 stones but not at 150.
      if (s >= 0.1 && (s >= 0.125 || sc < 70) && (s >= 0.15 || sc <= 140)) {
        w.chain_dead[i] = 0;
        continue;
      }
      bool survives = false;
      if (sc < 100 && w.group_size[w.chain_group[i]] <= 4 && s > 0.07) {
        w.found_count = 0;
        legacy_enemy_chains_near_chain(d, i);
        for (int k = 1; k <= w.found_count && !survives; ++k) {
          const double sj = support_of(w, w.found_list[k]);
          // The enemy must be weak itself and less than 0.1 ahead. At s = 0.08 a neighbour at 0.15
          // saves the chain, while one at 0.19 does not.
          survives = sj < 0.22 && sj < s + 0.1;
        }
      }
      for (int k = 0; k < w.chain_size[i] && !survives; ++k)
        survives = open_space(d, w.chain_stone_x[i][k], w.chain_stone_y[i][k], w.chain_colour[i]);
      if (!survives) w.chain_dead[i] = 1;
    }
    // A finished game takes the dead marks as given and overwrites the strengths with 0 or 1; the
    // earlier strengths are in strength_backup.
    if (ev.mode == 2) {
      const float v = w.chain_dead[i] == 1 ? 0.0f : 1.0f;
      ev.chain_value[i] = v;
      w.chain_strength[i] = v;
    }
  }
}

// Chains in atari among strong enemies are dead (a ko stone unless a strong
// friend stands at its liberty); dead chains beside a dead weaker enemy
// that touches a safe friend come alive.
void atari_and_revival(LegacyGoDoc& d) {
  LegacyWorkArea& w = *d.work;
  for (int i = 1; i <= w.chain_count; ++i) {
    if (w.chain_size[i] < 1 || w.chain_dead[i] != 0 || w.chain_libs[i] != 1) continue;
    legacy_enemies_around_chain(d, i);
    // One enemy that fails any of these tests spares the chain. With no enemy found the flag stays
    // true, so the chain is still treated as surrounded.
    bool all_strong = true;
    for (int k = 1; k <= w.found_count && all_strong; ++k) {
      const int j = w.found_list[k];
      all_strong = w.chain_libs[j] != 1 && w.chain_dead[j] == 0 && w.chain_status[j] >= 4 &&
                   w.chain_strength[j] >= 0.9 && support_of(w, j) >= 0.55;
    }
    if (!all_strong) continue;
    if (!legacy_is_ko_stone(d, i)) {
      w.chain_dead[i] = 1;
      continue;
    }
    int lx = 0;
    int ly = 0;
    bool saved = false;
    if (legacy_find_chain_liberty(d, i, &lx, &ly)) {
      const int c = w.chain_colour[i];
      w.found_count = 0;
      legacy_found_chains_at(d, c, lx, ly);
      bool friend_near = false;
      for (int k = 1; k <= w.found_count; ++k) {
        const int f = w.found_list[k];
        // The chain itself touches its own liberty and so may be in the list; f != i keeps it from
        // counting as its own rescuer.
        friend_near = friend_near || (f != i && w.chain_libs[f] >= 3 && w.chain_strength[f] > 0.97);
      }
      saved = friend_near && legacy_trial_liberties(d, c, lx, ly) >= 2;
    }
    if (!saved) w.chain_dead[i] = 1;
  }
  for (int i = 1; i <= w.chain_count; ++i) {
    if (w.chain_size[i] < 1 || w.chain_dead[i] != 1 || w.chain_libs[i] < 2) continue;
    legacy_enemies_around_chain(d, i);
    int enemies[kLegacyFoundIds];
    const int count = w.found_count;
    // The query inside the next loop refills the found list, so the enemies are copied out first.
    // The list starts at 1, the copy at 0.
    for (int k = 0; k < count; ++k) enemies[k] = w.found_list[k + 1];
    for (int k = 0; k < count; ++k) {
      const int j = enemies[k];
      if (!(w.chain_libs[j] < w.chain_libs[i] && w.chain_dead[j] == 1)) continue;
      legacy_colour_around_chain(d, j, w.chain_colour[i]);
      bool success = false;
      for (int m = 1; m <= w.found_count && !success; ++m)
        success = w.found_list[m] != i && support_of(w, w.found_list[m]) > 0.55;
      if (success) {
        // The mark changes at once, so chains later in this loop already see this one as alive.
        w.chain_dead[i] = 0;
        break;
      }
    }
  }
}

}  // namespace

// How far the game has come: 0 up to move 160, rising with the moves and
// with the settling of the groups, 1 after move 260.
float legacy_stage_factor(const LegacyGoDoc& d, int mode) {
  if (!d.work) return 0.0f;
  const LegacyWorkArea& w = *d.work;
  double weak = 0.0;
  for (int g = 1; g <= w.group_count; ++g) {
    if (w.group_size[g] < 1) continue;
    double s = w.group_support[g];
    // The group's first chain stands for the whole group. A support of 0 adds no weakness, so a
    // dead group does not hold the stage back.
    if (mode == 2 && w.chain_dead[w.group_chains[g][1]] == 1) s = 0.0;
    // Weakness peaks at 1 for support 0.3 and falls off on both sides: 0.2 and 0.55 each give 0.5.
    // Small groups are then scaled down.
    double v = s < 0.1 ? s : s < 0.3 ? (s - 0.1) * 5 : s < 0.8 ? 2 * (0.8 - s) : 0.0;
    if (w.group_size[g] == 1) v *= 0.2;
    if (w.group_size[g] == 2) v *= 0.4;
    if (w.group_size[g] == 3) v *= 0.7;
    weak += v;
  }
  if (weak > 1.0) weak = 1.0;
  const int m = w.move_number;
  // The term runs from -1 to 1 and outweighs the groups at both ends. At move 210 it is 0, so
  // weakness 0.4 gives a factor of 0.6.
  const double term = m <= 160 ? -1.0 : m <= 260 ? (m - 160) * 0.02 - 1 : 1.0;
  double f = (1 - weak) + term;
  if (f < 0) f = 0;
  if (f > 1) f = 1;
  return static_cast<float>(f);
}

namespace {

// Late in the game live chains count as more alive, and so do the live
// enemies around a dead chain.
void raise_by_stage(LegacyGoDoc& d, LegacyEvaluation& ev) {
  LegacyWorkArea& w = *d.work;
  // Closes the given fraction of the gap to 1: 0.6 at factor 0.5 becomes 0.8. An enemy beside two
  // dead chains is raised once for each, so it would go on to 0.9.
  auto raise = [&](int c) { ev.chain_value[c] = ev.chain_value[c] + (1 - ev.chain_value[c]) * ev.stage_factor; };
  for (int i = 1; i <= w.chain_count; ++i) {
    if (w.chain_size[i] < 1) continue;
    if (w.chain_dead[i] != 1) {
      raise(i);
      continue;
    }
    if (w.chain_status[i] == 0) ev.chain_value[i] = 0.0f;
    // Cleared once before the loop over the stones, so that the enemies around the whole chain
    // gather in one list.
    w.found_count = 0;
    for (int k = 0; k < w.chain_size[i]; ++k)
      legacy_found_chains_around(d, -w.chain_colour[i], w.chain_stone_x[i][k], w.chain_stone_y[i][k]);
    for (int k = 1; k <= w.found_count; ++k)
      if (w.chain_dead[w.found_list[k]] != 1) raise(w.found_list[k]);
  }
}

}  // namespace

void legacy_evaluate_board(LegacyGoDoc& d, int mode) {
  if (!d.work) return;
  LegacyWorkArea& w = *d.work;
  auto ev = std::make_unique<LegacyEvaluation>();
  ev->mode = mode;
  ev->stone_count = legacy_stone_count(d);
  // The backups must be taken before the shift below, which changes a group's support in the work
  // area.
  for (int g = 1; g <= w.group_count && g <= kLegacyGroupIds; ++g) ev->support_backup[g] = w.group_support[g];
  for (int c = 1; c <= w.chain_count; ++c) ev->strength_backup[c] = w.chain_strength[c];
  legacy_shift_urgent_group(d);
  mark_dead_chains(d, *ev);
  if (mode < 2) atari_and_revival(d);
  ev->stage_factor = legacy_stage_factor(d, mode);
  legacy_fill_owner_map(d, 1);
  if (mode == 0) raise_by_stage(d, *ev);
  if (mode < 2) {
    legacy_capturing_races(d);
    legacy_revive_beside_dead_groups(d);
    legacy_small_groups_dead(d);
  }
  // Runs after the races and revivals so that the values follow the final dead marks. Mode 0 skips
  // this and keeps its graded values from the support and the stage.
  if (mode >= 1)
    for (int c = 1; c <= w.chain_count; ++c)
      if (w.chain_size[c] >= 1) ev->chain_value[c] = w.chain_dead[c] == 1 ? 0.0f : 1.0f;
  legacy_mark_owners(d, *ev);
  legacy_finish_count(d, *ev);
}

}  // namespace tavik
