// The memo of the two-liberty read: its answer for one board and chain, with
// the found set and point list the read leaves behind, so that asking again
// about the same stones gives the same answer and the same lists without
// playing the trial stones again.
#pragma once

#include <cstdint>

#include "board/capacity.h"

namespace tavik {

// The whole board as two bit sets (black, white) over the cells 22..421 of
// the [21][21] point table, which hold every point of the board.
inline constexpr int kBoardKeyFirst = 22;
inline constexpr int kBoardKeyCells = 400;
inline constexpr int kBoardKeyWords = (kBoardKeyCells + 63) / 64;
struct BoardKey {
  std::uint64_t black[kBoardKeyWords];
  std::uint64_t white[kBoardKeyWords];
};

inline constexpr int kFace2MemoBits = 13;
inline constexpr int kFace2MemoSize = 1 << kFace2MemoBits;  // entries, a power of two
inline constexpr int kFace2MemoWays = 2;                    // entries a board and tag may use, side by side
inline constexpr int kFace2MemoList = 8;                    // found ids kept per entry
inline constexpr int kFace2MemoPoints = 16;                 // points of the point list kept per entry
inline constexpr int kFace2MemoAtari = 16;                  // words of the atari lists kept per entry
// An entry whose atari lists were longer than kFace2MemoAtari words holds
// this count and, in its first two words, the serial of the lists as the
// atari list table keeps them.
inline constexpr std::int8_t kFace2MemoAtariKept = -2;

// The stones of the whole board with a hash of them, and the atari lists of
// its chains (which the stones alone do not settle; see atari_words): up to
// kFace2MemoAtari words in atari, longer ones by the serial under which the
// atari list table keeps them (atari_serial, 0 for lists held in atari).
// usable is false when a point holds anything but a stone or nothing (a mark
// of a reader), where the key cannot tell boards apart, or when the atari
// lists need more than kAtariListWords words: then no memo may answer.
// The first two-liberty read on a stamp keeps the print of the board's
// chains in it (chains, once chains_taken), for the reads after it on the
// same chains; stamp_board leaves it untaken.
struct BoardStamp {
  BoardKey key;
  std::uint64_t hash;
  std::uint64_t chains;
  std::int16_t atari[kFace2MemoAtari];
  int atari_n;
  std::uint32_t atari_serial;
  bool usable;
  bool chains_taken;
};

// One answered read: the board, the atari lists of the board's chains (which
// its stones alone do not settle), a print of the chains' ids, stone orders
// and statuses (chain_print), and a tag of the chain id, the chain count, the
// chain's first stone and the move number (0 for an empty entry).
struct Face2MemoEntry {
  BoardKey board;
  std::uint64_t tag;
  std::uint64_t chains;
  std::int16_t atari[kFace2MemoAtari];  // the atari lists as atari_words writes them, atari_n words
  std::int8_t atari_n;                  // or kFace2MemoAtariKept: atari[0..1] hold a serial
  std::int16_t found[kFace2MemoList];  // the found set left behind, entries 1..found_n
  std::int8_t px[kFace2MemoPoints];    // the point list left behind, entries 1..point_n
  std::int8_t py[kFace2MemoPoints];
  std::int8_t found_n;
  std::int8_t point_n;
  std::int8_t alive;
  std::int8_t recent;  // 1 when it answered or was written after the other entry of its pair
};

// The chain print (chain_print) kept as a sum of one term per chain, as it
// stood at the last print: per chain id its stone count, its status and its
// term, 0 for an id with no stones or above last. A print takes the term
// again only for the chains whose count or status differ from the kept ones.
// A stone written into a chain's list at a place the kept term read (up to
// the kept count) sets the kept count to -1 (see forget_chain_term), since a
// list can change with its count the same: a trial stone taken back and
// another joined in its place. A stone written past the kept count changes
// no place the term read, and the list reads as kept again once its count
// is the kept one (as after the stone's take-back).
struct ChainPrintKeep {
  std::uint64_t term[kDolCap];
  std::int32_t count[kDolCap];
  std::int32_t status[kDolCap];
  std::uint64_t sum;  // the terms of ids 1..last
  std::int32_t last;
};

// The atari lists too long for a memo entry, each kept once under a serial
// that no other lists ever get, so that an entry can name them in two words.
inline constexpr int kAtariListWords = 128;    // longer lists are not kept
inline constexpr int kAtariListTableBits = 9;  // 2^bits lists, by hash
struct AtariListTable {
  struct Lists {
    std::uint64_t hash;
    std::uint32_t serial;  // 0: empty
    std::int16_t n;
    std::int16_t words[kAtariListWords];
  };
  std::uint32_t last_serial;  // the serial given last
  Lists lists[1 << kAtariListTableBits];
};

}  // namespace tavik
