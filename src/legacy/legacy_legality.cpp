#include "legacy/legacy_board.h"

namespace tavik {

// A taken point, or a stone that would have no liberty and take nothing.
bool legacy_is_illegal_point(const LegacyGoDoc& d, int x, int y, int colour) {
  if (!d.work || !legacy_on_board(x, y)) return false;
  const LegacyWorkArea& w = *d.work;
  if (w.board[legacy_cell(x, y)] != 0) return true;
  constexpr int kOrder[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};  // x+1, x-1, y+1, y-1
  for (const auto& s : kOrder) {
    const int nx = x + s[0];
    const int ny = y + s[1];
    if (!legacy_on_board(nx, ny)) continue;
    const int v = w.board[legacy_cell(nx, ny)];
    const int libs = w.chain_libs[w.chain_map[legacy_cell(nx, ny)]];
    if (v == 0) return false;
    if (v == -colour && libs < 2) return false;
    if (v == colour && libs >= 2) return false;
  }
  return true;
}

// A lone enemy stone in atari next to (x,y) that has just taken a lone stone.
int legacy_ko_test(const LegacyGoDoc& d, int x, int y, int colour) {
  if (!d.work || x == 0 || y == 0) return 0;
  const LegacyWorkArea& w = *d.work;
  if (w.move_number < 0 || w.move_number >= kLegacyKoMoves) return 0;
  const int taker = w.ko_record[w.move_number];
  constexpr int kOrder[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& s : kOrder) {
    const int nx = x + s[0];
    const int ny = y + s[1];
    if (legacy_at(w.board, nx, ny) != -colour) continue;
    const int e = legacy_at(w.chain_map, nx, ny);
    if (w.chain_libs[e] == 1 && e == taker && w.chain_size[e] == 1) return 1;
  }
  return 0;
}

// A lone stone in atari whose liberty is closed on its other three sides
// by the stone's own colour or the edge.
bool legacy_is_ko_stone(const LegacyGoDoc& d, int chain) {
  if (!d.work) return false;
  const LegacyWorkArea& w = *d.work;
  if (w.chain_size[chain] != 1 || w.chain_libs[chain] != 1) return false;
  const int sx = w.chain_stone_x[chain][0];
  const int sy = w.chain_stone_y[chain][0];
  constexpr int kOrder[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  int lx = 0;
  int ly = 0;
  for (const auto& s : kOrder) {
    const int nx = sx + s[0];
    const int ny = sy + s[1];
    if (legacy_on_board(nx, ny) && w.board[legacy_cell(nx, ny)] == 0) {
      lx = nx;
      ly = ny;
    }
  }
  if (lx == 0) return false;
  const int colour = w.chain_colour[chain];
  int closed = 0;
  for (const auto& s : kOrder) {
    const int nx = lx + s[0];
    const int ny = ly + s[1];
    if (!legacy_on_board(nx, ny)) {
      ++closed;
    } else if (w.board[legacy_cell(nx, ny)] == colour &&
               w.chain_libs[w.chain_map[legacy_cell(nx, ny)]] >= 2) {
      ++closed;
    }
  }
  return closed == 3;
}

// Whether an editing mode takes the point: a pass always; modes 5, 6, 8, 9
// and 10 any point; mode 0 only stones; every other mode a legal move.
bool legacy_point_allowed(const LegacyGoDoc& d, int mode, int x, int y, int colour) {
  if (x == 0) return y == 0;
  if (y == 0 || !legacy_on_board(x, y) || !d.work) return false;
  if (mode == 5 || mode == 6 || mode == 8 || mode == 9 || mode == 10) return true;
  const bool occupied = d.work->board[legacy_cell(x, y)] != 0;
  if (mode == 0) return occupied;
  return !occupied && !legacy_is_illegal_point(d, x, y, colour) && legacy_ko_test(d, x, y, colour) != 1;
}

}  // namespace tavik
