#include "choice/candidates.h"

#include "board/trace.h"

namespace tavik {

// Sorts the 1-based list values[1..n] with its x and y companions into
// descending order of value; equal values keep their order.
void sort_candidates(GoEngine& /*e*/, int n, int values[], int xs[], int ys[]) {
  for (int i = 1; i <= n; ++i) {
    if (values[i] > 30000) debug_trace("over 30000");
  }
  // Insertion sort: stable, in place, and cheap for the short lists of a node.
  for (int i = 2; i <= n; ++i) {
    const int v = values[i], x = xs[i], y = ys[i];
    int j = i - 1;
    while (j >= 1 && values[j] < v) {
      values[j + 1] = values[j];
      xs[j + 1] = xs[j];
      ys[j + 1] = ys[j];
      --j;
    }
    values[j + 1] = v;
    xs[j + 1] = x;
    ys[j + 1] = y;
  }
}

// Sets the 361 playing cells of a move map to v; the border stays as it is.
void fill_value_map(GoEngine& /*e*/, MoveMap map, int v) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) map[x][y] = v;
}

}  // namespace tavik
