/*
 * Takes one stone off the board and brings the chain tables back in line with what is left. A lone
 * stone is simply cleared; a larger chain is lifted whole and regrown from the stone's neighbours,
 * so it may end as several ids. Liberties are counted last, once every piece is complete. Each
 * false return comes before the first write and leaves the work area unchanged.
 */
#include "legacy/legacy_board.h"

namespace tavik {
namespace {

constexpr int kSide[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // x-1, x+1, y-1, y+1

}  // namespace

// The stone goes; the rest of its chain is put back piece by piece from the
// stone's neighbours: the first piece keeps the chain's id, every further
// piece gets a new id. Stones captured earlier stay off.
bool legacy_remove_stone(LegacyGoDoc& d, int x, int y) {
  if (!d.work || !legacy_on_board(x, y)) return false;
  LegacyWorkArea& w = *d.work;
  const int chain = w.chain_map[legacy_cell(x, y)];
  if (chain == 0) return false;
  const int n = w.chain_size[chain];
  if (n == 1) {
    w.board[legacy_cell(x, y)] = 0;
    w.chain_map[legacy_cell(x, y)] = 0;
    w.chain_size[chain] = 0;
    w.chain_stone_x[chain][0] = 0;
    w.chain_stone_y[chain][0] = 0;
  } else {
    int starts[4][2];
    int start_count = 0;
    // The id check after this loop assumes that no two starts are still joined: with chain_count
    // 367, three starts give 367 + 3 - 1 = 369 and fit, four do not.
    for (const auto& s : kSide) {
      const int nx = x + s[0];
      const int ny = y + s[1];
      if (!legacy_on_board(nx, ny) || w.chain_map[legacy_cell(nx, ny)] != chain) continue;
      starts[start_count][0] = nx;
      starts[start_count][1] = ny;
      ++start_count;
    }
    // Every piece but the first may need an id of its own.
    if (w.chain_count + start_count - 1 > kLegacyChainIds) return false;
    const int colour = w.chain_colour[chain];
    // The stones are copied because the first piece reuses this id and overwrites its lists.
    int sx[kLegacyChainStones];
    int sy[kLegacyChainStones];
    for (int k = 0; k < n; ++k) {
      sx[k] = w.chain_stone_x[chain][k];
      sy[k] = w.chain_stone_y[chain][k];
      w.board[legacy_cell(sx[k], sy[k])] = 0;
      w.chain_map[legacy_cell(sx[k], sy[k])] = 0;
      w.chain_stone_x[chain][k] = 0;
      w.chain_stone_y[chain][k] = 0;
    }
    w.chain_libs[chain] = 0;
    w.chain_size[chain] = 0;
    for (int j = 0; j < start_count; ++j) {
      const int px = starts[j][0];
      const int py = starts[j][1];
      // A start that already has a stone again was reached by an earlier piece round another way,
      // so it needs no id.
      if (w.board[legacy_cell(px, py)] != 0) continue;
      const int id = j == 0 ? chain : ++w.chain_count;
      w.chain_colour[id] = colour;
      w.board[legacy_cell(px, py)] = colour;
      w.chain_map[legacy_cell(px, py)] = id;
      w.chain_stone_x[id][0] = px;
      w.chain_stone_y[id][0] = py;
      int count = 1;
      // A pass over an unfinished piece adds at least one stone, so n passes are enough whatever
      // the list order.
      for (int pass = 0; pass < n; ++pass) {
        for (int k = 0; k < n; ++k) {
          if (w.board[legacy_cell(sx[k], sy[k])] != 0 || (sx[k] == x && sy[k] == y)) continue;
          bool touches = false;
          for (const auto& s : kSide) {
            const int nx = sx[k] + s[0];
            const int ny = sy[k] + s[1];
            touches = touches || (legacy_on_board(nx, ny) && w.chain_map[legacy_cell(nx, ny)] == id &&
                                  w.board[legacy_cell(nx, ny)] != 0);
          }
          if (!touches) continue;
          w.board[legacy_cell(sx[k], sy[k])] = colour;
          w.chain_map[legacy_cell(sx[k], sy[k])] = id;
          w.chain_stone_x[id][count] = sx[k];
          w.chain_stone_y[id][count] = sy[k];
          ++count;
        }
      }
      w.chain_size[id] = count;
    }
  }
  // The emptied point is a new liberty for neighbours of both colours, so enemy chains are
  // recounted too.
  for (const auto& s : kSide) {
    const int nx = x + s[0];
    const int ny = y + s[1];
    if (!legacy_on_board(nx, ny) || w.board[legacy_cell(nx, ny)] == 0) continue;
    const int c = w.chain_map[legacy_cell(nx, ny)];
    w.chain_libs[c] = legacy_count_liberties(d, c);
  }
  return true;
}

}  // namespace tavik
