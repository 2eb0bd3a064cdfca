#include "joseki/corner_rows.h"

namespace tavik {

// Whether a stone of the colour stands on one of the group's points.
bool group_holds(const StoneGroup& g, const CornerBoard& board, int colour) {
  for (int i = 0; i < g.n; ++i)
    if (board[g.alt[i].a][g.alt[i].b] == colour) return true;
  return false;
}

namespace {

// Whether the plane test holds, the influence seen from the key colour v.
bool condition_holds(const GoEngine& e, const Condition& t, int v) {
  const int a = t.at.a;
  const int b = t.at.b;
  const int s = e.oriented_strength[a][b];
  const float f = static_cast<float>(v) * e.oriented_force[a][b];
  switch (t.test) {
    case Test::Near8One: return e.oriented_near8[a][b] == 1;
    case Test::StrengthAbove: return s > t.lo;
    case Test::StrengthBelow: return s < t.lo;
    case Test::StrengthOutside: return s < t.lo || s > t.hi;
    case Test::ForceBelow: return f < t.lo;
    case Test::ForceAtLeast: return f >= t.lo;
  }
  return false;
}

}  // namespace

// Whether the row's turn, stones and plane tests all hold.
bool corner_row_matches(const GoEngine& e, const CornerRow& row, const CornerBoard& board, int v, int c) {
  if (row.turn == Turn::Other && c != -v) return false;
  if (row.turn == Turn::Own && c != v) return false;
  for (int i = 0; i < row.nk; ++i)
    if (!group_holds(row.k[i], board, v)) return false;
  for (int i = 0; i < row.no; ++i)
    if (!group_holds(row.o[i], board, -v)) return false;
  for (int i = 0; i < row.nc; ++i)
    if (!condition_holds(e, row.cond[i], v)) return false;
  return true;
}

// Appends every matching row's answer in order; flagged rows set move_reason.
void eval_corner_rows(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int v, int c,
                      const RowSet& set) {
  for (int i = 0; i < set.count; ++i) {
    const CornerRow& row = set.rows[i];
    if (!corner_row_matches(e, row, board, v, c)) continue;
    if (append_candidate(e, values, xs, ys, row.value, row.point.a, row.point.b) && (row.flags & kRowSetsReason))
      e.move_reason = 1;
  }
}

}  // namespace tavik
