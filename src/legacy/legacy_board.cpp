#include "legacy/legacy_board.h"

namespace tavik {
namespace {

constexpr int kSide[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // x-1, x+1, y-1, y+1
constexpr int kLibertyOrder[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};  // y+1, y-1, x+1, x-1

// Recounts the liberties of every chain on the recount list, or of every
// chain when the list ran over.
void recount_listed(LegacyGoDoc& d) {
  LegacyWorkArea& w = *d.work;
  if (d.recount_overflow) {
    for (int c = 1; c <= w.chain_count; ++c)
      if (w.chain_size[c] > 0) w.chain_libs[c] = legacy_count_liberties(d, c);
    d.recount_overflow = false;
    return;
  }
  for (int k = 1; k <= w.recount_count; ++k)
    w.chain_libs[w.recount_list[k]] = legacy_count_liberties(d, w.recount_list[k]);
}

// Places the stone and does everything but taking off a stone left without liberties.
bool place_stone(LegacyGoDoc& d, int x, int y, int keep, int colour) {
  if (!d.work || !legacy_on_board(x, y) || (colour != 1 && colour != -1)) return false;
  if (!legacy_stone_has_room(d, x, y, colour)) return false;
  LegacyWorkArea& w = *d.work;
  w.board[legacy_cell(x, y)] = colour;
  bool joined = false;
  for (const auto& s : kSide) {
    const int nx = x + s[0];
    const int ny = y + s[1];
    if (legacy_at(w.board, nx, ny) != colour) continue;
    legacy_join_stone(d, x, y, nx, ny, keep);
    joined = true;
  }
  if (!joined) {
    const int id = ++w.chain_count;
    w.chain_map[legacy_cell(x, y)] = id;
    w.chain_colour[id] = colour;
    w.chain_stone_x[id][0] = x;
    w.chain_stone_y[id][0] = y;
    w.chain_size[id] = 1;
  }
  const int own = w.chain_map[legacy_cell(x, y)];
  w.chain_libs[own] = legacy_count_liberties(d, own);
  legacy_capture(d, x, y);
  return true;
}

}  // namespace

// Whether the chain tables can take a stone of the colour at (x,y).
bool legacy_stone_has_room(const LegacyGoDoc& d, int x, int y, int colour) {
  if (!d.work) return false;
  const LegacyWorkArea& w = *d.work;
  int seen[4] = {};
  int count = 0;
  int stones = 1;
  for (const auto& s : kSide) {
    const int nx = x + s[0];
    const int ny = y + s[1];
    if (legacy_at(w.board, nx, ny) != colour) continue;
    const int c = legacy_at(w.chain_map, nx, ny);
    bool again = false;
    for (int k = 0; k < count; ++k) again = again || seen[k] == c;
    if (again) continue;
    seen[count++] = c;
    stones += w.chain_size[c];
  }
  if (count == 0) return w.chain_count < kLegacyChainIds;
  return stones <= kLegacyChainStones;
}

// Plays the stone; a stone that is left without liberties is taken off again
// with its chain, and the chains around it get their liberties back.
bool legacy_play_stone(LegacyGoDoc& d, int x, int y, int keep, int colour) {
  if (!place_stone(d, x, y, keep, colour)) return false;
  LegacyWorkArea& w = *d.work;
  const int own = w.chain_map[legacy_cell(x, y)];
  if (w.chain_libs[own] == 0) {
    w.recount_count = 0;
    legacy_capture_chain(d, own);
    recount_listed(d);
  }
  return true;
}

// Sets the stone; a stone without liberties stays.
bool legacy_set_stone(LegacyGoDoc& d, int x, int y, int keep, int colour) {
  return place_stone(d, x, y, keep, colour);
}

// The new stone joins the neighbour's chain, or the two chains merge into
// the smaller id (into keep when keep is the larger).
void legacy_join_stone(LegacyGoDoc& d, int x, int y, int nx, int ny, int keep) {
  LegacyWorkArea& w = *d.work;
  const int a = w.chain_map[legacy_cell(x, y)];
  const int b = w.chain_map[legacy_cell(nx, ny)];
  if (a == b) return;
  if (a == 0) {
    if (w.chain_size[b] >= kLegacyChainStones) return;
    w.chain_map[legacy_cell(x, y)] = b;
    w.chain_stone_x[b][w.chain_size[b]] = x;
    w.chain_stone_y[b][w.chain_size[b]] = y;
    ++w.chain_size[b];
    return;
  }
  const int small = a < b ? a : b;
  const int large = a < b ? b : a;
  const int keeper = large == keep ? large : small;
  const int gone = keeper == a ? b : a;
  if (w.chain_size[keeper] + w.chain_size[gone] > kLegacyChainStones) return;
  for (int k = 0; k < w.chain_size[gone]; ++k) {
    const int sx = w.chain_stone_x[gone][k];
    const int sy = w.chain_stone_y[gone][k];
    w.chain_map[legacy_cell(sx, sy)] = keeper;
    w.chain_stone_x[keeper][w.chain_size[keeper]] = sx;
    w.chain_stone_y[keeper][w.chain_size[keeper]] = sy;
    ++w.chain_size[keeper];
  }
  w.chain_size[gone] = 0;
}

// Each enemy chain next to the stone loses a liberty; those left with none
// are captured; a lone stone taken by the move is written into the ko record.
void legacy_capture(LegacyGoDoc& d, int x, int y) {
  LegacyWorkArea& w = *d.work;
  const int own = w.chain_map[legacy_cell(x, y)];
  w.recount_count = 0;
  d.recount_overflow = false;
  int captured = 0;
  int first_size = 0;
  int handled[4] = {};
  int count = 0;
  for (const auto& s : kSide) {
    const int nx = x + s[0];
    const int ny = y + s[1];
    if (legacy_at(w.board, nx, ny) == 0) continue;
    const int c = legacy_at(w.chain_map, nx, ny);
    bool again = c == own;
    for (int k = 0; k < count; ++k) again = again || handled[k] == c;
    if (again) continue;
    handled[count++] = c;
    if (--w.chain_libs[c] != 0) continue;
    if (++captured == 1) first_size = w.chain_size[c];
    (w.chain_colour[c] == 1 ? w.captured_black : w.captured_white) += w.chain_size[c];
    legacy_capture_chain(d, c);
  }
  if (w.move_number >= 0 && w.move_number < kLegacyKoMoves)
    w.ko_record[w.move_number] = (captured == 1 && first_size == 1) ? own : 0;
  recount_listed(d);
}

// Takes the chain's stones off the board; the chains of the other colour
// around it are listed for a recount.
void legacy_capture_chain(LegacyGoDoc& d, int chain) {
  LegacyWorkArea& w = *d.work;
  const int enemy = -w.chain_colour[chain];
  for (int k = 0; k < w.chain_size[chain]; ++k) {
    const int x = w.chain_stone_x[chain][k];
    const int y = w.chain_stone_y[chain][k];
    for (const auto& s : kLibertyOrder) {
      const int nx = x + s[0];
      const int ny = y + s[1];
      if (legacy_at(w.board, nx, ny) == enemy) legacy_add_recount(d, legacy_at(w.chain_map, nx, ny));
    }
    w.board[legacy_cell(x, y)] = 0;
    w.chain_map[legacy_cell(x, y)] = 0;
  }
  w.chain_size[chain] = 0;
}

// Lists the chain for a recount once; a full list has every chain recounted.
void legacy_add_recount(LegacyGoDoc& d, int chain) {
  LegacyWorkArea& w = *d.work;
  for (int k = 1; k <= w.recount_count; ++k)
    if (w.recount_list[k] == chain) return;
  if (w.recount_count >= kLegacyRecountChains) {
    d.recount_overflow = true;
    return;
  }
  w.recount_list[++w.recount_count] = chain;
}

// The number of distinct empty points next to the chain's stones.
int legacy_count_liberties(LegacyGoDoc& d, int chain) {
  d.work->point_list.count = 0;
  legacy_collect_liberties(d, chain);
  return d.work->point_list.count;
}

// Adds the empty points next to the chain's stones to the point list.
void legacy_collect_liberties(LegacyGoDoc& d, int chain) {
  LegacyWorkArea& w = *d.work;
  for (int k = 0; k < w.chain_size[chain]; ++k) {
    const int x = w.chain_stone_x[chain][k];
    const int y = w.chain_stone_y[chain][k];
    for (const auto& s : kLibertyOrder) {
      const int nx = x + s[0];
      const int ny = y + s[1];
      if (legacy_on_board(nx, ny) && w.board[legacy_cell(nx, ny)] == 0) legacy_add_point(d, nx, ny);
    }
  }
}

// Appends the point unless the list holds it already or is full.
void legacy_add_point(LegacyGoDoc& d, int x, int y) {
  LegacyPointList& p = d.work->point_list;
  for (int k = 1; k <= p.count; ++k)
    if (p.x[k] == x && p.y[k] == y) return;
  if (p.count >= kLegacyListPoints) return;
  ++p.count;
  p.x[p.count] = x;
  p.y[p.count] = y;
}

}  // namespace tavik
