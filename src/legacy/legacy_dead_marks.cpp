#include "legacy/legacy_count.h"
#include "legacy/legacy_queries.h"

namespace tavik {
namespace {

constexpr int kSide[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};  // x+1, x-1, y+1, y-1

// The chain on (x,y), 0 for none or a point off the board.
int chain_on(const LegacyGoDoc& d, int x, int y) {
  return legacy_on_board(x, y) ? d.work->chain_map[legacy_cell(x, y)] : 0;
}

// Marks or unmarks the chains of the found set; marking revives the enemy
// chains marked dead that touch them.
int mark_found(LegacyGoDoc& d, int chain) {
  LegacyWorkArea& w = *d.work;
  const bool unmark = w.chain_dead[chain] == 1;
  for (int k = 1; k <= w.found_count; ++k) {
    const int c = w.found_list[k];
    w.chain_dead[c] = unmark ? 0 : 1;
    for (int s = 0; s < w.chain_size[c]; ++s) {
      const int x = w.chain_stone_x[c][s];
      const int y = w.chain_stone_y[c][s];
      w.owner_marks[legacy_cell(x, y)] = unmark ? 0 : 2;
      for (const auto& n : kSide)
        if (legacy_on_board(x + n[0], y + n[1])) w.neutral_marks[legacy_cell(x + n[0], y + n[1])] = 0;
      if (unmark) continue;
      for (const auto& n : kSide) {
        const int e = chain_on(d, x + n[0], y + n[1]);
        if (e != 0 && w.chain_colour[e] == -w.chain_colour[c] && w.chain_dead[e] == 1)
          legacy_toggle_dead_chain(d, x + n[0], y + n[1]);
      }
    }
  }
  return chain;
}

}  // namespace

int legacy_toggle_dead_chain(LegacyGoDoc& d, int x, int y) {
  if (!d.work) return -1;
  const int c = chain_on(d, x, y);
  if (c == 0) return -1;
  LegacyWorkArea& w = *d.work;
  const bool revive = w.chain_dead[c] == 1;
  w.chain_dead[c] = revive ? 0 : 1;
  for (int s = 0; s < w.chain_size[c]; ++s)
    w.owner_marks[legacy_cell(w.chain_stone_x[c][s], w.chain_stone_y[c][s])] = revive ? 0 : 2;
  return c;
}

// The group is gathered in at most ten sweeps, each adding the chains of
// the colour that touch, or stand one point from, the chains the previous
// sweep added.
int legacy_mark_dead_group(LegacyGoDoc& d, int x, int y) {
  if (!d.work) return -1;
  const int chain = chain_on(d, x, y);
  if (chain == 0) return -1;
  LegacyWorkArea& w = *d.work;
  if (w.count_mode >= 1)
    for (int px = 1; px <= kLegacyBoardSize; ++px)
      for (int py = 1; py <= kLegacyBoardSize; ++py) w.neutral_marks[legacy_cell(px, py)] = 0;
  if (w.count_mode == 1) return legacy_mark_dead_region(d, x, y);
  const int colour = w.chain_colour[chain];
  w.found_count = 0;
  legacy_add_found(d, chain);
  int from = 1;
  for (int sweep = 0; sweep < 10; ++sweep) {
    const int to = w.found_count;
    for (int k = from; k <= to; ++k) {
      const int c = w.found_list[k];
      for (int s = 0; s < w.chain_size[c]; ++s)
        legacy_found_chains_near(d, colour, w.chain_stone_x[c][s], w.chain_stone_y[c][s]);
    }
    if (w.found_count == to) break;
    from = to + 1;
  }
  return mark_found(d, chain);
}

int legacy_mark_dead_region(LegacyGoDoc& d, int x, int y) {
  if (!d.work) return -1;
  const int chain = chain_on(d, x, y);
  if (chain == 0) return -1;
  LegacyWorkArea& w = *d.work;
  w.found_count = 0;
  legacy_add_found(d, chain);
  for (int px = 1; px <= kLegacyBoardSize; ++px)
    for (int py = 1; py <= kLegacyBoardSize; ++py) w.visit_map[legacy_cell(px, py)] = 100;
  legacy_collect_region_chains(d, x, y, chain);
  return mark_found(d, chain);
}

// Empty points and stones of the chain's colour carry the flood; enemy stones end it.
void legacy_collect_region_chains(LegacyGoDoc& d, int x, int y, int chain) {
  if (!d.work || !legacy_on_board(x, y)) return;
  LegacyWorkArea& w = *d.work;
  const int c = w.chain_colour[chain];
  w.visit_map[legacy_cell(x, y)] = 101;
  const int v = w.board[legacy_cell(x, y)];
  if (v == -c) return;
  constexpr int kOrder[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};  // x-1, y+1, x+1, y-1
  for (const auto& s : kOrder) {
    const int nx = x + s[0];
    const int ny = y + s[1];
    if (legacy_on_board(nx, ny) && w.visit_map[legacy_cell(nx, ny)] == 100)
      legacy_collect_region_chains(d, nx, ny, chain);
  }
  if (v == c) legacy_add_found(d, w.chain_map[legacy_cell(x, y)]);
}

void legacy_toggle_neutral_mark(LegacyGoDoc& d, int x, int y) {
  if (!d.work || !legacy_on_board(x, y)) return;
  int& m = d.work->neutral_marks[legacy_cell(x, y)];
  if (d.work->board[legacy_cell(x, y)] != 0) {
    m = 0;
  } else {
    m = m == 0 ? 1 : 0;
  }
}

int legacy_chain_life_at(const LegacyGoDoc& d, int x, int y) {
  if (!d.work) return 0;
  const int c = chain_on(d, x, y);
  if (c == 0) return 0;
  return d.work->chain_dead[c] == 1 ? -1 : 1;
}

}  // namespace tavik
