#include "joseki/corner44_10x10.h"

namespace tavik {

namespace {

// The cells of the board holding colour v, x and y 1..11.
LeafMask cells_of(const CornerBoard& board, int v) {
  LeafMask m;
  for (int x = 1; x <= kCorner10Reach; ++x)
    for (int y = 1; y <= kCorner10Reach; ++y)
      if (board[x][y] == v) m = leaf_with(m, x, y);
  return m;
}

bool covers(const LeafMask& have, const LeafMask& need) {
  return (have.lo & need.lo) == need.lo && (have.hi & need.hi) == need.hi;
}

bool meets(const LeafMask& a, const LeafMask& b) { return (a.lo & b.lo) != 0 || (a.hi & b.hi) != 0; }

template <class T>
bool compare(T v, LeafCmp cmp, T t) {
  switch (cmp) {
    case LeafCmp::Lt: return v < t;
    case LeafCmp::Le: return v <= t;
    case LeafCmp::Gt: return v > t;
    case LeafCmp::Ge: return v >= t;
    case LeafCmp::Eq: return v == t;
    case LeafCmp::Ne: return v != t;
  }
  return false;
}

// Whether one cell of a disjunction is in its state, key colour k.
bool cell_in(const CornerBoard& board, int x, int y, LeafState s, int k) {
  const int v = board[x][y];
  switch (s) {
    case LeafState::K: return v == k;
    case LeafState::X: return v == -k;
    case LeafState::Occupied: return v != 0;
    case LeafState::Empty: return v == 0;
  }
  return false;
}

// Whether the leaf's board, turn and map tests hold, given the cells of each colour.
bool leaf_holds(const GoEngine& e, const CornerLeaf& l, const CornerBoard& board, int k, int c,
                const LeafMask& own, const LeafMask& their) {
  if (l.turn == LeafTurn::Own && k != c) return false;
  if (l.turn == LeafTurn::Other && k == c) return false;
  const LeafMask stones{own.lo | their.lo, own.hi | their.hi};
  if (!covers(own, l.k) || !covers(their, l.x) || !covers(stones, l.occupied)) return false;
  if (meets(stones, l.empty) || meets(own, l.not_k) || meets(their, l.not_x)) return false;
  for (int i = 0; i < l.nany; ++i) {
    const LeafCells& d = l.any[i];
    bool hit = false;
    for (int j = 0; j < d.n && !hit; ++j) hit = cell_in(board, d.x[j], d.y[j], d.state, k);
    if (!hit) return false;
  }
  for (int i = 0; i < l.nmap; ++i)
    if (!leaf_map_holds(e, l.map[i], k)) return false;
  return true;
}

}  // namespace

// Whether the influence, strength or near-8 test holds for key colour k.
bool leaf_map_holds(const GoEngine& e, const LeafMapTest& t, int k) {
  switch (t.map) {
    case LeafMap::Force:
      return compare(static_cast<double>(k) * static_cast<double>(e.oriented_force[t.x][t.y]), t.cmp, t.t);
    case LeafMap::ForceVs:
      return compare(static_cast<double>(k) * static_cast<double>(e.oriented_force[t.x][t.y]), t.cmp,
                     static_cast<double>(k) * static_cast<double>(e.oriented_force[t.p][t.q]));
    case LeafMap::Strength:
      return compare(static_cast<double>(e.oriented_strength[t.x][t.y]), t.cmp, t.t);
    case LeafMap::Near8:
      return compare(static_cast<double>(e.oriented_near8[t.x][t.y]), t.cmp, t.t);
  }
  return false;
}

// Whether the leaf holds on the board for key colour k with colour c to move.
bool corner_leaf_holds(const GoEngine& e, const CornerLeaf& l, const CornerBoard& board, int k, int c) {
  return leaf_holds(e, l, board, k, c, cells_of(board, k), cells_of(board, -k));
}

// Appends the entries of every leaf of the rule that holds, in order, with
// their marks; an ending leaf ends the walk.
void eval_corner_leaves(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c,
                        const LeafRule& rule) {
  const int k = board[4][4];
  if (k == 0) return;
  const LeafMask own = cells_of(board, k);
  const LeafMask their = cells_of(board, -k);
  bool chain_held = false;
  for (int i = 0; i < rule.count; ++i) {
    const CornerLeaf& l = rule.leaves[i];
    if (l.flags & kLeafOtherwise) {
      if (chain_held) continue;
    } else {
      chain_held = false;
    }
    if (!leaf_holds(e, l, board, k, c, own, their)) continue;
    chain_held = true;
    for (int j = 0; j < l.nentry; ++j)
      append_candidate(e, values, xs, ys, l.entry[j].value, l.entry[j].x, l.entry[j].y);
    if ((l.flags & kLeafLower) && e.pattern_count > 0 && e.pattern_count < kPatternSlots)
      values[e.pattern_count] = static_cast<float>(values[e.pattern_count] - 0.2);
    if (l.flags & kLeafReason) e.move_reason = 1;
    if (l.flags & kLeafEnd) return;
  }
}

// The lone key stone: the knight's-move point (3,6) or (3,10), graded by the
// influence on the far side.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_1) { eval_corner_leaves(e, values, xs, ys, board, c, kCorner10Rule1); }

// The key stone and one more: the approaches on (3,6) and (3,7), the stones
// on the fourth line, the 3-3 invasion and the far stones of either colour.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_2) { eval_corner_leaves(e, values, xs, ys, board, c, kCorner10Rule2); }

// The key stone and two more: the approach on (3,6) with a third stone of
// either colour, the key colour's own stone there, and the far stones on both
// sides with (3,6) empty.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_3) { eval_corner_leaves(e, values, xs, ys, board, c, kCorner10Rule3); }

// The key stone and three more: the approach on (3,6) against the pincers,
// the enclosures, the 3-3 invasion and the contact stones, and the shapes
// with (3,6) empty or the key colour's own.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_4) { eval_corner_leaves(e, values, xs, ys, board, c, kCorner10Rule4); }

// The key stone and four more: the key colour's own stone on (3,6), the
// approach there against the knight's move and the one-point jump, the double
// approaches, the 3-3 point, the pincers and the contact stones, and the tail
// shapes for every state of (3,6).
TAVIK_PATTERN_RULE(joseki44_10x10_rule_5) { eval_corner_leaves(e, values, xs, ys, board, c, kCorner10Rule5); }

// The key stone and five more: the approach on (3,6) against the knight's
// move and the one-point jump, the double approaches, the 3-3 point, the
// pincers and the contact stones, the key colour's own stone on (3,6), and
// the tail shapes for every state of (3,6).
TAVIK_PATTERN_RULE(joseki44_10x10_rule_6) { eval_corner_leaves(e, values, xs, ys, board, c, kCorner10Rule6); }

}  // namespace tavik
