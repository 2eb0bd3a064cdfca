// Types of the capture/escape search.
#pragma once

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

}  // namespace tavik
