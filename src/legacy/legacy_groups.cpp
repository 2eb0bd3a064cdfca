/*
 * Builds groups out of linked chains, counts strong stones around each point and scans a move map
 * for high values. Grouping works on the shared work area: chains are meant to come in ascending
 * order, since each looks back only at lower ones that already have a group. The strong maps read
 * the board, the chain map and the liberty counts, so those must be current first.
 */
#include "legacy/legacy_groups.h"

namespace tavik {

// A chain joins every group it is firmly linked to among the lower chains;
// the first join puts it in, later ones merge the groups into its own.
void legacy_add_chain_to_groups(LegacyGoDoc& d, int chain) {
  if (!d.work) return;
  LegacyWorkArea& w = *d.work;
  bool joined = false;
  for (int j = 1; j < chain; ++j) {
    if (w.chain_group[j] == 0 || !(w.chain_link[chain][j] >= 0.8)) continue;
    // The call stands before the || so that later links still merge their groups after a first
    // join. If chain 5 links to chain 2 in group 1 and chain 3 in group 2, it enters group 1, then
    // group 2 is emptied into group 1.
    joined = legacy_join_chain_group(d, chain, j) || joined;
  }
  // With no group number left the chain keeps its old chain_group entry.
  if (joined || w.group_count >= kLegacyGroupIds) return;
  const int g = ++w.group_count;
  w.group_chain_count[g] = 1;
  w.group_chains[g][1] = chain;
  w.chain_group[chain] = g;
  w.group_size[g] = 0;
  for (int k = 0; k < w.chain_size[chain] && w.group_size[g] < kLegacyGroupStones; ++k) {
    const int x = w.chain_stone_x[chain][k];
    const int y = w.chain_stone_y[chain][k];
    w.group_map[legacy_cell(x, y)] = g;
    ++w.group_size[g];
    // Group lists start at 1, so the size is raised before the write; chain stone lists start at
    // 0.
    w.group_stone_x[g][w.group_size[g]] = x;
    w.group_stone_y[g][w.group_size[g]] = y;
  }
  w.group_colour[g] = w.chain_colour[chain];
}

bool legacy_join_chain_group(LegacyGoDoc& d, int chain, int j) {
  if (!d.work) return false;
  LegacyWorkArea& w = *d.work;
  const int gc = w.chain_group[chain];
  const int gj = w.chain_group[j];
  if (gj == 0) return false;
  if (gc == gj) return true;
  // Appends a stone to the group's stone list.
  auto add_stone = [&](int g, int x, int y) {
    if (w.group_size[g] >= kLegacyGroupStones) return;
    w.group_map[legacy_cell(x, y)] = g;
    ++w.group_size[g];
    w.group_stone_x[g][w.group_size[g]] = x;
    w.group_stone_y[g][w.group_size[g]] = y;
  };
  if (gc == 0) {
    if (w.group_chain_count[gj] >= kLegacyGroupChains) return false;
    w.chain_group[chain] = gj;
    for (int k = 0; k < w.chain_size[chain]; ++k) add_stone(gj, w.chain_stone_x[chain][k], w.chain_stone_y[chain][k]);
    w.group_chains[gj][++w.group_chain_count[gj]] = chain;
    return true;
  }
  // Tested before anything is written, so a refused merge leaves both groups as they were.
  if (w.group_chain_count[gc] + w.group_chain_count[gj] > kLegacyGroupChains) return false;
  w.chain_group[j] = gc;
  const int stones = w.group_size[gj];
  for (int k = 1; k <= stones; ++k) add_stone(gc, w.group_stone_x[gj][k], w.group_stone_y[gj][k]);
  // The emptied group keeps its number with no stones or chains; group_count does not go down.
  w.group_size[gj] = 0;
  for (int k = 1; k <= w.group_chain_count[gj]; ++k) {
    const int c = w.group_chains[gj][k];
    w.group_chains[gc][++w.group_chain_count[gc]] = c;
    w.chain_group[c] = gc;
  }
  w.group_chain_count[gj] = 0;
  return true;
}

// Every stone of a chain with 2 liberties or more counts on its four
// neighbours in both maps of its colour and on its diagonals in the 8-point map.
void legacy_make_strong_maps(LegacyGoDoc& d) {
  if (!d.work) return;
  LegacyWorkArea& w = *d.work;
  for (int x = 1; x <= kLegacyBoardSize; ++x)
    for (int y = 1; y <= kLegacyBoardSize; ++y) {
      const int at = legacy_cell(x, y);
      w.strong4_black[at] = w.strong8_black[at] = w.strong4_white[at] = w.strong8_white[at] = 0;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          if (dx == 0 && dy == 0) continue;
          const int v = legacy_at(w.board, x + dx, y + dy);
          // Chains in atari are left out, and the liberty lookup is reached only for a stone.
          if (v == 0 || w.chain_libs[legacy_at(w.chain_map, x + dx, y + dy)] < 2) continue;
          const bool side = dx == 0 || dy == 0;
          if (v == 1) {
            // A strong black stone at (x+1,y) adds 1 to both black maps, one at (x+1,y+1) only to
            // the 8-point map.
            w.strong4_black[at] += side ? 1 : 0;
            ++w.strong8_black[at];
          } else {
            w.strong4_white[at] += side ? 1 : 0;
            ++w.strong8_white[at];
          }
        }
      w.strong4_both[at] = w.strong4_black[at] + w.strong4_white[at];
      w.strong8_both[at] = w.strong8_black[at] + w.strong8_white[at];
    }
}

bool legacy_map_has_400(const int32_t map[400]) {
  for (int x = 1; x <= kLegacyBoardSize; ++x)
    for (int y = 1; y <= kLegacyBoardSize; ++y)
      if (map[20 * x + y] >= 400) return true;
  return false;
}

}  // namespace tavik
