#include "legacy/legacy_queries.h"

namespace tavik {

// The flood passes empty points that g's colour does not hold firmly and
// the stones of dead-looking groups of g's colour; it stops at g itself, at
// a living group of g's colour, and on finding a stone of the chain's colour
// in another group than the chain's own.
void legacy_reach_friend(LegacyGoDoc& d, int x, int y, int chain, int g) {
  if (!d.work || !legacy_on_board(x, y)) return;
  LegacyWorkArea& w = *d.work;
  if (w.visit_map[0] == 7) return;
  const int at = legacy_cell(x, y);
  w.visit_map[at] = 101;
  const int gc = w.group_colour[g];
  const int v = w.board[at];
  if (v != 0 && v == gc) {
    if (w.group_map[at] == g || w.group_life[w.group_map[at]] > 1) return;
  } else if (v != 0 && v == w.chain_colour[chain]) {
    if (w.group_map[at] != w.chain_group[chain]) {
      w.visit_map[0] = 7;
      return;
    }
  } else if (v == 0) {
    if ((gc == 1 && w.ownership[at] > 0.45) || (gc == -1 && w.ownership[at] < -0.45)) return;
  }
  constexpr int kOrder[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};  // x-1, y+1, x+1, y-1
  for (const auto& s : kOrder) {
    const int nx = x + s[0];
    const int ny = y + s[1];
    if (legacy_on_board(nx, ny) && w.visit_map[legacy_cell(nx, ny)] == 100) legacy_reach_friend(d, nx, ny, chain, g);
  }
}

}  // namespace tavik
