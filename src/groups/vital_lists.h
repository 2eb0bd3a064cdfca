// The point lists of the vital-point reads: candidates (x, y, value) and read
// results (x, y, value, code), 1-based with the count in entry 0 of the x list.
#pragma once

#include "board/capacity.h"

namespace tavik {

// A read's result list: points with their value and re-read life code.
struct VitalList {
  int xs[kVitalListCap];
  int ys[kVitalListCap];
  float values[kVitalListCap];
  float codes[kVitalListCap];
};

// Whether (x,y) is among the entries of a candidate list.
inline bool candidate_listed(const int xs[], const int ys[], int x, int y) {
  const int n = xs[0] < kVitalListCap ? xs[0] : kVitalListCap - 1;
  for (int k = 1; k <= n; ++k)
    if (xs[k] == x && ys[k] == y) return true;
  return false;
}

// Appends (x,y) with value v to a candidate list; a full list takes no more.
inline bool append_candidate(int xs[], int ys[], float values[], int x, int y, float v) {
  if (xs[0] >= kVitalListCap - 1) return false;
  const int n = ++xs[0];
  xs[n] = x;
  ys[n] = y;
  values[n] = v;
  return true;
}

}  // namespace tavik
