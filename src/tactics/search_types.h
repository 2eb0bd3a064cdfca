// Types of the capture/escape search.
#pragma once

#include <cstdint>

#include "board/capacity.h"
#include "tactics/face_memo.h"

namespace tavik {

inline constexpr int kSearchCandCap = 350;  // entries 1..349

// The candidate moves of one search node, sorted by value, highest first;
// -100 marks a point not to be played.
struct SearchCandidateTable {
  int count;
  int value[kSearchCandCap];
  int x[kSearchCandCap];
  int y[kSearchCandCap];
};

// The escape points of the chains of one board as the danger pass of the
// search weights found them (tactics/quick_capture.h): the board as stamped
// (stones and atari lists) and the chain count, and per chain id the
// liberties it had in listing order and the escape points found at them.
struct EscapeMemo {
  static constexpr int kLibs = 4;  // chains of more liberties are never read
  struct Entry {
    std::uint32_t board;           // the board serial of the entry, 0 for none
    std::int16_t first;            // the chain's first stone (21x + y)
    std::int8_t libs_n, escapes;   // liberties listed, escape points found
    std::int16_t libs[kLibs];      // the liberties (21x + y), in listing order
    std::int16_t escape[3];        // the escape points (21x + y)
  };
  BoardStamp stamp;
  int dolnumber;
  std::uint32_t board;       // the serial of the board above, 0 for none
  std::uint32_t last_board;  // serials given (a running count)
  Entry at[kDolCap];
};

}  // namespace tavik
