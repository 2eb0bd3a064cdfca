// The work area of the older game document: one plain block that holds its
// board, chains, captures, ko record, count marks, scratch lists, groups,
// zones, ownership and the link and strength tables of its evaluator.
//
// Per-point tables have 441 cells, cell 21x+y with x and y from 1 to 19; the
// border cells (x or y 0 or 20) are never written and read as 0. Chain ids
// run from 1 to 369 and group ids from 1 to 149; per-chain and per-group
// tables are indexed by the id (entry 0 unused). Lists are 1-based with their
// count kept apart, except a chain's stone lists, which are 0-based.
#pragma once

#include <cstdint>

namespace tavik {

// Side length of the document's board.
inline constexpr int kLegacyBoardSize = 19;
// Cells of a per-point table of the work area (21 x 21).
inline constexpr int kLegacyCells = 441;
// Highest chain id; per-chain tables have one entry more.
inline constexpr int kLegacyChainIds = 369;
// Highest group id; per-group tables have one entry more.
inline constexpr int kLegacyGroupIds = 149;
// Stones a chain's stone lists can hold.
inline constexpr int kLegacyChainStones = 350;
// Moves the ko record has an entry for (move numbers 0 to 699).
inline constexpr int kLegacyKoMoves = 700;
// Chains the recount list holds.
inline constexpr int kLegacyRecountChains = 100;
// Points the scratch point list holds.
inline constexpr int kLegacyListPoints = 399;
// Ids the scratch found set holds.
inline constexpr int kLegacyFoundIds = 400;
// Stones a group's stone lists hold (1..361).
inline constexpr int kLegacyGroupStones = 361;
// Chains a group's chain list holds (1..99).
inline constexpr int kLegacyGroupChains = 99;

// The cell of (x,y) in a per-point table of the work area.
constexpr int legacy_cell(int x, int y) { return 21 * x + y; }

// Whether (x,y) is a point of the document's board.
constexpr bool legacy_on_board(int x, int y) {
  return x >= 1 && y >= 1 && x <= kLegacyBoardSize && y <= kLegacyBoardSize;
}

// The value of a per-point table at (x,y): the cell within the padded
// board, and 0 for anything beyond its border.
template <class T>
constexpr T legacy_at(const T (&table)[kLegacyCells], int x, int y) {
  return (x < 0 || y < 0 || x > 20 || y > 20) ? T{} : table[legacy_cell(x, y)];
}

// A list of points: count, then x and y of entries 1..399.
struct LegacyPointList {
  int32_t count;
  int32_t x[kLegacyListPoints + 1];
  int32_t y[kLegacyListPoints + 1];
};

struct LegacyWorkArea {
  // Board and chains.
  int32_t board[kLegacyCells];                 // +1 black, -1 white, 0 empty
  int32_t chain_size[kLegacyChainIds + 1];     // stones of each chain; 0 for an id out of use
  int32_t chain_colour[kLegacyChainIds + 1];
  int32_t chain_map[kLegacyCells];             // chain id on each point, 0 when empty
  LegacyPointList point_list;                  // scratch points, each at most once
  int32_t found_list[kLegacyFoundIds + 1];     // scratch set of ids 1..found_count
  int32_t side_colour;                         // colour the evaluator works for
  int32_t ko_record[kLegacyKoMoves];           // per move: the chain that took one lone stone
  int32_t chain_count;                         // highest chain id in use
  int32_t chain_status[kLegacyChainIds + 1];
  int32_t chain_group[kLegacyChainIds + 1];
  int32_t group_count;
  int32_t found_count;
  int32_t visit_map[kLegacyCells];             // flood marks; cell 0 holds the fill's state
  // Groups.
  int32_t group_chain_count[kLegacyGroupIds + 1];
  int32_t group_size[kLegacyGroupIds + 1];
  int32_t group_map[kLegacyCells];
  int32_t group_life[kLegacyGroupIds + 1];
  int32_t group_large_eye[kLegacyGroupIds + 1];
  int32_t group_colour[kLegacyGroupIds + 1];
  int32_t chain_dead[kLegacyChainIds + 1];     // 1 marked dead for the count
  int32_t move_number;                         // index of the ko record
  // Counts of neighbouring stones of chains with 2 liberties or more.
  int32_t strong4_both[kLegacyCells];
  int32_t strong8_both[kLegacyCells];
  int32_t strong4_black[kLegacyCells];
  int32_t strong8_black[kLegacyCells];
  int32_t strong4_white[kLegacyCells];
  int32_t strong8_white[kLegacyCells];
  int32_t group_stone_x[kLegacyGroupIds + 1][kLegacyGroupStones + 1];
  int32_t group_stone_y[kLegacyGroupIds + 1][kLegacyGroupStones + 1];
  int32_t group_chains[kLegacyGroupIds + 1][kLegacyGroupChains + 1];
  int32_t group_zone[kLegacyGroupIds + 1][kLegacyCells];
  // Captures and the count.
  int32_t captured_black;
  int32_t captured_white;
  int32_t black_total;
  int32_t white_total;
  int32_t total_margin;
  int32_t owner_marks[kLegacyCells];           // +1, -1, 0, or 2 on a stone of a dead chain
  int32_t recount_count;
  int32_t recount_list[kLegacyRecountChains + 1];
  int32_t chain_stone_x[kLegacyChainIds + 1][kLegacyChainStones];
  int32_t chain_stone_y[kLegacyChainIds + 1][kLegacyChainStones];
  int32_t chain_libs[kLegacyChainIds + 1];
  int32_t neutral_marks[kLegacyCells];
  int32_t region_marks[kLegacyCells];
  int32_t count_mode;
  // The evaluator's judgements.
  float ownership[kLegacyCells];
  float chain_link[kLegacyChainIds + 1][kLegacyChainIds + 1];
  float chain_strength[kLegacyChainIds + 1];
  float group_link[kLegacyGroupIds + 1][kLegacyGroupIds + 1];
  float group_safety[kLegacyGroupIds + 1];
  float group_support[kLegacyGroupIds + 1];
};

}  // namespace tavik
