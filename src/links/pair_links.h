// Whether two chains of one colour are connected on the current board, judged
// by local shapes (bamboo joint, diagonal, one-space jumps, tiger's mouth),
// and the backups of the link rows around a trial. The shape tests answer 1.0
// (connected) or 0.0; none plays a trial stone.
#pragma once

#include <cstdint>

#include "board/engine.h"

namespace tavik {

// Whether chains a and b are connected by any of the local shapes (1.0 or 0.0).
float dol_pair_link(GoEngine& e, int a, int b);

// As dol_pair_link, with the diagonal test that needs no range guards.
float dol_pair_link_sum(GoEngine& e, int a, int b);

// As dol_pair_link_sum, with the tiger's mouth that may lean on the edge.
float dol_pair_link_edge(GoEngine& e, int a, int b);

// A bamboo joint between a stone of a and a stone of b.
float bamboo_link(GoEngine& e, int a, int b);

// A diagonal contact of a and b with both shared neighbours empty.
float diagonal_link(GoEngine& e, int a, int b);

// As diagonal_link without the board-range guards (the border is empty).
float diagonal_link_nb(GoEngine& e, int a, int b);

// A one-space jump from a two-stone wall of a to b that the enemy cannot cut.
float jump_link(GoEngine& e, int a, int b);

// What mark_pair_links finds of the wall shapes between chain a and another chain b.
inline constexpr std::uint8_t kBambooFrom = 1;  // the wall shape of bamboo_link(a, b)
inline constexpr std::uint8_t kJumpFrom = 2;    // the wall shape of jump_link(a, b)
inline constexpr std::uint8_t kJumpTo = 4;      // the wall shape of jump_link(b, a)

// A one-space jump between a stone of a and a stone of b, judged by the points
// around the gap.
float dol_pair_shape_link(GoEngine& e, int a, int b);

// What mark_pair_links finds of the shapes between chain a and another chain b.
inline constexpr std::uint8_t kDiagonalContact = 8;  // a contact that diagonal_link(a, b) finds
inline constexpr std::uint8_t kShapeGap = 16;        // a gap that dol_pair_shape_link(a, b) judges
inline constexpr std::uint8_t kSharedLiberty = 32;   // an empty point next to a stone of a and a stone of b

// The diagonal contacts and one-space gaps from the stones of one chain to the
// chains around it, found in one pass over its stones for its link row.
struct PairShapeMarks {
  static constexpr int kGaps = 64;
  struct Gap {
    std::int8_t x, y, d;  // the stone and the step toward the gap
    std::int16_t b;       // the chain two steps away
  };
  std::uint8_t* marks;  // per chain id 1..last
  int gaps;             // gaps listed in the order of dol_pair_shape_link; -1 past kGaps
  Gap gap[kGaps];
};

// Marks, in one pass over the stones of a, for every other chain b of a's
// colour the wall shapes between a and b that bamboo_link and jump_link find,
// both ways (those tests answer 1.0 where the shape is marked and both chains
// have two liberties or more; nothing is marked for a chain of the other
// colour or of fewer than two liberties, nor at all when a has fewer), and
// for every chain b up to last the diagonal contacts of a and b that
// diagonal_link finds and the gaps between them that dol_pair_shape_link
// judges, and lists those gaps; marks.marks must point to cleared entries.
void mark_pair_links(const GoEngine& e, int a, int last, PairShapeMarks& marks);

// Marks kSharedLiberty for every chain b of a's colour up to last with an
// empty point next to a stone of each (the only liberties the tiger's-mouth
// link of a and b tests).
void mark_shared_liberties(const GoEngine& e, int a, int last, std::uint8_t marks[]);

// diagonal_link(a, b) from the marks of a (b up to their last).
float marked_diagonal_link(const GoEngine& e, int a, int b, const PairShapeMarks& marks);

// dol_pair_shape_link(a, b) judged on the listed gaps of a alone (b up to their last).
float marked_pair_shape_link(GoEngine& e, int a, int b, const PairShapeMarks& marks);

// Keeps a copy of every chain's link row and effective liberties.
void save_dol_links(GoEngine& e);

// Puts the kept link rows and effective liberties back.
void restore_dol_links(GoEngine& e);

// Keeps a copy of every group's link row.
void save_mal_links(GoEngine& e);

// Puts the kept group link rows back.
void restore_mal_links(GoEngine& e);

}  // namespace tavik
