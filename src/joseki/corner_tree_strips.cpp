#include "joseki/corner_tree.h"

namespace tavik {

namespace {

// Whether some point of the condition holds a stone of the colour.
bool colour_on(const TreeTest& t, const CornerBoard& board, int colour) {
  for (int i = 0; i < t.n; ++i)
    if (board[t.at[i].a][t.at[i].b] == colour) return true;
  return false;
}

}  // namespace

// Whether none of the points holds a key stone (NoK) or a stone of the other colour (NoX).
bool tree_strip_holds(const TreeTest& t, const CornerBoard& board, int v) {
  switch (t.probe) {
    case Probe::NoK: return !colour_on(t, board, v);
    case Probe::NoX: return !colour_on(t, board, -v);
    default: return false;
  }
}

// Whether the strip test holds, or the key colour's influence at the first point lies below (or above)
// its influence at the mirror point; equal influence fails the strict forms and passes the others.
bool tree_more_holds(const GoEngine& e, const TreeTest& t, const CornerBoard& board, int v) {
  if (t.probe != Probe::KFBelow && t.probe != Probe::KFAbove && t.probe != Probe::KFAtMost &&
      t.probe != Probe::KFAtLeast)
    return tree_strip_holds(t, board, v);
  const float p = static_cast<float>(v) * e.oriented_force[t.at[0].a][t.at[0].b];
  const float q = static_cast<float>(v) * e.oriented_force[t.at[1].a][t.at[1].b];
  switch (t.probe) {
    case Probe::KFBelow: return p < q;
    case Probe::KFAbove: return p > q;
    case Probe::KFAtMost: return p <= q;
    case Probe::KFAtLeast: return p >= q;
    default: return tree_strip_holds(t, board, v);
  }
}

}  // namespace tavik
