#include "joseki/corner_tree.h"

namespace tavik {

namespace {

// Whether an integer or double plane value passes the comparison.
bool compare(double v, const TreeTest& t) {
  const double lo = t.bounds->lo;
  switch (t.cmp) {
    case Cmp::Gt: return v > lo;
    case Cmp::Ge: return v >= lo;
    case Cmp::Lt: return v < lo;
    case Cmp::Le: return v <= lo;
    case Cmp::Eq: return v == lo;
    case Cmp::Ne: return v != lo;
    case Cmp::In: return v > lo && v <= t.bounds->hi;
    case Cmp::None: return false;
  }
  return false;
}

// Whether some point of the condition holds a stone of the colour (0: either).
bool stone_on(const TreeTest& t, const CornerBoard& board, int colour) {
  for (int i = 0; i < t.n; ++i) {
    const int s = board[t.at[i].a][t.at[i].b];
    if (colour == 0 ? s != 0 : s == colour) return true;
  }
  return false;
}

// Whether every point of the condition holds a stone of the colour.
bool all_on(const TreeTest& t, const CornerBoard& board, int colour) {
  for (int i = 0; i < t.n; ++i)
    if (board[t.at[i].a][t.at[i].b] != colour) return false;
  return true;
}

}  // namespace

// Whether the stone or turn test holds for key colour v and colour to move c.
bool tree_stone_holds(const TreeTest& t, const CornerBoard& board, int v, int c) {
  switch (t.probe) {
    case Probe::K: return stone_on(t, board, v);
    case Probe::X: return stone_on(t, board, -v);
    case Probe::Any: return stone_on(t, board, 0);
    case Probe::KAll: return all_on(t, board, v);
    case Probe::XAll: return all_on(t, board, -v);
    case Probe::Empty: return !stone_on(t, board, 0);
    case Probe::KToMove: return c == v;
    case Probe::XToMove: return c == -v;
    case Probe::Free: return true;
    default: return tree_strip_holds(t, board, v);
  }
}

// Whether the written stone or turn test holds for key colour v and colour to move c.
bool tree_stone_holds(const TreeCond& t, const CornerBoard& board, int v, int c) {
  const TreeBounds bounds{t.lo, t.hi};
  return tree_stone_holds(TreeTest{t.probe, t.cmp, t.n, t.at, &bounds}, board, v, c);
}

// Whether the stone, turn or plane test holds, stones and influence seen from the key colour v.
bool tree_cond_holds(const GoEngine& e, const TreeTest& t, const CornerBoard& board, int v, int c) {
  switch (t.probe) {
    case Probe::K:
    case Probe::X:
    case Probe::Any:
    case Probe::KAll:
    case Probe::XAll:
    case Probe::Free:
    case Probe::Empty:
    case Probe::KToMove:
    case Probe::XToMove: return tree_stone_holds(t, board, v, c);
    case Probe::KF:
      return compare(static_cast<double>(static_cast<float>(v) * e.oriented_force[t.at[0].a][t.at[0].b]), t);
    case Probe::S: return compare(e.oriented_strength[t.at[0].a][t.at[0].b], t);
    case Probe::N8: return compare(e.oriented_near8[t.at[0].a][t.at[0].b], t);
    case Probe::N4: return compare(e.oriented_near4[t.at[0].a][t.at[0].b], t);
    default: return tree_more_holds(e, t, board, v);
  }
  return false;
}

// The index past the sub-tree of node i: the next node no deeper than it.
int tree_subtree_end(const TreeRule& rule, int i) {
  int j = i + 1;
  const int depth = rule.nodes.depth(i);
  while (j < rule.count && rule.nodes.depth(j) > depth) ++j;
  return j;
}

namespace {

struct Walk {
  GoEngine& e;
  float* values;
  int* xs;
  int* ys;
  const CornerBoard& board;
  int v;
  int c;
  const TreeRule& rule;

  // Tries the siblings from i to end, all of them or until one is taken.
  void siblings(int i, int end, Pick pick) {
    while (i < end) {
      const TreePools& p = rule.nodes.pools();
      const PackedNode& n = rule.nodes.packed(i);
      const int next = tree_subtree_end(rule, i);
      bool selected = true;
      bool guarded = true;
      for (int k = 0; k < n.nc; ++k) {
        const PackedCond& t = p.conds[n.cond + k];
        if (tree_cond_holds(e, TreeTest{t.probe, t.cmp, t.n, p.points + t.at, p.bounds + t.bounds}, board, v, c))
          continue;
        if (t.guard)
          guarded = false;
        else
          selected = false;
      }
      if (selected) {
        if (guarded) {
          for (int k = 0; k < n.na; ++k) {
            const PackedAnswer& a = p.answers[n.ans + k];
            if (append_candidate(e, values, xs, ys, a.value, a.a, a.b) && a.reason) e.move_reason = 1;
          }
          siblings(i + 1, next, n.pick);
          if (const TreeRule* g = rule.nodes.graded(i))
            Walk{e, values, xs, ys, board, v, c, *g}.siblings(0, g->count, Pick::Every);
        }
        if (pick == Pick::First) return;
      }
      i = next;
    }
  }
};

}  // namespace

// Walks the rule's chain, the key colour being the stone on the rule's key point.
void eval_corner_tree(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c,
                      const TreeRule& rule) {
  const int v = board[rule.key.a][rule.key.b];
  Walk{e, values, xs, ys, board, v, c, rule}.siblings(0, rule.count, Pick::Every);
}

}  // namespace tavik
