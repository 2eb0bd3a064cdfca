#include "choice/standin_think.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Builds the list of the best candidate_count empty points of the map, highest first, behind the sentinel 100000 in slot 0.
void take_top_candidates(GoEngine& e, MoveMap map, int vals[], int xs[], int ys[]) {
  const int n = e.candidate_count;
  vals[0] = 100000;
  for (int k = 1; k <= n; ++k) vals[k] = -10000;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int v = map[x][y];
      if (v < -300 || e.pan[x][y] != 0) continue;
      int k = n;
      while (v > vals[k]) {
        vals[k + 1] = vals[k];
        xs[k + 1] = xs[k];
        ys[k + 1] = ys[k];
        --k;
      }
      vals[k + 1] = v;
      xs[k + 1] = x;
      ys[k + 1] = y;
    }
}

// Copies the 361 playing cells of one move map into another.
void copy_value_map(GoEngine& e, MoveMap dst, MoveMap src) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) dst[x][y] = src[x][y];
}

// Sorts the 1-based float list values[1..n] with its x and y companions, highest first; equal values keep their order.
void sort_candidates_float(GoEngine& e, int n, float vals[], int xs[], int ys[]) {
  for (int i = 2; i <= n; ++i) {
    const float v = vals[i];
    const int x = xs[i], y = ys[i];
    int j = i - 1;
    while (j >= 1 && vals[j] < v) {
      vals[j + 1] = vals[j];
      xs[j + 1] = xs[j];
      ys[j + 1] = ys[j];
      --j;
    }
    vals[j + 1] = v;
    xs[j + 1] = x;
    ys[j + 1] = y;
  }
}

}  // namespace tavik
