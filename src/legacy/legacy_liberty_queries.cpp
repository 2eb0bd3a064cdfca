#include "legacy/legacy_queries.h"

namespace tavik {
namespace {

constexpr int kOrder[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};  // y+1, y-1, x+1, x-1

// Whether (x,y) holds a stone of colour c whose chain has 2 liberties or more.
bool strong_at(const LegacyWorkArea& w, int x, int y, int c) {
  return legacy_at(w.board, x, y) == c && w.chain_libs[legacy_at(w.chain_map, x, y)] >= 2;
}

}  // namespace

int legacy_count_strong_3x3(const LegacyGoDoc& d, int x, int y, int c) {
  if (!d.work || x < 1 || y < 1 || x > d.board_size || y > d.board_size) return 0;
  int n = 0;
  for (int px = x - 1; px <= x + 1; ++px)
    for (int py = y - 1; py <= y + 1; ++py) n += strong_at(*d.work, px, py, c) ? 1 : 0;
  return n;
}

int legacy_count_strong_cross(const LegacyGoDoc& d, int x, int y, int c) {
  if (!d.work || x < 1 || y < 1 || x > d.board_size || y > d.board_size) return 0;
  int n = strong_at(*d.work, x, y, c) ? 1 : 0;
  for (const auto& s : kOrder) n += strong_at(*d.work, x + s[0], y + s[1], c) ? 1 : 0;
  return n;
}

// The liberties stone by stone until n are listed; the list then claims the
// chain's whole liberty count, as its callers read it.
int legacy_collect_some_liberties(LegacyGoDoc& d, int chain, int n) {
  if (!d.work) return 0;
  LegacyWorkArea& w = *d.work;
  if (n <= 100 && w.chain_libs[chain] < n) n = w.chain_libs[chain];
  int got = 0;
  for (int k = 0; k < w.chain_size[chain] && got < n; ++k) {
    const int x = w.chain_stone_x[chain][k];
    const int y = w.chain_stone_y[chain][k];
    for (const auto& s : kOrder) {
      const int nx = x + s[0];
      const int ny = y + s[1];
      if (got < n && legacy_on_board(nx, ny) && w.board[legacy_cell(nx, ny)] == 0)
        legacy_add_point_counted(d, nx, ny, &got);
    }
  }
  w.point_list.count = w.chain_libs[chain] < kLegacyListPoints ? w.chain_libs[chain] : kLegacyListPoints;
  return got;
}

void legacy_add_point_counted(LegacyGoDoc& d, int x, int y, int* n) {
  LegacyPointList& p = d.work->point_list;
  for (int k = 1; k <= *n; ++k)
    if (p.x[k] == x && p.y[k] == y) return;
  if (*n >= kLegacyListPoints) return;
  ++*n;
  p.x[*n] = x;
  p.y[*n] = y;
}

// Plays the stone for the time of the query, takes off the enemy chains in
// atari beside it, and counts the empty points around it and its chains.
int legacy_trial_liberties(LegacyGoDoc& d, int c, int x, int y) {
  if (!d.work || !legacy_on_board(x, y)) return 2;
  LegacyWorkArea& w = *d.work;
  if (w.board[legacy_cell(x, y)] != 0) return 3;
  w.board[legacy_cell(x, y)] = c;
  w.found_count = 0;
  legacy_found_chains_with_libs(d, -c, x, y, 1);
  int taken[5];
  const int taken_count = w.found_count < 5 ? w.found_count : 5;
  for (int k = 0; k < taken_count; ++k) {
    taken[k] = w.found_list[k + 1];
    for (int s = 0; s < w.chain_size[taken[k]]; ++s)
      w.board[legacy_cell(w.chain_stone_x[taken[k]][s], w.chain_stone_y[taken[k]][s])] = 0;
  }
  int px[kLegacyCells];
  int py[kLegacyCells];
  int count = 0;
  auto add_empty_around = [&](int sx, int sy) {
    for (const auto& s : kOrder) {
      const int nx = sx + s[0];
      const int ny = sy + s[1];
      if (!legacy_on_board(nx, ny) || w.board[legacy_cell(nx, ny)] != 0) continue;
      bool again = false;
      for (int k = 0; k < count && !again; ++k) again = px[k] == nx && py[k] == ny;
      if (again) continue;
      px[count] = nx;
      py[count] = ny;
      ++count;
    }
  };
  add_empty_around(x, y);
  w.found_count = 0;
  legacy_found_chains_at(d, c, x, y);
  for (int k = 1; k <= w.found_count; ++k) {
    const int own = w.found_list[k];
    for (int s = 0; s < w.chain_size[own]; ++s) add_empty_around(w.chain_stone_x[own][s], w.chain_stone_y[own][s]);
  }
  for (int k = 0; k < taken_count; ++k)
    for (int s = 0; s < w.chain_size[taken[k]]; ++s)
      w.board[legacy_cell(w.chain_stone_x[taken[k]][s], w.chain_stone_y[taken[k]][s])] = -c;
  w.board[legacy_cell(x, y)] = 0;
  return count;
}

}  // namespace tavik
