// Candidate lists and value-map utilities of the move choice.
//
// A candidate list is three parallel 1-based arrays: values, x and y. Lists
// built from a move map have the sentinel 100000 in slot 0 and a scratch slot
// behind the last candidate, so they need candidate_count + 2 slots.
#pragma once

#include "board/engine.h"

namespace tavik {

// One step of the stable insertion sort: puts (v, x, y) in among the sorted
// entries 1..i-1 (moving up past every entry comes_first(v, entry) says it
// precedes), so that entries 1..i are sorted.
template <class V, class Before>
[[gnu::always_inline]] inline void insert_candidate(int i, V values[], int xs[], int ys[], V v, int x, int y,
                                                    Before comes_first) {
  int j = i - 1;
  for (; j >= 1 && comes_first(v, values[j]); --j) {
    values[j + 1] = values[j];
    xs[j + 1] = xs[j];
    ys[j + 1] = ys[j];
  }
  values[j + 1] = v;
  xs[j + 1] = x;
  ys[j + 1] = y;
}

// Sorts the 1-based list values[1..n] with its x and y companions into
// descending order of value; equal values keep their order.
void sort_candidates(GoEngine& e, int n, int values[], int xs[], int ys[]);
// The same for float values.
void sort_candidates_float(GoEngine& e, int n, float values[], int xs[], int ys[]);
// Sorts values[1..n] with x and y into ascending order; equal values keep their order.
void sort_candidates_float_asc(GoEngine& e, int n, float values[], int xs[], int ys[]);

// Lists the best candidate_count empty points of the map with values of at
// least -300, highest first (ties in scan order, x outer, y inner). Returns
// how many slots were filled; the slots behind them hold -10000 at (0,0).
int take_top_candidates(GoEngine& e, const MoveMap map, int values[], int xs[], int ys[]);
// The same with a float value list.
int take_top_candidates_float(GoEngine& e, const MoveMap map, float values[], int xs[], int ys[]);

// Keeps the first occurrence of every id of a counted id list (count in entry 0), in order.
void dedupe_id_list(GoEngine& e, int list[]);

// Sets the 361 playing cells of a move map to v; the border stays as it is.
void fill_value_map(GoEngine& e, MoveMap map, int v);
// Copies the playing cells of src into dst.
void copy_value_map(GoEngine& e, MoveMap dst, const MoveMap src);
// Adds the playing cells of src into dst.
void add_value_map(GoEngine& e, MoveMap dst, const MoveMap src);

}  // namespace tavik
