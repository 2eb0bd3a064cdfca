#include "legacy/legacy_board.h"
#include "legacy/legacy_groups.h"
#include "legacy/legacy_queries.h"

namespace tavik {
namespace {

// Whether (x,y) is an empty point of the board.
bool open_point(const LegacyWorkArea& w, int x, int y) {
  return legacy_on_board(x, y) && w.board[legacy_cell(x, y)] == 0;
}

// The empty neighbours of (x,y) join the zone, and with the side neighbours
// the points beside them whose way to (x,y) along y is open; listed in the
// first ring when list is set.
void zone_ring(LegacyGoDoc& d, int g, int x, int y, bool list) {
  LegacyWorkArea& w = *d.work;
  int* zone = w.group_zone[g];
  constexpr int kSides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& s : kSides) {
    const int nx = x + s[0];
    const int ny = y + s[1];
    if (!open_point(w, nx, ny)) continue;
    zone[legacy_cell(nx, ny)] = 2;
    if (list) legacy_add_point(d, nx, ny);
    if (s[0] == 0) continue;
    for (const int dy : {-1, 1}) {
      if (!open_point(w, nx, y + dy) || !open_point(w, x, y + dy)) continue;
      zone[legacy_cell(nx, y + dy)] = 2;
      if (list) legacy_add_point(d, nx, y + dy);
    }
  }
}

}  // namespace

// The zone: empty points next to and diagonal to the group's stones, the
// points beyond its first ring, and the stones of the chains nearby; a
// stone on a 4-4 point with an empty 3-3 area also sees the chains near the 2-2 point.
void legacy_make_group_zone(LegacyGoDoc& d, int g) {
  if (!d.work) return;
  LegacyWorkArea& w = *d.work;
  int* zone = w.group_zone[g];
  const int c = w.group_colour[g];
  for (int k = 0; k < kLegacyCells; ++k) zone[k] = 0;
  w.point_list.count = 0;
  w.found_count = 0;
  const int b = d.board_size;
  // The four 4-4 points, the centre of the 3-3 area beside each, and the 2-2 point.
  const int kStar[4][6] = {{4, 4, 3, 3, 2, 2},
                           {4, b - 3, 3, b - 2, 2, b - 1},
                           {b - 3, 4, b - 2, 3, b - 1, 2},
                           {b - 3, b - 3, b - 2, b - 2, b - 1, b - 1}};
  for (int k = 1; k <= w.group_size[g] && k <= kLegacyGroupStones; ++k) {
    const int x = w.group_stone_x[g][k];
    const int y = w.group_stone_y[g][k];
    for (const int dx : {-1, 1})
      for (const int dy : {-1, 1})
        if (open_point(w, x + dx, y + dy)) zone[legacy_cell(x + dx, y + dy)] = 2;
    zone_ring(d, g, x, y, true);
    legacy_found_chains_reach(d, 1, x, y);
    legacy_found_chains_reach(d, -1, x, y);
    for (const int dx : {-1, 1})
      for (const int dy : {-1, 1}) {
        const int id = legacy_at(w.chain_map, x + dx, y + dy);
        if (legacy_at(w.board, x + dx, y + dy) != 0 && id != 0) legacy_add_found(d, id);
      }
    for (const auto& s : kStar) {
      if (x != s[0] || y != s[1]) continue;
      if (legacy_count_strong_cross(d, s[2], s[3], 1) != 0 || legacy_count_strong_cross(d, s[2], s[3], -1) != 0)
        continue;
      legacy_found_chains_at(d, 1, s[4], s[5]);
      legacy_found_chains_at(d, -1, s[4], s[5]);
    }
  }
  for (int k = 1; k <= w.found_count; ++k) {
    const int chain = w.found_list[k];
    for (int s = 0; s < w.chain_size[chain]; ++s) {
      int& z = zone[legacy_cell(w.chain_stone_x[chain][s], w.chain_stone_y[chain][s])];
      if (z == 0) z = w.chain_colour[chain] == c ? 3 : -1;
    }
  }
  for (int k = 1; k <= w.point_list.count; ++k) zone_ring(d, g, w.point_list.x[k], w.point_list.y[k], false);
  for (int k = 1; k <= w.group_size[g] && k <= kLegacyGroupStones; ++k)
    zone[legacy_cell(w.group_stone_x[g][k], w.group_stone_y[g][k])] = 1;
}

// The liberties first; then the open diagonal points of each stone and its
// empty neighbours, widened by the points beside a neighbour that the
// chain's colour already holds.
void legacy_chain_extension_points(LegacyGoDoc& d, int chain) {
  if (!d.work) return;
  LegacyWorkArea& w = *d.work;
  w.point_list.count = 0;
  legacy_collect_some_liberties(d, chain, w.chain_libs[chain]);
  const int c = w.chain_colour[chain];
  for (int k = 0; k < w.chain_size[chain]; ++k) {
    const int x = w.chain_stone_x[chain][k];
    const int y = w.chain_stone_y[chain][k];
    for (const int dx : {-1, 1})
      for (const int dy : {-1, 1})
        if (open_point(w, x + dx, y + dy) && open_point(w, x + dx, y) && open_point(w, x, y + dy))
          legacy_add_point(d, x + dx, y + dy);
    constexpr int kOrder[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};  // y+1, y-1, x+1, x-1
    for (const auto& s : kOrder) {
      const int nx = x + s[0];
      const int ny = y + s[1];
      if (!open_point(w, nx, ny)) continue;
      legacy_add_point(d, nx, ny);
      const float own = w.ownership[legacy_cell(nx, ny)];
      if (!((c == 1 && own > 0.35) || (c == -1 && own < -0.35))) continue;
      if (s[0] == 0) {
        legacy_add_points_beside_y(d, nx, ny);
      } else {
        legacy_add_points_beside_x(d, nx, ny);
      }
    }
  }
}

// Along x the way goes on to (x,y±1) and the open diagonals beside them,
// then straight on to (x±1,y).
void legacy_add_points_beside_x(LegacyGoDoc& d, int x, int y) {
  if (!d.work) return;
  const LegacyWorkArea& w = *d.work;
  if (legacy_on_board(x, y)) legacy_add_point(d, x, y);
  for (const int dy : {1, -1}) {
    if (!open_point(w, x, y + dy)) continue;
    legacy_add_point(d, x, y + dy);
    if (open_point(w, x - 1, y + dy) && (open_point(w, x - 1, y) || open_point(w, x + 1, y + dy)))
      legacy_add_point(d, x - 1, y + dy);
    if (open_point(w, x + 1, y + dy) && (open_point(w, x + 1, y) || open_point(w, x - 1, y + dy)))
      legacy_add_point(d, x + 1, y + dy);
  }
  if (open_point(w, x + 1, y)) legacy_add_point(d, x + 1, y);
  if (open_point(w, x - 1, y)) legacy_add_point(d, x - 1, y);
}

// Along y: (x,y±1) straight on, then (x±1,y) and the open diagonals beside them.
void legacy_add_points_beside_y(LegacyGoDoc& d, int x, int y) {
  if (!d.work) return;
  const LegacyWorkArea& w = *d.work;
  if (legacy_on_board(x, y)) legacy_add_point(d, x, y);
  if (open_point(w, x, y + 1)) legacy_add_point(d, x, y + 1);
  if (open_point(w, x, y - 1)) legacy_add_point(d, x, y - 1);
  for (const int dx : {1, -1}) {
    if (!open_point(w, x + dx, y)) continue;
    legacy_add_point(d, x + dx, y);
    if (open_point(w, x + dx, y - 1) && (open_point(w, x, y - 1) || open_point(w, x + dx, y + 1)))
      legacy_add_point(d, x + dx, y - 1);
    if (open_point(w, x + dx, y + 1) && (open_point(w, x, y + 1) || open_point(w, x + dx, y - 1)))
      legacy_add_point(d, x + dx, y + 1);
  }
}

}  // namespace tavik
