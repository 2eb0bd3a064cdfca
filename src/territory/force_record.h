// The per-move record of one stone's force spread, and what the measure of
// several trial stones keeps from one call to the next.
#pragma once

#include "board/capacity.h"

namespace tavik {

// Entry n of the pool belongs to the stone played at move n; only the cells
// at empty points carry meaning.
struct MoveForceRecord {
  float spread[21][21];   // the stone's spread, signed by its colour
  float applied[21][21];  // the spread times the stone's strength factor
};

// The stones visible from one point, as the measure of several trial stones
// last walked for them with its stones lifted: the walk reads the board and
// whether the move number is past 10 alone, so on the same board from the
// same point it finds the same list.
struct KeptVisibleStones {
  int x, y;   // the point walked from; 0 before the first walk
  int late;   // 1 when the move number was past 10
  int count;  // the stones found, entries 1..count
  unsigned char list_x[kRespreadCap];
  unsigned char list_y[kRespreadCap];
  int pan[21][21];  // the board walked, the lifted stones empty
};

// The spread of one re-spread stone as the measure of several trial stones
// last shadowed it by all its stones but the last: the spread of the stone's
// record times its factor, then the shadows of those stones, in that order.
// It follows from the record, the factor, the stone's point and colour and the
// points and colours of the shadowing stones alone.
inline constexpr int kKeptShadowStones = 2;  // the most stones a kept spread holds
struct KeptShadowedSpread {
  int x, y;    // the re-spread stone; 0 when nothing is kept
  int record;  // the move number of its record
  int colour;
  float factor;
  int stones;  // the shadowing stones, entries 0..stones-1
  int stone_x[kKeptShadowStones], stone_y[kKeptShadowStones], stone_colour[kKeptShadowStones];
  float cells[19][19];  // the points of the board, [x - 1][y - 1]
};

// The spreads kept for the first entries of the re-spread list, by entry.
inline constexpr int kKeptSpreads = 16;
struct KeptShadowedSpreads {
  KeptShadowedSpread entry[kKeptSpreads];
};

// The spread of one of the first stones of the measure of several trial
// stones as it last stood before the shadow of the measure's last stone: its
// spread, then the shadows of the first prefix stones of its visible list, in
// that order. It follows from the stone's point and colour and the points and
// colours of those stones alone.
inline constexpr int kKeptPrefixSpreads = 2;  // for the measure's first two stones
struct KeptPrefixSpread {
  int x, y;    // the spreading stone; 0 when nothing is kept
  int colour;  // its colour, the side whose spread it is
  int prefix;  // the shadowing stones, entries 1..prefix
  unsigned char list_x[kRespreadCap], list_y[kRespreadCap];
  signed char list_colour[kRespreadCap];
  float cells[19][19];  // the points of the board, [x - 1][y - 1]
};

}  // namespace tavik
