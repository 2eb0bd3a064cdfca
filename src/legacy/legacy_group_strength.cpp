/*
 * Works out how strong chains and groups are, going from the first to the second. Ownership and
 * chain links are made, used to raise linked chains, then made again for the connector pass;
 * groups are built next and get a life code, a safety and a support value. The order matters:
 * statuses must be final before eyes are scored, and safeties before support is summed. visit_map
 * and found_list serve as scratch along the way.
 */
#include "legacy/legacy_analysis.h"

#include "legacy/legacy_chain_strength.h"
#include "legacy/legacy_eyes.h"
#include "legacy/legacy_groups.h"
#include "legacy/legacy_links.h"
#include "legacy/legacy_ownership.h"
#include "legacy/legacy_queries.h"

namespace tavik {

// Chains linked to strong chains gain strength by the link and the
// partner's margin over 0.8.
void legacy_support_pass(LegacyGoDoc& d) {
  LegacyWorkArea& w = *d.work;
  const int n = w.chain_count;
  // Partners are read from this copy, so a chain raised in this pass does not lift others and the
  // chain order does not matter.
  float s0[kLegacyChainIds + 1];
  for (int i = 1; i <= n; ++i) s0[i] = w.chain_strength[i];
  for (int i = 1; i <= n; ++i) {
    if (w.chain_size[i] == 0) continue;
    const int libs = w.chain_libs[i];
    for (int j = 1; j <= n; ++j) {
      if (j == i || !(s0[j] > 0.8) || w.chain_size[j] == 0 || !(w.chain_link[i][j] > 0.4)) continue;
      const double f = (w.chain_link[i][j] - 0.1) * 1.1;
      // A chain with one liberty gets factor 0, so links cannot raise it.
      const double factor = libs >= 3 ? 5.0 : libs == 2 ? 4.0 : 0.0;
      // With 3 liberties, strength 0.5, a partner at 0.9 and link 0.6, f is 0.55 and the gain is 5
      // * 0.1 * 0.5 * 0.55 = 0.1375, giving 0.6375. The factor 1 - strength shrinks the gain as
      // the chain nears 1.
      w.chain_strength[i] = static_cast<float>(w.chain_strength[i] + factor * (s0[j] - 0.8) * (1 - w.chain_strength[i]) * f);
    }
    if (w.chain_strength[i] > 0.85) {
      w.chain_status[i] = 4;
    } else if (w.chain_strength[i] > 0.57) {
      w.chain_status[i] = 2;
    }
  }
}

// A weak chain firmly linked to a very strong one, or linked to two strong
// ones that are not linked to each other, is raised.
void legacy_connector_pass(LegacyGoDoc& d) {
  LegacyWorkArea& w = *d.work;
  const int n = w.chain_count;
  float s0[kLegacyChainIds + 1];
  for (int i = 1; i <= n; ++i) s0[i] = w.chain_strength[i];
  for (int i = 1; i <= n; ++i) {
    if (w.chain_size[i] == 0) continue;
    int partner = 0;
    for (int j = 1; j <= n; ++j) {
      if (j == i) continue;
      const bool stones = w.chain_size[j] > 0;
      const float link = w.chain_link[i][j];
      if (s0[i] < 0.85 && s0[j] > 0.9 && stones && link > 0.85) {
        w.chain_strength[i] = 0.85f;
        w.chain_status[i] = 4;
        continue;
      }
      if (s0[i] < 0.57 && s0[j] > 0.9 && stones && link > 0.45) {
        w.chain_strength[i] = 0.57f;
        w.chain_status[i] = 2;
      }
      const bool qualifies = s0[i] < 0.85 && s0[j] > 0.95 && stones && link > 0.45;
      // The first qualifying chain is kept as partner and later ones are compared with it alone; a
      // link below 0.3 between the two counts as separate support, which raises the chain.
      if (partner == 0) {
        if (qualifies) partner = j;
      } else if (j != partner && qualifies && w.chain_link[partner][j] < 0.3) {
        w.chain_strength[i] = 0.85f;
        w.chain_status[i] = 4;
      }
    }
  }
}

namespace {

// Rebuilds the groups from the chain links, their zones and group links.
void build_groups(LegacyGoDoc& d) {
  LegacyWorkArea& w = *d.work;
  w.group_count = 0;
  for (int g = 1; g <= kLegacyGroupIds; ++g) {
    w.group_chain_count[g] = 0;
    w.group_size[g] = 0;
  }
  for (int k = 0; k < kLegacyCells; ++k) w.group_map[k] = 0;
  // Slot 0 is cleared too; chains without stones are not added and stay in group 0.
  for (int c = 0; c <= kLegacyChainIds; ++c) w.chain_group[c] = 0;
  for (int c = 1; c <= w.chain_count; ++c)
    if (w.chain_size[c] > 0) legacy_add_chain_to_groups(d, c);
  for (int g = 1; g <= w.group_count; ++g) {
    if (w.group_size[g] > 0) legacy_make_group_zone(d, g);
    for (int h = 1; h <= w.group_count; ++h) w.group_link[g][h] = 0.0f;
  }
  // Links come last because they look up stones in group_map, which is complete only once the
  // chains have been added.
  legacy_make_group_links(d);
}

// A chain that can take a weaker enemy chain standing next to a group of
// its colour with ample liberties counts as strong.
void capture_pass(LegacyGoDoc& d, const int* group_libs) {
  LegacyWorkArea& w = *d.work;
  const int n = w.chain_count;
  // New statuses go to t and are copied back at the end, so a chain raised here does not change
  // the tests of later ones.
  int t[kLegacyChainIds + 1];
  for (int i = 0; i <= n; ++i) t[i] = w.chain_status[i];
  for (int i = 1; i <= n; ++i) {
    if (w.chain_size[i] == 0 || w.chain_status[i] > 2 || w.chain_libs[i] < 2) continue;
    const int c = w.chain_colour[i];
    legacy_enemies_around_chain(d, i);
    int enemies[kLegacyFoundIds];
    const int count = w.found_count;
    // legacy_colour_around_chain below clears found_list, so the enemies are copied out first.
    for (int k = 0; k < count; ++k) enemies[k] = w.found_list[k + 1];
    bool success = false;
    for (int k = 0; k < count && !success; ++k) {
      const int en = enemies[k];
      if (!(w.chain_libs[en] < w.chain_libs[i] && w.chain_status[en] <= w.chain_status[i])) continue;
      legacy_colour_around_chain(d, en, c);
      for (int m = 1; m <= w.found_count && !success; ++m) {
        const int friend_chain = w.found_list[m];
        // The friend must be another chain, in a group with pooled liberties of 6 or more; two
        // chains of 4 liberties just make it, 2 + 2 + 2 = 6.
        success = friend_chain != i && group_libs[w.chain_group[friend_chain]] >= 6;
      }
    }
    if (success) t[i] = 4;
  }
  for (int i = 1; i <= n; ++i) w.chain_status[i] = t[i];
}

// The zone points the group's colour owns, or owns weakly where the enemy
// has no strong stones (probed one point lower in x, as the older code does).
int zone_score(const LegacyGoDoc& d, int g) {
  const LegacyWorkArea& w = *d.work;
  const int c = w.group_colour[g];
  int z = 0;
  for (int x = 1; x <= d.board_size; ++x)
    for (int y = 1; y <= d.board_size; ++y) {
      if (w.group_zone[g][legacy_cell(x, y)] != 2) continue;
      const float o = w.ownership[legacy_cell(x, y)];
      // For colour 1, ownership 0.3 gives 2, while 0.1 gives 1 and only if the probe finds few
      // enough strong enemy stones.
      if ((o > 0.2 && c == 1) || (o < -0.2 && c == -1)) {
        z += 2;
      } else if (((o > -0.1 && c == 1) || (o < 0.1 && c == -1)) && legacy_count_strong_cross(d, x - 1, y, -c) == 0 &&
                 legacy_count_strong_3x3(d, x - 1, y, -c) <= 1) {
        z += 1;
      }
    }
  return z;
}

// The safety of a group that is not alive by its life code, from its zone
// score, its size and the number of stones on the board.
void zone_safety(LegacyWorkArea& w, int g, int z, int stones) {
  const int s = w.group_size[g];
  // Classes 0 to 3 stand for four or more stones, three, two and one; smaller groups reach the
  // upper bars with a lower zone score.
  const int cls = s >= 4 ? 0 : s == 3 ? 1 : s == 2 ? 2 : 3;
  constexpr int kAlive[4] = {32, 30, 28, 26};
  constexpr int kFair[4] = {20, 18, 16, 14};
  constexpr int kEarly[3][4] = {{16, 14, 13, 12}, {12, 11, 10, 9}, {8, 7, 7, 6}};
  constexpr int kMiddle[3][4] = {{16, 14, 13, 12}, {12, 11, 9, 9}, {8, 7, 6, 7}};
  constexpr float kEarlyValue[3] = {0.2f, 0.14f, 0.07f};
  constexpr float kMiddleValue[3] = {0.15f, 0.1f, 0.05f};
  const int life = w.group_life[g];
  if (z >= kAlive[cls]) {
    w.group_safety[g] = 1.0f;
    return;
  }
  if (z >= kFair[cls]) {
    w.group_safety[g] = life == 3 ? 0.45f : 0.3f;
    return;
  }
  if (stones > 120) return;
  const bool early = stones <= 60;
  const auto& rows = early ? kEarly : kMiddle;
  const float* values = early ? kEarlyValue : kMiddleValue;
  double value = 0.0;
  // The rows fall, so the first one met is the best. A group of four with z 13 and 50 stones on
  // the board meets 12 for 0.14; life 2 adds 0.1, making 0.24.
  for (int r = 0; r < 3; ++r)
    if (z >= rows[r][cls]) {
      value = values[r];
      break;
    }
  if (early) {
    value += life == 3 ? 0.2 : life == 2 ? 0.1 : life == 1 ? 0.05 : 0.0;
  } else {
    value += life == 3 ? 0.16 : life == 2 ? 0.08 : life == 1 ? 0.04 : 0.0;
  }
  // Only raises: life 3 starts at 0.3, so 0.07 + 0.2 = 0.27 leaves it alone.
  if (value > w.group_safety[g]) w.group_safety[g] = static_cast<float>(value);
}

}  // namespace

void legacy_group_strength(LegacyGoDoc& d) {
  if (!d.work) return;
  LegacyWorkArea& w = *d.work;
  for (int i = 1; i <= w.chain_count; ++i)
    for (int j = 1; j <= w.chain_count; ++j) w.chain_link[i][j] = 0.0f;
  legacy_make_strong_maps(d);
  legacy_fill_owner_map(d, 0);
  legacy_init_chain_strength(d);
  legacy_fill_owner_map(d, 1);
  legacy_make_chain_links(d);
  legacy_support_pass(d);
  legacy_fill_owner_map(d, 1);
  legacy_make_chain_links(d);
  legacy_connector_pass(d);
  build_groups(d);
  int group_libs[kLegacyGroupIds + 1] = {};
  for (int g = 1; g <= w.group_count; ++g) {
    if (w.group_size[g] == 0) continue;
    group_libs[g] = 2;
    for (int k = 1; k <= w.group_chain_count[g]; ++k) group_libs[g] += w.chain_libs[w.group_chains[g][k]] - 2;
  }
  capture_pass(d, group_libs);
  const int stones = legacy_stone_count(d);
  for (int g = 1; g <= w.group_count; ++g) {
    if (w.group_size[g] == 0) continue;
    // The eye score sets this flag but does not clear it.
    w.group_large_eye[g] = 0;
    const int first = w.group_chains[g][1];
    const bool lone_weak = w.group_chain_count[g] == 1 && w.chain_status[first] <= 1;
    w.group_life[g] = lone_weak ? 0 : legacy_group_eye_score(d, g);
    const int life = w.group_life[g];
    w.group_safety[g] = life >= 4 ? 1.0f : life == 3 ? 0.3f : 0.0f;
    if (life <= 3) zone_safety(w, g, zone_score(d, g), stones);
  }
  // A group of life code 2 or 3 that encloses a strong-looking enemy chain
  // of a dead group, which cannot reach a friend, is alive.
  for (int g = 1; g <= w.group_count; ++g) {
    if (w.group_size[g] == 0 || (w.group_life[g] != 2 && w.group_life[g] != 3)) continue;
    legacy_enemy_chains_near_group(d, g);
    int enemies[kLegacyFoundIds];
    const int count = w.found_count;
    for (int k = 0; k < count; ++k) enemies[k] = w.found_list[k + 1];
    for (int k = 0; k < count; ++k) {
      const int e = enemies[k];
      if (w.group_life[w.chain_group[e]] != 0 || (w.chain_status[e] != 3 && w.chain_status[e] != 4)) continue;
      // Cell 0 carries the answer of legacy_reach_friend, so the map is reset for each enemy chain
      // to keep an old 7 from being read.
      for (int c = 0; c < kLegacyCells; ++c) w.visit_map[c] = 100;
      legacy_reach_friend(d, w.chain_stone_x[e][0], w.chain_stone_y[e][0], e, g);
      if (w.visit_map[0] != 7) {
        w.group_life[g] = 4;
        w.group_safety[g] = 1.0f;
      }
    }
  }
  for (int g = 1; g <= w.group_count; ++g) {
    if (w.group_size[g] == 0) continue;
    // Support reads safeties and writes a separate array, so group order does not matter. A safety
    // of 0.3 plus one linked group at 1.0 gives 0.65; the sum is capped at 1.
    double support = w.group_safety[g];
    for (int h = 1; h <= w.group_count; ++h)
      if (h != g && w.group_size[h] > 0 && w.group_colour[h] == w.group_colour[g] && w.group_link[g][h] > 0.4)
        support += 0.35 * w.group_safety[h];
    w.group_support[g] = static_cast<float>(support < 1.0 ? support : 1.0);
  }
}

}  // namespace tavik
