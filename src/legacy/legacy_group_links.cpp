#include <utility>

#include "legacy/legacy_groups.h"
#include "legacy/legacy_queries.h"

namespace tavik {
namespace {

// The best link of a chain of group a to group b: its strongest link l1
// and a second l2 to a chain that l1's chain does not already reach,
// combined as l1 + (1 - l1) l2; the largest over the chains of a.
double one_way_link(const LegacyWorkArea& w, int a, int b) {
  double link = 0.0;
  for (int ka = 1; ka <= w.group_chain_count[a]; ++ka) {
    const int i = w.group_chains[a][ka];
    double l1 = 0.0;
    double l2 = 0.0;
    int j1 = 0;
    int j2 = 0;
    for (int kb = 1; kb <= w.group_chain_count[b]; ++kb) {
      const int j = w.group_chains[b][kb];
      const double f = w.chain_link[i][j];
      if (!(f > 0.37 || f > l1 + 0.001)) continue;
      if (f > l1 + 0.001) {
        if (j1 != 0) {
          if (w.chain_link[i][j1] <= f * w.chain_link[j][j1] * 1.06) {
            if (w.chain_link[i][j2] <= f * w.chain_link[j][j2] * 1.06) {
              l2 = 0.0;
              j2 = 0;
            }
          } else {
            l2 = l1;
            j2 = j1;
          }
        }
        l1 = f;
        j1 = j;
      } else if (f > l2 + 0.001 && f > l1 * w.chain_link[j][j1] * 1.06) {
        l2 = f;
        j2 = j;
      }
    }
    const double value = j1 != 0 ? l1 + (1.0 - l1) * l2 : 0.0;
    if (value > link) link = value;
  }
  return link;
}

// Whether two or more liberties of the chain touch the other group.
bool liberties_touch(LegacyGoDoc& d, int chain, int other) {
  LegacyWorkArea& w = *d.work;
  const int got = legacy_collect_some_liberties(d, chain, w.chain_libs[chain]);
  int touching = 0;
  for (int k = 1; k <= got; ++k) {
    const int x = w.point_list.x[k];
    const int y = w.point_list.y[k];
    bool touches = false;
    for (const auto& s : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
      const int nx = x + s.first;
      const int ny = y + s.second;
      touches = touches || (legacy_on_board(nx, ny) && w.board[legacy_cell(nx, ny)] != 0 &&
                            w.group_map[legacy_cell(nx, ny)] == other);
    }
    touching += touches ? 1 : 0;
  }
  return touching >= 2;
}

}  // namespace

// Links both ways from the chain links; a middling link becomes 0.81 when a
// safe lone chain of one group has two liberties against the other.
float legacy_group_pair_link(LegacyGoDoc& d, int a, int b) {
  if (a == b) return 1.0f;
  if (!d.work) return 0.0f;
  LegacyWorkArea& w = *d.work;
  double link = one_way_link(w, a, b);
  const double back = one_way_link(w, b, a);
  if (back > link) link = back;
  if (link > 1.0) link = 1.0;
  if (link > 0.45 && link < 0.85) {
    for (const int g : {a, b}) {
      if (w.group_chain_count[g] != 1) continue;
      int k = w.group_chains[g][1];
      if (w.chain_size[k] == 0) k = legacy_at(w.chain_map, w.chain_stone_x[k][0], w.chain_stone_y[k][0]);
      if (k == 0 || w.chain_size[k] == 0) continue;
      if (w.chain_status[k] == 4 && link < 0.81 && liberties_touch(d, k, g == a ? b : a)) link = 0.81;
    }
  }
  return static_cast<float>(link);
}

// Every pair of groups with stones gets its link; then one pass in place
// raises a link a-c to the product of links a-b and b-c where that is more.
void legacy_make_group_links(LegacyGoDoc& d) {
  if (!d.work) return;
  LegacyWorkArea& w = *d.work;
  const int n = w.group_count < kLegacyGroupIds ? w.group_count : kLegacyGroupIds;
  for (int a = 1; a <= n; ++a)
    for (int b = 1; b <= n; ++b) w.group_link[a][b] = 0.0f;
  for (int a = 1; a <= n; ++a)
    for (int b = a + 1; b <= n; ++b)
      if (w.group_size[a] > 0 && w.group_size[b] > 0)
        w.group_link[a][b] = w.group_link[b][a] = legacy_group_pair_link(d, a, b);
  for (int a = 1; a < n; ++a)
    for (int b = 1; b <= n; ++b) {
      if (b == a || !(w.group_link[a][b] > 0.1)) continue;
      for (int c = a + 1; c <= n; ++c) {
        if (c == b || !(w.group_link[b][c] > 0.15)) continue;
        const double p = static_cast<double>(w.group_link[a][b]) * w.group_link[b][c];
        if (w.group_link[a][c] + 0.001 < p) w.group_link[a][c] = w.group_link[c][a] = static_cast<float>(p);
      }
    }
  for (int g = 1; g <= n; ++g) w.group_link[g][g] = 1.0f;
}

}  // namespace tavik
