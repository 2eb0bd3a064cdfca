/*
 * Rates the eye room of one group as a small integer. Candidate points are marked 99 in visit_map,
 * each joined patch is flooded into one region value, and the banded values are added to points
 * for nearby enemy chains. The flood runs the point test on each cell, which weighs neighbours,
 * edge, ownership and eye shape. visit_map and found_list belong to the shared work area, so a
 * call overwrites what an earlier query left there.
 */
#include "legacy/legacy_eyes.h"
#include "legacy/legacy_queries.h"

namespace tavik {
namespace {

constexpr int kSides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// The score of a remembered eye region by its value.
int region_score(int r) {
  if (r >= 36) return 6;
  if (r >= 30) return 5;
  if (r >= 23) return 4;
  if (r >= 17) return 3;
  if (r >= 11) return 2;
  if (r >= 7) return 1;
  return 0;
}

}  // namespace

// Candidate eye points are the empty zone points that no firm enemy stone
// touches or eyes diagonally; their regions score by size, and enemy chains
// the group can take add to it.
int legacy_group_eye_score(LegacyGoDoc& d, int g) {
  if (!d.work) return 0;
  LegacyWorkArea& w = *d.work;
  const int c = w.group_colour[g];
  const int e = -c;
  for (int k = 0; k < kLegacyCells; ++k) w.visit_map[k] = 100;
  const int* zone = w.group_zone[g];
  for (int x = 1; x <= d.board_size; ++x)
    for (int y = 1; y <= d.board_size; ++y) {
      const int at = legacy_cell(x, y);
      if (zone[at] != 2 || w.board[at] != 0) continue;
      w.visit_map[at] = 99;
      for (const auto& s : kSides) {
        const int nx = x + s[0];
        const int ny = y + s[1];
        if (legacy_at(w.board, nx, ny) == e && w.chain_status[legacy_at(w.chain_map, nx, ny)] >= 3) w.visit_map[at] = 100;
      }
      // A diagonal enemy with four or more liberties spoils the point only while both points
      // between them are empty; a stone on either one blocks it.
      for (const int dx : {-1, 1})
        for (const int dy : {-1, 1})
          if (legacy_at(w.board, x + dx, y + dy) == e && w.chain_libs[legacy_at(w.chain_map, x + dx, y + dy)] >= 4 &&
              legacy_at(w.board, x + dx, y) == 0 && legacy_at(w.board, x, y + dy) == 0)
            w.visit_map[at] = 100;
    }
  // Liberties are pooled as 2 plus each chain's count less 2: chains with 3 and 4 liberties give 2
  // + 1 + 2 = 5, and a chain with one liberty takes 1 off.
  int libs = 2;
  const int chains = w.group_chain_count[g];
  for (int k = 1; k <= chains; ++k) libs += w.chain_libs[w.group_chains[g][k]] - 2;
  int enemies[kLegacyFoundIds];
  int enemy_count = 0;
  if ((chains > 0 && libs > 2) || ((libs == 2 || chains == 0) && w.group_size[g] > 4)) {
    legacy_enemy_chains_near_group(d, g);
    enemy_count = w.found_count;
    // found_list counts from 1 and is shared by the queries, so the ids are copied before the
    // region work below.
    for (int k = 0; k < enemy_count; ++k) enemies[k] = w.found_list[k + 1];
  } else {
    w.found_count = 0;
  }
  int regions[kLegacyCells];
  int region_count = 0;
  for (int x = 1; x <= d.board_size; ++x)
    for (int y = 1; y <= d.board_size; ++y) {
      if (w.visit_map[legacy_cell(x, y)] != 99) continue;
      const int r = legacy_eye_region_value(d, x, y, g);
      if (r > 3) regions[region_count++] = r;
      if (r > 11) w.group_large_eye[g] = 1;
    }
  int score = 0;
  for (int k = 0; k < enemy_count; ++k) {
    const int i = enemies[k];
    const int size = w.chain_size[i];
    if (size == 1) {
      const int sx = w.chain_stone_x[i][0];
      const int sy = w.chain_stone_y[i][0];
      // A lone stone on the edge starts with 1, and each diagonal partner of status 4 adds 1; at 2
      // it earns the group nothing.
      int firm = (sx == 1 || sy == 1 || sx == d.board_size || sy == d.board_size) ? 1 : 0;
      for (const int dx : {-1, 1})
        for (const int dy : {-1, 1})
          if (legacy_at(w.board, sx + dx, sy + dy) == w.chain_colour[i] &&
              w.chain_status[legacy_at(w.chain_map, sx + dx, sy + dy)] == 4)
            ++firm;
      if (firm >= 2) continue;
    }
    if (chains == 1) {
      // A single-chain group gets no credit as the weaker side: with both at status 2, own
      // strength 0.60 against 0.50 is below 0.64, so the enemy is skipped.
      const int own = w.group_chains[g][1];
      if (w.chain_status[own] < 3 && w.chain_status[own] <= w.chain_status[i] &&
          w.chain_strength[own] < w.chain_strength[i] + 0.14)
        continue;
    }
    if (w.chain_status[i] == 0) score += size < 4 ? 2 : 4;
    if (w.chain_status[i] == 2) score += size < 4 ? 1 : 3;
  }
  for (int k = 0; k < region_count; ++k) score += region_score(regions[k]);
  return score;
}

int legacy_eye_region_value(LegacyGoDoc& d, int x, int y, int g) {
  if (!d.work || !legacy_on_board(x, y)) return 0;
  LegacyWorkArea& w = *d.work;
  // Marked before recursing, so that a neighbour cannot step back here and no point is summed
  // twice.
  w.visit_map[legacy_cell(x, y)] = 101;
  int sum = 0;
  constexpr int kOrder[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};  // x-1, y+1, x+1, y-1
  for (const auto& s : kOrder) {
    const int nx = x + s[0];
    const int ny = y + s[1];
    if (legacy_on_board(nx, ny) && w.visit_map[legacy_cell(nx, ny)] == 99) sum += legacy_eye_region_value(d, nx, ny, g);
  }
  return sum + legacy_eye_point_value(d, x, y, g);
}

// Closed by more of the group's stones (and the edge) the point is worth
// more; a doubtful shape halves it and a false one makes it worthless.
int legacy_eye_point_value(LegacyGoDoc& d, int x, int y, int g) {
  if (!d.work || !legacy_on_board(x, y)) return 0;
  const LegacyWorkArea& w = *d.work;
  const int c = w.group_colour[g];
  if (w.board[legacy_cell(x, y)] != 0) return 0;
  int n = 0;
  bool friendly = false;
  for (const auto& s : kSides) {
    const int nx = x + s[0];
    const int ny = y + s[1];
    const int v = legacy_at(w.board, nx, ny);
    if (v == -c && legacy_on_board(nx, ny)) return 0;
    if (v != c) continue;
    ++n;
    const int h = w.group_map[legacy_cell(nx, ny)];
    friendly = friendly || h == g || (w.group_size[h] <= 4 && w.group_link[h][g] > 0.45);
  }
  const int edges = (x == 1 || x == d.board_size ? 1 : 0) + (y == 1 || y == d.board_size ? 1 : 0);
  // The edge closes sides only if no own stone touches the point, or one belongs to g or to a
  // small linked group; own stones of other groups alone count for nothing. A corner with two
  // friendly stones reaches 2 + 2 = 4.
  if (n == 0 || friendly) {
    n += edges;
  } else {
    n = 0;
  }
  if (n == 0) {
    const float own = w.ownership[legacy_cell(x, y)];
    if (c == 1 && own > 0.0) n = static_cast<int>(own);
    if (c == -1 && own < 0.0) n = -static_cast<int>(own);
  }
  const int s = legacy_eye_shape(d, x, y, c);
  if (s == kLegacyEyeFalse) return 0;
  const bool doubtful = s == kLegacyEyeDoubtful;
  // Four closed sides are the exception to halving: a doubtful point keeps 8 of 12.
  switch (n) {
    case 1: return doubtful ? 1 : 2;
    case 2: return doubtful ? 2 : 4;
    case 3: return doubtful ? 4 : 8;
    case 4: return doubtful ? 8 : 12;
    default: return 0;
  }
}

}  // namespace tavik
