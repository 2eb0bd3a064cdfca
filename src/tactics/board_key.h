// A key of the whole board for the memos of the tactical reads.
#pragma once

#include "board/engine.h"

namespace tavik {

// BoardStamp (face_memo.h): the stones of the whole board and its atari lists.


// Stamps the board and its atari lists as they stand (long lists go into the
// atari list table).
void stamp_board(GoEngine& e, BoardStamp& stamp);
// The serial of the atari lists words[0..n-1] in the engine's table: the one
// they are kept under, or a new one that no lists had before.
std::uint32_t keep_atari_lists(GoEngine& e, const std::int16_t words[], int n);
// Does key hold the same stones as other?
bool same_board_key(const BoardKey& key, const BoardKey& other);
// Do two usable stamps show the same stones and the same atari lists?
bool same_stamp(const BoardStamp& a, const BoardStamp& b);
// Picks a memo entry for the stamped board and a tag, among 2^bits entries.
inline unsigned memo_index(const BoardStamp& stamp, std::uint64_t tag, int bits) {
  const std::uint64_t h = (stamp.hash ^ (tag * 0x9E3779B97F4A7C15ull)) * 0xFF51AFD7ED558CCDull;
  return static_cast<unsigned>(h >> (64 - bits));
}
// Writes the atari lists of the chains on the board, in chain id order, as
// words: per chain with a list its first stone (32x + y) and its list length,
// then a stone of each chain listed (or the id with the top bit for a chain
// off the board). The number of words, or -1 when they need more than cap.
int atari_words(const GoEngine& e, std::int16_t words[], int cap);

// A print of what the stones and atari lists leave open and a read under
// trial stones reads: the chain count, and for every chain of the board its
// id, its status (which picks the chain that a trial stone joining two
// others keeps) and its stones in list order (the order in which its
// liberties and neighbours are met, and so the order of the found set and
// the face list). Two boards with the same stones and the same print hold
// the same chain under every id.
//
// The print is a sum of one term per chain, kept in the engine
// (ChainPrintKeep): chain_print takes the terms again only of the chains
// whose count or status changed, or whose list took a stone, since the last
// print. fresh_chain_print takes every term and gives the same print.
std::uint64_t chain_print(GoEngine& e);
std::uint64_t fresh_chain_print(const GoEngine& e);
// Chain d's list takes a stone at place k: its term is taken again at the
// next print when the kept term read that place.
inline void forget_chain_term(GoEngine& e, int d, int k) {
  if (k <= e.print_keep.count[d]) e.print_keep.count[d] = -1;
}
// Keeps the found set in a memo entry; false when the set is longer than the
// entry holds or names a chain id that is no chain of the board and no trial
// chain above the chain count.
bool keep_found_set(const GoEngine& e, std::int16_t found[], std::int8_t& n);
// Puts a kept found set back.
void give_back_found_set(GoEngine& e, const std::int16_t found[], int n);
// Keeps the point list in a memo entry; false when it is longer than the entry holds.
bool keep_point_list(const GoEngine& e, std::int8_t px[], std::int8_t py[], std::int8_t& n);
// Puts a kept point list back.
void give_back_point_list(GoEngine& e, const std::int8_t px[], const std::int8_t py[], int n);

}  // namespace tavik
