// The tree form of the wide corner rules (the 9x9 4-3 family and the 7x7 4-4
// family): a rule is a chain of nodes, each a conjunction of conditions on the
// corner board, the side to move and the oriented planes, with answers to
// append when it holds and child nodes tried below it. Siblings are tried
// either all (a chain: every node that holds answers) or in turn until one is
// taken (a selector: bands, if-else). A condition marked as a guard does not
// select: a node whose selectors hold is taken, and a failing guard then only
// keeps it from answering.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>

#include "joseki/corner_rows.h"

namespace tavik {

// What a condition reads.
enum class Probe : std::uint8_t {
  K,        // a key-colour stone on one of the points
  X,        // a stone of the other colour on one of the points
  KAll,     // key-colour stones on all the points
  XAll,     // stones of the other colour on all the points
  Any,      // a stone of either colour on one of the points
  Empty,    // every point empty
  KToMove,  // the colour to move is the key colour
  XToMove,  // the colour to move is the other colour
  Free,     // one more stone anywhere the row names no stone: always holds
  KF,       // key colour x oriented_force, compared in double precision
  S,        // oriented_strength as it stands
  N8,       // oriented_near8 as it stands
  N4,       // oriented_near4 as it stands
  NoK,      // no key-colour stone on any of the points
  NoX,      // no stone of the other colour on any of the points
  KFBelow,  // KF at the first point below KF at the second, in single precision
  KFAbove,  // KF at the first point above KF at the second, in single precision
  KFAtMost,   // KF at the first point at most KF at the second, in single precision
  KFAtLeast,  // KF at the first point at least KF at the second, in single precision
};

// How a plane value is compared with the constants: In is lo < v <= hi.
enum class Cmp : std::uint8_t { None, Gt, Ge, Lt, Le, Eq, Ne, In };

inline constexpr int kTreePoints = 10;

// A point of a condition (a,b), 1..13.
struct TreePoint {
  signed char a;
  signed char b;
};

struct TreeCond {
  Probe probe;
  Cmp cmp;
  bool guard;  // a failure keeps the taken node from answering, without selecting the next
  signed char n;  // points used in at
  TreePoint at[kTreePoints];
  double lo;
  double hi;
};

struct TreeAnswer {
  Cell at;
  float value;
  bool reason;  // the answer also sets move_reason to 1
};

// How the children of a node are tried.
enum class Pick : std::uint8_t { Every, First };

inline constexpr int kNodeConds = 8;
inline constexpr int kNodeAnswers = 3;

struct TreeRule;

// A node as the rule texts write it. The library keeps only the packed form
// (PackedNode and its pools), from which a TreeNode is read back unchanged.
struct TreeNode {
  int depth;  // 0 for the chain of the rule itself
  Pick pick;  // for the node's children
  int nc;
  TreeCond c[kNodeConds];
  int na;
  TreeAnswer ans[kNodeAnswers];
  const TreeRule* graded = nullptr;  // a graded sub-tree, walked as a chain after the children
};

// The two constants of a plane condition.
struct TreeBounds {
  double lo;
  double hi;
};

// A condition as kept: its points and constants stand in the pools of its rule.
struct PackedCond {
  Probe probe;
  Cmp cmp;
  bool guard;
  signed char n;        // points used
  std::uint16_t at;     // the first of them in the point pool
  std::uint16_t bounds; // its constants in the bound pool (0: both zero)
};

// An answer as kept.
struct PackedAnswer {
  signed char a;
  signed char b;
  bool reason;
  float value;
};

// A node as kept: its conditions and answers are runs of the pools of its rule.
struct PackedNode {
  std::uint16_t cond;  // the first condition in the condition pool
  std::uint16_t ans;   // the first answer in the answer pool
  std::uint8_t depth;
  Pick pick;
  std::uint8_t nc;
  std::uint8_t na;
};

// The pools of one written array of nodes.
struct TreePools {
  const PackedNode* nodes;
  const PackedCond* conds;
  const TreePoint* points;
  const TreeBounds* bounds;
  const PackedAnswer* answers;
  const TreeRule* const* graded;  // the graded sub-tree of each node, or null
};

namespace tree_pack {

// The written node i read back from the pools.
constexpr TreeNode unpack(const TreePools& p, int i) {
  const PackedNode& n = p.nodes[i];
  TreeNode w{n.depth, n.pick, n.nc, {}, n.na, {}, p.graded[i]};
  for (int k = 0; k < n.nc; ++k) {
    const PackedCond& t = p.conds[n.cond + k];
    TreeCond& c = w.c[k];
    c.probe = t.probe;
    c.cmp = t.cmp;
    c.guard = t.guard;
    c.n = t.n;
    for (int j = 0; j < t.n; ++j) c.at[j] = p.points[t.at + j];
    c.lo = p.bounds[t.bounds].lo;
    c.hi = p.bounds[t.bounds].hi;
  }
  for (int k = 0; k < n.na; ++k) {
    const PackedAnswer& a = p.answers[n.ans + k];
    w.ans[k] = TreeAnswer{{a.a, a.b}, a.value, a.reason};
  }
  return w;
}

}  // namespace tree_pack

// The packed nodes of a rule from one of them on, read as written nodes.
class TreeNodes {
 public:
  constexpr TreeNodes(std::nullptr_t) : pools_(nullptr), first_(0) {}
  constexpr explicit TreeNodes(const TreePools* pools, int first = 0) : pools_(pools), first_(first) {}
  // The written node i.
  constexpr TreeNode operator[](int i) const { return tree_pack::unpack(*pools_, first_ + i); }
  // The nodes from node i on.
  constexpr TreeNodes operator+(int i) const { return TreeNodes(pools_, first_ + i); }
  // The depth of node i.
  constexpr int depth(int i) const { return pools_->nodes[first_ + i].depth; }
  // The packed node i.
  constexpr const PackedNode& packed(int i) const { return pools_->nodes[first_ + i]; }
  // The graded sub-tree of node i, or null.
  constexpr const TreeRule* graded(int i) const { return pools_->graded[first_ + i]; }
  // The pools the nodes stand in.
  constexpr const TreePools& pools() const { return *pools_; }

 private:
  const TreePools* pools_;
  int first_;
};

// The nodes of one rule in pre-order, written for exactly `stones` stones
// around the key stone on `key`.
struct TreeRule {
  int stones;
  Cell key;
  TreeNodes nodes;
  int count;
};

namespace tree_pack {

// The pool sizes a written array of nodes needs.
struct Sizes {
  int conds = 0;
  int points = 0;
  int bounds = 1;
  int answers = 0;
};

// Whether two doubles have the same bits.
constexpr bool same_bits(double x, double y) {
  return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

// Whether the condition's constants are both +0.
constexpr bool zero_bounds(const TreeCond& c) { return same_bits(c.lo, 0.0) && same_bits(c.hi, 0.0); }

// The pools of a written array of nodes, with room for what it needs.
template <std::size_t N, Sizes S>
struct Store {
  PackedNode nodes[N]{};
  PackedCond conds[S.conds > 0 ? S.conds : 1]{};
  TreePoint points[S.points > 0 ? S.points : 1]{};
  TreeBounds bounds[S.bounds]{};
  PackedAnswer answers[S.answers > 0 ? S.answers : 1]{};
};

// The graded sub-tree of each written node, kept apart from the pools so that those hold no
// addresses. The addresses are copied, never compared: a build that checks for null pointers
// cannot compare the address of a rule of another file at compile time.
template <std::size_t N>
struct GradedPool {
  const TreeRule* at[N]{};
};

// The graded sub-tree of each of the written nodes w.
template <std::size_t N>
constexpr GradedPool<N> graded_pool(const TreeNode (&w)[N]) {
  GradedPool<N> g;
  for (std::size_t i = 0; i < N; ++i) g.at[i] = w[i].graded;
  return g;
}

// The pool sizes of the written nodes w.
template <std::size_t N>
constexpr Sizes sizes(const TreeNode (&w)[N]) {
  Sizes s;
  for (const TreeNode& n : w) {
    s.conds += n.nc;
    s.answers += n.na;
    for (int k = 0; k < n.nc; ++k) {
      s.points += n.c[k].n;
      if (!zero_bounds(n.c[k])) ++s.bounds;
    }
  }
  if (N > 65535 || s.conds > 65535 || s.points > 65535 || s.bounds > 65535 || s.answers > 65535)
    throw "a pool too large";
  return s;
}

// The written nodes w packed into pools.
template <std::size_t N, Sizes S>
constexpr Store<N, S> pack(const TreeNode (&w)[N]) {
  Store<N, S> s;
  int conds = 0, points = 0, bounds = 1, answers = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const TreeNode& n = w[i];
    if (n.depth < 0 || n.depth > 255 || n.nc < 0 || n.nc > kNodeConds || n.na < 0 || n.na > kNodeAnswers)
      throw "a node out of range";
    s.nodes[i] = PackedNode{static_cast<std::uint16_t>(conds), static_cast<std::uint16_t>(answers),
                            static_cast<std::uint8_t>(n.depth), n.pick, static_cast<std::uint8_t>(n.nc),
                            static_cast<std::uint8_t>(n.na)};
    for (int k = 0; k < n.nc; ++k) {
      const TreeCond& c = n.c[k];
      if (c.n < 0 || c.n > kTreePoints) throw "a condition out of range";
      int b = 0;
      if (!zero_bounds(c)) {
        b = bounds;
        s.bounds[bounds++] = TreeBounds{c.lo, c.hi};
      }
      s.conds[conds++] = PackedCond{c.probe, c.cmp, c.guard, c.n, static_cast<std::uint16_t>(points),
                                    static_cast<std::uint16_t>(b)};
      for (int j = 0; j < c.n; ++j) s.points[points++] = c.at[j];
    }
    for (int k = 0; k < n.na; ++k) {
      const TreeAnswer& a = n.ans[k];
      if (a.at.a < -128 || a.at.a > 127 || a.at.b < -128 || a.at.b > 127) throw "an answer out of range";
      s.answers[answers++] = PackedAnswer{static_cast<signed char>(a.at.a), static_cast<signed char>(a.at.b),
                                          a.reason, a.value};
    }
  }
  return s;
}

// Whether two written conditions are the same in every field.
constexpr bool same(const TreeCond& x, const TreeCond& y) {
  if (x.probe != y.probe || x.cmp != y.cmp || x.guard != y.guard || x.n != y.n) return false;
  for (int j = 0; j < kTreePoints; ++j)
    if (x.at[j].a != y.at[j].a || x.at[j].b != y.at[j].b) return false;
  return same_bits(x.lo, y.lo) && same_bits(x.hi, y.hi);
}

// Whether two written nodes are the same in every field.
constexpr bool same(const TreeNode& x, const TreeNode& y) {
  if (x.depth != y.depth || x.pick != y.pick || x.nc != y.nc || x.na != y.na || x.graded != y.graded)
    return false;
  for (int k = 0; k < kNodeConds; ++k)
    if (!same(x.c[k], y.c[k])) return false;
  for (int k = 0; k < kNodeAnswers; ++k) {
    const TreeAnswer& a = x.ans[k];
    const TreeAnswer& b = y.ans[k];
    if (a.at.a != b.at.a || a.at.b != b.at.b || a.reason != b.reason ||
        std::bit_cast<std::uint32_t>(a.value) != std::bit_cast<std::uint32_t>(b.value))
      return false;
  }
  return true;
}

// Whether the pools give back every written node of w.
template <std::size_t N>
constexpr bool gives_back(const TreeNode (&w)[N], const TreePools& p) {
  for (std::size_t i = 0; i < N; ++i)
    if (!same(unpack(p, static_cast<int>(i)), w[i])) return false;
  return true;
}

// The packed form of the written nodes W; only this form is kept in the library.
template <const auto& W>
struct Packed {
  static constexpr std::size_t N = std::size(W);
  static constexpr Sizes S = sizes(W);
  static constexpr Store<N, S> store = pack<N, S>(W);
  static constexpr GradedPool<N> graded = graded_pool(W);
  static constexpr TreePools pools{store.nodes, store.conds, store.points, store.bounds, store.answers, graded.at};
  static_assert(gives_back(W, pools), "the packed nodes differ from the written ones");
};

}  // namespace tree_pack

// The nodes W of a rule text, as kept in the library.
template <const auto& W>
inline constexpr TreeNodes tree_nodes{&tree_pack::Packed<W>::pools};

// What a test reads: a condition with its points and constants.
struct TreeTest {
  Probe probe;
  Cmp cmp;
  int n;                     // points used in at
  const TreePoint* at;
  const TreeBounds* bounds;  // lo and hi
};

// Whether a stone or turn condition holds (plane conditions answer false).
bool tree_stone_holds(const TreeTest& t, const CornerBoard& board, int v, int c);
// Whether a written stone or turn condition holds (plane conditions answer false).
bool tree_stone_holds(const TreeCond& t, const CornerBoard& board, int v, int c);
// Whether one condition holds for key colour v and colour to move c.
bool tree_cond_holds(const GoEngine& e, const TreeTest& t, const CornerBoard& board, int v, int c);
// Appends the answers of every node of the rule that is taken and holds, in order.
void eval_corner_tree(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c,
                      const TreeRule& rule);
// Whether a strip test (no K, no X) holds; other conditions answer false.
bool tree_strip_holds(const TreeTest& t, const CornerBoard& board, int v);
// Whether a test beyond the first vocabulary (strips, mirror influence) holds.
bool tree_more_holds(const GoEngine& e, const TreeTest& t, const CornerBoard& board, int v);
// The index past the sub-tree of node i.
int tree_subtree_end(const TreeRule& rule, int i);

// ---- the notation of the rule texts ----

namespace tree {

inline constexpr double kLow = -std::numeric_limits<double>::infinity();
inline constexpr double kHigh = std::numeric_limits<double>::infinity();

// A stone condition on the points given as a, b pairs.
template <class... I>
constexpr TreeCond stones(Probe p, I... ab) {
  static_assert(sizeof...(ab) % 2 == 0 && sizeof...(ab) <= 2 * kTreePoints);
  const int v[] = {ab...};
  TreeCond t{p, Cmp::None, false, static_cast<signed char>(sizeof...(ab) / 2), {}, 0, 0};
  for (int i = 0; i < t.n; ++i)
    t.at[i] = TreePoint{static_cast<signed char>(v[2 * i]), static_cast<signed char>(v[2 * i + 1])};
  return t;
}
// K on (a,b), or on one of the points given.
template <class... I>
constexpr TreeCond K(I... ab) {
  return stones(Probe::K, ab...);
}
// X on (a,b), or on one of the points given.
template <class... I>
constexpr TreeCond X(I... ab) {
  return stones(Probe::X, ab...);
}
// A stone of either colour on (a,b), or on one of the points given.
template <class... I>
constexpr TreeCond Any(I... ab) {
  return stones(Probe::Any, ab...);
}
// K stones on all the points given.
template <class... I>
constexpr TreeCond KAll(I... ab) {
  return stones(Probe::KAll, ab...);
}
// Stones of the other colour on all the points given.
template <class... I>
constexpr TreeCond XAll(I... ab) {
  return stones(Probe::XAll, ab...);
}
// Every point given empty.
template <class... I>
constexpr TreeCond Empty(I... ab) {
  return stones(Probe::Empty, ab...);
}
inline constexpr TreeCond KMove{Probe::KToMove, Cmp::None, false, 0, {}, 0, 0};
inline constexpr TreeCond XMove{Probe::XToMove, Cmp::None, false, 0, {}, 0, 0};
// One more stone anywhere in the region that the row does not name.
inline constexpr TreeCond Free{Probe::Free, Cmp::None, false, 0, {}, 0, 0};

constexpr TreeCond plane(Probe p, int a, int b, Cmp cmp, double lo, double hi = 0) {
  return TreeCond{p, cmp, false, 1, {{static_cast<signed char>(a), static_cast<signed char>(b)}}, lo, hi};
}
// lo < KF(a,b) <= hi, with kLow and kHigh for an open end.
constexpr TreeCond KFin(int a, int b, double lo, double hi) { return plane(Probe::KF, a, b, Cmp::In, lo, hi); }
constexpr TreeCond KFgt(int a, int b, double t) { return plane(Probe::KF, a, b, Cmp::Gt, t); }
constexpr TreeCond KFge(int a, int b, double t) { return plane(Probe::KF, a, b, Cmp::Ge, t); }
constexpr TreeCond KFlt(int a, int b, double t) { return plane(Probe::KF, a, b, Cmp::Lt, t); }
constexpr TreeCond KFle(int a, int b, double t) { return plane(Probe::KF, a, b, Cmp::Le, t); }
constexpr TreeCond Sgt(int a, int b, int t) { return plane(Probe::S, a, b, Cmp::Gt, t); }
constexpr TreeCond Sge(int a, int b, int t) { return plane(Probe::S, a, b, Cmp::Ge, t); }
constexpr TreeCond Slt(int a, int b, int t) { return plane(Probe::S, a, b, Cmp::Lt, t); }
constexpr TreeCond Sle(int a, int b, int t) { return plane(Probe::S, a, b, Cmp::Le, t); }
constexpr TreeCond Seq(int a, int b, int t) { return plane(Probe::S, a, b, Cmp::Eq, t); }
constexpr TreeCond Sne(int a, int b, int t) { return plane(Probe::S, a, b, Cmp::Ne, t); }
constexpr TreeCond N8eq(int a, int b, int t) { return plane(Probe::N8, a, b, Cmp::Eq, t); }
constexpr TreeCond N8ne(int a, int b, int t) { return plane(Probe::N8, a, b, Cmp::Ne, t); }
constexpr TreeCond N4eq(int a, int b, int t) { return plane(Probe::N4, a, b, Cmp::Eq, t); }
// No key-colour stone on any of the points given.
template <class... I>
constexpr TreeCond NoK(I... ab) {
  return stones(Probe::NoK, ab...);
}
// No stone of the other colour on any of the points given.
template <class... I>
constexpr TreeCond NoX(I... ab) {
  return stones(Probe::NoX, ab...);
}
// The strip beyond the 7x7 corner along the first index: the third and fourth lines from 8 to 10.
#define TAVIK_FA 8, 3, 8, 4, 9, 3, 9, 4, 10, 3, 10, 4
// The strip beyond the 7x7 corner along the second index.
#define TAVIK_FB 3, 8, 4, 8, 3, 9, 4, 9, 3, 10, 4, 10
// KF(a,b) < KF(p,q).
constexpr TreeCond KFltKF(int a, int b, int p, int q) {
  TreeCond t = stones(Probe::KFBelow, a, b, p, q);
  return t;
}
// KF(a,b) > KF(p,q).
constexpr TreeCond KFgtKF(int a, int b, int p, int q) {
  TreeCond t = stones(Probe::KFAbove, a, b, p, q);
  return t;
}
// KF(a,b) <= KF(p,q).
constexpr TreeCond KFleKF(int a, int b, int p, int q) { return stones(Probe::KFAtMost, a, b, p, q); }
// KF(a,b) >= KF(p,q).
constexpr TreeCond KFgeKF(int a, int b, int p, int q) { return stones(Probe::KFAtLeast, a, b, p, q); }
// The same test as a guard.
constexpr TreeCond guard(TreeCond t) {
  t.guard = true;
  return t;
}
// The answer (a,b) v.
constexpr TreeAnswer A(int a, int b, float v) { return TreeAnswer{{a, b}, v, false}; }
// The answer (a,b) v that also sets move_reason.
constexpr TreeAnswer Areason(int a, int b, float v) { return TreeAnswer{{a, b}, v, true}; }

}  // namespace tree

// The rules of the 9x9 4-3 family.
extern const TreeRule kTree43Rule2;
extern const TreeRule kTree43Rule3;
extern const TreeRule kTree43Rule4;
extern const TreeRule kTree43Rule5;
extern const TreeRule kTree43Rule6;
extern const TreeRule kTree43Rule7;
extern const TreeRule kTree43Rule8;
extern const TreeRule kTree43Rule9;
extern const TreeRule kTree43Rule10;
extern const TreeRule kTree43Rule10Wings;  // the two-wing family, within the rule for 10 stones
extern const TreeRule kTree43Rule11;
extern const TreeRule kTree43Rule12;
extern const TreeRule kTree43Rule13;
extern const TreeRule kTree43Rule14;
extern const TreeRule kTree43Rule15;
extern const TreeRule kTree43Rule16;
extern const TreeRule kTree43Rule17;
extern const TreeRule kTree43Rule18;
extern const TreeRule kTree43Rule19;

// The rules of the 7x7 4-4 family.
extern const TreeRule kTree44Rule1;
extern const TreeRule kTree44Rule2;
extern const TreeRule kTree44Rule3;
extern const TreeRule kTree44Rule4;
extern const TreeRule kTree44Rule5;
extern const TreeRule kTree44Rule6;

}  // namespace tavik
