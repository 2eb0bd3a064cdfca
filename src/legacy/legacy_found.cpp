/*
 * Collects the ids of chains or groups standing near a point, a chain or a group into the
 * found_list of the work area. The list counts from 1 and holds no repeats. Queries that start
 * from a point append, so their caller clears found_count first; those that start from a group
 * clear it themselves, and those that start from a chain differ. A result lasts only until the
 * next clearing query, so callers that nest queries copy it.
 */
#include "legacy/legacy_queries.h"

namespace tavik {
namespace {

constexpr int kOrder[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};  // y+1, y-1, x+1, x-1
// The diagonal points beside each neighbour of kOrder.
constexpr int kBeside[4][2][2] = {{{-1, 1}, {1, 1}}, {{-1, -1}, {1, -1}},
                                  {{1, -1}, {1, 1}}, {{-1, -1}, {-1, 1}}};

// A colour of 0 matches no point.
int query_colour(int c) { return c == 0 ? 2 : c; }

// Adds the chain (or group) of colour c standing on (x,y), if any.
void add_on(LegacyGoDoc& d, int c, int x, int y, bool groups) {
  const LegacyWorkArea& w = *d.work;
  if (legacy_at(w.board, x, y) != c) return;
  const int id = groups ? legacy_at(w.group_map, x, y) : legacy_at(w.chain_map, x, y);
  if (id != 0) legacy_add_found(d, id);
}

void around(LegacyGoDoc& d, int c, int x, int y, bool groups) {
  // After the mapping c is never 0, so the match test below cannot take an empty point for a
  // stone.
  c = query_colour(c);
  add_on(d, c, x, y, groups);
  for (int k = 0; k < 4; ++k) {
    const int nx = x + kOrder[k][0];
    const int ny = y + kOrder[k][1];
    const int v = legacy_at(d.work->board, nx, ny);
    if (v == c) {
      add_on(d, c, nx, ny, groups);
    } else if (v == 0) {
      // An empty neighbour opens the view to the two diagonals on its side, while a stone of the
      // other colour closes it. With (x,y+1) empty, (x-1,y+1) and (x+1,y+1) are checked.
      for (const auto& b : kBeside[k]) add_on(d, c, x + b[0], y + b[1], groups);
    }
  }
}

// The neighbours' chains of colour c, and at each empty neighbour on the
// board the chains that at_empty finds.
template <class AtEmpty>
void reach(LegacyGoDoc& d, int c, int x, int y, AtEmpty at_empty) {
  c = query_colour(c);
  for (const auto& s : kOrder) {
    const int nx = x + s[0];
    const int ny = y + s[1];
    const int v = legacy_at(d.work->board, nx, ny);
    if (v == c) {
      add_on(d, c, nx, ny, false);
    } else if (v == 0 && legacy_on_board(nx, ny)) {
      at_empty(nx, ny);
    }
  }
}

// The enemies of group g on its neighbours and around its empty neighbours.
void enemies_near_group(LegacyGoDoc& d, int g, bool groups) {
  if (!d.work) return;
  LegacyWorkArea& w = *d.work;
  w.found_count = 0;
  const int e = query_colour(-w.group_colour[g]);
  // Group stones are stored from index 1, unlike chain stones, which start at 0; the second bound
  // keeps the walk within kLegacyGroupStones.
  for (int k = 1; k <= w.group_size[g] && k <= kLegacyGroupStones; ++k) {
    const int x = w.group_stone_x[g][k];
    const int y = w.group_stone_y[g][k];
    for (const auto& s : kOrder) {
      const int nx = x + s[0];
      const int ny = y + s[1];
      const int v = legacy_at(w.board, nx, ny);
      if (v == e) {
        add_on(d, e, nx, ny, groups);
      } else if (v == 0 && legacy_on_board(nx, ny)) {
        around(d, e, nx, ny, groups);
      }
    }
  }
}

}  // namespace

void legacy_add_found(LegacyGoDoc& d, int id) {
  LegacyWorkArea& w = *d.work;
  for (int k = 1; k <= w.found_count; ++k)
    if (w.found_list[k] == id) return;
  // A full list drops further ids without a signal, so found_count is not pushed past
  // kLegacyFoundIds and callers can copy into arrays of that size.
  if (w.found_count >= kLegacyFoundIds) return;
  w.found_list[++w.found_count] = id;
}

void legacy_found_chains_at(LegacyGoDoc& d, int c, int x, int y) {
  if (!d.work) return;
  c = query_colour(c);
  add_on(d, c, x, y, false);
  for (const auto& s : kOrder) add_on(d, c, x + s[0], y + s[1], false);
}

// Appends only chains with exactly libs liberties, from the point and its four neighbours.
void legacy_found_chains_with_libs(LegacyGoDoc& d, int c, int x, int y, int libs) {
  if (!d.work) return;
  c = query_colour(c);
  const LegacyWorkArea& w = *d.work;
  auto add = [&](int px, int py) {
    if (legacy_at(w.board, px, py) == c && w.chain_libs[legacy_at(w.chain_map, px, py)] == libs)
      add_on(d, c, px, py, false);
  };
  add(x, y);
  for (const auto& s : kOrder) add(x + s[0], y + s[1]);
}

void legacy_found_chains_around(LegacyGoDoc& d, int c, int x, int y) {
  if (d.work) around(d, c, x, y, false);
}

void legacy_found_groups_around(LegacyGoDoc& d, int c, int x, int y) {
  if (d.work) around(d, c, x, y, true);
}

// Goes one step further than legacy_found_chains_near: for (5,5) with (5,6) and (5,7) empty, it
// also checks (4,7) and (6,7).
void legacy_found_chains_reach(LegacyGoDoc& d, int c, int x, int y) {
  if (!d.work) return;
  reach(d, c, x, y, [&](int nx, int ny) { around(d, c, nx, ny, false); });
}

void legacy_found_chains_near(LegacyGoDoc& d, int c, int x, int y) {
  if (!d.work) return;
  reach(d, c, x, y, [&](int nx, int ny) { legacy_found_chains_at(d, c, nx, ny); });
}

void legacy_enemy_groups_near(LegacyGoDoc& d, int g) { enemies_near_group(d, g, true); }

void legacy_enemy_chains_near_group(LegacyGoDoc& d, int g) { enemies_near_group(d, g, false); }

// Does not clear the list, so the caller must reset found_count to get this chain's enemies alone.
void legacy_enemy_chains_near_chain(LegacyGoDoc& d, int chain) {
  if (!d.work) return;
  const LegacyWorkArea& w = *d.work;
  for (int k = 0; k < w.chain_size[chain]; ++k)
    legacy_found_chains_near(d, -w.chain_colour[chain], w.chain_stone_x[chain][k], w.chain_stone_y[chain][k]);
}

namespace {

// The chains of colour c on the neighbours of the chain's stones; at each
// empty neighbour on the board, what at_empty adds.
template <class AtEmpty>
void around_chain(LegacyGoDoc& d, int chain, int c, AtEmpty at_empty) {
  LegacyWorkArea& w = *d.work;
  // The list is cleared here, so a caller walking an earlier result has to copy it first.
  w.found_count = 0;
  for (int k = 0; k < w.chain_size[chain]; ++k)
    for (const auto& s : kOrder) {
      const int nx = w.chain_stone_x[chain][k] + s[0];
      const int ny = w.chain_stone_y[chain][k] + s[1];
      if (!legacy_on_board(nx, ny)) continue;
      const int v = w.board[legacy_cell(nx, ny)];
      if (v == c) {
        legacy_add_found(d, w.chain_map[legacy_cell(nx, ny)]);
      } else if (v == 0) {
        at_empty(nx, ny);
      }
    }
}

}  // namespace

// Uses the wider search at empty neighbours, which can see diagonals, where
// legacy_colour_around_chain checks just the empty point's own neighbours.
void legacy_enemies_around_chain(LegacyGoDoc& d, int chain) {
  if (!d.work) return;
  const int e = -d.work->chain_colour[chain];
  around_chain(d, chain, e, [&](int x, int y) { legacy_found_chains_around(d, e, x, y); });
}

void legacy_colour_around_chain(LegacyGoDoc& d, int chain, int c) {
  if (!d.work) return;
  around_chain(d, chain, c, [&](int x, int y) { legacy_found_chains_at(d, c, x, y); });
}

// Counts stones of both colours, and gives 0 without a work area.
int legacy_stone_count(const LegacyGoDoc& d) {
  if (!d.work) return 0;
  int n = 0;
  for (int x = 1; x <= d.board_size; ++x)
    for (int y = 1; y <= d.board_size; ++y) n += d.work->board[legacy_cell(x, y)] != 0 ? 1 : 0;
  return n;
}

}  // namespace tavik
