#include "choice/candidates.h"

#include "board/trace.h"

namespace tavik {

namespace {

// Moves entry from of the three lists to slot to.
template <class V>
void move_entry(V values[], int xs[], int ys[], int from, int to) {
  values[to] = values[from];
  xs[to] = xs[from];
  ys[to] = ys[from];
}

// Stable insertion of entries 1..n: entry i moves up past every entry that
// comes_first says it precedes; equal values keep their order.
template <class V, class Before>
void insertion_sort(int n, V values[], int xs[], int ys[], Before comes_first) {
  for (int i = 2; i <= n; ++i) insert_candidate(i, values, xs, ys, values[i], xs[i], ys[i], comes_first);
}

// Traces the values above the sort's sentinel; they are sorted unchanged.
template <class V>
void trace_large(int n, const V values[], V limit) {
  for (int i = 1; i <= n; ++i)
    if (values[i] > limit) debug_trace("over 30000");
}

// The best empty points of the map into a list with a sentinel and a scratch slot.
template <class V>
int take_top(GoEngine& e, const MoveMap map, V values[], int xs[], int ys[], V sentinel, V unfilled) {
  int n = e.candidate_count;
  if (n > kCandidateListSlots - 2) {
    debug_trace("error in candidate count %d", n);
    n = kCandidateListSlots - 2;
  }
  if (n < 0) n = 0;
  values[0] = sentinel;
  for (int k = 1; k <= n; ++k) values[k] = unfilled;
  int filled = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (map[x][y] < -300 || e.pan[x][y] != 0) continue;
      const V v = static_cast<V>(map[x][y]);
      int k = n;
      while (k >= 1 && v > values[k]) {
        move_entry(values, xs, ys, k, k + 1);
        --k;
      }
      values[k + 1] = v;
      xs[k + 1] = x;
      ys[k + 1] = y;
      if (k < n && filled < n) ++filled;
    }
  // Slots that no point reached keep their -10000 and their old coordinates.
  return filled;
}

}  // namespace

// Sorts values[1..n] with x and y into descending order of value; equal values keep their order.
void sort_candidates(GoEngine& /*e*/, int n, int values[], int xs[], int ys[]) {
  trace_large(n, values, 30000);
  insertion_sort(n, values, xs, ys, [](int v, int w) { return v > w; });
}

// Sorts float values[1..n] with x and y into descending order; equal values keep their order.
void sort_candidates_float(GoEngine& /*e*/, int n, float values[], int xs[], int ys[]) {
  trace_large(n, values, 30000.0f);
  insertion_sort(n, values, xs, ys, [](float v, float w) { return v > w; });
}

// Sorts float values[1..n] with x and y into ascending order; equal values keep their order.
void sort_candidates_float_asc(GoEngine& /*e*/, int n, float values[], int xs[], int ys[]) {
  insertion_sort(n, values, xs, ys, [](float v, float w) { return v < w; });
}

// Lists the best candidate_count empty points of the map with values of at least -300.
int take_top_candidates(GoEngine& e, const MoveMap map, int values[], int xs[], int ys[]) {
  return take_top(e, map, values, xs, ys, 100000, -10000);
}

// Lists the best candidate_count empty points of the map, with float values.
int take_top_candidates_float(GoEngine& e, const MoveMap map, float values[], int xs[], int ys[]) {
  return take_top(e, map, values, xs, ys, 100000.0f, -10000.0f);
}

// Keeps the first occurrence of every id of a counted id list, in order.
void dedupe_id_list(GoEngine& /*e*/, int list[]) {
  const int n = list[0];
  int kept = 0;
  for (int i = 1; i <= n; ++i) {
    bool seen = false;
    for (int k = 1; k <= kept; ++k)
      if (list[k] == list[i]) seen = true;
    if (!seen) list[++kept] = list[i];
  }
  list[0] = kept;
}

// Sets the 361 playing cells of a move map to v; the border stays as it is.
void fill_value_map(GoEngine& /*e*/, MoveMap map, int v) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) map[x][y] = v;
}

// Copies the playing cells of src into dst.
void copy_value_map(GoEngine& /*e*/, MoveMap dst, const MoveMap src) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) dst[x][y] = src[x][y];
}

// Adds the playing cells of src into dst.
void add_value_map(GoEngine& /*e*/, MoveMap dst, const MoveMap src) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) dst[x][y] += src[x][y];
}

}  // namespace tavik
